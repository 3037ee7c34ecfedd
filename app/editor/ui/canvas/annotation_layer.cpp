#include "editor/ui/canvas/annotation_layer.h"

#include "editor/data/annotation_codec.h"
#include "editor/render/annotation_painter.h"
#include "editor/ui/controls/accessible_role.h"
#include "theme/app_theme.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace pexiltrove {

namespace {

using Kind = Annotation::Kind;
using Tool = AnnotationLayer::Tool;

std::optional<Kind> kindOf(Tool tool)
{
    switch (tool) {
    case Tool::Select: return std::nullopt;
    case Tool::Arrow: return Kind::Arrow;
    case Tool::Line: return Kind::Line;
    case Tool::Rect: return Kind::Rect;
    case Tool::Ellipse: return Kind::Ellipse;
    case Tool::Text: return Kind::Text;
    case Tool::Highlight: return Kind::Highlight;
    case Tool::Step: return Kind::Step;
    case Tool::Pen: return Kind::Pen;
    }
    return std::nullopt;
}

}  // namespace

AnnotationLayer::AnnotationLayer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("annotation-layer"));
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(false);
    useAccessibleRole<AnnotationLayer, QAccessible::Canvas>();
    setAccessibleName(tr("Drawing"));
}

void AnnotationLayer::setFrame(const QTransform& sourceToStage, AnnotationsHandle annotations)
{
    if (sourceToStage == toStage_ && annotations == annotations_) return;
    toStage_ = sourceToStage;
    annotations_ = std::move(annotations);
    if (selected_ && *selected_ >= current().size()) selected_.reset();
    // Only a selection is drawn here: without one, a settings change costs this layer nothing.
    if (selected_) update();
}

void AnnotationLayer::setTool(Tool tool)
{
    if (editor_) commitText();
    tool_ = tool;
    setCursor(tool == Tool::Select ? Qt::ArrowCursor : Qt::CrossCursor);
    if (tool != Tool::Select) selected_.reset();
    update();
    if (onToolChanged) onToolChanged(tool);
    if (onStyleShown) onStyleShown();
}

void AnnotationLayer::select(std::optional<std::size_t> index)
{
    if (selected_ || index) update();
    selected_ = index && *index < current().size() ? index : std::nullopt;
    if (onStyleShown) onStyleShown();
}

Annotation AnnotationLayer::styleFor(Tool tool) const
{
    Annotation style;
    if (tool == Tool::Highlight) style.color = 0xFFFFD400;
    // Sizes in source pixels that read at the size the picture is shown.
    const double scale = stageScale();
    const double perScreenPixel = scale > 0 && scale < 1 ? 1 / scale : 1;
    style.width = std::round(Annotation::kDefaultWidth * perScreenPixel);
    style.size = std::round(Annotation::kDefaultTextSize * perScreenPixel);
    if (const auto found = chosen_.find(tool); found != chosen_.end()) {
        if (found->second.color) style.color = *found->second.color;
        if (found->second.screenWidth) {
            style.width = std::max(1.0, std::round(*found->second.screenWidth * perScreenPixel));
            style.size = std::round(style.size * *found->second.screenWidth / Annotation::kDefaultWidth);
        }
        if (found->second.fill) style.fill = *found->second.fill;
    }
    return style;
}

AnnotationLayer::Tool AnnotationLayer::toolOf(const Annotation& annotation) const
{
    switch (annotation.kind) {
    case Kind::Arrow: return Tool::Arrow;
    case Kind::Line: return Tool::Line;
    case Kind::Rect: return Tool::Rect;
    case Kind::Ellipse: return Tool::Ellipse;
    case Kind::Text: return Tool::Text;
    case Kind::Highlight: return Tool::Highlight;
    case Kind::Step: return Tool::Step;
    case Kind::Pen: return Tool::Pen;
    }
    return Tool::Select;
}

void AnnotationLayer::choose(const Choice& choice)
{
    const bool onObject = selected_ && *selected_ < current().size();
    const Tool tool = onObject ? toolOf(current()[*selected_]) : tool_;
    Choice& kept = chosen_[tool];
    if (choice.color) kept.color = choice.color;
    if (choice.screenWidth) kept.screenWidth = choice.screenWidth;
    if (choice.fill) kept.fill = choice.fill;
    if (onObject) {
        Annotations next = current();
        Annotation& object = next[*selected_];
        const double perScreenPixel = 1 / std::max(stageScale(), 1e-6);
        if (choice.color) object.color = *choice.color;
        if (choice.screenWidth) {
            object.width = std::max(1.0, std::round(*choice.screenWidth * std::max(perScreenPixel, 1.0)));
            if (object.kind == Kind::Text || object.kind == Kind::Step) {
                object.size = std::round(Annotation::kDefaultTextSize * std::max(perScreenPixel, 1.0) * *choice.screenWidth /
                                         Annotation::kDefaultWidth);
            }
        }
        if (choice.fill) object.fill = *choice.fill;
        if (onBegin) onBegin();
        change(std::move(next));
        if (onEnd) onEnd();
    }
    if (onStyleShown) onStyleShown();
}

