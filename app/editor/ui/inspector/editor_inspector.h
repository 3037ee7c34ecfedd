#pragma once

#include "editor/model/editor_settings.h"
#include "editor/ui/inspector/inspector_section.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QScrollArea;
class QStackedWidget;

namespace pexiltrove {

class SettingsSink;

// The settings panel: three tabs ("Style", "Image", "Canvas") over the six
// sections that change the twenty settings one by one. It holds no copy of
// the settings beyond the last it was shown; every change goes to the sink.
class EditorInspector final : public QWidget {
public:
    static constexpr int kWidth = 320;

    // `current` gives the editor's settings at the moment of a change.
    EditorInspector(SettingsSink& sink, std::function<EditorSettings()> current, QWidget* parent = nullptr);

    // Where "Colors from image" finds the picture, and the backdrop picture's
    // name and command.
    void setEditorHooks(std::function<ImageHandle()> image, std::function<QString()> pictureName,
                        std::function<void()> choosePicture, std::function<void()> cropOnCanvas = {},
                        std::function<ImageHandle()> burnedImage = {})
    {
        context_.image = std::move(image);
        context_.burnedImage = std::move(burnedImage);
        context_.pictureName = std::move(pictureName);
        context_.choosePicture = std::move(choosePicture);
        context_.cropOnCanvas = std::move(cropOnCanvas);
    }
    ~EditorInspector() override;

    // The settings of a new state; controls are set without reporting anything.
    void setSettings(const EditorSettings& settings);
    // The objects over the picture, for the Objects list.
    void setObjects(const AnnotationsHandle& annotations);
    // The images of the composition, for the Images list.
    void setShots(const ShotsShown& shots);
    void setShotHooks(std::function<void()> addImage, std::function<void(int)> selectShot,
                      std::function<void(int, int)> moveShot, std::function<void(int)> removeShot)
    {
        context_.addImage = std::move(addImage);
        context_.selectShot = std::move(selectShot);
        context_.moveShot = std::move(moveShot);
        context_.removeShot = std::move(removeShot);
    }
    // Where the kept canvas sizes are read and written (tests: a file of their own).
    void setKeptSizesFile(const QString& file) { context_.keptSizes = std::make_shared<KeptCanvasSizes>(file); }
    void setObjectHooks(std::function<void(Annotations)> setAnnotations,
                        std::function<void(std::optional<std::size_t>)> selectObject)
    {
        context_.setAnnotations = std::move(setAnnotations);
        context_.selectObject = std::move(selectObject);
    }

    [[nodiscard]] int openTab() const { return tab_; }
    // As a tap on the tab: focus leaves the inspector's fields, the gesture ends, the tab opens.
    void tapTab(int index);
    [[nodiscard]] QScrollArea* list(int index) const { return lists_[std::size_t(index)]; }

private:
    SettingsSink& sink_;
    InspectorContext context_;
    std::vector<std::unique_ptr<InspectorSection>> sections_;
    std::vector<QAbstractButton*> tabs_;
    std::vector<QScrollArea*> lists_;
    QStackedWidget* stack_ = nullptr;
    int tab_ = 0;
};

}  // namespace pexiltrove
