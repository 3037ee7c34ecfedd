/*
 * Picks two colours that suit an image, as a flat colour or a gradient. If the outermost ring is
 * nearly uniform, its own colour is used; otherwise the pixels of a small mip level are grouped by
 * k-means, and the strongest colourful group lends its hue to a light and a middle tone.
 * Comparisons are made in a Lab space where distance roughly follows perceived difference, and
 * generated colours are brought back into sRGB by lowering their chroma. Pictures without opaque
 * pixels or without enough colour get a quiet default hue.
 */
#include "editor/render/image_colours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace pexiltrove {
namespace {

// Lightness runs from 0 (black) to 1 (white), and greys lie at a = b = 0. The length of (a, b) is
// the chroma, its angle the hue.
struct Lab {
    double l = 0, a = 0, b = 0;
};

// Decodes an sRGB channel in 0..1 to linear light, with a straight piece near black; 128/255 comes
// out at about 0.216.
double toLinear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double toGamma(double c)
{
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

// Takes channels in 0..255. The weights of each of the first three sums add up to 1, so a grey
// gives equal l, m and s and lands at a and b of nearly 0; grey 128 has a lightness of about 0.6.
Lab toLab(double r8, double g8, double b8)
{
    const double r = toLinear(r8 / 255.0), g = toLinear(g8 / 255.0), b = toLinear(b8 / 255.0);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s, 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

// Linear sRGB of a Lab colour; outside 0..1 when it is out of gamut.
std::array<double, 3> toLinearRgb(const Lab& c)
{
    const double l = std::pow(c.l + 0.3963377774 * c.a + 0.2158037573 * c.b, 3);
    const double m = std::pow(c.l - 0.1055613458 * c.a - 0.0638541728 * c.b, 3);
    const double s = std::pow(c.l - 0.0894841775 * c.a - 1.2914855480 * c.b, 3);
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s, -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

bool inGamut(const Lab& c)
{
    const auto rgb = toLinearRgb(c);
    // The small tolerance keeps rounding from rejecting colours on the gamut's edge, such as pure
    // white.
    return std::all_of(rgb.begin(), rgb.end(), [](double v) { return v >= -1e-6 && v <= 1 + 1e-6; });
}

// An opaque colour of lightness `l`, hue `h` and at most chroma `c`: the
// chroma is lowered until the colour fits sRGB.
std::int64_t fromLch(double l, double c, double h)
{
    const double theta = h * std::numbers::pi / 180.0;
    double low = 0, high = c;
    // Bisects between a chroma that fits and one that doesn't, holding lightness and hue. Chroma 0
    // is a plain grey, which fits for lightness in 0..1, and `low` only moves to values that
    // passed, so the result fits too. From 0.15, 24 halvings leave an error below 1e-8.
    if (!inGamut({l, c * std::cos(theta), c * std::sin(theta)})) {
        for (int i = 0; i < 24; ++i) {
            const double mid = (low + high) / 2;
            (inGamut({l, mid * std::cos(theta), mid * std::sin(theta)}) ? low : high) = mid;
        }
        c = low;
    }
    const auto rgb = toLinearRgb({l, c * std::cos(theta), c * std::sin(theta)});
    auto channel = [](double v) { return std::clamp(int(std::lround(toGamma(std::clamp(v, 0.0, 1.0)) * 255.0)), 0, 255); };
    return std::int64_t(quint32(qRgb(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]))));
}

// Squared to save the root, so thresholds compared with it must be squared as well.
double distance2(const Lab& x, const Lab& y)
{
    return (x.l - y.l) * (x.l - y.l) + (x.a - y.a) * (x.a - y.a) + (x.b - y.b) * (x.b - y.b);
}

// The smallest mip level with at least `side` pixels on its longer side.
const QImage& smallLevel(const DecodedImage& image, int side)
{
    const int longer = std::max(image.width(), image.height());
    return image.levelFor(longer > side ? double(side) / longer : 1.0);
}

// Both forms are kept: the margin's median is taken on the 8-bit channels, distances on the Lab
// values.
struct Pixel {
    Lab lab;
    QRgb rgb;
};

std::vector<Pixel> opaquePixels(const QImage& level, auto keep)
{
    std::vector<Pixel> pixels;
    for (int y = 0; y < level.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(level.constScanLine(y));
        for (int x = 0; x < level.width(); ++x) {
            // Nearly opaque pixels count too, but their colour must be unpremultiplied or it would
            // read slightly too dark.
            if (!keep(x, y) || qAlpha(row[x]) < 250) continue;
            const QRgb p = qUnpremultiply(row[x]);
            pixels.push_back({toLab(qRed(p), qGreen(p), qBlue(p)), p});
        }
    }
    return pixels;
}

// The margin's colour when (nearly) all of the outermost ring is one colour.
std::optional<QRgb> flatMargin(const DecodedImage& image)
{
    const QImage& level = smallLevel(image, 256);
    const int w = level.width(), h = level.height();
    if (w < 8 || h < 8) return std::nullopt;
    const int ring = std::max(1, std::min(w, h) / 64);
    const std::vector<Pixel> edge = opaquePixels(level, [&](int x, int y) {
        return x < ring || y < ring || x >= w - ring || y >= h - ring;
    });
    // The ring's pixel count, with the corners counted once. At 256x160 the ring is 2 wide: 4 *
    // 416 - 16 = 1648 pixels, of which 1565 must be opaque.
    const std::size_t all = std::size_t(2 * ring * (w + h) - 4 * ring * ring);
    if (edge.size() < all * 95 / 100) return std::nullopt;  // transparent edges
    // The median per channel stands for the margin; most of the ring must be near it.
    std::array<std::vector<int>, 3> channels;
    for (const Pixel& p : edge) {
        channels[0].push_back(qRed(p.rgb));
        channels[1].push_back(qGreen(p.rgb));
        channels[2].push_back(qBlue(p.rgb));
    }
    std::array<int, 3> median{};
    // A median ignores a few stray pixels that would pull a mean off. The opacity check above
    // ensures the lists aren't empty.
    for (std::size_t i = 0; i < 3; ++i) {
        std::nth_element(channels[i].begin(), channels[i].begin() + channels[i].size() / 2, channels[i].end());
        median[i] = channels[i][channels[i].size() / 2];
    }
    const Lab centre = toLab(median[0], median[1], median[2]);
    const auto near = std::count_if(edge.begin(), edge.end(), [&](const Pixel& p) { return distance2(p.lab, centre) < 0.02 * 0.02; });
    if (std::size_t(near) < edge.size() * 9 / 10) return std::nullopt;
    return qRgb(median[0], median[1], median[2]);
}

// The count can be 0 when no pixel is nearest to the centre.
struct Cluster {
    Lab centre;
    std::size_t count = 0;
};

// k-means, seeded by farthest points from the mean: no randomness.
std::vector<Cluster> clusters(const std::vector<Pixel>& pixels, std::size_t k)
{
    // Needs at least one pixel, since the mean divides by their number.
    Lab mean;
    for (const Pixel& p : pixels) {
        mean.l += p.lab.l;
        mean.a += p.lab.a;
        mean.b += p.lab.b;
    }
    const double n = double(pixels.size());
    mean = {mean.l / n, mean.a / n, mean.b / n};
    std::vector<Cluster> result;
    std::vector<double> nearest(pixels.size(), std::numeric_limits<double>::max());
    Lab from = mean;
    for (std::size_t i = 0; i < k; ++i) {
        std::size_t farthest = 0;
        double best = -1;
        for (std::size_t j = 0; j < pixels.size(); ++j) {
            // `nearest` holds the squared distance to the closest point so far, so each pass only
            // measures against the latest one. The mean goes first, which makes the first seed the
            // pixel farthest from it.
            nearest[j] = std::min(nearest[j], distance2(pixels[j].lab, from));
            if (nearest[j] > best) {
                best = nearest[j];
                farthest = j;
            }
        }
        // Every pixel already coincides with a chosen point, so fewer than `k` groups result; a
        // picture of one colour leaves none, and the mean stands in below.
        if (best <= 1e-9) break;
        from = pixels[farthest].lab;
        result.push_back({from, 0});
    }
    if (result.empty()) result.push_back({mean, 0});
    std::vector<std::size_t> owner(pixels.size(), 0);
    for (int round = 0; round < 12; ++round) {
        for (std::size_t j = 0; j < pixels.size(); ++j) {
            double best = std::numeric_limits<double>::max();
            for (std::size_t c = 0; c < result.size(); ++c) {
                const double d = distance2(pixels[j].lab, result[c].centre);
                if (d < best) {
                    best = d;
                    owner[j] = c;
                }
            }
        }
        std::vector<Lab> sums(result.size());
        std::vector<std::size_t> counts(result.size(), 0);
        for (std::size_t j = 0; j < pixels.size(); ++j) {
            sums[owner[j]].l += pixels[j].lab.l;
            sums[owner[j]].a += pixels[j].lab.a;
            sums[owner[j]].b += pixels[j].lab.b;
            ++counts[owner[j]];
        }
        for (std::size_t c = 0; c < result.size(); ++c) {
            result[c].count = counts[c];
            // An empty group keeps its old centre instead of dividing by zero.
            if (counts[c] > 0) {
                const double m = double(counts[c]);
                result[c].centre = {sums[c].l / m, sums[c].a / m, sums[c].b / m};
            }
        }
    }
    return result;
}

constexpr double kColourful = 0.03;     // chroma below this reads as grey
constexpr double kQuietHue = 255.0;     // a grey picture's gradient: a quiet grey-blue
constexpr double kLightTone = 0.93;
constexpr double kMidTone = 0.64;

}  // namespace

Lch toLch(QRgb colour)
{
    const Lab lab = toLab(qRed(colour), qGreen(colour), qBlue(colour));
    double h = std::atan2(lab.b, lab.a) * 180.0 / std::numbers::pi;
    // atan2 gives -180..180; the hue is kept in 0..360.
    if (h < 0) h += 360.0;
    return {lab.l, std::hypot(lab.a, lab.b), h};
}

PickedColours pickColours(const DecodedImage& image)
{
    if (image.size().isEmpty()) return {};
    if (const auto margin = flatMargin(image)) {
        // The clamp keeps the second tone off the extremes: a white margin gives 0.8 rather than
        // 0.82, and a nearly black one gets a lighter tone, at 0.2.
        const Lch m = toLch(*margin);
        // The second colour, for a later switch to a gradient: a deeper tone of the same hue.
        return {.colorA = std::int64_t(quint32(*margin)),
                .colorB = fromLch(std::clamp(m.l - 0.18, 0.2, 0.8), m.c, m.h),
                .gradient = false,
                .fromMargin = true};
    }
    const std::vector<Pixel> pixels = opaquePixels(smallLevel(image, 64), [](int, int) { return true; });
    if (pixels.empty()) return {.colorA = fromLch(kLightTone, 0.02, kQuietHue), .colorB = fromLch(kMidTone, 0.04, kQuietHue)};
    const std::vector<Cluster> groups = clusters(pixels, 6);
    // The largest group with colour, its size weighed by how colourful it is.
    const Cluster* best = nullptr;
    double bestScore = 0;
    for (const Cluster& c : groups) {
        const double chroma = std::hypot(c.centre.a, c.centre.b);
        if (chroma < kColourful || c.count == 0) continue;
        // The root lets colour outweigh size only moderately: 600 pixels of chroma 0.16 score 240
        // and beat 1000 of chroma 0.04 at 200.
        const double score = double(c.count) * std::sqrt(chroma);
        if (score > bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    if (!best) return {.colorA = fromLch(kLightTone, 0.02, kQuietHue), .colorB = fromLch(kMidTone, 0.04, kQuietHue)};
    double hue = std::atan2(best->centre.b, best->centre.a) * 180.0 / std::numbers::pi;
    if (hue < 0) hue += 360.0;
    const double chroma = std::hypot(best->centre.a, best->centre.b);
    // The light end stays pale and the middle one clearly coloured: a group of chroma 0.2 asks for
    // 0.045 and 0.15, one of 0.04 for 0.04 and 0.06.
    return {.colorA = fromLch(kLightTone, std::min(0.045, chroma), hue),
            .colorB = fromLch(kMidTone, std::clamp(chroma, 0.06, 0.15), hue)};
}

}  // namespace pexiltrove
