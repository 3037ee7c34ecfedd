/*
 * Exports a list of image files with the editor's present look and keeps the dialog's controls in
 * step with that work. Setters, file picks and removals change the fields and then call refresh(),
 * which derives the rows, labels and enabled buttons from them. start() checks the choices and
 * asks about files that would be replaced, run() builds batch_ and hands its future to watcher_,
 * and the watcher's signals bring progress, and at the end finish(), back through the event loop.
 * batch_ lives from run() to finish(), and running() needs both it and a running future.
 * Thumbnails are read apart from this, one worker task for each added file.
 */
#include "editor/ui/export/batch_dialog.h"

#include "app_core/file_kinds.h"
#include "app_media/dialog_folders.h"
#include "app_media/show_in_folder.h"
#include "editor/render/batch_export.h"
#include "editor/state/editor_page_cubit.h"
#include "editor/ui/controls/studio_segments.h"
#include "theme/app_theme.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QColorSpace>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <cmath>

namespace pexiltrove {
namespace {

constexpr int kPadding = 28;
// In logical pixels: loadThumbnail() multiplies it by the screen's pixel ratio to get the size it
// really reads.
constexpr int kThumbnail = 32;

QLabel* caption(const QString& text, QWidget* parent)
{
    return AppTheme::label(text, AppTheme::Type::GroupTitle, AppTheme::Ink, parent);
}

}  // namespace

BatchDialog::BatchDialog(EditorPageCubit& editor, QWidget* parent) : QDialog(parent), editor_(editor)
{
    setObjectName(QStringLiteral("batch-dialog"));
    AppTheme::makeSmallDialog(this);  // fixed width: nothing to maximise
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
    list_->setIconSize(QSize(kThumbnail, kThumbnail));
    list_->setFixedHeight(150);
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
    // Kept as a plain QWidget, since the header does not know the segments' type; setFormat()
    // casts it back.
    formats_ = formats;
    column->addWidget(formats);
    column->addSpacing(8);
    // As the export dialog offers it: sharp on high-density screens.
    auto* scales = new StudioSegments<int>({{1, QStringLiteral("1×")}, {2, QStringLiteral("2×")}, {3, QStringLiteral("3×")}},
                                           [this](const int& scale) { setScale(scale); }, this);
    scales->setAccessibleName(tr("Scale"));
    scales_ = scales;
    column->addWidget(scales);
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
    column->addSpacing(4);
    naming_ = AppTheme::label(QString(), AppTheme::Type::Caption, AppTheme::Muted, this);
    naming_->setObjectName(QStringLiteral("batch-naming"));
    naming_->setWordWrap(true);
    column->addWidget(naming_);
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
    again_ = new QPushButton(tr("Start again"), this);
    again_->setProperty("variant", QStringLiteral("text"));
    again_->hide();
    showFolder_ = new QPushButton(AppTheme::icon(QStringLiteral("folder_open"), AppTheme::color(AppTheme::White), 17),
                                  tr("Show folder"), this);
    showFolder_->setObjectName(QStringLiteral("batch-show-folder"));
    showFolder_->setProperty("variant", QStringLiteral("filled"));
    showFolder_->hide();
    // Or one picture of them all, in the editor: side by side, or a page joined from its scrolled shots.
    oneRow_ = new QWidget(this);
    auto* one = new QHBoxLayout(oneRow_);
    one->setContentsMargins(0, 0, 0, 12);
    one->setSpacing(8);
    one->addWidget(AppTheme::label(tr("Or one picture of them:"), AppTheme::Type::Caption, AppTheme::Muted, oneRow_), 1);
    combine_ = new QPushButton(tr("Side by side"), oneRow_);
    combine_->setObjectName(QStringLiteral("batch-combine"));
    stitch_ = new QPushButton(tr("Stitched page"), oneRow_);
    stitch_->setObjectName(QStringLiteral("batch-stitch"));
    stitch_->setToolTip(tr("Screenshots of a page scrolled between them, in order from the top: joined where they overlap"));
    one->addWidget(combine_);
    one->addWidget(stitch_);
    column->addWidget(oneRow_);
    actions->addWidget(close_);
    actions->addStretch(1);
    actions->addWidget(again_);
    actions->addWidget(start_);
    actions->addWidget(showFolder_);
    column->addLayout(actions);

    connect(add_, &QPushButton::clicked, this, [this] { chooseFiles(); });
    // Takes the whole list, not just the selected rows. The row holding this button is hidden
    // while a batch runs, so close() finds the dialog idle and reject() lets it go.
    connect(combine_, &QPushButton::clicked, this, [this] {
        auto combining = editor_.shots().combine(files_);
        (void)combining;
        close();
    });
    connect(stitch_, &QPushButton::clicked, this, [this] {
        auto stitching = editor_.shots().stitch(files_);
        (void)stitching;
        close();
    });
    connect(remove_, &QPushButton::clicked, this, [this] {
        // Rows are matched by the full path in UserRole, because two files from different folders
        // can show the same name. The loop changes only files_; refresh() rebuilds the rows
        // afterwards, so the item pointers stay valid while they are being read.
        for (QListWidgetItem* item : list_->selectedItems()) files_.removeAll(item->data(Qt::UserRole).toString());
        refresh();
    });
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] { refresh(); });
    connect(chooseFolder_, &QPushButton::clicked, this, [this] { chooseFolder(); });
    connect(start_, &QPushButton::clicked, this, [this] { start(); });
    connect(again_, &QPushButton::clicked, this, [this] { start(); });
    // The callback is looked up at the click, so one assigned after construction replaces the
    // default set below; an empty one makes the button do nothing.
    connect(showFolder_, &QPushButton::clicked, this, [this] {
        if (onShowFolder) onShowFolder(lastWritten_);
    });
    onShowFolder = [](const QString& file) { showInFolder(file); };
    connect(close_, &QPushButton::clicked, this, [this] { reject(); });
    connect(&watcher_, &QFutureWatcher<void>::progressValueChanged, this, [this](int done) {
        progress_->setValue(done);
        // The maximum is the number of files set in run(), so tr() can choose the plural from it
        // and fill %n; arg() then fills %1 with the count done.
        status_->setText(tr("%1 of %n images…", "progress", progress_->maximum()).arg(done));
    });
    connect(&watcher_, &QFutureWatcher<void>::finished, this, [this] { finish(); });

    // These come after all the widgets are built: each setter ends in refresh(), which writes to
    // the list, the labels and the buttons, and would meet null pointers any earlier.
    setFolder(DialogFolders::folder(DialogPlace::Export));
    setFormat(ExportFormat::Png);
    setScale(1);
}

