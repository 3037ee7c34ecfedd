#pragma once

#include "editor/state/editor_actions.h"

namespace pexiltrove {

// Editor commands that start nothing, for a view built without a page behind
// it (tests and benches). Override what a test watches.
class NoActions : public EditorActions {
public:
    void paste() override {}
    void pasteBeside() override {}
    void dropImage(const QString&) override {}
    void importImage() override {}
    void sample() override {}
    void takeScreenshot() override {}
    void exportImage(ExportTarget, ExportOptions) override {}
    void saveProject() override {}
    void openProject() override {}
    void choosePicture() override {}
    void saveStyle(const QString&) override {}
    void importStyle() override {}
    void exportStyle(const QString&) override {}
    void changeStyles(std::function<void(StyleShelf&)>, const QString&) override {}
    void applyStyle(const QString&) override {}
};

}  // namespace pexiltrove
