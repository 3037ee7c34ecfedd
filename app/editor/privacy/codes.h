#pragma once

#include <QImage>
#include <QPolygon>
#include <QRect>
#include <QString>

#include <vector>

namespace pexiltrove::Privacy {

// A machine-readable code in a picture: what it holds and where it lies, in
// the picture's pixels.
struct Code {
    QString format;    // as a person names it: "QR code", "Data Matrix", "EAN-13", "Code 128"…
    QString text;      // what it holds
    QPolygon corners;  // its four corners as read (a 1-D code's first and last scanned lines)
    // All of it out to its quiet zone's edge, a little larger, within the
    // picture: covered, nothing of the code is left to read.
    QRect box;
};

// Every QR code, Data Matrix, Aztec, PDF417 and 1-D barcode (EAN, UPC,
// Code 128, 39, 93, ITF, Codabar, DataBar) in `image`, dark on light or light
// on dark (a dark theme's), from about two pixels a module up, turned a little
// or on its side; none in a picture without one. Safe on any thread.
std::vector<Code> findCodes(const QImage& image);

}  // namespace pexiltrove::Privacy