BatchDialog::~BatchDialog()
{
    // Cut first, so that no progress or finished signal reaches a dialog being torn down: finish()
    // reads batch_ and writes to the widgets.
    watcher_.disconnect();
    // The running images finish (whole) before the dialog goes; no other starts.
    batch_.reset();
}

void BatchDialog::addFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        // Paths are compared in absolute form, so with /pics as the working directory "a.png" and
        // "/pics/a.png" are listed once. Links are not resolved: a link and its target count as
        // two files. Nothing checks here that the file exists.
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (files_.contains(absolute)) continue;
        files_.append(absolute);
        // Started before refresh() has made the row, which is fine: the result is delivered by the
        // event loop, after this method has returned.
        loadThumbnail(absolute);
    }
    refresh();
}

// Reads the file on a worker and sets the icon when the result comes back. Each call has a watcher
// of its own, a child of the dialog, which deletes itself once it has delivered.
void BatchDialog::loadThumbnail(const QString& path)
{
    const qreal ratio = devicePixelRatioF();
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, path, ratio] {
        watcher->deleteLater();
        QImage thumbnail = watcher->result();
        if (thumbnail.isNull()) return;  // listed all the same; the batch says what is wrong with it
        // Marks the pixels as dense: at a ratio of 1.5, an image 48 pixels wide is then drawn 32
        // wide, and sharp.
        thumbnail.setDevicePixelRatio(ratio);
        // The row is looked up by path, not by a remembered index, because rows may have been
        // added, removed or rebuilt while the worker was reading. If the file is gone from the
        // list, no row matches.
        for (int i = 0; i < list_->count(); ++i) {
            if (list_->item(i)->data(Qt::UserRole).toString() == path) list_->item(i)->setIcon(QIcon(QPixmap::fromImage(thumbnail)));
        }
        // Kept for refresh(), which clears the rows and their icons whenever it rebuilds the list.
        thumbnails_.insert(path, thumbnail);
    });
    // The task holds copies of the path and the side and touches nothing of the dialog, so it may
    // still be running when the dialog is gone. The side is rounded up to whole pixels: a ratio of
    // 1.5 gives 48.
    watcher->setFuture(QtConcurrent::run([path, side = int(std::ceil(kThumbnail * ratio))] {
        // Read no larger than it is shown: a JPEG decodes at a fraction of its size.
        QImageReader reader(path);
        const QSize size = reader.size();
        // A file whose size cannot be told gives a null image, and its row stays without an icon.
        if (!size.isValid() || size.isEmpty()) return QImage();
        // With a side of 48, a 4000 by 3000 picture becomes 48 by 36. A 4000 by 10 strip would
        // come out 0 high in whole pixels, so each side is kept at 1 or more; scaling to a zero
        // side would give a null image.
        const QSize shown = size.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        // Only a JPEG decodes smaller by itself; any other is read whole and shrunk
        // in full colour (a shrunk palette image keeps no colours of its own).
        if (reader.format() == "jpeg") reader.setScaledSize(shown);
        QImage read = reader.read();
        // A tagged picture in sRGB, as the batch will compose it (Qt's reader knows its profile).
        if (read.colorSpace().isValid() && read.colorSpace() != QColorSpace(QColorSpace::SRgb)) {
            read.convertToColorSpace(QColorSpace::SRgb);
        }
        // Premultiplied, so that smoothing does not pull the hidden colour of transparent pixels
        // into their neighbours.
        read.convertTo(QImage::Format_ARGB32_Premultiplied);
        // The proportions are already in the target size, so the aspect is ignored here; keeping
        // it could round a very thin picture back to nothing.
        return read.isNull() ? read : read.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }));
}

