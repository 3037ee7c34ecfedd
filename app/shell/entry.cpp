#include "shell/entry.h"

#include "app_media/desktop_media_composer.h"
#include "editor/data/file_project_storage.h"
#include "editor/data/project_composer.h"
#include "editor/state/editor_actions.h"
#include "editor/state/editor_page_cubit.h"
#include "editor/state/editor_startup_module.h"
#include "editor/ui/canvas/editor_canvas.h"
#include "editor/ui/export/show_export_dialog.h"
#include "editor/ui/inspector/editor_inspector.h"
#include "editor/ui/rail/preset_rail.h"
#include "startup_core/startup_cubit.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenuBar>

#include <QCoreApplication>
#include <QMainWindow>
#include <QStandardPaths>

namespace pexiltrove {
namespace {

// Until the editor page lands: the rail, the canvas and the inspector, and an
// Export menu item, on a real state holder with the real clipboard, panels
// and session file.
class CanvasShell final : public QObject {
public:
    CanvasShell(QMainWindow& window, Messenger& messenger, const PluginRegistry& plugins) : QObject(&window)
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        auto storage = std::make_unique<FileProjectStorage>(folder + QStringLiteral("/studio"));
        projects_ = std::make_shared<ProjectComposer>(std::move(storage));
        auto media = std::make_shared<DesktopMediaComposer>(
            MethodChannel(messenger, QStringLiteral("app.pexiltrove/clipboard")), plugins.fileDialogs);
        cubit_ = std::make_unique<EditorPageCubit>(media, projects_);
        actions_ = std::make_unique<CubitActions>(*cubit_);
        auto* page = new QWidget(&window);
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        rail_ = new PresetRail(*cubit_, *actions_, page);
        row->addWidget(rail_);
        canvas_ = new EditorCanvas(*actions_, page);
        inspector_ = new EditorInspector(*cubit_, [this] { return cubit_->state().settings; }, page);
        inspector_->setFixedWidth(EditorInspector::kWidth);
        row->addWidget(canvas_, 1);
        row->addWidget(inspector_);
        window.setCentralWidget(page);
        QAction* exporting = window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("Export image…"));
        exporting->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
        connect(exporting, &QAction::triggered, this, [this, &window] {
            auto showing = showExportDialog(&window, *cubit_);
            (void)showing;
        });
        subscription_ = cubit_->listen([this](const EditorPageState& state) {
            rail_->setState(state);
            rail_->setAttribute(Qt::WA_TransparentForMouseEvents, state.busy);
            canvas_->setState(state);
            inspector_->setSettings(state.settings);
            // While a command runs the inspector takes no pointer input.
            inspector_->setAttribute(Qt::WA_TransparentForMouseEvents, state.busy);
        });
        // The final autosave reaches the disk before the process ends.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { QCoro::waitFor(cubit_->close()); });
        // The session folder prepared, the last session restored.
        startup_ = std::make_unique<StartupCubit>(std::vector<std::shared_ptr<StartupModule>>{
            std::make_shared<EditorStartupModule>(*cubit_)});
        auto starting = startup_->start();
        (void)starting;
    }

private:
    std::shared_ptr<ProjectComposer> projects_;
    std::unique_ptr<EditorPageCubit> cubit_;
    std::unique_ptr<StartupCubit> startup_;
    std::unique_ptr<CubitActions> actions_;
    PresetRail* rail_ = nullptr;
    EditorCanvas* canvas_ = nullptr;
    EditorInspector* inspector_ = nullptr;
    Subscription subscription_;
};

}  // namespace

void runPexiltrove(QMainWindow& window, Messenger& messenger, const PluginRegistry& plugins)
{
    new CanvasShell(window, messenger, plugins);
}

}  // namespace pexiltrove
