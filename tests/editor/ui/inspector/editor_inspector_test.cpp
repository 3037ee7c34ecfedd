/*
 * Drives a real inspector with mouse and keyboard and checks what reaches the editor's state, its
 * undo steps and its saves, and what the controls show in return. Input goes from a control to the
 * cubit, and the cubit's new state comes back to the inspector through a subscription, so most
 * tests act on a control by its visible name and then read both ends. Many tests finish with
 * undoDepth(), which counts the steps by undoing them and so leaves the state at its beginning.
 * The second fixture adds the list of images, wired to the cubit's shots through a subscription of
 * its own. Subscriptions must be dropped before the inspector they call into.
 */
#include "editor/ui/controls/studio_adjust.h"
#include "editor/ui/controls/studio_field.h"
#include "editor/model/crop_sides.h"
#include "editor/ui/inspector/editor_inspector.h"
#include "editor/data/kept_sizes.h"
#include "support/editor_fixture.h"
#include "support/images.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QInputDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

// The inspector on a real state holder, following its states as the page will.
class EditorInspectorTest : public EditorFixture {
protected:
    void SetUp() override
    {
        // The base comes first: the inspector below is built on the cubit that the base fixture
        // holds.
        EditorFixture::SetUp();
        // The inspector gets a function, not a copy of the settings, so it reads what the state
        // holds at the time it asks.
        inspector = std::make_unique<EditorInspector>(*cubit, [this] { return cubit->state().settings; });
        // The listener captures the fixture and looks the inspector up at each call, so a test may
        // put a new inspector in the member and the subscription serves that one.
        following = cubit->listen([this](const EditorPageState& s) { inspector->setSettings(s.settings); });
        // Fills the controls from the starting state, without waiting for a first change to be
        // reported.
        inspector->setSettings(state().settings);
        inspector->resize(EditorInspector::kWidth, 900);
        inspector->show();
        // named() accepts visible widgets only, so the window has to be on screen before a test
        // looks for a control.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(inspector.get()));
    }

    void TearDown() override
    {
        // The order matters: the listener dereferences the inspector, so it goes first; the
        // inspector holds a reference to the cubit, so it goes before the base takes its own
        // things down.
        following.reset();
        inspector.reset();
        EditorFixture::TearDown();
    }

    // A control by its accessible name, on the open tab.
    template <typename T>
    T* named(const QString& name) const
    {
        // Hidden widgets are passed over, so a null result means "not shown at present", which is
        // how the tests check that a control has gone. The first visible match wins. The "text"
        // property covers buttons known by their label; for a line edit that property is its
        // content, so a field can also match by what is typed in it.
        for (T* widget : inspector->findChildren<T*>()) {
            const bool called = widget->accessibleName() == name || widget->property("text").toString() == name;
            if (called && widget->isVisible()) return widget;
        }
        return nullptr;
    }

    void click(const QString& name) const
    {
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // and fails at its next check.
        auto* button = named<QAbstractButton>(name);
        ASSERT_TRUE(button) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Types into a field and presses Enter.
    void enter(const QString& field, const QString& text) const
    {
        QLineEdit* edit = named<QLineEdit>(field);
        ASSERT_TRUE(edit) << field.toStdString();
        // Selecting the old text first makes the typed text replace it. Return then commits, so
        // one call stands for one finished edit.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    [[nodiscard]] QString errorUnder(const QString& field) const
    {
        // Relies on the line edit being a direct child of its StudioField. The field must be on
        // the open tab, as the result of named() is used without a check.
        return static_cast<StudioField*>(named<QLineEdit>(field)->parentWidget())->error();
    }

    // Undoes everything; the number of steps it took.
    int undoDepth()
    {
        // Uses up the history: afterwards canUndo is false and the settings are those from before
        // the first step. Tests use this both to count and to start afresh.
        int steps = 0;
        while (state().canUndo) {
            cubit->undo();
            ++steps;
        }
        return steps;
    }

    void given(const EditorSettings::Patch& patch)
    {
        // An ordinary update, so it counts as an undo step of its own when it changes something;
        // tests that count steps after it must include it.
        cubit->update(state().settings.copyWith(patch));
    }

    std::unique_ptr<EditorInspector> inspector;
    Subscription following;
};

TEST_F(EditorInspectorTest, Defaults_ShowTheStyleTabWithItsBadges)
{
    // Tabs are numbered 0 for Style, 1 for Image and 2 for Canvas.
    EXPECT_EQ(inspector->openTab(), 0);
    EXPECT_TRUE(named<QAbstractButton>(QStringLiteral("Style"))->isChecked());
    // The first pair is spelled out because it alone fixes the element type; the braced ones after
    // it convert to it. The badges are the shown form of stored fractions: a padding of 0.12 reads
    // 12%.
    for (const auto& [label, badge] : {std::pair{"Padding", "12%"}, {"Corner radius", "2.5%"}, {"Shadow", "35%"}, {"Angle", "135°"}}) {
        QSlider* slider = named<QSlider>(QString::fromUtf8(label));
        ASSERT_TRUE(slider) << label;
        // The badge belongs to the StudioAdjust around the slider, not to the slider, hence the
        // step to the parent.
        EXPECT_EQ(static_cast<StudioAdjust*>(slider->parentWidget())->badgeText(), QString::fromUtf8(badge)) << label;
    }
    // Fields show six digits without the alpha: a stored 0xFF5D7DFF reads 5D7DFF.
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("From"))->text(), QStringLiteral("DCE7FF"));
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("To"))->text(), QStringLiteral("5D7DFF"));
    // A screen reader gets the label together with the badge's text, not the slider's bare
    // position.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(named<QSlider>(QStringLiteral("Corner radius")))->text(QAccessible::Value),
              QStringLiteral("Corner radius 2.5%"));
}

