#include "editor/render/redaction.h"

#include "app_core/image/png_encoder.h"
#include "editor/render/composition_export.h"
#include "editor/render/image_colours.h"
#include "support/images.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

using Cover = Annotation::Cover;

Annotation redaction(QRectF rect, Cover cover)
{
    return {.kind = Annotation::Kind::Redact, .rect = rect, .color = Annotation::kRedactColor, .cover = cover};
}

// A screenshot-like picture (stripes and a gradient) with a secret under
// each box: noise from `seed`, so two seeds differ there and nowhere else.
QImage withSecret(QSize size, const Annotations& boxes, quint32 seed)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, (y / 6) % 2 ? qRgb(240, 242, 245) : qRgb(x % 256, 90, 200 - y % 128));
        }
    }
    QRandomGenerator noise(seed);
    for (const Annotation& box : boxes) {
        if (box.kind != Annotation::Kind::Redact) continue;
        const QRect inside = box.rect.toAlignedRect() & image.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) image.setPixel(x, y, 0xFF000000u | noise.generate());
        }
    }
    return image;
}

QByteArray png(const QImage& image)
{
    return PngEncoder::encode(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// What lies under a box never reaches the result: two sources that differ
// only there burn to the same pixels, outside the boxes nothing changes, and
// a box in another's band does not lend it its secret.
TEST(Redaction, WhateverLiesUnderTheBoxes_TheBurnedSourceIsTheSame)
{
    const QSize size(160, 100);
    const struct {
        const char* what;
        Annotations boxes;
    } cases[] = {
        {"a solid box", {redaction({20, 20, 40, 16}, Cover::Solid)}},
        {"a mosaic", {redaction({20.4, 20.6, 41.2, 16.5}, Cover::Pixels)}},
        {"side by side, each in the other's band",
         {redaction({20, 20, 40, 16}, Cover::Pixels), redaction({61, 20, 30, 16}, Cover::Pixels)}},
        {"over the edge", {redaction({140, 80, 50, 40}, Cover::Pixels)}},
        {"the whole picture", {redaction({-5, -5, 200, 200}, Cover::Pixels)}},
    };
    for (const auto& c : cases) {
        const QImage one = withSecret(size, c.boxes, 1);
        const QImage other = withSecret(size, c.boxes, 2);
        ASSERT_NE(one, other);
        const ImageHandle burnedOne = Redaction::redacted(std::make_shared<const DecodedImage>(one), c.boxes);
        const ImageHandle burnedOther = Redaction::redacted(std::make_shared<const DecodedImage>(other), c.boxes);
        EXPECT_EQ(burnedOne->image(), burnedOther->image()) << c.what;
        // Outside every box, the picture as it was.
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const bool covered = std::any_of(c.boxes.begin(), c.boxes.end(), [&](const Annotation& box) {
                    return box.rect.toAlignedRect().adjusted(-1, -1, 1, 1).contains(x, y);
                });
                if (!covered) ASSERT_EQ(burnedOne->image().pixel(x, y), one.pixel(x, y)) << c.what << " at " << x << "," << y;
            }
        }
        // Burned twice, the same: what is kept burns again to itself.
        EXPECT_EQ(Redaction::redacted(burnedOne, c.boxes)->image(), burnedOne->image()) << c.what;
    }
}

// A mosaic's cells take the colours around the box: red beside its left
// side, blue beside its right; a solid box is its colour.
TEST(Redaction, AMosaicTakesItsColoursFromAroundTheBox_ASolidBoxIsFlat)
{
    const QImage halves = testimages::stripes({120, 60}, {{0.5, qRgb(220, 30, 30)}, {1.0, qRgb(30, 30, 220)}});
    const Annotations boxes{redaction({20, 15, 80, 30}, Cover::Pixels), redaction({0, 50, 10, 10}, Cover::Solid)};
    const QImage burned = Redaction::redacted(std::make_shared<const DecodedImage>(halves), boxes)->image();
    const QRgb left = burned.pixel(22, 30);
    const QRgb right = burned.pixel(97, 30);
    EXPECT_GT(qRed(left), qBlue(left) + 80);
    EXPECT_GT(qBlue(right), qRed(right) + 80);
    EXPECT_EQ(burned.pixel(5, 55), Annotation::kRedactColor);
}

