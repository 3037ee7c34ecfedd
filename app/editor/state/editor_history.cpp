#include "editor/state/editor_history.h"

#include <utility>

namespace pexiltrove {

bool EditorHistory::record(const EditorSettings& previous)
{
    if (inGesture()) return false;
    remember(previous);
    return true;
}

std::optional<EditorSettings> EditorHistory::undo(const EditorSettings& current)
{
    if (undo_.empty()) return std::nullopt;
    gestureStart_.reset();
    redo_.push_back(current);
    EditorSettings previous = std::move(undo_.back());
    undo_.pop_back();
    return previous;
}

std::optional<EditorSettings> EditorHistory::redo(const EditorSettings& current)
{
    if (redo_.empty()) return std::nullopt;
    gestureStart_.reset();
    // Straight onto the undo stack: remember() would empty the redo stack.
    // The two stacks together never hold more than kDepth entries.
    undo_.push_back(current);
    EditorSettings next = std::move(redo_.back());
    redo_.pop_back();
    return next;
}

void EditorHistory::beginGesture(const EditorSettings& current)
{
    if (!gestureStart_) gestureStart_ = current;
}

void EditorHistory::endGesture(const EditorSettings& current)
{
    std::optional<EditorSettings> start = std::exchange(gestureStart_, std::nullopt);
    if (start && *start != current) remember(*start);
}

void EditorHistory::clear()
{
    undo_.clear();
    redo_.clear();
    gestureStart_.reset();
}

void EditorHistory::remember(const EditorSettings& settings)
{
    undo_.push_back(settings);
    if (undo_.size() > kDepth) undo_.erase(undo_.begin());
    // Every newly recorded change discards what could have been redone.
    redo_.clear();
}

}  // namespace pexiltrove