TEST_F(EditorInspectorTest, Looks_BlurredBackdropShadowDetailsBorderAndColoursFromTheImage)
{
    // The first hook hands over the state's picture; the others give an empty string and do
    // nothing, as this test needs nothing from them.
    inspector->setEditorHooks([this] { return state().image; }, [] { return QString(); }, [] {});
    // One flat colour throughout, so the colour taken from the picture later has a single right
    // answer. The project's settings are the defaults, which the last check of this test comes
    // back to.
    projects->stored = EditorProject{.name = QStringLiteral("blue.png"),
                                     .bytes = testimages::encoded({40, 30}, QColor(0x1E, 0x88, 0xE5)), .settings = {}};
    // Restoring adds no undo step: the count at the end has room only for the seven edits made
    // after it.
    await(cubit->restore());
    ASSERT_TRUE(state().image);

    // The blurred image behind: its blur and dim show, the colours' controls go.
    click(QStringLiteral("Blurred"));
    EXPECT_EQ(state().settings.backdrop, 2);
    EXPECT_TRUE(named<QSlider>(QStringLiteral("Blur")));
    EXPECT_TRUE(named<QSlider>(QStringLiteral("Dim")));
    EXPECT_FALSE(named<QAbstractButton>(QStringLiteral("Gradient")));
    click(QStringLiteral("Colors"));
    EXPECT_EQ(state().settings.backdrop, 0);
    EXPECT_FALSE(named<QSlider>(QStringLiteral("Blur")));

    // Colours from the flat blue picture: its colour as a solid, one step.
    click(QStringLiteral("Colors from image"));
    // The picture's 1E88E5 is stored with full alpha in front. With the gradient off, one field
    // named "Color" takes the place of "From" and "To".
    EXPECT_EQ(state().settings.colorA, 0xFF1E88E5);
    EXPECT_FALSE(state().settings.gradient);
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("Color"))->text(), QStringLiteral("1E88E5"));

    // The shadow's details open under their disclosure.
    EXPECT_FALSE(named<QSlider>(QStringLiteral("Softness")));
    click(QStringLiteral("Shadow details"));
    QSlider* softness = named<QSlider>(QStringLiteral("Softness"));
    ASSERT_TRUE(softness);
    // 100% is the default softness, not the top of the range: the End key below takes it to 3.0.
    EXPECT_EQ(static_cast<StudioAdjust*>(softness->parentWidget())->badgeText(), QStringLiteral("100%"));
    EXPECT_EQ(static_cast<StudioAdjust*>(named<QSlider>(QStringLiteral("Direction"))->parentWidget())->badgeText(),
              QStringLiteral("90°"));
    softness->setFocus();
    // End jumps to the slider's maximum in one key press, which makes one undo step and pins the
    // top of the range.
    QTest::keyClick(softness, Qt::Key_End);
    EXPECT_EQ(state().settings.shadowSoftness, 3.0);
    click(QStringLiteral("Shadow follows the image"));
    EXPECT_TRUE(state().settings.shadowFollowsImage);

    // The border's colour and opacity show once it has a width.
    EXPECT_FALSE(named<QLineEdit>(QStringLiteral("Border color")));
    QSlider* width = named<QSlider>(QStringLiteral("Border width"));
    width->setFocus();
    QTest::keyClick(width, Qt::Key_End);
    // The width's maximum is 0.03, and any width above zero is enough to bring up the colour field
    // used next.
    EXPECT_EQ(state().settings.borderWidth, 0.03);
    enter(QStringLiteral("Border color"), QStringLiteral("102030"));
    EXPECT_EQ(state().settings.borderColor, 0xFF102030);

    // The seven are the blurred backdrop, back to colours, colours from the image, softness,
    // shadow following the image, border width and border colour. Opening the shadow's details
    // changes no setting and adds none.
    EXPECT_EQ(undoDepth(), 7);
    EXPECT_EQ(state().settings, EditorSettings{});
}

