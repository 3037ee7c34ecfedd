/*
 * Opens the export dialog on the fixture's cubit, works it like a user and checks the bytes that
 * are saved or copied. Showing the dialog yields a task that ends when the dialog is done, so a
 * test finds the open window, clicks, and awaits the task before it looks at the results. Options
 * passed in as a shared object carry over from one dialog to the next; without them each dialog
 * starts afresh. The preview tests at the end build the dialog directly and compare its geometry
 * and pixels with a real export.
 */
#include "editor/render/composition_export.h"
#include "editor/ui/controls/studio_segments.h"
#include "editor/ui/export/export_dialog.h"
#include "editor/ui/export/show_export_dialog.h"
#include "support/editor_fixture.h"
#include "support/tagged_images.h"
#include "app_core/image/colour_conversion.h"
#include "app_core/image/embedded_colour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

// Finds the dialog by its object name, which also justifies the static_cast. Asking for visibility
// passes over a dialog that is closed but not yet deleted. Returns null when none is open; the
// pointer must not be used after the dialog has closed.
ExportDialog* openDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("export-dialog") && widget->isVisible()) return static_cast<ExportDialog*>(widget);
    }
    return nullptr;
}

// Matches the shown text or the accessible name, so a button showing a mere symbol can be found as
// well. The text must match exactly, and null means there is no such button.
QAbstractButton* buttonOf(QWidget* dialog, const QString& text)
{
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->text() == text || button->accessibleName() == text) return button;
    }
    return nullptr;
}

class ExportDialogTest : public EditorFixture {
protected:
    // Opens the dialog; the test then closes it one way or another.
    QCoro::Task<> open(std::shared_ptr<ExportOptions> remembered = nullptr)
    {
        // The dialog is already up when this returns, so the tests look for it without waiting.
        // The task has to be kept and awaited after closing the dialog, because saving and copying
        // finish within it.
        auto showing = showExportDialog(nullptr, *cubit, std::move(remembered));
        return showing;
    }
};

TEST_F(ExportDialogTest, NoImageOrBusy_NoDialog)
{
    auto nothing = showExportDialog(nullptr, *cubit);
    EXPECT_FALSE(openDialog());
    // The task must end by itself, as there is no dialog that could end it.
    await(nothing);

    givenImage();
    // Holds a restore halfway. An image is already present from givenImage(), so being busy is the
    // one reason left to refuse the dialog.
    projects->restoreGate = std::make_shared<Gate>();
    projects->stored = EditorProject{.name = QStringLiteral("b.png"), .bytes = testimages::encoded({10, 10}), .settings = {}};
    auto restoring = cubit->restore();
    ASSERT_TRUE(state().busy);
    auto refused = showExportDialog(nullptr, *cubit);
    EXPECT_FALSE(openDialog());
    await(refused);
    // The gate opens first; awaiting the restore while it is closed would never end.
    projects->restoreGate->open();
    await(restoring);
}

TEST_F(ExportDialogTest, OpensAtPng_TheSegmentChangesOnlyTheDescription_AndStartsOverEachTime)
{
    givenImage();
    auto first = open();
    ExportDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->format(), ExportFormat::Png);
    auto* description = dialog->findChild<QLabel*>(QStringLiteral("export-description"));
    EXPECT_EQ(description->text(), QStringLiteral("Lossless quality. Preserves transparent backgrounds."));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("export-size"))->text(), QStringLiteral("1600 × 1200 pixels"));
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("JPEG")), Qt::LeftButton);
    EXPECT_EQ(dialog->format(), ExportFormat::Jpeg);
    EXPECT_EQ(description->text(), QStringLiteral("Smaller file. High quality, with a white transparency base."));
    EXPECT_TRUE(buttonOf(dialog, QStringLiteral("JPEG"))->isChecked());
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("Close")), Qt::LeftButton);
    await(first);

    // Opened without remembered options, so the JPEG chosen before must not come back.
    auto second = open();
    dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->format(), ExportFormat::Png);
    QTest::keyClick(dialog, Qt::Key_Escape);
    await(second);
    EXPECT_TRUE(media->saved.empty());
    EXPECT_TRUE(media->copied.isEmpty());

    // The window's own dialog keeps the scale and the quality chosen last; the format starts over.
    const auto remembered = std::make_shared<ExportOptions>();
    // The third and fourth dialogs get the same object. The scale and the quality are kept in it
    // even though the third is left with Escape.
    auto third = open(remembered);
    dialog = openDialog();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("2×")), Qt::LeftButton);
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("JPEG")), Qt::LeftButton);
    dialog->findChild<QSlider*>(QStringLiteral("export-quality"))->setValue(80);
    QTest::keyClick(dialog, Qt::Key_Escape);
    await(third);
    auto fourth = open(remembered);
    dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->options().scale, 2);
    EXPECT_EQ(dialog->options().jpegQuality, 80);
    EXPECT_EQ(dialog->format(), ExportFormat::Png);
    // The remembered scale counts from the start: 1600 × 1200 at 2× gives 3200 × 2400.
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("export-size"))->text(), QStringLiteral("3200 × 2400 pixels"));
    QTest::keyClick(dialog, Qt::Key_Escape);
    await(fourth);
}

