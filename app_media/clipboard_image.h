#pragma once

#include <QByteArray>

class QMimeData;

namespace pexiltrove {

// The first image on the clipboard that is not PNG (TIFF, BMP, JPEG, ...,
// or Qt's own image) as PNG bytes; empty when there is none that decodes
// within the image limits. Another program's data: only the app's image
// formats and TIFF are decoded, each checked before its pixels are.
QByteArray clipboardImageAsPng(const QMimeData& data);

}  // namespace pexiltrove
