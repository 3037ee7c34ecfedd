/*
 * Reads the text of an image with Tesseract and returns its words with their boxes and line
 * numbers. recognise() takes this thread's engine, hands it a grey copy of the image, enlarged
 * when small, and maps the boxes back to the image's own pixels. While the engine works it calls
 * the two hooks, which pass progress out and the wish to stop in. The engine is cleared after a
 * reading but stays loaded for the next.
 */
#include "editor/text/text_recognition.h"

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <cstdlib>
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
    // A failed Init throws with this slot still null, so the next call tries again.
    auto& engine = engines[languages];
    if (!engine) {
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

Result recognise(const QImage& image, const QString& languages, const std::function<void(int)>& progress,
                 const std::function<bool()>& cancelled)
{
    Result result;
    if (image.isNull()) return result;
    tesseract::TessBaseAPI& engine = engineFor(languages);
    // Screen text is small for the engine (11 to 16 pixels): read twice as large, boxes brought back.
    const int scale = image.width() * image.height() <= kUpscaleUpToPixels ? 2 : 1;
    QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // 1920 × 1080 is 2,073,600 pixels and is doubled; 2560 × 1440 is 3,686,400 and is not.
    if (scale > 1) grey = grey.scaled(grey.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    engine.SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
    // Screen pixels: about 96 to the inch.
    engine.SetSourceResolution(96);
    Hooks hooks{.progress = &progress, .cancelled = &cancelled};
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = &cancelHook;
    monitor.cancel_this = &hooks;
    monitor.progress_callback2 = &progressHook;
    const int failed = engine.Recognize(&monitor);
    // Asked again here, so a request that comes as the reading ends still throws and no partial
    // result gets out.
    if (cancelled && cancelled()) {
        engine.Clear();
        throw Cancelled();
    }
    if (failed != 0) {
        engine.Clear();
        return result;
    }
    std::unique_ptr<tesseract::ResultIterator> words(engine.GetIterator());
    int line = -1;
    if (words) {
        do {
            // Counted before the word is looked at, so a line of blank words still uses up a
            // number. A continue below goes on to Next(), not straight back to the top.
            if (words->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) ++line;
            const std::unique_ptr<char[]> text(words->GetUTF8Text(tesseract::RIL_WORD));
            if (!text) continue;
            int left = 0, top = 0, right = 0, bottom = 0;
            words->BoundingBox(tesseract::RIL_WORD, &left, &top, &right, &bottom);
            const QString word = QString::fromUtf8(text.get()).trimmed();
            if (word.isEmpty()) continue;
            // The engine's right and bottom lie one past the last pixel. At scale 2, left 20 and
            // right 60 become 10 and 29, a box 20 pixels wide.
            const QRect box(QPoint(left / scale, top / scale), QPoint((right - 1) / scale, (bottom - 1) / scale));
            result.words.push_back({.text = word, .box = box,
                                    .line = std::max(line, 0), .confidence = words->Confidence(tesseract::RIL_WORD)});
        } while (words->Next(tesseract::RIL_WORD));
    }
    engine.Clear();
    if (progress) progress(100);
    return result;
}

}  // namespace pexiltrove::TextRecognition
