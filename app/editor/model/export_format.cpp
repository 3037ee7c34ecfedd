/*
 * Turns export formats into file extensions and back, and names an export after its source.
 */
#include "editor/model/export_format.h"

#include "app_core/io/file_io.h"

namespace pexiltrove {

QString extensionOf(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Jpeg: return QStringLiteral("jpg");
    case ExportFormat::WebP: return QStringLiteral("webp");
    // Leaves the switch for the return below, which also answers for a value outside the enum.
    case ExportFormat::Png: break;
    }
    return QStringLiteral("png");
}

std::optional<ExportFormat> exportFormatForSuffix(const QString& suffix)
{
    // Compared without a dot: "JPG" gives Jpeg, ".jpg" nothing.
    const QString lower = suffix.toLower();
    if (lower == QStringLiteral("png")) return ExportFormat::Png;
    if (lower == QStringLiteral("jpg") || lower == QStringLiteral("jpeg")) return ExportFormat::Jpeg;
    if (lower == QStringLiteral("webp")) return ExportFormat::WebP;
    return std::nullopt;
}

QString suggestedExportName(const QString& sourceName, ExportFormat format)
{
    return withoutLastExtension(sourceName) + QStringLiteral("-zephon.") + extensionOf(format);
}

}  // namespace pexiltrove
