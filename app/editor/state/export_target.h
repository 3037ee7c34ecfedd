#pragma once

#include "editor/model/export_format.h"

namespace pexiltrove {

// Where an export goes: a PNG or JPEG file, or a PNG on the clipboard.
enum class ExportTarget { Png, Jpeg, Copy };

// What the target is written as: a copy is a PNG.
inline ExportFormat formatOf(ExportTarget target)
{
    return target == ExportTarget::Jpeg ? ExportFormat::Jpeg : ExportFormat::Png;
}

}  // namespace pexiltrove
