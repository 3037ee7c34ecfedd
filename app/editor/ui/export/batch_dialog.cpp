#include "editor/ui/export/batch_dialog.h"

#include "app_core/file_kinds.h"
#include "app_media/dialog_folders.h"
#include "editor/render/batch_export.h"
#include "editor/state/editor_page_cubit.h"
#include "editor/ui/controls/studio_segments.h"
#include "theme/app_theme.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace pexiltrove {
namespace {

constexpr int kPadding = 28;

QLabel* caption(const QString& text, QWidget* parent)
{
    return AppTheme::label(text, AppTheme::Type::GroupTitle, AppTheme::Ink, parent);
}

}  // namespace

BatchDialog::BatchDialog(EditorPageCubit& editor, QWidget* parent) : QDialog(parent), editor_(editor)
{
    setObjectName(QStringLiteral("batch-dialog"));
    setWindowTitle(tr("Apply to images"));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(0);
    column->addWidget(AppTheme::label(tr("Apply to images"), AppTheme::Type::DialogTitle, AppTheme::Ink, this));
    column->addSpacing(8);
    auto* subtitle = AppTheme::label(tr("Each image gets the current look, framed as a new image would be."),
                                     AppTheme::Type::Caption, AppTheme::Muted, this);
    subtitle->setWordWrap(true);
    column->addWidget(subtitle);
    column->addSpacing(18);

    auto* filesHeader = new QHBoxLayout;
    filesHeader->addWidget(caption(tr("Images"), this));
    filesHeader->addStretch(1);
    count_ = AppTheme::label(QString(), AppTheme::Type::Caption, AppTheme::Muted, this);
    count_->setObjectName(QStringLiteral("batch-count"));
    filesHeader->addWidget(count_);
    column->addLayout(filesHeader);
    column->addSpacing(6);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("batch-files"));
    list_->setAccessibleName(tr("Images"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setFixedHeight(130);
    column->addWidget(list_);
    column->addSpacing(8);
    auto* fileButtons = new QHBoxLayout;
    add_ = new QPushButton(tr("Add images…"), this);
    remove_ = new QPushButton(tr("Remove"), this);
    fileButtons->addWidget(add_);
    fileButtons->addWidget(remove_);
    fileButtons->addStretch(1);
    column->addLayout(fileButtons);
    column->addSpacing(18);

    column->addWidget(caption(tr("Format"), this));
    column->addSpacing(6);
    auto* formats = new StudioSegments<ExportFormat>({{ExportFormat::Png, QStringLiteral("PNG")},
                                                      {ExportFormat::Jpeg, QStringLiteral("JPEG")},
                                                      {ExportFormat::WebP, QStringLiteral("WebP")}},
                                                     [this](const ExportFormat& format) { setFormat(format); }, this);
    formats_ = formats;
    column->addWidget(formats);
    column->addSpacing(18);

    column->addWidget(caption(tr("Save to"), this));
    column->addSpacing(6);
    auto* folderRow = new QHBoxLayout;
    folderLabel_ = AppTheme::label(QString(), AppTheme::Type::Caption, AppTheme::Muted, this);
    folderLabel_->setObjectName(QStringLiteral("batch-folder"));
    folderRow->addWidget(folderLabel_, 1);
    chooseFolder_ = new QPushButton(tr("Choose…"), this);
    chooseFolder_->setAccessibleName(tr("Choose folder"));
    folderRow->addWidget(chooseFolder_);
    column->addLayout(folderRow);
    column->addSpacing(18);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("batch-progress"));
    progress_->setTextVisible(false);
    progress_->hide();
    column->addWidget(progress_);
    status_ = AppTheme::label(QString(), AppTheme::Type::Caption, AppTheme::Muted, this);
    status_->setObjectName(QStringLiteral("batch-status"));
    status_->setWordWrap(true);
    status_->hide();
    column->addWidget(status_);
    failures_ = new QListWidget(this);
    failures_->setObjectName(QStringLiteral("batch-failures"));
    failures_->setAccessibleName(tr("Images that failed"));
    failures_->setFixedHeight(90);
    failures_->setWordWrap(true);
    failures_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    failures_->hide();
    column->addWidget(failures_);
    column->addSpacing(18);

    auto* actions = new QHBoxLayout;
    close_ = new QPushButton(tr("Cancel"), this);
    close_->setProperty("variant", QStringLiteral("text"));
    start_ = new QPushButton(tr("Start"), this);
    start_->setProperty("variant", QStringLiteral("filled"));
    start_->setDefault(true);
    actions->addWidget(close_);
    actions->addStretch(1);
    actions->addWidget(start_);
    column->addLayout(actions);

    connect(add_, &QPushButton::clicked, this, [this] { chooseFiles(); });
    connect(remove_, &QPushButton::clicked, this, [this] {
        for (QListWidgetItem* item : list_->selectedItems()) files_.removeAll(item->data(Qt::UserRole).toString());
        refresh();
    });
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] { refresh(); });
    connect(chooseFolder_, &QPushButton::clicked, this, [this] { chooseFolder(); });
    connect(start_, &QPushButton::clicked, this, [this] { start(); });
    connect(close_, &QPushButton::clicked, this, [this] { reject(); });
    connect(&watcher_, &QFutureWatcher<void>::progressValueChanged, this, [this](int done) {
        progress_->setValue(done);
        status_->setText(tr("%1 of %n images…", "progress", progress_->maximum()).arg(done));
    });
    connect(&watcher_, &QFutureWatcher<void>::finished, this, [this] { finish(); });

    setFolder(DialogFolders::folder(DialogPlace::Export));
    setFormat(ExportFormat::Png);
}

