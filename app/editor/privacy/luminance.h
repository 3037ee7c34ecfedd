#pragma once

#include <QImage>

namespace pexiltrove::Privacy {

// The picture's light, one byte a pixel (Format_Grayscale8), with whatever
// shows through transparency taken as white: a code drawn on a transparent
// background still reads. A grey picture is returned itself, not copied.
QImage luminanceOf(const QImage& image);

}  // namespace pexiltrove::Privacy
