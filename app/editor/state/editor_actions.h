#pragma once

#include "editor/state/export_target.h"

#include <QString>

#include <functional>

namespace pexiltrove {

class StyleShelf;

// The editor's commands as a view starts them: fire and forget. Whether a
// command ran, and how it ended, arrives with the next states (busy, error,
// message); a command started while another runs is dropped.
class EditorActions {
public:
    virtual ~EditorActions() = default;

    virtual void paste() = 0;
    // The clipboard's image as one more beside those shown.
    virtual void pasteBeside() = 0;
    virtual void dropImage(const QString& path) = 0;
    virtual void importImage() = 0;
    virtual void sample() = 0;
    virtual void takeScreenshot() = 0;
    virtual void exportImage(ExportTarget target, ExportOptions options = {}) = 0;
    virtual void saveProject() = 0;
    virtual void openProject() = 0;
    virtual void choosePicture() = 0;

    // The saved styles (see EditorPageCubit).
    virtual void saveStyle(const QString& name) = 0;
    virtual void importStyle() = 0;
    virtual void exportStyle(const QString& path) = 0;
    virtual void changeStyles(std::function<void(StyleShelf&)> change, const QString& done) = 0;
    virtual void applyStyle(const QString& path) = 0;
};

class EditorPageCubit;

// EditorActions on the state holder: each call starts the command and lets
// it run; the holder catches every failure itself.
class CubitActions final : public EditorActions {
public:
    explicit CubitActions(EditorPageCubit& cubit) : cubit_(cubit) {}

    void paste() override;
    void pasteBeside() override;
    void dropImage(const QString& path) override;
    void importImage() override;
    void sample() override;
    void takeScreenshot() override;
    void exportImage(ExportTarget target, ExportOptions options = {}) override;
    void saveProject() override;
    void openProject() override;
    void choosePicture() override;
    void saveStyle(const QString& name) override;
    void importStyle() override;
    void exportStyle(const QString& path) override;
    void changeStyles(std::function<void(StyleShelf&)> change, const QString& done) override;
    void applyStyle(const QString& path) override;

private:
    EditorPageCubit& cubit_;
};

}  // namespace pexiltrove
