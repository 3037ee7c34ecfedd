#pragma once

#include <QString>

namespace pexiltrove {

// Shows `file` in the desktop's file manager, selected where the file manager
// offers that (the FileManager1 service on the session bus), else opens the
// folder it is in. Returns at once; the file manager opens when it can.
void showInFolder(const QString& file);

}  // namespace pexiltrove
