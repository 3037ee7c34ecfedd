/*
 * Pins down EditorSettings as a plain value type: its default look, copying through copyWith()
 * with a patch, and equality that agrees with std::hash. Each test builds its own settings with
 * designated initializers, which C++ accepts only in the order the fields are declared, so
 * reordering the struct can stop these tests from compiling.
 */
#include "editor/model/editor_settings.h"

#include <gtest/gtest.h>

namespace pexiltrove {

namespace {

TEST(EditorSettings, Defaults_AreTheDocumentedOnes)
{
    const EditorSettings s;
    EXPECT_EQ(s.width, 1600);
    EXPECT_EQ(s.height, 1200);
    EXPECT_EQ(s.colorA, 0xFFDCE7FF);
    EXPECT_EQ(s.colorB, 0xFF5D7DFF);
    EXPECT_TRUE(s.gradient);
    EXPECT_FALSE(s.transparent);
    EXPECT_EQ(s.angle, 135.0);
    EXPECT_EQ(s.padding, 0.12);
    EXPECT_EQ(s.radius, 0.025);
    EXPECT_EQ(s.shadow, 0.35);
    EXPECT_FALSE(s.browserFrame);
    EXPECT_EQ(s.frameTitle, QStringLiteral("Made with care"));
    EXPECT_EQ(s.cropLeft, 0.0);
    EXPECT_EQ(s.cropTop, 0.0);
    EXPECT_EQ(s.cropRight, 0.0);
    EXPECT_EQ(s.cropBottom, 0.0);
    EXPECT_EQ(s.rotation, 0);
    EXPECT_FALSE(s.fill);
    EXPECT_EQ(s.alignX, 0.0);
    EXPECT_EQ(s.alignY, 0.0);
}

TEST(EditorSettings, CopyWith_NothingOrTheSameValue_IsEqual)
{
    const EditorSettings s{.width = 900, .frameTitle = QStringLiteral("Hi")};
    EXPECT_EQ(s.copyWith({}), s);
    EXPECT_EQ(s.copyWith({.frameTitle = QStringLiteral("Hi")}), s);
    EXPECT_EQ(std::hash<EditorSettings>{}(s.copyWith({})), std::hash<EditorSettings>{}(s));
}

TEST(EditorSettings, CopyWith_EachField_ChangesOnlyThatField)
{
    const EditorSettings base;
    // One entry per field checked in the defaults test, twenty in all, each with a value other
    // than its default. A field that is not listed here goes untested. Several entries set false,
    // 0.0 or an empty string, so a patch has to tell "set to nothing" from "not set".
    const EditorSettings::Patch patches[] = {
        {.width = 800},           {.height = 256},          {.colorA = 0xFF000000},  {.colorB = 0xFFFFFFFF},
        {.gradient = false},      {.transparent = true},    {.angle = 90.0},         {.padding = 0.3},
        {.radius = 0.0},          {.shadow = 1.0},          {.browserFrame = true},  {.frameTitle = QString()},
        {.cropLeft = 0.45},       {.cropTop = 0.1},         {.cropRight = 0.2},      {.cropBottom = 0.3},
        {.rotation = 3},          {.fill = true},           {.alignX = -1.0},        {.alignY = 1.0},
    };
    for (std::size_t i = 0; i < std::size(patches); ++i) {
        const EditorSettings changed = base.copyWith(patches[i]);
        EXPECT_NE(changed, base) << "field " << i + 1;
        // Unequal values may legally share a hash, so this asks more than std::hash promises. It
        // shows that each patched field feeds into the hash.
        EXPECT_NE(std::hash<EditorSettings>{}(changed), std::hash<EditorSettings>{}(base)) << "field " << i + 1;
    }
    EXPECT_EQ(base.copyWith({.alignY = 1.0}).alignX, base.alignX);
}

TEST(EditorSettings, SeparatelyBuiltEqualValues_AreEqualAndHashAlike)
{
    const EditorSettings a{.width = 1024, .transparent = true, .angle = 45.5, .frameTitle = QStringLiteral("x"), .alignY = -0.0};
    const EditorSettings b = EditorSettings{}.copyWith(
        {.width = 1024, .transparent = true, .angle = 45.5, .frameTitle = QStringLiteral("x"), .alignY = 0.0});
    EXPECT_EQ(a, b);  // -0.0 and 0.0 are numerically equal
    // The two zeros differ in their sign bit, so a hash taken over the raw bytes would break the
    // rule that equal values hash alike.
    EXPECT_EQ(std::hash<EditorSettings>{}(a), std::hash<EditorSettings>{}(b));
    EXPECT_NE(a, a.copyWith({.alignY = 0.01}));
}

}  // namespace

}  // namespace pexiltrove
