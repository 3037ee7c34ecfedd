/*
 * Draws the selection over a picture and turns mouse and keyboard input into new versions of its
 * list of annotations. Input is mapped from stage to source coordinates, a changed copy of the
 * list is built, and it goes out through onChange, while setFrame is where a list comes in.
 * One-step edits go through commit, which puts onBegin and onEnd around the change; a drag calls
 * onBegin at the press, change on its moves and onEnd at the release. The selection is a sorted
 * list of indices into the current list, so indices past its end are dropped or skipped before
 * use.
 */
#include "editor/ui/canvas/annotation_layer.h"

#include "editor/objects/object_kind.h"
#include "editor/render/annotation_painter.h"
#include "editor/state/object_clipboard.h"
#include "editor/ui/controls/accessible_role.h"
#include "theme/app_theme.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace pexiltrove {

namespace {

using Tool = AnnotationLayer::Tool;

}  // namespace

AnnotationLayer::AnnotationLayer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("annotation-layer"));
    setFocusPolicy(Qt::ClickFocus);
    // Without tracking, Qt sends moves only while a button is held, so mouseMoveEvent is about
    // drags and bands, not hovering.
    setMouseTracking(false);
    useAccessibleRole<AnnotationLayer, QAccessible::Canvas>();
    setAccessibleName(tr("Drawing"));
}

// The two rectangles are stored before the early return because painting and hit tests read them
// even when transform and list are unchanged. A new list may be shorter than the last, so selected
// indices past its end are dropped at once.
void AnnotationLayer::setFrame(const QTransform& sourceToStage, AnnotationsHandle annotations, const QRectF& pictureOnStage,
                               const QRectF& compositionOnStage)
{
    picture_ = pictureOnStage;
    composition_ = compositionOnStage;
    if (sourceToStage == toStage_ && annotations == annotations_) return;
    toStage_ = sourceToStage;
    annotations_ = std::move(annotations);
    dropStale();
    // Only a selection is drawn here: without one, a settings change costs this layer nothing.
    if (!selection_.empty()) update();
}

void AnnotationLayer::setTool(Tool tool)
{
    // Must come before tool_ changes: commitText makes a new text object with the tool and style
    // in force while it was typed.
    if (editor_) commitText();
    tool_ = tool;
    setCursor(!tool ? Qt::ArrowCursor : Qt::CrossCursor);
    if (tool) selection_.clear();
    update();
    if (onToolChanged) onToolChanged(tool);
    if (onStyleShown) onStyleShown();
}

// The binary search relies on selection_ being in ascending order. Code that sets selection_
// directly, past setSelection, has to keep it sorted.
bool AnnotationLayer::isSelected(std::size_t index) const
{
    return std::binary_search(selection_.begin(), selection_.end(), index);
}

// Sorting comes first because unique only removes neighbours that are equal. With four objects,
// {2, 0, 2, 5} is sorted to {0, 2, 2, 5}, becomes {0, 2, 5}, and loses 5 as out of range, leaving
// {0, 2}. An unchanged result returns before the repaint and the callback.
void AnnotationLayer::setSelection(Selection selection)
{
    std::sort(selection.begin(), selection.end());
    selection.erase(std::unique(selection.begin(), selection.end()), selection.end());
    std::erase_if(selection, [count = current().size()](std::size_t i) { return i >= count; });
    if (selection == selection_) return;
    selection_ = std::move(selection);
    update();
    if (onStyleShown) onStyleShown();
}

void AnnotationLayer::select(std::optional<std::size_t> index)
{
    setSelection(index ? Selection{*index} : Selection{});
}

// With several objects selected, the one with the highest index decides. The range check matters
// because a selection may be set before the list it points into has arrived.
AnnotationLayer::Tool AnnotationLayer::shownTool() const
{
    if (!selection_.empty() && selection_.back() < current().size()) return current()[selection_.back()].kind;
    return tool_;
}

