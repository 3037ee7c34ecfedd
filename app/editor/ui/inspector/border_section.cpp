/*
 * Fills one inspector card with a border width slider and with colour and opacity controls that
 * appear while the width is above zero.
 */
#include "editor/ui/controls/studio_adjust.h"
#include "editor/ui/controls/studio_field.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/inspector/bound_section.h"

#include <QCoreApplication>

namespace pexiltrove {
namespace {

// A border inside the card's outline: its width, and once it has one, its
// colour and opacity.
class BorderSection final : public BoundSection {
    Q_DECLARE_TR_FUNCTIONS(BorderSection)

public:
    explicit BorderSection(const InspectorContext& context)
        : BoundSection(context, new StudioSection(tr("Border")))
    {
        // One decimal is asked for, so that small fractions can be told apart: 0.005 is 0.5
        // percent.
        card_->add(adjust(tr("Border width"), &EditorSettings::borderWidth, percent(1)));
        auto* colourField = colour(tr("Border color"), &EditorSettings::borderColor);
        card_->add(colourField);
        auto* opacity = adjust(tr("Opacity"), &EditorSettings::borderOpacity, percent());
        card_->add(opacity);
        // Changes nothing but visibility: at width 0 the colour and opacity keep their settings,
        // and they reappear with the same values once the width rises again.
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
