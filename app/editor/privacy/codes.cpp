#include "editor/privacy/codes.h"

#include "editor/privacy/luminance.h"

#include <QCoreApplication>

#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace pexiltrove::Privacy {

namespace {

using ZXing::BarcodeFormat;

struct Symbology {
    BarcodeFormat format;
    const char* name;
    bool translated;   // a name with words in it, not a symbol's own
    int quietModules;  // the light margin its standard asks for
    bool linear;
};

// Quiet zones as the standards give them; where a side differs, the wider.
constexpr std::array kSymbologies{
    Symbology{BarcodeFormat::QRCode, QT_TRANSLATE_NOOP("Codes", "QR code"), true, 4, false},
    Symbology{BarcodeFormat::MicroQRCode, QT_TRANSLATE_NOOP("Codes", "Micro QR code"), true, 2, false},
    Symbology{BarcodeFormat::DataMatrix, "Data Matrix", false, 1, false},
    Symbology{BarcodeFormat::Aztec, "Aztec", false, 1, false},
    Symbology{BarcodeFormat::PDF417, "PDF417", false, 2, false},
    Symbology{BarcodeFormat::MaxiCode, "MaxiCode", false, 1, false},
    Symbology{BarcodeFormat::EAN13, "EAN-13", false, 11, true},
    Symbology{BarcodeFormat::EAN8, "EAN-8", false, 7, true},
    Symbology{BarcodeFormat::UPCA, "UPC-A", false, 9, true},
    Symbology{BarcodeFormat::UPCE, "UPC-E", false, 9, true},
    Symbology{BarcodeFormat::Code128, "Code 128", false, 10, true},
    Symbology{BarcodeFormat::Code39, "Code 39", false, 10, true},
    Symbology{BarcodeFormat::Code93, "Code 93", false, 10, true},
    Symbology{BarcodeFormat::ITF, "ITF", false, 10, true},
    Symbology{BarcodeFormat::Codabar, "Codabar", false, 10, true},
    Symbology{BarcodeFormat::DataBar, "GS1 DataBar", false, 1, true},
    Symbology{BarcodeFormat::DataBarExpanded, "GS1 DataBar Expanded", false, 1, true},
};

Symbology symbologyOf(BarcodeFormat format)
{
    for (const Symbology& s : kSymbologies) {
        if (s.format == format) return s;
    }
    return {format, nullptr, false, 4, false};
}

QString nameOf(const Symbology& s)
{
    if (!s.name) return QString::fromLatin1(ZXing::ToString(s.format));
    return s.translated ? QCoreApplication::translate("Codes", s.name) : QString::fromLatin1(s.name);
}

// Halfway between the code's dark and light, from the pixels of its box.
int thresholdIn(const QImage& gray, const QRect& box)
{
    std::array<int, 256> counts{};
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = box.left(); x <= box.right(); ++x) ++counts[row[x]];
    }
    const int total = box.width() * box.height();
    const auto level = [&](int share) {
        int seen = 0;
        for (int v = 0; v < 256; ++v) {
            seen += counts[v];
            if (seen * 100 >= total * share) return v;
        }
        return 255;
    };
    return (level(5) + level(95) + 1) / 2;
}

// The width of one module: the narrowest runs of dark or light along lines
// through the code's middle (a few of them: anti-aliasing makes single runs short).
double moduleIn(const QImage& gray, const QPolygon& corners, int threshold)
{
    const QPointF a = corners[0], b = corners[1], c = corners[2], d = corners[3];
    const std::array<std::pair<QPointF, QPointF>, 2> lines{std::pair{(a + d) / 2, (b + c) / 2}, std::pair{(a + b) / 2, (d + c) / 2}};
    std::vector<int> runs;
    for (const auto& [from, to] : lines) {
        const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
        if (length < 2) continue;
        int run = 0;
        bool last = false;
        bool first = true;
        for (int step = 0; step <= int(length); ++step) {
            const QPointF p = from + (to - from) * (step / length);
            const int x = std::clamp(int(std::lround(p.x())), 0, gray.width() - 1);
            const int y = std::clamp(int(std::lround(p.y())), 0, gray.height() - 1);
            const bool dark = gray.constScanLine(y)[x] < threshold;
            if (step > 0 && dark != last) {
                if (!first) runs.push_back(run);  // the first run may be cut by the line's start
                first = false;
                run = 0;
            }
            last = dark;
            ++run;
        }
    }
    if (runs.size() < 3) {
        const QRect box = corners.boundingRect();
        return std::max(1.0, std::min(box.width(), box.height()) / 25.0);
    }
    std::sort(runs.begin(), runs.end());
    return std::max(1, runs[runs.size() / 10]);
}

