// Journeys through the app's dialogs: importing, exporting, saving and opening
// projects, each accepted and each cancelled, every one ending idle.
#include "app_core/image/image_loader.h"
#include "editor/data/local_project_loader.h"
#include "editor/render/composition_export.h"
#include "editor/state/editor_page_cubit.h"
#include "editor/ui/canvas/editor_canvas.h"
#include "editor/ui/controls/studio_field.h"
#include "editor/ui/controls/tabular_label.h"
#include "editor/ui/editor_page.h"
#include "editor/ui/export/export_dialog.h"
#include "editor/ui/inspector/editor_inspector.h"
#include "editor/ui/rail/preset_rail.h"
#include "editor/ui/status_bar.h"
#include "editor/ui/toolbar.h"
#include "journeys/journey.h"
#include "support/images.h"
#include "editor/render/composition_layout.h"
#include "app_core/image/embedded_colour.h"
#include "app_core/image/colour_conversion.h"
#include "support/tagged_images.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace pexiltrove {
namespace {

// A file that cannot be opened gives an empty array, so a comparison with expected bytes fails and
// nothing is thrown.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using DialogJourneys = JourneyTest;

// Imports through the empty state's button, Ctrl+O, the toolbar and the rail, with a cancelled
// dialog on three of these ways. After a cancel the old image, or the lack of one, must still be
// there.
TEST_F(DialogJourneys, ImportThroughEveryWayIn_CancelAndEscapeChangeNothing)
{
    ASSERT_TRUE(QDir(path("")).mkpath("shots"));
    const QString first = imageFile("shots/first.png", {40, 30});
    const QString second = imageFile("shots/second.png", {50, 20});
    const QString third = imageFile("shots/third.png", {24, 36});
    launch();
    // The journey is a coroutine: each co_await gives control back to the event loop until the
    // awaited dialog or state is there. A click therefore comes first and the wait for the dialog
    // it opens second. this is captured along with the locals, because the steps are members of
    // the fixture.
    run([&, this]() -> QCoro::Task<> {
        co_await idle();
        QPushButton* chooseButton = nullptr;
        for (QPushButton* candidate : page().findChildren<QPushButton*>()) {
            // findChildren also returns hidden buttons, so the text alone is not enough to pick
            // one that a user could click.
            if (candidate->text() == "Choose an image" && candidate->isVisible()) chooseButton = candidate;
        }
        // The ASSERT macros contain a plain return, which a coroutine does not allow, so a missing
        // widget ends the journey with an exception.
        if (!chooseButton) throw JourneyFailure("the empty state offers no way in");

        // The empty state: Escape first, then a file.
        click(chooseButton);
        QFileDialog* dialog = co_await fileDialog();
        EXPECT_EQ(dialog->windowTitle(), "Import image");
        pressEscape(dialog);
        co_await idle();
        EXPECT_FALSE(state().image);
        // Escape must also release the button, or the empty state would offer no second try.
        EXPECT_TRUE(chooseButton->isEnabled());

        click(chooseButton);
        choose(co_await fileDialog(), first);
        co_await idle();
        EXPECT_EQ(state().source->name, "first.png");
        EXPECT_EQ(state().image->size(), QSize(40, 30));
        EXPECT_EQ(statusText(), "first.png · 40 × 30");
        // The empty state is gone, and the focus is not left in it: the picture has it, Tab goes on from there.
        QWidget* focused = page().window()->focusWidget();
        if (!focused) throw JourneyFailure("nothing has the focus after the import");
        EXPECT_TRUE(focused->isVisible()) << focused->metaObject()->className();
        // isAncestorOf is false for the canvas itself, so the focus has to be on a widget inside
        // it.
        EXPECT_TRUE(page().canvas()->isAncestorOf(focused)) << focused->metaObject()->className();

        // Ctrl+O, cancelled with the dialog's button: the same image object stays.
        const ImageHandle kept = state().image;
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_O));
        dialog = co_await fileDialog();
        EXPECT_EQ(dialog->directory().absolutePath(), QFileInfo(first).absolutePath()) << "where the last import was";
        // "buttonBox" here and "fileNameEdit" further down are object names inside Qt's own file
        // dialog; a native dialog has no such children to find.
        click(dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel));
        co_await idle();
        EXPECT_EQ(state().image, kept);
        EXPECT_TRUE(page().toolbar()->importButton()->isEnabled());