// Builds the style in layers: the annotation's defaults, then the tool's colour and roundness,
// then what was chosen for that tool, field by field. Chosen sizes are kept in screen pixels and
// converted here, so a line keeps its apparent width when the picture is shown at another scale.
Annotation AnnotationLayer::styleFor(Tool tool) const
{
    Annotation style;
    if (tool) {
        style.color = objectKind(*tool).toolColour;
        style.round = objectKind(*tool).round;
    }
    // Sizes in source pixels that read at the size the picture is shown.
    const double scale = stageScale();
    // Shown at a quarter of its size, a picture needs 4 source pixels for each screen pixel, so a
    // chosen width of 3 becomes 12. At full size or enlarged the factor stays 1.
    const double perScreenPixel = scale > 0 && scale < 1 ? 1 / scale : 1;
    style.width = std::round(Annotation::kDefaultWidth * perScreenPixel);
    style.size = std::round(Annotation::kDefaultTextSize * perScreenPixel);
    if (const auto found = chosen_.find(tool); found != chosen_.end()) {
        if (found->second.color) style.color = *found->second.color;
        if (found->second.screenWidth) style.width = std::max(1.0, std::round(*found->second.screenWidth * perScreenPixel));
        if (found->second.screenSize) style.size = std::max(4.0, std::round(*found->second.screenSize * perScreenPixel));
        if (found->second.fill) style.fill = *found->second.fill;
        if (found->second.cover) style.cover = *found->second.cover;
        if (found->second.dim) style.dim = *found->second.dim;
        if (found->second.blur) style.blur = *found->second.blur;
        if (found->second.zoom) style.zoom = *found->second.zoom;
        if (found->second.round) style.round = *found->second.round;
        if (found->second.line) style.line = *found->second.line;
    }
    return style;
}

// Only the fields set in `choice` have an effect. With nothing selected they are remembered for
// the current tool; otherwise they are remembered for the kind of each selected object, so the
// next one drawn of that kind takes them, and are applied to the selected objects as one commit.
// Dropping stale indices first is what allows next[i] without a check.
void AnnotationLayer::choose(const Choice& choice)
{
    dropStale();
    const auto remember = [&](Tool tool) {
        Choice& kept = chosen_[tool];
        if (choice.color) kept.color = choice.color;
        if (choice.screenWidth) kept.screenWidth = choice.screenWidth;
        if (choice.fill) kept.fill = choice.fill;
        if (choice.screenSize) kept.screenSize = choice.screenSize;
        if (choice.cover) kept.cover = choice.cover;
        if (choice.dim) kept.dim = choice.dim;
        if (choice.blur) kept.blur = choice.blur;
        if (choice.zoom) kept.zoom = choice.zoom;
        if (choice.round) kept.round = choice.round;
        if (choice.line) kept.line = choice.line;
    };
    if (selection_.empty()) {
        remember(tool_);
    } else {
        Annotations next = current();
        const double perScreenPixel = std::max(1 / std::max(stageScale(), 1e-6), 1.0);
        for (std::size_t i : selection_) {
            Annotation& object = next[i];
            remember(object.kind);
            // What its kind shows, it takes.
            const unsigned controls = objectKind(object.kind).controls;
            // Colour, width and fill are set whatever the kind; the other fields only where the
            // kind has the matching control, so a mixed selection does not give an object a
            // setting its controls cannot show.
            if (choice.color) object.color = *choice.color;
            if (choice.screenWidth) object.width = std::max(1.0, std::round(*choice.screenWidth * perScreenPixel));
            if (choice.screenSize && shows(controls, StyleControl::Size)) {
                object.size = std::max(4.0, std::round(*choice.screenSize * perScreenPixel));
            }
            if (choice.fill) object.fill = *choice.fill;
            if (choice.cover && shows(controls, StyleControl::Cover)) object.cover = *choice.cover;
            if (choice.dim && shows(controls, StyleControl::Shade)) object.dim = *choice.dim;
            if (choice.blur && shows(controls, StyleControl::Blur)) object.blur = *choice.blur;
            if (choice.zoom && shows(controls, StyleControl::Zoom)) object.zoom = *choice.zoom;
            if (choice.round && shows(controls, StyleControl::Round)) object.round = *choice.round;
            if (choice.line && shows(controls, StyleControl::Line)) object.line = *choice.line;
        }
        commit(std::move(next), selection_);
    }
    if (onStyleShown) onStyleShown();
}

// Between beginChoosing and endChoosing, commit leaves out its own onBegin and onEnd, so a run of
// choose calls falls within a single pair. A second begin, or an end without a begin, does
// nothing.
void AnnotationLayer::beginChoosing()
{
    if (choosing_) return;
    choosing_ = true;
    if (onBegin) onBegin();
}

void AnnotationLayer::endChoosing()
{
    if (!choosing_) return;
    choosing_ = false;
    if (onEnd) onEnd();
}

