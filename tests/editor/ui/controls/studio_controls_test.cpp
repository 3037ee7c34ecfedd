/*
 * Tests the inspector's controls and their text parsing one by one, without an editor behind them.
 * Callbacks and a recording sink collect what each control reports. A shared rule runs through the
 * tests: a value set by code is shown but not reported, while a user's action is reported.
 * Otherwise showing a new state would itself count as an edit. Tests that click, type or need
 * focus show their widget first and wait for its window.
 */
#include "editor/state/settings_sink.h"
#include "editor/ui/controls/studio_adjust.h"
#include "editor/ui/controls/studio_field.h"
#include "editor/ui/controls/studio_segments.h"

#include "theme/app_theme.h"

#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

// The controls as the app shows them: on the theme's style (a press on a
// slider's track starts a drag there).
class ThemeEnvironment final : public ::testing::Environment {
public:
    // The application is looked up here and not in a constructor, because the environment object
    // is created during static initialisation, before main has made an application.
    void SetUp() override { AppTheme::apply(*qobject_cast<QApplication*>(QCoreApplication::instance())); }
};
// Registration happens as a side effect of initialising this variable, which nothing reads.
// GoogleTest takes ownership of the environment and runs its SetUp before the first test.
[[maybe_unused]] const auto* const kTheme = ::testing::AddGlobalTestEnvironment(new ThemeEnvironment);

// Records what a control asked of the editor.
class RecordingSink final : public SettingsSink {
public:
    // The settings themselves are ignored: the tests look at which calls came and in what order.
    void update(const EditorSettings&) override { calls.append(QStringLiteral("update")); }
    void beginGesture() override { calls.append(QStringLiteral("begin")); }
    void endGesture() override { calls.append(QStringLiteral("end")); }
    QStringList calls;
};

