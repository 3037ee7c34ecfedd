#pragma once

#include "editor/ui/canvas/composition_painter.h"

#include <QImage>
#include <QRectF>
#include <QTransform>
#include <QWidget>

#include <memory>
#include <optional>

namespace pexiltrove {

// The visible part of the preview box: the checkerboard and the composition,
// drawn at the screen's pixel density for the current zoom, so that it is as
// sharp as the export at every zoom. The widget covers only what the stage
// shows of the box; the last frame is kept and drawn again until the image,
// the settings, the box's place or scale, the size or the pixel ratio change.
class CompositionPreview final : public QWidget {
public:
    explicit CompositionPreview(QWidget* parent);

    // `box`: the whole preview box in stage coordinates; `layoutSize`: its size
    // before the zoom (width × fit by height × fit), in which it is laid out.
    void setView(const CompositionPainter& painter, const QRectF& box, QSizeF layoutSize);

    // How many frames were rendered, for tests and benchmarks.
    [[nodiscard]] int renderCount() const { return renderCount_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct FrameKey {
        QRectF box;
        QSizeF layoutSize;
        QRect geometry;
        double pixelRatio = 0;
        friend bool operator==(const FrameKey&, const FrameKey&) = default;
    };

    void render(const FrameKey& key);

    CompositionPainter painter_;
    QRectF box_;
    QSizeF layoutSize_;
    QImage frame_;
    std::optional<FrameKey> frameKey_;
    // What the frame shows; weak, so that the cache never keeps a replaced image alive.
    std::weak_ptr<const DecodedImage> frameImage_;
    EditorSettings frameSettings_;
    int renderCount_ = 0;
};

}  // namespace pexiltrove
