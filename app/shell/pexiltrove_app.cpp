#include "shell/pexiltrove_app.h"

#include "editor/state/editor_page_cubit.h"
#include "editor/state/editor_startup_module.h"
#include "editor/ui/editor_page.h"
#include "shell/startup_screen.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QStackedLayout>
#include <QTimer>

namespace pexiltrove {
namespace {

void start(QCoro::Task<> task)
{
    (void)task;
}

QCoro::Task<> closeThen(EditorPageCubit& editor, std::function<void()> closed)
{
    co_await editor.close();
    if (closed) closed();
}

}  // namespace

PexiltroveApp::PexiltroveApp(EditorPageCubit& editor, DesktopWindowController windowController,
                             std::function<void(EditorPage&)> pageShown, QWidget* parent)
    : QWidget(parent),
      editor_(editor),
      windowController_(std::move(windowController)),
      pageShown_(std::move(pageShown)),
      router_([this](QWidget* parent) { return new EditorPage(editor_, windowController_, parent); })
{
    stack_ = new QStackedLayout(this);
    screen_ = new StartupScreen([this] { start(startup_->start()); }, this);
    stack_->addWidget(screen_);

    lifecycle_ = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                         [this](Qt::ApplicationState state) { applicationStateChanged(state); });

    startup_ = std::make_unique<StartupCubit>(
        std::vector<std::shared_ptr<StartupModule>>{std::make_shared<EditorStartupModule>(editor_)});
    startupSubscription_ = startup_->listen([this](const StartupState& state) { showStartup(state); });
    // A file waiting for the editor is opened once the command before it has
    // ended, from the event loop rather than inside this notification.
    editorSubscription_ = editor_.listen([this](const EditorPageState& state) {
        if (!state.busy && !pendingFiles_.isEmpty()) QTimer::singleShot(0, this, [this] { openPending(); });
    });
    showStartup(startup_->state());
    start(startup_->start());
}

PexiltroveApp::~PexiltroveApp()
{
    // The page listens to the editor: it goes before anything it refers to.
    router_.dispose();
}

EditorPage* PexiltroveApp::page() const
{
    return static_cast<EditorPage*>(router_.page());
}

void PexiltroveApp::showStartup(const StartupState& state)
{
    switch (state.status) {
    case StartupStatus::Ready: {
        const bool first = !router_.page();
        QWidget* page = router_.show(this);
        if (first) {
            stack_->addWidget(page);
            if (pageShown_) pageShown_(*static_cast<EditorPage*>(page));
        }
        stack_->setCurrentWidget(page);
        page->setFocus(Qt::OtherFocusReason);
        openPending();
        break;
    }
    case StartupStatus::Failed:
        screen_->showFailure(state.message.value_or(QString()), AppTheme::Error);
        stack_->setCurrentWidget(screen_);
        break;
    case StartupStatus::Idle:
    case StartupStatus::Loading:
        screen_->showProgress();
        stack_->setCurrentWidget(screen_);
        break;
    }
}

void PexiltroveApp::openFiles(const QStringList& paths)
{
    if (paths.isEmpty()) return;
    pendingFiles_.append(paths.first());
    openPending();
}

void PexiltroveApp::openPending()
{
    // The session is restored first; the user's file then replaces it. A
    // command still running (a dialog open, an export) would drop the file.
    if (pendingFiles_.isEmpty() || startup_->state().status != StartupStatus::Ready || editor_.isClosed() ||
        editor_.state().busy) {
        return;
    }
    const QString next = pendingFiles_.takeFirst();
    start(next == captureRequest() ? editor_.takeScreenshot() : editor_.openFile(next));
}

void PexiltroveApp::applicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive) return;
    start(editor_.flush());
}

void PexiltroveApp::dispose(std::function<void()> saved)
{
    disconnect(lifecycle_);
    startupSubscription_.reset();
    editorSubscription_.reset();
    startup_->close();
    // The editor's close is awaited (by whoever quits) so the final autosave
    // is not cut off with the process.
    start(closeThen(editor_, std::move(saved)));
    router_.dispose();
}

}  // namespace pexiltrove
