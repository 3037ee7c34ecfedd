#include "editor/ui/controls/studio_adjust.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/inspector/inspector_section.h"

#include <array>

namespace pexiltrove {
namespace {

// Padding, corner radius and shadow: fractions shown as percentages.
class AppearanceSection final : public InspectorSection {
public:
    explicit AppearanceSection(const InspectorContext& context) : context_(context)
    {
        card_ = new StudioSection(QStringLiteral("Appearance"));
        const QString percent = QStringLiteral("%");
        padding_ = add({QStringLiteral("Padding"), percent, 0, 30, 0}, [this](double v) { context_.change({.padding = v / 100}); });
        radius_ = add({QStringLiteral("Corner radius"), percent, 0, 12, 1}, [this](double v) { context_.change({.radius = v / 100}); });
        shadow_ = add({QStringLiteral("Shadow"), percent, 0, 100, 0}, [this](double v) { context_.change({.shadow = v / 100}); });
    }

    void refresh(const EditorSettings& s) override
    {
        padding_->setValue(s.padding * 100);
        radius_->setValue(s.radius * 100);
        shadow_->setValue(s.shadow * 100);
    }

private:
    StudioAdjust* add(StudioAdjust::Spec spec, std::function<void(double)> onChanged)
    {
        auto* adjust = new StudioAdjust(std::move(spec), context_.sink, std::move(onChanged));
        card_->add(adjust);
        return adjust;
    }

    const InspectorContext& context_;
    StudioAdjust* padding_ = nullptr;
    StudioAdjust* radius_ = nullptr;
    StudioAdjust* shadow_ = nullptr;
};

}  // namespace

std::unique_ptr<InspectorSection> makeAppearanceSection(const InspectorContext& context)
{
    return std::make_unique<AppearanceSection>(context);
}

}  // namespace pexiltrove
