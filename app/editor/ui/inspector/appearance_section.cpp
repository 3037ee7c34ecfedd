/*
 * Fills one inspector card with controls for padding, corner radius and shadow. Each helper call
 * makes a control and also registers how it follows the settings, so the constructor mostly places
 * what the helpers return. Two things work differently: whether the shadow details are open is
 * held by the disclosure button and not by the settings, and the note under the switch gets its
 * visibility from a refresh callback of its own.
 */
#include "editor/ui/controls/studio_adjust.h"
#include "editor/ui/controls/studio_field.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/controls/studio_switch.h"
#include "editor/ui/inspector/bound_section.h"
#include "theme/app_theme.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pexiltrove {
namespace {

// Padding, corner radius and shadow: fractions shown as percentages. The
// shadow's details fold away under a disclosure, closed at first.
class AppearanceSection final : public BoundSection {
    Q_DECLARE_TR_FUNCTIONS(AppearanceSection)

public:
    // The card is made in the base initializer, so card_ and context_ are both set before the body
    // adds its first control.
    explicit AppearanceSection(const InspectorContext& context)
        : BoundSection(context, new StudioSection(tr("Appearance")))
    {
        // percent() shows the stored fraction times 100, so 0.08 appears as 8, and an edit is
        // divided by 100 again on its way back.
        card_->add(adjust(tr("Padding"), &EditorSettings::padding, percent()));
        card_->add(adjust(tr("Corner radius"), &EditorSettings::radius, percent(1)));
        card_->add(adjust(tr("Shadow"), &EditorSettings::shadow, percent()));

        auto* disclosure = new QPushButton(tr("Shadow details"));
        disclosure->setObjectName(QStringLiteral("shadow-details"));
        disclosure->setCheckable(true);
        disclosure->setFlat(true);
        disclosure->setCursor(Qt::PointingHandCursor);
        disclosure->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 4px 0px; border: none; "
                                                 "background: transparent; font-weight: 600; }"));
        card_->add(disclosure);

        auto* details = new QWidget;
        auto* column = new QVBoxLayout(details);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        column->addWidget(adjust(tr("Softness"), &EditorSettings::shadowSoftness, percent()));
        column->addWidget(adjust(tr("Distance"), &EditorSettings::shadowDistance, percent(1)));
        // No scale is given, so it stays 1 and the number shown is the number stored.
        column->addWidget(adjust(tr("Direction"), &EditorSettings::shadowAngle, {.suffix = QStringLiteral("°")}));
        column->addWidget(colour(tr("Shadow color"), &EditorSettings::shadowColor));
        auto* follows = toggle(tr("Shadow follows the image"), &EditorSettings::shadowFollowsImage);
        auto* followsLabel = AppTheme::label(tr("Follows the image"), AppTheme::Type::ControlLabel, AppTheme::Ink);
        column->addWidget(row({followsLabel, follows}));
        auto* followsNote = mutedNote(tr("For cut-outs and logos: needs no window frame and a corner radius of 0."));
        column->addWidget(followsNote);
        details->setVisible(false);
        card_->add(details);

        // Sets the visibility and the chevron together, so that the two cannot disagree.
        auto showOpen = [disclosure, details](bool open) {
            details->setVisible(open);
            disclosure->setIcon(AppTheme::icon(open ? QStringLiteral("expand_more") : QStringLiteral("chevron_right"),
                                               AppTheme::color(AppTheme::Ink)));
        };
        // A new button starts unchecked and emits no signal for that, so without this call it
        // would have no chevron until the first click.
        showOpen(false);
        QObject::connect(disclosure, &QPushButton::toggled, disclosure, showOpen);
        // With the switch on, a radius of 0.02 or a browser frame shows the note; a radius of 0
        // without a frame hides it. The note sits inside the details, so it stays out of sight
        // while they are folded, whatever is set here.
        onRefresh([followsNote](const EditorSettings& s) {
            followsNote->setVisible(s.shadowFollowsImage && (s.browserFrame || s.radius > 0));
        });
    }
};

}  // namespace

// Returns the base type, which keeps the class private to this file. The section holds a reference
// to the context, so the context must outlive it.
std::unique_ptr<InspectorSection> makeAppearanceSection(const InspectorContext& context)
{
    return std::make_unique<AppearanceSection>(context);
}

}  // namespace pexiltrove
