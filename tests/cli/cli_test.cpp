// pexiltrove-cli driven as a process: exit codes, messages and the files it writes.
#include "support/messages.h"
#include "app_core/image/image_loader.h"
#include "app_core/image/png_encoder.h"
#include "app_core/io/file_errors.h"
#include "app_core/limits.h"
#include "cli/cli_commands.h"
#include "cli/option_table.h"
#include "cli/job_memory.h"
#include "cli/json_writer.h"
#include "cli/output_names.h"
#include "cli/redact_option.h"
#include "editor/data/annotation_codec.h"
#include "editor/data/local_project_loader.h"
#include "editor/data/style_codec.h"
#include "editor/model/editor_settings_fields.h"
#include "editor/render/composition_export.h"
#include "editor/render/composition_layout.h"
#include "app_core/image/colour_conversion.h"
#include "app_core/image/embedded_colour.h"
#include "support/every_object.h"
#include "support/images.h"
#include "support/tagged_images.h"
#include "support/private_screens.h"
#include "support/codes_and_faces.h"
#include "editor/privacy/codes.h"
#include "editor/privacy/faces.h"
#include "support/processes.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QImage>
#include <QJsonObject>
#include <QJsonDocument>
#include <QJsonArray>
#include <QProcess>
#include <csignal>
#include <QTest>
#include <QRegularExpression>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/mount.h>
#include <sys/stat.h>

