#include "editor/ui/controls/studio_field.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/controls/studio_switch.h"
#include "editor/ui/inspector/bound_section.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace pexiltrove {
namespace {

// The desktop-window bar: the switch, the live title, the note.
class WindowFrameSection final : public BoundSection {
    Q_DECLARE_TR_FUNCTIONS(WindowFrameSection)

public:
    explicit WindowFrameSection(const InspectorContext& context) : BoundSection(context, nullptr)
    {
        card_ = new StudioSection(tr("Window frame"), {}, toggle(tr("Window frame"), &EditorSettings::browserFrame));
        auto* title = liveText(tr("Frame title"), &EditorSettings::frameTitle);
        title->setObjectName(QStringLiteral("frame-title"));
        card_->add(title);
        auto* note = mutedNote(QString());
        card_->add(note);
        onRefresh([title, note](const EditorSettings& s) {
            // Leaving the field ends its gesture before it goes away.
            if (!s.browserFrame && title->edit()->hasFocus()) title->edit()->clearFocus();
            title->setVisible(s.browserFrame);
            note->setText(s.browserFrame ? tr("Appears in the frame above your image.")
                                         : tr("Add a clean desktop window to your image."));
        });
    }
};

}  // namespace

std::unique_ptr<InspectorSection> makeWindowFrameSection(const InspectorContext& context)
{
    return std::make_unique<WindowFrameSection>(context);
}

}  // namespace pexiltrove
