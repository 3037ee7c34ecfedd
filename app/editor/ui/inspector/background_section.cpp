#include "editor/ui/controls/studio_adjust.h"
#include "editor/ui/controls/studio_field.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/controls/studio_segments.h"
#include "editor/ui/inspector/inspector_section.h"
#include "theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace pexiltrove {
namespace {

// Solid, gradient or transparent; two colours or one; the angle; reversing.
class BackgroundSection final : public InspectorSection {
public:
    explicit BackgroundSection(const InspectorContext& context) : context_(context)
    {
        card_ = new StudioSection(QStringLiteral("Background"));
        kind_ = new StudioSegments<QString>(
            {{QStringLiteral("gradient"), QStringLiteral("Gradient")},
             {QStringLiteral("solid"), QStringLiteral("Solid")},
             {QStringLiteral("clear"), QStringLiteral("Transparent")}},
            [this](const QString& kind) {
                context_.change({.gradient = kind == QStringLiteral("gradient"), .transparent = kind == QStringLiteral("clear")});
            });
        card_->add(kind_);

        transparencyNote_ = mutedNote(QStringLiteral("Export as PNG to preserve transparency."));
        card_->add(transparencyNote_);

        colours_ = new QWidget;
        auto* row = new QHBoxLayout(colours_);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        from_ = new ColorField(QStringLiteral("From"), [this](quint32 argb) { context_.change({.colorA = argb}); });
        to_ = new ColorField(QStringLiteral("To"), [this](quint32 argb) { context_.change({.colorB = argb}); });
        single_ = new ColorField(QStringLiteral("Color"), [this](quint32 argb) { context_.change({.colorA = argb}); });
        row->addWidget(from_);
        row->addWidget(single_);
        row->addWidget(to_);
        card_->add(colours_);

        angle_ = new StudioAdjust({.label = QStringLiteral("Angle"), .suffix = QStringLiteral("°"), .min = 0, .max = 360, .decimals = 0},
                                  context_.sink, [this](double value) { context_.change({.angle = value}); });
        card_->add(angle_);
        reverse_ = new QPushButton(AppTheme::icon(QStringLiteral("swap_horiz"), AppTheme::color(AppTheme::Ink)),
                                   QStringLiteral("Reverse gradient"));
        QObject::connect(reverse_, &QPushButton::clicked, reverse_,
                         [this] { context_.change({.colorA = context_.built.colorB, .colorB = context_.built.colorA}); });
        card_->add(reverse_);
    }

    void refresh(const EditorSettings& s) override
    {
        kind_->setSelected(s.transparent ? QStringLiteral("clear") : s.gradient ? QStringLiteral("gradient") : QStringLiteral("solid"));
        transparencyNote_->setVisible(s.transparent);
        colours_->setVisible(!s.transparent);
        const bool gradient = s.gradient && !s.transparent;
        from_->setVisible(gradient);
        to_->setVisible(gradient);
        single_->setVisible(!gradient);
        angle_->setVisible(gradient);
        reverse_->setVisible(gradient);
        from_->setValue(quint32(s.colorA));
        single_->setValue(quint32(s.colorA));
        to_->setValue(quint32(s.colorB));
        angle_->setValue(s.angle);
    }

private:
    const InspectorContext& context_;
    StudioSegments<QString>* kind_ = nullptr;
    QLabel* transparencyNote_ = nullptr;
    QWidget* colours_ = nullptr;
    ColorField* from_ = nullptr;
    ColorField* to_ = nullptr;
    ColorField* single_ = nullptr;
    StudioAdjust* angle_ = nullptr;
    QPushButton* reverse_ = nullptr;
};

}  // namespace

std::unique_ptr<InspectorSection> makeBackgroundSection(const InspectorContext& context)
{
    return std::make_unique<BackgroundSection>(context);
}

}  // namespace pexiltrove
