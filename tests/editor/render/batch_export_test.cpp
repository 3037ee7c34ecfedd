/*
 * Runs BatchExport over real files in temporary folders and judges it by what lands on disk.
 * inputs() writes numbered screenshots, outputsFor() settles every output path before any work
 * begins, and constructing a BatchExport starts it; its future reports progress and completion,
 * and results() tells which files were written. Results and folders are read only after the future
 * has finished, since files may still be appearing until then.
 */
#include "editor/render/batch_export.h"
#include "support/images.h"
#include "app_core/limits.h"
#include "support/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

// `count` small screenshots in `folder`, the ones at `bad` not images at all.
QStringList inputs(const QString& folder, int count, std::initializer_list<int> bad = {})
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        // Padded to two digits, so index 7 becomes shot-07.png, the name the failure check looks
        // for.
        const QString path = QDir(folder).filePath(QStringLiteral("shot-%1.png").arg(i, 2, 10, QLatin1Char('0')));
        // Scoped to one pass of the loop, so the file is flushed and closed before the batch opens
        // it by path.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        const bool broken = std::find(bad.begin(), bad.end(), i) != bad.end();
        file.write(broken ? QByteArray("not an image") : testimages::encoded({120, 80}, QColor(20 + i, 120, 220)));
        paths.append(path);
    }
    return paths;
}

// Hidden files are listed too, so a leftover temporary file with a dotted name would be counted.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

const EditorSettings kSmall = EditorSettings{}.copyWith({.width = 400, .height = 300});

TEST(BatchExport, FiftyImagesWithTwoBad_FortyEightWholeOutputsAndTwoFailuresWithTheirReasons)
{
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath("in") && QDir(home.path()).mkpath("out"));
    const QStringList files = inputs(home.filePath("in"), 50, {7, 31});
    const QStringList outputs = BatchExport::outputsFor(files, home.filePath("out"), ExportFormat::Png, false);
    BatchExport batch(files, outputs, kSmall.copyWith({.cropLeft = 0.2, .rotation = 1}), ExportFormat::Png, nullptr);
    batch.future().waitForFinished();

    EXPECT_EQ(filesIn(home.filePath("out")).size(), 48);
    int failed = 0;
    for (const BatchExport::Result& result : batch.results()) {
        if (result.written) {
            const QImage written(result.output);
            EXPECT_EQ(written.size(), QSize(400, 300)) << "framed as a new image: no turn, no crop";
        } else {
            ++failed;
            EXPECT_TRUE(result.input.endsWith("shot-07.png") || result.input.endsWith("shot-31.png"));
            EXPECT_EQ(result.failure, limits::damagedImageMessage());
            // A failed result still names the output it was meant for, and nothing may exist at
            // that path.
            EXPECT_FALSE(QFile::exists(result.output));
        }
    }
    EXPECT_EQ(failed, 2);

    // At a scale, as the editor's export: the canvas drawn that much larger.
    const QStringList twice = BatchExport::outputsFor(files.mid(0, 2), home.filePath("out"), ExportFormat::WebP, false);
    // The first two inputs are good images, and their .webp names keep clear of the PNG files
    // already in the folder.
    BatchExport scaled(files.mid(0, 2), twice, kSmall, ExportFormat::WebP, nullptr, {.scale = 2});
    scaled.future().waitForFinished();
    for (const QString& output : twice) EXPECT_EQ(QImage(output).size(), QSize(800, 600)) << output.toStdString();
}

TEST(BatchExport, CancelledMidway_OnlyWholeFilesAreLeft)
{
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath("in") && QDir(home.path()).mkpath("out"));
    const QStringList files = inputs(home.filePath("in"), 40);
    BatchExport batch(files, BatchExport::outputsFor(files, home.filePath("out"), ExportFormat::Jpeg, false),
                      EditorSettings{}, ExportFormat::Jpeg, nullptr, {}, 1);
    // Cancelling only after three images are done guarantees both finished work and work left to
    // stop. The wait gives up after 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return batch.future().progressValue() >= 3; }, 20'000));
    batch.cancel();
    // Images already under way when cancel() is called may still finish, so the folder is listed
    // only after this wait.
    batch.future().waitForFinished();

    const QStringList left = filesIn(home.filePath("out"));
    int written = 0;
    for (const BatchExport::Result& result : batch.results()) written += result.written ? 1 : 0;
    EXPECT_GE(written, 3);
    EXPECT_LT(written, 40) << "the rest never started";
    // Each file in the folder must belong to a result marked as written.
    EXPECT_EQ(left.size(), written) << "no half-written or temporary file: " << left.join(' ').toStdString();
    for (const QString& name : left) EXPECT_EQ(QImage(QDir(home.filePath("out")).filePath(name)).size(), QSize(1600, 1200)) << name.toStdString();
}

TEST(BatchExport, OutputsAreNamedLikeExports_NeverTwiceAndNeverOverAFileUnlessAsked)
{
    QTemporaryDir home;
    const QString out = home.filePath("out");
    ASSERT_TRUE(QDir().mkpath(out));
    // The expected names are built from suggestedExportName(), so the test holds whatever pattern
    // that function uses.
    const QString shot = suggestedExportName("shot.png", ExportFormat::Png);
    const QString base = QFileInfo(shot).completeBaseName();
    const QString photo = suggestedExportName("photo.jpeg", ExportFormat::Png);
    // An empty file is enough, as only its existence matters here.
    QFile taken(QDir(out).filePath(shot));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    const QStringList in{"/a/shot.png", "/b/shot.png", "/a/photo.jpeg"};
    const auto names = [](const QStringList& paths) {
        QStringList out;
        for (const QString& path : paths) out.append(QFileInfo(path).fileName());
        return out;
    };
    // Two inputs from different folders want the same name. When files must be kept, the one on
    // disk holds the plain name and the inputs get -2 and -3. When overwriting is allowed, the
    // first input takes the plain name, but the second still gets -2 so that it cannot replace the
    // first.
    EXPECT_EQ(names(BatchExport::outputsFor(in, out, ExportFormat::Png, false)),
              (QStringList{base + "-2.png", base + "-3.png", photo}));
    EXPECT_EQ(names(BatchExport::outputsFor(in, out, ExportFormat::Png, true)), (QStringList{shot, base + "-2.png", photo}));
    // Counts files that would be overwritten, not inputs: both shots lead to the same existing
    // file, which counts once.
    EXPECT_EQ(BatchExport::existingOutputs(in, out, ExportFormat::Png), 1);
    EXPECT_EQ(BatchExport::existingOutputs(in, out, ExportFormat::Jpeg), 0);
}

}  // namespace
}  // namespace pexiltrove