// Both limits are included, so 256 and 4096 pass while 255 and 4097 do not. A 0x prefix is read as
// hexadecimal, 0x400 being 1024, and a number too large for an int gives no value instead of
// wrapping round.
TEST(StudioControls, CanvasSide_AcceptsWholeNumbersFrom256To4096)
{
    const struct {
        const char* text;
        std::optional<int> side;
    } cases[] = {
        {"2000", 2000}, {"256", 256},       {"4096", 4096},        {"255", {}},    {"4097", {}},
        {"", {}},       {"12a", {}},        {"20 00", {}},         {"0x400", 1024}, {"0X1000", 4096},
        {"+300", 300},  {"-300", {}},       {"1600.0", {}},        {"0x", {}},      {"99999999999999999999", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseWholeNumber(QString::fromUtf8(c.text), 256, 4096), c.side) << c.text;
}

TEST(StudioControls, HexColour_SixDigitsWithAnOptionalHash)
{
    const struct {
        const char* text;
        std::optional<quint32> colour;
    } cases[] = {
        {"#abc123", 0xABC123u}, {"ABC123", 0xABC123u}, {"000000", 0u}, {"abc12", {}},
        {"abc1234", {}},        {"abcg12", {}},        {"##abc123", {}}, {"#ABC12", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseHexColour(QString::fromUtf8(c.text)), c.colour) << c.text;
    // The alpha byte is dropped and the rest padded to six digits, so 0xFF00000A reads 00000A and
    // not A.
    EXPECT_EQ(ColorField::digits(0xFFDCE7FFu), QStringLiteral("DCE7FF"));
    EXPECT_EQ(ColorField::digits(0xFF00000Au), QStringLiteral("00000A"));
}

TEST(StudioControls, Badge_RoundsHalvesAwayFromZeroAndKeepsTheSuffix)
{
    EXPECT_EQ(formatBadge(2.46, 1, QStringLiteral("%")), QStringLiteral("2.5%"));
    EXPECT_EQ(formatBadge(2.45, 1, QStringLiteral("%")), QStringLiteral("2.5%"));
    EXPECT_EQ(formatBadge(12, 0, QStringLiteral("%")), QStringLiteral("12%"));
    // A half goes away from zero, so -0.5 becomes -1, while -0.2 must read 0 without a minus sign.
    EXPECT_EQ(formatBadge(-0.5, 0, QString()), QStringLiteral("-1"));
    EXPECT_EQ(formatBadge(-0.2, 0, QString()), QStringLiteral("0"));
    EXPECT_EQ(formatBadge(135, 0, QStringLiteral("°")), QStringLiteral("135°"));
}

TEST(StudioControls, Adjust_ProgrammaticValuesReportNothingAndTheBadgeIsUnclamped)
{
    RecordingSink sink;
    QList<double> reported;
    StudioAdjust adjust({.label = QStringLiteral("Corner radius"), .suffix = QStringLiteral("%"), .min = 0, .max = 12, .decimals = 1},
                        sink, [&](double v) { reported.append(v); });
    adjust.setValue(2.5);
    // 15 lies beyond the maximum of 12. The badge tells the real value and the slider stops at its
    // end, with no report that would write 12 back.
    adjust.setValue(15.0);
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_TRUE(sink.calls.isEmpty());
    EXPECT_EQ(adjust.badgeText(), QStringLiteral("15.0%"));
    EXPECT_EQ(adjust.slider()->value(), adjust.slider()->maximum());
    adjust.setValue(2.46);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(adjust.slider());
    ASSERT_TRUE(accessible);
    // A screen reader gets the label together with the rounded badge, not the raw position of the
    // slider.
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("Corner radius 2.5%"));
    EXPECT_EQ(accessible->role(), QAccessible::Slider);
}

TEST(StudioControls, Adjust_ADragIsOneGesture_EachKeyPressIsOneChange)
{
    RecordingSink sink;
    QList<double> reported;
    StudioAdjust adjust({.label = QStringLiteral("Padding"), .suffix = QStringLiteral("%"), .min = 0, .max = 30, .decimals = 0},
                        sink, [&](double v) { reported.append(v); });
    adjust.resize(280, 50);
    adjust.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&adjust));
    QSlider* slider = adjust.slider();
    const int y = slider->height() / 2;
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(20, y));
    for (int x = 40; x <= 200; x += 40) QTest::mouseMove(slider, QPoint(x, y));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(200, y));
    // Five moves are sent, but only a minimum is asked for, so the test does not depend on how
    // many of them change the value.
    ASSERT_GE(reported.size(), 3);
    EXPECT_EQ(sink.calls.first(), QStringLiteral("begin"));
    EXPECT_EQ(sink.calls.last(), QStringLiteral("end"));
    EXPECT_EQ(sink.calls.count(QStringLiteral("begin")), 1);

    sink.calls.clear();
    reported.clear();
    slider->setFocus();
    // A known start for the keys, traced from 12: right gives 13, page up 23, page down 13, End 30
    // and Home 0.
    adjust.setValue(12);
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_PageUp);
    QTest::keyClick(slider, Qt::Key_PageDown);
    QTest::keyClick(slider, Qt::Key_End);
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(reported, (QList<double>{13, 23, 13, 30, 0})) << "a key moves one badge digit, a page ten, Home and End to the ends";
    EXPECT_TRUE(sink.calls.isEmpty()) << "no gesture: each key press is its own change";
}

TEST(StudioControls, Segments_ReportOnlyTaps_AlsoOfTheSelectedOne)
{
    QStringList picked;
    StudioSegments<QString> segments({{QStringLiteral("png"), QStringLiteral("PNG")}, {QStringLiteral("jpeg"), QStringLiteral("JPEG")}},
                                     [&](const QString& value) { picked.append(value); });
    segments.resize(240, 34);
    segments.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&segments));
    segments.setSelected(QStringLiteral("jpeg"));
    EXPECT_TRUE(picked.isEmpty());
    // Option 1 is selected already and its click must still be reported, so a caller can react to
    // a second tap.
    QTest::mouseClick(segments.option(1), Qt::LeftButton);
    QTest::mouseClick(segments.option(0), Qt::LeftButton);
    EXPECT_EQ(picked, (QStringList{QStringLiteral("jpeg"), QStringLiteral("png")}));
    // A tap reports; the selection is the caller's to change.
    EXPECT_TRUE(segments.option(1)->isChecked());
    segments.option(0)->setFocus();
    QTest::keyClick(segments.option(0), Qt::Key_Return);
    QTest::keyClick(segments.option(0), Qt::Key_Space);
    // Two clicks and two key presses make four: Return and Space both count as a tap.
    EXPECT_EQ(picked.size(), 4);
    QAccessibleInterface* option = QAccessible::queryAccessibleInterface(segments.option(1));
    EXPECT_TRUE(option->state().checked);
    EXPECT_EQ(option->text(QAccessible::Name), QStringLiteral("JPEG"));
}