BatchDialog::~BatchDialog()
{
    watcher_.disconnect();
    // The running images finish (whole) before the dialog goes; no other starts.
    batch_.reset();
}

void BatchDialog::addFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (!files_.contains(absolute)) files_.append(absolute);
    }
    refresh();
}

void BatchDialog::setFolder(const QString& folder)
{
    folder_ = folder;
    refresh();
}

void BatchDialog::setFormat(ExportFormat format)
{
    format_ = format;
    static_cast<StudioSegments<ExportFormat>*>(formats_)->setSelected(format);
}

void BatchDialog::refresh()
{
    const bool idle = !running();
    if (list_->count() != files_.size()) {
        list_->clear();
        for (const QString& path : files_) {
            auto* item = new QListWidgetItem(QFileInfo(path).fileName(), list_);
            item->setData(Qt::UserRole, path);
            item->setToolTip(path);
        }
    }
    count_->setText(files_.size() == 1 ? tr("1 image") : tr("%n images", "", int(files_.size())));
    folderLabel_->setText(fontMetrics().elidedText(QDir::toNativeSeparators(folder_), Qt::ElideMiddle, 300));
    folderLabel_->setToolTip(folder_);
    add_->setEnabled(idle);
    remove_->setEnabled(idle && !list_->selectedItems().isEmpty());
    chooseFolder_->setEnabled(idle);
    formats_->setEnabled(idle);
    start_->setEnabled(idle && !files_.isEmpty() && !folder_.isEmpty());
}

