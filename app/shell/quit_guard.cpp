/*
 * Holds back the loss of unsaved work on two paths: the window being closed and the desktop
 * session ending. Closing is caught by an event filter that refuses the close, opens a
 * window-modal question and lets a coroutine act on the answer; leaving then means closing the
 * window a second time with `leaving_` set, which the filter lets through. The session path has to
 * answer before it returns, so it blocks on the same question and on the save. Both read the
 * answer from the clicked button's role.
 */
#include "shell/quit_guard.h"

#include "app_core/async/signal_wait.h"
#include "app_media/close_dialog.h"
#include "editor/state/editor_page_cubit.h"
#include "shell/entry.h"
#include "theme/app_theme.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>

#include <chrono>

namespace pexiltrove {
namespace {

enum class Answer { Save, Quit, Stay };

// The roles given here are what answerOf reads back, so a new button needs a role handled there.
QMessageBox* makeQuestion(QWidget* parent)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QuitGuard::tr("Quit Pexiltrove"), QuitGuard::questionText(),
                                QMessageBox::NoButton, parent);
    box->setObjectName(QStringLiteral("quit-question"));
    AppTheme::makeSmallDialog(box);
    box->setInformativeText(QuitGuard::detailText());
    QPushButton* save = box->addButton(QuitGuard::tr("Save project…"), QMessageBox::AcceptRole);
    box->addButton(QuitGuard::tr("Quit without saving"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box->addButton(QuitGuard::tr("Cancel"), QMessageBox::RejectRole);
    box->setDefaultButton(save);
    box->setEscapeButton(cancel);
    return box;
}

Answer answerOf(const QMessageBox& box)
{
    const auto* clicked = box.clickedButton();
    // No clicked button counts as Stay, so a box that ends without a choice never quits.
    if (!clicked) return Answer::Stay;
    switch (box.buttonRole(const_cast<QAbstractButton*>(clicked))) {
    case QMessageBox::AcceptRole: return Answer::Save;
    case QMessageBox::DestructiveRole: return Answer::Quit;
    default: return Answer::Stay;
    }
}

// The arguments are taken by value because the coroutine outlives the call that starts it; the
// QPointers show whether the window or the box was destroyed while it was suspended.
QCoro::Task<> runQuestion(QPointer<QMainWindow> window, QPointer<QMessageBox> box, std::function<EditorPageCubit*()> editor,
                          std::function<void()> leave)
{
    box->setWindowModality(Qt::WindowModal);
    box->open();
    SignalWait answered(box.data(), &QDialog::finished);
    co_await answered;
    if (!box || !window) co_return;
    // Read before the dialog is closed, since the answer comes from the box itself.
    const Answer answer = answerOf(*box);
    closeDialog(box);
    if (answer == Answer::Quit) leave();
    if (answer != Answer::Save) co_return;
    EditorPageCubit* current = editor();
    if (!current) co_return;
    auto saving = current->files().saveProject();
    co_await saving;
    // Saved: nothing is at risk any more, and the window goes. A cancelled or
    // failed save leaves the app open, its message in the status bar.
    if (window && editor() == current && !current->workAtRisk()) leave();
}

}  // namespace

QuitGuard::QuitGuard(QMainWindow& window, std::function<EditorPageCubit*()> editor)
    : QObject(&window), window_(window), editor_(std::move(editor))
{
    window_.installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) { commitData(manager); });
}

// No editor yet, or one already closed, counts as nothing to lose, so the window closes without a
// question.
bool QuitGuard::atRisk() const
{
    const EditorPageCubit* editor = editor_();
    return editor && !editor->isClosed() && editor->workAtRisk();
}

bool QuitGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_ || event->type() != QEvent::Close || leaving_ || !atRisk()) {
        return QObject::eventFilter(watched, event);
    }
    // A close event starts out accepted, and returning true only stops its delivery; without
    // ignore() the window would still close.
    event->ignore();
    // Closing again while the question exists does not open a second one.
    if (!question_) ask();
    return true;
}

void QuitGuard::ask()
{
    auto* box = makeQuestion(&window_);
    question_ = box;
    auto asking = runQuestion(&window_, box, editor_, [this] {
        // Set before close(), which sends its event through eventFilter right away; otherwise the
        // question would come up again.
        leaving_ = true;
        window_.close();
    });
    (void)asking;
}

void QuitGuard::commitData(QSessionManager& manager)
{
    // allowsInteraction() comes last, so the session manager is asked for permission only when
    // there is something to ask the user.
    if (leaving_ || !atRisk() || !manager.allowsInteraction()) return;
    // The session manager waits for this answer: the one place the app asks
    // in a loop of its own.
    QMessageBox* box = makeQuestion(&window_);
    box->exec();
    const Answer answer = answerOf(*box);
    delete box;
    if (answer == Answer::Stay) return manager.cancel();
    if (answer == Answer::Save) {
        EditorPageCubit* editor = editor_();
        const bool saved = waitForCompletion(
            [editor](std::function<void()> done) {
                // The editor and the callback are parameters, not captures: a coroutine keeps its
                // parameters in its frame, while captures would go with the temporary lambda.
                auto saving = [](EditorPageCubit* e, std::function<void()> finished) -> QCoro::Task<> {
                    auto running = e->files().saveProject();
                    co_await running;
                    finished();
                }(editor, std::move(done));
                (void)saving;
            },
            std::chrono::minutes(10));
        // `saved` only says that the save ended in time; one that was cancelled or failed shows as
        // work still at risk, and the session's end is called off.
        if (!saved || editor->workAtRisk()) return manager.cancel();
    }
    // A close that follows as the session ends now passes the filter without a second question.
    leaving_ = true;
    manager.release();
}

}  // namespace pexiltrove
