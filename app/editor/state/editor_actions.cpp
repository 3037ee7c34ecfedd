/*
 * Turns a view's plain calls into the page's coroutine commands. A call goes to the state holder
 * itself or to its part for shots, files or styles, and the task it returns is handed to start(),
 * which lets go of it, so the caller learns neither the result nor the end here. The style calls
 * ask for the styles object each time and do nothing when it is null.
 */
#include "editor/state/editor_actions.h"

#include "editor/state/editor_page_cubit.h"
#include "editor/state/editor_styles.h"

namespace pexiltrove {
namespace {

// A started command runs on by itself; perform() keeps its failures in the state.
void start(QCoro::Task<> task)
{
    (void)task;
}

}  // namespace

void CubitActions::paste() { start(cubit_.paste()); }
void CubitActions::pasteBeside() { start(cubit_.shots().pasteBeside()); }
void CubitActions::dropImage(const QString& path) { start(cubit_.dropImage(path)); }
void CubitActions::importImage() { start(cubit_.importImage()); }
void CubitActions::sample() { start(cubit_.sample()); }
void CubitActions::takeScreenshot() { start(cubit_.takeScreenshot()); }
void CubitActions::exportImage(ExportTarget target, ExportOptions options) { start(cubit_.files().exportImage(target, options)); }
void CubitActions::saveProject() { start(cubit_.files().saveProject()); }
void CubitActions::openProject() { start(cubit_.files().openProject()); }
void CubitActions::choosePicture() { start(cubit_.choosePicture()); }
// Without saved styles there is nothing to do.
void CubitActions::saveStyle(const QString& name)
{
    if (EditorStyles* styles = cubit_.styles()) start(styles->save(name));
}
void CubitActions::importStyle()
{
    if (EditorStyles* styles = cubit_.styles()) start(styles->importStyle());
}
void CubitActions::exportStyle(const QString& path)
{
    if (EditorStyles* styles = cubit_.styles()) start(styles->exportStyle(path));
}
void CubitActions::changeStyles(std::function<void(StyleShelf&)> change, const QString& done)
{
    // `change` is this call's own copy, so it can be moved on into the command.
    if (EditorStyles* styles = cubit_.styles()) start(styles->change(std::move(change), done));
}
void CubitActions::applyStyle(const QString& path)
{
    // Called directly, without start(), unlike the other style commands.
    if (EditorStyles* styles = cubit_.styles()) styles->apply(path);
}

}  // namespace pexiltrove
