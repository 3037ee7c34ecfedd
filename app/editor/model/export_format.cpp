#include "editor/model/export_format.h"

#include "app_core/io/file_io.h"

namespace pexiltrove {

QString extensionOf(ExportFormat format)
{
    return format == ExportFormat::Jpeg ? QStringLiteral("jpg") : QStringLiteral("png");
}

std::optional<ExportFormat> exportFormatForSuffix(const QString& suffix)
{
    const QString lower = suffix.toLower();
    if (lower == QStringLiteral("png")) return ExportFormat::Png;
    if (lower == QStringLiteral("jpg") || lower == QStringLiteral("jpeg")) return ExportFormat::Jpeg;
    return std::nullopt;
}

QString suggestedExportName(const QString& sourceName, ExportFormat format)
{
    return withoutLastExtension(sourceName) + QStringLiteral("-zephon.") + extensionOf(format);
}

}  // namespace pexiltrove
