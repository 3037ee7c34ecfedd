// Journeys that draw the eye: a spotlight and a magnifier drawn on the
// picture, a browser's frame with its address, a size made for where the
// picture goes; exported, saved, and opened again.
#include "app_core/image/image_loader.h"
#include "editor/data/local_project_loader.h"
#include "editor/render/annotation_painter.h"
#include "editor/render/composition_export.h"
#include "editor/state/editor_page_cubit.h"
#include "editor/ui/canvas/annotation_layer.h"
#include "editor/ui/canvas/editor_canvas.h"
#include "editor/ui/controls/studio_segments.h"
#include "editor/ui/editor_page.h"
#include "editor/ui/inspector/editor_inspector.h"
#include "journeys/drawing_steps.h"
#include "journeys/journey.h"
#include "support/images.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>

#include <cmath>

namespace pexiltrove {
namespace {

using FocusJourneys = JourneyTest;
using Kind = Annotation::Kind;

// A visible button of `parent` by the name a screen reader gives it.
QAbstractButton* namedButton(QWidget* parent, const QString& name)
{
    for (QAbstractButton* candidate : parent->findChildren<QAbstractButton*>()) {
        // findChildren walks the whole tree under the parent, hidden pages included, so the
        // visibility test keeps a same-named button on a tab that is not showing from being taken.
        // The name must match exactly, and the first visible match wins.
        if (candidate->accessibleName() == name && candidate->isVisible()) return candidate;
    }
    // Thrown instead of returning null, so callers can pass the result straight to click().
    throw JourneyFailure("no button named \"" + name.toStdString() + "\"");
}

// A screenshot-like picture with detail to enlarge: text-like stripes on white.
QString detailedShot(const QString& path)
{
    QImage image(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y) {
        // Dark where both tests hold: rows 0–3 of each 12, and columns 0–17 of each 24. So (12,
        // 13) is dark (13 / 4 = 3, 3 % 3 = 0; 12 / 6 = 2), while (20, 0) falls in the gap between
        // two "words" (20 / 6 = 3).
        for (int x = 0; x < 400; ++x) image.setPixel(x, y, (y / 4) % 3 == 0 && (x / 6) % 4 != 3 ? qRgb(30, 40, 60) : qRgb(248, 248, 250));
    }
    image.save(path);
    return path;
}

// Two runs of the app around one project file: the first draws, exports and saves; the files are
// then checked with the event loop ended; the second opens the project with no session to help it.
TEST_F(FocusJourneys, SpotlightAndLoupe_BrowserFrameWithItsAddress_SocialCardSize_ExportedSavedReopened)
{
    const QString shot = detailedShot(path("shot.png"));
    launch({shot});
    // A coroutine lambda keeps its captures in the lambda object, not in the coroutine's frame.
    // The script passed here lasts until run() returns, so the captures stay valid across every
    // co_await.
    run([&, this]() -> QCoro::Task<> {
        co_await until([this] { return state().source && !state().busy; }, "the shot");
        co_await idle();
        AnnotationLayer* layer = page().canvas()->annotationLayer();
        // Looks the point up afresh at each call, so it follows the layer's mapping as it is at
        // that moment. The point found can be almost 2 source pixels off on each axis.
        const auto stagePoint = [layer](QPointF source) { return onStage(layer, source); };

        // S: a spotlight dragged round what matters; made an ellipse from the style bar.
        co_await key(QKeySequence(Qt::Key_S));
        // Steps that later ones depend on throw: gtest's ASSERT macros expand to a plain return,
        // which a coroutine may not contain.
        if (layer->tool() != Annotation::Kind::Spotlight) throw JourneyFailure("S did not take the spotlight");
        drag(layer, stagePoint({40, 40}), stagePoint({200, 140}));
        // The list is tested for null only here; once it holds the spotlight, the later steps
        // dereference it directly.
        co_await until([this] { return state().annotations && state().annotations->size() == 1; }, "the spotlight");
        EXPECT_EQ(state().annotations->front().kind, Kind::Spotlight);
        QWidget* styleBar = page().canvas()->styleBar();
        click(namedButton(styleBar, "Ellipse"));
        // Objects stay in the order they were drawn: the spotlight is at the front, the magnifier
        // will be at the back.
        co_await until([this] { return state().annotations->front().round; }, "an elliptic spotlight");

        // M: a magnifier on a detail, its lens put beside it; a line to the spot, three times.
        co_await key(QKeySequence(Qt::Key_M));
        drag(layer, stagePoint({80, 60}), stagePoint({110, 90}));
        co_await until([this] { return state().annotations->size() == 2; }, "the magnifier");
        const Annotation loupe = state().annotations->back();
        EXPECT_EQ(loupe.kind, Kind::Loupe);
        EXPECT_FALSE(loupeLens(loupe).intersects(loupe.rect)) << "the lens beside its spot";
        click(namedButton(styleBar, "Line to the spot"));
        co_await until([this] { return state().annotations->back().line; }, "the line");
        auto* slider = styleBar->findChild<QSlider*>("style-slider");
        // The slider is found by its object name, but its accessible name tells what it sets at
        // the moment, so this makes sure that is the magnifier's enlargement before the value
        // changes.
        if (!slider || !slider->isVisible() || slider->accessibleName() != "Enlargement") {
            throw JourneyFailure("no enlargement slider for the magnifier");
        }
        // A slider value of 30 comes out as a zoom of 3.
        slider->setValue(30);
        co_await until([this] { return std::abs(state().annotations->back().zoom - 3) < 1e-9; }, "three times");

        // V, and picked up by its lens: the lens moves, its spot stays.
        layer->setFocus();
        co_await key(QKeySequence(Qt::Key_V));
        if (layer->tool() != AnnotationLayer::kSelect) throw JourneyFailure("V did not take the selection tool");
        // A copy, not a reference, since it is compared below with the state after the move.
        const Annotation zoomed = state().annotations->back();
        const QPointF lensFrom = loupeLens(zoomed).center();
        // The press lands at the lens's centre, outside the spot, so only the lens can be what is
        // picked up.
        drag(layer, stagePoint(lensFrom), stagePoint(lensFrom + QPointF(40, 30)));
        co_await until([this, zoomed] { return state().annotations->back().at != zoomed.at; }, "the lens moved");
        // Both ends of the drag are looked up to within 2 source pixels, so the move is only
        // roughly 40; hence the tolerance of 3.
        EXPECT_NEAR(state().annotations->back().at.x(), zoomed.at.x() + 40, 3);
        EXPECT_EQ(state().annotations->back().rect, zoomed.rect) << "the spot stays";
        // Still two: the drag moved an object instead of drawing a third.
        EXPECT_EQ(state().annotations->size(), 2u);

        // The Style tab: a browser's frame with the page's address.
        page().inspector()->tapTab(0);
        click(namedButton(page().inspector(), "Frame"));
        co_await until([this] { return state().settings.browserFrame; }, "the frame");
        auto* kinds = page().inspector()->findChild<SegmentStrip*>("frame-kind");
        // findChild also returns hidden widgets, so finding the strip does not yet prove that the
        // user can see it.
        if (!kinds || !kinds->isVisible()) throw JourneyFailure("no kinds of frame");
        click(kinds->option(1));
        co_await until([this] { return state().settings.frameKind == std::int64_t(FrameKind::Browser); }, "a browser");
        auto* field = page().inspector()->findChild<QWidget*>("frame-address");
        QLineEdit* address = field ? field->findChild<QLineEdit*>() : nullptr;
        if (!address || !address->isVisible()) throw JourneyFailure("no address field");
        address->setFocus();
        // Typing replaces the selection, so the address ends up as exactly what is typed, whatever
        // the field held before.
        address->selectAll();
        QTest::keyClicks(address, "docs.example.org/start");
        QTest::keyClick(address, Qt::Key_Return);
        co_await until([this] { return state().settings.frameUrl == "docs.example.org/start"; }, "the address");

        // The Canvas tab: the size for a social card.
        page().inspector()->tapTab(2);
        click(namedButton(page().inspector(), "Social card 1200 × 630"));
        co_await until([this] { return state().settings.width == 1200 && state().settings.height == 630; }, "the social card");

        co_await key(QKeySequence(Qt::CTRL | Qt::Key_E));
        (void)co_await exportDialog();
        // Keys go to the open dialog, else to the window, so Return is sent only after the export
        // dialog has been awaited.
        co_await key(QKeySequence(Qt::Key_Return));
        choose(co_await fileDialog(), path("card.png"));
        // The file can exist before the command has finished with it, so both conditions are
        // needed.
        co_await until([this] { return QFile::exists(path("card.png")) && !state().busy; }, "the export");
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_S));
        choose(co_await fileDialog(), path("card.pexiltrove"));
        co_await until([this] { return QFile::exists(path("card.pexiltrove")) && !state().busy; }, "the project");
        co_await idle();
        quit();
    });

