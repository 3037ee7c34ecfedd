#pragma once

#include "app_core/image/decoded_image.h"
#include "app_media/image_source.h"

#include <QByteArray>
#include <QCoroTask>
#include <QFuture>

#include <exception>
#include <functional>
#include <memory>

namespace pexiltrove {

// Decodes the images the editor shows. A big JPEG shows at once from a quick
// small decode while its whole decode runs beside it on the other core; the
// whole image takes the quick frame's place when it is done, unless another
// image was shown meanwhile. Everything but the decodes on the UI thread.
class SourceLoader final {
public:
    // A whole decode still running, and the image it belongs to once shown.
    struct WholeDecode {
        QFuture<void> done;
        ImageHandle image;
        std::exception_ptr failure;
        std::shared_ptr<const ImageSource> source;
    };
    struct Opened {
        ImageHandle image;                   // to show now
        std::shared_ptr<WholeDecode> whole;  // the whole image still to come, or none
    };

    SourceLoader() = default;
    ~SourceLoader();
    SourceLoader(const SourceLoader&) = delete;
    SourceLoader& operator=(const SourceLoader&) = delete;

    // The image to show first for `bytes`: a big JPEG's quick frame (its
    // whole decode started), else the whole image. Throws what the decode says.
    static QCoro::Task<Opened> open(QByteArray bytes);

    // `source` is shown now, from `opened`: its whole decode (if any) is the
    // one awaited from now on, and handed to onWhole when it is done — or its
    // failure to onFailure. Any earlier one is forgotten.
    void shown(std::shared_ptr<const ImageSource> source, const Opened& opened);
    // Awaits the whole decode of the image shown, if one is running, and
    // hands it over; throws its failure.
    QCoro::Task<> untilWhole();

    // The whole image of `source`; the page shows it if `source` is still the one shown.
    std::function<void(const std::shared_ptr<const ImageSource>& source, ImageHandle whole)> onWhole;
    // The whole decode failed: the quick frame stays on screen.
    std::function<void(const QString& message)> onFailure;

private:
    static std::shared_ptr<WholeDecode> startWholeDecode(const QByteArray& bytes);
    QCoro::Task<> watch(std::shared_ptr<WholeDecode> whole);
    // Hands `whole` over if it is still the one awaited.
    void adopt(const std::shared_ptr<WholeDecode>& whole);

    std::shared_ptr<WholeDecode> pending_;
    // Cleared on destruction; a coroutine that resumes after that must not touch `this`.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pexiltrove
