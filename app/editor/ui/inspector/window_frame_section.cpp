/*
 * Builds the inspector card for the frame round the picture and shows just the controls that suit
 * the chosen frame. The controls are tied to fields of EditorSettings when they are made, so the
 * constructor holds no change handlers of its own. The function given to onRefresh then works out
 * from the settings which controls are visible and what the note says.
 */
#include "editor/ui/controls/studio_field.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/controls/studio_switch.h"
#include "editor/ui/inspector/bound_section.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace pexiltrove {
namespace {

// The frame round the picture: the switch; a window, a browser or a phone,
// light or dark; the window's live title or the browser's address; the note.
class WindowFrameSection final : public BoundSection {
    Q_DECLARE_TR_FUNCTIONS(WindowFrameSection)

public:
    // The base is given no card; card_ is set in the body, where the switch that goes into the
    // card can be made first.
    explicit WindowFrameSection(const InspectorContext& context) : BoundSection(context, nullptr)
    {
        card_ = new StudioSection(tr("Frame"), {}, toggle(tr("Frame"), &EditorSettings::browserFrame));
        // The setting holds the kind as an integer: the enum is cast to it here and cast back in
        // the refresh function, so both sides must use the FrameKind values.
        auto* kind = segments<std::int64_t>({{std::int64_t(FrameKind::Window), tr("Window")},
                                             {std::int64_t(FrameKind::Browser), tr("Browser")},
                                             {std::int64_t(FrameKind::Phone), tr("Phone")}},
                                            &EditorSettings::frameKind);
        kind->setObjectName(QStringLiteral("frame-kind"));
        kind->setAccessibleName(tr("Kind of frame"));
        card_->add(kind);
        auto* shade = segments<bool>({{false, tr("Light")}, {true, tr("Dark")}}, &EditorSettings::frameDark);
        shade->setObjectName(QStringLiteral("frame-shade"));
        shade->setAccessibleName(tr("Frame colour"));
        card_->add(shade);
        auto* title = liveText(tr("Frame title"), &EditorSettings::frameTitle);
        title->setObjectName(QStringLiteral("frame-title"));
        card_->add(title);
        auto* address = liveText(tr("Address"), &EditorSettings::frameUrl);
        address->setObjectName(QStringLiteral("frame-address"));
        address->edit()->setMaxLength(int(kMaxFrameUrlUnits));
        card_->add(address);
        auto* note = mutedNote(QString());
        card_->add(note);
        // The pointers are captured by value, because these locals end with the constructor while
        // the function is kept for later refreshes.
        onRefresh([kind, shade, title, address, note](const EditorSettings& s) {
            const auto frame = FrameKind(s.frameKind);
            // Both flags are false for a phone and when the frame is off. A phone therefore shows
            // the kind and shade but neither text field.
            const bool window = s.browserFrame && frame == FrameKind::Window;
            const bool browser = s.browserFrame && frame == FrameKind::Browser;
            // Leaving a field ends its gesture before it goes away.
            if (!window && title->edit()->hasFocus()) title->edit()->clearFocus();
            if (!browser && address->edit()->hasFocus()) address->edit()->clearFocus();
            kind->setVisible(s.browserFrame);
            shade->setVisible(s.browserFrame);
            title->setVisible(window);
            address->setVisible(browser);
            // The order matters: "off" is tested first, then window and browser, so the last text
            // is left for the phone.
            note->setText(!s.browserFrame ? tr("Add a clean desktop window, a browser or a phone to your image.")
                          : window        ? tr("Appears in the frame above your image.")
                          : browser       ? tr("Appears in the address bar above your image.")
                                          : tr("The phone turns with your image: upright for a tall one."));
        });
    }
};

}  // namespace

std::unique_ptr<InspectorSection> makeWindowFrameSection(const InspectorContext& context)
{
    return std::make_unique<WindowFrameSection>(context);
}

}  // namespace pexiltrove
