#include "editor/state/redaction_burner.h"

#include "app_core/async/on_worker.h"
#include "app_core/format_error.h"
#include "app_core/image/png_encoder.h"
#include "editor/render/redaction.h"

#include <QtConcurrentRun>

namespace pexiltrove {

bool detail::burnsFinishAtOnce = false;

RedactionBurner::RedactionBurner(std::function<void(ImageHandle, bool)> burned, std::function<void(QString)> failed)
    : onBurned_(std::move(burned)), onFailed_(std::move(failed))
{
}

RedactionBurner::~RedactionBurner()
{
    *alive_ = false;
}

std::optional<RedactionBurner::Shown> RedactionBurner::show(std::optional<ImageHandle> original, const Annotations& redactions,
                                                            const ImageHandle& shown)
{
    if (original) original_ = std::move(*original);
    if (!original && !changes(redactions)) return std::nullopt;
    redactions_ = redactions;
    wanted_ = original_ && !redactions_.empty();
    if (!wanted_) burnedHere_.reset();
    // Burned on a worker; meanwhile the image keeps what it had burned in (a
    // new one: nothing), and what draws it covers the rest.
    return Shown{.image = original || !wanted_ ? original_ : shown, .burning = wanted_};
}

void RedactionBurner::start()
{
    if (!wanted_ || running_ || stopped_) return;  // the one under way looks for the newest when done
    running_ = true;
    auto running = burnInBackground();
    (void)running;
}

QCoro::Task<> RedactionBurner::burnInBackground()
{
    const auto alive = alive_;
    while (true) {
        const ImageHandle original = original_;
        const Annotations redactions = redactions_;
        ImageHandle burnt;
        try {
            if (detail::burnsFinishAtOnce) {
                burnt = Redaction::redacted(original, redactions);
            } else {
                auto burning = onWorker([original, redactions] { return Redaction::redacted(original, redactions); });
                burnt = co_await burning;
            }
        } catch (...) {
            // Out of memory on the worker, say: burned here instead, where a failure is said.
        }
        if (!*alive || stopped_) co_return;
        if (original != original_ || redactions != redactions_) {
            // Asked for another meanwhile: this one shown if it is of the picture still shown (it lacks less), then the next.
            if (burnt && original == original_ && wanted_) onBurned_(burnt, false);
            if (*alive && wanted_ && !stopped_) continue;
            running_ = false;
            co_return;
        }
        running_ = false;
        wanted_ = false;
        if (!burnt) {
            try {
                burnt = Redaction::redacted(original, redactions);
            } catch (...) {
                onFailed_(userMessage(std::current_exception()));
                co_return;
            }
        }
        burnedHere_.reset();  // the state's own now
        onBurned_(burnt, true);
        co_return;
    }
}

ImageHandle RedactionBurner::burned(const ImageHandle& shown) const
{
    if (!wanted_) return shown;
    if (!burnedHere_ || burnedHere_->from != original_ || burnedHere_->redactions != redactions_) {
        burnedHere_ = BurnedHere{original_, redactions_, Redaction::redacted(original_, redactions_)};
    }
    return burnedHere_->image;
}

void RedactionBurner::keep(const std::shared_ptr<const ImageSource>& source, const Annotations& redactions) const
{
    if (!source) return;
    if (redactions.empty()) {
        keptBytes_.reset();
        return;
    }
    if (keptBytes_ && keptBytes_->source == source && keptBytes_->redactions == redactions) return;
    auto encoding = QtConcurrent::run([bytes = source->bytes, redactions] { return Redaction::redactedBytes(bytes, redactions); });
    keptBytes_ = KeptBytes{.source = source, .redactions = redactions, .bytes = std::move(encoding)};
}

QByteArray RedactionBurner::bytesToKeep(const std::shared_ptr<const ImageSource>& source, const Annotations& redactions,
                                        const ImageHandle& shown) const
{
    keep(source, redactions);
    if (!keptBytes_) return source->bytes;
    try {
        // Begun when the redactions last changed, so usually done by the time a save asks.
        return keptBytes_->bytes.result();
    } catch (...) {
        // Out of memory for a second decode, say: the burned image is kept instead, never the original.
        return PngEncoder::encode(burned(shown)->image());
    }
}

void RedactionBurner::stop()
{
    stopped_ = true;
    original_.reset();
    burnedHere_.reset();
}

}  // namespace pexiltrove