// `box` grown, one row or column at a time up to `limit` on each side, while
// what lies just outside it holds anything dark: bars taller than the lines
// that were read, a corner the reader's outline cut.
QRect grownOverDark(const QImage& gray, QRect box, int threshold, QMargins limit)
{
    const QRect start = box;
    const auto darkIn = [&](QRect line) {
        line &= gray.rect();
        for (int y = line.top(); y <= line.bottom(); ++y) {
            const uchar* row = gray.constScanLine(y);
            for (int x = line.left(); x <= line.right(); ++x) {
                if (row[x] < threshold) return true;
            }
        }
        return false;
    };
    for (bool grew = true; grew;) {
        grew = false;
        if (start.top() - box.top() < limit.top() && box.top() > 0 && darkIn({box.left(), box.top() - 1, box.width(), 1})) {
            box.setTop(box.top() - 1), grew = true;
        }
        if (box.bottom() - start.bottom() < limit.bottom() && box.bottom() < gray.height() - 1
            && darkIn({box.left(), box.bottom() + 1, box.width(), 1})) {
            box.setBottom(box.bottom() + 1), grew = true;
        }
        if (start.left() - box.left() < limit.left() && box.left() > 0 && darkIn({box.left() - 1, box.top(), 1, box.height()})) {
            box.setLeft(box.left() - 1), grew = true;
        }
        if (box.right() - start.right() < limit.right() && box.right() < gray.width() - 1
            && darkIn({box.right() + 1, box.top(), 1, box.height()})) {
            box.setRight(box.right() + 1), grew = true;
        }
    }
    return box;
}

// The box of `corners` with each side moved out by `distance`, in the code's
// own frame: a turned code's quiet zone reaches past its outline's box.
QRect outward(const QPolygon& corners, double distance)
{
    QPolygonF moved;
    const auto unit = [](QPointF v) {
        const double length = std::hypot(v.x(), v.y());
        return length > 0 ? v / length : QPointF();
    };
    for (int i = 0; i < 4; ++i) {
        const QPointF at = corners[i];
        moved << at + distance * (unit(at - QPointF(corners[(i + 3) % 4])) + unit(at - QPointF(corners[(i + 1) % 4])));
    }
    return moved.boundingRect().toAlignedRect();
}

// Everything of the code, as `gray` shows it dark on light.
QRect coverOf(const QImage& gray, const QPolygon& corners, const Symbology& symbology)
{
    const QRect outline = corners.boundingRect() & gray.rect();
    if (outline.isEmpty() || corners.size() != 4) return outline;
    const int threshold = thresholdIn(gray, outline);
    const double module = moduleIn(gray, corners, threshold);
    const int length = std::max(outline.width(), outline.height());
    // A 1-D code's bars may run well past the lines read across them; a 2-D code's outline is its own.
    const int across = symbology.linear ? length : std::max(2, length / 4);
    const int along = int(std::ceil((symbology.quietModules + 1) * module));
    const QPoint direction = corners[1] - corners[0];
    const bool sideways = symbology.linear && std::abs(direction.y()) > std::abs(direction.x());
    QMargins limit(across, across, across, across);
    if (symbology.linear) limit = sideways ? QMargins(across, along, across, along) : QMargins(along, across, along, across);
    const QRect dark = grownOverDark(gray, outline, threshold, limit);
    // Then the quiet zone (along a 1-D code; all round a 2-D one) and a module more.
    const int edge = int(std::ceil(module)) + 1;
    if (!symbology.linear) return (dark.marginsAdded({edge, edge, edge, edge}) | outward(corners, along)) & gray.rect();
    const QMargins margin = sideways ? QMargins(edge, along, edge, along) : QMargins(along, edge, along, edge);
    return dark.marginsAdded(margin) & gray.rect();
}

