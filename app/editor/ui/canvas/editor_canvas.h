#pragma once

#include "editor/state/editor_page_state.h"
#include "editor/ui/canvas/canvas_viewport.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include <functional>

#include <optional>

class QLabel;
class QPushButton;
class QToolButton;

namespace pexiltrove {

class AnnotationLayer;
class BusyBar;
class CanvasStage;
class CompositionPreview;
class CropOverlay;
class SegmentStrip;
class SettingsSink;
class StyleBar;
class ToolStrip;
class DropOverlay;
class EditorActions;
class EmptyCanvas;
class TabularLabel;

// Whether a new state starts a fresh view: another source object (any new
// load, even of the same file) or another canvas width or height.
bool shouldResetView(const EditorPageState& before, const EditorPageState& after);

// The centre of the editor: a header naming the area and the output size,
// the stage with the zoomable preview (or the empty state), and a footer
// with the zoom controls. Files dropped anywhere on it replace the image.
// Zoom and pan are its own view state; they never touch the composition.
class EditorCanvas final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(EditorCanvas)

public:
    EditorCanvas(EditorActions& actions, QWidget* parent = nullptr);
    ~EditorCanvas() override;

    void setState(const EditorPageState& state);

    [[nodiscard]] const CanvasViewport& viewport() const { return viewport_; }
    [[nodiscard]] double zoom() const { return viewport_.zoom(); }
    [[nodiscard]] bool isDragging() const { return dragging_; }
    [[nodiscard]] CompositionPreview* preview() const { return preview_; }
    [[nodiscard]] CanvasStage* stage() const { return stage_; }

    // Where crops made on the canvas go; without one the canvas never crops.
    void setSettingsSink(SettingsSink* sink) { sink_ = sink; }
    // Cropping on the canvas: the whole picture with the cut-away part dimmed,
    // handles to move, and the shapes and "Done" in the footer.
    void setCropping(bool cropping);
    [[nodiscard]] bool isCropping() const { return cropping_; }
    [[nodiscard]] CropOverlay* cropOverlay() const { return crop_; }
    // The shapes a crop can keep, in the footer's order.
    enum class CropShape { Free, Original, Square, FourThree, SixteenNine };
    void setCropShape(CropShape shape);
    [[nodiscard]] CropShape cropShape() const { return cropShape_; }

    // The objects over the picture, as the drawing tools change them.
    std::function<void(Annotations)> onAnnotationsChanged;
    // A click on another image's card: edit that one (by its place among all).
    std::function<void(int)> onPickShot;
    [[nodiscard]] AnnotationLayer* annotationLayer() const { return annotations_; }
    [[nodiscard]] QWidget* toolStrip() const;
    // The colours, widths and fill of what is drawn or selected.
    [[nodiscard]] QWidget* styleBar() const;

    // Several files dropped at once (one goes to the editor as its new image).
    std::function<void(const QStringList&)> onManyDropped;
    // Renders the picture and runs a drag out of the app (the "Drag out" handle's).
    void dragOut();

    // The four zoom controls.
    void zoomIn();
    void zoomOut();
    void fitToStage();
    void actualPixels();

protected:
    // With the preview focused: + and − zoom, 0 fits, 1 shows actual pixels.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildFooter();
    QWidget* buildCropBar(QWidget* parent);
    // The style bar for what is drawn or picked up, or none.
    void showStyle();
    // The settings the preview draws: while cropping, the whole picture, fitted.
    [[nodiscard]] EditorSettings shownSettings() const;
    // The kept part's width over height for the shape chosen, or free.
    [[nodiscard]] std::optional<double> cropAspect() const;
    [[nodiscard]] QSizeF shownPictureSize() const;
    void relayout();
    void viewChanged();
    void setDragging(bool dragging);

    EditorActions& actions_;
    std::optional<EditorPageState> state_;
    CanvasViewport viewport_;
    bool dragging_ = false;
    std::optional<QRectF> stagedBox_;  // the box the stage last painted a shadow for
    SettingsSink* sink_ = nullptr;
    bool cropping_ = false;
    CropShape cropShape_ = CropShape::Free;

    TabularLabel* sizePill_ = nullptr;
    QWidget* dragOut_ = nullptr;
    CanvasStage* stage_ = nullptr;
    CompositionPreview* preview_ = nullptr;
    EmptyCanvas* empty_ = nullptr;
    DropOverlay* overlay_ = nullptr;
    BusyBar* busyBar_ = nullptr;
    QWidget* lockNote_ = nullptr;
    QWidget* zoomPill_ = nullptr;
    QWidget* cropBar_ = nullptr;
    SegmentStrip* cropShapes_ = nullptr;
    CropOverlay* crop_ = nullptr;
    AnnotationLayer* annotations_ = nullptr;
    ToolStrip* toolStrip_ = nullptr;
    StyleBar* styleBar_ = nullptr;
    TabularLabel* zoomLevel_ = nullptr;
};

}  // namespace pexiltrove
