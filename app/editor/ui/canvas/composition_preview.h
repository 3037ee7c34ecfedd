#pragma once

#include "editor/ui/canvas/composition_painter.h"

#include <QFutureWatcher>
#include <QImage>
#include <QRectF>
#include <QTimer>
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
// Frames are drawn fast (a shrunken image sampled from its mip levels); once
// the view has rested for a moment, the same frame is drawn again with the
// area filter on a worker and replaces it, if nothing changed meanwhile.
class CompositionPreview final : public QWidget {
public:
    explicit CompositionPreview(QWidget* parent);
    ~CompositionPreview() override;

    // `box`: the whole preview box in stage coordinates; `layoutSize`: its size
    // before the zoom (width × fit by height × fit), in which it is laid out.
    void setView(const CompositionPainter& painter, const QRectF& box, QSizeF layoutSize);

    // How many frames were rendered, for tests and benchmarks.
    [[nodiscard]] int renderCount() const { return renderCount_; }
    // How many finely sampled frames replaced a fast one.
    [[nodiscard]] int fineCount() const { return fineCount_; }

    // How long the view rests before the fine frame is drawn.
    static constexpr int kSettleMs = 120;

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
    void settle();
    void fineFrameReady();
    // Whether the area filter would change the frame: the image is shrunk.
    [[nodiscard]] bool shrinksImage(const FrameKey& key) const;
    static void renderInto(QImage& frame, const CompositionPainter& painter, const FrameKey& key,
                           CompositionRenderer::Quality quality);

    CompositionPainter painter_;
    QRectF box_;
    QSizeF layoutSize_;
    QImage frame_;
    std::optional<FrameKey> frameKey_;
    // What the frame shows; weak, so that the cache never keeps a replaced image alive.
    std::weak_ptr<const DecodedImage> frameImage_;
    std::weak_ptr<const DecodedImage> framePicture_;
    std::weak_ptr<const Annotations> frameAnnotations_;
    CompositionRenderer::Cards frameCards_;  // with several images
    EditorSettings frameSettings_;
    int renderCount_ = 0;

    QTimer settleTimer_;
    QFutureWatcher<QImage> fineWatcher_;
    // Counts fast frames; a fine frame is taken only for the one it was started for.
    quint64 frameNumber_ = 0;
    quint64 fineFrameNumber_ = 0;
    bool frameIsFine_ = false;
    int fineCount_ = 0;
};

}  // namespace pexiltrove
