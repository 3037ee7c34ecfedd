#pragma once

#include <QByteArray>

#include <optional>

namespace pexiltrove {

// Whether some client owns the X11 selection `name` (a compositor owns
// _NET_WM_CM_S0, a clipboard manager CLIPBOARD_MANAGER); nothing when the app
// does not run on X11.
std::optional<bool> x11SelectionOwned(const QByteArray& name);

}  // namespace pexiltrove
