// Objects whose geometry lies far beyond the picture cost what they show:
// nothing the paint engine is asked to draw reaches far past the picture,
// and what shows of them is what it was.
#include "editor/render/annotation_painter.h"
#include "editor/render/composition_renderer.h"
#include "support/images.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <cmath>

namespace pexiltrove {
namespace {

using Kind = Annotation::Kind;

// A paint device that draws nothing and keeps, in device pixels, the
// bounds of the farthest thing it was asked to draw.
class ReachEngine final : public QPaintEngine {
public:
    ReachEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawPath(const QPainterPath& path) override { reached(path.controlPointRect()); }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i) reached(QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) reached(rects[i]);
    }
    void drawEllipse(const QRectF& rect) override { reached(rect); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        reached(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
    }
    void drawPixmap(const QRectF& target, const QPixmap&, const QRectF&) override { reached(target); }
    void drawImage(const QRectF& target, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { reached(target); }
    void drawTextItem(const QPointF& at, const QTextItem&) override { reached(QRectF(at, QSizeF(1, 1))); }

    // How far outside `device` anything reached, in device pixels.
    [[nodiscard]] double beyond(const QRectF& device) const
    {
        return std::max({device.left() - farthest_.left(), farthest_.right() - device.right(), device.top() - farthest_.top(),
                         farthest_.bottom() - device.bottom(), 0.0});
    }

private:
    void reached(const QRectF& logical)
    {
        const QRectF onDevice = painter()->deviceTransform().mapRect(logical);
        farthest_ = farthest_.isNull() ? onDevice : farthest_ | onDevice;
    }

    QRectF farthest_;
};

class ReachDevice final : public QPaintDevice {
public:
    explicit ReachDevice(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    [[nodiscard]] const ReachEngine& engine() const { return engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    QSize size_;
    mutable ReachEngine engine_;
};

constexpr double kFar = 1e6;

// One of each kind whose geometry reaches the far corners of what a file allows.
const Annotations& farReaching()
{
    static const Annotations objects = [] {
        Annotations all{
            {.kind = Kind::Line, .from = {-kFar, -kFar}, .to = {kFar, kFar}, .width = 200},
            {.kind = Kind::Arrow, .from = {kFar, -kFar}, .to = {-kFar, kFar}, .width = 200},
            {.kind = Kind::Rect, .rect = QRectF(-kFar + 1000, -kFar + 1000, kFar, kFar), .width = 200},
            {.kind = Kind::Ellipse, .rect = QRectF(-kFar + 1000, -kFar + 1000, kFar, kFar), .width = 30, .fill = true},
            {.kind = Kind::Ellipse, .rect = QRectF(-kFar + 1000, -kFar + 1000, kFar, kFar), .width = 30},
            {.kind = Kind::Highlight, .rect = QRectF(-kFar, 20, kFar * 2 - 1, 30)},
            {.kind = Kind::Spotlight, .rect = QRectF(-kFar + 1000, -kFar + 1000, kFar, kFar), .color = 0xFF000000, .round = true},
            // Its lens four million pixels across, its centre in the picture.
            {.kind = Kind::Loupe, .rect = QRectF(-kFar + 1000, -kFar + 1000, kFar, kFar), .at = {100, 60}, .color = 0xFFFFFFFF,
             .zoom = 4, .line = true},
            {.kind = Kind::Loupe, .rect = QRectF(20, 20, kFar, kFar), .at = {-kFar, 50}, .color = 0xFFFFFFFF, .round = true, .zoom = 4},
        };
        Annotation pen{.kind = Kind::Pen, .width = 1};
        for (int i = 0; i < 100; ++i) pen.points.push_back({std::cos(i * 2.4) * kFar, std::sin(i * 1.7) * kFar});
        all.push_back(pen);
        // Down and back up along the picture's left edge: a curve of no width (a fuzzer's find).
        all.push_back({.kind = Kind::Pen, .points = {{0, kFar}, {0, -kFar}, {0, kFar}}});
        return all;
    }();
    return objects;
}

// The picture one to one on a canvas of its size; the objects over it.
template <typename Device>
void compose(Device& device, const DecodedImage& picture, const Annotations& objects)
{
    const EditorSettings settings{.width = picture.width(), .height = picture.height(), .padding = 0, .radius = 0, .shadow = 0};
    QPainter painter(&device);
    CompositionRenderer::paint(painter, QSizeF(picture.size()), picture, settings, CompositionRenderer::Quality::Export, nullptr, &objects);
}

QImage picture()
{
    QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x, y * 2, (x + y) % 256));
    }
    return image;
}

TEST(AnnotationReach, GeometryFarBeyondThePicture_NeverReachesThePainterFarBeyond)
{
    const DecodedImage source(picture());
    for (const Annotation& object : farReaching()) {
        ReachDevice device(source.size());
        compose(device, source, {object});
        // Within a picture's size of it: the pieces are cut and split near what shows.
        EXPECT_LE(device.engine().beyond(QRectF(QPointF(0, 0), QSizeF(source.size()))), 3.0 * source.width())
            << "kind " << int(object.kind);
    }
}

// Cut, an object shows what it showed: the same object drawn whole (on a
// device so large that it is near enough to be drawn as it is), over a
// picture it overhangs.
TEST(AnnotationReach, CutToThePicture_WhatShowsIsTheSame)
{
    const DecodedImage source(picture());
    const Annotations overhanging{
        {.kind = Kind::Rect, .rect = QRectF(-900, 30, 1200, 50), .width = 12},
        {.kind = Kind::Ellipse, .rect = QRectF(-1500, -1500, 3200, 1600), .color = 0xFF2060C0, .width = 9, .fill = true},
        {.kind = Kind::Ellipse, .rect = QRectF(-1500, -1400, 3200, 1600), .width = 5},
        {.kind = Kind::Highlight, .rect = QRectF(-5000, 80, 10000, 20), .color = 0xFFFFD400},
        {.kind = Kind::Spotlight, .rect = QRectF(-2000, -2000, 2150, 2100), .color = 0xFF000000, .round = true},
        {.kind = Kind::Loupe, .rect = QRectF(10, 10, 300, 300), .at = {100, 60}, .color = 0xFFFFFFFF, .zoom = 4},
    };
    for (const Annotation& object : overhanging) {
        QImage whole(source.size(), QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        {
            QImage large(source.size() * 40, QImage::Format_ARGB32_Premultiplied);
            large.fill(Qt::transparent);
            QPainter painter(&large);
            painter.translate(source.width() * 20, source.height() * 20);
            painter.drawImage(0, 0, source.image());
            paintAnnotations(painter, {object});
            painter.end();
            whole = large.copy(QRect(QPoint(source.width() * 20, source.height() * 20), source.size()));
        }
        QImage cut(source.size(), QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&cut);
            painter.drawImage(0, 0, source.image());
            paintAnnotations(painter, {object});
        }
        EXPECT_LE(testimages::worstDifference(cut, whole), 2) << "kind " << int(object.kind);
    }
}

}  // namespace
}  // namespace pexiltrove
