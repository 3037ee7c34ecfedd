#include "editor/state/editor_actions.h"

#include "editor/state/editor_page_cubit.h"

namespace pexiltrove {
namespace {

// A started command runs on by itself; perform() keeps its failures in the state.
void start(QCoro::Task<> task)
{
    (void)task;
}

}  // namespace

void CubitActions::paste() { start(cubit_.paste()); }
void CubitActions::dropImage(const QString& path) { start(cubit_.dropImage(path)); }
void CubitActions::importImage() { start(cubit_.importImage()); }
void CubitActions::sample() { start(cubit_.sample()); }
void CubitActions::takeScreenshot() { start(cubit_.takeScreenshot()); }
void CubitActions::exportImage(ExportTarget target, ExportOptions options) { start(cubit_.exportImage(target, options)); }
void CubitActions::saveProject() { start(cubit_.saveProject()); }
void CubitActions::openProject() { start(cubit_.openProject()); }
void CubitActions::choosePicture() { start(cubit_.choosePicture()); }
void CubitActions::saveStyle(const QString& name) { start(cubit_.saveStyle(name)); }
void CubitActions::importStyle() { start(cubit_.importStyle()); }
void CubitActions::exportStyle(const QString& path) { start(cubit_.exportStyle(path)); }
void CubitActions::changeStyles(std::function<void(StyleShelf&)> change, const QString& done)
{
    start(cubit_.changeStyles(std::move(change), done));
}
void CubitActions::applyStyle(const QString& path) { cubit_.applyStyle(path); }

}  // namespace pexiltrove
