#pragma once

#include "app_core/channels/method_channel.h"

class QWidget;

namespace pexiltrove {

// "app.pexiltrove/window": "setTitle" and "getTitle" on `window`, which the
// handler holds weakly so that it never keeps the window alive.
MethodHandler windowHandler(QWidget* window);

}  // namespace pexiltrove
