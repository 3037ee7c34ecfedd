/*
 * Awaits the repository's preparation to its end before the editor restores, so the restore finds
 * its storage already set up.
 */
#include "editor/state/editor_startup_module.h"

#include "editor/model/project_repository.h"
#include "editor/state/editor_page_cubit.h"

namespace pexiltrove {

QCoro::Task<> EditorStartupModule::init()
{
    auto preparing = editor_.projectRepository().initialize();
    co_await preparing;
    auto restoring = editor_.restore();
    co_await restoring;
}

}  // namespace pexiltrove
