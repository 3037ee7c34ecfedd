/*
 * Builds the card that chooses between fitting and filling, and places the image within the
 * canvas. The alignment has two sets of controls, a pad and a pair of sliders, working on the same
 * two settings. They don't talk to each other: a change goes out through the context, and the
 * refresh that follows brings the pad and the description up to date.
 */
#include "editor/ui/controls/studio_adjust.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/inspector/alignment_pad.h"
#include "editor/ui/inspector/bound_section.h"
#include "theme/app_theme.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pexiltrove {
namespace {

// Fit or fill, and where the image sits.
class ImageLayoutSection final : public BoundSection {
    Q_DECLARE_TR_FUNCTIONS(ImageLayoutSection)

public:
    explicit ImageLayoutSection(const InspectorContext& context)
        : BoundSection(context, new StudioSection(tr("Image layout")))
    {
        card_->add(segments<bool>({{false, tr("Fit image")}, {true, tr("Fill frame")}}, &EditorSettings::fill));
        // Empty until the first refresh, which picks the sentence for the current mode.
        auto* description = mutedNote(QString());
        card_->add(description);

        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* words = new QVBoxLayout;
        words->setSpacing(2);
        // The caption and its line together, centred beside the taller pad.
        words->addStretch(1);
        auto* caption = new QLabel(tr("Alignment"));
        caption->setFont(AppTheme::font(AppTheme::Type::ControlLabel));
        words->addWidget(caption);
        words->addWidget(mutedNote(tr("Place your image")));
        words->addStretch(1);
        layout->addLayout(words, 1);
        // A move on the pad sends both axes in one change, so a diagonal move is a single step.
        auto* pad = new AlignmentPad([this](double x, double y) { context_.change({.alignX = x, .alignY = y}); });
        layout->addWidget(pad);
        card_->add(row);

        card_->add(adjust(tr("Horizontal"), &EditorSettings::alignX, {.scale = 100}));
        card_->add(adjust(tr("Vertical"), &EditorSettings::alignY, {.scale = 100}));

        onRefresh([description, pad](const EditorSettings& s) {
            // The sentence follows the setting and not the click, so it is also right when the
            // mode changes elsewhere.
            description->setText(s.fill ? tr("Fill the available space, cropping the edges.")
                                        : tr("Show the entire image inside your canvas."));
            pad->setAlignment(s.alignX, s.alignY);
        });
    }
};

}  // namespace

std::unique_ptr<InspectorSection> makeImageLayoutSection(const InspectorContext& context)
{
    return std::make_unique<ImageLayoutSection>(context);
}

}  // namespace pexiltrove