// The burn as first written: every band pixel asked of every box, the boxes
// painted in order over one another. Slow, and plainly right.
QImage burnedOneByOne(QImage pixels, const Annotations& redactions, const std::vector<QRect>& boxes)
{
    const auto covered = [&](int x, int y) {
        return std::any_of(boxes.begin(), boxes.end(), [x, y](const QRect& box) { return box.contains(x, y); });
    };
    const auto at = [&](int x, int y) { return pixels.pixel(x, y); };
    struct Cell {
        QRect area;
        QRgb colour;
    };
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < redactions.size(); ++i) {
        const QRect box = boxes[i];
        if (box.isEmpty()) continue;
        const QRgb flat = qPremultiply(redactions[i].color | 0xFF000000u);
        if (redactions[i].cover == Cover::Solid) {
            cells.push_back({box, flat});
            continue;
        }
        const int side = std::clamp(std::min(box.width(), box.height()) / 3, 6, 24);
        std::uint64_t seed = (std::uint64_t(std::uint32_t(box.x())) << 32) ^ std::uint64_t(std::uint32_t(box.y())) ^
                             (std::uint64_t(std::uint32_t(box.width())) << 48) ^ (std::uint64_t(box.height()) << 16);
        for (int cy = box.top(); cy <= box.bottom(); cy += side) {
            for (int cx = box.left(); cx <= box.right(); cx += side) {
                const QRect area = QRect(cx, cy, side, side) & box;
                double sum[4][4] = {};
                int count[4] = {};
                const auto add = [&](int s, int x, int y) {
                    if (!pixels.rect().contains(x, y) || covered(x, y)) return;
                    const QRgb p = at(x, y);
                    sum[s][0] += qAlpha(p), sum[s][1] += qRed(p), sum[s][2] += qGreen(p), sum[s][3] += qBlue(p);
                    ++count[s];
                };
                for (int y = area.top(); y <= area.bottom(); ++y) {
                    for (int d = 1; d <= Redaction::kBand; ++d) add(0, box.left() - d, y), add(1, box.right() + d, y);
                }
                for (int x = area.left(); x <= area.right(); ++x) {
                    for (int d = 1; d <= Redaction::kBand; ++d) add(2, x, box.top() - d), add(3, x, box.bottom() + d);
                }
                const QPointF c = QRectF(area).center();
                const double distance[4] = {c.x() - box.left(), box.right() + 1 - c.x(), c.y() - box.top(), box.bottom() + 1 - c.y()};
                double weights = 0, mean[4] = {};
                for (int s = 0; s < 4; ++s) {
                    if (count[s] == 0) continue;
                    const double w = 1.0 / (1.0 + distance[s] * distance[s]);
                    weights += w;
                    for (int k = 0; k < 4; ++k) mean[k] += w * sum[s][k] / count[s];
                }
                QRgb colour = flat;
                if (weights > 0) {
                    std::uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
                    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
                    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
                    const std::uint64_t noise = z ^ (z >> 31);
                    const int alpha = int(std::lround(mean[0] / weights));
                    const int light = int(noise & 0x1F) - 16;
                    const auto channel = [&](double v, int shift) {
                        return std::clamp(int(std::lround(v / weights)) + (light + int((noise >> shift) & 0x7) - 4) * alpha / 255, 0, alpha);
                    };
                    colour = qRgba(channel(mean[1], 8), channel(mean[2], 16), channel(mean[3], 24), alpha);
                }
                cells.push_back({area, colour});
            }
        }
    }
    QImage out = pixels;
    for (const Cell& cell : cells) {
        for (int y = cell.area.top(); y <= cell.area.bottom(); ++y) {
            for (int x = cell.area.left(); x <= cell.area.right(); ++x) out.setPixel(x, y, cell.colour);
        }
    }
    return out;
}

// However many boxes and however they overlap (some of it, all of it, one
// inside another, beside, over the edge), the burn is pixel for pixel the
// plain one: only its cost follows what it paints.
TEST(Redaction, ManyOverlappingBoxes_BurnAsThePlainWayDoes)
{
    const QSize size(150, 110);
    QRandomGenerator random(55);
    for (int round = 0; round < 12; ++round) {
        Annotations boxes;
        std::vector<QRect> rects;
        const int count = 1 + random.bounded(40);
        for (int i = 0; i < count; ++i) {
            const QRectF rect(random.bounded(-20, 150), random.bounded(-20, 110), random.bounded(1, 90), random.bounded(1, 70));
            boxes.push_back({.kind = Annotation::Kind::Redact, .rect = rect, .color = 0xFF000000u | random.generate(),
                             .cover = random.bounded(3) ? Cover::Pixels : Cover::Solid});
            rects.push_back(rect.toAlignedRect() & QRect(QPoint(0, 0), size));
        }
        // A box wholly under a later one, and the same box twice.
        boxes.push_back(boxes.front());
        rects.push_back(rects.front());
        const QImage source = withSecret(size, {}, quint32(round));
        EXPECT_EQ(Redaction::burned(source, boxes, rects), burnedOneByOne(source, boxes, rects)) << "round " << round;
    }
}

