#pragma once

#include "editor/model/annotation.h"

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
// and a drag moves it, Delete removes it, the arrow keys nudge it (Shift ten
// times as far), Ctrl+D duplicates it. A press on nothing is left to the
// stage (it pans). Every change reports the whole new list, inside a gesture
// from press to release, so a drag is one step to undo.
class AnnotationLayer final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(AnnotationLayer)

public:
    enum class Tool { Select, Arrow, Line, Rect, Ellipse, Text, Highlight, Step, Pen };
    // The clipboard's type for objects copied in the app (their JSON).
    static constexpr const char* kClipboardFormat = "application/x-pexiltrove-annotations";
    static constexpr double kHandle = 9;  // a resize handle's side on screen, and how near a press takes it

    explicit AnnotationLayer(QWidget* parent);

    // Where source pixels land on the stage, and the objects now.
    void setFrame(const QTransform& sourceToStage, AnnotationsHandle annotations);
    void setTool(Tool tool);
    [[nodiscard]] Tool tool() const { return tool_; }
    [[nodiscard]] std::optional<std::size_t> selected() const { return selected_; }
    void select(std::optional<std::size_t> index);
    // The look a new object of `tool` gets: its last choice, or the defaults.
    [[nodiscard]] Annotation styleFor(Tool tool) const;

    // A choice from the style bar: for the selected object (one step to
    // undo) and for what the tool draws next. Widths are in screen pixels.
    struct Choice {
        std::optional<QRgb> color{};
        std::optional<double> screenWidth{};
        std::optional<bool> fill{};
    };
    void choose(const Choice& choice);
    // The colour, screen width and fill the style bar shows.
    [[nodiscard]] Choice shownStyle() const;
    std::function<void()> onStyleShown;
    [[nodiscard]] QLineEdit* textEditor() const { return editor_; }

    std::function<void()> onBegin;
    std::function<void(Annotations)> onChange;
    std::function<void()> onEnd;
    std::function<void(Tool)> onToolChanged;

    // Source pixels of a point on the stage.
    [[nodiscard]] QPointF toSource(QPointF stage) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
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
    void change(Annotations next);
    void beginText(QPointF stagePoint, std::optional<std::size_t> editing);
    void commitText();

    // The tool a selected object's kind is drawn with.
    [[nodiscard]] Tool toolOf(const Annotation& annotation) const;

    QTransform toStage_;
    // Each tool's last choices (colour, screen width, fill).
    std::map<Tool, Choice> chosen_;
    AnnotationsHandle annotations_;
    Tool tool_ = Tool::Select;
    std::optional<std::size_t> selected_;
    // A drag in progress: where it started (source pixels) and what it began from.
    std::optional<QPointF> pressedAt_;
    std::optional<std::size_t> heldHandle_;  // a resize handle of the selected object, held
    Annotations pressedList_;
    bool changedInDrag_ = false;
    QLineEdit* editor_ = nullptr;
    QPointF editorAt_;  // source pixels
    std::optional<std::size_t> editing_;
};

}  // namespace pexiltrove
