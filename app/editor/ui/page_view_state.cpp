/*
 * Works out the editor page's texts, enabled controls and layout from values passed in, keeping no
 * state of its own. The page state goes in and plain strings or small structs come out, so the
 * same state gives the same answer in a given language. Texts for people go through translation,
 * and percentages are formatted by numberText.
 */
#include "editor/ui/page_view_state.h"

#include <QCoreApplication>

#include <cmath>

#include "app_core/io/file_io.h"
#include "editor/ui/number_text.h"

namespace pexiltrove {

QString documentTitle(const EditorPageState& state)
{
    if (!state.source || !state.image) return QCoreApplication::translate("PageViewState", "Untitled composition");
    return withoutLastExtension(state.source->name);
}

QString compositionDescription(const EditorPageState& state)
{
    if (!state.source || !state.image) return {};
    const EditorSettings& s = state.settings;
    const auto percent = [](double fraction) {
        // Rounding to tenths of a percent first makes the whole-number test exact: 0.12 becomes
        // 120, with remainder 0, and reads 12%; 0.025 becomes 25, with remainder 5, and reads 2.5%
        // in English.
        const double tenths = std::round(fraction * 1000);
        return numberText(tenths / 10, std::fmod(tenths, 10) == 0 ? 0 : 1) + percentSuffix();
    };
    // Transparent is tested first, so it wins even when the gradient flag is still set.
    const QString background = s.transparent ? QCoreApplication::translate("PageViewState", "transparent", "background")
                               : s.gradient   ? QCoreApplication::translate("PageViewState", "gradient", "background")
                                              : QCoreApplication::translate("PageViewState", "solid", "background");
    // One arg() call with all the strings fills the places in a single pass, so a file name
    // containing "%2" is not itself filled in. The frame texts below are appended afterwards for
    // the same effect.
    QString text = QCoreApplication::translate("PageViewState",
                                               "%1 on a %2 × %3 canvas, %4 background, padding %5, corners %6, shadow %7")
                       .arg(state.source->name, QString::number(s.width), QString::number(s.height), background,
                            percent(s.padding), percent(s.radius), percent(s.shadow));
    if (s.browserFrame) {
        switch (FrameKind(s.frameKind)) {
        case FrameKind::Window:
            text += QCoreApplication::translate("PageViewState", ", window frame titled %1").arg(s.frameTitle);
            break;
        case FrameKind::Browser:
            text += QCoreApplication::translate("PageViewState", ", browser frame at %1").arg(s.frameUrl);
            break;
        case FrameKind::Phone: text += QCoreApplication::translate("PageViewState", ", phone frame"); break;
        }
    }
    return text;
}

std::optional<QString> documentName(const EditorPageState& state)
{
    // Unlike documentTitle, this does not need a decoded image and keeps the extension.
    if (!state.source) return std::nullopt;
    return state.source->name;
}

bool documentNameChanged(const EditorPageState& before, const EditorPageState& after)
{
    return documentName(before) != documentName(after);
}

ToolbarEnabled toolbarEnabled(const EditorPageState& state)
{
    // Work in progress turns off the whole toolbar. Undo and redo depend on history alone, not on
    // there being an image.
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
    // An error hides both the message and the reason the work is not being kept.
    if (state.error.hasValue()) return StatusLine{.text = *state.error.value, .isError = true};
    // Said for as long as it holds, ahead of whatever else there is to say.
    if (!state.notKept.isEmpty()) {
        return StatusLine{.text = state.notKept + QStringLiteral(" · ") + state.message, .isError = true};
    }
    return StatusLine{.text = state.message, .isError = false};
}

BodyLayout bodyLayout(int width)
{
    // The two limits are separate, which gives three layouts: from 1120 the rail with a 320
    // inspector, from 1000 to 1119 the strip with 320, and below 1000 the strip with 296.
    constexpr int kRailFrom = 1120;
    constexpr int kWideInspectorFrom = 1000;
    const bool rail = width >= kRailFrom;
    return BodyLayout{.rail = rail, .paletteStrip = !rail, .inspectorWidth = width >= kWideInspectorFrom ? 320 : 296};
}

QString shortcutTooltip(const QString& action, const QKeySequence& keys)
{
    return QStringLiteral("%1 (%2)").arg(action, keys.toString(QKeySequence::NativeText));
}

}  // namespace pexiltrove
