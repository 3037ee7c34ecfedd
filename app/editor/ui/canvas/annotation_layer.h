#pragma once

#include "editor/model/annotation.h"
#include "editor/ui/canvas/style_choice.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTransform>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class QLineEdit;

namespace pexiltrove {

// Over the stage: drawing objects on the picture and picking them up again.
// With a drawing tool a drag (or, for text and steps, a click) makes an
// object; with the select tool a click selects the topmost object under it
// (Shift+click adds or takes it away), a drag from nothing on the picture
// (its margins too; with Shift, anywhere) selects those wholly inside its band, and a drag
// on a selected object moves them all. Delete removes them, the arrow keys
// nudge them (Shift ten times as far), Ctrl+D duplicates them, Ctrl+] and
// Ctrl+[ bring them forward and send them back; the context menu offers the
// same. A press on nothing beside the composition, or with Space held, is left
// to the stage (it pans).
// Every change reports the whole new list, inside a gesture from press to
// release, so a drag is one step to undo.
class AnnotationLayer final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(AnnotationLayer)

public:
    // None: picking up (the select tool); else the kind of object it draws.
    using Tool = std::optional<Annotation::Kind>;
    static constexpr Tool kSelect = std::nullopt;
    static constexpr double kHandle = 9;  // a resize handle's side on screen, and how near a press takes it

    explicit AnnotationLayer(QWidget* parent);

    // Where source pixels land on the stage, the objects now, and where the
    // picture and the whole composition lie on the stage (a drag from
    // nothing on the composition selects).
    void setFrame(const QTransform& sourceToStage, AnnotationsHandle annotations, const QRectF& pictureOnStage,
                  const QRectF& compositionOnStage);
    void setTool(Tool tool);
    [[nodiscard]] Tool tool() const { return tool_; }
    [[nodiscard]] const Selection& selection() const { return selection_; }
    // Picks up one object (from the list), or none.
    void select(std::optional<std::size_t> index);
    // The tool whose look the style bar shows: the last selected object's, else the tool's.
    [[nodiscard]] Tool shownTool() const;
    // The selected objects one place up the drawing order, or down.
    void restack(int by);
    // The look a new object of `tool` gets: its last choice, or the defaults.
    [[nodiscard]] Annotation styleFor(Tool tool) const;

    // A choice from the style bar: for the selected objects (one step to
    // undo) and for what the tool draws next. Widths and a text's or step's
    // size are in screen pixels.
    using Choice = StyleChoice;
    void choose(const Choice& choice);
    // A slider held: the choices made until it is let go are one step to undo.
    void beginChoosing();
    void endChoosing();
    // The colour, screen width, fill and size the style bar shows.
    [[nodiscard]] Choice shownStyle() const;
    std::function<void()> onStyleShown;
    [[nodiscard]] QLineEdit* textEditor() const { return editor_; }

    std::function<void()> onBegin;
    std::function<void(Annotations)> onChange;
    std::function<void()> onEnd;
    std::function<void(Tool)> onToolChanged;
    // With several images: where the others' cards lie on the stage, by
    // their place among all; a click on one (selecting, on nothing of this
    // image's) edits that image instead.
    void setOtherCards(std::vector<std::pair<int, QRectF>> cards)
    {
        if (cards == otherCards_) return;
        otherCards_ = std::move(cards);
        update();
    }
    std::function<void(int)> onPickCard;

    // Source pixels of a point on the stage.
    [[nodiscard]] QPointF toSource(QPointF stage) const;
    [[nodiscard]] QRectF toSourceRect(const QRectF& stage) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Ctrl+C and Ctrl+V are the objects' while one is selected or some are on
    // the clipboard; else the window's (the image's copy and paste).
    bool event(QEvent* event) override;

private:
    // The objects shown now (held by this layer until the next frame): a reference, never a copy's member.
    [[nodiscard]] const Annotations& current() const
    {
        static const Annotations kNone;
        return annotations_ ? *annotations_ : kNone;
    }
    [[nodiscard]] double stageScale() const;
    [[nodiscard]] bool isSelected(std::size_t index) const;
    void setSelection(Selection selection);
    // Forgets picked places past the end of the list now shown.
    void dropStale();
    // One step to undo: the whole list, with the selection it leaves.
    void commit(Annotations next, Selection selection);
    void change(Annotations next);
    void removeSelected();
    void duplicateSelected();
    void copySelected() const;
    void paste();
    void beginText(QPointF stagePoint, std::optional<std::size_t> editing);
    void commitText();

    QTransform toStage_;
    // Each tool's last choices (colour, screen width, fill).
    std::map<Tool, Choice> chosen_;
    AnnotationsHandle annotations_;
    QRectF picture_;      // on the stage
    QRectF composition_;  // on the stage
    std::vector<std::pair<int, QRectF>> otherCards_;
    Tool tool_ = kSelect;
    Selection selection_;
    // A rubber band being drawn (stage pixels), and what was selected before it when it adds.
    std::optional<QPointF> bandFrom_;
    QRectF band_;
    Selection bandBase_;
    // A drag in progress: where it started (source pixels) and what it began from.
    std::optional<QPointF> pressedAt_;
    std::optional<std::size_t> heldHandle_;  // a resize handle of the one selected object, held
    Annotations pressedList_;
    bool changedInDrag_ = false;
    bool choosing_ = false;
    bool panning_ = false;  // Space held: the stage's hand
    QLineEdit* editor_ = nullptr;
    QPointF editorAt_;  // source pixels
    std::optional<std::size_t> editing_;
};

}  // namespace pexiltrove
