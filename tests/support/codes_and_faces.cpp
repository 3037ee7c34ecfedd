/*
 * Builds test images with known content: a QR code drawn module by module, a face photo loaded
 * from the test data, and a page combining both.
 */
#include "support/codes_and_faces.h"

#include <QPainter>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace pexiltrove::testimages {

QImage facePhoto()
{
    // QImage reports no load error; a missing file gives a null image.
    return QImage(QStringLiteral(PEXILTROVE_FACES_DATA "/astronaut_face.jpg"));
}

QImage qrCode(const QString& text, int module, QColor ink, QColor paper)
{
    constexpr int kQuiet = 4;
    // With margin 0 and size 0 × 0 the matrix has one cell per module. The quiet zone is added
    // below: 21 cells at 4 pixels give (21 + 8) × 4 = 116.
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(0).encode(text.toStdString(), 0, 0);
    QImage image((bits.width() + 2 * kQuiet) * module, (bits.height() + 2 * kQuiet) * module, QImage::Format_RGB32);
    image.fill(paper);
    for (int y = 0; y < bits.height(); ++y) {
        for (int x = 0; x < bits.width(); ++x) {
            if (!bits.get(x, y)) continue;
            for (int dy = 0; dy < module; ++dy) {
                for (int dx = 0; dx < module; ++dx) image.setPixelColor((x + kQuiet) * module + dx, (y + kQuiet) * module + dy, ink);
            }
        }
    }
    return image;
}

QImage pageWithCodeAndFace(QSize size, const QString& code, int module, QPoint codeAt, QPoint faceAt)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(QColor(246, 247, 249));
    QPainter painter(&page);
    painter.drawImage(codeAt, qrCode(code, module));
    painter.drawImage(faceAt, facePhoto());
    return page;
}

}  // namespace pexiltrove::testimages