TEST_F(EditorInspectorTest, Background_KindsSetBothFlagsAndShowTheirControls)
{
    // The three kinds are held in two flags, transparent and gradient: Solid is both off, so
    // choosing it has to clear both.
    click(QStringLiteral("Transparent"));
    EXPECT_TRUE(state().settings.transparent);
    EXPECT_FALSE(named<QLineEdit>(QStringLiteral("From")));
    click(QStringLiteral("Solid"));
    EXPECT_FALSE(state().settings.transparent);
    EXPECT_FALSE(state().settings.gradient);
    // A solid background uses the gradient's first colour, so the value that stood under "From"
    // now stands under "Color".
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("Color"))->text(), QStringLiteral("DCE7FF"));
    EXPECT_FALSE(named<QSlider>(QStringLiteral("Angle")));
    click(QStringLiteral("Gradient"));
    EXPECT_TRUE(state().settings.gradient);
    for (const char* shown : {"From", "To"}) EXPECT_TRUE(named<QLineEdit>(QString::fromUtf8(shown))) << shown;
    EXPECT_TRUE(named<QSlider>(QStringLiteral("Angle")));
    EXPECT_TRUE(named<QAbstractButton>(QStringLiteral("Reverse gradient")));

    // Both flags, as a project file may have them: Transparent, no colours.
    given({.gradient = true, .transparent = true});
    // When both flags are set, transparent wins over gradient.
    EXPECT_TRUE(named<QAbstractButton>(QStringLiteral("Transparent"))->isChecked());
    EXPECT_FALSE(named<QLineEdit>(QStringLiteral("From")));
    EXPECT_FALSE(named<QLineEdit>(QStringLiteral("Color")));
}

TEST_F(EditorInspectorTest, TappingTheSelectedSegment_AddsNoUndoStep)
{
    // Gradient is the default kind, so this click asks for what the state already has.
    click(QStringLiteral("Gradient"));
    EXPECT_FALSE(state().canUndo);
}

TEST_F(EditorInspectorTest, ReverseGradient_TwiceIsTwoStepsBack_NoneForEqualColours)
{
    const EditorSettings start = state().settings;
    click(QStringLiteral("Reverse gradient"));
    // Reversing swaps the two colours, so a second reverse gives the first settings back. It still
    // counts as a step: each update is compared with the state just before it, not with where the
    // editing began.
    EXPECT_EQ(state().settings.colorA, start.colorB);
    click(QStringLiteral("Reverse gradient"));
    EXPECT_EQ(state().settings, start);
    EXPECT_EQ(undoDepth(), 2);

    // Counting has undone everything, so the history is empty here. This update is the one step
    // counted below; with both colours equal, the swap yields the same settings and adds none.
    given({.colorB = start.colorA});
    click(QStringLiteral("Reverse gradient"));
    EXPECT_EQ(undoDepth(), 1) << "equal colours: the reverse changes nothing";
}

TEST_F(EditorInspectorTest, ColourField_CommitsOpaqueColoursAndRejectsOtherText)
{
    // A leading # is allowed and small letters are taken; the field is then rewritten in its own
    // form, ABC123, and the stored colour gets full alpha.
    enter(QStringLiteral("From"), QStringLiteral("#abc123"));
    EXPECT_EQ(state().settings.colorA, 0xFFABC123);
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("From"))->text(), QStringLiteral("ABC123"));
    // One digit too few, one too many, and a letter beyond f. Each leaves the error up and the
    // stored colour as it was.
    for (const char* bad : {"abc12", "abc1234", "abcg12"}) {
        enter(QStringLiteral("To"), QString::fromUtf8(bad));
        EXPECT_EQ(errorUnder(QStringLiteral("To")), QStringLiteral("Use 6 hex digits")) << bad;
        EXPECT_EQ(state().settings.colorB, 0xFF5D7DFF) << bad;
    }
    // A good value after the bad ones both commits and clears the error.
    enter(QStringLiteral("To"), QStringLiteral("00ff00"));
    EXPECT_EQ(state().settings.colorB, 0xFF00FF00);
    EXPECT_TRUE(errorUnder(QStringLiteral("To")).isEmpty());
}

TEST_F(EditorInspectorTest, SliderDrag_IsOneUndoStepAndOneSaveAtTheEnd)
{
    QSlider* padding = named<QSlider>(QStringLiteral("Padding"));
    const int y = padding->height() / 2;
    // The fixture's timer counts its starts, and a start stands for a save being scheduled;
    // comparing with the count taken here leaves out earlier ones.
    const int startsBefore = timer->starts;
    QTest::mousePress(padding, Qt::LeftButton, Qt::NoModifier, QPoint(10, y));
    // The state may change with each move, but the drag is one gesture: the moves add up to a
    // single step, and the timer starts only on release.
    for (int x = 30; x < padding->width(); x += 20) QTest::mouseMove(padding, QPoint(x, y));
    EXPECT_EQ(timer->starts, startsBefore) << "no save during the drag";
    QTest::mouseRelease(padding, Qt::LeftButton, Qt::NoModifier, QPoint(padding->width() - 5, y));
    // Releasing 5 pixels from the right end lands close to the maximum of 0.30; the tolerance
    // allows for the widget's width in pixels.
    EXPECT_NEAR(state().settings.padding, 0.30, 0.01);
    EXPECT_EQ(timer->starts, startsBefore + 1);
    EXPECT_EQ(undoDepth(), 1);
    // One undo goes straight back to the default 0.12, not to a value passed on the way.
    EXPECT_EQ(state().settings.padding, 0.12);
}