// The reverse of the conversion in styleFor and choose: a width of 12 source pixels at a quarter
// scale is shown as 3. The scale is capped at 1 because those two do not convert when the picture
// is enlarged.
AnnotationLayer::Choice AnnotationLayer::shownStyle() const
{
    const double shown = std::min(stageScale(), 1.0);
    const Annotation style =
        !selection_.empty() && selection_.back() < current().size() ? current()[selection_.back()] : styleFor(tool_);
    return {.color = style.color,
            .screenWidth = style.width * shown,
            .fill = style.fill,
            .screenSize = style.size * shown,
            .cover = style.cover,
            .dim = style.dim,
            .blur = style.blur,
            .zoom = style.zoom,
            .round = style.round,
            .line = style.line};
}

// The determinant is the factor by which area grows, so its root is the scale along a side:
// halving both sides gives 0.25, hence 0.5. Rotation does not change it, and the absolute value
// covers mirroring. A degenerate transform gives 0, which is why callers that divide by it use a
// floor of 1e-6.
double AnnotationLayer::stageScale() const
{
    return std::sqrt(std::abs(toStage_.determinant()));
}

// When the transform cannot be inverted, the point comes back unchanged, still in stage
// coordinates.
QPointF AnnotationLayer::toSource(QPointF stage) const
{
    bool invertible = false;
    const QTransform back = toStage_.inverted(&invertible);
    return invertible ? back.map(stage) : stage;
}

QRectF AnnotationLayer::toSourceRect(const QRectF& stage) const
{
    bool invertible = false;
    const QTransform back = toStage_.inverted(&invertible);
    return invertible ? back.mapRect(stage) : stage;
}

