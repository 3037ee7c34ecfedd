#pragma once

#include "app_core/state_holder.h"
#include "app_media/desktop_window_controller.h"
#include "shell/root_router.h"
#include "startup_core/startup_cubit.h"

#include <QWidget>

#include <functional>
#include <memory>

class QStackedLayout;

namespace pexiltrove {

class EditorPage;
class EditorPageCubit;
class StartupScreen;

// The application root, once the editor's objects exist: it runs the startup
// sequence and shows its progress or failure, then the routed editor page;
// it saves the session whenever the application leaves the foreground.
class PexiltroveApp final : public QWidget {
public:
    // `pageShown` hears of the editor page once it exists (the menu bar takes
    // its commands from it).
    PexiltroveApp(EditorPageCubit& editor, DesktopWindowController windowController,
                  std::function<void(EditorPage&)> pageShown = {}, QWidget* parent = nullptr);
    ~PexiltroveApp() override;

    // Opens the first of `paths` once startup is ready and the editor is free
    // (now, if it is): a project as Open project opens one, an image as a drop
    // does. Files that arrive while a command runs wait their turn, in order.
    void openFiles(const QStringList& paths);
    // Stands among the files for `pexiltrove --capture`: a screenshot from the
    // desktop instead of a file (no path starts with a colon: they are absolute).
    static QString captureRequest() { return QStringLiteral(":capture"); }

    // Anything but active writes the session now; active does nothing.
    void applicationStateChanged(Qt::ApplicationState state);

    // Stops watching the application, closes the sequence, then the editor
    // (its final autosave) and the router. `saved` is called once the final
    // session is on disk.
    void dispose(std::function<void()> saved);

    [[nodiscard]] StartupCubit& startup() const { return *startup_; }
    [[nodiscard]] StartupScreen* startupScreen() const { return screen_; }
    [[nodiscard]] EditorPage* page() const;

private:
    void showStartup(const StartupState& state);
    void openPending();

    EditorPageCubit& editor_;
    DesktopWindowController windowController_;
    std::function<void(EditorPage&)> pageShown_;
    RootRouter router_;
    std::unique_ptr<StartupCubit> startup_;
    Subscription startupSubscription_;
    Subscription editorSubscription_;
    QMetaObject::Connection lifecycle_;
    QStackedLayout* stack_ = nullptr;
    StartupScreen* screen_ = nullptr;
    QStringList pendingFiles_;
};

}  // namespace pexiltrove