AnnotationLayer::Choice AnnotationLayer::shownStyle() const
{
    if (selected_ && *selected_ < current().size()) {
        const Annotation& object = current()[*selected_];
        return {.color = object.color, .screenWidth = object.width * std::min(stageScale(), 1.0), .fill = object.fill};
    }
    const Annotation style = styleFor(tool_);
    return {.color = style.color, .screenWidth = style.width * std::min(stageScale(), 1.0), .fill = style.fill};
}

double AnnotationLayer::stageScale() const
{
    return std::sqrt(std::abs(toStage_.determinant()));
}

QPointF AnnotationLayer::toSource(QPointF stage) const
{
    bool invertible = false;
    const QTransform back = toStage_.inverted(&invertible);
    return invertible ? back.map(stage) : stage;
}

void AnnotationLayer::paintEvent(QPaintEvent*)
{
    if (!selected_ || *selected_ >= current().size()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = toStage_.mapRect(annotationBounds(current()[*selected_])).adjusted(-4, -4, 4, 4);
    QPen pen(AppTheme::focusColor(), 1.5, Qt::DashLine);
    painter.setPen(pen);
    painter.drawRect(box);
    // The handles that resize it: an end, a corner.
    painter.setPen(QPen(AppTheme::focusColor(), 1.5));
    painter.setBrush(Qt::white);
    for (const QPointF& handle : resizeHandles(current()[*selected_])) {
        const QPointF at = toStage_.map(handle);
        painter.drawRect(QRectF(at.x() - kHandle / 2, at.y() - kHandle / 2, kHandle, kHandle));
    }
}

void AnnotationLayer::change(Annotations next)
{
    changedInDrag_ = true;
    if (onChange) onChange(std::move(next));
}

void AnnotationLayer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return event->ignore();
    setFocus(Qt::MouseFocusReason);
    if (editor_) commitText();
    const QPointF at = toSource(event->position());
    const double tolerance = 6 / std::max(stageScale(), 1e-6);
    if (tool_ == Tool::Select) {
        // A handle of the selected object first: it resizes.
        heldHandle_.reset();
        if (selected_ && *selected_ < current().size()) {
            const std::vector<QPointF> handles = resizeHandles(current()[*selected_]);
            for (std::size_t i = 0; i < handles.size(); ++i) {
                if (QLineF(toStage_.map(handles[i]), event->position()).length() <= kHandle) heldHandle_ = i;
            }
        }
        if (heldHandle_) {
            pressedAt_ = at;
            pressedList_ = current();
            changedInDrag_ = false;
            if (onBegin) onBegin();
            return;
        }
        selected_ = annotationAt(current(), at, tolerance);
        update();
        if (onStyleShown) onStyleShown();
        // Nothing there: the stage pans.
        if (!selected_) return event->ignore();
    } else if (tool_ == Tool::Text) {
        beginText(event->position(), std::nullopt);
        return;
    } else if (tool_ == Tool::Step) {
        Annotations next = current();
        Annotation step = styleFor(tool_);
        step.kind = Kind::Step;
        step.at = at;
        next.push_back(step);
        if (onBegin) onBegin();
        change(std::move(next));
        if (onEnd) onEnd();
        return;
    }
    pressedAt_ = at;
    pressedList_ = current();
    changedInDrag_ = false;
    if (onBegin) onBegin();
}

void AnnotationLayer::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressedAt_) return event->ignore();
    const QPointF at = toSource(event->position());
    Annotations next = pressedList_;
    if (tool_ == Tool::Select && selected_ && *selected_ < next.size() && heldHandle_) {
        next[*selected_] = withHandleAt(pressedList_[*selected_], *heldHandle_, at);
    } else if (tool_ == Tool::Select && selected_ && *selected_ < next.size()) {
        next[*selected_] = movedBy(pressedList_[*selected_], at - *pressedAt_);
    } else if (const std::optional<Kind> kind = kindOf(tool_)) {
        if (*kind == Kind::Pen) {
            // Each move adds a point to the stroke begun at the press.
            Annotations now = current();
            if (now.size() == pressedList_.size() + 1 && now.back().kind == Kind::Pen) {
                now.back().points.push_back(at);
                next = std::move(now);
            } else {
                next.push_back(drawnFrom(Kind::Pen, *pressedAt_, at, false, styleFor(tool_)));
            }
        } else {
            next.push_back(drawnFrom(*kind, *pressedAt_, at, event->modifiers() & Qt::ShiftModifier, styleFor(tool_)));
            selected_ = next.size() - 1;
        }
    }
    change(std::move(next));
}

void AnnotationLayer::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressedAt_) return event->ignore();
    pressedAt_.reset();
    heldHandle_.reset();
    if (onEnd) onEnd();
}

