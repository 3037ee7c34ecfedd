/*
 * Builds the card for turning and cropping the picture. Buttons send a new rotation, or fresh
 * framing, through context_.change, and four sliders each cut one side. The sliders are tied to
 * the sides as seen on screen, so the setting behind each one depends on the current rotation.
 */
#include "editor/model/crop_sides.h"
#include "editor/model/editor_settings_fields.h"
#include "editor/ui/controls/studio_adjust.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/inspector/bound_section.h"
#include "theme/app_theme.h"

#include <QCoreApplication>
#include <QPushButton>

namespace pexiltrove {
namespace {

QPushButton* outlined(const QString& icon, const QString& text)
{
    return new QPushButton(AppTheme::icon(icon, AppTheme::color(AppTheme::Ink)), text);
}

// Quarter turns and the four crop edges, named as the picture is shown.
class CropSection final : public BoundSection {
    Q_DECLARE_TR_FUNCTIONS(CropSection)

public:
    explicit CropSection(const InspectorContext& context)
        : BoundSection(context, new StudioSection(tr("Crop & rotate"), tr("Your original image is always preserved.")))
    {
        // On the canvas: the whole picture, handles to drag, shapes to keep.
        auto* onCanvas = outlined(QStringLiteral("crop"), tr("Crop on canvas"));
        onCanvas->setObjectName(QStringLiteral("crop-on-canvas"));
        QObject::connect(onCanvas, &QPushButton::clicked, onCanvas, [this] {
            // The hook may be empty; the button then does nothing.
            if (context_.cropOnCanvas) context_.cropOnCanvas();
        });
        card_->add(onCanvas);
        auto* left = outlined(QStringLiteral("rotate_left"), tr("90° left"));
        auto* right = outlined(QStringLiteral("rotate_right"), tr("90° right"));
        card_->add(row({left, right}));
        // Rotation counts quarter turns from 0 to 3. Adding 3 is one step back without going
        // negative: 0 becomes 3, and 3 becomes 2. Subtracting 1 from 0 would give -1, which %
        // keeps negative.
        QObject::connect(left, &QPushButton::clicked, left,
                         [this] { context_.change({.rotation = (context_.built.rotation + 3) % 4}); });
        QObject::connect(right, &QPushButton::clicked, right,
                         [this] { context_.change({.rotation = (context_.built.rotation + 1) % 4}); });

        // Each slider cuts the side its name says, as the picture is shown: turned, the source's sides move.
        const auto edge = [this](const QString& label, ShownSide side) {
            // Passes a function rather than a fixed field: it is given the settings and picks the
            // crop field by their rotation, so after a turn "Left edge" still means the left side
            // on screen.
            return adjust(label, [side](const EditorSettings& s) { return cropShownAt(side, s.rotation); }, percent());
        };
        card_->add(edge(tr("Left edge"), ShownSide::Left));
        card_->add(edge(tr("Right edge"), ShownSide::Right));
        card_->add(edge(tr("Top edge"), ShownSide::Top));
        card_->add(edge(tr("Bottom edge"), ShownSide::Bottom));

        auto* restore = new QPushButton(tr("Restore original framing"));
        // The framing is restored as one change, not field by field.
        QObject::connect(restore, &QPushButton::clicked, restore, [this] { context_.change(freshFraming()); });
        card_->add(restore);
    }
};

}  // namespace

std::unique_ptr<InspectorSection> makeCropSection(const InspectorContext& context)
{
    return std::make_unique<CropSection>(context);
}

}  // namespace pexiltrove