TEST_F(ExportDialogTest, CopyPng_CopiesPngWhateverTheFormat_SaveUsesTheFormat)
{
    givenImage();
    auto copying = open();
    ExportDialog* dialog = openDialog();
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("JPEG")), Qt::LeftButton);
    // JPEG is selected on purpose just before, to show that the copy does not follow the format.
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("Copy PNG")), Qt::LeftButton);
    await(copying);
    ASSERT_EQ(media->copied.size(), 1);
    // The first bytes of the PNG signature. The letter P is no hexadecimal digit, so the escape
    // ends after 89.
    EXPECT_TRUE(media->copied.front().startsWith("\x89PNG"));

    auto saving = open();
    dialog = openDialog();
    EXPECT_FALSE(dialog->findChild<QAbstractButton*>(QStringLiteral("export-wide-colour"))->isVisible())
        << "no wide colour to keep";
    // Measured while PNG is selected and the quality slider is hidden, to be compared once JPEG
    // shows it.
    const int height = dialog->sizeHint().height();
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("JPEG")), Qt::LeftButton);
    // JPEG has its quality too, at 95 unless moved; the dialog keeps its height.
    auto* quality = dialog->findChild<QSlider*>(QStringLiteral("export-quality"));
    EXPECT_TRUE(quality->isVisible());
    EXPECT_EQ(quality->value(), 95);
    EXPECT_EQ(quality->accessibleName(), QStringLiteral("JPEG quality"));
    EXPECT_EQ(dialog->sizeHint().height(), height);
    quality->setValue(40);
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("Save image")), Qt::LeftButton);
    await(saving);
    ASSERT_EQ(media->saved.size(), 1u);
    EXPECT_EQ(media->saved.front().extension, QStringLiteral("jpg"));
    // Renders the same image again with the same settings at quality 40. Equal bytes show that the
    // slider's value reached the encoder, and they count on the encoder giving the same result
    // each time.
    EXPECT_EQ(media->saved.front().bytes, CompositionExport::renderAndEncode(*state().image, state().settings, ExportFormat::Jpeg,
                                                                             nullptr, {.jpegQuality = 40}));
}

// Kept wide colour goes into saved files; a copy is for any app: sRGB.
TEST_F(ExportDialogTest, WideColourKept_InTheSavedFile_TheCopyStaysSrgb)
{
    // Full red tagged as Display P3 lies outside sRGB, so the picture really has wide colour to
    // keep.
    QImage stored(40, 30, QImage::Format_RGB32);
    stored.fill(QColor(255, 0, 0));
    projects->stored = EditorProject{.name = QStringLiteral("p3.png"),
                                     .bytes = testimages::pngWithProfile(stored, ColourConversion::displayP3Profile())};
    // The tagged image comes in through the stored project, which becomes the cubit's current
    // image once the restore ends.
    await(cubit->restore());
    // The wide colour choice is made anew for each target, as each dialog starts afresh. The same
    // click must then lead to an sRGB copy and a Display P3 file.
    for (const QString target : {QStringLiteral("Copy PNG"), QStringLiteral("Save image")}) {
        auto exporting = open();
        ExportDialog* dialog = openDialog();
        auto* wide = dialog->findChild<QAbstractButton*>(QStringLiteral("export-wide-colour"));
        ASSERT_TRUE(wide->isVisible());
        QTest::mouseClick(wide, Qt::LeftButton);
        QTest::mouseClick(buttonOf(dialog, target), Qt::LeftButton);
        await(exporting);
    }
    ASSERT_EQ(media->copied.size(), 1);
    EXPECT_TRUE(embeddedColour(media->copied.front()).srgb);
    ASSERT_EQ(media->saved.size(), 1u);
    EXPECT_EQ(embeddedColour(media->saved.front().bytes).icc, ColourConversion::displayP3Profile());
}

