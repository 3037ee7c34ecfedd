#include "editor/render/redaction.h"

#include "app_core/image/colour_conversion.h"
#include "app_core/image/embedded_colour.h"
#include "app_core/image/image_loader.h"
#include "app_core/image/png_encoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace pexiltrove::Redaction {

namespace {

// A small, fast generator: the same box always gets the same noise.
std::uint64_t splitMix(std::uint64_t& state)
{
    // The state moves on with each call, so the sequence depends only on the seed and on how many
    // numbers were drawn before.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct Sum {
    double a = 0, r = 0, g = 0, b = 0;
    int count = 0;
    void add(QRgb p)
    {
        a += qAlpha(p);
        r += qRed(p);
        g += qGreen(p);
        b += qBlue(p);
        ++count;
    }
    Sum& operator+=(const Sum& o)
    {
        a += o.a, r += o.r, g += o.g, b += o.b, count += o.count;
        return *this;
    }
    // Whole numbers only, so sums taken in any order are the same.
    friend Sum operator-(Sum x, const Sum& o)
    {
        x.a -= o.a, x.r -= o.r, x.g -= o.g, x.b -= o.b, x.count -= o.count;
        return x;
    }
};

QRgb premultipliedOf(QRgb straight)
{
    return qPremultiply(straight);
}

// Which pixels lie under some box: per row, the boxes' spans merged and in
// order. Asking costs a search in one row, whatever the number of boxes.
class Coverage {
public:
    Coverage(const std::vector<QRect>& boxes, int height) : rows_(std::size_t(std::max(height, 0)))
    {
        for (const QRect& box : boxes) {
            if (box.isEmpty()) continue;
            for (int y = std::max(box.top(), 0); y <= std::min(box.bottom(), height - 1); ++y) {
                rows_[std::size_t(y)].push_back({box.left(), box.right()});
            }
        }
        for (Spans& row : rows_) merge(row);
    }

    [[nodiscard]] bool covered(int x, int y) const
    {
        if (y < 0 || y >= int(rows_.size())) return false;
        const Spans& row = rows_[std::size_t(y)];
        // The last span that starts at or before x.
        auto it = std::upper_bound(row.begin(), row.end(), x, [](int at, const Span& s) { return at < s.first; });
        return it != row.begin() && std::prev(it)->second >= x;
    }

private:
    using Span = std::pair<int, int>;  // first and last pixel, inclusive
    using Spans = std::vector<Span>;

    static void merge(Spans& row)
    {
        if (row.size() < 2) return;
        std::sort(row.begin(), row.end());
        Spans merged{row.front()};
        for (const Span& s : row) {
            if (s.first <= merged.back().second + 1) merged.back().second = std::max(merged.back().second, s.second);
            else merged.push_back(s);
        }
        row = std::move(merged);
    }

    std::vector<Spans> rows_;
};

// The band around one box, summed as it runs: entry i is everything up to
// (not including) row or column i of the box, so a cell's side is a difference.
struct BandSums {
    std::vector<Sum> left, right, top, bottom;
};

BandSums bandsAround(const QImage& pixels, const QRect& box, const Coverage& coverage)
{
    const QRect bounds = pixels.rect();
    const auto at = [&](int x, int y) { return reinterpret_cast<const QRgb*>(pixels.constScanLine(y))[x]; };
    const auto take = [&](Sum& sum, int x, int y) {
        if (bounds.contains(x, y) && !coverage.covered(x, y)) sum.add(at(x, y));
    };
    BandSums sums;
    sums.left.resize(std::size_t(box.height()) + 1);
    sums.right.resize(std::size_t(box.height()) + 1);
    sums.top.resize(std::size_t(box.width()) + 1);
    sums.bottom.resize(std::size_t(box.width()) + 1);
    for (int i = 0; i < box.height(); ++i) {
        const int y = box.top() + i;
        Sum left = sums.left[std::size_t(i)];
        Sum right = sums.right[std::size_t(i)];
        for (int d = 1; d <= kBand; ++d) {
            take(left, box.left() - d, y);
            take(right, box.right() + d, y);
        }
        sums.left[std::size_t(i) + 1] = left;
        sums.right[std::size_t(i) + 1] = right;
    }
    for (int i = 0; i < box.width(); ++i) {
        const int x = box.left() + i;
        Sum top = sums.top[std::size_t(i)];
        Sum bottom = sums.bottom[std::size_t(i)];
        for (int d = 1; d <= kBand; ++d) {
            take(top, x, box.top() - d);
            take(bottom, x, box.bottom() + d);
        }
        sums.top[std::size_t(i) + 1] = top;
        sums.bottom[std::size_t(i) + 1] = bottom;
    }
    return sums;
}

// Paints `colour` over `area` where no later box has painted yet (`painted`
// holds, per row, what the boxes after this one cover), so that every pixel
// is written once, by the last box over it.
void paintUnder(QImage& pixels, const QRect& area, QRgb colour, const std::vector<std::vector<std::pair<int, int>>>& painted)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        int from = area.left();
        const auto& row = painted[std::size_t(y)];
        // From the first span that can reach the cell.
        auto it = std::lower_bound(row.begin(), row.end(), from, [](const std::pair<int, int>& s, int at) { return s.second < at; });
        for (; it != row.end(); ++it) {
            const auto [first, last] = *it;
            if (first > area.right()) break;
            if (first > from) std::fill(line + from, line + first, colour);
            from = std::max(from, last + 1);
            if (from > area.right()) break;
        }
        if (from <= area.right()) std::fill(line + from, line + area.right() + 1, colour);
    }
}

