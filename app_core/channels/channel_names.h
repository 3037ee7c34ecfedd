#pragma once

#include <QString>

// The two method channels between the library and the host, and their
// methods: named once, for both ends.
namespace pexiltrove::Channels {

// PNG bytes from and to the system clipboard.
inline QString clipboard() { return QStringLiteral("app.pexiltrove/clipboard"); }
inline QString readImage() { return QStringLiteral("readImage"); }
inline QString writeImage() { return QStringLiteral("writeImage"); }

// The main window's title.
inline QString window() { return QStringLiteral("app.pexiltrove/window"); }
inline QString setTitle() { return QStringLiteral("setTitle"); }
inline QString getTitle() { return QStringLiteral("getTitle"); }

}  // namespace pexiltrove::Channels
