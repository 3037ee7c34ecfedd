// Journeys through the saved styles: one saved from the current look through
// its naming dialog, applied with a tap, exported through the real save
// panel, and the same look drawn by the command line, pixel for pixel.
#include "editor/state/editor_page_cubit.h"
#include "editor/state/style_shelf.h"
#include "editor/ui/canvas/editor_canvas.h"
#include "editor/ui/editor_commands.h"
#include "editor/ui/editor_page.h"
#include "editor/ui/export/batch_dialog.h"
#include "editor/ui/rail/preset_rail.h"
#include "editor/ui/export/export_dialog.h"
#include "journeys/journey.h"

#include <QApplication>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>
#include <QMenu>
#include <QProcess>
#include <QTest>

namespace pexiltrove {
namespace {

using StylesJourneys = JourneyTest;

// Gives an empty array when the file cannot be opened, so a missing export does not compare equal
// to a style that was written.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(StylesJourneys, SaveALook_ApplyIt_ExportTheImageAndTheStyle_TheCommandLineDrawsTheSamePixels)
{
    const QString poster = imageFile("poster.png", {300, 200});
    ASSERT_TRUE(QDir(path("")).mkpath("out"));
    launch({poster});
    // Filled inside the coroutine and read after the app has quit, when the tile it comes from is
    // gone.
    QString savedStyle;
    run([&, this]() -> QCoro::Task<> {
        co_await until([this] { return state().source && !state().busy; }, "the poster");
        co_await idle();
        PresetRail* rail = page().rail();
        click(rail->tile(7));  // Midnight
        // The width is changed on top of the preset, so the saved style has to carry an edit of
        // its own and not just the preset's values.
        co_await typeWidth(1000);
        co_await idle();
        // A copy, not a reference: the state moves on below and is compared with this look twice.
        const EditorSettings look = state().settings;

        click(rail->saveStyleButton());
        QInputDialog* naming = nullptr;
        // The naming dialog is found as the active modal widget, and the cast leaves null while
        // there is none or it is of another kind.
        co_await until([&] {
            naming = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            return naming && naming->isVisible();
        }, "the naming dialog");
        QLineEdit* field = naming->findChild<QLineEdit*>();
        // The typed name has to replace whatever the field already holds, not be added to it.
        field->selectAll();
        QTest::keyClicks(field, "Docs dark");
        co_await key(QKeySequence(Qt::Key_Return));
        // The tile is the sign that the style has been stored, and front() below needs at least
        // one.
        co_await until([rail] { return !rail->styleTiles().empty(); }, "the new style's tile");
        co_await idle();
        EXPECT_EQ(statusText(), "Style saved · Docs dark");
        StyleTile* docs = rail->styleTiles().front();
        EXPECT_EQ(docs->text(), "Docs dark");
        savedStyle = docs->path();

        // Another look, then the saved one back with a tap.
        click(rail->tile(0));
        co_await typeWidth(1600);
        co_await idle();
        // Proves that the look really changed, without which the comparison after the tap would
        // hold even if the tap did nothing.
        EXPECT_NE(state().settings, look);
        click(docs);
        co_await idle();
        EXPECT_EQ(state().settings, look);

        co_await key(QKeySequence(Qt::CTRL | Qt::Key_E));
        click(button(co_await exportDialog(), "Save image"));
        choose(co_await fileDialog(), path("out/app.png"));
        co_await idle();

        // The style's own menu: Export… through the save panel.
        QMenu* menu = rail->styleMenu(docs);
        // The action is triggered directly from the menu's list, matched by its text, so no popup
        // has to be opened and closed.
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("Export…")) action->trigger();
        }
        choose(co_await fileDialog(), path("out/docs.pexiltrove-style"));
        co_await idle();
        EXPECT_EQ(statusText(), "Style exported · " + path("out/docs.pexiltrove-style"));
        quit();
    });
    // Empty when the coroutine stopped before the style was saved, in which case there is no file
    // to compare with.
    ASSERT_FALSE(savedStyle.isEmpty());
    // Exporting a style has to give the very bytes of the stored file, not just equal settings.
    EXPECT_EQ(contents(path("out/docs.pexiltrove-style")), contents(savedStyle));

