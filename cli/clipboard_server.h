#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// `compose --copy`: the composed PNG offered on the clipboard by a process of
// its own that outlives the command (see clipboard_server.cpp).
namespace pexiltrove::ClipboardServer {

// The hidden command that runs the server: `pexiltrove-cli serve-clipboard FILE`.
inline constexpr const char* kCommand = "serve-clipboard";

// Why there is no clipboard to copy to here, or nothing.
std::optional<QString> displayMissing();
// Starts the server with `png` and waits until it holds the clipboard; what went wrong, or nothing.
std::optional<QString> offer(const QByteArray& png);
// The server's own main.
int serve(int argc, char** argv);

}  // namespace pexiltrove::ClipboardServer
