#include "editor/privacy/luminance.h"

namespace pexiltrove::Privacy {

namespace {

// Rec. 601 weights in fixed point, as the code reader weighs colour itself.
inline uchar lightOf(uint r, uint g, uint b) { return uchar((306 * r + 601 * g + 117 * b + 512) >> 10); }

}  // namespace

QImage luminanceOf(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Invalid: return {};
    case QImage::Format_Grayscale8: return image;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: break;
    default:
        return luminanceOf(image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                         : QImage::Format_RGB32));
    }
    const bool straight = image.format() == QImage::Format_ARGB32;
    // RGB32's fourth byte is not always 0xff (some grabs leave it 0): it is opaque whatever it holds.
    const bool opaque = image.format() == QImage::Format_RGB32;
    QImage light(image.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = light.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = in[x];
            const uint a = opaque ? 255 : qAlpha(p);
            // Over white: premultiplied colour plus the white let through.
            const auto over = [&](uint c) { return (straight ? (c * a + 127) / 255 : c) + 255 - a; };
            out[x] = lightOf(over(qRed(p)), over(qGreen(p)), over(qBlue(p)));
        }
    }
    return light;
}

}  // namespace pexiltrove::Privacy
