#pragma once

#include "editor/model/annotation.h"

#include <optional>

// Objects copied in the app, on the desktop's clipboard as their JSON under
// a type of their own (so a copied image stays the window's to paste).
namespace pexiltrove::ObjectClipboard {

inline constexpr const char* kFormat = "application/x-pexiltrove-annotations";

void copy(const Annotations& objects);
// Whether the clipboard holds objects.
bool holdsObjects();
// The objects on the clipboard, or none (none there, or not ones this build reads).
std::optional<Annotations> pasted();

}  // namespace pexiltrove::ObjectClipboard