        // The toolbar's Import.
        click(page().toolbar()->importButton());
        choose(co_await fileDialog(), second);
        co_await idle();
        EXPECT_EQ(state().image->size(), QSize(50, 20));

        // The rail's Replace image: Escape, then a file.
        click(page().rail()->replaceButton());
        // Escape must leave second.png in place; the same button then opens a fresh dialog for the
        // real replacement.
        pressEscape(co_await fileDialog());
        co_await idle();
        EXPECT_EQ(state().source->name, "second.png");
        click(page().rail()->replaceButton());
        choose(co_await fileDialog(), third);
        co_await idle();
        EXPECT_EQ(state().source->name, "third.png");
        EXPECT_TRUE(errorText().isEmpty());

        // A replaced image comes back with Undo, and goes again with Redo.
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_Z));
        // Undo has to bring back the name and the pixels together, so both are checked: second.png
        // is the one of 50 x 20.
        co_await idle();
        EXPECT_EQ(state().source->name, "second.png");
        EXPECT_EQ(state().image->size(), QSize(50, 20));
        co_await key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        co_await idle();
        EXPECT_EQ(state().source->name, "third.png");
        quit();
    });
    // Read after the journey has quit, so this is the session the app left behind. The ASSERT
    // guards the dereference below.
    ASSERT_TRUE(session());
    EXPECT_EQ(session()->name, "third.png");
}

// Follows one poster through a PNG file, a JPEG file and the clipboard, then cancels at both
// dialogs. The steps build on each other: the JPEG's save dialog is expected in the folder of the
// PNG, and the last check counts the files of the whole journey.
TEST_F(DialogJourneys, ExportPngAndJpegToFiles_CopyPng_AndEveryCancel)
{
    const QString poster = imageFile("poster.png", {120, 80});
    ASSERT_TRUE(QDir(path("")).mkpath("out"));
    launch({poster});
    run([&, this]() -> QCoro::Task<> {
        // Both conditions are needed: a source that is set while the editor is busy does not mean
        // that loading is over.
        co_await until([this] { return state().source && !state().busy; }, "the poster");
        co_await idle();

        // PNG through Ctrl+E: the export's own pixels, at the canvas size.
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_E));
        ExportDialog* exporting = co_await exportDialog();
        EXPECT_EQ(exporting->format(), ExportFormat::Png);
        click(button(exporting, "Save image"));
        QFileDialog* dialog = co_await fileDialog();
        EXPECT_EQ(dialog->windowTitle(), "Save image");
        // The suggestion starts with the image's name without its extension and ends in that of
        // the chosen format: the same poster gives .png here and .jpg below.
        EXPECT_EQ(dialog->findChild<QLineEdit*>("fileNameEdit")->text(), "poster-zephon.png");
        choose(dialog, path("out/card.png"));
        co_await idle();
        const QByteArray png = contents(path("out/card.png"));
        // Compared byte for byte with a fresh render of the current state, so a file made from
        // other settings or from a scaled preview would fail.
        EXPECT_EQ(png, CompositionExport::renderAndEncode(*state().image, state().settings, ExportFormat::Png));
        // The poster is 120 x 80, so 1600 x 1200 can only come from the canvas settings and not
        // from the image.
        EXPECT_EQ(QImage::fromData(png).size(), QSize(1600, 1200));
        EXPECT_EQ(statusText(), "Exported 1600 × 1200 · " + path("out/card.png"));
        // The file just written, one click from its folder (the file manager itself is not started here).
        QStringList shown;
        // The callback refers to shown, a local of this coroutine, so it is good only while the
        // journey runs.
        page().statusBar()->onShowInFolder = [&shown](const QString& file) { shown.append(file); };
        QPushButton* showInFolder = page().statusBar()->showInFolderButton();
        EXPECT_TRUE(showInFolder->isVisible());
        click(showInFolder);
        EXPECT_EQ(shown, QStringList{path("out/card.png")});

        // JPEG through the toolbar's button; the save dialog opens where the last export went.
        click(button(&page(), "Export image"));
        exporting = co_await exportDialog();
        click(button(exporting, "JPEG"));
        click(button(exporting, "Save image"));
        dialog = co_await fileDialog();
        // The folder comes from the PNG export a moment ago, not from the import, which was one
        // level up.
        EXPECT_EQ(dialog->directory().absolutePath(), path("out"));
        EXPECT_EQ(dialog->findChild<QLineEdit*>("fileNameEdit")->text(), "poster-zephon.jpg");
        choose(dialog, path("out/card.jpg"));
        co_await idle();
        QImageReader jpeg(path("out/card.jpg"));
        EXPECT_EQ(jpeg.format(), "jpeg");
        EXPECT_EQ(jpeg.size(), QSize(1600, 1200));

        // Copy PNG.
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_E));
        click(button(co_await exportDialog(), "Copy PNG"));
        // Copying opens no further dialog, so the status text is the sign that it is done.
        co_await until([this] { return statusText() == "Full-resolution PNG copied to clipboard."; }, "the copy");
        EXPECT_FALSE(page().statusBar()->showInFolderButton()->isVisible()) << "no file was written";
        co_await idle();
        // The clipboard owns this object. It is used before the next co_await, because its content
        // may change once the event loop runs.
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        if (!copied) throw JourneyFailure("nothing on the clipboard");
        EXPECT_EQ(QImage::fromData(copied->data("image/png")).size(), QSize(1600, 1200));

        // Cancelled: the export dialog by Escape, then the save dialog by Escape.
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_E));
        pressEscape(co_await exportDialog());
        co_await idle();
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_E));
        click(button(co_await exportDialog(), "Save image"));
        // Escape in the save dialog, after the export was already confirmed in the first one: this
        // is the later of the two points where a user can back out.
        pressEscape(co_await fileDialog());
        co_await idle();
        // entryList sorts by name, so card.jpg comes before card.png although it was written
        // second.
        EXPECT_EQ(QDir(path("out")).entryList(QDir::Files), (QStringList{"card.jpg", "card.png"})) << "nothing more written";
        EXPECT_TRUE(errorText().isEmpty());
        quit();
    });
}