// `span` added to a row's sorted, disjoint spans.
void addSpan(std::vector<std::pair<int, int>>& row, std::pair<int, int> span)
{
    auto it = std::lower_bound(row.begin(), row.end(), span);
    it = row.insert(it, span);
    // Joined with its neighbours where they touch.
    if (it != row.begin() && std::prev(it)->second + 1 >= it->first) {
        std::prev(it)->second = std::max(std::prev(it)->second, it->second);
        it = std::prev(row.erase(it));
    }
    while (std::next(it) != row.end() && it->second + 1 >= std::next(it)->first) {
        it->second = std::max(it->second, std::next(it)->second);
        row.erase(std::next(it));
    }
}

}  // namespace

QRect coveredBox(const QRectF& rect, const std::function<QRectF(const QRectF&)>& toPixels, const QSize& pixels)
{
    const QRectF on = toPixels(rect.normalized());
    const int left = int(std::floor(on.left()));
    const int top = int(std::floor(on.top()));
    const int right = int(std::ceil(on.right()));
    const int bottom = int(std::ceil(on.bottom()));
    // QRect's corner points are both inside it, hence the -1: edges at 2.3 and 5.1 widen to 2 and
    // 6 and cover columns 2 to 5. A rectangle wholly off the image gives an empty box, which
    // burned() skips.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect(QPoint(0, 0), pixels);
}

QImage burned(QImage pixels, const Annotations& redactions, const std::vector<QRect>& boxes)
{
    if (pixels.format() != QImage::Format_ARGB32_Premultiplied) pixels = pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::size_t count = std::min(redactions.size(), boxes.size());
    std::vector<QRect> inside;
    for (std::size_t i = 0; i < count; ++i) inside.push_back(boxes[i] & pixels.rect());
    const Coverage coverage(inside, pixels.height());
    // The band around every box is read before any box is painted: a box
    // beside another never reads what the other hides, in any order.
    struct Cell {
        QRect area;
        QRgb colour;
    };
    std::vector<std::vector<Cell>> cellsOf(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Annotation& r = redactions[i];
        const QRect box = inside[i];
        if (box.isEmpty()) continue;
        const QRgb flat = premultipliedOf(r.color | 0xFF000000u);
        std::vector<Cell>& cells = cellsOf[i];
        if (r.cover == Annotation::Cover::Solid) {
            cells.push_back({box, flat});
            continue;
        }
        const BandSums band = bandsAround(pixels, box, coverage);
        const int side = std::clamp(std::min(box.width(), box.height()) / 3, 6, 24);
        std::uint64_t seed = (std::uint64_t(std::uint32_t(box.x())) << 32) ^ std::uint64_t(std::uint32_t(box.y())) ^
                             (std::uint64_t(std::uint32_t(box.width())) << 48) ^ (std::uint64_t(box.height()) << 16);
        for (int cy = box.top(); cy <= box.bottom(); cy += side) {
            for (int cx = box.left(); cx <= box.right(); cx += side) {
                const QRect area = QRect(cx, cy, side, side) & box;
                // The band's pixels on each side, level with the cell, weighted by nearness.
                const auto rows = [&](const std::vector<Sum>& sums) {
                    return sums[std::size_t(area.bottom() - box.top() + 1)] - sums[std::size_t(area.top() - box.top())];
                };
                const auto columns = [&](const std::vector<Sum>& sums) {
                    return sums[std::size_t(area.right() - box.left() + 1)] - sums[std::size_t(area.left() - box.left())];
                };
                const std::array<Sum, 4> sides{rows(band.left), rows(band.right), columns(band.top), columns(band.bottom)};
                const QPointF centre = QRectF(area).center();
                const std::array<double, 4> distance{centre.x() - box.left(), box.right() + 1 - centre.x(),
                                                     centre.y() - box.top(), box.bottom() + 1 - centre.y()};
                double weights = 0, a = 0, red = 0, green = 0, blue = 0;
                for (std::size_t s = 0; s < 4; ++s) {
                    if (sides[s].count == 0) continue;
                    const double w = 1.0 / (1.0 + distance[s] * distance[s]);
                    weights += w;
                    a += w * sides[s].a / sides[s].count;
                    red += w * sides[s].r / sides[s].count;
                    green += w * sides[s].g / sides[s].count;
                    blue += w * sides[s].b / sides[s].count;
                }
                QRgb colour = flat;
                if (weights > 0) {
                    const int alpha = int(std::lround(a / weights));
                    // Mostly lighter or darker, a little tinted: a mosaic, not confetti.
                    const std::uint64_t noise = splitMix(seed);
                    const int light = int(noise & 0x1F) - 16;
                    const auto channel = [&](double sum, int shift) {
                        const int jitter = light + int((noise >> shift) & 0x7) - 4;
                        return std::clamp(int(std::lround(sum / weights)) + jitter * alpha / 255, 0, alpha);
                    };
                    colour = qRgba(channel(red, 8), channel(green, 16), channel(blue, 24), alpha);
                }
                cells.push_back({area, colour});
            }
        }
    }
    // The last box over a pixel paints it, and only it: the boxes are taken
    // last to first, each where those after it have not painted.
    std::vector<std::vector<std::pair<int, int>>> painted(std::size_t(pixels.height()));
    for (std::size_t i = count; i-- > 0;) {
        for (const Cell& cell : cellsOf[i]) paintUnder(pixels, cell.area, cell.colour, painted);
        const QRect box = inside[i];
        if (box.isEmpty()) continue;
        for (int y = box.top(); y <= box.bottom(); ++y) addSpan(painted[std::size_t(y)], {box.left(), box.right()});
    }
    return pixels;
}

