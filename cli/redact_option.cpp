/*
 * Reads a redaction box from text by splitting off the cover after the colon, then the four
 * comma-separated numbers; whatever does not fit gives nullopt.
 */
#include "cli/redact_option.h"

#include <QStringList>

#include <cmath>

namespace pexiltrove {

std::optional<Annotation> parseRedaction(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() > 2) return std::nullopt;
    Annotation redaction{.kind = Annotation::Kind::Redact, .color = Annotation::kRedactColor};
    if (parts.size() == 2) {
        if (parts[1] == QStringLiteral("pixels")) redaction.cover = Annotation::Cover::Pixels;
        else if (parts[1] != QStringLiteral("solid")) return std::nullopt;
    }
    const QStringList numbers = parts[0].split(QLatin1Char(','));
    if (numbers.size() != 4) return std::nullopt;
    double values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = numbers[i].trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(values[i]) || std::abs(values[i]) > 1e6) return std::nullopt;
    }
    // Only the size must be positive; X and Y may be negative.
    if (values[2] <= 0 || values[3] <= 0) return std::nullopt;
    redaction.rect = QRectF(values[0], values[1], values[2], values[3]);
    return redaction;
}

}  // namespace pexiltrove