TEST_F(ExportDialogTest, ScaleAndWebP_TheSizeLineFollows_TheExportAndTheCopyUseThem)
{
    givenImage();
    // Differs from the default canvas, so the scaled sizes are easy to tell: 800 × 600 gives 1600
    // × 1200 at 2× and 2400 × 1800 at 3×.
    cubit->update(state().settings.copyWith({.width = 800, .height = 600}));
    auto saving = open();
    ExportDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    auto* size = dialog->findChild<QLabel*>(QStringLiteral("export-size"));
    auto* quality = dialog->findChild<QSlider*>(QStringLiteral("export-quality"));
    EXPECT_FALSE(quality->isVisible()) << "not for PNG";
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("2×")), Qt::LeftButton);
    EXPECT_EQ(size->text(), QStringLiteral("1600 × 1200 pixels"));
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("WebP")), Qt::LeftButton);
    EXPECT_TRUE(quality->isVisible());
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("export-description"))->text(),
              QStringLiteral("Lossless and smaller than PNG. Preserves transparent backgrounds."));
    // The last option to change, so the estimate awaited below belongs to the very options that
    // are saved.
    quality->setValue(80);
    // The file's size, estimated once the options rest: here the export itself, counted.
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->estimatedBytes().has_value(); }, 10'000));
    const qint64 estimated = *dialog->estimatedBytes();
    // Built with the same locale and decimal units as the label, so the check holds whatever
    // number format the machine uses.
    EXPECT_EQ(size->text(), "1600 × 1200 pixels · about " + QLocale().formattedDataSize(estimated, 1, QLocale::DataSizeSIFormat));
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("Save image")), Qt::LeftButton);
    await(saving);
    ASSERT_EQ(media->saved.size(), 1u);
    // The estimate has to equal the saved file to the byte, not just come near it.
    EXPECT_EQ(media->saved.front().bytes.size(), estimated);
    EXPECT_EQ(media->saved.front().extension, QStringLiteral("webp"));
    EXPECT_EQ(testimages::decode(media->saved.front().bytes).size(), QSize(1600, 1200));

    auto copying = open();
    dialog = openDialog();
    // The copy takes the scale from the dialog too, though its format stays PNG.
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("3×")), Qt::LeftButton);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("export-size"))->text(), QStringLiteral("2400 × 1800 pixels"));
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("Copy PNG")), Qt::LeftButton);
    await(copying);
    ASSERT_EQ(media->copied.size(), 1);
    EXPECT_EQ(testimages::decode(media->copied.front()).size(), QSize(2400, 1800));
}

// Enter saves (the focus starts on "Save image", not on the ×), and an export
// that would draw the picture larger than it is says so, and what keeps it sharp.
TEST_F(ExportDialogTest, EnterSaves_AnEnlargedPictureIsSaidSo)
{
    // Smaller than the canvas, so it is drawn enlarged: at 1.6× the 800 × 500 picture covers 1280
    // × 800.
    givenImage(QStringLiteral("term.png"), {800, 500});
    auto saving = open();
    ExportDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    auto* enlarged = dialog->findChild<QLabel*>(QStringLiteral("export-enlarged"));
    EXPECT_EQ(enlarged->text(), QStringLiteral("Enlarged 1.6× — Original size keeps it sharp"));
    EXPECT_TRUE(enlarged->isVisible());
    // Without an active window there is no focus widget, and the next check would fail for the
    // wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    ASSERT_EQ(QApplication::focusWidget(), buttonOf(dialog, QStringLiteral("Save image")));
    // The key goes to whichever widget has the focus, as it would for a user, and not to the save
    // button by name.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    await(saving);
    ASSERT_EQ(media->saved.size(), 1u);
    EXPECT_EQ(media->saved.front().extension, QStringLiteral("png"));

    cubit->update(state().settings.copyWith({.originalSize = true}));
    auto closing = open();
    // Each showing makes a new dialog, so the label has to be looked up again; the old pointers
    // are stale.
    dialog = openDialog();
    enlarged = dialog->findChild<QLabel*>(QStringLiteral("export-enlarged"));
    EXPECT_FALSE(enlarged->isVisible()) << "one to one";
    // At original size one picture pixel fills one canvas pixel, so the export scale alone
    // enlarges: 2× gives 2.0. The advice changes too, since original size is already on.
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("2×")), Qt::LeftButton);
    EXPECT_EQ(enlarged->text(), QStringLiteral("Enlarged 2.0× — 1× keeps it sharp"));
    QTest::keyClick(dialog, Qt::Key_Escape);
    await(closing);
}

TEST_F(ExportDialogTest, TheOpenGestureIsCommittedBeforeTheDialogShows)
{
    givenImage();
    cubit->beginGesture();
    // A change inside an open gesture is not yet an undo step, which the next assertion confirms.
    // Showing the dialog must end the gesture and turn it into one.
    cubit->update(state().settings.copyWith({.padding = 0.2}));
    ASSERT_FALSE(state().canUndo);
    auto showing = open();
    ASSERT_TRUE(openDialog());
    EXPECT_TRUE(state().canUndo);
    openDialog()->reject();
    await(showing);
}

