#include "editor/ui/controls/studio_adjust.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/controls/studio_segments.h"
#include "editor/ui/inspector/alignment_pad.h"
#include "editor/ui/inspector/inspector_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pexiltrove {
namespace {

// Fit or fill, and where the image sits.
class ImageLayoutSection final : public InspectorSection {
public:
    explicit ImageLayoutSection(const InspectorContext& context) : context_(context)
    {
        card_ = new StudioSection(QStringLiteral("Image layout"));
        mode_ = new StudioSegments<bool>({{false, QStringLiteral("Fit image")}, {true, QStringLiteral("Fill frame")}},
                                         [this](const bool& fill) { context_.change({.fill = fill}); });
        card_->add(mode_);
        description_ = mutedNote(QString());
        card_->add(description_);

        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* words = new QVBoxLayout;
        words->setSpacing(2);
        auto* caption = new QLabel(QStringLiteral("Alignment"));
        QFont font = caption->font();
        font.setPixelSize(12);
        font.setWeight(QFont::Medium);
        caption->setFont(font);
        words->addWidget(caption);
        words->addWidget(mutedNote(QStringLiteral("Place your image")));
        layout->addLayout(words, 1);
        pad_ = new AlignmentPad([this](double x, double y) { context_.change({.alignX = x, .alignY = y}); });
        layout->addWidget(pad_);
        card_->add(row);

        horizontal_ = new StudioAdjust({QStringLiteral("Horizontal"), QString(), -100, 100, 0}, context_.sink,
                                       [this](double v) { context_.change({.alignX = v / 100}); });
        vertical_ = new StudioAdjust({QStringLiteral("Vertical"), QString(), -100, 100, 0}, context_.sink,
                                     [this](double v) { context_.change({.alignY = v / 100}); });
        card_->add(horizontal_);
        card_->add(vertical_);
    }

    void refresh(const EditorSettings& s) override
    {
        mode_->setSelected(s.fill);
        description_->setText(s.fill ? QStringLiteral("Fill the available space, cropping the edges.")
                                     : QStringLiteral("Show the entire image inside your canvas."));
        pad_->setAlignment(s.alignX, s.alignY);
        horizontal_->setValue(s.alignX * 100);
        vertical_->setValue(s.alignY * 100);
    }

private:
    const InspectorContext& context_;
    StudioSegments<bool>* mode_ = nullptr;
    QLabel* description_ = nullptr;
    AlignmentPad* pad_ = nullptr;
    StudioAdjust* horizontal_ = nullptr;
    StudioAdjust* vertical_ = nullptr;
};

}  // namespace

std::unique_ptr<InspectorSection> makeImageLayoutSection(const InspectorContext& context)
{
    return std::make_unique<ImageLayoutSection>(context);
}

}  // namespace pexiltrove
