#pragma once

#include <QImage>
#include <QLocale>
#include <QRect>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace pexiltrove::TextRecognition {

// One character as the engine drew its box, in the image's pixels.
struct Glyph {
    QString text;
    QRect box;

    friend bool operator==(const Glyph&, const Glyph&) = default;
};

// One recognised word and where it lies, in the image's pixels.
struct Word {
    QString text;
    QRect box;
    int line = 0;  // the line it is on, numbered in reading order
    float confidence = 0;
    // Its characters' boxes, in order, their texts joined making `text` (none when the engine gave none).
    std::vector<Glyph> glyphs{};
};

struct Result {
    std::vector<Word> words;  // in reading order
    // The words of each line joined by spaces, a line each; only those whose
    // middle lies in `area` when one is given.
    [[nodiscard]] QString plainText(const QRect& area = {}) const;
};

// Thrown when `cancelled` said so before the text was read.
struct Cancelled : std::runtime_error {
    Cancelled() : std::runtime_error("Text recognition cancelled.") {}
};

// The languages to read, the user's first: "deu+eng" for a German desktop,
// else "eng".
QString languagesFor(const QLocale& locale);

// The engine's OpenMP threads fight over a small machine's cores, reading
// several times slower than one thread alone; the limit is read once, when
// the runtime loads, before main. Called first in main: unless the caller set
// OMP_THREAD_LIMIT, sets it to 1 and starts this program again, the same.
void startWithOneEngineThread(char** argv);

// Up to this many pixels an image is read at twice its size: screen text is
// small for the engine. Beyond, it is a photo or a high-density screen.
inline constexpr qint64 kUpscaleUpToPixels = 2'200'000;

// The work is bounded by the picture's size: beyond this many pixels (a
// 5000 x 5000 picture, a page stitched from some twenty screens) it is not
// read at all, and reading stops once it has taken the time a picture of its
// size may take (what holds far too much that looks like text: noise, say).
inline constexpr qint64 kMaxPixels = 25'000'000;
// The time a picture of `pixels` may take, as read (twice its sides when small).
std::chrono::milliseconds budgetFor(qint64 pixelsRead);

QString tooLargeMessage();
QString tookTooLongMessage();

// Reads the text of `image` with the engine for `languages` (one per thread,
// made once and reused). `progress` hears 0 – 100; `cancelled` is asked as
// words are read. Throws Cancelled; a FormatError when the picture is too
// large or took its whole budget (`budget`: budgetFor's unless given); or
// std::runtime_error when no engine can be made (its language data
// missing). Safe on any thread; the engine says nothing on the terminal.
Result recognise(const QImage& image, const QString& languages, const std::function<void(int)>& progress = {},
                 const std::function<bool()>& cancelled = {}, std::optional<std::chrono::milliseconds> budget = std::nullopt);

}  // namespace pexiltrove::TextRecognition