TEST(ExportPreview, FitsTheCanvasShapeIntoTheBand)
{
    // The room left for the preview: the dialog's width less the padding on both sides, by the
    // fixed preview height.
    const QSizeF band(ExportDialog::kWidth - 2 * ExportDialog::kPadding, ExportDialog::kPreviewHeight);
    // 4096 × 256 is 16 to 1, so the width is the limit and the height becomes a sixteenth of it.
    // The column below is the reverse: it fills the height of 165, is about 10 wide, and stands in
    // the middle.
    const QRectF strip = ExportDialog::fittedPreview(band, {4096, 256});
    EXPECT_DOUBLE_EQ(strip.width(), band.width());
    EXPECT_DOUBLE_EQ(strip.width() / strip.height(), 16.0);
    const QRectF column = ExportDialog::fittedPreview(band, {256, 4096});
    EXPECT_DOUBLE_EQ(column.height(), 165.0);
    EXPECT_DOUBLE_EQ(column.center().x(), band.width() / 2);

    // The dialog also opens with no image; the preview widget keeps the band's full width whatever
    // the canvas shape.
    ExportDialog dialog(nullptr, EditorSettings{.width = 4096, .height = 256});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("export-preview"))->width(), int(band.width()));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("export-size"))->text(), QStringLiteral("4096 × 256 pixels"));
}

// The preview is the export's look, shrunk: compared with the exported file
// scaled down to the preview's box, away from the box's own rounded corners.
TEST(ExportPreview, ShowsTheExportScaledDown)
{
    const auto image = std::make_shared<const DecodedImage>(testimages::decode(testimages::encoded({600, 400}, QColor(30, 160, 90))));
    const struct {
        const char* name;
        EditorSettings settings;
    } cases[] = {
        {"default", EditorSettings{}},
        {"wide padding, round corners", EditorSettings{}.copyWith({.padding = 0.3, .radius = 0.12})},
        {"window frame, no shadow", EditorSettings{}.copyWith({.radius = 0.06, .shadow = 0.0, .browserFrame = true})},
    };
    for (const auto& c : cases) {
        ExportDialog dialog(image, c.settings);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* preview = dialog.findChild<QWidget*>(QStringLiteral("export-preview"));
        // The whole dialog, as the screen gets it: the preview is not at the window's origin.
        const QPoint at = preview->mapTo(&dialog, QPoint(0, 0));
        // Cut out of the whole dialog at the preview's place, and brought to the same pixel format
        // as the export it is compared with.
        const QImage shown = dialog.grab().toImage().convertToFormat(QImage::Format_ARGB32).copy(QRect(at, preview->size()));
        // Where the preview puts its frame: the box's corner on the pixel grid, its size in pixels.
        const QRectF area = ExportDialog::fittedPreview(QSizeF(preview->size()), QSizeF(c.settings.width, c.settings.height));
        // Rounds the corner and the size separately, so the box has whole pixels and the export
        // can be scaled to exactly the same size.
        const QRect box(QPoint(qRound(area.left()), qRound(area.top())), QSize(qRound(area.width()), qRound(area.height())));
        const QImage exported = QImage::fromData(CompositionExport::renderAndEncode(*image, c.settings, ExportFormat::Png))
                                    .scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_ARGB32);
        // A pixel is far when no pixel of the scaled export next to its place
        // is near it: the picture's straight edges are whole pixels in both,
        // but may fall on neighbouring ones.
        const auto near = [](QRgb a, QRgb b) {
            // The largest difference of the three colour channels decides, with 32 of 255 allowed
            // for the different ways of scaling. Alpha is not compared.
            return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) <= 32;
        };
        int far = 0;
        for (int y = 0; y < box.height(); ++y) {
            for (int x = 0; x < box.width(); ++x) {
                // Leaves out an 8 by 8 square in each corner of the box: x 3, y 3 is skipped,
                // while x 3, y 50 on the straight edge is compared.
                const bool boxCorner = (x < 8 || x >= box.width() - 8) && (y < 8 || y >= box.height() - 8);
                if (boxCorner) continue;
                const QRgb a = shown.pixel(box.left() + x, box.top() + y);
                bool matched = false;
                for (int dy = -1; dy <= 1 && !matched; ++dy) {
                    for (int dx = -1; dx <= 1 && !matched; ++dx) {
                        const QPoint p(x + dx, y + dy);
                        // Neighbours outside the export are ruled out before pixel() is called,
                        // which matters along the edges of the box. The loops end at the first
                        // match.
                        matched = exported.rect().contains(p) && near(a, exported.pixel(p));
                    }
                }
                far += !matched;
            }
        }
        // Up to seven stray pixels in the whole box are accepted; a shifted frame or a missing
        // shadow would give far more.
        EXPECT_LT(far, 8) << c.name << ": pixels far from the export";
    }
}

}  // namespace
}  // namespace pexiltrove
