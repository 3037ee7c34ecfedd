/*
 * Checks the functions that turn an EditorPageState into what the page shows: titles, spoken
 * description, enabled buttons, status line and layout, plus the tooltip text for a shortcut. Each
 * test builds plain values, calls one of these functions and compares the result, so no widget or
 * event loop is involved. States are varied through copyWith, which gives a changed copy and
 * leaves the original usable for comparison.
 */
#include "editor/ui/page_view_state.h"

#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

// Sets just the source and the image, leaving the other fields at their defaults. The bytes "x"
// are no real picture and are not decoded here: the 4 by 4 image is supplied separately, and its
// pixels are never filled because these tests read only names and state.
EditorPageState withSource(const QString& name)
{
    EditorPageState state;
    state.source = std::make_shared<const ImageSource>(ImageSource{.name = name, .bytes = "x"});
    state.image = std::make_shared<const DecodedImage>(QImage(4, 4, QImage::Format_ARGB32_Premultiplied));
    return state;
}

TEST(PageViewState, DocumentTitle_DropsTheLastExtension)
{
    EXPECT_EQ(documentTitle(EditorPageState{}), QStringLiteral("Untitled composition"));
    EXPECT_EQ(documentTitle(withSource(QStringLiteral("shot.final.png"))), QStringLiteral("shot.final"));
    EXPECT_EQ(documentTitle(withSource(QStringLiteral("Clipboard.png"))), QStringLiteral("Clipboard"));
}

TEST(PageViewState, WindowTitleFollowsOnlyANameThatChanged)
{
    const EditorPageState none;
    const EditorPageState a = withSource(QStringLiteral("a.png"));
    // A second call makes new source and image objects, so this state equals the first by name but
    // not by pointer. Comparing pointers would report a change here.
    const EditorPageState sameName = withSource(QStringLiteral("a.png"));
    EXPECT_TRUE(documentNameChanged(none, a));
    EXPECT_FALSE(documentNameChanged(a, sameName)) << "a new load of the same name keeps the title";
    EXPECT_FALSE(documentNameChanged(a, a.copyWith({.busy = true})));
    EXPECT_TRUE(documentNameChanged(a, withSource(QStringLiteral("b.png"))));
    EXPECT_EQ(documentName(none), std::nullopt);
}

// What a screen reader hears of the picture ends with its frame, by kind.
TEST(PageViewState, CompositionDescription_NamesTheFrameByItsKind)
{
    EditorPageState state = withSource(QStringLiteral("shot.png"));
    const EditorSettings framed{.browserFrame = true, .frameTitle = QStringLiteral("Notes"), .frameUrl = QStringLiteral("a.example")};
    const struct {
        FrameKind kind;
        const char* ending;
    } cases[] = {{FrameKind::Window, ", window frame titled Notes"},
                 {FrameKind::Browser, ", browser frame at a.example"},
                 {FrameKind::Phone, ", phone frame"}};
    for (const auto& c : cases) {
        // The settings hold the kind as a 64-bit integer, hence the cast from the enum. Title and
        // address are set in every case, yet only the one that suits the kind may be spoken.
        state.settings = framed.copyWith({.frameKind = std::int64_t(c.kind)});
        EXPECT_TRUE(compositionDescription(state).endsWith(QLatin1String(c.ending))) << compositionDescription(state).toStdString();
    }
    state.settings = EditorSettings{};
    EXPECT_FALSE(compositionDescription(state).contains(QLatin1String("frame")));
}

TEST(PageViewState, ToolbarEnabledRules)
{
    EditorPageState empty;
    EXPECT_EQ(toolbarEnabled(empty), (ToolbarEnabled{.import = true, .options = true}));
    EditorPageState loaded = withSource(QStringLiteral("a.png")).copyWith({.canUndo = true});
    EXPECT_EQ(toolbarEnabled(loaded),
              (ToolbarEnabled{.import = true, .options = true, .undo = true, .redo = false, .save = true, .exportImage = true}));
    // Busy outranks the rest: an image is loaded and both undo and redo are possible, yet even
    // import and options go off.
    EXPECT_EQ(toolbarEnabled(loaded.copyWith({.busy = true, .canRedo = true})), ToolbarEnabled{});
}

TEST(PageViewState, StatusLine_ShowsTheErrorWhileThereIsOne)
{
    EditorPageState state;
    EXPECT_EQ(statusLine(state), (StatusLine{.text = QStringLiteral("Your next great image starts here."), .isError = false}));
    state = state.copyWith({.error = Wrapped<QString>(QStringLiteral("Copy an image to the clipboard first."))});
    EXPECT_EQ(statusLine(state), (StatusLine{.text = QStringLiteral("Copy an image to the clipboard first."), .isError = true}));
    // An empty Wrapped clears the error, whereas leaving the field out of copyWith would keep it.
    state = state.copyWith({.error = Wrapped<QString>{}});
    EXPECT_FALSE(statusLine(state).isError);
    EXPECT_EQ(statusLine(state).text, QStringLiteral("Your next great image starts here.")) << "the message comes back as it was";
}

TEST(PageViewState, BodyLayoutByWidth)
{
    // The widths sit on both sides of each limit: 1120 still has the rail and 1119 swaps it for
    // the palette strip; 1000 keeps the inspector at 320 and 999 narrows it to 296.
    const struct {
        int width;
        BodyLayout layout;
    } cases[] = {
        {1400, {.rail = true, .paletteStrip = false, .inspectorWidth = 320}},
        {1120, {.rail = true, .paletteStrip = false, .inspectorWidth = 320}},
        {1119, {.rail = false, .paletteStrip = true, .inspectorWidth = 320}},
        {1000, {.rail = false, .paletteStrip = true, .inspectorWidth = 320}},
        {999, {.rail = false, .paletteStrip = true, .inspectorWidth = 296}},
    };
    for (const auto& c : cases) EXPECT_EQ(bodyLayout(c.width), c.layout) << c.width;
}

TEST(PageViewState, Tooltips_WriteTheKeysAsTheMenusDo)
{
    const QKeySequence redo(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    // Native key text differs by platform, so the expected string is built from the sequence
    // itself. The literal check below runs only where the keys are spelled out.
    EXPECT_EQ(shortcutTooltip(QStringLiteral("Redo"), redo), QStringLiteral("Redo (%1)").arg(redo.toString(QKeySequence::NativeText)));
#ifndef Q_OS_MACOS
    EXPECT_EQ(shortcutTooltip(QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z)), QStringLiteral("Undo (Ctrl+Z)"));
#endif
}

}  // namespace
}  // namespace pexiltrove
