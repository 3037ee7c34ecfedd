#include "shell/pexiltrove_bootstrap.h"

#include "app_core/channels/channel_names.h"
#include "editor/state/editor_page_cubit.h"
#include "shell/pexiltrove_app.h"
#include "shell/startup_screen.h"

#include <QStackedLayout>

namespace pexiltrove {
namespace {

// Runs one wiring attempt and reports its outcome, unless the bootstrap is
// gone or a newer attempt has started meanwhile.
QCoro::Task<> runAttempt(EditorPlatform platform, std::weak_ptr<bool> alive, std::function<bool()> current,
                         std::function<void(std::unique_ptr<EditorPageCubit>)> produced, std::function<void()> failed)
{
    std::unique_ptr<EditorPageCubit> editor;
    try {
        editor = co_await EditorDI::provideEditor(std::move(platform));
    } catch (const std::exception& error) {
        qWarning("Could not build the editor: %s", error.what());
    }
    if (alive.expired() || !current()) {
        // Nothing was shown of it; it still closes before it goes.
        if (editor) co_await editor->close();
        co_return;
    }
    if (editor) produced(std::move(editor));
    else failed();
}

}  // namespace

PexiltroveBootstrap::PexiltroveBootstrap(EditorPlatform platform, std::function<void(EditorPage&)> pageShown,
                                         QWidget* parent)
    : QWidget(parent), platform_(std::move(platform)), pageShown_(std::move(pageShown))
{
    stack_ = new QStackedLayout(this);
    screen_ = new StartupScreen([this] { retry(); }, this);
    stack_->addWidget(screen_);
    attempt();
}

PexiltroveBootstrap::~PexiltroveBootstrap()
{
    // The root's views listen to the editor: they go first.
    delete root_.data();
}

PexiltroveApp* PexiltroveBootstrap::root() const
{
    return root_;
}

void PexiltroveBootstrap::retry()
{
    if (root_) return;
    attempt();
}

void PexiltroveBootstrap::attempt()
{
    const int number = ++attempt_;
    screen_->showProgress();
    auto running = runAttempt(
        platform_, alive_, [this, number] { return number == attempt_; },
        [this](std::unique_ptr<EditorPageCubit> editor) { produced(std::move(editor)); }, [this] { failed(); });
    (void)running;
}

void PexiltroveBootstrap::produced(std::unique_ptr<EditorPageCubit> editor)
{
    editor_ = std::move(editor);
    root_ = new PexiltroveApp(*editor_, DesktopWindowController(MethodChannel(*platform_.messenger, Channels::window())),
                              pageShown_, this);
    stack_->addWidget(root_);
    stack_->setCurrentWidget(root_);
    for (const QString& path : std::exchange(pendingFiles_, {})) root_->openFiles({path});
    // The bootstrap's screen is never shown again.
    stack_->removeWidget(screen_);
    screen_->deleteLater();
    screen_ = nullptr;
}

void PexiltroveBootstrap::failed()
{
    screen_->showFailure(tr("Local storage is unavailable."), AppTheme::Ink);
}

void PexiltroveBootstrap::openFiles(const QStringList& paths)
{
    if (root_) root_->openFiles(paths);
    else if (!paths.isEmpty()) pendingFiles_.append(paths.first());
}

void PexiltroveBootstrap::dispose(std::function<void()> saved)
{
    ++attempt_;  // an attempt still running is no longer wanted
    if (root_) return root_->dispose(std::move(saved));
    if (saved) saved();
}

}  // namespace pexiltrove
