#pragma once

#include <QByteArray>
#include <QString>

namespace pexiltrove {

// How many of a picture's pixels make one pixel of an ordinary screen: 2 for
// a shot from a display at twice the density, as its name ("shot@2x.png")
// or its PNG's stated resolution (144 dpi) declares; 1 when nothing says.
int pixelDensity(const QString& name, const QByteArray& bytes);

}  // namespace pexiltrove
