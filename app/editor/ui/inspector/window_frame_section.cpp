#include "editor/ui/controls/studio_field.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/controls/studio_switch.h"
#include "editor/ui/inspector/inspector_section.h"

#include <QLabel>
#include <QLineEdit>

namespace pexiltrove {
namespace {

// The desktop-window bar: the switch, the live title, the note.
class WindowFrameSection final : public InspectorSection {
public:
    explicit WindowFrameSection(const InspectorContext& context) : context_(context)
    {
        toggle_ = new StudioSwitch(QStringLiteral("Window frame"));
        card_ = new StudioSection(QStringLiteral("Window frame"), {}, toggle_);
        QObject::connect(toggle_, &QAbstractButton::clicked, toggle_,
                         [this](bool on) { context_.change({.browserFrame = on}); });
        title_ = new StudioField({.label = QStringLiteral("Frame title"),
                                  .mode = StudioField::Mode::LiveText,
                                  .onCommit = [this](const QString& text) { context_.changeCurrent({.frameTitle = text}); },
                                  .onFocus = [this] { context_.sink.beginGesture(); },
                                  .onBlur = [this] { context_.sink.endGesture(); }});
        title_->setObjectName(QStringLiteral("frame-title"));
        card_->add(title_);
        note_ = mutedNote(QString());
        card_->add(note_);
    }

    void refresh(const EditorSettings& s) override
    {
        toggle_->setChecked(s.browserFrame);
        // Leaving the field ends its gesture before it goes away.
        if (!s.browserFrame && title_->edit()->hasFocus()) title_->edit()->clearFocus();
        title_->setVisible(s.browserFrame);
        title_->setValue(s.frameTitle);
        note_->setText(s.browserFrame ? QStringLiteral("Appears in the frame above your image.")
                                      : QStringLiteral("Add a clean desktop window to your image."));
    }

private:
    const InspectorContext& context_;
    StudioSwitch* toggle_ = nullptr;
    StudioField* title_ = nullptr;
    QLabel* note_ = nullptr;
};

}  // namespace

std::unique_ptr<InspectorSection> makeWindowFrameSection(const InspectorContext& context)
{
    return std::make_unique<WindowFrameSection>(context);
}

}  // namespace pexiltrove