void AnnotationLayer::paintEvent(QPaintEvent*)
{
    // With several images, the one being edited is outlined: what the tools draw on.
    const bool several = !otherCards_.empty() && !picture_.isEmpty();
    if (selection_.empty() && !bandFrom_ && !several) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (several) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 3));
        painter.drawRect(picture_.adjusted(-3, -3, 3, 3));
        painter.setPen(QPen(AppTheme::focusColor(), 1.5));
        painter.drawRect(picture_.adjusted(-3, -3, 3, 3));
    }
    for (std::size_t i : selection_) {
        // commit may select objects that are not yet in the current list; they are skipped until
        // it arrives.
        if (i >= current().size()) continue;
        const QRectF box = toStage_.mapRect(annotationBounds(current()[i])).adjusted(-4, -4, 4, 4);
        // Navy dashes on a white line: seen on light and on dark pictures.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 3));
        painter.drawRect(box);
        painter.setPen(QPen(AppTheme::focusColor(), 1.5, Qt::DashLine));
        painter.drawRect(box);
    }
    // The handles that resize one object: an end, a corner.
    if (selection_.size() == 1 && selection_.front() < current().size()) {
        painter.setPen(QPen(AppTheme::focusColor(), 1.5));
        painter.setBrush(Qt::white);
        for (const QPointF& handle : resizeHandles(current()[selection_.front()])) {
            // Only the handle's centre is mapped and the square is drawn around it in stage
            // pixels, so handles keep their size at any zoom.
            const QPointF at = toStage_.map(handle);
            painter.drawRect(QRectF(at.x() - kHandle / 2, at.y() - kHandle / 2, kHandle, kHandle));
        }
    }
    if (bandFrom_) {
        QColor fill = AppTheme::focusColor();
        fill.setAlphaF(0.08);
        painter.setPen(QPen(Qt::white, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(band_);
        painter.setPen(QPen(AppTheme::focusColor(), 1));
        painter.setBrush(fill);
        painter.drawRect(band_);
    }
}

// Does not store the list: it is handed to onChange, and current() shows it only once setFrame has
// brought it back. Code that runs after a change must not assume that has happened.
void AnnotationLayer::change(Annotations next)
{
    changedInDrag_ = true;
    for (Annotation& object : next) object = snapped(std::move(object));
    if (onChange) onChange(std::move(next));
}

// The selection belongs to `next`, not to the current list. Pasting two objects into a list of
// three selects {3, 4}, which setSelection would erase as out of range while current() still holds
// three. During a run of choices the surrounding onBegin and onEnd come from beginChoosing and
// endChoosing.
void AnnotationLayer::commit(Annotations next, Selection selection)
{
    if (!choosing_ && onBegin) onBegin();
    change(std::move(next));
    if (!choosing_ && onEnd) onEnd();
    // Set as is: the list it points into may reach this layer after this returns.
    std::sort(selection.begin(), selection.end());
    selection_ = std::move(selection);
    update();
    if (onStyleShown) onStyleShown();
}

void AnnotationLayer::dropStale()
{
    std::erase_if(selection_, [count = current().size()](std::size_t i) { return i >= count; });
}

// Without a tool the press is tried in order as a handle, an object, another picture's card and a
// band; with one it places or begins an object. Ignoring the event passes it to the parent widget.
// An open text editor is committed first, since that can change the list that is hit-tested next.
void AnnotationLayer::mousePressEvent(QMouseEvent* event)
{
    dropStale();
    if (event->button() != Qt::LeftButton || panning_) return event->ignore();
    setFocus(Qt::MouseFocusReason);
    if (editor_) commitText();
    const QPointF at = toSource(event->position());
    // Six stage pixels expressed in source pixels: at half scale this is 12, so objects are as
    // easy to hit at any zoom.
    const double tolerance = 6 / std::max(stageScale(), 1e-6);
    const bool adding = event->modifiers() & Qt::ShiftModifier;
    if (!tool_) {
        // A handle of the one selected object first: it resizes.
        heldHandle_.reset();
        if (selection_.size() == 1 && !adding) {
            const std::vector<QPointF> handles = resizeHandles(current()[selection_.front()]);
            for (std::size_t i = 0; i < handles.size(); ++i) {
                // The search goes on after a match, so where handles lie within reach of each
                // other the last one is held.
                if (QLineF(toStage_.map(handles[i]), event->position()).length() <= kHandle) heldHandle_ = i;
            }
        }
        if (!heldHandle_) {
            const std::optional<std::size_t> hit = annotationAt(current(), at, tolerance);
            // Another card is picked only where no object was hit. Returning before pressedAt_ is
            // set means the moves that follow are not taken as a drag.
            if (!hit && !adding && onPickCard) {
                for (const auto& [index, card] : otherCards_) {
                    if (!card.contains(event->position())) continue;
                    setSelection({});
                    onPickCard(index);
                    return;
                }
            }
            if (!hit) {
                // Nothing there: a band that selects, on the composition or with Shift; else the stage pans.
                if (!adding && !composition_.contains(event->position())) {
                    setSelection({});
                    return event->ignore();
                }
                bandFrom_ = event->position();
                band_ = QRectF(event->position(), QSizeF(0, 0));
                // The selection at the press is kept apart so that each move can rebuild the
                // result from it; objects the band no longer covers are then let go again.
                bandBase_ = adding ? selection_ : Selection{};
                setSelection(bandBase_);
                return;
            }
            if (adding) {
                // Shift+click adds the object, or takes it away; a drag then moves those picked.
                Selection next = selection_;
                if (isSelected(*hit)) std::erase(next, *hit);
                else next.push_back(*hit);
                setSelection(std::move(next));
                // Shift+click has just taken this object away, so no drag begins from it.
                if (!isSelected(*hit)) return;
            } else if (!isSelected(*hit)) {
                // An object that is already selected leaves the selection alone, so dragging one
                // of several moves them all.
                setSelection({*hit});
            }
        }
        pressedAt_ = at;
        // Moves are worked out from this copy rather than from the last move's result. onBegin is
        // called even if no move follows, and the release calls onEnd to match.
        pressedList_ = current();
        changedInDrag_ = false;
        if (onBegin) onBegin();
        return;
    }
    const ObjectKind& kind = objectKind(*tool_);
    if (kind.placedByClick && kind.holdsText) {
        // Nothing is added to the list yet: commitText creates the object, and only if something
        // was typed.
        beginText(event->position(), std::nullopt);
        return;
    }
    if (kind.placedByClick) {
        // The object is complete at the click, so it is committed at once and no drag is begun.
        Annotations next = current();
        next.push_back(drawnFrom(*tool_, at, at, false, styleFor(tool_), toSourceRect(picture_)));
        commit(std::move(next), {});
        return;
    }
    pressedAt_ = at;
    pressedList_ = current();
    changedInDrag_ = false;
    if (onBegin) onBegin();
}

void AnnotationLayer::mouseMoveEvent(QMouseEvent* event)
{
    if (bandFrom_) {
        // Repaints the band's old place, then its new one. The margin of 2 covers the half of the
        // 3-pixel outline that lies outside the rectangle.
        update(band_.toAlignedRect().adjusted(-2, -2, 2, 2));
        band_ = QRectF(*bandFrom_, event->position()).normalized();
        update(band_.toAlignedRect().adjusted(-2, -2, 2, 2));
        Selection next = bandBase_;
        // Objects already in the base selection may be added twice here; setSelection removes the
        // repeats.
        for (std::size_t i : annotationsWithin(current(), toStage_, band_, picture_)) next.push_back(i);
        setSelection(std::move(next));
        return;
    }
    if (!pressedAt_) return event->ignore();
    const QPointF at = toSource(event->position());
    Annotations next = pressedList_;
    if (!tool_ && heldHandle_ && selection_.size() == 1 && selection_.front() < next.size()) {
        next[selection_.front()] = withHandleAt(pressedList_[selection_.front()], *heldHandle_, at);
    } else if (!tool_) {
        // Each picked up moves as its kind moves when dragged (alone, a part of it may move apart).
        for (std::size_t i : selection_) {
            // The offset is the whole way from the press, applied to the list as it was then.
            // Pressed at x = 10 and moved to 13, then 15, an object is shifted by 3, then by 5,
            // not by 8 in all.
            if (i < next.size()) next[i] = objectKind(next[i].kind).dragged(pressedList_[i], *pressedAt_, at - *pressedAt_, selection_.size() == 1);
        }
    } else if (objectKind(*tool_).drawnAlong) {
        // Each move adds a point to the stroke begun at the press.
        Annotations now = current();
        // A list longer than at the press, ending in this tool's kind, means the stroke has begun,
        // so it is extended from current(), which holds its points so far. Until the first change
        // has come back through setFrame, the other branch starts it again from the press point. A
        // stroke that is full is followed by one starting at its last point, so the line has no
        // gap.
        if (now.size() > pressedList_.size() && now.back().kind == *tool_) {
            // A stroke as long as a file keeps one goes on as the next.
            if (now.back().points.size() < std::size_t(ObjectLimits::kPenPoints)) now.back().points.push_back(at);
            else now.push_back(drawnFrom(*tool_, now.back().points.back(), at, false, styleFor(tool_)));
            next = std::move(now);
        } else {
            next.push_back(drawnFrom(*tool_, *pressedAt_, at, false, styleFor(tool_)));
        }
    } else {
        next.push_back(drawnFrom(*tool_, *pressedAt_, at, event->modifiers() & Qt::ShiftModifier, styleFor(tool_), toSourceRect(picture_)));
        // Set directly, since setSelection would drop an index that current() does not have yet.
        // Each move starts from pressedList_, so the index stays the same throughout the drag.
        selection_ = {next.size() - 1};
    }
    change(std::move(next));
}

void AnnotationLayer::mouseReleaseEvent(QMouseEvent* event)
{
    // A band only selects and never called onBegin, so it ends without onEnd.
    if (bandFrom_) {
        bandFrom_.reset();
        update();
        return;
    }
    if (!pressedAt_) return event->ignore();
    // The drag's state is cleared before onEnd, so whatever that callback sets off finds no drag
    // under way.
    pressedAt_.reset();
    heldHandle_.reset();
    if (onEnd) onEnd();
}

void AnnotationLayer::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only an object whose kind holds text opens the editor; elsewhere the double click goes on to
    // the parent.
    const std::optional<std::size_t> hit = annotationAt(current(), toSource(event->position()), 4 / std::max(stageScale(), 1e-6));
    if (hit && objectKind(current()[*hit].kind).holdsText) {
        setSelection({*hit});
        beginText(toStage_.map(current()[*hit].at), hit);
        return;
    }
    event->ignore();
}