TEST_F(EditorInspectorTest, FrameTitle_TypingIsOneUndoStep_ByEnterOrByATabSwitch)
{
    click(QStringLiteral("Frame"));
    EXPECT_TRUE(state().settings.browserFrame);
    QLineEdit* title = named<QLineEdit>(QStringLiteral("Frame title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->parentWidget()->objectName(), QStringLiteral("frame-title"));
    title->setFocus();
    title->selectAll();
    QTest::keyClicks(title, QStringLiteral("Release notes"));
    // Checked before Enter: each typed letter goes into the state at once, and Enter only closes
    // the run of typing into one undo step.
    EXPECT_EQ(state().settings.frameTitle, QStringLiteral("Release notes"));
    QTest::keyClick(title, Qt::Key_Return);

    title->setFocus();
    QTest::keyClicks(title, QStringLiteral(" v2"));
    // Opening another tab takes the focus from the title, and that closes the run of typing just
    // as Enter does.
    inspector->tapTab(1);
    EXPECT_FALSE(title->hasFocus());
    EXPECT_EQ(state().settings.frameTitle, QStringLiteral("Release notes v2"));
    EXPECT_EQ(undoDepth(), 3) << "the switch, then one step per typing";
}

TEST_F(EditorInspectorTest, FrameSwitch_OffRemovesTheTitle_OnShowsTheStoredOne)
{
    // The title lives in the settings, not in the field, so switching the frame off hides the
    // field without losing the text.
    given({.browserFrame = true, .frameTitle = QStringLiteral("Kept")});
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("Frame title"))->text(), QStringLiteral("Kept"));
    click(QStringLiteral("Frame"));
    EXPECT_FALSE(named<QLineEdit>(QStringLiteral("Frame title")));
    click(QStringLiteral("Frame"));
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("Frame title"))->text(), QStringLiteral("Kept"));
}

// A browser shows its address field in place of the title; a phone neither;
// each choice one step.
TEST_F(EditorInspectorTest, FrameKinds_BrowserTakesAnAddress_PhoneNoText_DarkForEach)
{
    click(QStringLiteral("Frame"));
    click(QStringLiteral("Browser"));
    // The kind is stored as a number: 1 is the browser and 2 the phone.
    EXPECT_EQ(state().settings.frameKind, 1);
    EXPECT_FALSE(named<QLineEdit>(QStringLiteral("Frame title")));
    QLineEdit* address = named<QLineEdit>(QStringLiteral("Address"));
    ASSERT_TRUE(address);
    // The address has a text of its own from the start, separate from the frame's title.
    EXPECT_EQ(address->text(), QStringLiteral("example.com"));
    address->setFocus();
    address->selectAll();
    QTest::keyClicks(address, QStringLiteral("docs.example.org/start"));
    QTest::keyClick(address, Qt::Key_Return);
    EXPECT_EQ(state().settings.frameUrl, QStringLiteral("docs.example.org/start"));
    click(QStringLiteral("Dark"));
    EXPECT_TRUE(state().settings.frameDark);
    click(QStringLiteral("Phone"));
    EXPECT_EQ(state().settings.frameKind, 2);
    EXPECT_FALSE(named<QLineEdit>(QStringLiteral("Address")));
    EXPECT_FALSE(named<QLineEdit>(QStringLiteral("Frame title")));
    EXPECT_EQ(undoDepth(), 5) << "the switch, the kind, the address, the shade, the kind";
}

TEST_F(EditorInspectorTest, ImageTab_RotationWrapsRestoreAndTheAlignmentPad)
{
    inspector->tapTab(1);
    click(QStringLiteral("90° left"));
    // Rotation counts quarter turns to the right and wraps within 0 to 3: one turn left from 0
    // gives 3, and one turn right from 3 gives 0 again.
    EXPECT_EQ(state().settings.rotation, 3);
    click(QStringLiteral("90° right"));
    EXPECT_EQ(state().settings.rotation, 0);
    // Undoing both turns here also empties the history, so a step seen after "Restore original
    // framing" could only come from that button.
    const int before = undoDepth();
    click(QStringLiteral("Restore original framing"));
    EXPECT_FALSE(state().canUndo) << "nothing to restore: no step";
    EXPECT_EQ(before, 2);

    // The pad's nine places stand for the values -1, 0 and 1 on each axis: -1 is left or top, 1 is
    // right or bottom. The default 0 and 0 checks the middle one.
    EXPECT_TRUE(named<QAbstractButton>(QStringLiteral("Align center middle"))->isChecked());
    QSlider* horizontal = named<QSlider>(QStringLiteral("Horizontal"));
    horizontal->setFocus();
    QTest::keyClick(horizontal, Qt::Key_End);  // +100
    EXPECT_EQ(state().settings.alignX, 1.0);
    EXPECT_TRUE(named<QAbstractButton>(QStringLiteral("Align right middle"))->isChecked());
    // positionFor turns a percentage into the slider's own position, which is not the same number.
    // 37 gives an alignment of 0.37, which lies on none of the pad's places.
    horizontal->setValue(static_cast<StudioSlider*>(horizontal)->positionFor(37));  // as a drag to there reports it
    EXPECT_DOUBLE_EQ(state().settings.alignX, 0.37);
    for (QAbstractButton* cell : inspector->findChildren<QAbstractButton*>()) {
        if (cell->accessibleName().startsWith(QStringLiteral("Align "))) {
            EXPECT_FALSE(cell->isChecked());
        }
    }
    // One click on the pad sets both axes, including the one the slider did not touch.
    click(QStringLiteral("Align left top"));
    EXPECT_EQ(state().settings.alignX, -1.0);
    EXPECT_EQ(state().settings.alignY, -1.0);
    click(QStringLiteral("Align center middle"));
    EXPECT_TRUE(named<QAbstractButton>(QStringLiteral("Align center middle"))->isChecked());
}