// A phone's Display P3 shot: shown converted; the export dialog offers to
// keep its wide colour (and offers nothing for an ordinary shot); kept, the
// saved file is in Display P3, its numbers the picture's own.
TEST_F(DialogJourneys, AWideColourShot_KeepsItsColoursInTheSavedFile)
{
    // The pixels hold the plain numbers (255, 0, 0); the Display P3 profile attached below is what
    // makes them P3's red and not sRGB's.
    QImage stored(300, 200, QImage::Format_RGB32);
    stored.fill(QColor(255, 0, 0));  // P3's red: beyond sRGB
    const QString shot = path("phone.png");
    {
        // The inner block closes the file, so its bytes are written out before the app opens it.
        QFile file(shot);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testimages::pngWithProfile(stored, testimages::profileOf(testimages::WideSpace::DisplayP3)));
    }
    ASSERT_TRUE(QDir(path("")).mkpath("out"));
    launch({shot});
    run([&, this]() -> QCoro::Task<> {
        co_await until([this] { return state().source && !state().busy; }, "the shot");
        co_await idle();
        EXPECT_TRUE(state().image->colour().wide);
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_E));
        ExportDialog* exporting = co_await exportDialog();
        auto* wide = exporting->findChild<QAbstractButton*>("export-wide-colour");
        // findChild finds hidden widgets too, so the switch must also be visible to count as
        // offered.
        if (!wide || !wide->isVisible()) throw JourneyFailure("no Keep wide colour switch");
        click(wide);
        EXPECT_TRUE(exporting->options().keepWideColour);
        click(button(exporting, "Save image"));
        QFileDialog* dialog = co_await fileDialog();
        choose(dialog, path("out/phone.png"));
        co_await idle();
        QFile saved(path("out/phone.png"));
        if (!saved.open(QIODevice::ReadOnly)) throw JourneyFailure("nothing saved");
        const QByteArray bytes = saved.readAll();
        // The profile is read from the saved bytes themselves, so this checks the label that other
        // programs will see. The pixel check below is needed as well, since a right label on
        // converted numbers would show wrong colours.
        EXPECT_EQ(embeddedColour(bytes).icc, ColourConversion::displayP3Profile());
        // The layout is in canvas units. At the export's normal size these are the file's pixels,
        // so the middle of the image box is a point well inside the picture.
        const CompositionLayout layout = CompositionLayout::compute(
            QSizeF(state().settings.width, state().settings.height), QSizeF(state().image->size()), state().settings);
        const QRgb red = testimages::decode(bytes).pixel(layout.imageBox.center().toPoint());
        // Had the picture gone through sRGB on its way, its red would come back in P3 as about
        // (234, 51, 35), far outside these bounds. The two steps of slack allow for rounding.
        EXPECT_GE(qRed(red), 253);
        EXPECT_LE(std::max(qGreen(red), qBlue(red)), 2);
        // Asked again, the dialog remembers the choice.
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_E));
        ExportDialog* again = co_await exportDialog();
        // The option is read from a newly opened dialog before anything is clicked, so it must
        // have been kept outside the first one.
        EXPECT_TRUE(again->options().keepWideColour);
        pressEscape(again);
        co_await idle();
        quit();
    });
}

