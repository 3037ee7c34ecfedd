#include "editor/ui/text/text_commands.h"

#include "editor/state/editor_page_cubit.h"
#include "editor/text/private_text.h"
#include "theme/app_theme.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <atomic>
#include <memory>
#include <optional>

namespace pexiltrove {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("TextCommands", text);
}

// The text read, with a progress dialog whose Cancel stops the reading; none
// when cancelled or when it could not be read (said in the status bar).
QCoro::Task<std::optional<TextRecognition::Result>> readWithProgress(QWidget* window, EditorPageCubit& editor)
{
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    QPointer<QProgressDialog> progress = new QProgressDialog(tr("Reading the text in the picture…"), tr("Cancel"), 0, 100, window);
    progress->setObjectName(QStringLiteral("reading-text"));
    progress->setWindowTitle(tr("Reading text"));
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(300);
    progress->setAutoClose(false);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    // Gone at once: the engine stops at its next word, and what it read then is dropped.
    QObject::connect(progress, &QProgressDialog::canceled, progress, [cancelled, progress] {
        cancelled->store(true);
        if (progress) progress->hide();
    });
    std::optional<TextRecognition::Result> read;
    try {
        auto reading = editor.text().read([progress](int percent) { if (progress) progress->setValue(percent); }, cancelled);
        read = co_await reading;
    } catch (const TextRecognition::Cancelled&) {
    } catch (const std::exception& failure) {
        editor.showMessage(QString::fromUtf8(failure.what()));
    }
    const bool stopped = cancelled->load();
    if (progress) {
        // Closing says "canceled" too: heard no more.
        QObject::disconnect(progress, &QProgressDialog::canceled, nullptr, nullptr);
        progress->close();
    }
    if (stopped) co_return std::nullopt;
    co_return read;
}

// What is private in the picture, each checked: the user unchecks what stays.
class ProposalsDialog final : public QDialog {
public:
    ProposalsDialog(const std::vector<PrivateText::Finding>& found, QWidget* parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("private-text"));
        setWindowTitle(tr("Private text"));
        AppTheme::makeSmallDialog(this);
        auto* column = new QVBoxLayout(this);
        auto* intro = new QLabel(tr("Found in the picture. Each one checked gets a solid redaction; redacted areas are "
                                    "removed from saved files."));
        intro->setWordWrap(true);
        column->addWidget(intro);
        list_ = new QListWidget;
        list_->setObjectName(QStringLiteral("private-text-list"));
        list_->setAccessibleName(tr("Private text found"));
        for (const PrivateText::Finding& finding : found) {
            auto* item = new QListWidgetItem(QStringLiteral("%1: %2").arg(PrivateText::describe(finding.kind), finding.text), list_);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
        // Long links and keys shortened in their middle: no sideways scrolling.
        list_->setTextElideMode(Qt::ElideMiddle);
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list_->setMinimumSize(520, std::min(360, 40 + 28 * int(found.size())));
        column->addWidget(list_);
        auto* buttons = new QDialogButtonBox;
        QPushButton* redact = buttons->addButton(tr("Redact"), QDialogButtonBox::AcceptRole);
        redact->setDefault(true);
        buttons->addButton(QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(list_, &QListWidget::itemChanged, redact, [this, redact] { redact->setEnabled(!checked().empty()); });
        column->addWidget(buttons);
    }

    [[nodiscard]] std::vector<std::size_t> checked() const
    {
        std::vector<std::size_t> rows;
        for (int i = 0; i < list_->count(); ++i) {
            if (list_->item(i)->checkState() == Qt::Checked) rows.push_back(std::size_t(i));
        }
        return rows;
    }

private:
    QListWidget* list_ = nullptr;
};

}  // namespace

QCoro::Task<> findPrivateText(QWidget* window, EditorPageCubit& editor)
{
    if (!editor.state().image) co_return;
    auto reading = readWithProgress(window, editor);
    const std::optional<TextRecognition::Result> read = co_await reading;
    if (!read) co_return;
    const std::vector<PrivateText::Finding> found = PrivateText::find(*read);
    if (found.empty()) {
        editor.showMessage(tr("No private text found in the picture."));
        co_return;
    }
    auto* dialog = new ProposalsDialog(found, window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, &editor, found] {
        const QSize size = editor.state().image ? editor.state().image->size() : QSize();
        Annotations boxes;
        for (const std::size_t row : dialog->checked()) {
            const QRect box = found[row].box.adjusted(-3, -3, 3, 3) & QRect(QPoint(0, 0), size);
            boxes.push_back({.kind = Annotation::Kind::Redact, .rect = QRectF(box), .color = Annotation::kRedactColor});
        }
        editor.addRedactions(std::move(boxes));
    });
    dialog->open();
}

QCoro::Task<> copyText(QWidget* window, EditorPageCubit& editor, QRectF area)
{
    if (!editor.state().image) co_return;
    auto reading = readWithProgress(window, editor);
    const std::optional<TextRecognition::Result> read = co_await reading;
    if (!read) co_return;
    const QString text = read->plainText(area.toAlignedRect());
    if (text.isEmpty()) {
        editor.showMessage(area.isEmpty() ? tr("No text found in the picture.") : tr("No text found in the selected box."));
        co_return;
    }
    QGuiApplication::clipboard()->setText(text);
    editor.showMessage(tr("Text copied to clipboard."));
}

}  // namespace pexiltrove