// The crop sliders cut the sides their names say, as the picture is shown:
// after a quarter turn to the right, "Top edge" cuts what was the left.
TEST_F(EditorInspectorTest, ImageTab_CropEdgesFollowTheSidesAsShown)
{
    inspector->tapTab(1);
    const auto drag = [this](const char* name, int percent) {
        auto* slider = static_cast<StudioSlider*>(named<QSlider>(QString::fromUtf8(name)));
        ASSERT_TRUE(slider) << name;
        // Percentages go through positionFor because the slider's position is not a percentage.
        slider->setValue(slider->positionFor(percent));
    };
    drag("Top edge", 10);
    EXPECT_DOUBLE_EQ(state().settings.cropTop, 0.10);
    click(QStringLiteral("90° right"));
    drag("Top edge", 20);
    // A quarter turn to the right carries the source's left side to the top, so the same slider
    // now writes cropLeft, and the 10% cut earlier stays with the source's top.
    EXPECT_DOUBLE_EQ(state().settings.cropLeft, 0.20) << "the source's left is shown at the top";
    EXPECT_DOUBLE_EQ(state().settings.cropTop, 0.10);
    EXPECT_EQ(named<QSlider>(QStringLiteral("Right edge"))->value(),
              static_cast<StudioSlider*>(named<QSlider>(QStringLiteral("Right edge")))->positionFor(10))
        << "the source's top is shown on the right";
    click(QStringLiteral("90° right"));
    drag("Left edge", 5);
    EXPECT_DOUBLE_EQ(state().settings.cropRight, 0.05) << "upside down, the source's right is on the left";

    // The rule itself, for every turn.
    for (std::int64_t turns = 0; turns < 4; ++turns) {
        for (const ShownSide side : {ShownSide::Top, ShownSide::Right, ShownSide::Bottom, ShownSide::Left}) {
            // Needs the sides numbered clockwise: two on is the opposite side, and three on is the
            // one before, as from Top to Left.
            const ShownSide opposite = ShownSide((int(side) + 2) % 4);
            EXPECT_NE(cropShownAt(side, turns), cropShownAt(opposite, turns));
            // One more turn to the right brings to each side what the side before it showed: Top
            // then shows what Left did. The last round asks for a fourth turn, so the rule has to
            // wrap as well.
            EXPECT_EQ(cropShownAt(side, turns + 1), cropShownAt(ShownSide((int(side) + 3) % 4), turns));
        }
    }
    // The relations above would also hold if all the sides were shifted alike; this one fixed
    // point rules that out.
    EXPECT_EQ(cropShownAt(ShownSide::Top, 0), &EditorSettings::cropTop);
}

