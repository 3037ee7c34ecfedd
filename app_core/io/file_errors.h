#pragma once

#include <QCoreApplication>
#include <QString>

// What the user is told when a file cannot be read or written, by cause.
namespace pexiltrove {

enum class FileAccess { Read, Write };

// The message for a failed read or write with `error` (an errno value);
// `folder` is where a write was going (to tell a full disk from one out of
// room for new files). Empty when the cause has no message of its own.
QString fileErrorMessage(int error, FileAccess access, const QString& folder = {});

// Throws the failure of `what` on `path`: a FormatError with the cause's own
// message when there is one, else a plain error (shown with the generic message).
[[noreturn]] void throwFileError(int error, FileAccess access, const QString& path, const char* what);

inline QString notAFileMessage()
{
    return QCoreApplication::translate("FileErrors", "This is not a file that can be opened (a pipe, a device or a socket).");
}
inline QString folderNotFileMessage() { return QCoreApplication::translate("FileErrors", "This is a folder, not a file."); }

}  // namespace pexiltrove
