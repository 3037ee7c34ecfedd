#pragma once

#include "app_media/file_dialogs.h"

#include <QPointer>
#include <QWidget>

namespace pexiltrove {

// FileDialogs on QFileDialog: native where the platform has native panels,
// opened window-modal and awaited, never run in a nested event loop. Each
// kind of panel starts in the folder where the last one of its kind was used.
class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}

    QCoro::Task<std::optional<QString>> openFile(DialogPlace place, std::vector<FileTypeGroup> groups) override;
    QCoro::Task<std::optional<QString>> saveFile(DialogPlace place, std::vector<FileTypeGroup> groups,
                                                 QString suggestedName) override;

    // "Images (*.png *.jpg)" for each group.
    static QStringList nameFilters(const std::vector<FileTypeGroup>& groups);

private:
    QPointer<QWidget> parent_;
};

}  // namespace pexiltrove