void AnnotationLayer::beginText(QPointF stagePoint, std::optional<std::size_t> editing)
{
    editing_ = editing;
    // Kept in source pixels, so the text lands on the same spot of the picture even if the zoom
    // changes while it is typed.
    editorAt_ = toSource(stagePoint);
    editor_ = new QLineEdit(this);
    editor_->setObjectName(QStringLiteral("annotation-text"));
    editor_->setAccessibleName(tr("Text on the picture"));
    editor_->setMaxLength(ObjectLimits::kTextUnits);
    if (editing) editor_->setText(current()[*editing].text);
    editor_->move(stagePoint.toPoint());
    editor_->resize(260, editor_->sizeHint().height());
    editor_->show();
    editor_->setFocus(Qt::OtherFocusReason);
    connect(editor_, &QLineEdit::returnPressed, this, [this] { commitText(); });
}

// Called on Return, on a press elsewhere in the layer and on a change of tool. An edited object
// gets the new text, or is removed if it is empty and its kind needs text; a new one is added only
// when something was typed.
void AnnotationLayer::commitText()
{
    if (!editor_) return;
    // Clearing editor_ first makes a second call return at once, should the callbacks run by
    // commit lead back here.
    QLineEdit* editor = std::exchange(editor_, nullptr);
    const QString text = editor->text();
    // Deleted later, not now, because this may be running inside the editor's own returnPressed
    // signal.
    editor->deleteLater();
    Annotations next = current();
    Selection selection = selection_;
    if (editing_ && *editing_ < next.size()) {
        // With nothing typed, a text is no object; a callout shows its number again.
        if (text.isEmpty() && objectKind(next[*editing_].kind).needsText) {
            next.erase(next.begin() + qsizetype(*editing_));
            selection.clear();
        } else {
            next[*editing_].text = text;
        }
    } else if (!text.isEmpty() && tool_) {
        Annotation made = drawnFrom(*tool_, editorAt_, editorAt_, false, styleFor(tool_));
        made.text = text;
        next.push_back(made);
        selection = {next.size() - 1};
    }
    editing_.reset();
    commit(std::move(next), std::move(selection));
    setFocus(Qt::OtherFocusReason);
}