void AnnotationLayer::mouseDoubleClickEvent(QMouseEvent* event)
{
    const std::optional<std::size_t> hit = annotationAt(current(), toSource(event->position()), 4 / std::max(stageScale(), 1e-6));
    if (hit && current()[*hit].kind == Kind::Text) {
        selected_ = hit;
        beginText(toStage_.map(current()[*hit].at), hit);
        return;
    }
    event->ignore();
}

void AnnotationLayer::beginText(QPointF stagePoint, std::optional<std::size_t> editing)
{
    editing_ = editing;
    editorAt_ = toSource(stagePoint);
    editor_ = new QLineEdit(this);
    editor_->setObjectName(QStringLiteral("annotation-text"));
    editor_->setAccessibleName(tr("Text on the picture"));
    editor_->setMaxLength(500);
    if (editing) editor_->setText(current()[*editing].text);
    editor_->move(stagePoint.toPoint());
    editor_->resize(260, editor_->sizeHint().height());
    editor_->show();
    editor_->setFocus(Qt::OtherFocusReason);
    connect(editor_, &QLineEdit::returnPressed, this, [this] { commitText(); });
}

void AnnotationLayer::commitText()
{
    if (!editor_) return;
    QLineEdit* editor = std::exchange(editor_, nullptr);
    const QString text = editor->text();
    editor->deleteLater();
    Annotations next = current();
    if (editing_ && *editing_ < next.size()) {
        if (text.isEmpty()) next.erase(next.begin() + qsizetype(*editing_));
        else next[*editing_].text = text;
    } else if (!text.isEmpty()) {
        Annotation made = styleFor(Tool::Text);
        made.kind = Kind::Text;
        made.at = editorAt_;
        made.text = text;
        next.push_back(made);
        selected_ = next.size() - 1;
    }
    editing_.reset();
    if (onBegin) onBegin();
    change(std::move(next));
    if (onEnd) onEnd();
    setFocus(Qt::OtherFocusReason);
}

bool AnnotationLayer::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool hasSelection = selected_ && *selected_ < current().size();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        const bool objectsCopied = data && data->hasFormat(QString::fromLatin1(kClipboardFormat));
        if ((key->matches(QKeySequence::Copy) && hasSelection) || (key->matches(QKeySequence::Paste) && objectsCopied) ||
            (key->matches(QKeySequence::Delete) && hasSelection)) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void AnnotationLayer::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (!data || !data->hasFormat(QString::fromLatin1(kClipboardFormat))) return QWidget::keyPressEvent(event);
        try {
            Annotations pasted = AnnotationCodec::decode(data->data(QString::fromLatin1(kClipboardFormat))).annotations;
            Annotations next = current();
            // A little down and right of where it was copied from, so it shows as a new one.
            const QPointF offset = QPointF(12, 12) / std::max(stageScale(), 1e-6);
            for (Annotation& a : pasted) next.push_back(movedBy(std::move(a), offset));
            if (next.size() > std::size_t(AnnotationCodec::kMaxObjects)) return;
            selected_ = next.size() - 1;
            if (onBegin) onBegin();
            change(std::move(next));
            if (onEnd) onEnd();
        } catch (...) {
            // Not objects after all: nothing is pasted.
        }
        return;
    }
    if (event->matches(QKeySequence::Copy) && selected_ && *selected_ < current().size()) {
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(kClipboardFormat), AnnotationCodec::encode({current()[*selected_]}));
        QGuiApplication::clipboard()->setMimeData(data);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (tool_ != Tool::Select) setTool(Tool::Select);
        else select(std::nullopt);
        return;
    }
    if (!selected_ || *selected_ >= current().size()) return QWidget::keyPressEvent(event);
    Annotations next = current();
    const std::size_t index = *selected_;
    QPointF step;
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        next.erase(next.begin() + qsizetype(index));
        selected_.reset();
        break;
    case Qt::Key_D:
        if (!(event->modifiers() & Qt::ControlModifier)) return QWidget::keyPressEvent(event);
        next.push_back(movedBy(next[index], QPointF(12, 12) / std::max(stageScale(), 1e-6)));
        selected_ = next.size() - 1;
        break;
    case Qt::Key_Left: step = {-1, 0}; break;
    case Qt::Key_Right: step = {1, 0}; break;
    case Qt::Key_Up: step = {0, -1}; break;
    case Qt::Key_Down: step = {0, 1}; break;
    default: return QWidget::keyPressEvent(event);
    }
    if (!step.isNull()) {
        // A screen pixel a press, ten with Shift.
        step *= ((event->modifiers() & Qt::ShiftModifier) ? 10.0 : 1.0) / std::max(stageScale(), 1e-6);
        next[index] = movedBy(next[index], step);
    }
    if (onBegin) onBegin();
    change(std::move(next));
    if (onEnd) onEnd();
}

}  // namespace pexiltrove