namespace pexiltrove {

namespace {

using namespace messages;

// What one run of the tool left behind. The -1 stands until a finished process supplies its own
// code; the tests expect 0 for success, 1 for a failure with files or pictures and 2 for a wrong
// call.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
    // The same bytes as out before decoding. fromUtf8 replaces sequences that are not UTF-8, so a
    // picture sent to standard output can be compared or decoded from these bytes alone.
    QByteArray rawOut;
};

// Gives each test a fresh temporary folder, which is also the working directory of the tool it
// starts. A bare name such as "shot.png" on the command line and put("shot.png") in the test
// therefore mean the same file. GoogleTest builds a new fixture per test, so no file passes from
// one test to the next, and the folder goes with the fixture.
class CliTest : public ::testing::Test {
protected:
    // Runs the tool to its end and returns what it said. An input that is present but empty
    // differs from none: it closes the tool's standard input at once, while with nullopt the
    // channel is left open, so a command that reads "-" would wait for an end that does not come
    // until the two minutes are over.
    CliRun cli(const QStringList& arguments, const std::optional<QByteArray>& input = std::nullopt) const
    {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        // Saved styles come from here, never from the real user's folder.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Set after the copy of the test's own environment, so it replaces a value that was
        // already there. The test for saved styles puts its files under
        // data/Pexiltrove/Pexiltrove/styles and relies on this folder name.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PEXILTROVE_CLI_PATH), arguments);
        if (input) {
            process.write(*input);
            // Closing the channel is what the tool sees as the end of its input; without it a
            // reader that waits for the end would hang.
            process.closeWriteChannel();
        }
        // EXPECT and not ASSERT: the fatal macros return without a value, which a function
        // returning a CliRun cannot do. After a timeout the test goes on and fails on the exit
        // code or the output as well.
        EXPECT_TRUE(process.waitForFinished(120'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "crashed";
        // Reading drains the process's buffer, so the bytes are taken once and used for both the
        // text and rawOut.
        const QByteArray out = process.readAllStandardOutput();
        return CliRun{process.exitCode(), QString::fromUtf8(out), QString::fromUtf8(process.readAllStandardError()), out};
    }

    // Quick calls, all started at once; their results in order.
    std::vector<CliRun> cliAtOnce(const std::vector<QStringList>& calls) const
    {
        // Held by pointer because a QProcess can be neither copied nor moved, which a vector of
        // the objects themselves would need when it grows.
        std::vector<std::unique_ptr<QProcess>> processes;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        for (const QStringList& arguments : calls) {
            processes.push_back(std::make_unique<QProcess>());
            processes.back()->setWorkingDirectory(dir.path());
            processes.back()->setProcessEnvironment(environment);
            // start() does not wait for the program to end, so the processes run side by side and
            // the whole batch takes about as long as its slowest members.
            processes.back()->start(QStringLiteral(PEXILTROVE_CLI_PATH), arguments);
        }
        std::vector<CliRun> runs;
        // Waited for in the order they were started, so runs[i] answers calls[i] whichever process
        // ends first. The 60 seconds count from the moment a process has its turn here, not from
        // its start.
        for (const auto& process : processes) {
            EXPECT_TRUE(process->waitForFinished(60'000)) << process->arguments().join(' ').toStdString();
            const QByteArray out = process->readAllStandardOutput();
            runs.push_back({process->exitCode(), QString::fromUtf8(out), QString::fromUtf8(process->readAllStandardError()), out});
        }
        return runs;
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Writes a file whole, cutting off what was there. The folder in NAME has to exist already,
    // since QFile makes none. A failed ASSERT here leaves only this helper: the test itself
    // carries on and fails at its next use of the file.
    void put(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened reads as empty, so a comparison with expected bytes fails
    // plainly. It also means that an absent file and an empty one look alike here, which is why
    // tests of absence ask QFile::exists.
    QByteArray contents(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

// Options are applied from left to right, and the picture shows it twice: the preset replaces the
// colour set before it, and the width set after the canvas changes 1200 × 1200 into 1000 × 1200.
TEST_F(CliTest, Compose_StylesTheImageWithOptionsAppliedInOrder)
{
    put("shot.png", testimages::encoded({300, 200}, Qt::white));
    const CliRun run = cli({"compose", "shot.png", "-o", "out.png", "--set", "colorA=#102030", "--preset", "midnight",
                         "--canvas", "square", "--set", "width=1000"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The expected text comes down to "out.png": the tool prints the output's name as it was
    // given, not its full path.
    EXPECT_EQ(run.out, path("out.png").replace(dir.path() + "/", "") + "\n");
    const QImage out(path("out.png"));
    EXPECT_EQ(out.size(), QSize(1000, 1200));  // square, then the width on its own
    // The preset came after the --set: its first colour is the top-right corner's.
    EXPECT_LE(std::abs(qRed(out.pixel(999, 0)) - 0x55), 1);
    // One step of tolerance per channel, since the corner of a gradient is computed and rounded.
    // The next check can be exact: (500, 600) is the middle of the 1000 × 1200 canvas and lies on
    // the flat white shot.
    EXPECT_LE(std::abs(qBlue(out.pixel(999, 0)) - 0x6F), 1);
    EXPECT_EQ(out.pixel(500, 600), qRgb(255, 255, 255));

    // The ending counts in any case, here ".JPEG"; the check at the end of the test looks at the
    // first two bytes of the file to see that a JPEG was really written.
    ASSERT_EQ(cli({"compose", "shot.png", "-o", "out.JPEG", "--quiet"}).exitCode, 0);
    // Sizes named for where the picture goes.
    for (const auto& [name, size] : {std::pair{"social-card", QSize(1200, 630)}, std::pair{"Video-Thumbnail", QSize(1280, 720)},
                                     std::pair{"slide", QSize(1920, 1080)}}) {
        // "Video-Thumbnail" is spelled with capitals on purpose: canvas names are matched without
        // regard to case. The same sized.png is written again each time round, so the size that is
        // read belongs to the latest name.
        ASSERT_EQ(cli({"compose", "shot.png", "-o", "sized.png", "--canvas", name, "--quiet"}).exitCode, 0) << name;
        EXPECT_EQ(QImage(path("sized.png")).size(), size) << name;
    }
    const CliRun unknown = cli({"compose", "shot.png", "-o", "sized.png", "--canvas", "billboard"});
    // An unknown canvas is a wrong call, hence 2, and the message lists the names that can be
    // used.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains("original, social-card, square-post, portrait-post, wide-post, video-thumbnail, slide"))
        << unknown.err.toStdString();
    EXPECT_TRUE(contents("out.JPEG").startsWith("\xFF\xD8"));
}

// A larger scale multiplies the pixels of the same composition, WebP keeps them exactly unless a
// quality is given, and JPEG quality trades bytes for detail.
TEST_F(CliTest, ScaleAndWebP_SharpLargerOutputs_LosslessByDefault)
{
    put("shot.png", testimages::encoded({300, 200}, QColor(30, 140, 200)));
    ASSERT_EQ(cli({"compose", "shot.png", "-o", "one.png", "--canvas", "square", "--quiet"}).exitCode, 0);
    const CliRun twice = cli({"compose", "shot.png", "-o", "two.png", "--canvas", "square", "--scale", "2"});
    ASSERT_EQ(twice.exitCode, 0) << twice.err.toStdString();
    const QImage one = testimages::decode(contents("one.png"));
    const QImage two(path("two.png"));
    // Both sides double: a square canvas of 1200 × 1200 comes out as 2400 × 2400 at --scale 2.
    EXPECT_EQ(two.size(), one.size() * 2);

    ASSERT_EQ(cli({"compose", "shot.png", "-o", "lossless.webp", "--canvas", "square", "--quiet"}).exitCode, 0);
    // With --out-dir the output takes the input's name, "-zephon" and the ending of --format:
    // shot.png becomes web/shot-zephon.webp. No canvas is given here, so the size checked below is
    // the default 1600 × 1200.
    ASSERT_EQ(cli({"compose", "shot.png", "--out-dir", "web", "--format", "webp", "--webp-quality", "60", "--quiet"}).exitCode, 0);
    EXPECT_TRUE(contents("lossless.webp").startsWith("RIFF"));
    // Images of different pixel formats compare as unequal in Qt even when they look the same. The
    // two decoders may choose different formats, so both pictures are brought to one format first.
    EXPECT_EQ(QImage(path("lossless.webp")).convertToFormat(QImage::Format_ARGB32), one.convertToFormat(QImage::Format_ARGB32));
    const QImage lossy(path("web/shot-zephon.webp"));
    EXPECT_EQ(lossy.size(), QSize(1600, 1200));

    // JPEG at 95 unless asked; lower is smaller. The backdrop by its name.
    ASSERT_EQ(cli({"compose", "shot.png", "-o", "fine.jpg", "--set", "backdrop=blurred"}).exitCode, 0);
    ASSERT_EQ(cli({"compose", "shot.png", "-o", "95.jpg", "--set", "backdrop=2", "--jpeg-quality", "95"}).exitCode, 0);
    ASSERT_EQ(cli({"compose", "shot.png", "-o", "rough.jpg", "--set", "backdrop=2", "--jpeg-quality", "30"}).exitCode, 0);
    // Equal bytes settle two rules at once: "blurred" is another way to write backdrop 2, and a
    // JPEG without a quality is written at 95.
    EXPECT_EQ(contents("95.jpg"), contents("fine.jpg"));
    EXPECT_LT(contents("rough.jpg").size(), contents("fine.jpg").size());
}

// Pictures through pipes: standard output carries either one whole picture or nothing, and
// messages go to standard error, so a failure can never be taken for image data by the next
// program.
TEST_F(CliTest, StandardInputToStandardOutput_OnlyWholeFilesGoOut)
{
    const QByteArray shot = testimages::encoded({300, 200}, QColor(30, 140, 200));
    const CliRun piped = cli({"compose", "-", "-o", "-", "--format", "jpg", "--canvas", "square"}, shot);
    // The canvas is square, so the decoded JPEG below must measure 1200 × 1200. It is decoded from
    // rawOut, as the UTF-8 text in out would have spoilt it.
    ASSERT_EQ(piped.exitCode, 0) << piped.err.toStdString();
    EXPECT_TRUE(piped.rawOut.startsWith("\xFF\xD8")) << "the JPEG itself, nothing before it";
    EXPECT_EQ(testimages::decode(piped.rawOut).size(), QSize(1200, 1200));
    EXPECT_TRUE(piped.err.isEmpty());

    // The second input is empty rather than left out: cli() closes the channel straight away and
    // the tool meets the end of its input before the first byte.
    for (const QByteArray& bad : {QByteArray("garbage, not a picture"), QByteArray()}) {
        const CliRun refused = cli({"compose", "-", "-o", "-"}, bad);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.rawOut.isEmpty()) << "nothing on stdout";
        // Standard input has no file name, so the message names it by the "-" that was typed.
        EXPECT_TRUE(refused.err.startsWith("-: ")) << refused.err.toStdString();
    }
    // Standard input into a folder, named after it.
    ASSERT_EQ(cli({"compose", "-", "--out-dir", "piped", "--quiet"}, shot).exitCode, 0);
    EXPECT_TRUE(QFile::exists(path("piped/stdin-zephon.png")));

    // A full disk behind standard output is said of standard output.
    QProcess full;
    full.setWorkingDirectory(dir.path());
    // /dev/full takes an open but answers each write with "no space left", so a full disk is had
    // without filling one. cli() cannot be used, because it captures standard output through a
    // pipe.
    full.setStandardOutputFile(QStringLiteral("/dev/full"));
    put("shot.png", shot);
    full.start(QStringLiteral(PEXILTROVE_CLI_PATH), {"compose", "shot.png", "-o", "-"});
    ASSERT_TRUE(full.waitForFinished(60'000));
    EXPECT_EQ(full.exitCode(), 1);
    // The line names the input being composed first and then the place that failed. Comparing the
    // whole text also shows that nothing else is said.
    EXPECT_EQ(QString::fromUtf8(full.readAllStandardError()),
              "shot.png: Standard output cannot be written: The disk is full: free some space and try again.\n");
}

// The clipboard needs a display. A call that asks for both a copy and a file fails as a whole when
// there is none, and the file is not written either.
TEST_F(CliTest, CopyWithoutADisplay_SaysSoAndWritesNothing)
{
    put("shot.png", testimages::encoded({300, 200}));
    QProcess process;
    process.setWorkingDirectory(dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables have to go: a desktop session may set either one or both, and the one that
    // stayed would still lead the tool to a display.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PEXILTROVE_CLI_PATH), {"compose", "shot.png", "--copy", "-o", "out.png"});
    ASSERT_TRUE(process.waitForFinished(60'000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains("--copy needs a graphical session"));
    EXPECT_FALSE(QFile::exists(path("out.png")));
}

// A field never adds a folder, and never hides what a name says: controls
// become "_", bidi controls and zero-width characters go.
TEST(OutputNamesExpand, FieldsCannotAddFoldersNorHideTheirText)
{
    // A fixed moment instead of the current time, so the result does not depend on when the test
    // runs.
    const QDateTime when(QDate(2026, 12, 16), QTime(14, 5, 9));
    // Traced through: the right-to-left override after "Docs" and the zero-width space after "exe"
    // vanish, the slash becomes "_", the two dots stay, and the line break becomes "_". That
    // leaves "Docsgnp.exe_.._", to which the template adds "-" and "shot", the picture's name
    // without its ending.
    const QString style = QStringLiteral("Docs\u202Egnp.exe\u200B/..\n");
    EXPECT_EQ(OutputNames::expand(QStringLiteral("{style}-{name}"), QStringLiteral("shot.png"), style, when),
              QStringLiteral("Docsgnp.exe_.._-shot"));
}

// Names built from a template must be usable as file names and must not cost the user an earlier
// output: a name that is taken gets a number, unless --overwrite is given.
TEST_F(CliTest, OutputNames_FromATemplate_NeverOverAFileUnlessAsked)
{
    put("shot.png", testimages::encoded({300, 200}));
    // The slash in the style's name is there to be replaced. Left alone, "Docs/wide" would ask for
    // a folder named Docs inside the output folder.
    put("wide.pexiltrove-style", R"({"format": "pexiltrove-style", "version": 1, "name": "Docs/wide", "settings": {}})");
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    const QStringList named{"compose", "shot.png", "--out-dir", "out", "--style", "wide.pexiltrove-style", "--out-name",
                            "{style}-{name}-{date}", "--quiet"};
    ASSERT_EQ(cli(named).exitCode, 0);
    ASSERT_EQ(cli(named).exitCode, 0);
    // The "-2" file is listed first because "-" sorts before ".", which is the character the other
    // name has in that place.
    EXPECT_EQ(QDir(path("out")).entryList(QDir::Files, QDir::Name),
              (QStringList{"Docs_wide-shot-" + today + "-2.png", "Docs_wide-shot-" + today + ".png"}))
        << "the second run kept the first file";
    const QByteArray first = contents("out/Docs_wide-shot-" + today + ".png");
    // The square canvas makes this run's picture differ from the first one. With the same look,
    // the new bytes could equal the old ones and the check for a replaced file would prove
    // nothing.
    ASSERT_EQ(cli({"compose", "shot.png", "--out-dir", "out", "--out-name", "{style}-{name}-{date}", "--style",
                   "wide.pexiltrove-style", "--overwrite", "--quiet", "--canvas", "square"}).exitCode, 0);
    EXPECT_NE(contents("out/Docs_wide-shot-" + today + ".png"), first) << "--overwrite replaced it";
    // Still two files: the overwriting run took the plain name and made no third one.
    EXPECT_EQ(QDir(path("out")).entryList(QDir::Files).size(), 2);

    const CliRun time = cli({"compose", "shot.png", "--out-dir", "timed", "--out-name", "{name}-{time}"});
    ASSERT_EQ(time.exitCode, 0);
    // The time is written with dashes between hours, minutes and seconds. Only its shape is
    // checked, as the second in which the tool ran is not known here.
    EXPECT_TRUE(QRegularExpression("timed/shot-\\d\\d-\\d\\d-\\d\\d\\.png\n$").match(time.out).hasMatch()) << time.out.toStdString();
}

// Follows one watch through its life: a picture that was there before, one that arrives in pieces,
// one that cannot be read, one more good one, and the end by signal. The steps have to stay in
// this order, as the checks at the end compare the complete list of files and the order in which
// they were printed.
TEST_F(CliTest, Watch_TakesEachNewImageOnceWhole_SurvivesABadOne_EndsOnCtrlC)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("shots"));
    // Put here before the watch starts. The list of outputs at the end shows that it was not
    // composed.
    put("shots/before.png", testimages::encoded({40, 30}));
    QProcess watch;
    watch.setWorkingDirectory(dir.path());
    watch.start(QStringLiteral(PEXILTROVE_CLI_PATH), {"watch", "shots", "--out-dir", "styled", "--canvas", "square"});
    ASSERT_TRUE(watch.waitForStarted());
    QByteArray said;
    // Pictures may be added only after this message, or they could count as already there. The
    // text is gathered in said because each read drains the buffer and a message can arrive in
    // pieces. qWaitFor runs the event loop between tries, which is what lets the QProcess take in
    // new output.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (said += watch.readAllStandardError()).contains("Watching"); }, 10'000))
        << said.toStdString() << watch.readAllStandardOutput().toStdString() << int(watch.state());

    // Written in two pieces with a pause, as a slow tool might: composed once, whole.
    const QByteArray shot = testimages::encoded({320, 200}, QColor(200, 60, 60));
    QFile slow(path("shots/slow.png"));
    ASSERT_TRUE(slow.open(QIODevice::WriteOnly));
    slow.write(shot.left(shot.size() / 2));
    // Without the flush the first half could stay in QFile's own buffer, and the watch would see
    // one write instead of two.
    slow.flush();
    QTest::qWait(600);  // the writer's pause: the thing under test
    slow.write(shot.mid(shot.size() / 2));
    slow.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path("styled/slow-zephon.png")); }, 10'000));
    // A picture of the full canvas size shows that the composition happened. That it happened once
    // follows from the list of files at the end, where a second round would have left another
    // output.
    EXPECT_EQ(QImage(path("styled/slow-zephon.png")).size(), QSize(1200, 1200));

    put("shots/bad.png", "not a picture");
    // Waiting for the message makes sure that the bad picture has been dealt with before the next
    // one comes, so after.png really tests whether the watch outlived the failure.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (said += watch.readAllStandardError()).contains("bad.png: "); }, 10'000));
    put("shots/after.png", testimages::encoded({50, 50}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path("styled/after-zephon.png")); }, 10'000));

    ::kill(pid_t(watch.processId()), SIGINT);
    // Ctrl+C is the ordinary way to end a watch, so the process has to finish by itself with code
    // 0. Had the signal killed it, the exit status below would be CrashExit.
    ASSERT_TRUE(watch.waitForFinished(10'000));
    EXPECT_EQ(watch.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(watch.exitCode(), 0);
    EXPECT_EQ(QDir(path("styled")).entryList(QDir::Files, QDir::Name), (QStringList{"after-zephon.png", "slow-zephon.png"}))
        << "what was there before is not new; the bad one wrote nothing";
    // Standard output was not read until now, so this is all that the watch printed: one line per
    // composed picture, in the order of their arrival, and none for the bad one.
    EXPECT_EQ(QString::fromUtf8(watch.readAllStandardOutput()), "styled/slow-zephon.png\nstyled/after-zephon.png\n");
}

// --canvas original: the canvas follows each image; a @2x one is drawn one to one at --scale 2.
// A Display P3 shot: converted to sRGB by default, kept in Display P3 when
// asked; a profile that cannot be read is said, and the numbers taken as stored.
TEST_F(CliTest, Colour_TaggedPicturesConvert_KeepKeepsDisplayP3_AnUnreadableProfileIsSaid)
{
    // One flat colour, so that the pixel read in the middle does not depend on scaling and can be
    // compared with a single expected value.
    QImage stored(300, 200, QImage::Format_RGB32);
    stored.fill(QColor(200, 60, 40));
    const QByteArray p3 = testimages::profileOf(testimages::WideSpace::DisplayP3);
    put("p3.png", testimages::pngWithProfile(stored, p3));
    QByteArray damaged = p3;
    // Four bytes of the profile's header are overwritten and its length stays the same, so the PNG
    // itself remains valid and only the profile cannot be read.
    damaged.replace(36, 4, "xxxx");
    put("odd.png", testimages::pngWithProfile(stored, damaged));
    // Without padding, rounding and shadow the shot fills the canvas to its edges. The pixel at
    // (150, 100), the middle of 300 × 200, is then the shot's own colour with nothing blended in.
    const QStringList original{"--canvas", "original", "--set", "padding=0", "--set", "radius=0", "--set", "shadow=0", "--quiet"};

    ASSERT_EQ(cli(QStringList{"compose", "p3.png", "-o", "srgb.png"} + original).exitCode, 0);
    const QRgb converted = testimages::decode(contents("srgb.png")).pixel(150, 100);
    // The stored numbers 200, 60, 40 mean a stronger red in Display P3 than in sRGB. To show the
    // same colour, sRGB needs more red and less green and blue: 217, 42, 23. An output still near
    // 200, 60, 40 would mean that the profile had been ignored.
    EXPECT_NEAR(qRed(converted), 217, 2);
    EXPECT_NEAR(qGreen(converted), 42, 2);
    EXPECT_NEAR(qBlue(converted), 23, 2);
    EXPECT_TRUE(embeddedColour(contents("srgb.png")).srgb);

    for (const char* name : {"keep.png", "keep.jpg", "keep.webp"}) {
        // Keeping is tried in all three output formats, since each stores its profile in its own
        // way. The numbers must stay as stored and the profile must be in the file: without it a
        // viewer would take them for sRGB and show a duller colour.
        ASSERT_EQ(cli(QStringList{"compose", "p3.png", "-o", name, "--colour", "keep"} + original).exitCode, 0) << name;
        EXPECT_EQ(embeddedColour(contents(name)).icc, ColourConversion::displayP3Profile()) << name;
        const QRgb kept = testimages::decode(contents(name)).pixel(150, 100);
        // The margin of 2 leaves room for JPEG, which does not keep colours exactly.
        EXPECT_NEAR(qRed(kept), 200, 2) << name;
        EXPECT_NEAR(qGreen(kept), 60, 2) << name;
        EXPECT_NEAR(qBlue(kept), 40, 2) << name;
    }

    // An unreadable profile is a warning and no failure: the picture is written and the code is 0.
    // The warning appears although the shared options include --quiet.
    const CliRun odd = cli(QStringList{"compose", "odd.png", "-o", "odd-out.png"} + original);
    EXPECT_EQ(odd.exitCode, 0);
    EXPECT_TRUE(odd.err.contains("odd.png: the colour profile could not be read; its colours are taken as stored"))
        << odd.err.toStdString();
    EXPECT_EQ(testimages::decode(contents("odd-out.png")).pixel(150, 100), qRgb(200, 60, 40));
    // A value that --colour does not know is a wrong call, like other misspelt choices.
    EXPECT_EQ(cli({"compose", "p3.png", "-o", "x.png", "--colour", "wide"}).exitCode, 2);
}

// The canvas is worked out per picture, so a batch of different shapes gives outputs of different
// shapes, with the same margin round each.
TEST_F(CliTest, CanvasOriginal_FollowsEachImage)
{
    put("wide.png", testimages::encoded({800, 500}));
    put("tall@2x.png", testimages::encoded({1000, 1600}));
    const CliRun run = cli({"compose", "wide.png", "tall@2x.png", "--canvas", "original", "--out-dir", "out", "--scale", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QImage(path("out/wide-zephon.png")).size(), QSize(958 * 2, 658 * 2));
    EXPECT_EQ(QImage(path("out/tall@2x-zephon.png")).size(), QSize(658 * 2, 958 * 2));
    // A size set after it wins.
    ASSERT_EQ(cli({"compose", "wide.png", "--canvas", "original", "--set", "width=1000", "-o", "set.png"}).exitCode, 0);
    // The height is the default 1200, not 658: setting one side after "original" gives up
    // following the picture altogether.
    EXPECT_EQ(QImage(path("set.png")).size(), QSize(1000, 1200));
    EXPECT_TRUE(cli({"compose", "wide.png", "--canvas", "huge", "-o", "x.png"}).err.contains("square, portrait, story, large, original"));
}

// An output never writes over an input: named as itself, or through a link.
TEST_F(CliTest, Compose_AnOutputThatIsAnInput_IsRefused_OverwriteOrNot)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("c"));
    const QByteArray shot = testimages::encoded({40, 30});
    put("c/shot.png", shot);
    put("c/other.png", testimages::encoded({20, 20}));
    // The link's target is relative, so it is looked up from the link's own folder and leads to
    // c/shot.png.
    ASSERT_EQ(::symlink("shot.png", QFile::encodeName(path("c/link.png")).constData()), 0);

    // The template "{name}" without the usual addition and the input folder as output folder make
    // each output's path equal its input's path. --overwrite allows replacing an earlier output,
    // but not one of the pictures being read.
    const CliRun named = cli({"compose", "c/shot.png", "c/other.png", "--out-dir", "c", "--out-name", "{name}", "--overwrite"});
    EXPECT_EQ(named.exitCode, 1);
    EXPECT_TRUE(named.err.contains("c/shot.png: Its output would write over an image being composed")) << named.err.toStdString();
    EXPECT_EQ(contents("c/shot.png"), shot);
    // Here the names differ and only following the link shows that both are one file. A comparison
    // of the paths as text would let this through and the shot would be lost.
    const CliRun itself = cli({"compose", "c/shot.png", "-o", "c/link.png"});
    EXPECT_EQ(itself.exitCode, 1);
    EXPECT_EQ(contents("c/shot.png"), shot);
    // Another input through the link is no input of this command: the link is replaced, not its target.
    EXPECT_EQ(cli({"compose", "c/other.png", "-o", "c/link.png"}).exitCode, 0);
    EXPECT_EQ(contents("c/shot.png"), shot);
}

// A watch whose output folder is the watched one, by another name, composes
// each new image once and never its own outputs.
TEST_F(CliTest, Watch_IntoTheSameFolderByALink_ComposesEachImageOnce)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("in"));
    // "alias" is a second name for the watched folder, so each output lands where the watch looks
    // for new pictures.
    ASSERT_EQ(::symlink("in", QFile::encodeName(path("alias")).constData()), 0);
    QProcess watch;
    watch.setWorkingDirectory(dir.path());
    watch.start(QStringLiteral(PEXILTROVE_CLI_PATH), {"watch", "in", "--out-dir", "alias"});
    ASSERT_TRUE(watch.waitForStarted());
    QByteArray said;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (said += watch.readAllStandardError()).contains("Watching"); }, 10'000));
    put("in/shot.png", testimages::encoded({40, 30}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path("in/shot-zephon.png")); }, 10'000));
    QTest::qWait(1500);  // six times the rest a file needs: time enough for a second round
    ::kill(pid_t(watch.processId()), SIGINT);
    ASSERT_TRUE(watch.waitForFinished(10'000));
    // Exactly two files: had the output been taken for a new picture, a third file made from
    // shot-zephon.png would stand beside them.
    EXPECT_EQ(QDir(path("in")).entryList(QDir::Files, QDir::Name), (QStringList{"shot-zephon.png", "shot.png"}));
    // The printed path uses the folder as the user wrote it, "alias", although the files also
    // appear under "in".
    EXPECT_EQ(QString::fromUtf8(watch.readAllStandardOutput()), "alias/shot-zephon.png\n");
}

// A batch goes on after a failure and reports it at the end through the exit code. The broken
// picture stands between two good ones, so the picture after it shows that the work was not cut
// short.
TEST_F(CliTest, Compose_Batch_NamesOutputsLikeTheEditor_AndOneFailureStopsNoOther)
{
    put("a.png", testimages::encoded({40, 30}));
    put("holiday.photo.jpeg", testimages::encoded({40, 30}, Qt::red, "jpg"));
    put("broken.png", QByteArray("not an image"));
    const CliRun run = cli({"compose", "a.png", "broken.png", "holiday.photo.jpeg", "--out-dir", "out", "--format", "jpg"});
    // One failure among three inputs is enough for exit code 1, even though two outputs were
    // written.
    EXPECT_EQ(run.exitCode, 1);
    // Printed in the order of the arguments. Only the last ending is dropped from a name:
    // "holiday.photo.jpeg" keeps "holiday.photo" and gets "-zephon.jpg".
    EXPECT_EQ(run.out, "out/a-zephon.jpg\nout/holiday.photo-zephon.jpg\n");
    EXPECT_EQ(run.err, "broken.png: " + limits::damagedImageMessage() + "\n");
    EXPECT_EQ(QDir(path("out")).entryList(QDir::Files), (QStringList{"a-zephon.jpg", "holiday.photo-zephon.jpg"}));
}

// A PNG chunk with its CRC (bitwise CRC-32, as PNG defines it).
QByteArray pngChunk(const char* type, const QByteArray& data)
{
    // The checksum covers the type and the data but not the length, so these two are joined first
    // and the length is put in front at the end.
    const QByteArray body = QByteArray(type) + data;
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : body) {
        crc ^= quint8(byte);
        // One bit at a time: 0 - (crc & 1) is all ones when the lowest bit is set and zero
        // otherwise, so the constant is mixed in only for a set bit. The start value of all ones
        // and the final inversion belong to the same definition; for IEND without data the result
        // is AE 42 60 82.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    // PNG stores its numbers with the highest byte first: a length of 13 becomes 00 00 00 0D,
    // whatever the byte order of the machine.
    const auto be32 = [](quint32 v) {
        QByteArray bytes;
        for (int shift : {24, 16, 8, 0}) bytes.append(char((v >> shift) & 0xFF));
        return bytes;
    };
    return be32(quint32(data.size())) + body + be32(~crc);
}

// Two PNGs libpng rejects, and complains about on its own: a zero width, and a broken IDAT.
QByteArray brokenPng(bool badHeader)
{
    // The two headers differ only in their width. As pngChunk() gives both files correct
    // checksums, the decoder gets past them and stops at the fault that is meant: the zero width
    // or the spoilt image data.
    const QByteArray header = QByteArray::fromHex(badHeader ? "000000000000000a0806000000" : "0000000a0000000a0806000000");
    return QByteArray::fromHex("89504e470d0a1a0a") + pngChunk("IHDR", header) +
           pngChunk("IDAT", QByteArray::fromHex("789cffffff")) + pngChunk("IEND", {});
}

TEST_F(CliTest, Failures_UseTheEditorsMessages_AndLeaveNoPartialFile)
{
    put("ihdr.png", brokenPng(true));
    put("idat.png", brokenPng(false));
    put("existing.png", QByteArray("keep me"));
    put("broken.png", QByteArray("not an image"));
    QFile huge(path("huge.png"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // One byte more than 32 × 1024 × 1024 = 33,554,432, the smallest size that is too large. The
    // file has a length but no written data, so it costs hardly any disk.
    ASSERT_TRUE(huge.resize(33'554'433));  // sparse
    huge.close();
    // One pixel over the limit of 16,000 on one side, and far below 40 megapixels, so it is the
    // length of the side that is refused. A header is enough: the size is judged without pixels.
    put("header.png", testimages::pngHeaderOnly({16001, 10}));
    put("damaged.pexiltrove", QByteArray("{\"format\":\"pexiltrove\",\"version\":1}"));
    put("future.pexiltrove", QByteArray("{\"format\":\"pexiltrove\",\"version\":2}"));
    put("empty.png", QByteArray());
    put("picture.tiff", testimages::encoded({8, 8}, Qt::red, "tiff"));
    const QByteArray jpeg = testimages::encoded({64, 48}, QColor(200, 60, 40), "jpeg");
    // Without its last 20 bytes the JPEG still has a valid start and most of its data, which a
    // forgiving decoder would turn into a picture.
    put("cut.jpg", jpeg.left(jpeg.size() - 20));
    for (const char* fifo : {"fifo.png", "fifo.pexiltrove"}) {
        // Two pipes, one for a command that reads pictures and one for a command that reads
        // projects. A tool that opened either one for reading would block until a writer came, and
        // the test would end in a timeout.
        ASSERT_EQ(::mkfifo(QFile::encodeName(path(fifo)).constData(), 0600), 0);
    }

    const struct {
        QStringList arguments;
        QString error;
    } cases[] = {
        {{"compose", "broken.png", "-o", "existing.png"}, "broken.png: " + limits::damagedImageMessage()},
        {{"compose", "missing.png", "-o", "existing.png"}, "missing.png: The file was not found."},
        {{"compose", "huge.png", "-o", "existing.png"}, "huge.png: Choose an image smaller than 32 MB."},
        {{"compose", "header.png", "-o", "existing.png"},
         "header.png: Choose an image up to 40 megapixels and 16,000 pixels per side."},
        {{"render", "damaged.pexiltrove", "-o", "existing.png"},
         "damaged.pexiltrove: This project is damaged or has invalid settings."},
        {{"render", "future.pexiltrove", "-o", "existing.png"}, "future.pexiltrove: Unsupported Pexiltrove project version."},
        {{"inspect", "damaged.pexiltrove"}, "damaged.pexiltrove: This project is damaged or has invalid settings."},
        {{"render", "cut.jpg", "-o", "existing.png"}, "cut.jpg: This is an image, not a Pexiltrove project."},
        {{"inspect", "header.png"}, "header.png: This is an image, not a Pexiltrove project."},
        {{"project", "broken.png", "-o", "p.pexiltrove"}, "broken.png: " + limits::damagedImageMessage()},
        // The decoder's own lines stay out of what the user reads.
        {{"compose", "ihdr.png", "-o", "existing.png"}, "ihdr.png: " + limits::damagedImageMessage()},
        {{"compose", "idat.png", "-o", "existing.png"}, "idat.png: " + limits::damagedImageMessage()},
        // A device that claims to be empty and never ends, a named pipe with no
        // writer (which would block for ever): refused before any read.
        {{"compose", "/dev/zero", "-o", "existing.png"}, "/dev/zero: " + notAFileMessage()},
        {{"compose", "fifo.png", "-o", "existing.png"}, "fifo.png: " + notAFileMessage()},
        {{"inspect", "fifo.pexiltrove"}, "fifo.pexiltrove: " + notAFileMessage()},
        {{"compose", "empty.png", "-o", "existing.png"}, "empty.png: This file is empty."},
        {{"compose", "picture.tiff", "-o", "existing.png"}, "picture.tiff: " + limits::unsupportedFormatMessage()},
        // Cut short: damaged like a cut PNG, never composed with grey rows.
        {{"compose", "cut.jpg", "-o", "existing.png"}, "cut.jpg: " + limits::damagedImageMessage()},
    };
    // The error output is compared whole, so an extra line from an image library would fail the
    // case just as a wrong message would. Standard output must stay empty, as a printed name
    // stands for a written file.
    for (const auto& c : cases) {
        const CliRun run = cli(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, c.error + "\n") << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_EQ(contents("existing.png"), QByteArray("keep me"));
    EXPECT_FALSE(QFile::exists(path("p.pexiltrove")));
    // The eleven are the regular files made above. The two pipes are not among them, because
    // QDir::Files leaves out special files. Hidden files are included, as the tool's temporary
    // files begin with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 11);  // no temporary files left
}

// A write that runs out of space halfway must leave the earlier file whole, which holds only if
// the new content is completed elsewhere before it takes the old name.
TEST_F(CliTest, AFullDisk_FailsWithExitOne_AndTheOldProjectStays)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("full"));
    const QByteArray mountPoint = QFile::encodeName(path("full"));
    // Mounting needs rights that an ordinary user does not have, so the test is skipped there and
    // not failed.
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=256k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
    put("poster.png", testimages::encoded({600, 400}));
    put("full/old.pexiltrove", QByteArray(500, 'o'));
    // The old project and the filler come to 255 KiB together on a disk of 256 KiB, so at most 1
    // KiB is left for a new file.
    put("full/filler", QByteArray(255 * 1024 - 500, 'f'));
    for (const QStringList& arguments : {QStringList{"project", "poster.png", "-o", "full/old.pexiltrove"},
                                         QStringList{"compose", "poster.png", "-o", "full/old.pexiltrove.png"}}) {
        const CliRun run = cli(arguments);
        // EXPECT rather than ASSERT matters in this loop: leaving the test early would skip the
        // umount below, and the temporary folder could not be removed while something is mounted
        // in it.
        EXPECT_EQ(run.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << "no path printed for a write that did not happen";
    }
    EXPECT_EQ(contents("full/old.pexiltrove"), QByteArray(500, 'o'));
    // Neither a temporary file nor a half-written old.pexiltrove.png is left on the full disk.
    EXPECT_EQ(QDir(path("full")).entryList(QDir::Files | QDir::Hidden), (QStringList{"filler", "old.pexiltrove"}));
    ::umount(mountPoint.constData());
}

// A wrong call is told apart from a failed one: exit 2, the reason and the usage line. The checks
// come before the work. The project p.pexiltrove in one of the cases does not exist, and yet the
// answer is about the option.
TEST_F(CliTest, UsageErrors_ExitWithTwoAndSayWhatIsWrong)
{
    put("a.png", testimages::encoded({8, 8}));
    put("b.png", testimages::encoded({8, 8}));
    // The arguments and a piece of the expected message. Several values lie just outside a limit,
    // such as --jobs 65, --jpeg-quality 101 or a title of 101 characters, so a limit that moves by
    // one shows up here.
    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {
        {{}, "no command given"},
        {{"frobnicate"}, "unknown command"},
        {{"compose", "a.png", "-o", "out.gif"}, "must end in .png, .jpg, .jpeg or .webp"},
        {{"compose", "a.png", "b.png", "-o", "out.png"}, "-o takes one IMAGE"},
        {{"compose", "a.png"}, "either -o OUTPUT or --out-dir DIR"},
        {{"compose", "a.png", "--out-dir", "o", "--format", "gif"}, "--format is png, jpg or webp"},
        {{"compose", "a.png", "-o", "o.png", "--scale", "4"}, "--scale takes 1, 2 or 3"},
        {{"compose", "a.png", "-o", "o.png", "--scale", "1.5"}, "--scale takes 1, 2 or 3"},
        {{"compose", "a.png", "--out-dir", "o", "--jobs", "65"}, "--jobs takes a number from 1 to 64"},
        {{"compose", "a.png", "-o", "o.webp", "--webp-quality", "0"}, "--webp-quality takes a number from 1 to 100"},
        {{"compose", "a.png", "-o", "o.webp", "--set", "width=4096", "--scale", "3"}, "WebP images can be at most 4096 pixels a side"},
        {{"compose", "a.png", "-o", "o.png", "--set", "width=100"}, "width must be a whole number from 256 to 4096"},
        {{"compose", "a.png", "-o", "o.png", "--set", "width=300.5"}, "width must be a whole number from 256 to 4096"},
        {{"compose", "a.png", "-o", "o.png", "--set", "padding=0.5"}, "padding must be a number from 0 to 0.3"},
        {{"compose", "a.png", "-o", "o.png", "--set", "colorA=#12345"}, "colorA must be a colour"},
        {{"compose", "a.png", "-o", "o.png", "--set", "colorA=16777215"}, "colorA must be a colour"},
        {{"compose", "a.png", "-o", "o.png", "--set", "fill=1"}, "fill must be true or false"},
        {{"compose", "a.png", "-o", "o.png", "--set", "frameTitle=" + QString(101, 'x')}, "frameTitle must be a text of at most 100"},
        {{"compose", "a.png", "-o", "o.png", "--set", "sharpness=3"}, "unknown setting \"sharpness\""},
        {{"compose", "a.png", "-o", "o.png", "--set", "width"}, "--set takes KEY=VALUE"},
        {{"compose", "a.png", "-o", "o.png", "--preset", "neon"}, "unknown preset \"neon\""},
        {{"compose", "a.png", "-o", "o.png", "--canvas", "huge"}, "unknown canvas \"huge\""},
        {{"render", "p.pexiltrove", "-o", "o.png", "--preset", "ice"}, "render takes no --preset"},
        {{"sample", "-o", "poster.jpg"}, "must end in .png"},
        {{"project", "a.png", "-o", "a.png"}, "must end in .pexiltrove"},
        {{"compose", "--frobnicate"}, "Unknown option"},
        {{"compose", "a.png", "-o", "o.png", "--sett", "width=300"}, "Unknown option 'sett'. Did you mean --set?"},
        {{"compose", "a.png", "-o", "o.jpg", "--jpeg-quality", "101"}, "--jpeg-quality takes a number from 1 to 100"},
        {{"compose", "a.png", "-o", "o.png", "--set", "backdrop=sunset"}, "backdrop must be a whole number from 0 to 2"},
    };
    for (const auto& c : cases) {
        const CliRun run = cli(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("Usage: pexiltrove-cli")) << c.arguments.join(' ').toStdString();
    }
    // Only the two inputs remain: none of the refused calls had begun to write an output.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"a.png", "b.png"}));
}

// An output folder that cannot be made is the disk's failure, not the call's:
// exit 1 with the cause, no usage text.
TEST_F(CliTest, AnOutputFolderThatCannotBeMade_FailsWithExitOne)
{
    put("a.png", testimages::encoded({40, 30}));
    // An ordinary file stands where a folder is wanted. The cases ask for the folder under that
    // very name and for one below it, which fail for different reasons and are worded differently.
    put("taken", QByteArray("a file, not a folder"));
    const struct {
        const char* folder;
        const char* says;
    } cases[] = {
        {"taken", "taken: A file has this name: choose another folder.\n"},
        {"taken/out", "taken/out: A part of the path is not a folder.\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = cli({"compose", "a.png", "--out-dir", c.folder});
        EXPECT_EQ(run.exitCode, 1) << c.folder;
        // Equality, not contains: the usage text would be an extra here and would fail the case.
        EXPECT_EQ(run.err, QString::fromUtf8(c.says));
    }
    // A file that cannot be written is said of itself, not of the input it came from.
    const CliRun missing = cli({"compose", "a.png", "-o", "missing/out.png"});
    EXPECT_EQ(missing.exitCode, 1);
    // With -o the folder is not made, unlike with --out-dir. The message begins with the output's
    // path, since a.png itself was fine.
    EXPECT_EQ(missing.err, "missing/out.png: The folder does not exist.\n");
}

// The output folder removed while watching is made again; a file put in its
// place is what the message is about.
TEST_F(CliTest, Watch_AnOutputFolderRemoved_IsMadeAgain_AFileInItsPlaceIsNamed)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("in"));
    QProcess watch;
    watch.setWorkingDirectory(dir.path());
    watch.start(QStringLiteral(PEXILTROVE_CLI_PATH), {"watch", "in", "--out-dir", "out"});
    ASSERT_TRUE(watch.waitForStarted());
    QByteArray said;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (said += watch.readAllStandardError()).contains("Watching"); }, 10'000));
    // The folder exists by now because the watch makes it before it says that it is watching.
    // Removing it leaves the watch without the place it has prepared.
    ASSERT_TRUE(QDir(path("out")).removeRecursively());
    put("in/first.png", testimages::encoded({40, 30}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path("out/first-zephon.png")); }, 10'000));

    ASSERT_TRUE(QDir(path("out")).removeRecursively());
    // A file of the same name blocks the folder from being made again, so the next picture cannot
    // be written anywhere.
    put("out", "a file, not a folder");
    put("in/second.png", testimages::encoded({40, 30}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return (said += watch.readAllStandardError()).contains("out: "); }, 10'000));
    ::kill(pid_t(watch.processId()), SIGINT);
    ASSERT_TRUE(watch.waitForFinished(10'000));
    // The wait above ends as soon as "out: " has been seen, when the rest of the line may still be
    // on its way. Reading once more after the process has ended completes the text for the check
    // below.
    said += watch.readAllStandardError();
    // The leading line break is part of the check: "out: " has to begin its line, so no other file
    // name can stand before it.
    EXPECT_TRUE(said.endsWith("\nout: A file has this name: choose another folder.\n")) << said.toStdString();
    EXPECT_FALSE(said.contains("second.png")) << "the input is not to blame";
}

TEST(JobMemory, AsManyJobsAsMemoryHolds_NeverNone)
{
    const qint64 mb = 1 << 20;
    // A fifth of the free memory is left alone: of 4000 MB, 3200 can be used, and 3200 / 330 is 9,
    // which limits 64 wanted jobs to 9 but leaves 8 as they are. Of 500 MB, 400 can be used, which
    // holds one job. Of 100 MB not even one fits, and the result is still one.
    const struct {
        int wanted;
        qint64 available;
        qint64 perJob;
        int jobs;
    } cases[] = {
        {8, 4000 * mb, 330 * mb, 8},  // 3200 MB of room: nine would fit
        {64, 4000 * mb, 330 * mb, 9},
        {4, 500 * mb, 330 * mb, 1},
        {4, 100 * mb, 330 * mb, 1},  // never none
        {4, 0, 330 * mb, 4},         // memory unknown: as asked
        {0, 4000 * mb, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JobMemory::jobsFor(c.wanted, c.available, c.perJob), c.jobs) << c.wanted << " " << c.available;
    }
}

// The estimate for one job has to rest on the largest input, as a job may be given that one, and
// it has to be made from the headers, before a picture is decoded.
TEST(JobMemory, AJobCountsItsLargestPictureAndTheCanvas)
{
    QTemporaryDir dir;
    // Returns the file's full path, since this test has no fixture and the names go straight to
    // the function and not to a process in that folder.
    const auto write = [&dir](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString small = write("small.png", testimages::encoded({40, 30}));
    const QString big = write("big.png", testimages::pngHeaderOnly({8000, 5000}));  // 40 MP, by its header
    const qint64 canvas = 1600LL * 1200 * 4;
    // Eight bytes per pixel of the picture, the size of its file, and two canvases of four bytes
    // per pixel: 9,600 bytes, the file, and twice 7,680,000.
    EXPECT_EQ(JobMemory::perJob({small}, {1600, 1200}), 40 * 30 * 8 + QFileInfo(small).size() + 2 * canvas);
    // The sum takes its pixels from big.png, 8000 × 5000 × 8 = 320,000,000 bytes, and its file
    // size from small.png: the two maxima are found separately. The path that does not exist adds
    // nothing and stops nothing.
    EXPECT_EQ(JobMemory::perJob({small, big, dir.filePath("missing.png")}, {1600, 1200}),
              8000LL * 5000 * 8 + QFileInfo(small).size() + 2 * canvas);
    EXPECT_GT(JobMemory::available(), 0);
}

// Objects drawn over the picture: from a file, into a project, out as the
// app's export draws them; a faulty file is named with what is wrong.
TEST_F(CliTest, Annotate_ComposeProjectRenderAndInspect_DrawTheSamePixels)
{
    put("shot.png", testimages::encoded({200, 120}, QColor(240, 240, 240)));
    const QByteArray objects = R"([{"kind":"rect","rect":[20,20,60,40],"color":"#1E88E5","fill":true},)"
                               R"({"kind":"arrow","from":[150,100],"to":[90,50]},{"kind":"step","at":[30,90]},)"
                               R"({"kind":"spotlight","rect":[10,10,90,60],"shape":"ellipse","blur":true},)"
                               R"({"kind":"loupe","rect":[30,30,20,20],"at":[150,60],"zoom":2.5,"line":true}])";
    put("marks.json", objects);
    // Decoded in the test with the same codec, so the project's objects can be compared as values
    // and the same list can be handed to the renderer below.
    const Annotations expected = AnnotationCodec::decode(objects).annotations;

    const QStringList browser{"--set", "browserFrame=true", "--set", "frameKind=browser", "--set", "frameDark=true",
                              "--set", "frameUrl=docs.example.org/start"};
    // The objects are stored in the project as objects. Rendering it draws them, and composing
    // with the same file and options has to give the same picture.
    ASSERT_EQ(cli(QStringList{"project", "shot.png", "-o", "shot.pexiltrove", "--annotate", "marks.json", "--canvas", "square"} + browser).exitCode, 0);
    const EditorProject project = LocalProjectLoader::decode(contents("shot.pexiltrove"));
    EXPECT_EQ(project.annotations, expected);
    EXPECT_EQ(project.settings.frameKind, std::int64_t(FrameKind::Browser));
    EXPECT_EQ(project.settings.frameUrl, "docs.example.org/start");
    ASSERT_EQ(cli({"render", "shot.pexiltrove", "-o", "rendered.png"}).exitCode, 0);
    const ImageHandle image = ImageLoader::loadNow(project.bytes);
    // Renders in the test's own process what the tool has written from its own. Comparing bytes,
    // not pixels, also covers the encoder and its settings.
    const QByteArray app = CompositionExport::renderAndEncode(*image, project.settings, ExportFormat::Png, nullptr, {}, &expected);
    EXPECT_EQ(contents("rendered.png"), app) << "the app's export, byte for byte";
    // Guards the comparison above: if both sides had left the objects out, they would still be
    // equal to each other.
    EXPECT_NE(app, CompositionExport::renderAndEncode(*image, project.settings, ExportFormat::Png)) << "and the objects are in it";
    ASSERT_EQ(cli(QStringList{"compose", "shot.png", "-o", "composed.png", "--annotate", "marks.json", "--canvas", "square"} + browser).exitCode, 0);
    EXPECT_EQ(contents("composed.png"), app);

    const CliRun inspected = cli({"inspect", "shot.pexiltrove"});
    // The text ends with the objects as the codec writes them and the closing bracket, so they are
    // the last thing inspect says about a project of one picture.
    EXPECT_TRUE(inspected.out.endsWith(",\"annotations\":" + QString::fromUtf8(AnnotationCodec::encode(expected)) + "}\n"))
        << inspected.out.toStdString();

    // A line with a start but no end. The message counts objects from 1 and names the key that is
    // not there.
    put("bad.json", R"([{"kind":"line","from":[0,0]}])");
    const CliRun bad = cli({"compose", "shot.png", "-o", "bad.png", "--annotate", "bad.json"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.err, "bad.json: Annotation 1: “to” is missing.\n");
    EXPECT_FALSE(QFile::exists(path("bad.png")));
    // inspect only reads a project and draws nothing, so options that add objects are refused as a
    // wrong call.
    EXPECT_EQ(cli({"inspect", "shot.pexiltrove", "--annotate", "marks.json"}).exitCode, 2) << "a usage error";
}

// What the command line writes, it reads back; what it cannot keep it
// refuses before writing; and what is wrong is named, object and rule.
TEST_F(CliTest, WhatItWritesItReads_WhatItCannotKeepIsRefusedFirst_WhatIsWrongIsNamed)
{
    put("shot.png", testimages::encoded({200, 120}, QColor(240, 240, 240)));
    // The first step has its own number and the second has none, so both ways of writing a step go
    // through the project. Further down, the number 3 is the text that is replaced to spoil it.
    put("marks.json", R"([{"kind":"step","at":[30,40],"number":3},{"kind":"step","at":[60,40]}])");
    ASSERT_EQ(cli({"project", "shot.png", "-o", "shot.pexiltrove", "--annotate", "marks.json"}).exitCode, 0);
    const CliRun inspected = cli({"inspect", "shot.pexiltrove"});
    ASSERT_EQ(inspected.exitCode, 0) << inspected.err.toStdString();
    EXPECT_TRUE(inspected.out.contains(R"({"kind":"step","at":[30,40],"number":3})")) << inspected.out.toStdString();
    EXPECT_EQ(cli({"render", "shot.pexiltrove", "-o", "shot-out.png"}).exitCode, 0);
    // Every kind and key at its limits, through --annotate into a project, out of inspect as it went in
    // (but for redactions that miss the picture: the command line refuses those, below).
    Annotations all = testobjects::everything();
    // Only redactions are filtered. Other objects may lie outside the 200 × 120 picture and must
    // survive the round trip unchanged.
    std::erase_if(all, [](const Annotation& a) {
        return a.kind == Annotation::Kind::Redact && !a.rect.intersects(QRectF(0, 0, 200, 120));
    });
    put("all.json", AnnotationCodec::encode(all));
    const CliRun everything = cli({"project", "shot.png", "-o", "all.pexiltrove", "--annotate", "all.json"});
    ASSERT_EQ(everything.exitCode, 0) << everything.err.toStdString();
    EXPECT_EQ(LocalProjectLoader::decode(contents("all.pexiltrove")).annotations, all);
    const CliRun allBack = cli({"inspect", "all.pexiltrove"});
    ASSERT_EQ(allBack.exitCode, 0) << allBack.err.toStdString();
    // The encoded objects must appear exactly as the codec writes them, so what inspect prints can
    // be saved and given to --annotate again.
    EXPECT_TRUE(allBack.out.contains(",\"annotations\":" + QString::fromUtf8(AnnotationCodec::encode(all)) + "}"));

    // A thousand objects and one more redaction: refused, nothing written.
    QByteArray thousand = "[";
    // kMaxObjects steps are just allowed. The box given with --redact becomes one object more,
    // 1001 against a limit of 1000, so the count has to be made after both sources are joined.
    for (int i = 0; i < AnnotationCodec::kMaxObjects; ++i) thousand += QByteArray(i ? "," : "") + R"({"kind":"step","at":[1,1]})";
    put("thousand.json", thousand + "]");
    const CliRun tooMany = cli({"project", "shot.png", "-o", "many.pexiltrove", "--annotate", "thousand.json", "--redact", "1,1,5,5"});
    EXPECT_EQ(tooMany.exitCode, 1);
    EXPECT_EQ(tooMany.err, "shot.png: These objects cannot be kept in a project: More than 1000 annotations.\n");
    EXPECT_FALSE(QFile::exists(path("many.pexiltrove")));

    // A project spoilt by one object says which, and how.
    put("spoilt.pexiltrove", contents("shot.pexiltrove").replace(R"("number":3)", R"("number":0)"));
    EXPECT_EQ(cli({"inspect", "spoilt.pexiltrove"}).err,
              "spoilt.pexiltrove: This project is damaged or has invalid settings. Annotation 1: “number” must be a whole number "
              "from 1 to 9999.\n");
    // One rule for a byte-order mark, in a project and in an objects' file.
    put("marked.pexiltrove", "\xEF\xBB\xBF" + contents("shot.pexiltrove"));
    EXPECT_EQ(cli({"inspect", "marked.pexiltrove"}).err,
              "marked.pexiltrove: This project is damaged or has invalid settings. It begins with a byte-order mark.\n");
    put("marked.json", "\xEF\xBB\xBF[]");
    EXPECT_EQ(cli({"compose", "shot.png", "-o", "x.png", "--annotate", "marked.json"}).err,
              "marked.json: The annotations begin with a byte-order mark: save them as UTF-8 without one.\n");
    put("seven.json", R"([{"kind":7}])");
    EXPECT_EQ(cli({"compose", "shot.png", "-o", "x.png", "--annotate", "seven.json"}).err,
              "seven.json: Annotation 1: “kind” must be a text, such as “arrow”.\n");
    // A project is not an image, even where an image is asked for.
    const CliRun text = cli({"text", "shot.pexiltrove"});
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_EQ(text.err, "shot.pexiltrove: This is a Pexiltrove project, not an image: open it as a project.\n");

    // A redaction that covers nothing of the picture is a mistake, named before anything is written.
    put("away.json", R"([{"kind":"arrow","from":[0,0],"to":[9,9]},{"kind":"redact","rect":[-50,0,50,10]}])");
    for (const QString& command : {QStringLiteral("compose"), QStringLiteral("project")}) {
        const QString out = command == "compose" ? "away.png" : "away.pexiltrove";
        const CliRun away = cli({command, "shot.png", "-o", out, "--annotate", "away.json"});
        EXPECT_EQ(away.exitCode, 1) << command.toStdString();
        EXPECT_EQ(away.err, "shot.png: away.json: Annotation 2: the redaction lies outside the picture (200 × 120), so it would "
                            "hide nothing.\n");
        EXPECT_FALSE(QFile::exists(path(out)));
    }
    // The first box reaches over the right and lower edges but covers some of the picture, and is
    // accepted. The second starts at x = 200, one past the last column, and is the one named. One
    // useless box is enough to stop the command.
    const CliRun beyond = cli({"render", "shot.pexiltrove", "-o", "beyond.png", "--redact", "150,100,60,30", "--redact", "200,0,4,4"});
    EXPECT_EQ(beyond.err, "shot.pexiltrove: --redact 200,0,4,4: the redaction lies outside the picture (200 × 120), so it would "
                          "hide nothing.\n");
    EXPECT_FALSE(QFile::exists(path("beyond.png")));
}

// A project of several images renders as the editor draws it: every card,
// each with its own framing and objects.
TEST_F(CliTest, Render_AProjectOfSeveralImages_DrawsEveryCard)
{
    const QByteArray first = testimages::encoded({200, 120}, QColor(230, 80, 60));
    const QByteArray second = testimages::encoded({100, 150}, QColor(40, 90, 220));
    const Annotations arrow{{.kind = Annotation::Kind::Arrow, .from = {10, 10}, .to = {80, 120}, .width = 8}};
    // The first picture's framing is part of the project's settings, here cropTop, while each
    // further picture carries its own frame and objects in shots.
    const EditorProject project{.name = "two.png", .bytes = first, .settings = {.width = 800, .height = 400, .cropTop = 0.1},
                                .shots = {SavedShot{.bytes = second, .frame = {.cropLeft = 0.2, .rotation = 1}, .annotations = arrow}}};
    put("two.pexiltrove", LocalProjectLoader::encode(project));
    const CliRun run = cli({"render", "two.pexiltrove", "-o", "two.png"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    const ImageHandle one = ImageLoader::loadNow(first);
    // The cards as the renderer expects them: the first takes its frame out of the settings and
    // has an empty list of objects, the second takes both from its shot.
    const CompositionRenderer::Cards cards{
        {.image = one, .frame = ShotFrame::of(project.settings), .annotations = std::make_shared<const Annotations>()},
        {.image = ImageLoader::loadNow(second), .frame = project.shots[0].frame, .annotations = std::make_shared<const Annotations>(arrow)}};
    // The objects go in through the cards, so the single list for one picture is left null.
    const QByteArray editor = CompositionExport::renderAndEncode(*one, project.settings, ExportFormat::Png, nullptr, {}, nullptr, &cards);
    EXPECT_EQ(contents("two.png"), editor) << "the editor's export, byte for byte";
    // Shows that the match above means something: a tool that drew the first picture alone would
    // give these other bytes.
    EXPECT_NE(editor, CompositionExport::renderAndEncode(*one, project.settings, ExportFormat::Png)) << "not the first alone";
}

// A write cut off by kill -9 leaves its temporary file beside the output;
// the next run that writes there takes it away (not one still being written).
TEST_F(CliTest, WhatAKilledWriteLeft_GoesWithTheNextWriteThere)
{
    // A process number that no longer belongs to a running process, so a temporary file bearing it
    // cannot have a writer left.
    const qint64 deadPid = testprocesses::goneProcessId();
    ASSERT_TRUE(QDir(dir.path()).mkpath("out"));
    const QString left = QStringLiteral("out/.pexiltrove-%1-Ab12Cd").arg(deadPid);
    // The same kind of name with the number of this test, which is running while the tool looks.
    // The two files differ in whether their writer still lives, and that decides which of them
    // goes.
    const QString writing = QStringLiteral("out/.pexiltrove-%1-Ef34Gh").arg(QCoreApplication::applicationPid());
    put(left, "half an export");
    put(writing, "a write under way");
    put("shot.png", testimages::encoded({40, 30}));
    ASSERT_EQ(cli({"compose", "shot.png", "-o", "out/shot.png"}).exitCode, 0);
    EXPECT_FALSE(QFile::exists(path(left)));
    EXPECT_TRUE(QFile::exists(path(writing)));
    EXPECT_TRUE(QFile::exists(path("out/shot.png")));
}

// --redact: the box is burned in before anything reads the image, so two
// shots that differ only under it compose alike, with the colours taken
// from the image too; a project keeps the burned image, never the shot.
TEST_F(CliTest, Redact_TwoShotsThatDifferOnlyUnderTheBox_ComposeAlike_TheProjectKeepsNoSecret)
{
    // Draws the same screen with a different colour in one box. The blue band at the top gives the
    // picture a colour besides its background, which the options that take colours from it can
    // find.
    const auto shot = [](QColor secret) {
        QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(235, 238, 242));
        QPainter painter(&image);
        painter.fillRect(QRect(0, 0, 200, 10), QColor(40, 90, 200));
        painter.fillRect(QRect(50, 40, 60, 20), secret);
        painter.end();
        return PngEncoder::encode(image);
    };
    put("one.png", shot(QColor(255, 0, 255)));
    put("two.png", shot(QColor(0, 255, 0)));
    for (const char* look : {"solid", "pixels"}) {
        // The box starts 2 pixels before the secret and ends 2 after it: columns 48 to 111 over 50
        // to 109, rows 38 to 61 over 40 to 59. Thus no pixel of the secret lies outside it.
        const QString box = QStringLiteral("48,38,64,24:") + look;
        for (const char* name : {"one", "two"}) {
            // These options draw on the picture itself: the colours of "auto", the blurred
            // backdrop and the shadow's colour. If one of them read the shot before the box was
            // burned in, magenta and green would lead to different outputs.
            ASSERT_EQ(cli({"compose", QString(name) + ".png", "-o", QString(name) + "-out.png", "--redact", box, "--preset", "auto",
                           "--set", "backdrop=blurred", "--set", "shadowFollowsImage=true"})
                          .exitCode,
                      0);
        }
        EXPECT_EQ(contents("one-out.png"), contents("two-out.png")) << look;
    }
    ASSERT_EQ(cli({"project", "one.png", "-o", "one.pexiltrove", "--redact", "48,38,64,24"}).exitCode, 0);
    const EditorProject project = LocalProjectLoader::decode(contents("one.pexiltrove"));
    const QImage kept = testimages::decode(project.bytes);
    // (80, 50) is in the middle of the secret. The pixel is read from the picture stored in the
    // project, not from a rendering, so the colour underneath is really gone from the file.
    EXPECT_EQ(kept.pixelColor(80, 50), QColor::fromRgb(Annotation::kRedactColor));
    EXPECT_EQ(kept.pixelColor(5, 5), QColor(40, 90, 200)) << "the rest as it was";
    // The redaction is also kept as an object beside the burned picture, and the render below
    // shows that a project with both can be drawn.
    ASSERT_EQ(project.annotations.size(), 1u);
    EXPECT_EQ(cli({"render", "one.pexiltrove", "-o", "again.png"}).exitCode, 0);

    // The form is X,Y,WIDTH,HEIGHT with an optional look after a colon. Fractions are accepted; a
    // box without width, three numbers, an unknown look or a second colon are not.
    const struct {
        const char* given;
        bool ok;
    } cases[] = {{"1,2,3,4", true}, {"1.5,2,3,4:pixels", true}, {"1,2,3,4:solid", true}, {"1,2,3", false},
                 {"1,2,0,4", false},  {"1,2,3,4:blur", false},     {"a,2,3,4", false},       {"1,2,3,4:pixels:x", false}};
    for (const auto& c : cases) EXPECT_EQ(parseRedaction(QString::fromLatin1(c.given)).has_value(), c.ok) << c.given;
    EXPECT_EQ(cli({"compose", "one.png", "-o", "x.png", "--redact", "1,2,3"}).exitCode, 2);
    EXPECT_EQ(cli({"inspect", "one.pexiltrove", "--redact", "1,2,3,4"}).exitCode, 2);
}

// text prints what it reads, a line each, or with --boxes each word's box;
// --redact-private covers what is private in it, in the project too.
TEST_F(CliTest, Text_PrintsTheLines_RedactPrivateCoversTheSecrets)
{
    const testimages::PrivateScreen screen = testimages::privateScreen(14);
    ASSERT_TRUE(screen.image.save(path("screen.png")));
    const CliRun read = cli({"text", "screen.png"});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    EXPECT_TRUE(read.out.contains("Contact: anna.berger@example.org\n")) << read.out.toStdString();
    const CliRun boxes = cli({"text", "screen.png", "--boxes"});
    ASSERT_EQ(boxes.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(boxes.out.toUtf8()).object();
    // The text in the JSON has no line break at its end, while the plain output closes its last
    // line with one.
    EXPECT_EQ(json.value("text").toString() + "\n", read.out);
    const QJsonArray words = json.value("words").toArray();
    ASSERT_FALSE(words.isEmpty());
    bool placed = false;
    // Looks up the recognised word that equals the first secret and compares places. The box is x,
    // y, width and height in pixels; overlap is enough, since recognition does not give the exact
    // rectangle in which the text was drawn.
    for (const QJsonValue& word : words) {
        if (word.toObject().value("text").toString() != screen.secrets.front().text) continue;
        const QJsonArray box = word.toObject().value("box").toArray();
        placed = QRect(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt()).intersects(screen.secrets.front().box);
    }
    EXPECT_TRUE(placed) << "the e-mail address where it was drawn";

    ASSERT_EQ(cli({"project", "screen.png", "-o", "screen.pexiltrove", "--redact-private"}).exitCode, 0);
    const EditorProject project = LocalProjectLoader::decode(contents("screen.pexiltrove"));
    // One secret may go unfound, as text recognition is not exact.
    EXPECT_GE(project.annotations.size(), screen.secrets.size() - 1);
    const QImage kept = testimages::decode(project.bytes);
    int hidden = 0;
    for (const auto& secret : screen.secrets) hidden += kept.pixel(secret.box.center()) == Annotation::kRedactColor;
    // Whole numbers instead of a fraction: of 20 secrets, 19 give 1900 against 1900 and pass, 18
    // give 1800 and fail. The middle of a secret's box must have the redaction colour in the
    // stored picture.
    EXPECT_GE(hidden * 100, int(screen.secrets.size()) * 95);
    EXPECT_EQ(cli({"inspect", "screen.pexiltrove", "--redact-private"}).exitCode, 2);

    // The user's words are found too; a list that cannot be read is said of its file.
    put("words.txt", ("# ours\n" + screen.ordinaryWords.front() + "\n").toUtf8());
    const CliRun withWords = cli({"project", "screen.png", "-o", "words.pexiltrove", "--redact-words", "words.txt"});
    ASSERT_EQ(withWords.exitCode, 0) << withWords.err.toStdString();
    // Exactly one object more than before: --redact-words alone covers the private text as well,
    // and the user's word comes on top.
    EXPECT_EQ(LocalProjectLoader::decode(contents("words.pexiltrove")).annotations.size(), project.annotations.size() + 1);
    const CliRun missing = cli({"compose", "screen.png", "-o", "x.png", "--redact-words", "nowhere.txt"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("nowhere.txt")) << missing.err.toStdString();
    // A list that cannot be read stops the command. Going on without it would write a picture in
    // which the user's words can still be read.
    EXPECT_FALSE(QFile::exists(path("x.png")));
}

// --redact-private hides every code and face too: neither is found in what it writes.
TEST_F(CliTest, RedactPrivate_HidesCodesAndFaces)
{
    // A picture that holds a code and a face at known places, so one run has both to hide.
    const QImage shot = testimages::pageWithCodeAndFace({700, 420}, QStringLiteral("WIFI:S:Office;T:WPA;P:k9fQ2xL7vRm4;;"), 5, {420, 60}, {60, 200});
    ASSERT_TRUE(shot.save(path("shot.png")));
    const CliRun run = cli({"compose", "shot.png", "-o", "shared.png", "--redact-private"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage written(path("shared.png"));
    ASSERT_FALSE(written.isNull());
    // The same detectors that the tool's library offers are run on the written picture, so the
    // check is whether a code can still be read and not whether a certain area has a certain
    // colour.
    EXPECT_TRUE(Privacy::findCodes(written).empty());
    EXPECT_TRUE(Privacy::findFaces(written).empty());
    ASSERT_EQ(cli({"compose", "shot.png", "-o", "plain.png"}).exitCode, 0);
    // The counterpart without the option: the code survives composing, so its absence above is the
    // work of the redaction and not of scaling or the backdrop.
    EXPECT_FALSE(Privacy::findCodes(QImage(path("plain.png"))).empty()) << "the code reads without the option";
}

// text -o writes what text prints, replacing the file whole, and says so as
// compose does; a failure is said of the file, and the picture is never its output.
TEST_F(CliTest, Text_ToAFile_WritesWhatItWouldPrint_AsComposeWritesItsOutputs)
{
    const testimages::PrivateScreen screen = testimages::privateScreen(14);
    ASSERT_TRUE(screen.image.save(path("screen.png")));
    for (const QStringList& asked : {QStringList{}, QStringList{"--boxes"}}) {
        const CliRun printed = cli(QStringList{"text", "screen.png"} + asked);
        ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
        ASSERT_FALSE(printed.rawOut.isEmpty());
        // The old content is there so that a run which wrote nothing, or added to the file, would
        // be noticed.
        put("read.txt", "what was there before, and longer than what comes");
        const CliRun written = cli(QStringList{"text", "screen.png", "-o", "read.txt"} + asked);
        EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
        EXPECT_EQ(written.out, "read.txt\n") << "the file's name, as compose prints it";
        // Compared as bytes with what was printed, so the file has the same line end and the same
        // encoding as standard output.
        EXPECT_EQ(contents("read.txt"), printed.rawOut) << asked.join(' ').toStdString();
        EXPECT_EQ(cli(QStringList{"text", "screen.png", "-o", "-"} + asked).rawOut, printed.rawOut) << "-: standard output";
    }
    // --quiet silences the file's name and does not affect the file.
    const CliRun quiet = cli({"text", "screen.png", "-o", "quiet.txt", "--quiet"});
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_TRUE(quiet.out.isEmpty());
    EXPECT_TRUE(QFile::exists(path("quiet.txt")));

    const CliRun missing = cli({"text", "screen.png", "-o", "missing/read.txt"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "missing/read.txt: The folder does not exist.\n");
    EXPECT_TRUE(missing.out.isEmpty());
    const QByteArray picture = contents("screen.png");
    // "./screen.png" is another spelling of the input. It has to be recognised as the same file,
    // or the text would replace the picture it was read from.
    const CliRun itself = cli({"text", "screen.png", "-o", "./screen.png"});
    EXPECT_EQ(itself.exitCode, 1);
    EXPECT_EQ(itself.err, "./screen.png: " + replacesInputMessage() + "\n");
    EXPECT_EQ(contents("screen.png"), picture);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"quiet.txt", "read.txt", "screen.png"}))
        << "no temporary file left";
}

TEST_F(CliTest, ProjectInspectAndRender_RoundTrip)
{
    const QByteArray image = testimages::encoded({64, 40});
    put("notes.png", image);
    // The title has letters outside ASCII and quotation marks, which must come through the command
    // line, the project's JSON and inspect's output. "right" is a name for a rotation of 1.
    ASSERT_EQ(cli({"project", "notes.png", "-o", "notes.pexiltrove", "--canvas", "wide", "--set", "frameTitle=Ünï \"q\"",
                   "--set", "rotation=right"})
                  .exitCode,
              0);
    const EditorProject project = LocalProjectLoader::decode(contents("notes.pexiltrove"));
    EXPECT_EQ(project.name, "notes.png");
    EXPECT_EQ(project.bytes, image);  // unchanged
    // Only the named members differ from the defaults: "wide" stands for 1600 × 900. Comparing the
    // whole struct shows that no other setting was changed on the way.
    const EditorSettings expected{.width = 1600, .height = 900, .frameTitle = QString::fromUtf8("Ünï \"q\""), .rotation = 1};
    EXPECT_EQ(project.settings, expected);

    const CliRun inspected = cli({"inspect", "notes.pexiltrove"});
    ASSERT_EQ(inspected.exitCode, 0);
    // width and height are those of the picture, 64 × 40, not of the canvas, and bytes is the
    // length of the picture as stored. Spelling out the whole line fixes the order of the keys.
    EXPECT_EQ(inspected.out, QString::fromUtf8(R"({"name":"notes.png","width":64,"height":40,"bytes":)") +
                                 QString::number(image.size()) + ",\"settings\":" +
                                 QString::fromUtf8(LocalProjectLoader::settingsJson(expected)) + "}\n");

    ASSERT_EQ(cli({"render", "notes.pexiltrove", "-o", "notes.jpg"}).exitCode, 0);
    EXPECT_EQ(QImage(path("notes.jpg")).size(), QSize(1600, 900));
}

// inspect says each further image of a project: its size, bytes, crop, turns and objects.
TEST_F(CliTest, Inspect_AProjectOfSeveralImages_SaysEachFurtherImage)
{
    const QByteArray first = testimages::encoded({20, 10});
    const QByteArray second = testimages::encoded({30, 40});
    // The text has quotation marks, an accent and a line break, so the objects of a further
    // picture are seen to be escaped too.
    Annotation note{.kind = Annotation::Kind::Text};
    note.at = {1, 2};
    note.text = QString::fromUtf8("a \"b\" é\n");
    const EditorProject project{.name = QString::fromUtf8("two \"shots\" ü.png"), .bytes = first, .settings = {},
                                .shots = {SavedShot{.bytes = second, .frame = {.cropLeft = 0.125, .cropBottom = 0.25, .rotation = 3},
                                                    .annotations = {note}},
                                          SavedShot{.bytes = first, .frame = {}}}};
    put("two.pexiltrove", LocalProjectLoader::encode(project));
    const CliRun run = cli({"inspect", "two.pexiltrove"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The crop is written in full with the left side first and the bottom last: 0.125, 0, 0, 0.25.
    // The second further picture has no objects and therefore no "annotations" key, but its crop
    // and rotation are given even when they are zero.
    const QByteArray expected = R"({"name":"two \"shots\" ü.png","width":20,"height":10,"bytes":)" + QByteArray::number(first.size()) +
                                ",\"settings\":" + LocalProjectLoader::settingsJson(project.settings) +
                                R"(,"shots":[{"width":30,"height":40,"bytes":)" + QByteArray::number(second.size()) +
                                R"(,"crop":[0.125,0,0,0.25],"rotation":3,"annotations":)" + AnnotationCodec::encode({note}) +
                                R"(},{"width":20,"height":10,"bytes":)" + QByteArray::number(first.size()) +
                                R"(,"crop":[0,0,0,0],"rotation":0}]})" + "\n";
    EXPECT_EQ(run.rawOut, expected);
}

// The writer inspect and text --boxes print through: a comma between values at every depth, none after a key.
TEST(JsonWriter, PartsValuesAtEveryDepth_EscapesAsTheProjectFormat)
{
    JsonWriter out;
    // Empty containers are the delicate case: the array after "a" has held no value, and a comma
    // must still come before "b".
    out.beginObject().key("a").beginArray().endArray().key("b").beginObject().endObject();
    // The comma is tracked per level: the inner arrays are parted from each other, the first
    // number in each gets none, and leaving an inner array does not lose the count of the outer
    // one.
    out.key("c").beginArray().beginArray().number(1).endArray().beginArray().number(std::int64_t(-2)).number(0.5).endArray().endArray();
    // json() puts in text that is JSON already and must not be quoted again, while string()
    // escapes. U+2028 is included because it is a line separator that a plain escaping of control
    // characters would miss.
    out.key("d").string(QString::fromUtf8("q\"\\\n\u2028")).key("e").json(R"({"x":1})").endObject();
    EXPECT_EQ(out.bytes(), R"({"a":[],"b":{},"c":[[1],[-2,0.5]],"d":)" + LocalProjectLoader::jsonString(QString::fromUtf8("q\"\\\n\u2028")) +
                               R"(,"e":{"x":1}})");
}

TEST_F(CliTest, TheLooksSettings_RoundTrip_AndAutoColoursComeFromEachImage_InOrder)
{
    put("blue.png", testimages::encoded({64, 40}, QColor(0x1E, 0x88, 0xE5)));
    ASSERT_EQ(cli({"project", "blue.png", "-o", "blue.pexiltrove", "--set", "shadowAngle=45", "--set", "shadowColor=#203040",
                   "--set", "shadowFollowsImage=true", "--set", "borderWidth=0.01", "--set", "backdrop=2", "--set",
                   "backdropDim=0.25"})
                  .exitCode,
              0);
    // Each setting given above with its value. The colour #203040 is stored with full opacity in
    // front, as 0xFF203040.
    const EditorSettings looks{.shadowAngle = 45.0, .shadowColor = 0xFF203040, .shadowFollowsImage = true,
                               .borderWidth = 0.01, .backdrop = 2, .backdropDim = 0.25};
    EXPECT_EQ(LocalProjectLoader::decode(contents("blue.pexiltrove")).settings, looks);
    ASSERT_EQ(cli({"render", "blue.pexiltrove", "-o", "rendered.png"}).exitCode, 0);
    ASSERT_EQ(cli({"compose", "blue.png", "-o", "composed.png", "--set", "shadowAngle=45", "--set", "shadowColor=#203040",
                   "--set", "shadowFollowsImage=true", "--set", "borderWidth=0.01", "--set", "backdrop=2", "--set",
                   "backdropDim=0.25"})
                  .exitCode,
              0);
    // The same options by two ways, kept in a project or given directly, must lead to the same
    // pixels.
    EXPECT_EQ(QImage(path("rendered.png")), QImage(path("composed.png")));
    EXPECT_EQ(cli({"compose", "blue.png", "-o", "x.png", "--set", "backdrop=3"}).exitCode, 2);

    // A flat blue picture: its margin is the solid background; a later --set still wins.
    ASSERT_EQ(cli({"project", "blue.png", "-o", "auto.pexiltrove", "--set", "colorB=#FFFFFF", "--preset", "auto", "--set",
                   "padding=0.2"})
                  .exitCode,
              0);
    const EditorSettings automatic = LocalProjectLoader::decode(contents("auto.pexiltrove")).settings;
    EXPECT_EQ(automatic.colorA, 0xFF1E88E5);
    // A flat margin gives one colour and no gradient: 1E88E5, the blue the picture is filled with.
    // colorB was set before the preset and is replaced by it; the padding comes after the preset
    // and stays.
    EXPECT_FALSE(automatic.gradient);
    EXPECT_NE(automatic.colorB, 0xFFFFFFFF);  // auto came after it
    EXPECT_EQ(automatic.padding, 0.2);
}

TEST_F(CliTest, APictureBackdrop_ComposesAndTravelsInTheProject)
{
    put("shot.png", testimages::encoded({300, 200}, Qt::white));
    const QByteArray green = testimages::encoded({60, 40}, QColor(0, 200, 0));
    put("green.png", green);
    // Without a shadow the pixel at (2, 2) is the backdrop alone and can be compared exactly with
    // the green.
    ASSERT_EQ(cli({"compose", "shot.png", "-o", "out.png", "--picture", "green.png", "--set", "shadow=0"}).exitCode, 0);
    EXPECT_EQ(QImage(path("out.png")).pixel(2, 2), qRgb(0, 200, 0));
    // --set backdrop wins over it; the colours come back.
    ASSERT_EQ(cli({"compose", "shot.png", "-o", "colours.png", "--picture", "green.png", "--set", "backdrop=0"}).exitCode, 0);
    // Options are applied in order here too: --picture switches the backdrop to the picture, and
    // the later backdrop=0 switches back to the colours.
    EXPECT_NE(QImage(path("colours.png")).pixel(2, 2), qRgb(0, 200, 0));

    ASSERT_EQ(cli({"project", "shot.png", "-o", "p.pexiltrove", "--picture", "green.png", "--set", "shadow=0"}).exitCode, 0);
    const EditorProject project = LocalProjectLoader::decode(contents("p.pexiltrove"));
    // The backdrop's file is stored in the project byte for byte, so the project can be drawn
    // without green.png. The value 1 for the backdrop stands for a picture.
    EXPECT_EQ(project.picture, green);
    EXPECT_EQ(project.settings.backdrop, 1);
    ASSERT_EQ(cli({"render", "p.pexiltrove", "-o", "rendered.png"}).exitCode, 0);
    EXPECT_EQ(QImage(path("rendered.png")), QImage(path("out.png")));

    put("broken.png", "not an image");
    const CliRun broken = cli({"compose", "shot.png", "-o", "x.png", "--picture", "broken.png"});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_TRUE(broken.err.startsWith("broken.png: ")) << broken.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("x.png")));
    // render draws a project as it is and takes no option that changes its look.
    EXPECT_EQ(cli({"render", "p.pexiltrove", "-o", "y.png", "--picture", "green.png"}).exitCode, 2);
}

TEST_F(CliTest, Styles_FromAProject_ByFileOrName_InOrder_TheSamePixelsAsTheProject)
{
    put("shot.png", testimages::encoded({300, 200}, Qt::white));
    // The rotation is set so that the style has something to leave out: it belongs to the picture,
    // and the style made from this project must not carry it.
    ASSERT_EQ(cli({"project", "shot.png", "-o", "look.pexiltrove", "--preset", "midnight", "--set", "padding=0.05", "--set",
                   "borderWidth=0.01", "--set", "rotation=1"})
                  .exitCode,
              0);
    ASSERT_EQ(cli({"style", "--from", "look.pexiltrove", "-o", "dark.pexiltrove-style", "--name", "Docs dark"}).exitCode, 0);
    const StyleCodec::EditorStyle style = StyleCodec::decode(contents("dark.pexiltrove-style"));
    EXPECT_EQ(style.name, "Docs dark");
    EXPECT_FALSE(style.settings.rotation.has_value());  // the framing stays with the image

    // Saved: listed by name, a damaged one listed as such and left in place.
    const QString saved = path("data/Pexiltrove/Pexiltrove/styles");
    ASSERT_TRUE(QDir().mkpath(saved));
    ASSERT_TRUE(QFile::copy(path("dark.pexiltrove-style"), saved + "/dark.pexiltrove-style"));
    put("data/Pexiltrove/Pexiltrove/styles/broken.pexiltrove-style", "{\"format\":");
    const CliRun listed = cli({"styles"});
    ASSERT_EQ(listed.exitCode, 0);
    // One line per file, the name and the path parted by a tab, in the order of the file names:
    // broken before dark. A damaged file has the reason in place of its name, and the list still
    // succeeds.
    EXPECT_EQ(listed.out, "(damaged: This style is damaged or has invalid settings.)\t" + saved + "/broken.pexiltrove-style\n" +
                              "Docs dark\t" + saved + "/dark.pexiltrove-style\n");

    // By name (any case) or by file: the look of the project, pixel for pixel.
    ASSERT_EQ(cli({"render", "look.pexiltrove", "-o", "project.png", "--quiet"}).exitCode, 0);
    // The rotation is given again here because the style does not hold it; without it the picture
    // could not equal the project's. The name "Docs dark" is found although it is typed in other
    // letters.
    ASSERT_EQ(cli({"compose", "shot.png", "-o", "named.png", "--style", "docs DARK", "--set", "rotation=1", "--quiet"}).exitCode, 0);
    ASSERT_EQ(cli({"compose", "shot.png", "-o", "file.png", "--style=dark.pexiltrove-style", "--set", "rotation=1", "--quiet"}).exitCode, 0);
    EXPECT_EQ(QImage(path("named.png")), QImage(path("project.png")));
    EXPECT_EQ(QImage(path("file.png")), QImage(path("project.png")));
    // In order: a --set before the style is overridden by it, one after it wins.
    ASSERT_EQ(cli({"project", "shot.png", "-o", "o.pexiltrove", "--set", "padding=0.2", "--style", "dark", "--set", "shadow=0"}).exitCode, 0);
    const EditorSettings ordered = LocalProjectLoader::decode(contents("o.pexiltrove")).settings;
    // The style's own padding of 0.05 replaces the 0.2 set before it; the shadow set after it
    // overrides the style's.
    EXPECT_EQ(ordered.padding, 0.05);
    EXPECT_EQ(ordered.shadow, 0.0);

    // A file in the current folder that only bears the style's name is not taken for it.
    put("dark", "a note, not a style");
    ASSERT_EQ(cli({"compose", "shot.png", "-o", "named-again.png", "--style", "dark", "--set", "rotation=1", "--quiet"}).exitCode, 0);
    EXPECT_EQ(QImage(path("named-again.png")), QImage(path("project.png")));
    // A style that is not found is a mistake in the call, so 2. One that is found but cannot be
    // read is a failure of the file, so 1, as the next case shows.
    EXPECT_EQ(cli({"compose", "shot.png", "-o", "x.png", "--style", "nope"}).exitCode, 2);
    const CliRun broken = cli({"compose", "shot.png", "-o", "x.png", "--style", "broken"});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_EQ(broken.err, "broken: This style is damaged or has invalid settings.\n");
    EXPECT_FALSE(QFile::exists(path("x.png")));
    EXPECT_EQ(cli({"style", "--from", "look.pexiltrove", "-o", "dark.json"}).exitCode, 2);

    // A file where the styles folder belongs is said, not listed as no styles.
    ASSERT_TRUE(QDir(saved).removeRecursively());
    put("data/Pexiltrove/Pexiltrove/styles", "in the way");
    const CliRun inTheWay = cli({"styles"});
    EXPECT_EQ(inTheWay.exitCode, 1);
    EXPECT_TRUE(inTheWay.err.contains("this is a file, not the styles folder")) << inTheWay.err.toStdString();
}

// The sample takes no input at all. The same test makes sure that help and version end well and go
// to standard output.
TEST_F(CliTest, Sample_WritesThePoster)
{
    const CliRun run = cli({"sample", "-o", "poster.png"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "poster.png\n");
    EXPECT_EQ(QImage(path("poster.png")).size(), QSize(1200, 800));
    EXPECT_EQ(cli({"--help"}).exitCode, 0);
    EXPECT_TRUE(cli({"--version"}).out.startsWith("pexiltrove-cli "));
}

// Closed standard descriptors are not taken by the tool's own pipes and files.
TEST_F(CliTest, ClosedStandardDescriptors_NeitherHangNorLandInAnOutput)
{
    put("a.png", testimages::encoded({8, 8}));
    // Starts the tool with one standard descriptor closed. A newly opened file or pipe gets the
    // lowest free number, so a tool that took no care could open its output as number 1, and the
    // name it prints would end up inside the picture.
    const auto run = [this](const QStringList& arguments, int closed) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        // Runs in the child process just before the tool is started, so the descriptors of the
        // test itself stay open.
        process.setChildProcessModifier([closed] { ::close(closed); });
        process.start(QStringLiteral(PEXILTROVE_CLI_PATH), arguments);
        EXPECT_TRUE(process.waitForFinished(20'000)) << "hangs";
        // A process that hung is ended here, so that its result can be read and the next case can
        // begin.
        if (process.state() != QProcess::NotRunning) process.kill();
        process.waitForFinished();
        return CliRun{process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                      QString::fromUtf8(process.readAllStandardError()), {}};
    };
    const CliRun noInput = run({"compose", "-", "-o", "-"}, STDIN_FILENO);
    EXPECT_EQ(noInput.exitCode, 1);
    EXPECT_TRUE(noInput.err.contains("Nothing came on standard input.")) << noInput.err.toStdString();

    const CliRun noOutput = run({"compose", "a.png", "-o", "out.png"}, STDOUT_FILENO);
    EXPECT_EQ(noOutput.exitCode, 0);
    // The PNG decodes at its full size, which it could not be relied on to do with printed text
    // written into it.
    EXPECT_EQ(QImage(path("out.png")).size(), QSize(1600, 1200)) << "the printed name is not in the file";
    // When the picture itself should go to the closed output, there is nowhere to put it: a
    // failure, not a silent success.
    EXPECT_EQ(run({"compose", "a.png", "-o", "-"}, STDOUT_FILENO).exitCode, 1);
}

TEST_F(CliTest, ComposeCombine_ArrangesTheImagesAsTheLayoutPlacesThem)
{
    // Three shapes, wide, tall and wide again, each in its own colour, so a pixel tells which
    // picture lies there and a swapped order is noticed.
    const std::vector<std::pair<QSize, QRgb>> images{{{400, 300}, qRgb(220, 40, 40)}, {{200, 300}, qRgb(40, 40, 220)},
                                                     {{300, 200}, qRgb(40, 180, 60)}};
    QStringList names;
    std::vector<CompositionLayout::Shape> shapes;
    for (std::size_t i = 0; i < images.size(); ++i) {
        names << QStringLiteral("%1.png").arg(i);
        put(names.back(), testimages::encoded(images[i].first, images[i].second));
        shapes.push_back({QSizeF(images[i].first), {}});
    }
    // The expected places come from the same layout code that the editor uses, called with the
    // settings that the options should lead to. The test thereby checks the passing on of the
    // options and the order of the pictures, not the layout's sums.
    for (const auto& [arrangement, name] : {std::pair{Arrangement::Row, "row"}, std::pair{Arrangement::Column, "column"},
                                            std::pair{Arrangement::Grid, "grid"}}) {
        const CliRun run = cli(QStringList{"compose"} + names +
                               QStringList{"--combine", name, "--gap", "0.08", "--set", "cardAlign=-1", "-o", "out.png"});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QImage out = testimages::decode(contents("out.png"));
        ASSERT_EQ(out.size(), QSize(1600, 1200));
        const EditorSettings settings{.arrangement = std::int64_t(arrangement), .gap = 0.08, .cardAlign = -1};
        const auto cards = CompositionLayout::computeCards(QSizeF(1600, 1200), shapes, settings);
        for (std::size_t i = 0; i < images.size(); ++i) {
            // The middle of the picture is far from rounded corners and smoothed edges, so its
            // colour can be compared exactly.
            const QPoint inside = cards[i].imageBox.center().toPoint();
            EXPECT_EQ(out.pixel(inside), images[i].second) << name << " " << i;
            // Top-left aligned cards: just left of and above each, the backdrop.
            EXPECT_NE(out.pixel(cards[i].card.topLeft().toPoint() - QPoint(4, 4)), images[i].second) << name << " " << i;
        }
    }
    // Combining needs at least two pictures, and a gap makes sense only when combining; both are
    // wrong calls. The last case below is a correct call whose output is one of its inputs, so it
    // fails with 1.
    EXPECT_EQ(cli({"compose", "0.png", "--combine", "row", "-o", "one.png"}).exitCode, 2);
    EXPECT_EQ(cli({"compose", "0.png", "1.png", "--gap", "0.05", "--out-dir", "x"}).exitCode, 2);
    EXPECT_EQ(cli({"compose", "0.png", "1.png", "--combine", "diagonal", "-o", "x.png"}).exitCode, 2);
    EXPECT_EQ(cli({"compose", "0.png", "1.png", "--combine", "row", "--gap", "0.2", "-o", "x.png"}).exitCode, 2);
    EXPECT_EQ(cli({"compose", "0.png", "1.png", "--combine", "row", "-o", "1.png"}).exitCode, 1);
}

TEST_F(CliTest, Stitch_JoinsScrolledShotsUnderAStickyHeader_RefusesShotsThatDoNotMeet)
{
    // A page of noise rows, shown 150 rows at a time under a 30-row bar, scrolled by 100, then 60.
    QImage page(160, 150 + 160, QImage::Format_RGB32);
    // A fixed seed gives the same page on each run. Noise makes every row different, so two shots
    // match at one offset only.
    QRandomGenerator noise(7);
    for (int y = 0; y < page.height(); ++y) {
        // The mask keeps each channel at 63 or less and the alpha full, so no page row can look
        // like the bright orange bar.
        for (int x = 0; x < page.width(); ++x) page.setPixel(x, y, 0xFF000000u | (noise.generate() & 0x3F3F3F));
    }
    // One screen: 30 rows of bar and below it 150 rows of the page, starting at the given offset.
    const auto shot = [&](int offset) {
        QImage image(160, 180, QImage::Format_RGB32);
        image.fill(qRgb(240, 120, 40));
        QPainter(&image).drawImage(QPoint(0, 30), page, QRect(0, offset, 160, 150));
        return PngEncoder::encode(image);
    };
    put("1.png", shot(0));
    put("2.png", shot(100));
    put("3.png", shot(160));
    // The first two shots share page rows 100 to 149, the last two share rows 160 to 249. The bar
    // is in all three and does not move with the page, so it must be recognised and kept once.
    const CliRun run = cli({"stitch", "1.png", "2.png", "3.png", "-o", "page.png"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "page.png\n");
    const QImage stitched = testimages::decode(contents("page.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(stitched.size(), QSize(160, 30 + 310));
    EXPECT_EQ(stitched.pixel(80, 10), qRgb(240, 120, 40));
    // Below the bar the result must equal the page row by row: 150 + 160 = 310 rows, with nothing
    // doubled or lost at the two seams.
    EXPECT_TRUE(stitched.copy(0, 30, 160, 310) == page);

    // The first shot ends with page row 149 and this one starts with row 160. With the ten rows
    // between them not seen, nothing can be joined, and the message names the later of the two.
    put("far.png", shot(160));
    const CliRun apart = cli({"stitch", "1.png", "far.png", "-o", "apart.png"});
    EXPECT_EQ(apart.exitCode, 1);
    EXPECT_TRUE(apart.err.contains("Shot 2 does not overlap the one before it")) << apart.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("apart.png")));
    EXPECT_EQ(cli({"stitch", "1.png", "2.png", "-o", "1.png"}).exitCode, 1);
    // A single shot leaves nothing to join, so the call itself is wrong.
    EXPECT_EQ(cli({"stitch", "1.png", "-o", "one.png"}).exitCode, 2);
}

// A document of the source tree, whole.
QString documentText(const char* path)
{
    QFile file(QString::fromUtf8(path));
    // The failure is recorded but the function goes on and returns an empty text, so the checks
    // that use the document fail as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// What the man page's section NAME says each paragraph is about: the .B line
// after each .TP.
QStringList manParagraphHeads(const QString& name)
{
    // Takes what stands between the section's heading and the next one. The line break after the
    // name keeps a heading that merely begins with NAME from matching.
    const QString section = documentText(PEXILTROVE_MAN_PAGE).section(QStringLiteral(".SH ") + name + QLatin1Char('\n'), 1).section(QStringLiteral(".SH "), 0, 0);
    QStringList heads;
    const QStringList lines = section.split(QLatin1Char('\n'));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // A paragraph's head is the .B line directly below .TP, which is why the loop starts at 1
        // and looks one line back. Dropping ".B " leaves the text: ".B compose" gives "compose".
        if (lines[i - 1] == QStringLiteral(".TP") && lines[i].startsWith(QStringLiteral(".B "))) heads.append(lines[i].mid(3));
    }
    return heads;
}

// The commands --help lists (from the tool's command table) are the man page's,
// in its synopsis and its paragraphs, and so is every option of the options' table.
TEST_F(CliTest, Help_ListsEveryCommand_AsTheManPageDoes)
{
    const CliRun help = cli({"--help"});
    ASSERT_EQ(help.exitCode, 0);
    // The list of commands runs from its heading to the first empty line; the first word of each
    // line is the command's name.
    const QString commands = help.out.section(QStringLiteral("Commands:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    QStringList listed;
    for (const QString& line : commands.split(QLatin1Char('\n'))) listed.append(line.trimmed().section(QLatin1Char(' '), 0, 0));

    const QString whole = documentText(PEXILTROVE_MAN_PAGE);
    const QStringList described = manParagraphHeads(QStringLiteral("COMMANDS"));
    EXPECT_EQ(listed, described);
    // Two empty lists would be equal. The minimum makes the test fail if the headings change and
    // nothing is found any more.
    EXPECT_GE(listed.size(), 8);
    QStringList rows;
    for (const CliCommand& command : cliCommands()) rows.append(QString::fromLatin1(command.name));
    EXPECT_EQ(listed, rows) << "the table's commands, in its order";
    const QString synopsis = whole.section(QStringLiteral(".SH SYNOPSIS"), 1).section(QStringLiteral(".SH "), 0, 0);
    for (const QString& name : rows) {
        EXPECT_TRUE(synopsis.contains(QStringLiteral(".B pexiltrove-cli ") + name + QLatin1Char('\n'))) << "the synopsis lacks " << name.toStdString();
    }
    // Each option's paragraph: .TP, then its name (after its letter, if it has one).
    const QString options = whole.section(QStringLiteral(".SH OPTIONS"), 1).section(QStringLiteral(".SH "), 0, 0);
    for (const OptionRow& row : optionTable()) {
        // Man pages write a hyphen as "\-", so "jpeg-quality" is looked for as
        // "\-\-jpeg\-quality".
        const QString name = QStringLiteral(R"(\-\-)") + QString::fromLatin1(row.name).replace(QLatin1Char('-'), QStringLiteral(R"(\-)"));
        // Accepts a .TP followed by .B, .BI or .BR, a short form such as -o in front, and then the
        // name. The blank or line end after it keeps an option from being found in a longer one
        // that begins alike. The multiline option lets ^ and $ match at each line.
        const QRegularExpression paragraph(QStringLiteral(R"(^\.TP\n\.B[IR]? (\\-[a-z] ", " )?)") + QRegularExpression::escape(name) +
                                               QStringLiteral("( |$)"),
                                           QRegularExpression::MultilineOption);
        EXPECT_TRUE(options.contains(paragraph)) << "OPTIONS lacks --" << row.name;
    }
    const CliRun wrong = cli({"frobnicate"});
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("Usage: pexiltrove-cli ") + listed.join(QLatin1Char('|')))) << wrong.err.toStdString();
    EXPECT_TRUE(help.out.startsWith("Usage: pexiltrove-cli [options] command\n")) << "the program's name, not its path";

    // A command's own help: its call, and only the options it takes.
    const CliRun render = cli({"render", "--help"});
    EXPECT_EQ(render.exitCode, 0);
    EXPECT_TRUE(render.out.startsWith("Usage: pexiltrove-cli [options] render PROJECT\n")) << render.out.toStdString();
    for (const char* option : {"--output", "--scale", "--jpeg-quality", "--quiet"}) EXPECT_TRUE(render.out.contains(option)) << option;
    // Options that render does not take. Their absence shows that the help is made for the command
    // and is not the general list.
    for (const char* option : {"--out-dir", "--preset", "--jobs", "--from"}) EXPECT_FALSE(render.out.contains(option)) << option;
    const CliRun compose = cli({"compose", "--help"});
    for (const char* option : {"--out-dir", "--preset", "--set", "--jobs", "--output"}) EXPECT_TRUE(compose.out.contains(option)) << option;
}

// The documents name every setting of the table, the format document with
// the table's range; the man page's settings list names nothing else.
TEST(SettingsDocuments, EveryKey_IsInTheFormatDocumentWithItsRange_AndInTheManPage)
{
    const QString format = documentText(PEXILTROVE_FORMAT_DOC);
    // Only the part between these two headings is searched, so a key that is mentioned elsewhere
    // in the document does not count as described.
    const QString settingsPart = format.section(QStringLiteral("\n## Settings\n"), 1).section(QStringLiteral("\n## Several images"), 0, 0);
    ASSERT_FALSE(settingsPart.isEmpty());
    QStringList manKeys;
    // A paragraph of the man page may describe several settings, with their names separated by
    // commas, so each head is split into its keys.
    for (const QString& head : manParagraphHeads(QStringLiteral("SETTINGS"))) manKeys += head.split(QStringLiteral(", "));

    for (const EditorSettingsField& field : editorSettingsFields()) {
        const QString key = QString::fromLatin1(field.key);
        QString row;  // the table row whose first cell names the key
        for (const QString& line : settingsPart.split(QLatin1Char('\n'))) {
            // The key is looked for in the first cell and with its backticks: "shadow" is thus not
            // found in the row of `shadowColor`, nor in another setting's description.
            if (line.startsWith(QStringLiteral("| ")) && line.section(QLatin1Char('|'), 1, 1).contains(QLatin1Char('`') + key + QLatin1Char('`'))) row = line;
        }
        EXPECT_FALSE(row.isEmpty()) << "docs/project-format.md's settings have no row for `" << field.key << "`";
        if (!row.isEmpty() && field.kind != EditorSettingsField::Kind::Boolean) {
            // A colour has no range of numbers and must be described as opaque. Numbers are
            // written as "0 – 0.3", and a negative limit has the real minus sign, as in “−1”, so
            // the plain hyphen is replaced. A yes-or-no setting has no range and is left out
            // above.
            const QString range = field.kind == EditorSettingsField::Kind::Colour
                                      ? QStringLiteral("opaque")
                                      : QStringLiteral("%1 – %2").arg(QString::number(field.min), QString::number(field.max)).replace(QLatin1Char('-'), QChar(0x2212));
            EXPECT_TRUE(row.contains(range)) << "docs/project-format.md: `" << field.key << "` should range over " << range.toStdString()
                                             << ":\n" << row.toStdString();
        }
        EXPECT_TRUE(manKeys.contains(key)) << "pexiltrove-cli.1's SETTINGS do not name " << field.key;
    }
    // The other direction: a key that the man page names and the table no longer has would be
    // advice that the tool refuses.
    for (const QString& key : manKeys) EXPECT_NE(fieldNamed(key.toStdString()), nullptr) << "pexiltrove-cli.1 names a setting that is none: " << key.toStdString();
}

// The table walked: each command takes the options its row names and refuses
// every other in the usual words, and its own --help lists exactly its own.
TEST_F(CliTest, EveryCommand_TakesTheOptionsOfItsRow_RefusesEveryOther)
{
    // The refusal names a whole family of options at once. That is true only if a command takes
    // either all of a family or none of it, which is checked here before the messages are.
    for (const OptionSet family : {kSettingsOptions, kRedactionOptions}) {
        for (const CliCommand& command : cliCommands()) {
            EXPECT_TRUE(!command.options.overlaps(family) || command.options.contains(family))
                << command.name << " takes part of a family: a refusal would name options it takes";
        }
    }
    // The commands that take an option, in the order of the table. How many there are decides
    // which wording a refusal has.
    const auto takers = [](OptionId id) {
        QStringList names;
        for (const CliCommand& command : cliCommands()) {
            if (command.takes(id)) names.append(QString::fromLatin1(command.name));
        }
        return names;
    };
    // An option without a command that takes it could not be used, and the refusals below would
    // have nothing to name.
    for (const OptionRow& row : optionTable()) EXPECT_FALSE(takers(row.id).isEmpty()) << "no command takes --" << row.name;

    for (const CliCommand& command : cliCommands()) {
        const QString name = QString::fromLatin1(command.name);
        // With no input, a command that takes an option stops at something else, quickly.
        std::vector<QStringList> calls{{name, "--help"}};
        for (const OptionRow& row : optionTable()) {
            calls.push_back({name, QStringLiteral("--") + QString::fromLatin1(row.name)});
            // An option that wants a value gets "1". Without one the parser would complain about
            // the value, and the question whether the command takes the option would not be
            // reached.
            if (row.valueName) calls.back().append(QStringLiteral("1"));
        }
        // Started together because there are as many calls as options, for each command in turn.
        const std::vector<CliRun> runs = cliAtOnce(calls);
        const QString help = runs.front().out;
        for (std::size_t i = 0; i < optionTable().size(); ++i) {
            const OptionRow& row = optionTable()[i];
            const CliRun& run = runs[i + 1];
            const std::string what = name.toStdString() + " --" + row.name;
            // Only the first line counts, without the program's name; the usage text follows it.
            const QString said = run.err.section(QLatin1Char('\n'), 0, 0).remove(QStringLiteral("pexiltrove-cli: "));
            // A refusal writes an option in its short form if it has one, "-o" rather than
            // "--output".
            const QString spelled = QString::fromLatin1(row.letter ? QByteArray("-") + row.letter : QByteArray("--") + row.name);
            // In the help an option stands at the start of a line, after its short form if there
            // is one. The character after the name must be a blank or a line end, so that a longer
            // name with the same beginning is not taken for it.
            const QRegularExpression helpLine(QStringLiteral("^  (-[a-z], )?--%1[ \n]").arg(QLatin1String(row.name)),
                                              QRegularExpression::MultilineOption);
            const bool listed = help.contains(helpLine);
            const QStringList taking = takers(row.id);
            // Taking an option does not mean that the call succeeds, since it has no input. It may
            // fail for another reason, but not with one of the two phrases of a refusal, "takes
            // no" or "only ... takes".
            if (command.takes(row.id)) {
                const bool refused = said.contains(QStringLiteral(" takes no ")) || said.startsWith(QStringLiteral("only "));
                EXPECT_FALSE(refused) << what << ": " << said.toStdString();
                EXPECT_TRUE(listed) << what << " is not in its --help";
                continue;
            }
            EXPECT_EQ(run.exitCode, 2) << what;
            EXPECT_FALSE(listed) << what << " is in its --help";
            // With a single taker the message can say where the option belongs, which helps more
            // than saying where it does not.
            if (taking.size() == 1) {
                EXPECT_EQ(said, QStringLiteral("only %1 takes %2").arg(taking.front(), spelled)) << what;
                continue;
            }
            // "render takes no --preset, --canvas, --set, --style or --picture": its family, none of which it takes.
            const QString takesNo = name + QStringLiteral(" takes no ");
            ASSERT_TRUE(said.startsWith(takesNo)) << what << ": " << said.toStdString();
            // Splits "--preset, --canvas or --set" into its names. The option that was typed has
            // to be one of them.
            const QStringList named = said.mid(takesNo.size()).split(QRegularExpression(QStringLiteral(", | or ")));
            EXPECT_TRUE(named.contains(spelled)) << what << ": " << said.toStdString();
            for (const OptionRow& other : optionTable()) {
                const QString otherSpelled = QStringLiteral("--") + QLatin1String(other.name);
                if (named.contains(otherSpelled)) {
                    // Reached for options that the message names: the command must really refuse
                    // those too, or the message would turn the user away from an option that
                    // works.
                    EXPECT_FALSE(command.takes(other.id)) << what << " names " << other.name;
                }
            }
        }
    }
}

}  // namespace

}  // namespace pexiltrove
