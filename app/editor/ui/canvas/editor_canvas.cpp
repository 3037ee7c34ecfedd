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

// A rounded pill with a hairline border over all of `widget`.
void paintPill(QWidget* widget, AppTheme::Role fill)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AppTheme::color(AppTheme::Hairline), 1));
    painter.setBrush(AppTheme::color(fill));
    const QRectF frame = QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(frame, frame.height() / 2, frame.height() / 2);
}

// A white pill, for the size and the zoom controls.
class Pill final : public QWidget {
public:
    Pill(int height, QWidget* parent) : QWidget(parent) { setFixedHeight(height); }

protected:
    void paintEvent(QPaintEvent*) override { paintPill(this, AppTheme::White); }
};

// "Drag out": pressed and dragged, it takes the finished picture to another
// app or a folder. The preview itself pans when dragged, so the picture has
// a handle of its own. A mouse gesture: the keyboard has Export.
class DragOutHandle final : public QWidget {
public:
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
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) pressedAt_ = event->position();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!pressedAt_ || (event->position() - *pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
        pressedAt_.reset();
        onDrag_();
    }
    void mouseReleaseEvent(QMouseEvent*) override { pressedAt_.reset(); }

private:
    std::function<void()> onDrag_;
    std::optional<QPointF> pressedAt_;
};

