#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace pexiltrove::testimages {

// A face: 160 x 160, public domain (tests/editor/privacy/data/README.md).
QImage facePhoto();

// `text` as a QR code, `module` pixels a module, with its quiet zone.
QImage qrCode(const QString& text, int module, QColor ink = QColor(20, 20, 24), QColor paper = Qt::white);

}  // namespace pexiltrove::testimages
