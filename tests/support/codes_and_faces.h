#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace pexiltrove::testimages {

// A face: 160 x 160, public domain (tests/editor/privacy/data/README.md).
QImage facePhoto();

// `text` as a QR code, `module` pixels a module, with its quiet zone.
QImage qrCode(const QString& text, int module, QColor ink = QColor(20, 20, 24), QColor paper = Qt::white);

// A plain light page of `size` with a QR code of `code` (`module` pixels a
// module) at `codeAt` and the face photo at `faceAt`.
QImage pageWithCodeAndFace(QSize size, const QString& code, int module, QPoint codeAt, QPoint faceAt);

}  // namespace pexiltrove::testimages
