// The whole way with the keyboard alone: no click, no pointer, from the paste
// to the exported file and the quit.
#include "editor/model/style_presets.h"
#include "editor/state/editor_page_cubit.h"
#include "editor/ui/canvas/canvas_stage.h"
#include "editor/ui/canvas/editor_canvas.h"
#include "editor/ui/editor_page.h"
#include "editor/ui/export/export_dialog.h"
#include "editor/ui/rail/preset_rail.h"
#include "editor/ui/toolbar.h"
#include "journeys/journey.h"
#include "support/images.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QImageReader>
#include <QMimeData>
#include <QTest>

namespace pexiltrove {
namespace {

using KeyboardJourneys = JourneyTest;

TEST_F(KeyboardJourneys, PastePickAPresetSetThePaddingExportAPngAndQuit)
{
    QString exported;
    launch();
    run([&, this]() -> QCoro::Task<> {
        co_await idle();
        auto* copied = new QMimeData;
        copied->setData("image/png", testimages::encoded({64, 48}));
        QApplication::clipboard()->setMimeData(copied);
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_V));
        co_await until([this] { return state().source && state().image; }, "the pasted image");
        co_await idle();

        // F6 to the toolbar, again to the style library (its "Save style…"
        // first), Tab to the first look, arrows to the fourth, Space to choose it.
        const auto focusIn = [](QWidget* region) { return region->isAncestorOf(QApplication::focusWidget()); };
        co_await key(QKeySequence(Qt::Key_F6));
        if (!focusIn(page().toolbar())) throw JourneyFailure("F6 did not reach the toolbar");
        co_await key(QKeySequence(Qt::Key_F6));
        if (!focusIn(page().rail())) throw JourneyFailure("F6 did not reach the rail");
        co_await key(QKeySequence(Qt::Key_Tab));
        co_await key(QKeySequence(Qt::Key_Right));
        co_await key(QKeySequence(Qt::Key_Down));
        co_await key(QKeySequence(Qt::Key_Space));
        co_await until([this] { return state().settings.colorA == kColorPresets[3].colorA; }, "the fourth look");

        // F6 past the canvas to the inspector, Tab to Padding, then keys.
        co_await key(QKeySequence(Qt::Key_F6));
        co_await key(QKeySequence(Qt::Key_F6));
        for (int tabs = 0; tabs < 30 && QApplication::focusWidget()->accessibleName() != "Padding"; ++tabs) {
            co_await key(QKeySequence(Qt::Key_Tab));
        }
        if (QApplication::focusWidget()->accessibleName() != "Padding") throw JourneyFailure("Tab never reached Padding");
        const double padding = state().settings.padding;
        co_await key(QKeySequence(Qt::Key_PageUp));
        co_await key(QKeySequence(Qt::Key_Right));
        co_await until([&] { return std::abs(state().settings.padding - (padding + 0.11)) < 1e-9; }, "padding 11 points up");

        // C crops on the canvas; Ctrl+arrows move the kept part's far edge, Enter finishes.
        co_await key(QKeySequence(Qt::Key_C));
        co_await until([this] { return page().canvas()->isCropping(); }, "cropping on the canvas");
        for (int step = 0; step < 5; ++step) co_await key(QKeySequence(Qt::CTRL | Qt::Key_Left));
        co_await key(QKeySequence(Qt::Key_Return));
        co_await until([this] { return !page().canvas()->isCropping(); }, "the crop finished");
        EXPECT_NEAR(state().settings.cropRight, 0.05, 1e-6);
        EXPECT_TRUE(page().canvas()->stage()->hasFocus()) << "the focus back on the picture";

        // Ctrl+E, Enter on the default "Save image", a name typed, Enter.
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_E));
        ExportDialog* exporting = co_await exportDialog();
        EXPECT_EQ(exporting->format(), ExportFormat::Png);
        co_await key(QKeySequence(Qt::Key_Return));
        QFileDialog* dialog = co_await fileDialog();
        exported = dialog->directory().filePath("keyboard.png");
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_A));
        QTest::keyClicks(QApplication::focusWidget(), "keyboard.png");
        co_await key(QKeySequence(Qt::Key_Return));
        co_await idle();
        EXPECT_EQ(statusText(), "Exported 1600 × 1200 · " + exported);

        // Copied at a key: Ctrl+Shift+C, and Ctrl+C where no text field has the focus.
        for (const QKeySequence& copy : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_C)}) {
            QApplication::clipboard()->clear();
            co_await key(copy);
            co_await until([] {
                const QMimeData* data = QApplication::clipboard()->mimeData();
                return data && data->hasFormat("image/png");
            }, "the copied image " + copy.toString());
            co_await idle();
            EXPECT_EQ(testimages::decode(QApplication::clipboard()->mimeData()->data("image/png")).size(), QSize(1600, 1200))
                << copy.toString().toStdString();
        }

        co_await key(QKeySequence(Qt::CTRL | Qt::Key_Q));
    });
    QImageReader png(exported);
    EXPECT_EQ(png.format(), "png");
    EXPECT_EQ(png.size(), QSize(1600, 1200));
    ASSERT_TRUE(session());
    EXPECT_EQ(session()->settings.colorA, kColorPresets[3].colorA);
    EXPECT_GT(session()->settings.padding, 0.1);
}

}  // namespace
}  // namespace pexiltrove