// Square-ish patches of fine dark-and-light detail, with room around them.
// The Data Matrix and Aztec readers look for one code about the middle of
// what they are given: each patch is given to them on its own.
std::vector<QRect> patchesIn(const QImage& gray)
{
    constexpr int cell = 8;
    const int columns = gray.width() / cell, rows = gray.height() / cell;
    std::vector<char> busy(size_t(columns) * rows, 0);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            int low = 255, high = 0;
            for (int y = row * cell; y < (row + 1) * cell; ++y) {
                const uchar* line = gray.constScanLine(y) + column * cell;
                for (int x = 0; x < cell; ++x) low = std::min<int>(low, line[x]), high = std::max<int>(high, line[x]);
            }
            busy[size_t(row) * columns + column] = high - low >= 96;
        }
    }
    std::vector<QRect> patches;
    std::vector<QPoint> stack;
    for (int start = 0; start < int(busy.size()); ++start) {
        if (busy[start] != 1) continue;
        QRect cells;
        int count = 0;
        stack.push_back({start % columns, start / columns});
        busy[start] = 2;
        while (!stack.empty()) {
            const QPoint at = stack.back();
            stack.pop_back();
            cells |= QRect(at, QSize(1, 1));
            ++count;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = at.x() + dx, y = at.y() + dy;
                    if (x < 0 || y < 0 || x >= columns || y >= rows || busy[size_t(y) * columns + x] != 1) continue;
                    busy[size_t(y) * columns + x] = 2;
                    stack.push_back({x, y});
                }
            }
        }
        const int shorter = std::min(cells.width(), cells.height()), longer = std::max(cells.width(), cells.height());
        // A line of text is long and thin, a paragraph mostly gaps; a code is dense and at most 1:3.
        if (shorter < 2 || longer > 3 * shorter || count * 2 < cells.width() * cells.height()) continue;
        const QRect patch(cells.x() * cell, cells.y() * cell, cells.width() * cell, cells.height() * cell);
        const int room = std::max(16, longer * cell / 4);
        patches.push_back(patch.marginsAdded({room, room, room, room}) & gray.rect());
    }
    // The largest first, and only so many: a page of icons is not a page of codes.
    std::sort(patches.begin(), patches.end(), [](const QRect& a, const QRect& b) { return a.width() * a.height() > b.width() * b.height(); });
    if (patches.size() > 24) patches.resize(24);
    return patches;
}

// The codes of `formats` in `area` of `gray`.
void readInto(std::vector<Code>& codes, const QImage& gray, const QRect& area, ZXing::BarcodeFormats formats,
              ZXing::Binarizer binarizer = ZXing::Binarizer::LocalAverage)
{
    const uchar* origin = gray.constBits() + area.y() * gray.bytesPerLine() + area.x();
    const ZXing::ImageView view(origin, area.width(), area.height(), ZXing::ImageFormat::Lum, int(gray.bytesPerLine()));
    // The reader's own smaller copies stay off: 1.4 aborts on an assertion when
    // it merges one slanted 1-D code read in two of them.
    const auto hints = ZXing::DecodeHints().setFormats(formats).setTryHarder(true).setTryRotate(true).setTryDownscale(false).setBinarizer(binarizer);
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
        if (!result.isValid()) continue;
        const Symbology symbology = symbologyOf(result.format());
        QPolygon corners;
        for (const ZXing::PointI& p : result.position()) corners << QPoint(p.x, p.y) + area.topLeft();
        Code code{nameOf(symbology), QString::fromStdString(result.text()), corners, coverOf(gray, corners, symbology)};
        const bool known = std::any_of(codes.begin(), codes.end(), [&](const Code& c) {
            return c.format == code.format && c.text == code.text && c.box.intersects(code.box);
        });
        if (!known) codes.push_back(std::move(code));
    }
}

}  // namespace

std::vector<Code> findCodes(const QImage& image)
{
    QImage gray = luminanceOf(image);
    if (gray.isNull() || gray.width() < 3 || gray.height() < 3) return {};
    const std::vector<QRect> patches = patchesIn(gray);
    constexpr auto centred = BarcodeFormat::DataMatrix | BarcodeFormat::Aztec;
    std::vector<Code> codes;
    // The reader takes dark modules on light only: a dark theme's codes are read from the light inverted.
    for (bool inverted : {false, true}) {
        if (inverted) gray.invertPixels();
        readInto(codes, gray, gray.rect(), BarcodeFormat::Any);
        // A QR code drawn at 1.5 times is grey at its modules' edges: one threshold for the picture reads it where the local one does not.
        readInto(codes, gray, gray.rect(), BarcodeFormat::QRCode, ZXing::Binarizer::GlobalHistogram);
        for (const QRect& patch : patches) readInto(codes, gray, patch, centred);
    }
    return codes;
}

}  // namespace pexiltrove::Privacy
