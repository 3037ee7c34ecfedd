#pragma once

#include "app_core/channels/method_channel.h"

namespace pexiltrove {

// "app.pexiltrove/clipboard" on the system clipboard: "readImage" replies
// PNG bytes (as they are when the clipboard holds PNG, converted from any
// other image it offers) or null; "writeImage" puts the bytes under image/png and answers whether the copy
// outlives the app (false on X11 without a clipboard manager).
MethodReply handleClipboardCall(const MethodCall& call);

}  // namespace pexiltrove
