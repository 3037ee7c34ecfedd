/*
 * Turns errno values into translated messages for the user. fileErrorMessage() maps the codes it
 * knows, wording several of them by whether the access was a read or a write, and returns an empty
 * string for the rest. throwFileError() uses that emptiness to choose between a FormatError with
 * the translated text and a std::runtime_error with the path and the system's wording.
 */
#include "app_core/io/file_errors.h"

#include "app_core/format_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/statvfs.h>

namespace pexiltrove {

// The folder matters only for ENOSPC; when it is empty, that code gives the plain disk-full
// message.
QString fileErrorMessage(int error, FileAccess access, const QString& folder)
{
    const bool reading = access == FileAccess::Read;
    switch (error) {
    case ENOENT:
        return reading ? QCoreApplication::translate("FileErrors", "The file was not found.")
                       : QCoreApplication::translate("FileErrors", "The folder does not exist.");
    case EACCES:
    case EPERM:
        return reading ? QCoreApplication::translate("FileErrors", "This file cannot be read: permission denied.")
                       : QCoreApplication::translate("FileErrors", "This folder is read-only: choose another folder.");
    case EROFS:
        return QCoreApplication::translate("FileErrors", "This disk is read-only: choose another folder.");
    case EISDIR:
        return reading ? folderNotFileMessage()
                       : QCoreApplication::translate("FileErrors", "A folder has this name: choose another name.");
    case ENOTDIR:
        return QCoreApplication::translate("FileErrors", "A part of the path is not a folder.");
    case ELOOP:
        return QCoreApplication::translate("FileErrors", "The path loops through symbolic links.");
    case ENAMETOOLONG:
        return QCoreApplication::translate("FileErrors", "The file name is too long.");
    case EDQUOT:
        return QCoreApplication::translate("FileErrors", "Your disk quota is used up.");
    case ENOSPC: {
        // Out of inodes also says ENOSPC: told apart by what is left.
        struct statvfs room {};
        // A total of zero inodes means the file system does not count them, so it proves nothing.
        // With f_files 1000, f_favail 0 and f_bavail 500, inodes ran out; with f_bavail 0 as well,
        // or if statvfs fails, the disk is reported as full.
        if (!folder.isEmpty() && ::statvfs(QFile::encodeName(folder).constData(), &room) == 0 && room.f_files > 0 &&
            room.f_favail == 0 && room.f_bavail > 0) {
            return QCoreApplication::translate("FileErrors", "The disk has no room for more files.");
        }
        return QCoreApplication::translate("FileErrors", "The disk is full: free some space and try again.");
    }
    case EIO:
        return reading ? QCoreApplication::translate("FileErrors", "The disk could not be read.")
                       : QCoreApplication::translate("FileErrors", "The disk could not be written.");
    default:
        return {};
    }
}

void throwFileError(int error, FileAccess access, const QString& path, const char* what)
{
    // The absolute path gives statvfs a real folder even when the path is a bare file name.
    const QString folder = access == FileAccess::Write ? QFileInfo(path).absolutePath() : QString();
    const QString message = fileErrorMessage(error, access, folder);
    if (!message.isEmpty()) throw FormatError(message);
    // The code arrives as a parameter, so calls made since the failure cannot have changed it, as
    // they could errno.
    throw std::runtime_error(std::string(what) + " " + path.toStdString() + ": " + std::strerror(error));
}

}  // namespace pexiltrove