// Picks a size and a format in the export dialog and follows both into the file: the size label,
// the suggested extension, the status text and the pixels must agree.
TEST_F(DialogJourneys, ExportAtTwiceTheSizeAsWebP_ThroughTheDialogs)
{
    const QString poster = imageFile("poster.png", {300, 200});
    ASSERT_TRUE(QDir(path("")).mkpath("out"));
    launch({poster});
    run([&, this]() -> QCoro::Task<> {
        co_await until([this] { return state().source && !state().busy; }, "the poster");
        co_await idle();
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_E));
        ExportDialog* exporting = co_await exportDialog();
        click(button(exporting, "2×"));
        click(button(exporting, "WebP"));
        // Twice the canvas of 1600 x 1200; the label has to follow the size button before anything
        // is rendered.
        EXPECT_EQ(exporting->findChild<QLabel*>("export-size")->text(), "3200 × 2400 pixels");
        click(button(exporting, "Save image"));
        QFileDialog* dialog = co_await fileDialog();
        EXPECT_EQ(dialog->findChild<QLineEdit*>("fileNameEdit")->text(), "poster-zephon.webp");
        choose(dialog, path("out/card.webp"));
        co_await idle();
        EXPECT_EQ(statusText(), "Exported 3200 × 2400 · " + path("out/card.webp"));
        const QImage webp(path("out/card.webp"));
        EXPECT_EQ(webp.size(), QSize(3200, 2400));
        // Lossless, and drawn at twice the size rather than enlarged.
        EXPECT_EQ(webp.convertToFormat(QImage::Format_ARGB32),
                  testimages::decode(CompositionExport::renderAndEncode(*state().image, state().settings, ExportFormat::Png, nullptr,
                                                                      {.scale = 2}))
                      .convertToFormat(QImage::Format_ARGB32));
        quit();
    });
}

TEST_F(DialogJourneys, ABigJpegOpensAtOnce_AndItsExportIsTheWholeImage)
{
    // 4200 x 3000: big enough to show from a quick frame while the whole decode runs.
    QImage photo(4200, 3000, QImage::Format_RGB32);
    photo.fill(QColor(40, 90, 160));
    // Every third row gets a bright pixel at each seventh column, shifted by y % 7: row 0 has them
    // at 0, 7, 14 and row 3 at 3, 10, 17.
    for (int y = 0; y < photo.height(); y += 3) {
        // Format_RGB32 stores four bytes a pixel, which is what lets a row be addressed as QRgb.
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = y % 7; x < photo.width(); x += 7) row[x] = qRgb(250, 230, 40);  // detail a small frame would lose
    }
    const QString file = path("photo.jpg");
    ASSERT_TRUE(photo.save(file, "jpg", 90));
    ASSERT_TRUE(QDir(path("")).mkpath("out"));
    launch({file});
    run([&, this]() -> QCoro::Task<> {
        // No idle() follows, unlike in the other journeys, so Ctrl+E may come while the whole
        // image is still being decoded.
        co_await until([this] { return state().source && !state().busy; }, "the photo");
        // The full size has to be reported from the start, even if the pixels on show still come
        // from the smaller frame.
        EXPECT_EQ(state().image->size(), QSize(4200, 3000));
        // At once: the dialog opens on the whole image, waiting for it if need be.
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_E));
        ExportDialog* exporting = co_await exportDialog();
        // By the time the dialog is there, the quick frame must have been replaced, or the export
        // would use its pixels.
        EXPECT_FALSE(state().image->isReduced());
        click(button(exporting, "Save image"));
        QFileDialog* dialog = co_await fileDialog();
        choose(dialog, path("out/photo.png"));
        co_await idle();
        EXPECT_EQ(statusText(), "Exported 1600 × 1200 · " + path("out/photo.png"));
        // The reference decodes the file anew, independent of what the editor holds. Equal bytes
        // mean that the export used the whole decode and not the quick frame enlarged.
        const QByteArray whole = CompositionExport::renderAndEncode(*ImageLoader::loadNow(contents(file)), state().settings,
                                                                    ExportFormat::Png);
        EXPECT_EQ(contents(path("out/photo.png")), whole);
        quit();
    });
}

