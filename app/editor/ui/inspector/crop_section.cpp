#include "editor/ui/controls/studio_adjust.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/inspector/inspector_section.h"
#include "theme/app_theme.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace pexiltrove {
namespace {

QPushButton* outlined(const QString& icon, const QString& text)
{
    return new QPushButton(AppTheme::icon(icon, AppTheme::color(AppTheme::Ink)), text);
}

// Quarter turns and the four crop edges (of the source, before turning).
class CropSection final : public InspectorSection {
public:
    explicit CropSection(const InspectorContext& context) : context_(context)
    {
        card_ = new StudioSection(QStringLiteral("Crop & rotate"), QStringLiteral("Your original image is always preserved."));
        auto* turns = new QWidget;
        auto* row = new QHBoxLayout(turns);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        auto* left = outlined(QStringLiteral("rotate_left"), QStringLiteral("90° left"));
        auto* right = outlined(QStringLiteral("rotate_right"), QStringLiteral("90° right"));
        row->addWidget(left);
        row->addWidget(right);
        card_->add(turns);
        QObject::connect(left, &QPushButton::clicked, left,
                         [this] { context_.change({.rotation = (context_.built.rotation + 3) % 4}); });
        QObject::connect(right, &QPushButton::clicked, right,
                         [this] { context_.change({.rotation = (context_.built.rotation + 1) % 4}); });

        const QString percent = QStringLiteral("%");
        left_ = edge(QStringLiteral("Left edge"), [this](double v) { context_.change({.cropLeft = v / 100}); });
        right_ = edge(QStringLiteral("Right edge"), [this](double v) { context_.change({.cropRight = v / 100}); });
        top_ = edge(QStringLiteral("Top edge"), [this](double v) { context_.change({.cropTop = v / 100}); });
        bottom_ = edge(QStringLiteral("Bottom edge"), [this](double v) { context_.change({.cropBottom = v / 100}); });

        auto* restore = new QPushButton(QStringLiteral("Restore original framing"));
        QObject::connect(restore, &QPushButton::clicked, restore, [this] {
            context_.change({.cropLeft = 0.0, .cropTop = 0.0, .cropRight = 0.0, .cropBottom = 0.0, .rotation = 0});
        });
        card_->add(restore);
    }

    void refresh(const EditorSettings& s) override
    {
        left_->setValue(s.cropLeft * 100);
        right_->setValue(s.cropRight * 100);
        top_->setValue(s.cropTop * 100);
        bottom_->setValue(s.cropBottom * 100);
    }

private:
    StudioAdjust* edge(const QString& label, std::function<void(double)> onChanged)
    {
        auto* adjust = new StudioAdjust({label, QStringLiteral("%"), 0, 45, 0}, context_.sink, std::move(onChanged));
        card_->add(adjust);
        return adjust;
    }

    const InspectorContext& context_;
    StudioAdjust* left_ = nullptr;
    StudioAdjust* right_ = nullptr;
    StudioAdjust* top_ = nullptr;
    StudioAdjust* bottom_ = nullptr;
};

}  // namespace

std::unique_ptr<InspectorSection> makeCropSection(const InspectorContext& context)
{
    return std::make_unique<CropSection>(context);
}

}  // namespace pexiltrove
