/*
 * Runs the middle of the editor around one stored page state and one viewport. setState() takes
 * each new state, decides which children show and ends in relayout(), which measures the canvas
 * and calls viewChanged(). Zoom, pan and crop mode go straight to viewChanged(), which hands the
 * same box and settings to the preview, the drawing layer and the crop overlay so that they line
 * up. Edits travel outwards, through the settings sink, the callbacks or the actions, and what is
 * drawn is always read from the stored state. The children must all exist before the first
 * setState().
 */
#include "editor/ui/canvas/editor_canvas.h"

#include "editor/state/shot_cards.h"

#include "app_media/qt_file_drop.h"
#include "editor/model/crop_frame.h"
#include "editor/render/annotation_painter.h"
#include "editor/render/composition_layout.h"
#include "editor/state/editor_actions.h"
#include "editor/state/settings_sink.h"
#include "editor/ui/canvas/backdrops.h"
#include "editor/ui/canvas/canvas_overlays.h"
#include "editor/ui/canvas/canvas_stage.h"
#include "editor/ui/canvas/composition_preview.h"
#include "editor/ui/canvas/annotation_layer.h"
#include "editor/ui/canvas/pill.h"
#include "editor/ui/canvas/style_bar.h"
#include "editor/ui/canvas/tool_strip.h"
#include "editor/objects/object_kind.h"
#include "editor/ui/canvas/crop_overlay.h"
#include "editor/ui/canvas/empty_canvas.h"
#include "editor/ui/controls/studio_field.h"
#include "editor/ui/controls/studio_segments.h"
#include "editor/ui/controls/tabular_label.h"
#include "editor/ui/export/export_drag.h"
#include "editor/ui/number_text.h"
#include "editor/ui/page_view_state.h"
#include "theme/app_theme.h"
#include "theme/brand_mark.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QGridLayout>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace pexiltrove {
namespace {

// "Drag out": pressed and dragged, it takes the finished picture to another
// app or a folder. The preview itself pans when dragged, so the picture has
// a handle of its own. A mouse gesture: the keyboard has Export.
class DragOutHandle final : public QWidget {
public:
    // Takes a callback instead of the canvas, so the handle knows only that a drag began; what is
    // dragged, and whether anything may be, is decided in EditorCanvas::dragOut().
    DragOutHandle(std::function<void()> onDrag, QWidget* parent) : QWidget(parent), onDrag_(std::move(onDrag))
    {
        setObjectName(QStringLiteral("drag-out"));
        setFixedHeight(28);
        setCursor(Qt::OpenHandCursor);
        setToolTip(EditorCanvas::tr("Drag the finished picture to another app or a folder"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(10, 0, 12, 0);
        row->setSpacing(4);
        auto* icon = new QLabel(this);
        icon->setPixmap(AppTheme::icon(QStringLiteral("drag_indicator"), AppTheme::color(AppTheme::Muted), 16).pixmap(16, 16));
        row->addWidget(icon);
        row->addWidget(AppTheme::label(EditorCanvas::tr("Drag out"), AppTheme::Type::GroupTitle, AppTheme::Ink, this));
    }

protected:
    void paintEvent(QPaintEvent*) override { paintPill(this, underMouse() ? AppTheme::FieldFill : AppTheme::White); }
    // The fill depends on underMouse(), so entering and leaving must each ask for a repaint, or
    // the hover colour would lag behind the pointer.
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }
    void mousePressEvent(QMouseEvent* event) override
    {
        // Only a left press arms the handle; with another button pressedAt_ stays empty and the
        // moves that follow are ignored.
        if (event->button() == Qt::LeftButton) pressedAt_ = event->position();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // The distance is horizontal plus vertical travel. With a start distance of 10, a move of
        // 6 right and 4 down starts the drag, while 5 and 4 does not, so a shaky click drags
        // nothing.
        if (!pressedAt_ || (event->position() - *pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
        // Disarmed before the call, because the drag runs an event loop of its own and the release
        // may never reach this widget. Still armed, a later move could start a second drag from
        // the old press.
        pressedAt_.reset();
        onDrag_();
    }
    void mouseReleaseEvent(QMouseEvent*) override { pressedAt_.reset(); }

private:
    std::function<void()> onDrag_;
    std::optional<QPointF> pressedAt_;
};

QPushButton* textButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setProperty("variant", QStringLiteral("text"));
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(30);
    return button;
}

}  // namespace

bool shouldResetView(const EditorPageState& before, const EditorPageState& after)
{
    // Rotation, crop and every other setting are left out on purpose of the comparison: changing
    // them keeps the user's zoom and pan. Going from 1200 × 800 to 800 × 1200 resets the view,
    // since both sides differ.
    return before.source != after.source || before.settings.width != after.settings.width ||
           before.settings.height != after.settings.height;
}

EditorCanvas::EditorCanvas(EditorActions& actions, QWidget* parent) : QWidget(parent), actions_(actions)
{
    setObjectName(QStringLiteral("editor-canvas"));
    setAcceptDrops(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());

    // Siblings stack in the order they are made, and viewChanged() raises only the drop overlay
    // and the busy bar. A new child of the stage must therefore be created at the place in this
    // sequence where it should lie.
    stage_ = new CanvasStage(viewport_, [this] { viewChanged(); }, this);
    empty_ = new EmptyCanvas([this] { actions_.importImage(); }, [this] { actions_.sample(); }, stage_);
    preview_ = new CompositionPreview(stage_);
    preview_->hide();
    overlay_ = new DropOverlay(stage_);
    overlay_->hide();
    busyBar_ = new BusyBar(stage_);
    busyBar_->hide();
    annotations_ = new AnnotationLayer(stage_);
    annotations_->hide();
    // The sink brackets a drag from begin to end, but the changed objects themselves leave through
    // onAnnotationsChanged. sink_ is set after construction and may stay null, so each callback
    // tests it when it runs.
    annotations_->onBegin = [this] {
        if (sink_) sink_->beginGesture();
    };
    annotations_->onChange = [this](Annotations next) {
        if (onAnnotationsChanged) onAnnotationsChanged(std::move(next));
    };
    annotations_->onPickCard = [this](int index) {
        if (onPickShot) onPickShot(index);
    };
    annotations_->onEnd = [this] {
        if (sink_) sink_->endGesture();
    };
    toolStrip_ = new ToolStrip(stage_);
    toolStrip_->hide();
    toolStrip_->onTool = [this](AnnotationLayer::Tool tool) { annotations_->setTool(tool); };
    // The condition is handed over as a function, so it can be asked against the state of the
    // moment: the tool keys are meant to work only with an image and outside cropping.
    toolStrip_->addKeysTo(this, [this] { return state_ && state_->image && !cropping_; });
    annotations_->onToolChanged = [this](AnnotationLayer::Tool tool) { toolStrip_->setTool(tool); };
    crop_ = new CropOverlay(stage_);
    crop_->hide();
    crop_->onBegin = [this] {
        if (sink_) sink_->beginGesture();
    };
    // The new crop is built from the current settings and sent to the sink, not kept here. The
    // overlay gets its frame back from state_->settings in viewChanged(), which leaves the
    // settings as the one record of the crop.
    crop_->onChange = [this](const QRectF& kept) {
        if (sink_ && state_) sink_->update(CropFrame::withKept(state_->settings, kept));
    };
    crop_->onEnd = [this] {
        if (sink_) sink_->endGesture();
    };
    crop_->onDone = [this] { setCropping(false); };
    column->addWidget(stage_, 1);
    // Must come after the drawing layer is made: buildFooter() assigns annotations_->onStyleShown
    // directly. The other footer callbacks reach the layer only when they are called.
    column->addWidget(buildFooter());
    // Last, because it touches the header, the footer and every child of the stage. It also gives
    // state_ a value, without which relayout() does nothing.
    setState(EditorPageState{});
}

EditorCanvas::~EditorCanvas() = default;

void EditorCanvas::dragOut()
{
    // A quick first frame is never dragged out, nor an image whose redactions
    // are still being burned in: each is whole in a moment.
    if (!state_ || !state_->image || state_->image->isReduced() || state_->busy || state_->burning) return;
    const EditorPageState state = *state_;  // the drag runs its own loop; states may change meanwhile
    ExportDrag::start(dragOut_, state);
}

QWidget* EditorCanvas::buildHeader()
{
    auto* header = new QWidget(this);
    // The height comes from CanvasViewport because relayout() gives the viewport the whole
    // widget's size, not the stage's; header and viewport have to work from the same number. The
    // footer does likewise.
    header->setFixedHeight(int(CanvasViewport::kHeaderHeight));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(20, 0, 20, 0);
    row->setSpacing(8);
    const QColor muted = AppTheme::color(AppTheme::Muted);
    row->addWidget(new BrandMark(17, muted, muted, header));
    row->addWidget(AppTheme::label(tr("CANVAS"), AppTheme::Type::CaptionStrong, AppTheme::Muted, header));
    row->addStretch(1);

    dragOut_ = new DragOutHandle([this] { dragOut(); }, header);
    row->addWidget(dragOut_);
    auto* pill = new Pill(28, header);
    auto* pillRow = new QHBoxLayout(pill);
    pillRow->setContentsMargins(12, 0, 12, 0);
    sizePill_ = new TabularLabel(pill);
    sizePill_->setObjectName(QStringLiteral("canvas-size"));
    sizePill_->setFont(AppTheme::font(AppTheme::Type::Value, font()));
    pillRow->addWidget(sizePill_);
    row->addWidget(pill);
    return header;
}

QWidget* EditorCanvas::buildFooter()
{
    auto* footer = new QWidget(this);
    footer->setFixedHeight(int(CanvasViewport::kFooterHeight));
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    // The lock note, zoom pill, style bar and crop bar share this row and take turns in it. The
    // stretches at both ends centre whatever is showing; setState(), setCropping() and showStyle()
    // choose it.
    row->addStretch(1);

    lockNote_ = new QWidget(footer);
    auto* note = new QHBoxLayout(lockNote_);
    note->setContentsMargins(0, 0, 0, 0);
    note->setSpacing(6);
    auto* lock = new QLabel(lockNote_);
    lock->setPixmap(AppTheme::icon(QStringLiteral("lock"), AppTheme::color(AppTheme::Muted), 14).pixmap(14, 14));
    note->addWidget(lock);
    note->addWidget(AppTheme::label(tr("On your device. Always."),
                                    AppTheme::Type::ControlLabel, AppTheme::Muted, lockNote_));
    row->addWidget(lockNote_);

    zoomPill_ = new Pill(40, footer);
    auto* controls = new QHBoxLayout(zoomPill_);
    controls->setContentsMargins(6, 0, 8, 0);
    controls->setSpacing(2);
    auto* out = iconButton(QStringLiteral("remove"), tr("Zoom out"), zoomPill_);
    zoomLevel_ = new TabularLabel(zoomPill_);
    zoomLevel_->setObjectName(QStringLiteral("zoom-level"));
    zoomLevel_->setFont(AppTheme::font(AppTheme::Type::Value, font()));
    // A fixed width keeps the zoom buttons from shifting under the pointer as the readout gains or
    // loses a digit.
    zoomLevel_->setFixedWidth(52);
    auto* in = iconButton(QStringLiteral("add"), tr("Zoom in"), zoomPill_);
    auto* divider = new QWidget(zoomPill_);
    divider->setFixedSize(1, 18);
    divider->setAutoFillBackground(true);
    QPalette line = divider->palette();
    line.setColor(QPalette::Window, AppTheme::color(AppTheme::Hairline));
    divider->setPalette(line);
    //: Zoom the preview so that the whole canvas fits.
    auto* fit = textButton(tr("Fit"), zoomPill_);
    fit->setObjectName(QStringLiteral("zoom-fit"));
    auto* actual = textButton(numberText(100) + percentSuffix(), zoomPill_);
    actual->setObjectName(QStringLiteral("zoom-actual"));
    actual->setToolTip(tr("Actual pixels"));
    out->setObjectName(QStringLiteral("zoom-out"));
    in->setObjectName(QStringLiteral("zoom-in"));
    controls->addWidget(out);
    controls->addWidget(zoomLevel_);
    controls->addWidget(in);
    controls->addSpacing(4);
    controls->addWidget(divider);
    controls->addSpacing(4);
    controls->addWidget(fit);
    controls->addWidget(actual);
    styleBar_ = new StyleBar(footer);
    styleBar_->hide();
    styleBar_->onChoice = [this](const StyleChoice& choice) { annotations_->choose(choice); };
    styleBar_->onBeginChoosing = [this] { annotations_->beginChoosing(); };
    styleBar_->onEndChoosing = [this] { annotations_->endChoosing(); };
    // The shown style may have no colour of its own; the bar then gets the default one, so it
    // always has a colour to start from.
    styleBar_->shownColour = [this] { return annotations_->shownStyle().color.value_or(Annotation::kDefaultColor); };
    annotations_->onStyleShown = [this] { showStyle(); };
    row->addWidget(styleBar_);
    row->addWidget(zoomPill_);
    cropBar_ = buildCropBar(footer);
    cropBar_->hide();
    row->addWidget(cropBar_);
    row->addStretch(1);

    connect(out, &QToolButton::clicked, this, [this] { zoomOut(); });
    connect(in, &QToolButton::clicked, this, [this] { zoomIn(); });
    connect(fit, &QPushButton::clicked, this, [this] { fitToStage(); });
    connect(actual, &QPushButton::clicked, this, [this] { actualPixels(); });
    return footer;
}

QWidget* EditorCanvas::toolStrip() const
{
    return toolStrip_;
}

QWidget* EditorCanvas::styleBar() const
{
    return styleBar_;
}

void EditorCanvas::showStyle()
{
    // A tool in hand or a selected object is enough to bring up the style bar, which then takes
    // the place of the zoom controls.
    const bool drawing = annotations_->tool() || !annotations_->selection().empty();
    styleBar_->setVisible(drawing && !cropping_ && state_ && state_->image);
    zoomPill_->setVisible(!styleBar_->isVisible() && !cropping_ && state_ && state_->image);
    // Hidden (nothing drawn or picked up: a slider drag, say), its buttons wait until it shows.
    if (styleBar_->isHidden()) return;
    // Without a shown tool the bar is not told anything and keeps the buttons it was last given.
    if (const AnnotationLayer::Tool tool = annotations_->shownTool()) styleBar_->showFor(objectKind(*tool), annotations_->shownStyle());
}

QWidget* EditorCanvas::buildCropBar(QWidget* parent)
{
    auto* bar = new Pill(40, parent);
    bar->setObjectName(QStringLiteral("crop-bar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(6);
    //: The shapes a crop on the canvas can keep: any, the picture's own, or a ratio.
    auto* shapes = new StudioSegments<CropShape>({{CropShape::Free, tr("Free")},
                                                  {CropShape::Original, tr("Original")},
                                                  {CropShape::Square, QStringLiteral("1:1")},
                                                  {CropShape::FourThree, QStringLiteral("4:3")},
                                                  {CropShape::SixteenNine, QStringLiteral("16:9")}},
                                                 [this](const CropShape& shape) { setCropShape(shape); }, bar);
    shapes->setAccessibleName(tr("Crop shape"));
    shapes->setFixedWidth(300);
    // Kept as a pointer to the base strip, so the header needs no StudioSegments. setCropping()
    // and setCropShape() cast it back, and those casts hold only while this is a
    // StudioSegments<CropShape>.
    cropShapes_ = shapes;
    row->addWidget(shapes);
    auto* done = new QPushButton(tr("Done"), bar);
    done->setObjectName(QStringLiteral("crop-done"));
    done->setProperty("variant", QStringLiteral("filled"));
    done->setCursor(Qt::PointingHandCursor);
    connect(done, &QPushButton::clicked, this, [this] { setCropping(false); });
    row->addWidget(done);
    return bar;
}

void EditorCanvas::setCropping(bool cropping)
{
    // A request to crop without a sink, a state or an image turns into false here, so it either
    // does nothing or ends a crop in progress. Callers need not check first.
    cropping = cropping && sink_ && state_ && state_->image;
    if (cropping == cropping_) return;
    cropping_ = cropping;
    // Finished from the crop or its bar: the focus goes back to the picture, not to the next control.
    const QWidget* focus = window()->focusWidget();
    // Worked out before anything is hidden, since hiding the focused widget makes Qt move the
    // focus elsewhere and the answer would be lost.
    const bool focusInCrop = focus && (focus == crop_ || crop_->isAncestorOf(focus) || cropBar_->isAncestorOf(focus));
    crop_->setVisible(cropping);
    cropBar_->setVisible(cropping);
    annotations_->setVisible(!cropping && state_ && state_->image);
    toolStrip_->setVisible(!cropping && state_ && state_->image);
    zoomPill_->setVisible(!cropping && state_ && state_->image);
    showStyle();
    // The chosen shape outlives a crop, so the strip is set to it again each time the mode
    // changes.
    static_cast<StudioSegments<CropShape>*>(cropShapes_)->setSelected(cropShape_);
    // Switches the preview between the cropped and the whole picture, and gives the overlay its
    // geometry and frame before it takes the focus.
    viewChanged();
    if (cropping) crop_->setFocus(Qt::OtherFocusReason);
    else if (focusInCrop) stage_->setFocus(Qt::OtherFocusReason);
}

void EditorCanvas::setCropShape(CropShape shape)
{
    // Stored first, because cropAspect() reads it on the lines below.
    cropShape_ = shape;
    static_cast<StudioSegments<CropShape>*>(cropShapes_)->setSelected(shape);
    crop_->setAspect(cropAspect());
    // A shape is kept at once: the largest part of it, in the middle.
    if (const std::optional<double> aspect = cropAspect(); aspect && sink_ && state_ && state_->image) {
        // Free has no aspect and leaves the kept part as it is. For 1:1 on a picture of 400 × 300,
        // the largest square is 300 wide, so three quarters of the width is kept. This is a single
        // update, with no gesture around it, and it does not depend on crop mode being on.
        sink_->update(CropFrame::withKept(state_->settings, CropFrame::withAspect(*aspect, shownPictureSize())));
    }
}

std::optional<double> EditorCanvas::cropAspect() const
{
    switch (cropShape_) {
    case CropShape::Free: return std::nullopt;
    case CropShape::Original: {
        // Uses the picture as turned, so an image of 4000 × 3000 with rotation 1 gives 3000 / 4000
        // = 0.75. An empty size gives no aspect, which also avoids dividing by zero.
        const QSizeF shown = shownPictureSize();
        return shown.isEmpty() ? std::nullopt : std::optional(shown.width() / shown.height());
    }
    case CropShape::Square: return 1.0;
    case CropShape::FourThree: return 4.0 / 3.0;
    case CropShape::SixteenNine: return 16.0 / 9.0;
    }
    return std::nullopt;
}

QSizeF EditorCanvas::shownPictureSize() const
{
    if (!state_ || !state_->image) return {};
    const QSizeF size(state_->image->size());
    // An odd rotation lays the picture on its side, so width and height change places; an even one
    // keeps them.
    return state_->settings.rotation % 2 ? size.transposed() : size;
}

EditorSettings EditorCanvas::shownSettings() const
{
    // state_ must hold a value: it is read without a check, and viewChanged() calls this only once
    // it has an image.
    if (!cropping_) return state_->settings;
    // Changes a copy: the real crop stays in state_->settings, from where the overlay takes the
    // kept part, and the preview returns to it when cropping ends.
    return state_->settings.copyWith({.cropLeft = 0.0, .cropTop = 0.0, .cropRight = 0.0, .cropBottom = 0.0, .fill = false});
}

void EditorCanvas::setState(const EditorPageState& state)
{
    // Compared before state_ is overwritten, as the old state is needed. The first state always
    // resets the view.
    const bool reset = !state_ || shouldResetView(*state_, state);
    state_ = state;
    if (reset) viewport_.reset();
    sizePill_->setText(QStringLiteral("%1 × %2").arg(state.settings.width).arg(state.settings.height));
    const bool hasImage = bool(state.image);
    // The window's focus may sit in the empty state while a file dialog has
    // it; gone, the focus would come back to a hidden button. The picture takes it.
    QWidget* remembered = window()->focusWidget();
    const bool emptyHeldFocus = hasImage && remembered && empty_->isAncestorOf(remembered);
    empty_->setVisible(!hasImage);
    lockNote_->setVisible(!hasImage);
    dragOut_->setVisible(hasImage);
    dragOut_->setEnabled(hasImage && !state.image->isReduced());
    stage_->setInteractive(hasImage);
    stage_->setDescription(compositionDescription(state));
    // Losing the image ends a crop. It runs after state_ is replaced, because setCropping()
    // decides from the new state what to show; a new state that still has an image lets the crop
    // go on.
    if (!hasImage) setCropping(false);
    annotations_->setVisible(hasImage && !cropping_);
    toolStrip_->setVisible(hasImage && !cropping_);
    zoomPill_->setVisible(hasImage && !cropping_);
    showStyle();
    busyBar_->setVisible(state.busy);
    if (emptyHeldFocus) stage_->setFocus(Qt::OtherFocusReason);
    relayout();
}

void EditorCanvas::keyPressEvent(QKeyEvent* event)
{
    if (!state_ || !state_->image) return QWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Plus:
    // On many keyboards plus shares its key with the equals sign, and underscore with minus, so
    // both work with or without Shift.
    case Qt::Key_Equal: return zoomIn();
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return zoomOut();
    case Qt::Key_0: return fitToStage();
    case Qt::Key_1: return actualPixels();
    // QWidget ignores the key, which lets Qt offer it to the parent.
    default: QWidget::keyPressEvent(event);
    }
}

void EditorCanvas::zoomIn()
{
    // Zooming alters only viewport_, so viewChanged() is enough; relayout() is for a new widget or
    // canvas size. The other three zoom controls follow the same pattern.
    viewport_.zoomIn();
    viewChanged();
}

void EditorCanvas::zoomOut()
{
    viewport_.zoomOut();
    viewChanged();
}

void EditorCanvas::fitToStage()
{
    viewport_.fitToStage();
    viewChanged();
}

void EditorCanvas::actualPixels()
{
    viewport_.actualPixels();
    viewChanged();
}

void EditorCanvas::relayout()
{
    if (!state_) return;
    viewport_.layout(QSizeF(size()), QSizeF(state_->settings.width, state_->settings.height));
    const QRect stageArea(QPoint(0, 0), stage_->size());
    empty_->setGeometry(stageArea);
    overlay_->setGeometry(stageArea);
    busyBar_->setGeometry(0, 0, stageArea.width(), BusyBar::kHeight);
    viewChanged();
}

void EditorCanvas::viewChanged()
{
    zoomLevel_->setText(viewport_.readout());
    if (state_ && state_->image) {
        const EditorSettings shown = shownSettings();
        // Painter, cards and the layout below all use the same shown settings. Passing
        // state_->settings to one of them would pull the objects and handles off the picture while
        // cropping.
        preview_->setView(CompositionPainter(state_->image, shown, state_->picture, state_->annotations, cardsOf(*state_, shown)),
                          viewport_.boxOnStage(),
                          viewport_.boxInChild().size());
        // Where the picture lies on the stage, as the preview draws it: for the drawing layer and the crop.
        const QRectF box = viewport_.boxOnStage();
        const QSizeF canvas(double(shown.width), double(shown.height));
        const CompositionLayout layout = editedLayout(canvas, *state_, shown);
        // Turns canvas pixels into stage units. A box 600 wide for a canvas of 1200 gives 0.5, so
        // a card 100 from the canvas's left edge lies 50 from the box's.
        const double scale = box.width() / canvas.width();
        std::vector<std::pair<int, QRectF>> others;
        if (const CompositionRenderer::Cards cards = cardsOf(*state_, shown); !cards.empty()) {
            const auto layouts = CompositionLayout::computeCards(canvas, CompositionRenderer::shapesOf(cards), shown);
            for (int i = 0; i < int(layouts.size()); ++i) {
                // The card being edited is skipped, but the others keep their index among all the
                // cards, since a click reports that index through onPickShot.
                if (i == state_->shotIndex) continue;
                const QRectF& card = layouts[std::size_t(i)].card;
                others.emplace_back(i, QRectF(box.topLeft() + card.topLeft() * scale, card.size() * scale));
            }
        }
        // Called with an empty list too, so that cards from an earlier state do not stay
        // clickable.
        annotations_->setOtherCards(std::move(others));
        // The whole picture: the layout's image box, scaled as the box is.
        const QRectF picture(box.topLeft() + layout.imageBox.topLeft() * scale, layout.imageBox.size() * scale);
        // The layer covers the stage from its origin, which makes stage coordinates and the
        // layer's own the same.
        annotations_->setGeometry(QRect(QPoint(0, 0), stage_->size()));
        // Qt applies these from left to right: source to canvas, then scale, then shift. With
        // scale 0.5 and the box at (30, 20), canvas point (100, 40) lands at (80, 40). Shifting
        // before scaling would halve the offset as well.
        annotations_->setFrame(sourceToTarget(layout, shown.rotation) * QTransform::fromScale(scale, scale) *
                                   QTransform::fromTranslate(box.left(), box.top()),
                               state_->annotations, picture, box);
        // The tools on the side a line of text starts from, in columns where the stage is short.
        toolStrip_->flow(stage_->height() - 16);
        const QSize strip = toolStrip_->sizeHint();
        const int stripX = layoutDirection() == Qt::RightToLeft ? stage_->width() - 12 - strip.width() : 12;
        // Centred in height but never nearer the top than 8: a strip of 400 on a stage of 600
        // starts at 100.
        toolStrip_->setGeometry(stripX, std::max(8, (stage_->height() - strip.height()) / 2), strip.width(), strip.height());
        if (cropping_) {
            crop_->setGeometry(QRect(QPoint(0, 0), stage_->size()));
            // The kept part comes from the real settings, because the shown ones have their crop
            // cleared and would give the whole picture.
            crop_->setFrame(picture, shownPictureSize(), CropFrame::kept(state_->settings));
            crop_->setAspect(cropAspect());
        }
    } else {
        preview_->hide();
    }
    // The overlays stay on top of the preview. (The drawing layer, the tools and
    // the crop are made after it, so above it: raised here, each would have the
    // whole stage painted again on every frame.)
    overlay_->raise();
    busyBar_->raise();
    // The stage (dots and the box's shadow) needs painting only when the box moved.
    const std::optional<QRectF> box = state_ && state_->image ? std::optional(viewport_.boxOnStage()) : std::nullopt;
    // An image that goes away turns the box into nothing, which also counts as a move and repaints
    // the stage once.
    if (box != stagedBox_) {
        stagedBox_ = box;
        stage_->update();
    }
}

void EditorCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kCanvasBackdrop);
}

void EditorCanvas::resizeEvent(QResizeEvent*)
{
    // Qt has already run the layout when this handler is called, so stage_ has its new size.
    relayout();
}

void EditorCanvas::setDragging(bool dragging)
{
    if (dragging == dragging_) return;
    dragging_ = dragging;
    overlay_->setVisible(dragging);
    overlay_->raise();
}

void EditorCanvas::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag without local files is not accepted, and the drop overlay stays hidden.
    if (QtFileDrop::localPaths(event->mimeData()).isEmpty()) return;
    event->acceptProposedAction();
    setDragging(true);
}

void EditorCanvas::dragMoveEvent(QDragMoveEvent* event)
{
    if (!QtFileDrop::localPaths(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void EditorCanvas::dragLeaveEvent(QDragLeaveEvent*)
{
    setDragging(false);
}

void EditorCanvas::dropEvent(QDropEvent* event)
{
    // A drop is not followed by a leave event, so the overlay is taken down here, before the check
    // that may return early.
    setDragging(false);
    const QStringList paths = QtFileDrop::localPaths(event->mimeData());
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    // Several images: the same look on each, in a batch; one: it is the new image.
    if (paths.size() > 1 && onManyDropped) return onManyDropped(paths);
    // Several files also end up here when onManyDropped is not set; only the first is then used.
    actions_.dropImage(paths.first());
}

}  // namespace pexiltrove
