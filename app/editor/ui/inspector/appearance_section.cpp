#include "editor/ui/controls/studio_adjust.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/inspector/bound_section.h"

namespace pexiltrove {
namespace {

// Padding, corner radius and shadow: fractions shown as percentages.
class AppearanceSection final : public BoundSection {
public:
    explicit AppearanceSection(const InspectorContext& context)
        : BoundSection(context, new StudioSection(QStringLiteral("Appearance")))
    {
        card_->add(adjust(QStringLiteral("Padding"), &EditorSettings::padding, percent()));
        card_->add(adjust(QStringLiteral("Corner radius"), &EditorSettings::radius, percent(1)));
        card_->add(adjust(QStringLiteral("Shadow"), &EditorSettings::shadow, percent()));
    }
};

}  // namespace

std::unique_ptr<InspectorSection> makeAppearanceSection(const InspectorContext& context)
{
    return std::make_unique<AppearanceSection>(context);
}

}  // namespace pexiltrove
