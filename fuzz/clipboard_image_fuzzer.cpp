// The clipboard's conversion of another program's image data to PNG: the
// first byte picks the type the data is offered under, the rest is the data.
#include "app_media/clipboard_image.h"
#include "fuzz/fuzz_support.h"

#include <QMimeData>

#include <cstdlib>

using namespace pexiltrove;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const types[] = {"image/bmp", "image/tiff", "image/jpeg", "image/gif", "image/webp", "image/x-icon"};
    if (size < 1) return 0;
    QMimeData mime;
    mime.setData(QString::fromLatin1(types[data[0] % std::size(types)]),
                 QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    const QByteArray png = clipboardImageAsPng(mime);
    if (!png.isEmpty() && !png.startsWith("\x89PNG")) std::abort();
    return 0;
}
