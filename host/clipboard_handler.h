#pragma once

#include "app_core/channels/method_channel.h"

namespace pexiltrove {

// "app.pexiltrove/clipboard" on the system clipboard: "readImage" replies
// PNG bytes (as they are when the clipboard holds PNG, converted from any
// other image it offers) or null; "writeImage" puts the bytes under image/png.
MethodReply handleClipboardCall(const MethodCall& call);

}  // namespace pexiltrove
