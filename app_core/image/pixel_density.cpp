#include "app_core/image/pixel_density.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace pexiltrove {
namespace {

constexpr int kMostDensity = 4;

// The pixels per metre of a PNG's pHYs chunk, when it has one in metres.
// It must come before the image data, so the walk ends there.
double pngPixelsPerMetre(const QByteArray& bytes)
{
    if (!bytes.startsWith("\x89PNG\r\n\x1a\n")) return 0;
    qsizetype at = 8;
    while (at + 8 <= bytes.size()) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const QByteArray type = bytes.mid(at + 4, 4);
        if (type == "IDAT" || type == "IEND" || length > quint32(bytes.size())) return 0;
        if (type == "pHYs" && length == 9 && at + 8 + 9 <= bytes.size()) {
            const char* data = bytes.constData() + at + 8;
            const quint32 x = qFromBigEndian<quint32>(data);
            const quint32 y = qFromBigEndian<quint32>(data + 4);
            const bool metres = data[8] == 1;
            return metres && x == y ? double(x) : 0;
        }
        at += 12 + qsizetype(length);
    }
    return 0;
}

}  // namespace

int pixelDensity(const QString& name, const QByteArray& bytes)
{
    static const QRegularExpression suffix(QStringLiteral("@([1-4])x$"));
    if (const auto match = suffix.match(QFileInfo(name).completeBaseName()); match.hasMatch()) return match.captured(1).toInt();
    // 72 dots per inch is one to one; anything near a whole multiple of it counts.
    const double dpi = pngPixelsPerMetre(bytes) * 0.0254;
    const double ratio = dpi / 72.0;
    const double whole = std::round(ratio);
    if (whole < 2 || std::abs(ratio - whole) > 0.05) return 1;
    return std::min(int(whole), kMostDensity);
}

}  // namespace pexiltrove