void BatchDialog::setFolder(const QString& folder)
{
    folder_ = folder;
    refresh();
}

void BatchDialog::setFormat(ExportFormat format)
{
    format_ = format;
    // The cast holds only because the constructor built this widget as StudioSegments of
    // ExportFormat: change the type there and it must change here too. setScale() relies on the
    // same for int.
    static_cast<StudioSegments<ExportFormat>*>(formats_)->setSelected(format);
    refresh();
}

void BatchDialog::setScale(int scale)
{
    scale_ = scale;
    static_cast<StudioSegments<int>*>(scales_)->setSelected(scale);
    refresh();
}

QString BatchDialog::naming() const
{
    return naming_->text();
}

// Brings the widgets in line with the fields, and has to be called after any change to the files,
// folder, format or running state. It changes none of those fields itself, so calling it once too
// often does no harm.
void BatchDialog::refresh()
{
    const bool idle = !running();
    // Comparing counts is enough because files_ only grows in addFiles() or shrinks in Remove,
    // with a refresh after each. A change of selection also lands here, and rebuilding the rows
    // then would drop the very selection that Remove needs.
    if (list_->count() != files_.size()) {
        list_->clear();
        for (const QString& path : files_) {
            auto* item = new QListWidgetItem(QFileInfo(path).fileName(), list_);
            item->setData(Qt::UserRole, path);
            if (const auto known = thumbnails_.constFind(path); known != thumbnails_.cend()) {
                item->setIcon(QIcon(QPixmap::fromImage(*known)));
            }
            item->setToolTip(path);
        }
    }
    count_->setText(files_.size() == 1 ? tr("1 image") : tr("%n images", "", int(files_.size())));
    folderLabel_->setText(fontMetrics().elidedText(QDir::toNativeSeparators(folder_), Qt::ElideMiddle, 300));
    folderLabel_->setToolTip(folder_);
    // How the files will be called, shown on the first one.
    const QString example = suggestedExportName(files_.isEmpty() ? tr("image.png") : QFileInfo(files_.first()).fileName(), format_);
    naming_->setText(tr("Named like %1; a name already taken gets “-2”.").arg(example));
    add_->setEnabled(idle);
    remove_->setEnabled(idle && !list_->selectedItems().isEmpty());
    chooseFolder_->setEnabled(idle);
    formats_->setEnabled(idle);
    scales_->setEnabled(idle);
    // The same conditions that start() checks again, as start() is public and can be called
    // without the button.
    start_->setEnabled(idle && !files_.isEmpty() && !folder_.isEmpty());
    // Testing batch_ as well as idle matters at the end of a batch: the future has stopped, but
    // batch_ is still set until finish() resets it.
    oneRow_->setVisible(idle && !batch_ && files_.size() >= 2);
    // Only the side by side picture is limited to kMaxShots; the stitched page stays on offer for
    // any list of two or more.
    combine_->setEnabled(files_.size() <= kMaxShots);
    combine_->setToolTip(files_.size() <= kMaxShots
                             ? tr("Open them together in the editor, side by side, each a card of the current look")
                             : tr("At most %1 images side by side").arg(kMaxShots));
}

