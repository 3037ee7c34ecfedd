#pragma once

#include "editor/model/export_format.h"

namespace pexiltrove {

// Where an export goes: a PNG, JPEG or WebP file, or a PNG on the clipboard.
enum class ExportTarget { Png, Jpeg, WebP, Copy };

// What the target is written as: a copy is a PNG.
inline ExportFormat formatOf(ExportTarget target)
{
    switch (target) {
    case ExportTarget::Jpeg: return ExportFormat::Jpeg;
    case ExportTarget::WebP: return ExportFormat::WebP;
    case ExportTarget::Png:
    case ExportTarget::Copy: break;
    }
    return ExportFormat::Png;
}

inline ExportTarget fileTargetOf(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Jpeg: return ExportTarget::Jpeg;
    case ExportFormat::WebP: return ExportTarget::WebP;
    case ExportFormat::Png: break;
    }
    return ExportTarget::Png;
}

}  // namespace pexiltrove