void BatchDialog::chooseFiles()
{
    auto* dialog = new QFileDialog(this, tr("Add images"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    QStringList patterns;
    for (const QString& extension : FileKinds::imageExtensions()) patterns.append(QStringLiteral("*.") + extension);
    dialog->setNameFilter(tr("Images (%1)").arg(patterns.join(QLatin1Char(' '))));
    dialog->setDirectory(DialogFolders::folder(DialogPlace::Import));
    connect(dialog, &QFileDialog::filesSelected, this, [this](const QStringList& chosen) {
        if (!chosen.isEmpty()) DialogFolders::remember(DialogPlace::Import, chosen.front());
        addFiles(chosen);
    });
    dialog->open();
}

void BatchDialog::chooseFolder()
{
    auto* dialog = new QFileDialog(this, tr("Save images to"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setDirectory(folder_);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& chosen) {
        if (chosen.isEmpty()) return;
        setFolder(chosen);
        // Remembered as the exports' folder: a file in it stands for the folder.
        DialogFolders::remember(DialogPlace::Export, QDir(chosen).filePath(QStringLiteral(".")));
    });
    dialog->open();
}

void BatchDialog::start()
{
    if (running() || files_.isEmpty() || folder_.isEmpty()) return;
    const int existing = BatchExport::existingOutputs(files_, folder_, format_);
    if (existing == 0) return run(false);
    auto* box = new QMessageBox(QMessageBox::Question, tr("Replace files?"),
                                existing == 1 ? tr("1 image would replace a file in this folder.")
                                              : tr("%n images would replace files in this folder.", "", existing),
                                QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("batch-replace-question"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    AppTheme::makeSmallDialog(box);
    box->setInformativeText(tr("Keep both gives the new images names of their own."));
    QPushButton* keep = box->addButton(tr("Keep both"), QMessageBox::AcceptRole);
    QPushButton* replace = box->addButton(tr("Replace"), QMessageBox::DestructiveRole);
    box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(keep);
    connect(keep, &QPushButton::clicked, this, [this] { run(false); });
    connect(replace, &QPushButton::clicked, this, [this] { run(true); });
    box->open();
}

void BatchDialog::run(bool replace)
{
    if (running()) return;
    if (!QDir().mkpath(folder_)) {
        status_->setText(tr("This folder cannot be made: choose another."));
        status_->show();
        return;
    }
    // The look as it is now; later edits in the editor do not reach a running batch.
    editor_.endGesture();
    const EditorPageState& state = editor_.state();
    cancelled_ = false;
    batch_ = std::make_unique<BatchExport>(files_, BatchExport::outputsFor(files_, folder_, format_, replace), state.settings,
                                           format_, state.picture);
    progress_->setRange(0, int(files_.size()));
    progress_->setValue(0);
    progress_->show();
    status_->setText(tr("0 of %n images…", "progress", int(files_.size())));
    status_->show();
    failures_->clear();
    failures_->hide();
    start_->hide();
    close_->setText(tr("Cancel"));
    watcher_.setFuture(batch_->future());
    refresh();
}

void BatchDialog::reject()
{
    if (running()) {
        // The images being written finish whole; no other starts.
        cancelled_ = true;
        batch_->cancel();
        close_->setEnabled(false);
        status_->setText(tr("Stopping…"));
        return;
    }
    QDialog::reject();
}

QString BatchDialog::summary() const
{
    return status_->text();
}

void BatchDialog::finish()
{
    if (!batch_) return;
    int written = 0;
    failures_->clear();
    for (const BatchExport::Result& result : batch_->results()) {
        if (result.written) ++written;
        if (!result.failure.isEmpty()) {
            auto* item = new QListWidgetItem(QFileInfo(result.input).fileName() + QStringLiteral(" — ") + result.failure, failures_);
            item->setToolTip(result.input);
        }
    }
    const qsizetype total = files_.size();
    const QString where = QDir::toNativeSeparators(folder_);
    QString text = cancelled_ ? tr("Cancelled: %1 of %n images written to %2.", "", int(total)).arg(QString::number(written), where)
                              : tr("%1 of %n images written to %2.", "", int(total)).arg(QString::number(written), where);
    if (failures_->count() > 0) {
        text += failures_->count() == 1 ? tr(" 1 could not be composed:")
                                        : tr(" %n could not be composed:", "", failures_->count());
    }
    status_->setText(text);
    failures_->setVisible(failures_->count() > 0);
    progress_->setValue(int(total));
    progress_->hide();
    close_->setText(tr("Close"));
    close_->setEnabled(true);
    start_->setText(tr("Start again"));
    start_->show();
    batch_.reset();
    refresh();
}

}  // namespace pexiltrove
