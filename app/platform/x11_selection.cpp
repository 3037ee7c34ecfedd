/*
 * Asks the X server whether a named selection has an owner, over the connection Qt already holds.
 * It takes two blocking round trips: the first turns the name into an atom, the second fetches
 * that atom's owner.
 */
#include "platform/x11_selection.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace pexiltrove {

std::optional<bool> x11SelectionOwned(const QByteArray& name)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return std::nullopt;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return std::nullopt;
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, quint16(name.size()), name.constData()), nullptr);
    if (!atom) return std::nullopt;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
    const bool owned = owner && owner->owner != XCB_NONE;
    // XCB hands its replies over malloc'd; free() accepts the null of a failed one.
    std::free(owner);
    std::free(atom);
    return owned;
}

}  // namespace pexiltrove
