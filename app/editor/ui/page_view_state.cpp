#include "editor/ui/page_view_state.h"

#include "app_core/io/file_io.h"

namespace pexiltrove {

QString documentTitle(const EditorPageState& state)
{
    if (!state.source || !state.image) return QStringLiteral("Untitled composition");
    return withoutLastExtension(state.source->name);
}

std::optional<QString> documentName(const EditorPageState& state)
{
    if (!state.source) return std::nullopt;
    return state.source->name;
}

bool documentNameChanged(const EditorPageState& before, const EditorPageState& after)
{
    return documentName(before) != documentName(after);
}

ToolbarEnabled toolbarEnabled(const EditorPageState& state)
{
    const bool idle = !state.busy;
    const bool image = bool(state.image);
    return ToolbarEnabled{
        .import = idle,
        .options = idle,
        .undo = idle && state.canUndo,
        .redo = idle && state.canRedo,
        .save = idle && image,
        .exportImage = idle && image,
    };
}

StatusLine statusLine(const EditorPageState& state)
{
    if (state.error.hasValue()) return StatusLine{.text = *state.error.value, .isError = true};
    // Said for as long as it holds, ahead of whatever else there is to say.
    if (!state.notKept.isEmpty()) {
        return StatusLine{.text = state.notKept + QStringLiteral(" · ") + state.message, .isError = true};
    }
    return StatusLine{.text = state.message, .isError = false};
}

BodyLayout bodyLayout(int width)
{
    constexpr int kRailFrom = 1120;
    constexpr int kWideInspectorFrom = 1000;
    const bool rail = width >= kRailFrom;
    return BodyLayout{.rail = rail, .paletteStrip = !rail, .inspectorWidth = width >= kWideInspectorFrom ? 320 : 296};
}

QString commandKeyLabel()
{
#ifdef Q_OS_MACOS
    return QStringLiteral("⌘");
#else
    return QStringLiteral("Ctrl");
#endif
}

QString shortcutTooltip(const QString& action, const QString& keys, const QString& commandKey)
{
    return QStringLiteral("%1 (%2 %3)").arg(action, commandKey, keys);
}

}  // namespace pexiltrove
