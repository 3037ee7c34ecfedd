#pragma once

#include "app_core/format_error.h"
#include "app_core/image/colour_conversion.h"
#include "app_core/image/decoded_image.h"
#include "app_core/limits.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QImage>
#include <QCoroTask>
#include <QSize>
#include <stdexcept>
#include <string>

namespace pexiltrove {

// The image decoder could not read the bytes: the user is told the image is
// damaged or of another kind; `detail` says what the decoder met.
class ImageDecodeError : public FormatError {
public:
    explicit ImageDecodeError(std::string detail) : FormatError(limits::damagedImageMessage()), detail_(std::move(detail)) {}
    [[nodiscard]] const std::string& detail() const { return detail_; }

private:
    std::string detail_;
};

// Turns encoded image bytes into a DecodedImage, checking the limits on the
// byte length and on the header before any pixel is decoded.
namespace ImageLoader {

// FormatError when the bytes are empty or over the image byte limit.
void checkByteLength(qint64 length);
// FormatError when the size is over the pixel or per-side limit.
void checkPixelSize(QSize size);
// The upright size in the header (EXIF orientation applied), without
// decoding pixels; ImageDecodeError when unreadable.
QSize readSize(const QByteArray& bytes);
// Decodes the first frame at full size, upright, and builds its mip levels:
// PNG, JPEG, WebP, GIF and BMP only, the frame's own size checked before any
// pixel buffer is made. Blocking; safe on any thread.
ImageHandle decode(const QByteArray& bytes, DecodedImage::MipLevels mipLevels = DecodedImage::MipLevels::Now);
// The same decode without the mip levels: the upright first frame, its
// colours converted to sRGB from the profile that came with it (`colour`
// says how). Formats in `extraFormats` (lower case, e.g. "tiff") are taken
// besides the usual five.
QImage decodeFrame(const QByteArray& bytes, const QByteArrayList& extraFormats = {}, ImageColour* colour = nullptr,
                   ColourConversion::Space to = ColourConversion::Space::Srgb);

// Every check, then the decode. Blocking; safe on any thread. A JPEG is
// decoded at 1/`reduction` of its size (1, 2, 4 or 8; see reductionFor),
// other formats and CMYK JPEGs at full size. Its colours are converted to
// `to` (sRGB, or Display P3 for an export that keeps wide colour).
ImageHandle loadNow(const QByteArray& bytes, DecodedImage::MipLevels mipLevels = DecodedImage::MipLevels::Now,
                    int reduction = 1, ColourConversion::Space to = ColourConversion::Space::Srgb);

// The largest reduction that still leaves at least two decoded pixels for
// every output pixel when the image is drawn at `scale` output pixels per
// image pixel: the area filter then averages as many pixels as it would from
// the full decode's mip level, and the scaled DCT's own low-pass stays below
// what it keeps.
int reductionFor(double scale);

// A JPEG from this many pixels up shows first from a quick small decode
// while its whole decode runs (about a quarter of a second at 40 MP).
inline constexpr qint64 kQuickFramePixels = 12'000'000;
// The reduction of that quick frame: 8, or 4 where 1/8 would leave the
// longer side under 800 pixels; 1 for anything that needs none (smaller,
// not a JPEG, unreadable: the whole decode says what is wrong).
int quickFrameReduction(const QByteArray& bytes);
// loadNow on a worker thread.
QCoro::Task<ImageHandle> load(QByteArray bytes);

}  // namespace ImageLoader
}  // namespace pexiltrove
