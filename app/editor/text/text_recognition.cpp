#include "editor/text/text_recognition.h"

#include "app_core/format_error.h"

#include <QCoreApplication>

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <cstdlib>
#include <limits>
#include <map>
#include <memory>

#include <unistd.h>

namespace pexiltrove::TextRecognition {

namespace {

struct Hooks {
    const std::function<void(int)>* progress = nullptr;
    const std::function<bool()>* cancelled = nullptr;
    int lastProgress = -1;
};

// Both the pointer and the function it points to may be empty; then nothing cancels the reading.
bool cancelHook(void* data, int)
{
    auto* hooks = static_cast<Hooks*>(data);
    return hooks->cancelled && *hooks->cancelled && (*hooks->cancelled)();
}

bool progressHook(tesseract::ETEXT_DESC* monitor, int, int, int, int)
{
    // This hook gets the monitor and not the Hooks, so it finds them through cancel_this, which
    // recognise() sets for both.
    auto* hooks = static_cast<Hooks*>(monitor->cancel_this);
    if (hooks->progress && *hooks->progress && monitor->progress != hooks->lastProgress) {
        hooks->lastProgress = monitor->progress;
        (*hooks->progress)(monitor->progress);
    }
    return false;
}

// The engine of this thread for `languages`: loading one takes a while, reading with it does not.
tesseract::TessBaseAPI& engineFor(const QString& languages)
{
    thread_local std::map<QString, std::unique_ptr<tesseract::TessBaseAPI>> engines;
    auto& engine = engines[languages];
    if (!engine) {
        // Its image library reports on the terminal too ("Error in pixScaleAreaMap…"): kept quiet.
        static const bool quiet = [] {
            setMsgSeverity(L_SEVERITY_NONE);
            leptSetStderrHandler([](const char*) {});
            return true;
        }();
        (void)quiet;
        auto made = std::make_unique<tesseract::TessBaseAPI>();
        if (made->Init(nullptr, languages.toUtf8().constData(), tesseract::OEM_LSTM_ONLY) != 0) {
            throw std::runtime_error("The text recognition data for " + languages.toStdString() + " is not installed.");
        }
        // Quiet: the engine would otherwise print its notes on the terminal.
        made->SetVariable("debug_file", "/dev/null");
        engine = std::move(made);
    }
    return *engine;
}

}  // namespace

void startWithOneEngineThread(char** argv)
{
    // This also ends the restart: the program started again finds the variable set and goes on.
    if (std::getenv("OMP_THREAD_LIMIT")) return;
    ::setenv("OMP_THREAD_LIMIT", "1", 1);
    ::execv("/proc/self/exe", argv);
    // Not started again (no /proc): the text is read more slowly, that is all.
}

QString Result::plainText(const QRect& area) const
{
    QString text;
    int line = -1;
    for (const Word& word : words) {
        if (!area.isEmpty() && !area.contains(word.box.center())) continue;
        // The separator goes before a word, so none is left at the end.
        if (line != -1) text += word.line != line ? QStringLiteral("\n") : QStringLiteral(" ");
        text += word.text;
        line = word.line;
    }
    return text;
}

QString languagesFor(const QLocale& locale)
{
    return locale.language() == QLocale::German ? QStringLiteral("deu+eng") : QStringLiteral("eng");
}

QString tooLargeMessage()
{
    return QCoreApplication::translate("TextRecognition", "This picture is too large to read its text: at most %1 megapixels.")
        .arg(kMaxPixels / 1'000'000);
}

QString tookTooLongMessage()
{
    return QCoreApplication::translate("TextRecognition",
                                       "Reading stopped: the picture holds too much that looks like text to read in time.");
}

std::chrono::milliseconds budgetFor(qint64 pixelsRead)
{
    // Screenshots read in well under a second a megapixel; noise takes several.
    return std::chrono::milliseconds(3'000 + pixelsRead * 600 / 1'000'000);
}

Result recognise(const QImage& image, const QString& languages, const std::function<void(int)>& progress,
                 const std::function<bool()>& cancelled, std::optional<std::chrono::milliseconds> budget)
{
    Result result;
    if (image.isNull()) return result;
    const qint64 pixels = qint64(image.width()) * image.height();
    if (pixels > kMaxPixels) throw FormatError(tooLargeMessage());
    tesseract::TessBaseAPI& engine = engineFor(languages);
    // Screen text is small for the engine (11 to 16 pixels): read twice as large, boxes brought back.
    const int scale = pixels <= kUpscaleUpToPixels ? 2 : 1;
    QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    if (scale > 1) grey = grey.scaled(grey.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    engine.SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
    // Screen pixels: about 96 to the inch.
    engine.SetSourceResolution(96);
    Hooks hooks{.progress = &progress, .cancelled = &cancelled};
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = &cancelHook;
    monitor.cancel_this = &hooks;
    monitor.progress_callback2 = &progressHook;
    const qint64 read = pixels * scale * scale;
    monitor.set_deadline_msecs(int(std::min<qint64>(budget.value_or(budgetFor(read)).count(), std::numeric_limits<int>::max())));
    const int failed = engine.Recognize(&monitor);
    if (cancelled && cancelled()) {
        engine.Clear();
        throw Cancelled();
    }
    if (failed != 0) {
        engine.Clear();
        // Stopped at its time, only part of it read: no half answer (a search for private text would miss the rest).
        if (monitor.deadline_exceeded()) throw FormatError(tookTooLongMessage());
        return result;
    }
    std::unique_ptr<tesseract::ResultIterator> words(engine.GetIterator());
    const auto boxAt = [&](tesseract::PageIteratorLevel level) {
        int left = 0, top = 0, right = 0, bottom = 0;
        words->BoundingBox(level, &left, &top, &right, &bottom);
        return QRect(QPoint(left / scale, top / scale), QPoint((right - 1) / scale, (bottom - 1) / scale));
    };
    int line = -1;
    bool inWord = false;  // the word being read is kept (it had text)
    if (words) {
        // Character by character: each word with its characters' boxes.
        do {
            if (words->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) ++line;
            if (words->IsAtBeginningOf(tesseract::RIL_WORD)) {
                inWord = false;
                const std::unique_ptr<char[]> text(words->GetUTF8Text(tesseract::RIL_WORD));
                const QString word = text ? QString::fromUtf8(text.get()).trimmed() : QString();
                if (!word.isEmpty()) {
                    result.words.push_back({.text = word, .box = boxAt(tesseract::RIL_WORD),
                                            .line = std::max(line, 0), .confidence = words->Confidence(tesseract::RIL_WORD)});
                    inWord = true;
                }
            }
            if (!inWord) continue;
            const std::unique_ptr<char[]> symbol(words->GetUTF8Text(tesseract::RIL_SYMBOL));
            if (symbol) result.words.back().glyphs.push_back({QString::fromUtf8(symbol.get()), boxAt(tesseract::RIL_SYMBOL)});
        } while (words->Next(tesseract::RIL_SYMBOL));
    }
    // A word whose characters do not spell it keeps no characters: boxes that match no text mislead.
    for (Word& word : result.words) {
        QString spelled;
        for (const Glyph& glyph : word.glyphs) spelled += glyph.text;
        if (spelled != word.text) word.glyphs.clear();
    }
    engine.Clear();
    if (progress) progress(100);
    return result;
}

}  // namespace pexiltrove::TextRecognition
