/*
 * Waits for the whole image, has a worker recognise its text unless the kept result came from that
 * same image, and returns the words no redaction touches. The kept result stays unfiltered and the
 * redactions are applied on every call, so one added or removed later needs no new recognition.
 * Cancel flags are shared with the callers, which lets stopAll() reach readings still under way.
 */
#include "editor/state/text_reading.h"

#include "app_core/async/on_worker.h"
#include "editor/state/command_host.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace pexiltrove {

TextReading::~TextReading()
{
    *alive_ = false;
}

QCoro::Task<TextRecognition::Result> TextReading::read(std::function<void(int)> progress,
                                                       std::shared_ptr<std::atomic<bool>> cancelled)
{
    auto completing = page_.wholeImage();
    const ImageHandle image = co_await completing;
    if (!image) co_return TextRecognition::Result{};
    if (cancelled) {
        // Flags nobody holds any more are dropped first, so the list does not grow with every
        // call.
        std::erase_if(reading_, [](const std::weak_ptr<std::atomic<bool>>& r) { return r.expired(); });
        reading_.push_back(cancelled);
    }
    // An expired pointer locks to null, which never equals `image`, so a new image at a freed
    // one's address is still read.
    if (readIn_.lock() != image) {
        // Progress goes back to this thread; the engine reads the picture as it came.
        const auto alive = alive_;
        auto report = [alive, progress](int percent) {
            QMetaObject::invokeMethod(qApp, [alive, progress, percent] {
                if (*alive && progress) progress(percent);
            }, Qt::QueuedConnection);
        };
        const QString languages = TextRecognition::languagesFor(QLocale());
        auto reading = whileOpen(onWorker([image, languages, report, cancelled] {
            return TextRecognition::recognise(image->image(), languages, report, [cancelled] { return cancelled && cancelled->load(); });
        }), page_.openCheck());
        TextRecognition::Result read = co_await reading;
        read_ = std::move(read);
        // Set only once the reading has succeeded: if it throws, the earlier text and its image
        // stay paired.
        readIn_ = image;
    }
    // What a redaction hides is not read out.
    TextRecognition::Result shown;
    const AnnotationsHandle& objects = page_.pageState().annotations;
    const Annotations redactions = objects ? redactionsOf(*objects) : Annotations{};
    for (const TextRecognition::Word& word : read_.words) {
        // Touching is enough: a word partly under a redaction is left out whole.
        const bool hidden = std::any_of(redactions.begin(), redactions.end(),
                                        [&](const Annotation& r) { return r.rect.intersects(QRectF(word.box)); });
        if (!hidden) shown.words.push_back(word);
    }
    co_return shown;
}

void TextReading::stopAll()
{
    for (const auto& reading : reading_) {
        if (const auto cancel = reading.lock()) cancel->store(true);
    }
}

}  // namespace pexiltrove
