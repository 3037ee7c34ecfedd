#pragma once

#include "app_core/image/decoded_image.h"
#include "editor/model/annotation.h"
#include "editor/model/editor_settings.h"
#include "editor/state/kept_canvas_sizes.h"
#include "editor/state/settings_sink.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pexiltrove {

class StudioSection;

// The images of the composition as the Images section lists them.
struct ShotsShown {
    std::vector<ImageHandle> images;  // in order
    int edited = 0;                   // the one whose crop, turns and objects are being edited

    friend bool operator==(const ShotsShown&, const ShotsShown&) = default;
};

// What a section needs from the editor: where changes go, and the two
// settings a change may start from.
struct InspectorContext {
    SettingsSink& sink;
    // The editor's settings at this moment: Width, Height and Frame title start from these.
    std::function<EditorSettings()> current;
    // The settings the inspector was last built with: every other control starts from these.
    EditorSettings built;
    // What sections need beyond the settings; empty in a bare inspector.
    std::function<ImageHandle()> image;           // the picture being edited, as shown
    std::function<ImageHandle()> burnedImage;     // the same with every redaction burned in: colours come from it
    std::function<QString()> pictureName;         // the backdrop picture's, empty when there is none
    std::function<void()> choosePicture;          // starts the command that asks for one
    std::function<void()> cropOnCanvas;           // starts cropping on the canvas
    std::function<void(Annotations)> setAnnotations;            // replaces the objects over the picture
    std::function<void(std::optional<std::size_t>)> selectObject;  // picks one up on the canvas
    std::function<void()> addImage;              // asks for one more image
    std::function<void(int)> selectShot;         // edits another image
    std::function<void(int, int)> moveShot;      // from, to
    std::function<void(int)> removeShot;
    // The canvas sizes the user keeps.
    std::shared_ptr<KeptCanvasSizes> keptSizes = std::make_shared<KeptCanvasSizes>();

    void change(const EditorSettings::Patch& patch) const { sink.update(built.copyWith(patch)); }
    void changeCurrent(const EditorSettings::Patch& patch) const { sink.update(current().copyWith(patch)); }

    // One setting changed, from the built settings or from the current ones.
    template <typename T>
    void set(T EditorSettings::*member, T value) const
    {
        EditorSettings next = built;
        next.*member = std::move(value);
        sink.update(next);
    }
    template <typename T>
    void setCurrent(T EditorSettings::*member, T value) const
    {
        EditorSettings next = current();
        next.*member = std::move(value);
        sink.update(next);
    }
};

// One card of the inspector: built once, then shown the settings of every new state.
class InspectorSection {
public:
    virtual ~InspectorSection() = default;
    virtual void refresh(const EditorSettings& settings) = 0;
    // The objects over the picture, for the sections that list them.
    virtual void refreshObjects(const AnnotationsHandle&) {}
    // The images, for the section that lists them.
    virtual void refreshShots(const ShotsShown&) {}
    [[nodiscard]] StudioSection* card() const { return card_; }

protected:
    StudioSection* card_ = nullptr;
};

// The cards; the inspector's tab table puts them in order.
using SectionMaker = std::unique_ptr<InspectorSection> (*)(const InspectorContext& context);
std::unique_ptr<InspectorSection> makeBackgroundSection(const InspectorContext& context);
std::unique_ptr<InspectorSection> makeAppearanceSection(const InspectorContext& context);
std::unique_ptr<InspectorSection> makeBorderSection(const InspectorContext& context);
std::unique_ptr<InspectorSection> makeWindowFrameSection(const InspectorContext& context);
std::unique_ptr<InspectorSection> makeImagesSection(const InspectorContext& context);
std::unique_ptr<InspectorSection> makeImageLayoutSection(const InspectorContext& context);
std::unique_ptr<InspectorSection> makeCropSection(const InspectorContext& context);
std::unique_ptr<InspectorSection> makeObjectsSection(const InspectorContext& context);
std::unique_ptr<InspectorSection> makeCanvasSizeSection(const InspectorContext& context);
std::unique_ptr<InspectorSection> makeExportQualitySection(const InspectorContext& context);

}  // namespace pexiltrove
