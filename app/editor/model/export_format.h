#pragma once

#include <QString>

#include <optional>

namespace pexiltrove {

// The file formats an export writes.
enum class ExportFormat { Png, Jpeg };

// "png" or "jpg": the extension an export gets.
QString extensionOf(ExportFormat format);
// The format for a file's suffix, any case: png; jpg or jpeg. Nothing for others.
std::optional<ExportFormat> exportFormatForSuffix(const QString& suffix);
// "shot.png" as JPEG: "shot-zephon.jpg" (the last extension of the source dropped).
QString suggestedExportName(const QString& sourceName, ExportFormat format);

}  // namespace pexiltrove
