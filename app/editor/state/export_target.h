#pragma once

namespace pexiltrove {

// Where an export goes: a PNG or JPEG file, or a PNG on the clipboard.
enum class ExportTarget { Png, Jpeg, Copy };

}  // namespace pexiltrove
