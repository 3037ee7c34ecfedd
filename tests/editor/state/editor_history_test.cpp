/*
 * Checks the two stacks on their own, with settings that differ only in width so that one number
 * identifies an entry. The history never knows the current settings by itself: the caller passes
 * them to undo or redo, which keeps them for the opposite direction and returns the entry to show,
 * or nothing when its stack is empty.
 */
#include "editor/state/editor_history.h"

#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

EditorSettings width(std::int64_t value)
{
    return EditorSettings{}.copyWith({.width = value});
}

TEST(EditorHistory, UndoAndRedo_WalkBackAndForth)
{
    EditorHistory history;
    EXPECT_FALSE(history.undo(width(300)));
    EXPECT_TRUE(history.record(width(300)));
    EXPECT_TRUE(history.record(width(400)));
    // 500 was never recorded. It can come back from the last redo only because this undo was
    // handed it as the current settings.
    EXPECT_EQ(history.undo(width(500)), width(400));
    EXPECT_EQ(history.undo(width(400)), width(300));
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.redo(width(300)), width(400));
    EXPECT_EQ(history.redo(width(400)), width(500));
    EXPECT_FALSE(history.redo(width(500)));
    EXPECT_EQ(history.undoDepth(), 2u);
}

TEST(EditorHistory, NewRecord_DiscardsTheRedoStack)
{
    EditorHistory history;
    history.record(width(300));
    history.undo(width(400));
    EXPECT_TRUE(history.canRedo());
    history.record(width(300));
    EXPECT_FALSE(history.canRedo());
}

TEST(EditorHistory, KeepsTheNewest60Entries)
{
    EditorHistory history;
    // The widths run from 300 to 360, one entry more than fits, so 300 is dropped and 301 becomes
    // the oldest.
    for (int i = 0; i < 61; ++i) history.record(width(300 + i));
    EXPECT_EQ(history.undoDepth(), EditorHistory::kDepth);
    std::optional<EditorSettings> oldest;
    // Each entry returned becomes the current settings of the next undo; oldest keeps the last one
    // before undo returns nothing.
    EditorSettings current = width(1000);
    while (auto previous = history.undo(current)) current = *(oldest = previous);
    EXPECT_EQ(oldest, width(301));
}

TEST(EditorHistory, Gesture_RecordsOneEntryOnlyWhenTheSettingsMoved)
{
    EditorHistory history;
    history.beginGesture(width(300));
    history.beginGesture(width(350));  // keeps the first start
    // An open gesture swallows single records: only its start, 300, becomes an entry when it ends.
    EXPECT_FALSE(history.record(width(350)));
    history.endGesture(width(400));
    EXPECT_EQ(history.undoDepth(), 1u);
    EXPECT_EQ(history.undo(width(400)), width(300));

    EditorHistory unmoved;
    unmoved.beginGesture(width(300));
    unmoved.endGesture(width(300));
    EXPECT_FALSE(unmoved.canUndo());
    EXPECT_FALSE(unmoved.inGesture());
}

TEST(EditorHistory, UndoDuringAGesture_AbandonsIt)
{
    EditorHistory history;
    history.record(width(300));
    history.beginGesture(width(400));
    EXPECT_EQ(history.undo(width(450)), width(300));
    EXPECT_FALSE(history.inGesture());
    // Record returns false inside a gesture, so true here also proves that the gesture is over.
    EXPECT_TRUE(history.record(width(300)));  // later steps are ordinary changes
}

TEST(EditorHistory, Clear_EmptiesBothStacksAndTheGesture)
{
    EditorHistory history;
    history.record(width(300));
    history.record(width(400));
    history.undo(width(500));
    // By now there is one entry to undo, one to redo and an open gesture, so clear has something
    // to empty in each place.
    history.beginGesture(width(400));
    history.clear();
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(history.inGesture());
}

}  // namespace
}  // namespace pexiltrove
