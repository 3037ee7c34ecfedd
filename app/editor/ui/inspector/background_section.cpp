#include "editor/ui/controls/studio_adjust.h"
#include "editor/ui/controls/studio_field.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/inspector/bound_section.h"
#include "theme/app_theme.h"

#include <QLabel>
#include <QPushButton>

namespace pexiltrove {
namespace {

enum class Kind { Gradient, Solid, Transparent };

Kind kindOf(const EditorSettings& s)
{
    return s.transparent ? Kind::Transparent : s.gradient ? Kind::Gradient : Kind::Solid;
}

// Solid, gradient or transparent; two colours or one; the angle; reversing.
class BackgroundSection final : public BoundSection {
public:
    explicit BackgroundSection(const InspectorContext& context)
        : BoundSection(context, new StudioSection(QStringLiteral("Background")))
    {
        card_->add(segments<Kind>(
            {{Kind::Gradient, QStringLiteral("Gradient")}, {Kind::Solid, QStringLiteral("Solid")}, {Kind::Transparent, QStringLiteral("Transparent")}},
            kindOf, [this](const Kind& kind) {
                context_.change({.gradient = kind == Kind::Gradient, .transparent = kind == Kind::Transparent});
            }));
        auto* transparencyNote = mutedNote(QStringLiteral("Export as PNG to preserve transparency."));
        card_->add(transparencyNote);

        auto* from = colour(QStringLiteral("From"), &EditorSettings::colorA);
        auto* single = colour(QStringLiteral("Color"), &EditorSettings::colorA);
        auto* to = colour(QStringLiteral("To"), &EditorSettings::colorB);
        QWidget* colours = row({from, single, to});
        card_->add(colours);

        auto* angle = adjust(QStringLiteral("Angle"), &EditorSettings::angle, {.suffix = QStringLiteral("°")});
        card_->add(angle);
        auto* reverse = new QPushButton(AppTheme::icon(QStringLiteral("swap_horiz"), AppTheme::color(AppTheme::Ink)),
                                        QStringLiteral("Reverse gradient"));
        QObject::connect(reverse, &QPushButton::clicked, reverse,
                         [this] { context_.change({.colorA = context_.built.colorB, .colorB = context_.built.colorA}); });
        card_->add(reverse);

        onRefresh([=](const EditorSettings& s) {
            const Kind kind = kindOf(s);
            transparencyNote->setVisible(kind == Kind::Transparent);
            colours->setVisible(kind != Kind::Transparent);
            for (QWidget* gradientOnly : {static_cast<QWidget*>(from), static_cast<QWidget*>(to), static_cast<QWidget*>(angle),
                                          static_cast<QWidget*>(reverse)}) {
                gradientOnly->setVisible(kind == Kind::Gradient);
            }
            single->setVisible(kind != Kind::Gradient);
        });
    }
};

}  // namespace

std::unique_ptr<InspectorSection> makeBackgroundSection(const InspectorContext& context)
{
    return std::make_unique<BackgroundSection>(context);
}

}  // namespace pexiltrove
