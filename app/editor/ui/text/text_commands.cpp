#include "editor/ui/text/text_commands.h"

#include "editor/privacy/findings.h"
#include "editor/state/editor_page_cubit.h"
#include "editor/state/private_words.h"
#include "theme/app_theme.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <QCoroFuture>

#include <atomic>
#include <map>
#include <memory>
#include <optional>

namespace pexiltrove {

namespace {

// The text read, with a progress dialog whose Cancel stops the reading; none
// when cancelled or when it could not be read (said in the status bar).
QCoro::Task<std::optional<TextRecognition::Result>> readWithProgress(QWidget* window, EditorPageCubit& editor)
{
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    QPointer<QProgressDialog> progress =
        new QProgressDialog(QCoreApplication::translate("TextCommands", "Reading the text in the picture…"),
                            QCoreApplication::translate("TextCommands", "Cancel"), 0, 100, window);
    progress->setObjectName(QStringLiteral("reading-text"));
    progress->setWindowTitle(QCoreApplication::translate("TextCommands", "Reading text"));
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

// What is private in the picture, as the finders see it with `words`.
using Finder = std::function<std::vector<Privacy::Finding>(const PrivateText::OwnWords& words)>;

// The picture being edited as it is shown: what is redacted already is gone.
QImage shownPicture(EditorPageCubit& editor)
{
    const ImageHandle shown = editor.burnedImage();
    return shown ? shown->image() : QImage();
}

// The codes and faces in `picture`, looked for on a worker.
QCoro::Task<std::vector<Privacy::Finding>> lookInPixels(QImage picture, PrivateText::OwnWords words)
{
    auto looking = QtConcurrent::run(
        [](const QImage& image, const PrivateText::OwnWords& own) { return Privacy::findInPixels(image, own); }, std::move(picture),
        std::move(words));
    co_return co_await looking;
}

// The finder over what was read in the picture (the pixels as shown, so a
// finding grows to the ink there is), with its codes and faces, each code
// said private again as the words change.
Finder finderFor(QImage picture, TextRecognition::Result read, std::vector<Privacy::Finding> pixels)
{
    return [picture = std::move(picture), read = std::move(read), pixels = std::move(pixels)](const PrivateText::OwnWords& words) {
        std::vector<Privacy::Finding> found = Privacy::findInText(picture, read, words);
        for (Privacy::Finding finding : pixels) {
            if (finding.source == Privacy::Finding::Source::Code) finding.why = Privacy::whyPrivate(finding.text, words);
            found.push_back(std::move(finding));
        }
        return found;
    };
}

// What is private in the picture, each checked: the user unchecks what
// stays, and keeps words of their own that are found too.
class PrivateThingsDialog final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TextCommands)

public:
    PrivateThingsDialog(Finder finder, QWidget* parent) : QDialog(parent), finder_(std::move(finder))
    {
        setObjectName(QStringLiteral("private-text"));
        setWindowTitle(tr("Private things"));
        AppTheme::makeSmallDialog(this);
        auto* column = new QVBoxLayout(this);
        // Wrapped texts keep the height they need at any width: nothing drawn over the list.
        column->setSizeConstraint(QLayout::SetMinimumSize);
        intro_ = new QLabel;
        intro_->setWordWrap(true);
        column->addWidget(intro_);
        list_ = new QListWidget;
        list_->setObjectName(QStringLiteral("private-text-list"));
        list_->setAccessibleName(tr("Private things found"));
        // Long links and keys shortened in their middle: no sideways scrolling.
        list_->setTextElideMode(Qt::ElideMiddle);
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Room for a few rows: on a small screen at a large scale the dialog still fits.
        list_->setMinimumSize(480, 110);
        column->addWidget(list_);

        // The user's words, kept for every picture.
        wordsLabel_ = new QLabel(tr("Your words, found as private text too (* for any characters, as in *.corp.example):"));
        wordsLabel_->setWordWrap(true);
        column->addWidget(wordsLabel_);
        auto* adding = new QHBoxLayout;
        word_ = new QLineEdit;
        word_->setObjectName(QStringLiteral("private-word"));
        word_->setAccessibleName(tr("A word, a phrase or a pattern"));
        word_->setPlaceholderText(tr("A client's name, an internal host…"));
        word_->setMaxLength(PrivateText::OwnWords::kMaxLength);
        word_->installEventFilter(this);
        auto* add = new QPushButton(tr("Add"));
        add->setObjectName(QStringLiteral("private-word-add"));
        add->setAutoDefault(false);
        adding->addWidget(word_, 1);
        adding->addWidget(add);
        column->addLayout(adding);
        wordsList_ = new QListWidget;
        wordsList_->setObjectName(QStringLiteral("private-words"));
        wordsList_->setAccessibleName(tr("Your words"));
        wordsList_->setMaximumHeight(90);
        wordsList_->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* remove = new QAction(tr("Remove"), wordsList_);
        remove->setShortcut(QKeySequence::Delete);
        remove->setShortcutContext(Qt::WidgetShortcut);
        wordsList_->addAction(remove);
        column->addWidget(wordsList_);

        auto* buttons = new QDialogButtonBox;
        redact_ = buttons->addButton(tr("Redact"), QDialogButtonBox::AcceptRole);
        redact_->setDefault(true);
        buttons->addButton(QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(list_, &QListWidget::itemChanged, this, [this] { redact_->setEnabled(!checked().empty()); });
        connect(add, &QPushButton::clicked, this, [this] { addWord(); });
        connect(remove, &QAction::triggered, this, [this] {
            if (QListWidgetItem* item = wordsList_->currentItem()) {
                QStringList words = words_.words();
                words.removeAll(item->text());
                words_.set(words);
                refresh();
            }
        });
        column->addWidget(buttons);
        refresh();
    }

    // The findings the user keeps checked.
    [[nodiscard]] std::vector<Privacy::Finding> checked() const
    {
        std::vector<Privacy::Finding> kept;
        for (int i = 0; i < list_->count(); ++i) {
            if (list_->item(i)->checkState() == Qt::Checked) kept.push_back(found_[std::size_t(i)]);
        }
        return kept;
    }

protected:
    // A wrapped text's lines count in the dialog's height: a window's layout
    // leaves them out, and the text was drawn over the list.
    void resizeEvent(QResizeEvent* event) override
    {
        QDialog::resizeEvent(event);
        for (QLabel* label : {intro_, wordsLabel_}) label->setMinimumHeight(label->heightForWidth(label->width()));
    }

    // Enter in the word's field adds the word; only elsewhere does it redact.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == word_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                addWord();
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }

private:
    // What a row shows; its check stays with it when the list is made again.
    static QString rowText(const Privacy::Finding& f)
    {
        QString row = f.text.isEmpty() ? f.name : QStringLiteral("%1: %2").arg(f.name, f.text);
        if (!f.why.isEmpty()) row += QStringLiteral(" (%1)").arg(f.why);
        return row;
    }