// Returns at once: the chosen files arrive later through filesSelected, and the file dialog
// deletes itself when closed.
void BatchDialog::chooseFiles()
{
    auto* dialog = new QFileDialog(this, tr("Add images"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    QStringList patterns;
    // Extensions come without a dot, so png and jpg would give the filter "Images (*.png *.jpg)".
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
        // An empty choice leaves the present folder as it was.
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
    // No output exists yet, so there is nothing to ask and nothing to replace.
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
    // Enter takes the choice that overwrites nothing.
    box->setDefaultButton(keep);
    // Only these two buttons lead on to run(). Cancel, Escape or closing the box starts nothing
    // and leaves the dialog as it was.
    connect(keep, &QPushButton::clicked, this, [this] { run(false); });
    connect(replace, &QPushButton::clicked, this, [this] { run(true); });
    box->open();
}

void BatchDialog::run(bool replace)
{
    // Checked again because the question is answered some time after start() returned. The files,
    // folder and format are also read afresh here, not carried over from the moment of asking.
    if (running()) return;
    // Makes missing parent folders too, and succeeds when the folder is already there. A failure
    // returns before batch_ is made or a button hidden, so the user can choose another folder and
    // press Start again.
    if (!QDir().mkpath(folder_)) {
        status_->setText(tr("This folder cannot be made: choose another."));
        status_->show();
        return;
    }
    // The look as it is now; later edits in the editor do not reach a running batch.
    editor_.endGesture();
    const EditorPageState& state = editor_.state();
    // Left over from a stopped batch, it would make finish() call this one cancelled as well.
    cancelled_ = false;
    ExportOptions options;
    options.scale = scale_;
    batch_ = std::make_unique<BatchExport>(files_, BatchExport::outputsFor(files_, folder_, format_, replace), state.settings,
                                           format_, state.picture, options);
    progress_->setRange(0, int(files_.size()));
    progress_->setValue(0);
    progress_->show();
    status_->setText(tr("0 of %n images…", "progress", int(files_.size())));
    status_->show();
    failures_->clear();
    failures_->hide();
    start_->hide();
    again_->hide();
    showFolder_->hide();
    close_->setText(tr("Cancel"));
    watcher_.setFuture(batch_->future());
    // Has to follow setFuture(): running() turns true only with batch_ and its future both in
    // place, and that is what disables the controls.
    refresh();
}

// Cancel, Escape and the window's own close button all end up here. During a batch the first
// request only stops it and the dialog stays open to show the outcome; once finish() has run, the
// next one closes it.
void BatchDialog::reject()
{
    if (running()) {
        // The images being written finish whole; no other starts.
        cancelled_ = true;
        batch_->cancel();
        // No second request from the button while the last images are written; finish() enables it
        // again.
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

// Turns the results into the summary and the list of failures, then makes the dialog ready for
// another batch. With 5 files, 3 written, 1 failed and a cancel, it says "Cancelled: 3 of 5 images
// written to" the folder, then that 1 could not be composed. A result neither written nor failed
// adds to neither number.
void BatchDialog::finish()
{
    if (!batch_) return;
    int written = 0;
    failures_->clear();
    lastWritten_.clear();
    for (const BatchExport::Result& result : batch_->results()) {
        if (result.written) {
            ++written;
            // Holds the first file written, in the order of the results, and stays empty when
            // there is none; "Show folder" passes it on.
            if (lastWritten_.isEmpty()) lastWritten_ = result.output;
        }
        if (!result.failure.isEmpty()) {
            auto* item = new QListWidgetItem(QFileInfo(result.input).fileName() + QStringLiteral(" — ") + result.failure, failures_);
            item->setToolTip(result.input);
        }
    }
    const qsizetype total = files_.size();
    const QString where = QDir::toNativeSeparators(folder_);
    // Both values go in with one arg() call, which replaces in a single pass, so a percent sign in
    // the folder's name is left alone.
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
    // Done: what was written is one Enter away; running it again is the lesser choice.
    if (written > 0) {
        start_->setDefault(false);
        // start_ stays hidden since run(), and again_ stands in for it with the same action.
        again_->show();
        showFolder_->show();
        showFolder_->setDefault(true);
        showFolder_->setFocus(Qt::OtherFocusReason);
    } else {
        // Nothing was written, so there is no file to show: the Start button comes back under its
        // new name instead.
        start_->setText(tr("Start again"));
        start_->show();
    }
    // Before refresh(), which offers the one picture row again only when batch_ is gone.
    batch_.reset();
    refresh();
}

}  // namespace pexiltrove
