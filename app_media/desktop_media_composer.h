#pragma once

#include "app_core/channels/method_channel.h"
#include "app_media/file_dialogs.h"
#include "app_media/media_repository.h"

#include <memory>

namespace pexiltrove {

// MediaRepository on the desktop: the clipboard through the host's clipboard
// channel, the open and save panels, whole-file reads and writes. Keeps no
// state between calls; file work runs on a worker thread.
class DesktopMediaComposer final : public MediaRepository {
public:
    DesktopMediaComposer(MethodChannel clipboard, std::shared_ptr<FileDialogs> dialogs);

    QCoro::Task<std::optional<ImageSource>> pasteImage() override;
    QCoro::Task<std::optional<ImageSource>> pickImage() override;
    QCoro::Task<std::optional<ImageSource>> pickPicture() override;
    QCoro::Task<std::optional<ImageSource>> pickStyle() override;
    QCoro::Task<std::optional<ImageSource>> takeScreenshot() override;
    QCoro::Task<ImageSource> readImage(QString path) override;
    QCoro::Task<std::optional<QString>> saveBytes(QByteArray bytes, QString suggestedName, QString extension) override;
    QCoro::Task<bool> copyImage(QByteArray pngBytes) override;
    QCoro::Task<std::optional<ImageSource>> openProject() override;
    QCoro::Task<ImageSource> readProject(QString path) override;

    // The text after the last "/".
    static QString fileName(const QString& path);
    // A suggested name with every folder part and separator removed, so that
    // a name from outside cannot point the save panel at another folder.
    static QString safeFileName(const QString& suggested);

private:
    // An image through the open panel at `place`, with the images' limits.
    QCoro::Task<std::optional<ImageSource>> pickImageAt(DialogPlace place);
    // The open panel, then the chosen file read up to `limit`.
    QCoro::Task<std::optional<ImageSource>> chooseAndRead(DialogPlace place, FileTypeGroup files, qint64 limit,
                                                          QString tooLarge);
    static QCoro::Task<ImageSource> readNamed(QString path, qint64 limit, QString tooLarge);

    MethodChannel clipboard_;
    std::shared_ptr<FileDialogs> dialogs_;
};

}  // namespace pexiltrove