TEST_F(EditorInspectorTest, CanvasTab_PresetsSwapAndTypedSides)
{
    inspector->tapTab(2);
    QAbstractButton* classic = named<QAbstractButton>(QStringLiteral("Classic 4:3"));
    QAbstractButton* large = named<QAbstractButton>(QStringLiteral("Large 4:3"));
    EXPECT_TRUE(classic->isChecked());
    QTest::mouseClick(large, Qt::LeftButton);
    EXPECT_EQ(state().settings.width, 2400);
    EXPECT_TRUE(large->isChecked());
    EXPECT_FALSE(classic->isChecked());
    // The checked state must reach assistive tools too, not only the drawing of the tile.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(large)->state().checked);

    click(QStringLiteral("Story 9:16"));
    click(QStringLiteral("Swap dimensions"));
    // The story is 1080 wide and 1920 high, so the swap gives 1920 by 1080.
    EXPECT_EQ(state().settings.width, 1920);
    EXPECT_EQ(state().settings.height, 1080);
    // 1920 × 1080 is no size of the first group's, but it is a slide's.
    for (QAbstractButton* tile : inspector->findChildren<QAbstractButton*>()) {
        // A colon in the name marks the tiles named by a ratio, as in "Story 9:16"; those named by
        // their pixels have none.
        if (tile->accessibleName().contains(QLatin1Char(':'))) {
            EXPECT_FALSE(tile->isChecked()) << tile->accessibleName().toStdString();
        }
    }
    EXPECT_TRUE(named<QAbstractButton>(QStringLiteral("Slide 1920 × 1080"))->isChecked());
    click(QStringLiteral("Social card 1200 × 630"));
    EXPECT_EQ(state().settings.width, 1200);
    EXPECT_EQ(state().settings.height, 630);
    EXPECT_TRUE(named<QAbstractButton>(QStringLiteral("Social card 1200 × 630"))->isChecked());
    EXPECT_FALSE(named<QAbstractButton>(QStringLiteral("Slide 1920 × 1080"))->isChecked());
    click(QStringLiteral("Story 9:16"));
    click(QStringLiteral("Swap dimensions"));

    // Blanks around the number are dropped, and the field is rewritten without them.
    enter(QStringLiteral("Width"), QStringLiteral(" 2000 "));
    EXPECT_EQ(state().settings.width, 2000);
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("Width"))->text(), QStringLiteral("2000"));
    // 255 and 4097 lie just outside the range of 256 to 4096, and "12a" is no number. A refused
    // entry leaves the last good width in the state.
    for (const char* bad : {"255", "4097", "", "12a"}) {
        enter(QStringLiteral("Width"), QString::fromUtf8(bad));
        EXPECT_EQ(errorUnder(QStringLiteral("Width")), QStringLiteral("256–4096 px")) << bad;
        EXPECT_EQ(state().settings.width, 2000) << bad;
    }
    // A hexadecimal number is accepted: 0x400 is 1024. Entering it also moves the focus away from
    // the Width field, which still held a refused text.
    enter(QStringLiteral("Height"), QStringLiteral("0x400"));
    EXPECT_EQ(state().settings.height, 1024);

    // A refused text gives way to the state once the field is left: a preset
    // shows its sides, even one that changes nothing.
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("Width"))->text(), QStringLiteral("2000"));
    click(QStringLiteral("Square 1:1"));
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("Width"))->text(), QStringLiteral("1200"));
    EXPECT_TRUE(errorUnder(QStringLiteral("Width")).isEmpty());
    // A widget has the keyboard focus only in the active window, and the steps below turn on the
    // field losing it.
    inspector->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(inspector.get()));
    enter(QStringLiteral("Width"), QStringLiteral("100"));
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("Width"))->text(), QStringLiteral("100")) << "kept while it is mended";
    // The square is already chosen, so the click changes no setting and no new state would refresh
    // the field; the loss of focus has to bring 1200 back.
    named<QAbstractButton>(QStringLiteral("Square 1:1"))->setFocus(Qt::MouseFocusReason);  // as a click gives it
    click(QStringLiteral("Square 1:1"));
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("Width"))->text(), QStringLiteral("1200"));

    // Leaving the tab drops the rejected text.
    enter(QStringLiteral("Width"), QStringLiteral("99"));
    inspector->tapTab(0);
    inspector->tapTab(2);
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("Width"))->text(), QStringLiteral("1200"));
    EXPECT_TRUE(errorUnder(QStringLiteral("Width")).isEmpty());

    // A size that belongs to no ratio tile leaves them all unchecked.
    given({.width = 1700, .height = 1200});
    for (QAbstractButton* tile : inspector->findChildren<QAbstractButton*>()) {
        if (tile->accessibleName().contains(QLatin1Char(':'))) {
            EXPECT_FALSE(tile->isChecked());
        }
    }
}

// "Original size": the canvas follows the picture (a @2x one at half its
// pixels) through crops and padding, until a size is chosen or typed.
TEST_F(EditorInspectorTest, CanvasTab_ASizeKeptByName_IsListedPickedAndForgotten)
{
    QTemporaryDir dir;
    // Built anew so that the kept sizes come from a file in this test's own folder, named before
    // the first settings are shown. The fixture's subscription reaches the new inspector through
    // the same member.
    inspector.reset();
    inspector = std::make_unique<EditorInspector>(*cubit, [this] { return cubit->state().settings; });
    inspector->setKeptSizesFile(dir.filePath(QStringLiteral("kept.ini")));
    inspector->setSettings(state().settings);
    inspector->resize(EditorInspector::kWidth, 900);
    inspector->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(inspector.get()));
    inspector->tapTab(2);
    given({.width = 1500, .height = 500});
    // findChild also returns hidden widgets, unlike named(), so the group can be asked whether it
    // shows.
    EXPECT_FALSE(inspector->findChild<QWidget*>(QStringLiteral("canvas-kept-sizes"))->isVisible()) << "none kept yet";

    click(QStringLiteral("Keep this size…"));
    // The click returns while the dialog is still open, which lets the test find it, fill it in
    // and accept it. The name it suggests is the size itself.
    auto* naming = inspector->window()->findChild<QInputDialog*>(QStringLiteral("keep-size-dialog"));
    ASSERT_TRUE(naming);
    EXPECT_EQ(naming->textValue(), QStringLiteral("1500 × 500"));
    naming->setTextValue(QStringLiteral("Team banner"));
    naming->accept();
    QAbstractButton* kept = named<QAbstractButton>(QStringLiteral("Team banner 1500 × 500"));
    ASSERT_TRUE(kept);
    // The new tile is checked at once, since the canvas already has the size it was made from.
    EXPECT_TRUE(kept->isChecked());

    click(QStringLiteral("Classic 4:3"));
    EXPECT_FALSE(kept->isChecked());
    QTest::mouseClick(kept, Qt::LeftButton);
    EXPECT_EQ(state().settings.width, 1500);
    EXPECT_EQ(state().settings.height, 500);
    // Kept in the file: read again by the next inspector.
    QSettings file(dir.filePath(QStringLiteral("kept.ini")), QSettings::IniFormat);
    ASSERT_EQ(KeptSizes::read(file).size(), 1);

    kept->setFocus();
    QTest::keyClick(kept, Qt::Key_Delete);
    // Waited for, as the tile need not be gone by the time the key press returns.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !named<QAbstractButton>(QStringLiteral("Team banner 1500 × 500")); }));
    QSettings after(dir.filePath(QStringLiteral("kept.ini")), QSettings::IniFormat);
    EXPECT_TRUE(KeptSizes::read(after).isEmpty());
}

