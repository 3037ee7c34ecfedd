#include "editor/render/page_stitch.h"

#include "app_core/format_error.h"
#include "app_core/limits.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace pexiltrove {

namespace {

// Every shot in one 32-bit format, so that equal pixels are equal bytes.
std::vector<QImage> inOneFormat(const std::vector<QImage>& shots)
{
    const QImage::Format first = shots.front().format();
    // Shots that already share one 32-bit format are kept as they are; a mix, or a depth such as
    // 24 bits, goes to ARGB32. front() needs at least one shot, which join() has checked before
    // calling.
    const bool same = shots.front().depth() == 32 &&
                      std::all_of(shots.begin(), shots.end(), [&](const QImage& shot) { return shot.format() == first; });
    std::vector<QImage> result;
    result.reserve(shots.size());
    for (const QImage& shot : shots) result.push_back(same ? shot : shot.convertToFormat(QImage::Format_ARGB32));
    return result;
}

std::size_t rowBytes(const QImage& image)
{
    // Four bytes a pixel holds only for images that went through inOneFormat().
    return std::size_t(image.width()) * 4;
}

bool sameRow(const QImage& a, int rowA, const QImage& b, int rowB)
{
    // The length comes from `a` alone, so `b` must be at least as wide; join() refuses unequal
    // sizes before any row is compared.
    return std::memcmp(a.constScanLine(rowA), b.constScanLine(rowB), rowBytes(a)) == 0;
}

// A fingerprint per row: rows that differ almost never share one, and those
// that do are told apart by their bytes before a join is trusted.
std::vector<std::uint64_t> rowPrints(const QImage& image)
{
    std::vector<std::uint64_t> prints(std::size_t(image.height()));
    // Two pixels go into each word, and an odd width leaves one for the byte loop below: 101
    // pixels are 404 bytes, so 50 words and 4 single bytes.
    const std::size_t words = rowBytes(image) / 8;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        std::uint64_t h = 0x9E3779B97F4A7C15ULL;
        for (std::size_t i = 0; i < words; ++i) {
            std::uint64_t word;
            std::memcpy(&word, row + i * 8, 8);
            h = (h ^ word) * 0xFF51AFD7ED558CCDULL;
            h ^= h >> 29;
        }
        for (std::size_t i = words * 8; i < rowBytes(image); ++i) h = (h ^ row[i]) * 0x100000001B3ULL;
        prints[std::size_t(y)] = h;
    }
    return prints;
}

struct Shared {
    int top = 0;
    int bottom = 0;
};

// Rows two shots have in common at their top, then at their bottom.
Shared sharedRows(const QImage& a, const QImage& b)
{
    const int height = a.height();
    Shared shared;
    while (shared.top < height && sameRow(a, shared.top, b, shared.top)) ++shared.top;
    // The top count comes first and limits this one, so no row is counted twice. Identical shots
    // therefore give top == height and bottom == 0, which join() reads as a repeat.
    while (shared.top + shared.bottom < height &&
           sameRow(a, height - 1 - shared.bottom, b, height - 1 - shared.bottom)) {
        ++shared.bottom;
    }
    return shared;
}

// The moves of `b` against `a` between the rows [top, bottom) for which
// every shared row matches.
struct Moves {
    int first = -1;     // the smallest where the rows shared are not all alike
    int count = 0;      // how many such moves there are
    bool alike = false;  // a move where all shared rows are alike (blank ones) fits too
};

Moves movesBetween(const QImage& a, const std::vector<std::uint64_t>& printsA, const QImage& b,
                   const std::vector<std::uint64_t>& printsB, int top, int bottom)
{
    Moves moves;
    const int body = bottom - top;
    for (int move = 1; move <= body - PageStitch::kMinOverlap; ++move) {
        const int overlap = body - move;
        bool matches = true;
        bool varied = false;
        for (int r = 0; r < overlap && matches; ++r) {
            const std::uint64_t print = printsB[std::size_t(top + r)];
            matches = print == printsA[std::size_t(top + r + move)];
            varied = varied || print != printsB[std::size_t(top)];
        }
        if (!matches) continue;
        bool exact = true;
        for (int r = 0; r < overlap && exact; ++r) exact = sameRow(b, top + r, a, top + r + move);
        if (!exact) continue;
        if (!varied) {
            moves.alike = true;
            continue;
        }
        if (moves.count++ == 0) moves.first = move;
    }
    return moves;
}

// Whether every row of `prints` in [begin, end) is the same (none: false).
bool allAlike(const std::vector<std::uint64_t>& prints, int begin, int end)
{
    if (begin >= end) return false;
    return std::all_of(prints.begin() + begin, prints.begin() + end, [&](std::uint64_t p) { return p == prints[std::size_t(begin)]; });
}

}  // namespace