void AnnotationLayer::restack(int by)
{
    dropStale();
    if (selection_.empty()) return;
    Restacked moved = restacked(current(), selection_, by);
    // Objects that cannot move any further leave the list as it is, and no empty change is
    // announced.
    if (moved.annotations == current()) return;
    commit(std::move(moved.annotations), std::move(moved.selection));
}

// Builds a new list from what is not selected, which keeps the order of the rest and avoids
// erasing by indices that shift.
void AnnotationLayer::removeSelected()
{
    dropStale();
    if (selection_.empty()) return;
    Annotations next;
    for (std::size_t i = 0; i < current().size(); ++i) {
        if (!isSelected(i)) next.push_back(current()[i]);
    }
    commit(std::move(next), {});
}

void AnnotationLayer::duplicateSelected()
{
    dropStale();
    if (selection_.empty()) return;
    Annotations next = current();
    Selection copies;
    // Going through the selection in ascending order gives the copies the same order among
    // themselves as their originals. The offset is 12 stage pixels, or 24 source pixels at half
    // scale.
    for (std::size_t i : selection_) {
        next.push_back(movedBy(current()[i], QPointF(12, 12) / std::max(stageScale(), 1e-6)));
        copies.push_back(next.size() - 1);
    }
    commit(std::move(next), std::move(copies));
}

void AnnotationLayer::copySelected() const
{
    Annotations copied;
    for (std::size_t i : selection_) {
        // This const method cannot drop stale indices, so it skips them.
        if (i < current().size()) copied.push_back(current()[i]);
    }
    ObjectClipboard::copy(copied);
}

void AnnotationLayer::paste()
{
    std::optional<Annotations> pasted = ObjectClipboard::pasted();
    if (!pasted) return;
    Annotations next = current();
    // A little down and right of where they were copied from, so they show as new ones.
    const QPointF offset = QPointF(12, 12) / std::max(stageScale(), 1e-6);
    Selection made;
    for (Annotation& a : *pasted) {
        next.push_back(movedBy(std::move(a), offset));
        made.push_back(next.size() - 1);
    }
    commit(std::move(next), std::move(made));
}

// Accepting ShortcutOverride makes Qt deliver the key to keyPressEvent instead of triggering a
// shortcut that uses it. This is done only when the layer can act on the key, so otherwise copy,
// paste and delete shortcuts elsewhere still work.
bool AnnotationLayer::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool hasSelection = !selection_.empty();
        const bool objectsCopied = ObjectClipboard::holdsObjects();
        if ((key->matches(QKeySequence::Copy) && hasSelection) || (key->matches(QKeySequence::Paste) && objectsCopied) ||
            (key->matches(QKeySequence::Delete) && hasSelection)) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