// Every output reads the burned source, the looks that read the source too
// (the blurred image behind, the shadow that follows it, colours from it, a
// loupe enlarging the box, a spotlight blurring the rest): in every format
// and scale, the bytes are the same whatever was hidden.
TEST(Redaction, EveryOutputIsTheSameWhateverWasUnderTheBox)
{
    const Annotations boxes{redaction({30, 20, 60, 14}, Cover::Pixels), redaction({10, 60, 40, 10}, Cover::Solid),
                            {.kind = Annotation::Kind::Arrow, .from = {10, 10}, .to = {80, 50}},
                            {.kind = Annotation::Kind::Spotlight, .rect = {100, 10, 30, 30}, .blur = true},
                            {.kind = Annotation::Kind::Loupe, .rect = {35, 15, 24, 24}, .at = {100, 60}, .zoom = 2.5}};
    const QImage one = withSecret({140, 90}, boxes, 7);
    const QImage other = withSecret({140, 90}, boxes, 8);
    const DecodedImage sourceOne(one);
    const DecodedImage sourceOther(other);
    EditorSettings settings{.width = 400, .height = 300, .shadowFollowsImage = true,
                            .backdrop = std::int64_t(BackdropKind::BlurredImage)};
    settings = pickColours(*Redaction::redacted(std::make_shared<const DecodedImage>(one), boxes)).appliedTo(settings);
    EXPECT_EQ(settings, pickColours(*Redaction::redacted(std::make_shared<const DecodedImage>(other), boxes)).appliedTo(settings))
        << "colours from the image";
    for (const ExportFormat format : {ExportFormat::Png, ExportFormat::Jpeg, ExportFormat::WebP}) {
        for (const int scale : {1, 2}) {
            const ExportOptions options{.scale = scale};
            EXPECT_EQ(CompositionExport::renderAndEncode(sourceOne, settings, format, nullptr, options, &boxes),
                      CompositionExport::renderAndEncode(sourceOther, settings, format, nullptr, options, &boxes))
                << int(format) << " at " << scale << "×";
        }
    }
    // The bytes a project keeps: the burned picture, the same for both.
    const QByteArray kept = Redaction::redactedBytes(png(one), boxes);
    EXPECT_EQ(kept, Redaction::redactedBytes(png(other), boxes));
    EXPECT_EQ(testimages::decode(kept).convertToFormat(QImage::Format_ARGB32_Premultiplied),
              Redaction::redacted(std::make_shared<const DecodedImage>(one), boxes)->image());
    EXPECT_EQ(Redaction::redactedBytes(png(one), {}), png(one)) << "without a redaction, the bytes as they came";
}

TEST(Redaction, SeveralImages_EachOnesSecretStaysOutOfEveryExport)
{
    // The secret in the first card (whose blur is the backdrop) and in the third.
    const Annotations boxes{redaction({30, 20, 60, 14}, Cover::Pixels), redaction({10, 60, 40, 10}, Cover::Solid)};
    const auto cardsWith = [&](quint32 seed) {
        const auto image = [&](quint32 s) { return std::make_shared<const DecodedImage>(withSecret({140, 90}, boxes, s)); };
        const auto objects = std::make_shared<const Annotations>(boxes);
        return CompositionRenderer::Cards{{image(seed), {}, objects},
                                          {image(1), {.rotation = 1}, {}},
                                          {image(seed + 1), {.cropLeft = 0.1}, objects}};
    };
    const CompositionRenderer::Cards one = cardsWith(7);
    const CompositionRenderer::Cards other = cardsWith(8);
    const EditorSettings settings{.width = 500, .height = 300, .shadowFollowsImage = true,
                                  .backdrop = std::int64_t(BackdropKind::BlurredImage), .arrangement = 2};
    for (const ExportFormat format : {ExportFormat::Png, ExportFormat::Jpeg, ExportFormat::WebP}) {
        EXPECT_EQ(CompositionExport::renderAndEncode(*one.front().image, settings, format, nullptr, {}, nullptr, &one),
                  CompositionExport::renderAndEncode(*other.front().image, settings, format, nullptr, {}, nullptr, &other))
            << int(format);
    }
    // And the cards are drawn: not the first image alone.
    const QByteArray several = CompositionExport::renderAndEncode(*one.front().image, settings, ExportFormat::Png, nullptr,
                                                                  {}, nullptr, &one);
    EXPECT_NE(several, CompositionExport::renderAndEncode(*one.front().image, settings, ExportFormat::Png));
}

}  // namespace
}  // namespace pexiltrove