// A label steps down a size before it is cut: "Transparent" in a narrow inspector.
TEST(StudioControls, Segments_ALabelThatFitsASmallerSizeIsNeverCut)
{
    StudioSegments<int> segments({{0, QStringLiteral("Gradient")}, {1, QStringLiteral("Solid")}, {2, QStringLiteral("Transparent")}},
                                 [](int) {});
    segments.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&segments));
    QFont smallest = segments.option(2)->font();
    // Ten pixels is the size at which the text is measured, so the loop starts at the width where
    // the label just fits in its smallest form.
    smallest.setPixelSize(10);
    const int needed = int(std::ceil(QFontMetricsF(smallest, segments.option(2)).boundingRect(QStringLiteral("Transparent")).width()));
    // Three segments share the width, each needing the text plus 8 pixels, with 6 more for the
    // whole row. A text 60 pixels wide would start the loop at 3 × 68 + 6 = 210.
    for (int width = 3 * (needed + 8) + 6; width <= 320; ++width) {
        segments.resize(width, 34);
        (void)segments.grab();  // paints, and so decides how each label is shown
        EXPECT_FALSE(segments.option(2)->property("textCut").toBool()) << "at " << width;
    }
}

TEST(StudioControls, Field_MirrorsTheValue_ARefusedTextStaysOnlyWhileBeingMended)
{
    QStringList committed;
    QWidget window;  // first: it goes last, after the fields it holds
    StudioField field({.label = QStringLiteral("Width"),
                       .mode = StudioField::Mode::Size,
                       .onCommit = [&](const QString& text) { committed.append(text); },
                       .onFocus = {},
                       .onBlur = {},
                       .range = {256, 4096}});
    QLineEdit other;  // somewhere for the focus to go
    auto* column = new QVBoxLayout(&window);
    column->addWidget(&field);
    column->addWidget(&other);
    window.show();
    // Focus moves only in an active window, and the refusal and recovery steps below depend on the
    // field gaining and losing it.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field.setValue(QStringLiteral("1600"));
    EXPECT_EQ(field.edit()->text(), QStringLiteral("1600"));
    field.edit()->setFocus();
    field.edit()->selectAll();
    QTest::keyClicks(field.edit(), QStringLiteral("12a"));
    QTest::keyClick(field.edit(), Qt::Key_Return);
    // A refused text shows the allowed range as its error and does not reach the commit callback.
    EXPECT_EQ(field.error(), QStringLiteral("256–4096 px"));
    EXPECT_TRUE(committed.isEmpty());
    EXPECT_TRUE(field.edit()->hasFocus()) << "kept, to be mended";

    field.setValue(QStringLiteral("1600"));  // the same value: what is being typed stays
    EXPECT_EQ(field.edit()->text(), QStringLiteral("12a"));
    other.setFocus();  // left: the last good value comes back, the reason stays
    EXPECT_EQ(field.edit()->text(), QStringLiteral("1600"));
    EXPECT_EQ(field.error(), QStringLiteral("256–4096 px"));
    field.edit()->setText(QStringLiteral("12a"));  // however it got there, unfocused it mirrors the state
    field.setValue(QStringLiteral("1600"));
    EXPECT_EQ(field.edit()->text(), QStringLiteral("1600"));

    field.setValue(QStringLiteral("1200"));  // a new value replaces it
    EXPECT_EQ(field.edit()->text(), QStringLiteral("1200"));
    // A replaced text leaves the caret at its end, after the four digits of 1200.
    EXPECT_EQ(field.edit()->cursorPosition(), 4);
    EXPECT_TRUE(field.error().isEmpty());

    field.edit()->setText(QStringLiteral(" 2000 "));
    // Commits directly, without a key press; the surrounding spaces are trimmed before the number
    // is passed on.
    field.commit();
    EXPECT_EQ(committed, QStringList{QStringLiteral("2000")});
    field.edit()->setText(QStringLiteral("1080"));
    field.edit()->setCursorPosition(2);
    field.setValue(QStringLiteral("1080"));  // what the user typed: the caret stays
    // The field already holds this text, so it must not be set again: that would send the caret
    // from 2 to the end and disturb someone typing in the middle.
    EXPECT_EQ(field.edit()->cursorPosition(), 2);
}