PageStitch::Join PageStitch::join(const std::vector<QImage>& input)
{
    if (input.size() < 2) throw FormatError(QCoreApplication::translate("PageStitch", "Choose two or more shots of the page to stitch."));
    const std::vector<QImage> shots = inOneFormat(input);
    const int width = shots.front().width();
    const int height = shots.front().height();
    for (std::size_t i = 1; i < shots.size(); ++i) {
        if (shots[i].width() != width || shots[i].height() != height) {
            throw FormatError(QCoreApplication::translate("PageStitch", "Shot %1 is %2 × %3 pixels and the first %4 × %5: the shots of a page are all the same size.")
                                  .arg(i + 1)
                                  .arg(shots[i].width())
                                  .arg(shots[i].height())
                                  .arg(width)
                                  .arg(height));
        }
    }

    // What stays put is what every pair that moved at all keeps in place.
    Join join;
    join.header = height;
    join.footer = height;
    std::vector<bool> repeated(shots.size(), false);
    for (std::size_t i = 1; i < shots.size(); ++i) {
        const Shared shared = sharedRows(shots[i - 1], shots[i]);
        repeated[i] = shared.top == height;
        if (repeated[i]) continue;
        join.header = std::min(join.header, shared.top);
        join.footer = std::min(join.footer, shared.bottom);
    }
    if (join.header == height) join.header = join.footer = 0;  // one shot, taken again and again

    std::vector<std::vector<std::uint64_t>> prints;
    prints.reserve(shots.size());
    for (const QImage& shot : shots) prints.push_back(rowPrints(shot));
    qint64 pageHeight = height;
    for (std::size_t i = 1; i < shots.size(); ++i) {
        int move = 0;
        if (!repeated[i]) {
            const Moves found = movesBetween(shots[i - 1], prints[i - 1], shots[i], prints[i], join.header, height - join.footer);
            // More than one place it fits: the page repeats itself, and a guess would build a wrong page.
            if (found.count > 1) {
                throw FormatError(QCoreApplication::translate("PageStitch", "Shot %1 fits the one before it at %2 places: the page repeats "
                                     "itself there, so where it joins cannot be told. Take the shots so that each overlaps the "
                                     "one before where the page does not repeat.")
                                      .arg(i + 1)
                                      .arg(found.count));
            }
            if (found.count == 0) {
                // Alike rows were all they had to join on: some blank ones fit, or all they share stayed put
                // and left too few to move (a plain bar over a page that moved would leave the page).
                const bool nothingToMove = height - join.header - join.footer <= kMinOverlap;
                const bool alike = found.alike || (nothingToMove && (allAlike(prints[i], 0, join.header) ||
                                                                     allAlike(prints[i], height - join.footer, height)));
                if (alike) {
                    throw FormatError(QCoreApplication::translate("PageStitch", "Shot %1 shares only rows that are all alike with the one "
                                         "before it (blank ones, say), so where it joins cannot be told. Take the shots so that each "
                                         "overlaps the one before where something is drawn.")
                                          .arg(i + 1));
                }
                throw FormatError(QCoreApplication::translate("PageStitch", "Shot %1 does not overlap the one before it: take the shots so that each shows "
                                     "part of the one before.")
                                      .arg(i + 1));
            }
            move = found.first;
        }
        join.moves.push_back(move);
        pageHeight += move;
    }
    if (pageHeight > limits::kMaxImageSide || pageHeight * width > limits::kMaxImagePixels) {
        throw FormatError(QCoreApplication::translate("PageStitch", "The stitched page would be %1 × %2 pixels: stitch fewer shots (at most 40 megapixels "
                             "and 16,000 pixels a side).")
                              .arg(width)
                              .arg(pageHeight));
    }
    return join;
}

QImage PageStitch::stitched(const std::vector<QImage>& input)
{
    const Join how = join(input);
    // Converted again because join() keeps its copies to itself; the moves fit since the same
    // input gives the same rows.
    const std::vector<QImage> shots = inOneFormat(input);
    const QImage& first = shots.front();
    const int height = first.height();
    int pageHeight = height;
    for (const int move : how.moves) pageHeight += move;
    QImage page(first.width(), pageHeight, first.format());
    // QImage reports a failed allocation as a null image, which has no rows to write to.
    if (page.isNull()) throw std::bad_alloc();
    const std::size_t bytes = rowBytes(first);
    int y = 0;
    const auto copyRows = [&](const QImage& from, int begin, int end) {
        // `y` runs on from call to call, so the calls must come in page order. Together they write
        // bodyEnd + all moves + footer rows, which is exactly pageHeight.
        for (int row = begin; row < end; ++row) std::memcpy(page.scanLine(y++), from.constScanLine(row), bytes);
    };
    // The first shot down to its footer, each later shot's new rows above
    // its footer, then the last shot's footer.
    const int bodyEnd = height - how.footer;
    copyRows(first, 0, bodyEnd);
    // With 1000-row shots, a footer of 50 and a move of 300, rows 650 to 949 are added and the
    // page grows to 1300. A move of 0 adds nothing. A move is at least kMinOverlap short of the
    // body, so header rows are never copied again.
    for (std::size_t i = 1; i < shots.size(); ++i) copyRows(shots[i], bodyEnd - how.moves[i - 1], bodyEnd);
    copyRows(shots.back(), bodyEnd, height);
    page.setDotsPerMeterX(first.dotsPerMeterX());
    page.setDotsPerMeterY(first.dotsPerMeterY());
    return page;
}

QString PageStitch::tooManyBytesMessage()
{
    return QCoreApplication::translate("PageStitch", "The stitched page would be larger than 32 MB: stitch fewer shots.");
}

}  // namespace pexiltrove