QToolButton* iconButton(const QString& icon, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(AppTheme::icon(icon));
    button->setIconSize(QSize(18, 18));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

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
    toolStrip_ = buildToolStrip(stage_);
    toolStrip_->hide();
    crop_ = new CropOverlay(stage_);
    crop_->hide();
    crop_->onBegin = [this] {
        if (sink_) sink_->beginGesture();
    };
    crop_->onChange = [this](const QRectF& kept) {
        if (sink_ && state_) sink_->update(CropFrame::withKept(state_->settings, kept));
    };
    crop_->onEnd = [this] {
        if (sink_) sink_->endGesture();
    };
    crop_->onDone = [this] { setCropping(false); };
    column->addWidget(stage_, 1);
    column->addWidget(buildFooter());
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
    styleBar_ = buildStyleBar(footer);
    styleBar_->hide();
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

QWidget* EditorCanvas::buildToolStrip(QWidget* parent)
{
    using Tool = AnnotationLayer::Tool;
    struct ToolRow {
        Tool tool;
        const char* icon;
        QString name;
        Qt::Key key;
    };
    const ToolRow rows[] = {
        {Tool::Select, "near_me", tr("Select"), Qt::Key_V},        {Tool::Arrow, "north_east", tr("Arrow"), Qt::Key_A},
        {Tool::Line, "horizontal_rule", tr("Line"), Qt::Key_L},    {Tool::Rect, "crop_square", tr("Rectangle"), Qt::Key_R},
        {Tool::Ellipse, "radio_button_unchecked", tr("Ellipse"), Qt::Key_O},
        {Tool::Text, "title", tr("Text"), Qt::Key_T},              {Tool::Highlight, "highlight", tr("Highlight"), Qt::Key_H},
        {Tool::Step, "looks_one", tr("Numbered step"), Qt::Key_N}, {Tool::Pen, "gesture", tr("Pen"), Qt::Key_P},
        {Tool::Redact, "visibility_off", tr("Redact"), Qt::Key_X},  {Tool::Spotlight, "vignette", tr("Spotlight"), Qt::Key_S},
        {Tool::Loupe, "zoom_in", tr("Magnifier"), Qt::Key_M},
    };
    auto* strip = new Pill(0, parent);
    strip->setObjectName(QStringLiteral("tool-strip"));
    strip->setAccessibleName(tr("Drawing tools"));
    strip->setMinimumHeight(0);
    strip->setMaximumHeight(QWIDGETSIZE_MAX);
    auto* grid = new QGridLayout(strip);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setSpacing(2);
    std::vector<QToolButton*> buttons;
    for (const ToolRow& row : rows) {
        auto* button = iconButton(QString::fromLatin1(row.icon), QStringLiteral("%1 (%2)").arg(row.name, QKeySequence(row.key).toString(QKeySequence::NativeText)), strip);
        button->setObjectName(QStringLiteral("tool-") + QString::fromLatin1(row.icon));
        button->setAccessibleName(row.name);
        button->setCheckable(true);
        button->setChecked(row.tool == Tool::Select);
        buttons.push_back(button);
        connect(button, &QToolButton::clicked, this, [this, tool = row.tool] { annotations_->setTool(tool); });
        auto* key = new QAction(row.name, this);
        key->setShortcut(QKeySequence(row.key));
        key->setShortcutContext(Qt::WindowShortcut);
        connect(key, &QAction::triggered, this, [this, tool = row.tool] {
            if (!state_ || !state_->image || cropping_) return;
            annotations_->setTool(tool);
        });
        addAction(key);
    }
    annotations_->onToolChanged = [buttons, rows](Tool tool) {
        for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->setChecked(rows[i].tool == tool);
    };
    toolButtons_ = buttons;
    flowTools(QWIDGETSIZE_MAX);
    return strip;
}

void EditorCanvas::flowTools(int height)
{
    if (toolButtons_.empty()) return;
    QWidget* strip = toolButtons_.front()->parentWidget();
    auto* grid = static_cast<QGridLayout*>(strip->layout());
    const QMargins margins = grid->contentsMargins();
    const int step = toolButtons_.front()->sizeHint().height() + grid->spacing();
    const int count = int(toolButtons_.size());
    const int fit = std::max(1, (height - margins.top() - margins.bottom() + grid->spacing()) / std::max(step, 1));
    const int columns = (count + fit - 1) / fit;
    if (columns == toolColumns_) return;
    toolColumns_ = columns;
    const int rows = (count + columns - 1) / columns;
    for (QToolButton* button : toolButtons_) grid->removeWidget(button);
    for (int i = 0; i < count; ++i) grid->addWidget(toolButtons_[std::size_t(i)], i % rows, i / rows);
    grid->invalidate();
    grid->activate();
    strip->adjustSize();
}

QWidget* EditorCanvas::buildStyleBar(QWidget* parent)
{
    auto* bar = new Pill(40, parent);
    bar->setObjectName(QStringLiteral("style-bar"));
    bar->setAccessibleName(tr("Drawing style"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(2);
    // A short palette that reads on light and on dark screenshots.
    const std::pair<QRgb, QString> colours[] = {
        {0xFFE5383B, tr("Red")},   {0xFFF77F00, tr("Orange")}, {0xFFFFD400, tr("Yellow")}, {0xFF2E9E48, tr("Green")},
        {0xFF1E88E5, tr("Blue")},  {0xFF172442, tr("Black")},  {0xFFFFFFFF, tr("White")},
    };
    // A checkable button of the bar, its icon drawn by `draw` on 36 × 36.
    const auto choice = [bar](const char* kind, const QString& name, const std::function<void(QPainter&)>& draw) {
        auto* button = new QToolButton(bar);
        button->setObjectName(QString::fromLatin1(kind));
        button->setCheckable(true);
        button->setAccessibleName(name);
        button->setToolTip(name);
        button->setFixedSize(26, 26);
        QPixmap icon(36, 36);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        painter.end();
        button->setIcon(QIcon(icon));
        button->setIconSize(QSize(18, 18));
        return button;
    };
    for (const auto& [rgb, name] : colours) {
        auto* swatch = choice("style-colour", name, [rgb = rgb](QPainter& painter) {
            painter.setPen(QPen(AppTheme::color(AppTheme::Hairline), 2));
            painter.setBrush(QColor::fromRgba(rgb));
            painter.drawEllipse(QRectF(4, 4, 28, 28));
        });
        swatch->setProperty("rgb", uint(rgb));
        connect(swatch, &QToolButton::clicked, this, [this, rgb = rgb] { annotations_->choose({.color = rgb}); });
        row->addWidget(swatch);
    }
    // Any colour: the desktop's chooser, at the colour shown.
    auto* more = iconButton(QStringLiteral("palette"), tr("More colours…"), bar);
    more->setObjectName(QStringLiteral("style-more-colours"));
    more->setAccessibleName(tr("More colours…"));
    more->setFixedSize(26, 26);
    connect(more, &QToolButton::clicked, this, [this] {
        ColorField::openChooser(this, annotations_->shownStyle().color.value_or(Annotation::kDefaultColor), this,
                                [this](QRgb colour) { annotations_->choose({.color = colour}); });
    });
    row->addWidget(more);
    row->addSpacing(6);
    // Strokes: three widths and a slider; a text or a step: three sizes and the same slider.
    const std::pair<double, QString> widths[] = {{2, tr("Thin")}, {4, tr("Medium")}, {8, tr("Thick")}};
    for (const auto& [width, name] : widths) {
        auto* button = choice("style-width", name, [width = width](QPainter& painter) {
            painter.setPen(QPen(AppTheme::color(AppTheme::Ink), width * 1.2, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(8, 18), QPointF(28, 18));
        });
        button->setProperty("strokeWidth", width);
        connect(button, &QToolButton::clicked, this, [this, width = width] { annotations_->choose({.screenWidth = width}); });
        row->addWidget(button);
    }
    const std::pair<double, QString> sizes[] = {{16, tr("Small")}, {24, tr("Medium size")}, {40, tr("Large")}};
    for (const auto& [size, name] : sizes) {
        auto* button = choice("style-size", name, [size = size](QPainter& painter) {
            QFont font = AppTheme::uiFont();
            font.setPixelSize(int(size * 0.7));
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(AppTheme::color(AppTheme::Ink));
            painter.drawText(QRectF(0, 0, 36, 36), Qt::AlignCenter, QStringLiteral("A"));
        });
        button->setProperty("textSize", size);
        connect(button, &QToolButton::clicked, this, [this, size = size] { annotations_->choose({.screenSize = size}); });
        row->addWidget(button);
    }
    auto* slider = new QSlider(Qt::Horizontal, bar);
    slider->setObjectName(QStringLiteral("style-slider"));
    slider->setFixedWidth(84);
    connect(slider, &QSlider::sliderPressed, this, [this] { annotations_->beginChoosing(); });
    connect(slider, &QSlider::sliderReleased, this, [this] { annotations_->endChoosing(); });
    connect(slider, &QSlider::valueChanged, this, [this, slider](int value) {
        if (slider->property("showing").toBool()) return;
        const QString meaning = slider->property("meaning").toString();
        if (meaning == QLatin1String("size")) annotations_->choose({.screenSize = double(value)});
        else if (meaning == QLatin1String("dim")) annotations_->choose({.dim = value / 100.0});
        else if (meaning == QLatin1String("zoom")) annotations_->choose({.zoom = value / 10.0});
        else annotations_->choose({.screenWidth = double(value)});
    });
    row->addSpacing(4);
    row->addWidget(slider);
    // A redaction: a flat colour or a mosaic of what lies around it, and what it promises.
    const std::pair<Annotation::Cover, QString> covers[] = {{Annotation::Cover::Solid, tr("Solid")},
                                                            {Annotation::Cover::Pixels, tr("Pixels")}};
    for (const auto& [cover, name] : covers) {
        auto* button = choice("style-cover", name, [cover = cover](QPainter& painter) {
            if (cover == Annotation::Cover::Solid) {
                painter.fillRect(QRectF(6, 10, 24, 16), AppTheme::color(AppTheme::Ink));
                return;
            }
            for (int y = 0; y < 2; ++y) {
                for (int x = 0; x < 3; ++x) {
                    painter.fillRect(QRectF(6 + x * 8, 10 + y * 8, 8, 8), QColor::fromHsv((x * 60 + y * 120) % 360, 60, 140 + 20 * x));
                }
            }
        });
        button->setProperty("cover", int(cover));
        connect(button, &QToolButton::clicked, this, [this, cover = cover] { annotations_->choose({.cover = cover}); });
        row->addWidget(button);
    }
    auto* promise = AppTheme::label(tr("Redacted areas are removed from saved files"), AppTheme::Type::Caption, AppTheme::Muted);
    promise->setObjectName(QStringLiteral("style-redact-note"));
    row->addSpacing(6);
    row->addWidget(promise);
    row->addSpacing(6);
    auto* fill = iconButton(QStringLiteral("format_color_fill"), tr("Filled"), bar);
    fill->setObjectName(QStringLiteral("style-fill"));
    fill->setAccessibleName(tr("Filled"));
    fill->setCheckable(true);
    connect(fill, &QToolButton::clicked, this, [this, fill] { annotations_->choose({.fill = fill->isChecked()}); });
    row->addWidget(fill);
    // A spotlight's and a loupe's own: round or not, the rest blurred, a line to the spot.
    const auto toggle = [&](const char* kind, const char* icon, const QString& name,
                            std::function<AnnotationLayer::Choice(bool)> choiceOf) {
        auto* button = iconButton(QString::fromLatin1(icon), name, bar);
        button->setObjectName(QString::fromLatin1(kind));
        button->setCheckable(true);
        connect(button, &QToolButton::clicked, this,
                [this, button, choiceOf = std::move(choiceOf)] { annotations_->choose(choiceOf(button->isChecked())); });
        row->addWidget(button);
    };
    toggle("style-round", "circle", tr("Round"), [](bool on) { return AnnotationLayer::Choice{.round = on}; });
    toggle("style-blur", "blur_on", tr("Blur the rest"), [](bool on) { return AnnotationLayer::Choice{.blur = on}; });
    toggle("style-line", "timeline", tr("Line to the spot"), [](bool on) { return AnnotationLayer::Choice{.line = on}; });
    annotations_->onStyleShown = [this] { showStyle(); };
    return bar;
}

void EditorCanvas::showStyle()
{
    using Tool = AnnotationLayer::Tool;
    const AnnotationLayer::Choice shown = annotations_->shownStyle();
    const bool drawing = annotations_->tool() != Tool::Select || !annotations_->selection().empty();
    styleBar_->setVisible(drawing && !cropping_ && state_ && state_->image);
    zoomPill_->setVisible(!styleBar_->isVisible() && !cropping_ && state_ && state_->image);
    // Hidden (nothing drawn or picked up: a slider drag, say), its buttons wait until it shows.
    if (styleBar_->isHidden()) return;
    const Tool tool = annotations_->shownTool();
    const bool sized = tool == Tool::Text || tool == Tool::Step;
    const bool redacting = tool == Tool::Redact;
    const bool spotlight = tool == Tool::Spotlight;
    const bool loupe = tool == Tool::Loupe;
    // A box or an ellipse is filled; a text is set on a pill of its colour.
    const bool fillable = tool == Tool::Rect || tool == Tool::Ellipse || tool == Tool::Text;
    for (QToolButton* button : styleBar_->findChildren<QToolButton*>()) {
        if (button->objectName() == QStringLiteral("style-colour")) {
            button->setChecked(shown.color && *shown.color == QRgb(button->property("rgb").toUInt()));
        } else if (button->objectName() == QStringLiteral("style-width")) {
            const double width = button->property("strokeWidth").toDouble();
            button->setVisible(!sized && !redacting && !spotlight);
            button->setChecked(shown.screenWidth && std::abs(*shown.screenWidth - width) <= width * 0.25);
        } else if (button->objectName() == QStringLiteral("style-size")) {
            const double size = button->property("textSize").toDouble();
            button->setVisible(sized);
            button->setChecked(shown.screenSize && std::abs(*shown.screenSize - size) <= size * 0.2);
        } else if (button->objectName() == QStringLiteral("style-cover")) {
            button->setVisible(redacting);
            button->setChecked(shown.cover && int(*shown.cover) == button->property("cover").toInt());
        } else if (button->objectName() == QStringLiteral("style-fill")) {
            button->setVisible(fillable);
            button->setChecked(shown.fill.value_or(false));
            const QString name = tool == Tool::Text ? tr("With a background") : tr("Filled");
            button->setToolTip(name);
            button->setAccessibleName(name);
        } else if (button->objectName() == QStringLiteral("style-round")) {
            button->setVisible(spotlight || loupe);
            button->setChecked(shown.round.value_or(false));
            const QString name = spotlight ? tr("Ellipse") : tr("Circle");
            button->setToolTip(name);
            button->setAccessibleName(name);
        } else if (button->objectName() == QStringLiteral("style-blur")) {
            button->setVisible(spotlight);
            button->setChecked(shown.blur.value_or(false));
        } else if (button->objectName() == QStringLiteral("style-line")) {
            button->setVisible(loupe);
            button->setChecked(shown.line.value_or(false));
        }
    }
    styleBar_->findChild<QLabel*>(QStringLiteral("style-redact-note"))->setVisible(redacting);
    auto* slider = styleBar_->findChild<QSlider*>(QStringLiteral("style-slider"));
    slider->setVisible(!redacting);
    slider->setProperty("showing", true);
    QString name;
    QString shownValue;
    if (spotlight) {
        slider->setProperty("meaning", QStringLiteral("dim"));
        slider->setRange(10, 90);
        slider->setValue(int(std::lround(shown.dim.value_or(Annotation::kDefaultDim) * 100)));
        name = tr("Shade");
        shownValue = QStringLiteral("%1%").arg(slider->value());
    } else if (loupe) {
        slider->setProperty("meaning", QStringLiteral("zoom"));
        slider->setRange(int(Annotation::kMinZoom * 10), int(Annotation::kMaxZoom * 10));
        slider->setValue(int(std::lround(shown.zoom.value_or(Annotation::kMinZoom) * 10)));
        name = tr("Enlargement");
        shownValue = QStringLiteral("%1×").arg(QLocale().toString(slider->value() / 10.0, 'f', 1));
    } else {
        slider->setProperty("meaning", sized ? QStringLiteral("size") : QStringLiteral("width"));
        slider->setRange(sized ? 8 : 1, sized ? 96 : 24);
        slider->setValue(int(std::lround(sized ? shown.screenSize.value_or(24) : shown.screenWidth.value_or(4))));
        name = sized ? tr("Text size") : tr("Stroke width");
        shownValue = QStringLiteral("%1 px").arg(slider->value());
    }
    slider->setProperty("showing", false);
    slider->setAccessibleName(name);
    slider->setToolTip(QStringLiteral("%1: %2").arg(name, shownValue));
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
    cropping = cropping && sink_ && state_ && state_->image;
    if (cropping == cropping_) return;
    cropping_ = cropping;
    // Finished from the crop or its bar: the focus goes back to the picture, not to the next control.
    const QWidget* focus = window()->focusWidget();
    const bool focusInCrop = focus && (focus == crop_ || crop_->isAncestorOf(focus) || cropBar_->isAncestorOf(focus));
    crop_->setVisible(cropping);
    cropBar_->setVisible(cropping);
    annotations_->setVisible(!cropping && state_ && state_->image);
    toolStrip_->setVisible(!cropping && state_ && state_->image);
    zoomPill_->setVisible(!cropping && state_ && state_->image);
    showStyle();
    static_cast<StudioSegments<CropShape>*>(cropShapes_)->setSelected(cropShape_);
    viewChanged();
    if (cropping) crop_->setFocus(Qt::OtherFocusReason);
    else if (focusInCrop) stage_->setFocus(Qt::OtherFocusReason);
}

void EditorCanvas::setCropShape(CropShape shape)
{
    cropShape_ = shape;
    static_cast<StudioSegments<CropShape>*>(cropShapes_)->setSelected(shape);
    crop_->setAspect(cropAspect());
    // A shape is kept at once: the largest part of it, in the middle.
    if (const std::optional<double> aspect = cropAspect(); aspect && sink_ && state_ && state_->image) {
        sink_->update(CropFrame::withKept(state_->settings, CropFrame::withAspect(*aspect, shownPictureSize())));
    }
}

std::optional<double> EditorCanvas::cropAspect() const
{
    switch (cropShape_) {
    case CropShape::Free: return std::nullopt;
    case CropShape::Original: {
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
    return state_->settings.rotation % 2 ? size.transposed() : size;
}

EditorSettings EditorCanvas::shownSettings() const
{
    if (!cropping_) return state_->settings;
    return state_->settings.copyWith({.cropLeft = 0.0, .cropTop = 0.0, .cropRight = 0.0, .cropBottom = 0.0, .fill = false});
}

void EditorCanvas::setState(const EditorPageState& state)
{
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
    case Qt::Key_Equal: return zoomIn();
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return zoomOut();
    case Qt::Key_0: return fitToStage();
    case Qt::Key_1: return actualPixels();
    default: QWidget::keyPressEvent(event);
    }
}

void EditorCanvas::zoomIn()
{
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
        preview_->setView(CompositionPainter(state_->image, shown, state_->picture, state_->annotations, cardsOf(*state_, shown)),
                          viewport_.boxOnStage(),
                          viewport_.boxInChild().size());
        // Where the picture lies on the stage, as the preview draws it: for the drawing layer and the crop.
        const QRectF box = viewport_.boxOnStage();
        const QSizeF canvas(double(shown.width), double(shown.height));
        const CompositionLayout layout = editedLayout(canvas, *state_, shown);
        const double scale = box.width() / canvas.width();
        std::vector<std::pair<int, QRectF>> others;
        if (const CompositionRenderer::Cards cards = cardsOf(*state_, shown); !cards.empty()) {
            const auto layouts = CompositionLayout::computeCards(canvas, CompositionRenderer::shapesOf(cards), shown);
            for (int i = 0; i < int(layouts.size()); ++i) {
                if (i == state_->shotIndex) continue;
                const QRectF& card = layouts[std::size_t(i)].card;
                others.emplace_back(i, QRectF(box.topLeft() + card.topLeft() * scale, card.size() * scale));
            }
        }
        annotations_->setOtherCards(std::move(others));
        // The whole picture: the layout's image box, scaled as the box is.
        const QRectF picture(box.topLeft() + layout.imageBox.topLeft() * scale, layout.imageBox.size() * scale);
        annotations_->setGeometry(QRect(QPoint(0, 0), stage_->size()));
        annotations_->setFrame(sourceToTarget(layout, shown.rotation) * QTransform::fromScale(scale, scale) *
                                   QTransform::fromTranslate(box.left(), box.top()),
                               state_->annotations, picture, box);
        // The tools on the side a line of text starts from, in columns where the stage is short.
        flowTools(stage_->height() - 16);
        const QSize strip = toolStrip_->sizeHint();
        const int stripX = layoutDirection() == Qt::RightToLeft ? stage_->width() - 12 - strip.width() : 12;
        toolStrip_->setGeometry(stripX, std::max(8, (stage_->height() - strip.height()) / 2), strip.width(), strip.height());
        if (cropping_) {
            crop_->setGeometry(QRect(QPoint(0, 0), stage_->size()));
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
    setDragging(false);
    const QStringList paths = QtFileDrop::localPaths(event->mimeData());
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    // Several images: the same look on each, in a batch; one: it is the new image.
    if (paths.size() > 1 && onManyDropped) return onManyDropped(paths);
    actions_.dropImage(paths.first());
}

}  // namespace pexiltrove
