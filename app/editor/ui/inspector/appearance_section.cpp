#include "editor/ui/controls/studio_adjust.h"
#include "editor/ui/controls/studio_field.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/controls/studio_switch.h"
#include "editor/ui/inspector/bound_section.h"
#include "theme/app_theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pexiltrove {
namespace {

// Padding, corner radius and shadow: fractions shown as percentages. The
// shadow's details fold away under a disclosure, closed at first.
class AppearanceSection final : public BoundSection {
public:
    explicit AppearanceSection(const InspectorContext& context)
        : BoundSection(context, new StudioSection(QStringLiteral("Appearance")))
    {
        card_->add(adjust(QStringLiteral("Padding"), &EditorSettings::padding, percent()));
        card_->add(adjust(QStringLiteral("Corner radius"), &EditorSettings::radius, percent(1)));
        card_->add(adjust(QStringLiteral("Shadow"), &EditorSettings::shadow, percent()));

        auto* disclosure = new QPushButton(QStringLiteral("Shadow details"));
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
        column->addWidget(adjust(QStringLiteral("Softness"), &EditorSettings::shadowSoftness, percent()));
        column->addWidget(adjust(QStringLiteral("Distance"), &EditorSettings::shadowDistance, percent(1)));
        column->addWidget(adjust(QStringLiteral("Direction"), &EditorSettings::shadowAngle, {.suffix = QStringLiteral("°")}));
        column->addWidget(colour(QStringLiteral("Shadow color"), &EditorSettings::shadowColor));
        auto* follows = toggle(QStringLiteral("Shadow follows the image"), &EditorSettings::shadowFollowsImage);
        auto* followsLabel = AppTheme::label(QStringLiteral("Follows the image"), 12, QFont::Medium, AppTheme::Ink);
        column->addWidget(row({followsLabel, follows}));
        auto* followsNote = mutedNote(QStringLiteral("For cut-outs and logos: needs no window frame and a corner radius of 0."));
        column->addWidget(followsNote);
        details->setVisible(false);
        card_->add(details);

        auto showOpen = [disclosure, details](bool open) {
            details->setVisible(open);
            disclosure->setIcon(AppTheme::icon(open ? QStringLiteral("expand_more") : QStringLiteral("chevron_right"),
                                               AppTheme::color(AppTheme::Ink)));
        };
        showOpen(false);
        QObject::connect(disclosure, &QPushButton::toggled, disclosure, showOpen);
        onRefresh([followsNote](const EditorSettings& s) {
            followsNote->setVisible(s.shadowFollowsImage && (s.browserFrame || s.radius > 0));
        });
    }
};

}  // namespace

std::unique_ptr<InspectorSection> makeAppearanceSection(const InspectorContext& context)
{
    return std::make_unique<AppearanceSection>(context);
}

}  // namespace pexiltrove