TEST_F(EditorInspectorTest, CanvasTab_OriginalSize_FollowsThePictureUntilASizeIsChosen)
{
    givenImage(QStringLiteral("term@2x.png"), {1600, 1000});
    inspector->tapTab(2);
    click(QStringLiteral("Original size"));
    EXPECT_TRUE(state().settings.originalSize);
    // At @2x the picture counts as 800 by 500. The result fits a padding of 12% of the canvas's
    // shorter side: 500 / (1 - 2 × 0.12) is 657.9, so each margin is 78.9 and the width is 957.9,
    // rounded to 958 by 658.
    EXPECT_EQ(QSize(int(state().settings.width), int(state().settings.height)), QSize(958, 658));
    EXPECT_TRUE(named<QAbstractButton>(QStringLiteral("Original size"))->isChecked());
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("Width"))->text(), QStringLiteral("958"));
    cubit->update(state().settings.copyWith({.padding = 0.0}));
    // Without padding the canvas is the picture alone, at half its pixels.
    EXPECT_EQ(QSize(int(state().settings.width), int(state().settings.height)), QSize(800, 500));
    cubit->undo();
    // A single undo brings back the canvas too: the followed size changes in the same step as the
    // padding that caused it.
    EXPECT_EQ(state().settings.width, 958);

    enter(QStringLiteral("Width"), QStringLiteral("1000"));
    // Typing one side is enough to stop following; the flag goes off and the typed width stays.
    EXPECT_FALSE(state().settings.originalSize);
    EXPECT_EQ(state().settings.width, 1000);
    EXPECT_FALSE(named<QAbstractButton>(QStringLiteral("Original size"))->isChecked());
    click(QStringLiteral("Original size"));
    click(QStringLiteral("Wide 16:9"));
    EXPECT_FALSE(state().settings.originalSize);
    EXPECT_EQ(state().settings.width, 1600);
}

TEST_F(EditorInspectorTest, RefreshFromNewSettings_RecordsNothing)
{
    // Differs from the defaults on all three tabs, so a control that reported its refresh as an
    // edit would show up in the cubit below.
    EditorSettings other = state().settings.copyWith(
        {.width = 2400, .height = 1800, .colorA = 0xFF112233, .gradient = false, .padding = 0.2, .browserFrame = true,
         .frameTitle = QStringLiteral("x"), .rotation = 2, .fill = true, .alignX = 0.5});
    // Given to the inspector alone, past the cubit, so the cubit's settings must still be the
    // defaults at the end.
    inspector->setSettings(other);
    for (int tab = 0; tab < 3; ++tab) inspector->tapTab(tab);
    EXPECT_FALSE(state().canUndo);
    EXPECT_EQ(state().settings, EditorSettings{});
}

TEST_F(EditorInspectorTest, TabSwitch_EndsTheGestureAndKeepsEachListsScroll)
{
    // Low enough for the Style tab to overflow and have something to scroll; handling the pending
    // events lets the new height reach the layout first.
    inspector->resize(EditorInspector::kWidth, 300);
    QCoreApplication::processEvents();
    QScrollArea* style = inspector->list(0);
    EXPECT_EQ(style->objectName(), QStringLiteral("inspector-0"));
    ASSERT_GT(style->verticalScrollBar()->maximum(), 0);
    style->verticalScrollBar()->setValue(120);
    inspector->tapTab(2);
    EXPECT_FALSE(style->isVisible());
    inspector->tapTab(0);
    EXPECT_EQ(style->verticalScrollBar()->value(), 120);

    // A change made during a gesture becomes an undo step when the gesture ends, and here only the
    // tap on the tab can end it.
    cubit->beginGesture();
    cubit->update(state().settings.copyWith({.padding = 0.2}));
    inspector->tapTab(0);  // the open tab again: still ends the gesture
    EXPECT_TRUE(state().canUndo);
}

TEST_F(EditorInspectorTest, Keyboard_ReachesTheControlsAndSpacePicksThem)
{
    QAbstractButton* solid = named<QAbstractButton>(QStringLiteral("Solid"));
    // The focus is set directly, which works whatever the focus policy; that the Tab key can reach
    // these controls is checked apart, at the end.
    solid->setFocus();
    QTest::keyClick(solid, Qt::Key_Space);
    EXPECT_FALSE(state().settings.gradient);
    QAbstractButton* imageTab = named<QAbstractButton>(QStringLiteral("Image"));
    imageTab->setFocus();
    QTest::keyClick(imageTab, Qt::Key_Return);
    EXPECT_EQ(inspector->openTab(), 1);
    QAbstractButton* cell = named<QAbstractButton>(QStringLiteral("Align left bottom"));
    cell->setFocus();
    QTest::keyClick(cell, Qt::Key_Space);
    EXPECT_EQ(state().settings.alignY, 1.0);
    for (QWidget* control : {static_cast<QWidget*>(solid), static_cast<QWidget*>(cell)}) {
        EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus);
    }
}

}  // namespace
}  // namespace pexiltrove