    const QImage app(path("out/app.png"));
    // Only the width was typed, so 1000 replaces the usual 1600 while the height stays at 1200.
    ASSERT_EQ(app.size(), QSize(1000, 1200));
    // By its name in the app's folder (the same data folder), and by the exported file.
    for (const QString& style : {QStringLiteral("Docs dark"), path("out/docs.pexiltrove-style")}) {
        QProcess cli;
        // Both rounds write to the same cli.png, so the exit code is asserted before the picture
        // is read: a failed second run must not be judged by the first one's output.
        cli.start(QStringLiteral(PEXILTROVE_CLI_PATH),
                  {"compose", poster, "--style", style, "-o", path("out/cli.png")});
        ASSERT_TRUE(cli.waitForFinished(60'000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        // QImage compares size and pixels, so a single pixel drawn differently by the command line
        // fails the test.
        EXPECT_EQ(QImage(path("out/cli.png")), app) << style.toStdString();
    }
}

// A style handed over at the start takes another path than an image: it is added to the shelf and
// the editor stays empty.
TEST_F(StylesJourneys, AStyleFileGivenToTheApp_JoinsTheSavedStyles)
{
    QFile shared(path("shared.pexiltrove-style"));
    ASSERT_TRUE(shared.open(QIODevice::WriteOnly));
    // Just one setting is given, so a style file need not list them all to be accepted.
    shared.write(R"({"format": "pexiltrove-style", "version": 1, "name": "Shared look", "settings": {"padding": 0.02}})");
    // Closed before the launch so that the buffered text is on disk when the app reads it.
    shared.close();
    launch({path("shared.pexiltrove-style")});
    run([this]() -> QCoro::Task<> {
        co_await idle();
        co_await until([this] { return page().rail()->styleTiles().size() == 1; }, "the style's tile");
        EXPECT_EQ(page().rail()->styleTiles().front()->text(), "Shared look");
        EXPECT_EQ(statusText(), "Style added · shared.pexiltrove-style");
        EXPECT_FALSE(state().image) << "no image was opened";
        quit();
    });
    // The stored file is named after the style's own name, not after the file it came from:
    // “Shared look” becomes shared-look, though the given file was shared.
    EXPECT_TRUE(QFile::exists(path("data/Pexiltrove/Pexiltrove/styles/shared-look.pexiltrove-style")));
}

// Four images go in and one of them cannot be read, so the test follows both the pictures written
// and the failure reported, while the editor's own image and look go their separate way.
TEST_F(StylesJourneys, SeveralImagesDroppedOrChosen_AreComposedIntoAFolder_WhileTheEditorStaysUsable)
{
    const QString poster = imageFile("poster.png", {300, 200});
    const QString first = imageFile("first.png", {200, 150});
    const QString second = imageFile("second.png", {150, 200});
    const QString third = imageFile("third.png", {120, 120});
    QFile bad(path("bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Named like a PNG but holding plain text, so it passes as a file to add and fails when it is
    // decoded.
    bad.write("not an image");
    bad.close();
    ASSERT_TRUE(QDir(path("")).mkpath("out"));
    launch({poster});
    run([&, this]() -> QCoro::Task<> {
        co_await until([this] { return state().source && !state().busy; }, "the poster");
        co_await idle();
        click(page().rail()->tile(7));  // Midnight, for every image
        // The look at the time the batch starts, kept to show further down that the editor has
        // moved away from it.
        const EditorSettings look = state().settings;

        // Two files dropped on the canvas at once: the batch, not a new image.
        dropOnCanvas({first, second});
        BatchDialog* batch = nullptr;
        co_await until([&] {
            batch = page().commands().batchDialog();
            return batch && batch->isVisible();
        }, "the batch dialog");
        EXPECT_EQ(batch->files().size(), 2);
        EXPECT_EQ(state().source->name, "poster.png") << "the editor kept its image";

        // Two more through the real open panel, the folder through the real folder panel.
        click(button(batch, "Add images…"));
        // Several files are typed into the open panel as quoted names with a space between them,
        // the form Qt's file dialog accepts.
        choose(co_await fileDialog(), "\"" + third + "\" \"" + path("bad.png") + "\"");
        co_await until([&] { return batch->files().size() == 4; }, "four images");
        click(button(batch, "Choose…"));
        choose(co_await fileDialog(), path("out"));
        // The folder is read from the label's tooltip, where the path stands in full.
        co_await until([&] { return batch->findChild<QLabel*>("batch-folder")->toolTip() == path("out"); }, "the folder");
        // Each file with its small picture; the bad one listed all the same.
        co_await until([&] {
            auto* list = batch->findChild<QListWidget*>("batch-files");
            int pictured = 0;
            // Each item with an icon counts as one. The unreadable file keeps an empty icon, so
            // the sum settles at 3 of the 4 rows.
            for (int i = 0; i < list->count(); ++i) pictured += list->item(i)->icon().isNull() ? 0 : 1;
            return pictured == 3;
        }, "the thumbnails");
        EXPECT_EQ(batch->naming(), "Named like first-zephon.png; a name already taken gets “-2”.");
        click(button(batch, "2×"));

        click(batch->startButton());
        // The editor stays usable while the batch runs.
        click(page().rail()->tile(0));
        co_await until([&] { return batch->showFolderButton()->isVisible(); }, "the batch's end");
        EXPECT_TRUE(batch->showFolderButton()->isDefault()) << "what was written, one Enter away";
        EXPECT_TRUE(batch->againButton()->isVisible());
        QStringList shown;
        // Replaces what the button does with a recorder, so no file manager is opened and the path
        // handed over can be checked.
        batch->onShowFolder = [&shown](const QString& file) { shown.append(file); };
        click(batch->showFolderButton());
        EXPECT_EQ(shown, QStringList{path("out/first-zephon.png")});
        EXPECT_EQ(batch->summary(), "3 of 4 images written to " + path("out") + ". 1 could not be composed:");
        EXPECT_EQ(batch->failures()->count(), 1);
        // Guards the access below, as item(0) is null in an empty list and the expectation above
        // does not stop the test.
        if (batch->failures()->count() == 1) {
            EXPECT_TRUE(batch->failures()->item(0)->text().startsWith("bad.png — "));
        }
        // The tap on another preset during the batch took effect in the editor, while the written
        // files below still show the old look.
        EXPECT_NE(state().settings, look);
        click(batch->closeButton());
        co_await until([&] { return !page().commands().batchDialog(); }, "the batch dialog to close");
        co_await idle();
        quit();
    });
    const QStringList written = QDir(path("out")).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(written.size(), 3) << written.join(' ').toStdString();
    for (const QString& name : written) {
        // Each with the look the batch started with: Midnight's colour in the corner.
        const QImage output(QDir(path("out")).filePath(name));
        // Twice the editor's 1600 × 1200, from the 2× chosen in the dialog, whatever the size of
        // the source image.
        EXPECT_EQ(output.size(), QSize(3200, 2400)) << "at the scale chosen";
        // The point lies three pixels from the right edge and one below the top, in the background
        // and clear of the card.
        EXPECT_EQ(output.pixelColor(3197, 1).name(), "#55556f") << name.toStdString();
    }
}

}  // namespace
}  // namespace pexiltrove
