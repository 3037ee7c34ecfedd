#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

// The sizes the editor accepts, and what it says when something is larger.
namespace pexiltrove::limits {

inline constexpr qint64 kMaxImageBytes = 33'554'432;    // 32 MiB, encoded
inline constexpr qint64 kMaxProjectBytes = 50'331'648;  // 48 MiB, a whole project file
// A backdrop picture rides along in Base64 beyond that: up to 32 MiB of image
// as 44,739,244 characters (4 for every 3 bytes, rounded up).
inline constexpr qint64 kMaxPictureText = (kMaxImageBytes + 2) / 3 * 4;
inline constexpr qint64 kMaxProjectFileBytes = kMaxProjectBytes + kMaxPictureText;
inline constexpr qint64 kMaxImagePixels = 40'000'000;
inline constexpr int kMaxImageSide = 16'000;

inline QString imageBytesMessage() { return QCoreApplication::translate("Limits", "Choose an image smaller than 32 MB."); }
inline QString clipboardBytesMessage() { return QCoreApplication::translate("Limits", "Clipboard image exceeds 32 MB."); }
inline QString imagePixelsMessage()
{
    return QCoreApplication::translate("Limits", "Choose an image up to 40 megapixels and 16,000 pixels per side.");
}
inline QString projectBytesMessage() { return QCoreApplication::translate("Limits", "Project exceeds 48 MB."); }
// With a backdrop picture beside its 48 MiB a project file may reach 90.7 MiB.
inline QString projectFileBytesMessage() { return QCoreApplication::translate("Limits", "Project exceeds 90 MB."); }
inline QString projectImageBytesMessage()
{
    return QCoreApplication::translate("Limits", "An image in this project is larger than 32 MB.");
}
inline QString emptyFileMessage() { return QCoreApplication::translate("Limits", "This file is empty."); }
inline QString unsupportedFormatMessage()
{
    return QCoreApplication::translate("Limits", "This kind of image cannot be opened: use a PNG, JPEG or WebP image.");
}
inline QString projectNotImageMessage()
{
    return QCoreApplication::translate("Limits", "This is a Pexiltrove project, not an image: open it as a project.");
}
inline QString damagedImageMessage()
{
    return QCoreApplication::translate("Limits", "This image is damaged, or it is not a PNG, JPEG or WebP image.");
}

}  // namespace pexiltrove::limits
