#include "editor/ui/controls/studio_adjust.h"
#include "editor/ui/controls/studio_field.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/inspector/bound_section.h"

namespace pexiltrove {
namespace {

// A border inside the card's outline: its width, and once it has one, its
// colour and opacity.
class BorderSection final : public BoundSection {
public:
    explicit BorderSection(const InspectorContext& context)
        : BoundSection(context, new StudioSection(QStringLiteral("Border")))
    {
        card_->add(adjust(QStringLiteral("Border width"), &EditorSettings::borderWidth, percent(1)));
        auto* colourField = colour(QStringLiteral("Border color"), &EditorSettings::borderColor);
        card_->add(colourField);
        auto* opacity = adjust(QStringLiteral("Opacity"), &EditorSettings::borderOpacity, percent());
        card_->add(opacity);
        onRefresh([colourField, opacity](const EditorSettings& s) {
            colourField->setVisible(s.borderWidth > 0);
            opacity->setVisible(s.borderWidth > 0);
        });
    }
};

}  // namespace

std::unique_ptr<InspectorSection> makeBorderSection(const InspectorContext& context)
{
    return std::make_unique<BorderSection>(context);
}

}  // namespace pexiltrove
