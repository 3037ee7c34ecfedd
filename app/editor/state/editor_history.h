#pragma once

#include "editor/model/editor_settings.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace pexiltrove {

// The undo and redo stacks of the editor's settings, and the gesture that
// folds a continuous edit (a slider drag, a typed title) into one entry.
// A plain value: the caller passes the current settings in and publishes
// what comes back.
class EditorHistory {
public:
    static constexpr std::size_t kDepth = 60;

    // Records `previous`, the settings about to be replaced, unless a gesture
    // is in progress: the gesture records itself when it ends. True when
    // recorded.
    bool record(const EditorSettings& previous);

    // The settings to go back (or forward) to, or nothing when there are
    // none. Either drops a gesture in progress without recording it.
    std::optional<EditorSettings> undo(const EditorSettings& current);
    std::optional<EditorSettings> redo(const EditorSettings& current);

    // A second begin keeps the first start.
    void beginGesture(const EditorSettings& current);
    // Records the gesture's start when the settings moved away from it.
    void endGesture(const EditorSettings& current);
    [[nodiscard]] bool inGesture() const { return gestureStart_.has_value(); }

    // A new image: nothing before it can be undone.
    void clear();

    [[nodiscard]] bool canUndo() const { return !undo_.empty(); }
    [[nodiscard]] bool canRedo() const { return !redo_.empty(); }
    [[nodiscard]] std::size_t undoDepth() const { return undo_.size(); }

private:
    void remember(const EditorSettings& settings);

    std::vector<EditorSettings> undo_;
    std::vector<EditorSettings> redo_;
    std::optional<EditorSettings> gestureStart_;
};

}  // namespace pexiltrove
