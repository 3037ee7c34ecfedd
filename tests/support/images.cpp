#include "support/images.h"

#include <algorithm>
#include <cstdlib>

#include <QPainter>

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

namespace pexiltrove {

namespace testimages {

QByteArray encoded(QSize size, QColor colour, const char* format)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) qFatal("cannot encode test image as %s: %s", format, qPrintable(writer.errorString()));
    return bytes;
}

QByteArray jpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image)) qFatal("cannot encode test image as JPEG: %s", qPrintable(writer.errorString()));
    return bytes;
}

QImage stripes(QSize size, std::initializer_list<std::pair<double, QRgb>> bands)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    double start = 0;
    for (const auto& [end, colour] : bands) {
        painter.fillRect(QRectF(start * size.width(), 0, (end - start) * size.width(), size.height()), QColor::fromRgba(colour));
        start = end;
    }
    painter.end();
    return image;
}

QImage decode(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // The numbers only: our files say sRGB, which the images they are compared with take as read.
    QImage image = QImageReader(&buffer).read();
    image.setColorSpace(QColorSpace());
    return image;
}

namespace {

quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    char length[4];
    qToBigEndian<quint32>(quint32(data.size()), length);
    png.append(length, 4);
    QByteArray body = QByteArray(type, 4) + data;
    png.append(body);
    char crc[4];
    qToBigEndian<quint32>(crc32(body), crc);
    png.append(crc, 4);
}

}  // namespace

QByteArray pngHeaderOnly(QSize size)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(size.width()), header.data());
    qToBigEndian<quint32>(quint32(size.height()), header.data() + 4);
    header[8] = 8;  // bit depth
    header[9] = 6;  // RGBA
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", QByteArray());
    appendChunk(png, "IEND", QByteArray());
    return png;
}

QByteArray withExifOrientation(const QByteArray& jpeg, int orientation)
{
    // APP1 "Exif": a little-endian TIFF header and one IFD holding tag 0x0112
    // (orientation), a SHORT of count 1.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    tiff += QByteArray("\x01\0", 2);                               // one entry
    tiff += QByteArray("\x12\x01\x03\0\x01\0\0\0", 8);            // tag, type, count
    tiff += char(orientation);
    tiff += QByteArray(3, '\0');                                     // value padding
    tiff += QByteArray(4, '\0');                                     // no next IFD
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(body.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    segment += body;
    return jpeg.left(2) + segment + jpeg.mid(2);  // right after the start-of-image marker
}

QByteArray iconUnderstating(QSize inside)
{
    const QByteArray png = encoded(inside);
    QByteArray icon;
    const auto le16 = [&icon](int v) { icon.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    const auto le32 = [&](int v) { le16(v & 0xFFFF), le16((v >> 16) & 0xFFFF); };
    le16(0), le16(1), le16(1);                              // reserved, type icon, one image
    icon.append(char(1)).append(char(1)).append(char(0)).append(char(0));  // 1 × 1, no palette
    le16(1), le16(32), le32(int(png.size())), le32(22);    // planes, bits, size, offset
    return icon + png;
}

int worstDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}

}  // namespace testimages

}  // namespace pexiltrove
