#pragma once

#include "app_media/image_source.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <optional>

namespace pexiltrove {

// Clipboard, open and save panels and whole-file reads and writes, as the
// editor sees them. An empty optional means the user cancelled or there is
// nothing to return; it is never a failure.
class MediaRepository {
public:
    virtual ~MediaRepository() = default;

    virtual QCoro::Task<std::optional<ImageSource>> pasteImage() = 0;
    virtual QCoro::Task<std::optional<ImageSource>> pickImage() = 0;
    // The same for a backdrop picture: its own dialog title and folder.
    virtual QCoro::Task<std::optional<ImageSource>> pickPicture() = 0;
    virtual QCoro::Task<ImageSource> readImage(QString path) = 0;
    // Returns the path written to.
    virtual QCoro::Task<std::optional<QString>> saveBytes(QByteArray bytes, QString suggestedName,
                                                          QString extension) = 0;
    // True when the copy outlives the app (a clipboard manager takes it, or the
    // platform keeps it); false when it lasts only while the app runs.
    virtual QCoro::Task<bool> copyImage(QByteArray pngBytes) = 0;
    // The chosen project file's name and bytes, still encoded.
    virtual QCoro::Task<std::optional<ImageSource>> openProject() = 0;
    // A screenshot the desktop takes (it asks the user what to capture), read
    // with the limits of an image; nothing when the user cancelled.
    virtual QCoro::Task<std::optional<ImageSource>> takeScreenshot() = 0;
    // The chosen style file's name and bytes, unchecked (at most 64 KiB).
    virtual QCoro::Task<std::optional<ImageSource>> pickStyle() = 0;
    // A project file named by path (opened from outside the app), still encoded.
    virtual QCoro::Task<ImageSource> readProject(QString path) = 0;
};

}  // namespace pexiltrove