namespace pexiltrove {
namespace {

// The Images section on the real editor, its hooks wired as the page wires them.
class ImagesSectionTest : public EditorInspectorTest {
protected:
    void SetUp() override
    {
        EditorInspectorTest::SetUp();
        // The first hook, for adding, does nothing; choosing, moving and removing go to the
        // cubit's shots, and the list changes only when the new state comes back.
        inspector->setShotHooks([] {}, [this](int i) { cubit->shots().select(i); }, [this](int from, int to) { cubit->shots().move(from, to); },
                                [this](int i) { cubit->shots().remove(i); });
        // Each state is turned into what the section shows: the images in order and the index of
        // the one being edited.
        shots = cubit->listen([this](const EditorPageState& s) {
            ShotsShown shown{.images = {}, .edited = s.shotIndex};
            for (const Shot& shot : s.shots) shown.images.push_back(shot.image);
            inspector->setShots(shown);
        });
        // The Images section sits on the Image tab, and named() would not find its buttons on a
        // closed one.
        inspector->tapTab(1);
    }
    void TearDown() override
    {
        // Dropped before the base's part, which destroys the inspector this listener calls into.
        shots.reset();
        EditorInspectorTest::TearDown();
    }

    // Found by object name and even when hidden, so a test can ask whether it is visible.
    QListWidget* list() const { return inspector->findChild<QListWidget*>(QStringLiteral("images-list")); }
    // The point is in the viewport's coordinates, so mouse events using it must go to the list's
    // viewport, not to the list.
    QPoint itemCentre(int row) const { return list()->visualItemRect(list()->item(row)).center(); }

    Subscription shots;
};

TEST_F(ImagesSectionTest, ChosenMovedDraggedAndRemoved_TheArrangementShownOnlyForSeveral)
{
    givenImage();
    EXPECT_FALSE(list()->isVisible());
    EXPECT_TRUE(named<QAbstractButton>(QStringLiteral("Add image…")));
    EXPECT_FALSE(named<QAbstractButton>(QStringLiteral("Grid"))) << "one image: nothing to arrange";

    QStringList paths;
    for (const QColor& colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
        // The colour's name without its # makes the file name: red is read from /in/ff0000.png.
        paths << QStringLiteral("/in/%1.png").arg(colour.name().mid(1));
        media->files[paths.back()] = testimages::encoded({30, 20}, colour);
    }
    await(cubit->shots().combine(paths));
    // Three, not four: the combined images take the place of the one that was open.
    ASSERT_EQ(list()->count(), 3);
    EXPECT_TRUE(list()->isVisible());
    // The pixel lies inside the 30 by 20 picture; setting its alpha to full makes it comparable
    // with QColor::rgb(), which is opaque.
    const auto centre = [](const ImageHandle& image) { return image->image().pixel(10, 10) | 0xFF000000u; };

    click(QStringLiteral("Grid"));
    EXPECT_EQ(state().settings.arrangement, std::int64_t(Arrangement::Grid));
    click(QStringLiteral("Row"));
    click(QStringLiteral("Bottom"));  // the row's words: top, middle, bottom
    EXPECT_EQ(state().settings.cardAlign, 1.0);

    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, itemCentre(2));
    // The order is red, green, blue, so row 2 is the blue one. Moving it earlier gives red, blue,
    // green, with the edited index going along from 2 to 1.
    EXPECT_EQ(state().shotIndex, 2);
    EXPECT_EQ(centre(state().image), QColor(Qt::blue).rgb());
    click(QStringLiteral("Move earlier"));
    EXPECT_EQ(state().shotIndex, 1);
    EXPECT_EQ(list()->currentRow(), 1) << "the list follows the edited one";

    // Dragged onto the first image's place: it goes there.
    QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, itemCentre(1));
    // A first move of 20 pixels within the row makes the press count as a drag before the pointer
    // reaches its target.
    QTest::mouseMove(list()->viewport(), itemCentre(1) + QPoint(20, 0));
    QTest::mouseMove(list()->viewport(), itemCentre(0));
    QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, itemCentre(0));
    // The order is now blue, red, green: the dragged image is still the edited one, at its new
    // index 0.
    EXPECT_EQ(state().shotIndex, 0);
    EXPECT_EQ(centre(state().image), QColor(Qt::blue).rgb());
    EXPECT_EQ(centre(state().shots[1].image), QColor(Qt::red).rgb()) << "the red one after it";
    EXPECT_EQ(state().undoName, QStringLiteral("Arrange images"));

    click(QStringLiteral("Remove image"));
    EXPECT_EQ(list()->count(), 2);
    // With blue gone, red moves up to index 0 and is edited next; removing it too leaves green
    // alone, and a single image shows neither the list nor a button to remove it.
    EXPECT_EQ(centre(state().image), QColor(Qt::red).rgb()) << "the next one edited";
    click(QStringLiteral("Remove image"));
    EXPECT_FALSE(list()->isVisible());
    EXPECT_FALSE(named<QAbstractButton>(QStringLiteral("Remove image")));
}

}  // namespace
}  // namespace pexiltrove
