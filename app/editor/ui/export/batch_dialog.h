#pragma once

#include "editor/model/export_format.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace pexiltrove {

class BatchExport;
class EditorPageCubit;

// "Apply to images": the current look on many image files at once. The user
// picks the files (or drops several on the canvas), the format and a folder;
// the work runs on workers with a progress bar and can be cancelled at any
// time, while the editor stays usable (the dialog is not modal). Failures are
// listed by file at the end.
class BatchDialog final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(BatchDialog)

public:
    static constexpr int kWidth = 480;

    BatchDialog(EditorPageCubit& editor, QWidget* parent = nullptr);
    ~BatchDialog() override;

    void addFiles(const QStringList& paths);
    void setFolder(const QString& folder);
    void setFormat(ExportFormat format);
    void setScale(int scale);

    [[nodiscard]] const QStringList& files() const { return files_; }
    [[nodiscard]] bool running() const { return batch_ != nullptr && watcher_.isRunning(); }
    [[nodiscard]] QPushButton* startButton() const { return start_; }
    [[nodiscard]] QPushButton* closeButton() const { return close_; }
    // After a batch: the folder with what was written, the default action.
    [[nodiscard]] QPushButton* showFolderButton() const { return showFolder_; }
    [[nodiscard]] QPushButton* againButton() const { return again_; }
    // Two to six images: one picture of them all, in the editor, instead of a file each.
    [[nodiscard]] QPushButton* combineButton() const { return combine_; }
    // Screenshots of one scrolled page: joined into one tall image, in the editor.
    [[nodiscard]] QPushButton* stitchButton() const { return stitch_; }
    // How the outputs are named, as the dialog says it.
    [[nodiscard]] QString naming() const;
    // Asked to show a file just written in its folder.
    std::function<void(const QString& file)> onShowFolder;
    [[nodiscard]] QListWidget* failures() const { return failures_; }
    [[nodiscard]] QString summary() const;

    // Starts the batch; asks first when outputs would replace files.
    void start();

protected:
    void reject() override;

private:
    void run(bool replace);
    void finish();
    void refresh();
    void chooseFiles();
    void chooseFolder();
    // Each file's small picture in the list, read on a worker.
    void loadThumbnail(const QString& path);

    EditorPageCubit& editor_;
    QStringList files_;
    QString folder_;
    ExportFormat format_ = ExportFormat::Png;
    int scale_ = 1;
    std::unique_ptr<BatchExport> batch_;
    QString lastWritten_;
    QHash<QString, QImage> thumbnails_;
    QFutureWatcher<void> watcher_;
    bool cancelled_ = false;

    QListWidget* list_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* folderLabel_ = nullptr;
    QWidget* formats_ = nullptr;
    QWidget* scales_ = nullptr;
    QLabel* naming_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QListWidget* failures_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* chooseFolder_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* again_ = nullptr;
    QPushButton* showFolder_ = nullptr;
    QPushButton* combine_ = nullptr;
    QPushButton* stitch_ = nullptr;
    QWidget* oneRow_ = nullptr;
};

}  // namespace pexiltrove