    QFile saved(path("card.pexiltrove"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const EditorProject project = LocalProjectLoader::decode(saved.readAll());
    // Fatal, because the checks below index both entries.
    ASSERT_EQ(project.annotations.size(), 2u);
    EXPECT_EQ(project.annotations[0].kind, Kind::Spotlight);
    EXPECT_TRUE(project.annotations[0].round);
    EXPECT_EQ(project.annotations[1].kind, Kind::Loupe);
    EXPECT_EQ(project.annotations[1].zoom, 3);
    EXPECT_TRUE(project.annotations[1].line);
    EXPECT_EQ(project.settings.frameKind, std::int64_t(FrameKind::Browser));
    EXPECT_EQ(project.settings.frameUrl, "docs.example.org/start");
    // The file on disk: the picture at the card's size, exactly as the project draws it.
    QFile written(path("card.png"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_EQ(testimages::decode(bytes).size(), QSize(1200, 630));
    const ImageHandle image = ImageLoader::loadNow(project.bytes);
    // Compared byte for byte: drawing the saved project again, objects included, must encode to
    // the very file the app exported.
    EXPECT_EQ(bytes, CompositionExport::renderAndEncode(*image, project.settings, ExportFormat::Png, nullptr, {},
                                                        &project.annotations));
    // Without this, the comparison above would also pass if both renderings left the objects out.
    EXPECT_NE(bytes, CompositionExport::renderAndEncode(*image, project.settings, ExportFormat::Png)) << "the objects are in it";

    // On another machine (no session): the project opened from its file, all of it back.
    ASSERT_TRUE(QFile::remove(sessionFile()));
    relaunch();
    run([&, this]() -> QCoro::Task<> {
        co_await idle();
        // A restored session would already satisfy the wait for a source below, and the project
        // file would go untested.
        if (state().source) throw JourneyFailure("a session came back");
        co_await key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
        choose(co_await fileDialog(), path("card.pexiltrove"));
        co_await until([this] { return state().source && !state().busy; }, "the project opened");
        co_await idle();
        // Compares the lists themselves, not the pointer to them.
        EXPECT_EQ(*state().annotations, project.annotations);
        EXPECT_EQ(state().settings, project.settings);
        quit();
    });
}

}  // namespace
}  // namespace pexiltrove