    void addWord()
    {
        const QString word = word_->text().simplified();
        if (word.isEmpty()) return;
        words_.set(words_.words() << word);
        word_->clear();
        refresh();
    }

    // The findings again, with the words as they are kept now.
    void refresh()
    {
        std::map<QString, Qt::CheckState> states;
        for (int i = 0; i < list_->count(); ++i) states[list_->item(i)->text()] = list_->item(i)->checkState();
        const QStringList words = words_.words();
        found_ = finder_(PrivateText::OwnWords(words));
        const QSignalBlocker quiet(list_);
        list_->clear();
        for (const Privacy::Finding& finding : found_) {
            auto* item = new QListWidgetItem(rowText(finding), list_);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            const auto state = states.find(item->text());
            item->setCheckState(state == states.end() ? Qt::Checked : state->second);
        }
        wordsList_->clear();
        wordsList_->addItems(words);
        wordsList_->setVisible(!words.isEmpty());
        intro_->setText(found_.empty() ? tr("Nothing private found in the picture. Add words of your own below to look for them too.")
                                       : tr("Found in the picture. Each one checked gets a redaction (a face a mosaic); "
                                            "redacted areas are removed from saved files."));
        redact_->setEnabled(!checked().empty());
    }

    Finder finder_;
    PrivateWords words_;
    std::vector<Privacy::Finding> found_;
    QLabel* intro_ = nullptr;
    QLabel* wordsLabel_ = nullptr;
    QListWidget* list_ = nullptr;
    QLineEdit* word_ = nullptr;
    QListWidget* wordsList_ = nullptr;
    QPushButton* redact_ = nullptr;
};

QSize pictureSize(const EditorPageCubit& editor)
{
    return editor.state().image ? editor.state().image->size() : QSize();
}

}  // namespace

QCoro::Task<> findPrivateText(QWidget* window, EditorPageCubit& editor)
{
    if (!editor.state().image) co_return;
    auto reading = readWithProgress(window, editor);
    std::optional<TextRecognition::Result> read = co_await reading;
    if (!read) co_return;
    QImage picture = shownPicture(editor);
    auto looking = lookInPixels(picture, PrivateWords().ownWords());
    std::vector<Privacy::Finding> pixels = co_await looking;
    auto* dialog = new PrivateThingsDialog(finderFor(std::move(picture), std::move(*read), std::move(pixels)), window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, &editor] {
        editor.addRedactions(Privacy::redactionsOf(dialog->checked(), pictureSize(editor)));
    });
    dialog->open();
}

QCoro::Task<> copyRedacted(QWidget* window, EditorPageCubit& editor)
{
    if (!editor.state().image) co_return;
    auto reading = readWithProgress(window, editor);
    std::optional<TextRecognition::Result> read = co_await reading;
    if (!read) co_return;
    const PrivateText::OwnWords words = PrivateWords().ownWords();
    QImage picture = shownPicture(editor);
    auto looking = lookInPixels(picture, words);
    std::vector<Privacy::Finding> pixels = co_await looking;
    const std::vector<Privacy::Finding> found = finderFor(std::move(picture), std::move(*read), std::move(pixels))(words);
    auto copying = editor.files().exportImage(ExportTarget::Copy, {}, Privacy::redactionsOf(found, pictureSize(editor)));
    co_await copying;
    if (editor.state().error.value) co_return;
    editor.showMessage(found.empty() ? QCoreApplication::translate("TextCommands", "Copied: nothing private found to hide.")
                                     : QCoreApplication::translate("TextCommands", "Copied with %n private things hidden.", "",
                                                                   int(found.size())));
}

QCoro::Task<> copyText(QWidget* window, EditorPageCubit& editor, QRectF area)
{
    if (!editor.state().image) co_return;
    auto reading = readWithProgress(window, editor);
    const std::optional<TextRecognition::Result> read = co_await reading;
    if (!read) co_return;
    const QString text = read->plainText(area.toAlignedRect());
    if (text.isEmpty()) {
        editor.showMessage(area.isEmpty() ? QCoreApplication::translate("TextCommands", "No text found in the picture.")
                                          : QCoreApplication::translate("TextCommands", "No text found in the selected box."));
        co_return;
    }
    QGuiApplication::clipboard()->setText(text);
    editor.showMessage(QCoreApplication::translate("TextCommands", "Text copied to clipboard."));
}

}  // namespace pexiltrove
