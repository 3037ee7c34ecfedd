/*
 * Builds the inspector card that sets what lies behind the picture: colours, a chosen picture or
 * the blurred image. Edits leave through the shared context, either as single settings, as several
 * changed together, or straight to its sink. New settings come back through the refreshers
 * registered while the card is built, and the last of these decides which controls show for the
 * current backdrop and fill. Controls for the other kinds are hidden, not destroyed, so the card
 * is built only once.
 */
#include "editor/render/image_colours.h"
#include "editor/ui/controls/studio_adjust.h"
#include "editor/ui/controls/studio_field.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/inspector/bound_section.h"
#include "theme/app_theme.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace pexiltrove {
namespace {

// Not stored as such: it is derived from two flags in the settings by kindOf and split into them
// again when the user picks one.
enum class Kind { Gradient, Solid, Transparent };

Kind kindOf(const EditorSettings& s)
{
    // Transparent wins over gradient, so settings with both flags on count as Transparent; with
    // both off they are Solid.
    return s.transparent ? Kind::Transparent : s.gradient ? Kind::Gradient : Kind::Solid;
}

// Solid, gradient or transparent; two colours or one; the angle; reversing.
class BackgroundSection final : public BoundSection {
    // Supplies tr() with this class's name as the translation context.
    Q_DECLARE_TR_FUNCTIONS(BackgroundSection)

public:
    explicit BackgroundSection(const InspectorContext& context)
        : BoundSection(context, new StudioSection(tr("Background")))
    {
        // What lies behind: the colours below, a picture, or the image itself blurred.
        card_->add(segments<BackdropKind>(
            {{BackdropKind::Colours, tr("Colors")},
             //: Background kinds: colours, a chosen picture, or the image itself blurred.
             {BackdropKind::Picture, tr("Picture")},
             {BackdropKind::BlurredImage, tr("Blurred")}},
            [](const EditorSettings& s) { return BackdropKind(s.backdrop); },
            [this](const BackdropKind& kind) {
                // A picture is asked for first; choosing one switches to it.
                if (kind == BackdropKind::Picture && pictureName().isEmpty()) {
                    // Returns without touching the setting, so the backdrop stays as it was if the
                    // user picks no picture. The handler is optional and may be empty.
                    if (context_.choosePicture) context_.choosePicture();
                    return;
                }
                // The settings hold the kind as a plain integer; the reader above and the
                // refresher below cast it back.
                context_.set(&EditorSettings::backdrop, std::int64_t(kind));
            }));
        auto* pictureLabel = mutedNote(QString());
        pictureLabel->setObjectName(QStringLiteral("picture-name"));
        pictureLabel->setWordWrap(false);
        auto* choose = new QPushButton(AppTheme::icon(QStringLiteral("image"), AppTheme::color(AppTheme::Ink)),
                                       tr("Choose picture…"));
        QObject::connect(choose, &QPushButton::clicked, choose, [this] {
            if (context_.choosePicture) context_.choosePicture();
        });
        QWidget* pictureRow = row({pictureLabel, choose});
        card_->add(pictureRow);
        // Shown times 100 with one decimal, so a stored 0.125 reads 12.5. This blur and the next
        // share a label but are separate settings, and the refresher shows at most one of them.
        auto* pictureBlur = adjust(tr("Blur"), &EditorSettings::pictureBlur, percent(1));
        card_->add(pictureBlur);
        auto* blur = adjust(tr("Blur"), &EditorSettings::backdropBlur, percent(1));
        card_->add(blur);
        //: A slider: how much the blurred image behind the card is darkened.
        auto* dim = adjust(tr("Dim"), &EditorSettings::backdropDim, percent());
        card_->add(dim);

        auto* kinds = segments<Kind>(
            //: Background fills: a gradient of two colours, one solid colour, or none.
            {{Kind::Gradient, tr("Gradient")}, {Kind::Solid, tr("Solid")}, {Kind::Transparent, tr("Transparent")}},
            kindOf, [this](const Kind& kind) {
                // Both flags go in one change, so no state between them is seen. Picking Solid
                // sends false for both, which kindOf reads back as Solid.
                context_.change({.gradient = kind == Kind::Gradient, .transparent = kind == Kind::Transparent});
            });
        card_->add(kinds);
        auto* transparencyNote = mutedNote(tr("Export as PNG to preserve transparency."));
        card_->add(transparencyNote);

        //: The gradient's first and second colour.
        auto* from = colour(tr("From"), &EditorSettings::colorA);
        // Bound to the same setting as From, so going from a gradient to a solid fill keeps the
        // first colour. Only the label differs, and the refresher never shows both.
        auto* single = colour(tr("Color"), &EditorSettings::colorA);
        auto* to = colour(tr("To"), &EditorSettings::colorB);
        QWidget* colourFields = row({from, single, to});
        card_->add(colourFields);

        auto* angle = adjust(tr("Angle"), &EditorSettings::angle, {.suffix = QStringLiteral("°")});
        card_->add(angle);
        auto* reverse = new QPushButton(AppTheme::icon(QStringLiteral("swap_horiz"), AppTheme::color(AppTheme::Ink)),
                                        tr("Reverse gradient"));
        // Both values are read from the settings last shown before the change is made, so the swap
        // needs no temporary: A red and B blue become A blue and B red in one edit.
        QObject::connect(reverse, &QPushButton::clicked, reverse,
                         [this] { context_.change({.colorA = context_.built.colorB, .colorB = context_.built.colorA}); });
        card_->add(reverse);
        auto* fromImage = new QPushButton(AppTheme::icon(QStringLiteral("auto_awesome"), AppTheme::color(AppTheme::Ink)),
                                          tr("Colors from image"));
        fromImage->setObjectName(QStringLiteral("colors-from-image"));
        fromImage->setToolTip(tr("A gradient of the picture's own colour, or its plain margin continued"));
        QObject::connect(fromImage, &QPushButton::clicked, fromImage, [this] {
            // Never from what a redaction hides, however lately it was drawn.
            const auto& read = context_.burnedImage ? context_.burnedImage : context_.image;
            // With no reader, or an empty handle from it, the click changes nothing.
            if (const ImageHandle image = read ? read() : nullptr) {
                // The picked colours are applied on top of the settings last shown, and the result
                // goes to the sink as one update.
                context_.sink.update(pickColours(*image).appliedTo(context_.built));
            }
        });
        card_->add(fromImage);

        // The widget pointers are captured by copy, because these locals are gone by the time the
        // refresher runs.
        onRefresh([=, this](const EditorSettings& s) {
            const auto backdrop = BackdropKind(s.backdrop);
            // A picture backdrop without its picture shows the colours, and their controls.
            const bool picture = backdrop == BackdropKind::Picture && !pictureName().isEmpty();
            // Exactly one of three cases holds: colours, picture or blurred image. With the
            // backdrop set to Picture but no name, picture is false and this is true, so the
            // picture row, both blurs and the dimming are hidden and the fill controls appear.
            const bool colours = backdrop == BackdropKind::Colours || (backdrop == BackdropKind::Picture && !picture);
            pictureLabel->setText(pictureName());
            pictureRow->setVisible(picture);
            pictureBlur->setVisible(picture);
            blur->setVisible(backdrop == BackdropKind::BlurredImage);
            dim->setVisible(!colours);
            kinds->setVisible(colours);
            // Asked afresh on each refresh, as the image may come or go after the card is built.
            fromImage->setVisible(colours && context_.image && context_.image());
            const Kind kind = kindOf(s);
            transparencyNote->setVisible(colours && kind == Kind::Transparent);
            colourFields->setVisible(colours && kind != Kind::Transparent);
            for (QWidget* gradientOnly : {static_cast<QWidget*>(from), static_cast<QWidget*>(to), static_cast<QWidget*>(angle),
                                          static_cast<QWidget*>(reverse)}) {
                gradientOnly->setVisible(colours && kind == Kind::Gradient);
            }
            // Needs no test of the backdrop or of transparency: it sits in the row of colour
            // fields, which is already hidden in those cases.
            single->setVisible(kind != Kind::Gradient);
        });
    }

private:
    // Empty both when no provider is set and when no picture is chosen; callers treat the two
    // alike.
    [[nodiscard]] QString pictureName() const { return context_.pictureName ? context_.pictureName() : QString(); }
};

}  // namespace

std::unique_ptr<InspectorSection> makeBackgroundSection(const InspectorContext& context)
{
    return std::make_unique<BackgroundSection>(context);
}

}  // namespace pexiltrove