// Saves a project, changes the canvas and opens the project again, cancelling both dialogs once.
// The widths tell the states apart: 1200 is saved, 2000 is the later change, and 1600 is what the
// app started with.
TEST_F(DialogJourneys, SaveAndOpenProjects_CancelEach_TheOpenedProjectShowsItsSettings)
{
    const QString poster = imageFile("poster.png", {120, 80});
    const QString saved = path("poster.pexiltrove");
    launch({poster});
    run([&, this]() -> QCoro::Task<> {
        co_await until([this] { return state().source && !state().busy; }, "the poster");
        co_await typeWidth(1200);

        co_await key(QKeySequence(Qt::CTRL | Qt::Key_S));
        QFileDialog* dialog = co_await fileDialog();
        EXPECT_EQ(dialog->windowTitle(), "Save project");
        // The suggestion does not take the image's name, unlike the export dialog's.
        EXPECT_EQ(dialog->findChild<QLineEdit*>("fileNameEdit")->text(), "Untitled.pexiltrove");
        pressEscape(dialog);
        co_await idle();
        EXPECT_FALSE(QFile::exists(saved));

        click(page().toolbar()->saveButton());
        choose(co_await fileDialog(), saved);
        co_await idle();
        const EditorProject written = LocalProjectLoader::decode(contents(saved));
        // The project keeps the name of its image, not that of the file it was saved to.
        EXPECT_EQ(written.name, "poster.png");
        EXPECT_EQ(written.settings.width, 1200);
        EXPECT_EQ(statusText(), "Project saved · " + saved);

        // An unsaved change, so that opening the project has a visible effect: 2000 has to survive
        // the cancelled dialog and give way to 1200 after the real one.
        co_await typeWidth(2000);
        co_await key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
        dialog = co_await fileDialog();
        EXPECT_EQ(dialog->windowTitle(), "Open project");
        EXPECT_EQ(dialog->directory().absolutePath(), QFileInfo(saved).absolutePath()) << "where the project was saved";
        pressEscape(dialog);
        co_await idle();
        EXPECT_EQ(state().settings.width, 2000);

        co_await key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
        choose(co_await fileDialog(), saved);
        // Waits for the width itself, since it is the sign that the project has been applied;
        // idle() then lets the remaining work finish before the widgets are read.
        co_await until([this] { return state().settings.width == 1200; }, "the project's width");
        co_await idle();
        EXPECT_EQ(state().settings, written.settings);
        // The state alone would not show a stale display, so the inspector's field and the canvas
        // label are read too. The label says 1200 × 1200 because the width was typed and the
        // height is still the original 1200.
        EXPECT_EQ(page().inspector()->findChild<StudioField*>("canvas-width")->edit()->text(), "1200");
        EXPECT_EQ(page().canvas()->findChild<TabularLabel*>("canvas-size")->text(), "1200 × 1200");
        quit();
    });

    // The next start opens on it.
    launch();
    // This launch names no file, so the image and the width can only come from the session the
    // first run left.
    run([this]() -> QCoro::Task<> {
        co_await until([this] { return state().source && !state().busy; }, "the restored session");
        EXPECT_EQ(state().settings.width, 1200);
        quit();
    });
}

}  // namespace
}  // namespace pexiltrove
