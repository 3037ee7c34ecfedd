#include "shell/editor_di.h"

#include "app_core/channels/channel_names.h"
#include "app_media/desktop_media_composer.h"
#include "app_media/dialog_folders.h"
#include "editor/data/file_project_storage.h"
#include "editor/data/project_composer.h"
#include "editor/state/editor_page_cubit.h"
#include "editor/state/style_shelf.h"
#include "editor/ui/export/export_drag.h"

#include <QCoreApplication>
#include <QDir>

namespace pexiltrove {
namespace {

// Stands in for panels whose plug-in did not register: opening one fails
// then, with the command's own error, instead of at start.
class UnregisteredFileDialogs final : public FileDialogs {
public:
    QCoro::Task<std::optional<QString>> openFile(DialogPlace, std::vector<FileTypeGroup>) override { throw missing(); }
    QCoro::Task<std::optional<QString>> saveFile(DialogPlace, std::vector<FileTypeGroup>, QString) override
    {
        throw missing();
    }

private:
    static MissingPluginException missing()
    {
        return MissingPluginException(QCoreApplication::translate("EditorDi", "The open and save panels are not available."));
    }
};

}  // namespace

QCoro::Task<std::unique_ptr<EditorPageCubit>> EditorDI::provideEditor(EditorPlatform platform)
{
    const QString support = platform.applicationSupportFolder ? platform.applicationSupportFolder() : QString();
    if (support.isEmpty()) throw StorageUnavailable();

    const QString styles = support + QStringLiteral("/styles");
    // Where a crash may have left a write's temporary file: the styles, and the folders exports last went to.
    auto storage = std::make_unique<FileProjectStorage>(
        support + QStringLiteral("/studio"),
        QStringList{styles, DialogFolders::folder(DialogPlace::Export), DialogFolders::folder(DialogPlace::Project),
                    DialogFolders::folder(DialogPlace::Style)});
    auto projects = std::make_shared<ProjectComposer>(std::move(storage));
    auto dialogs = platform.fileDialogs ? platform.fileDialogs : std::make_shared<UnregisteredFileDialogs>();
    auto media = std::make_shared<DesktopMediaComposer>(
        MethodChannel(*platform.messenger, Channels::clipboard()), std::move(dialogs));
    auto editor = std::make_unique<EditorPageCubit>(std::move(media), std::move(projects));
    // The same folder the command line reads its saved styles from.
    editor->setStyles(std::make_shared<StyleShelf>(styles));
    ExportDrag::removeAbandonedFolders(QDir::tempPath());
    co_return editor;
}

}  // namespace pexiltrove
