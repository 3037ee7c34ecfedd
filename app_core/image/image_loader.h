#pragma once

#include "app_core/image/decoded_image.h"

#include <QByteArray>
#include <QCoroTask>
#include <QSize>
#include <stdexcept>

// The image decoder could not read the bytes. Shown with the generic message.
class ImageDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns encoded image bytes into a DecodedImage, checking the limits on the
// byte length and on the header before any pixel is decoded.
class ImageLoader {
public:
    static constexpr qint64 kMaxBytes = 33'554'432;  // 32 MiB
    static constexpr qint64 kMaxPixels = 40'000'000;
    static constexpr int kMaxSide = 16'000;

    // FormatError when the bytes are empty or over kMaxBytes.
    static void checkByteLength(qint64 length);
    // FormatError when the size is over kMaxPixels or kMaxSide.
    static void checkPixelSize(QSize size);
    // The size in the header, without decoding pixels; ImageDecodeError when unreadable.
    static QSize readSize(const QByteArray& bytes);
    // Decodes the first frame at full size and builds its mip levels. Blocking;
    // safe on any thread. Does not check limits.
    static ImageHandle decode(const QByteArray& bytes);

    // Every check, then the decode on a worker thread.
    static QCoro::Task<ImageHandle> load(QByteArray bytes);
};