TEST(StudioControls, LiveField_PassesEveryEditAndKeepsAHundredUnits)
{
    QStringList edits;
    int focus = 0;
    int blur = 0;
    StudioField field({.label = QStringLiteral("Frame title"),
                       .mode = StudioField::Mode::LiveText,
                       .onCommit = [&](const QString& text) { edits.append(text); },
                       .onFocus = [&] { ++focus; },
                       .onBlur = [&] { ++blur; }});
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    field.edit()->setFocus();
    QTest::keyClicks(field.edit(), QStringLiteral("Hi "));
    // One report for each key, with the trailing space kept: live text is passed on as typed,
    // unlike a size, which is trimmed.
    EXPECT_EQ(edits, (QStringList{QStringLiteral("H"), QStringLiteral("Hi"), QStringLiteral("Hi ")}));
    QTest::keyClick(field.edit(), Qt::Key_Return);
    EXPECT_EQ(focus, 1);
    // Return gives up the focus, and that must be reported as a single blur, not one for the key
    // and another for the lost focus.
    EXPECT_EQ(blur, 1);
    EXPECT_FALSE(field.edit()->hasFocus());
    // 150 characters are more than the limit, so the text is cut to kMaxLiveLength instead of
    // being refused.
    field.edit()->setText(QString(150, QLatin1Char('x')));
    EXPECT_EQ(field.edit()->text().size(), StudioField::kMaxLiveLength);
}

}  // namespace
// The colour chip opens the chooser at the field's colour; what is chosen
// comes back opaque and heads the chooser's recent colours.
TEST(StudioControls, ColourField_TheChipOpensTheChooser)
{
    std::vector<quint32> changed;
    QWidget window;
    // Created with new and given a parent, so the window deletes it. The chooser is later searched
    // for among the window's children too.
    auto* field = new ColorField(QStringLiteral("From"), [&](quint32 argb) { changed.push_back(argb); }, &window);
    window.resize(240, 90);
    field->resize(220, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    field->setValue(0xFFDCE7FFu);
    QWidget* chip = field->field()->swatch();
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->accessibleName(), QStringLiteral("Choose a colour"));
    EXPECT_TRUE(chip->focusPolicy() & Qt::TabFocus);
    // The click has to return with the chooser still open; a chooser that blocked here would keep
    // the test from ever accepting it.
    QTest::mouseClick(chip, Qt::LeftButton, {}, chip->rect().center());
    auto* chooser = window.findChild<QColorDialog*>(QStringLiteral("colour-chooser"));
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->currentColor(), QColor(0xDC, 0xE7, 0xFF));
    chooser->setCurrentColor(QColor(0x12, 0x34, 0x56));
    chooser->accept();
    ASSERT_EQ(changed.size(), 1u);
    // The chosen 123456 arrives with FF in front, the opaque alpha, and exactly one change is
    // reported for the accepted dialog.
    EXPECT_EQ(changed.front(), 0xFF123456u);
    // Qt keeps the custom colours for the whole application, so this entry stays in place for
    // tests that run later in the same process.
    EXPECT_EQ(QColorDialog::customColor(0), QColor(0x12, 0x34, 0x56));
}

}  // namespace pexiltrove
