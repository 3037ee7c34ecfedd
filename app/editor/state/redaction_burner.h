#pragma once

#include "app_core/image/decoded_image.h"
#include "app_media/image_source.h"
#include "editor/model/annotation.h"

#include <QByteArray>
#include <QCoroTask>
#include <QFuture>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace pexiltrove {

namespace detail {
// A redaction's burn done before it is awaited, as a worker does that
// finishes before the editor gets to wait for it: a seam for tests.
extern bool burnsFinishAtOnce;
}  // namespace detail

// The image being edited with its redactions burned in, and the bytes a
// project keeps of it. The image as decoded stays here, never shown or
// written; each burn runs on a worker, one at a time, the newest asked for
// made once the one under way is done. On the UI thread.
class RedactionBurner final {
public:
    // `burned` hears a burn done for the state (`done` false: an earlier one
    // that lacks some, shown meanwhile); `failed` why one could not be made.
    RedactionBurner(std::function<void(ImageHandle image, bool done)> burned, std::function<void(QString)> failed);
    ~RedactionBurner();
    RedactionBurner(const RedactionBurner&) = delete;
    RedactionBurner& operator=(const RedactionBurner&) = delete;

    // What the state shows as `original` (a new one, or none: the one there
    // is) comes to have `redactions` over it; `shown` is the image shown now.
    struct Shown {
        ImageHandle image;  // to show at once: what it had burned in until its burn is done
        bool burning = false;
    };
    // None when nothing changes for the image. Call start() once it is shown.
    std::optional<Shown> show(std::optional<ImageHandle> original, const Annotations& redactions, const ImageHandle& shown);
    // Starts the burn show() asked for, after the state says it is under way.
    void start();
    // Whether `redactions` differ from those last shown.
    [[nodiscard]] bool changes(const Annotations& redactions) const { return redactions != redactions_; }

    [[nodiscard]] const ImageHandle& original() const { return original_; }
    // The image with every redaction burned in: `shown` when its burn is done,
    // else one burned here (once for the same redactions).
    [[nodiscard]] ImageHandle burned(const ImageHandle& shown) const;

    // The bytes a project keeps of `source`: burned when `redactions` hide
    // something, encoded on a worker once they change (keep() starts that).
    void keep(const std::shared_ptr<const ImageSource>& source, const Annotations& redactions) const;
    [[nodiscard]] QByteArray bytesToKeep(const std::shared_ptr<const ImageSource>& source, const Annotations& redactions,
                                         const ImageHandle& shown) const;

    // The page closes: nothing more is burned or heard, the original let go.
    void stop();

private:
    QCoro::Task<> burnInBackground();

    std::function<void(ImageHandle, bool)> onBurned_;
    std::function<void(QString)> onFailed_;
    ImageHandle original_;
    Annotations redactions_;  // those the shown image has, or is being given on a worker
    bool wanted_ = false;     // a burn of them is asked for
    bool running_ = false;
    bool stopped_ = false;
    struct BurnedHere {
        ImageHandle from;
        Annotations redactions;
        ImageHandle image;
    };
    mutable std::optional<BurnedHere> burnedHere_;
    struct KeptBytes {
        std::shared_ptr<const ImageSource> source;
        Annotations redactions;
        QFuture<QByteArray> bytes;
    };
    mutable std::optional<KeptBytes> keptBytes_;
    // Cleared on destruction; a coroutine that resumes after that must not touch `this`.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pexiltrove
