/*
 * Builds the application inside the host's window and ties its end to the final save. The File and
 * Edit menus come first, then the bootstrap that becomes the central widget; once the editor page
 * exists, a callback hands it back here and its commands fill the menus. A guard on the window
 * questions closes that would lose work, and when the application is about to quit, a nested event
 * loop keeps the process alive while the bootstrap is disposed of.
 */
#include "shell/entry.h"

#include "editor/ui/editor_commands.h"
#include "editor/ui/editor_page.h"
#include "shell/pexiltrove_bootstrap.h"
#include "shell/quit_guard.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace pexiltrove {
namespace {

// File and Edit, ahead of whatever the host put in the bar (Help). Quit is
// there from the start; the editor's commands join once the page exists.
class MenuBar final {
public:
    // Both menus go in before the same action, so File lands ahead of Edit. In an empty bar
    // `first` is null and Qt appends them instead.
    explicit MenuBar(QMainWindow& window)
    {
        QMenuBar* bar = window.menuBar();
        QAction* first = bar->actions().value(0);
        file_ = new QMenu(QCoreApplication::translate("MenuBar", "&File"), bar);
        edit_ = new QMenu(QCoreApplication::translate("MenuBar", "&Edit"), bar);
        bar->insertMenu(first, file_);
        bar->insertMenu(first, edit_);
        const CommandRow& quit = commandRow(Command::Quit);
        quit_ = file_->addAction(commandText(quit));
        quit_->setShortcuts(commandKeys(quit));
        quit_->setMenuRole(QAction::QuitRole);
        // Closing the window is the one way out, so every quit saves the same way.
        QObject::connect(quit_, &QAction::triggered, &window, [&window] { window.close(); });
        // The window holds the action too, so the quit shortcuts do not depend on the menu bar
        // being shown.
        window.addAction(quit_);
        edit_->setEnabled(false);
    }

    // Meant to run once per window: a second call would add the separators and the styles menu
    // again.
    void add(const EditorPage& page)
    {
        const EditorCommands& commands = page.commands();
        using C = Command;
        for (C command : {C::ImportImage, C::Screenshot, C::OpenProject, C::SaveProject, C::ExportImage, C::Batch, C::ImportStyle}) {
            // Each action goes in directly before Quit, which keeps the list's order and leaves
            // Quit last.
            file_->insertAction(quit_, commands.action(command));
        }
        file_->insertSeparator(quit_);
        edit_->addActions({commands.action(C::Undo), commands.action(C::Redo)});
        edit_->addSeparator();
        edit_->addActions({commands.action(C::CopyImage), commands.action(C::Paste), commands.action(C::PasteBeside)});
        edit_->addSeparator();
        edit_->addActions({commands.action(C::Crop), commands.action(C::Reset)});
        edit_->addSeparator();
        edit_->addActions({commands.action(C::FindPrivateText), commands.action(C::CopyRedacted), commands.action(C::CopyText)});
        edit_->setEnabled(true);
        QMenuBar* bar = edit_->parentWidget() ? qobject_cast<QMenuBar*>(edit_->parentWidget()) : nullptr;
        if (bar && commands.action(C::SaveStyle)->isVisible()) {
            QMenu* styles = commands.stylesMenu(bar);
            const QList<QAction*> menus = bar->actions();
            // With File, Edit, Help, Edit is at 1, so the styles menu goes in before index 2,
            // Help. With nothing after Edit, value(2) is null and the menu is appended.
            const qsizetype afterEdit = menus.indexOf(edit_->menuAction()) + 1;
            bar->insertMenu(menus.value(afterEdit), styles);
        }
    }

private:
    QMenu* file_ = nullptr;
    QMenu* edit_ = nullptr;
    QAction* quit_ = nullptr;
};

}  // namespace

bool waitForCompletion(const std::function<void(std::function<void()> done)>& work, std::chrono::milliseconds limit)
{
    // Shared, since `done` may still be called after the limit has passed.
    struct Wait {
        bool finished = false;
        QPointer<QEventLoop> loop;
    };
    auto wait = std::make_shared<Wait>();
    work([wait] {
        wait->finished = true;
        if (wait->loop) wait->loop->quit();
    });
    // Work that finished inside the call must return here: a quit sent before exec() has no
    // effect, and the loop would run until the limit.
    if (wait->finished) return true;
    QEventLoop loop;
    wait->loop = &loop;
    // The loop is the timer's context, so an early finish drops the timer along with the loop. A
    // `done` that comes later finds the QPointer null and only sets the flag.
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    loop.exec();
    return wait->finished;
}

PexiltroveBootstrap& runPexiltrove(QMainWindow& window, Messenger& messenger, const PluginRegistry& plugins)
{
    auto menus = std::make_shared<MenuBar>(window);
    EditorPlatform platform{
        .messenger = &messenger,
        .fileDialogs = plugins.fileDialogs,
        .applicationSupportFolder = plugins.applicationSupportFolder,
    };
    // The callback shares ownership of the menu helper, which would otherwise be gone when this
    // function returns. The window owns the bootstrap.
    auto* bootstrap = new PexiltroveBootstrap(
        std::move(platform), [menus](EditorPage& page) { menus->add(page); }, &window);
    window.setCentralWidget(bootstrap);
    new QuitGuard(window, [bootstrap = QPointer<PexiltroveBootstrap>(bootstrap)] {
        return bootstrap ? bootstrap->editor() : nullptr;
    });

    // The window is gone at once; the process stays until the final autosave
    // is on disk, or the limit has passed.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, bootstrap, [bootstrap] {
        // With no root yet, dispose calls `done` at once and no loop is run.
        const bool saved =
            waitForCompletion([bootstrap](std::function<void()> done) { bootstrap->dispose(std::move(done)); },
                              kFinalSaveLimit);
        if (!saved) qWarning("The final autosave did not finish in time.");
    });
    return *bootstrap;
}

}  // namespace pexiltrove