// The order matters: paste, Space, Escape and select all come before the check for an empty
// selection because they work without one. Stale indices are dropped first, so the code below can
// index with the selection unchecked.
void AnnotationLayer::keyPressEvent(QKeyEvent* event)
{
    dropStale();
    if (event->matches(QKeySequence::Paste)) {
        if (!ObjectClipboard::holdsObjects()) return QWidget::keyPressEvent(event);
        return paste();
    }
    if (event->matches(QKeySequence::Copy) && !selection_.empty()) return copySelected();
    // During a drag or band, Space does not start panning.
    if (event->key() == Qt::Key_Space && !pressedAt_ && !bandFrom_) {
        // Held, the left button pans the stage under the tools.
        if (!event->isAutoRepeat()) {
            // While this is set, mousePressEvent ignores presses, which leaves them to the parent.
            panning_ = true;
            setCursor(Qt::OpenHandCursor);
        }
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Escape works in two steps: the first press puts the tool away, the next clears the
        // selection.
        if (tool_) setTool(kSelect);
        else setSelection({});
        return;
    }
    if (event->matches(QKeySequence::SelectAll) && !tool_) {
        Selection all(current().size());
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
        return setSelection(std::move(all));
    }
    if (selection_.empty()) return QWidget::keyPressEvent(event);
    const bool control = event->modifiers() & Qt::ControlModifier;
    QPointF step;
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace: return removeSelected();
    case Qt::Key_D:
        if (!control) return QWidget::keyPressEvent(event);
        return duplicateSelected();
    case Qt::Key_BracketRight:
        if (!control) return QWidget::keyPressEvent(event);
        return restack(+1);
    case Qt::Key_BracketLeft:
        if (!control) return QWidget::keyPressEvent(event);
        return restack(-1);
    case Qt::Key_Left: step = {-1, 0}; break;
    case Qt::Key_Right: step = {1, 0}; break;
    case Qt::Key_Up: step = {0, -1}; break;
    case Qt::Key_Down: step = {0, 1}; break;
    default: return QWidget::keyPressEvent(event);
    }
    // A screen pixel a press, ten with Shift.
    step *= ((event->modifiers() & Qt::ShiftModifier) ? 10.0 : 1.0) / std::max(stageScale(), 1e-6);
    Annotations next = current();
    // At half scale one press moves an object by 2 source pixels, or 20 with Shift. Each press,
    // repeats included, is a commit of its own.
    for (std::size_t i : selection_) next[i] = movedBy(next[i], step);
    commit(std::move(next), selection_);
}

void AnnotationLayer::keyReleaseEvent(QKeyEvent* event)
{
    // A held key also sends automatic releases; ignoring them keeps the panning on until the key
    // really goes up.
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !panning_) return QWidget::keyReleaseEvent(event);
    panning_ = false;
    setCursor(!tool_ ? Qt::ArrowCursor : Qt::CrossCursor);
}

void AnnotationLayer::contextMenuEvent(QContextMenuEvent* event)
{
    dropStale();
    if (tool_) return event->ignore();
    const std::optional<std::size_t> hit = annotationAt(current(), toSource(event->pos()), 6 / std::max(stageScale(), 1e-6));
    if (!hit) return event->ignore();
    // A click on an object outside the selection selects it alone; one inside keeps the whole
    // selection, and the menu acts on all of it.
    if (!isSelected(*hit)) setSelection({*hit});
    QMenu menu(this);
    const auto item = [&](const QString& name, const QKeySequence& keys, bool enabled, auto&& act) {
        QAction* action = menu.addAction(name);
        action->setShortcut(keys);
        action->setShortcutVisibleInContextMenu(true);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, act);
    };
    // Both moves are tried on a copy first, so an item is enabled only if it would change the
    // order.
    const Restacked up = restacked(current(), selection_, +1);
    const Restacked down = restacked(current(), selection_, -1);
    item(tr("Bring forward"), QKeySequence(Qt::CTRL | Qt::Key_BracketRight), up.annotations != current(), [this] { restack(+1); });
    item(tr("Send back"), QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), down.annotations != current(), [this] { restack(-1); });
    menu.addSeparator();
    item(tr("Duplicate"), QKeySequence(Qt::CTRL | Qt::Key_D), true, [this] { duplicateSelected(); });
    item(tr("Copy"), QKeySequence::Copy, true, [this] { copySelected(); });
    item(tr("Delete"), QKeySequence::Delete, true, [this] { removeSelected(); });
    menu.exec(event->globalPos());
}

}  // namespace pexiltrove
