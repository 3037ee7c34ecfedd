#pragma once

#include "editor/model/editor_settings.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace pexiltrove {

// The undo and redo stacks of what the editor shows (its settings, or its
// settings with the image they belong to), and the gesture that folds a
// continuous edit (a slider drag, a typed title) into one entry. A plain
// value: the caller passes the current moment in and publishes what comes back.
template <typename Moment>
class History {
public:
    static constexpr std::size_t kDepth = 60;

    // Records `previous`, the moment about to be replaced, unless a gesture
    // is in progress: the gesture records itself when it ends. True when
    // recorded.
    bool record(const Moment& previous)
    {
        if (inGesture()) return false;
        remember(previous);
        return true;
    }

    // The moment to go back (or forward) to, or nothing when there is none.
    // Either drops a gesture in progress without recording it.
    std::optional<Moment> undo(const Moment& current)
    {
        if (undo_.empty()) return std::nullopt;
        gestureStart_.reset();
        redo_.push_back(current);
        Moment previous = std::move(undo_.back());
        undo_.pop_back();
        return previous;
    }
    std::optional<Moment> redo(const Moment& current)
    {
        if (redo_.empty()) return std::nullopt;
        gestureStart_.reset();
        // Straight onto the undo stack: remember() would empty the redo stack.
        // The two stacks together never hold more than kDepth entries.
        undo_.push_back(current);
        Moment next = std::move(redo_.back());
        redo_.pop_back();
        return next;
    }

    // A second begin keeps the first start.
    void beginGesture(const Moment& current)
    {
        if (!gestureStart_) gestureStart_ = current;
    }
    // Records the gesture's start when the moment moved away from it.
    void endGesture(const Moment& current)
    {
        std::optional<Moment> start = std::exchange(gestureStart_, std::nullopt);
        if (start && !(*start == current)) remember(*start);
    }
    [[nodiscard]] bool inGesture() const { return gestureStart_.has_value(); }

    // Nothing before now can be undone.
    void clear()
    {
        undo_.clear();
        redo_.clear();
        gestureStart_.reset();
    }

    // Forgets the oldest moments while `tooMuch` says the stacks hold more
    // than they should (images kept for undo weigh more than settings).
    void forgetOldestWhile(const std::function<bool(const std::vector<Moment>& undo, const std::vector<Moment>& redo)>& tooMuch)
    {
        while (!undo_.empty() && tooMuch(undo_, redo_)) undo_.erase(undo_.begin());
    }

    [[nodiscard]] bool canUndo() const { return !undo_.empty(); }
    [[nodiscard]] bool canRedo() const { return !redo_.empty(); }
    [[nodiscard]] std::size_t undoDepth() const { return undo_.size(); }
    // The moments undo and redo would go to, or null.
    [[nodiscard]] const Moment* undoTarget() const { return undo_.empty() ? nullptr : &undo_.back(); }
    [[nodiscard]] const Moment* redoTarget() const { return redo_.empty() ? nullptr : &redo_.back(); }

private:
    void remember(const Moment& moment)
    {
        undo_.push_back(moment);
        if (undo_.size() > kDepth) undo_.erase(undo_.begin());
        // Every newly recorded change discards what could have been redone.
        redo_.clear();
    }

    std::vector<Moment> undo_;
    std::vector<Moment> redo_;
    std::optional<Moment> gestureStart_;
};

using EditorHistory = History<EditorSettings>;

}  // namespace pexiltrove