ImageHandle burnedCopy(const DecodedImage& image, const Annotations& annotations, DecodedImage::MipLevels mipLevels)
{
    if (!hasRedactions(annotations)) return nullptr;
    const Annotations redactions = redactionsOf(annotations);
    const QImage& pixels = image.image();
    std::vector<QRect> boxes;
    boxes.reserve(redactions.size());
    std::vector<std::uint64_t> keys = image.burnedKeys();
    for (const Annotation& r : redactions) {
        boxes.push_back(coveredBox(r.rect, [&](const QRectF& rect) { return image.onLevel(rect, pixels); }, pixels.size()));
        keys.push_back(keyOf(r));
    }
    QImage result = burned(pixels.copy(), redactions, boxes);
    auto copy = image.isReduced() ? std::make_shared<DecodedImage>(std::move(result), image.reducedFrom(), mipLevels, image.colour())
                                  : std::make_shared<DecodedImage>(std::move(result), mipLevels, image.colour());
    copy->setBurnedKeys(std::move(keys));
    return copy;
}

std::uint64_t keyOf(const Annotation& r)
{
    // FNV-1a over what makes the pixels: the box, the cover and its colour.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ull;
    };
    const double box[4] = {r.rect.x(), r.rect.y(), r.rect.width(), r.rect.height()};
    mix(box, sizeof box);
    const int cover = int(r.cover);
    mix(&cover, sizeof cover);
    mix(&r.color, sizeof r.color);
    return hash;
}

Annotations notBurnedInto(const Annotations& annotations, const DecodedImage* image)
{
    Annotations pending;
    if (!hasRedactions(annotations)) return pending;
    const std::vector<std::uint64_t> none;
    const std::vector<std::uint64_t>& burnt = image ? image->burnedKeys() : none;
    for (const Annotation& a : annotations) {
        if (a.kind == Annotation::Kind::Redact && std::find(burnt.begin(), burnt.end(), keyOf(a)) == burnt.end()) pending.push_back(a);
    }
    return pending;
}

ImageHandle redacted(const ImageHandle& image, const Annotations& annotations, DecodedImage::MipLevels mipLevels)
{
    if (!image) return image;
    ImageHandle burnt = burnedCopy(*image, annotations, mipLevels);
    return burnt ? burnt : image;
}

QByteArray redactedBytes(const QByteArray& original, const Annotations& annotations)
{
    if (!hasRedactions(annotations)) return original;
    // A picture with colours sRGB cannot show keeps them: burned in Display P3,
    // the space a wide export is drawn in (its boxes' colours too), and said so.
    const bool wide = ColourConversion::isWide(embeddedColour(original));
    const auto space = wide ? ColourConversion::Space::DisplayP3 : ColourConversion::Space::Srgb;
    const ImageHandle whole = ImageLoader::loadNow(original, DecodedImage::MipLevels::OnDemand, 1, space);
    Annotations inSpace = redactionsOf(annotations);
    if (wide) {
        for (Annotation& r : inSpace) r.color = ColourConversion::fromSrgb(QColor::fromRgba(r.color), space).rgba();
    }
    const ImageHandle burnt = redacted(whole, inSpace, DecodedImage::MipLevels::OnDemand);
    if (!wide) return PngEncoder::encode(burnt->image());
    const QImage& pixels = burnt->image();
    PngEncoder encoder(pixels.width(), pixels.height());
    encoder.setProfile(ColourConversion::displayP3Profile());
    encoder.addRows(pixels, 0, pixels.height());
    return encoder.finish();
}

}  // namespace pexiltrove::Redaction
