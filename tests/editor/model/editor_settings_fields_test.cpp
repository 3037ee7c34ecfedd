/*
 * Checks the table of editor settings that describes each one by key, part and accepted values.
 * The table decides which settings a file must have, which belong to the look, the framing or the
 * placement, and which inputs are taken. partOf, onlyPart and freshFraming build patches from
 * those parts, and setChecked puts one checked value into a patch.
 */
#include "editor/model/editor_settings_fields.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace pexiltrove {
namespace {

using Part = EditorSettingsField::Part;

// Collects keys in table order, so comparing with a list checks the order as well as the contents.
std::vector<std::string> keysWhere(bool (*keep)(const EditorSettingsField&))
{
    std::vector<std::string> keys;
    for (const EditorSettingsField& f : editorSettingsFields()) {
        if (keep(f)) keys.emplace_back(f.key);
    }
    return keys;
}

// Files of the first format hold exactly these; any other setting must be
// optional, or those files would stop opening.
TEST(EditorSettingsFields, RequiredAreTheFirstFormatsTwenty_InTheirOrder)
{
    const std::vector<std::string> first{"width",   "height",     "colorA",  "colorB",       "gradient",
                                         "transparent", "angle",  "padding", "radius",       "shadow",
                                         "browserFrame", "frameTitle", "cropLeft", "cropTop", "cropRight",
                                         "cropBottom", "rotation", "fill",   "alignX",       "alignY"};
    EXPECT_EQ(keysWhere([](const EditorSettingsField& f) { return f.required(); }), first);
    // The check above would still pass with an optional setting in between; this one requires the
    // twenty to be the very start of the table.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(editorSettingsFields()[i].key, first[i]) << i;
}

TEST(EditorSettingsFields, PartsSayWhatAStyleCarriesAndWhatANewImageResets)
{
    EXPECT_EQ(keysWhere([](const EditorSettingsField& f) { return f.part == Part::Framing; }),
              (std::vector<std::string>{"cropLeft", "cropTop", "cropRight", "cropBottom", "rotation"}));
    EXPECT_EQ(keysWhere([](const EditorSettingsField& f) { return f.part == Part::Placement; }),
              (std::vector<std::string>{"fill", "alignX", "alignY"}));

    const EditorSettings turned{.padding = 0.2, .cropLeft = 0.3, .rotation = 2, .fill = true};
    const EditorSettings fresh = turned.copyWith(freshFraming());
    // Crop and rotation return to their defaults, while fill stays, because it is a placement
    // setting and not framing.
    EXPECT_EQ(fresh, (EditorSettings{.padding = 0.2, .fill = true}));
    const EditorSettings::Patch look = partOf(turned, Part::Look);
    EXPECT_EQ(look.padding, 0.2);
    // Asks whether the fields are set at all, not what they hold: a field set to 0 or false would
    // count as present and fail here.
    EXPECT_FALSE(look.cropLeft || look.rotation || look.fill);
    const EditorSettings::Patch kept = onlyPart({.padding = 0.1, .rotation = 1, .alignX = 1.0}, Part::Look);
    EXPECT_EQ(kept.padding, 0.1);
    EXPECT_FALSE(kept.rotation || kept.alignX);
}

// The one check every reader goes through: the kind, the range, whole numbers.
TEST(EditorSettingsFields, SetChecked_TakesOnlyValuesOfTheKindInRange)
{
    // Numbers arrive as doubles, even for whole settings, so 256.0 is a valid width and 256.5 is
    // not. Kinds are not converted: true is no padding, and 0.0 is no gradient.
    const struct {
        const char* key;
        SettingInput input;
        bool taken;
    } cases[] = {
        {"padding", 0.3, true},
        {"padding", 0.31, false},
        {"padding", std::numeric_limits<double>::quiet_NaN(), false},
        {"padding", true, false},
        {"width", 256.0, true},
        {"width", 256.5, false},
        {"width", 4097.0, false},
        {"colorA", 4278190080.0, true},
        {"colorA", 16777215.0, false},  // not opaque
        {"gradient", false, true},
        {"gradient", 0.0, false},
        {"frameTitle", QString(100, QLatin1Char('x')), true},
        {"frameTitle", QString(101, QLatin1Char('x')), false},
        {"frameTitle", 1.0, false},
        {"backdropBlur", 0.004, false},
    };
    for (const auto& c : cases) {
        EditorSettings::Patch patch;
        const EditorSettingsField* field = fieldNamed(c.key);
        // Stops the test here, since the next line dereferences the pointer.
        ASSERT_NE(field, nullptr) << c.key;
        EXPECT_EQ(setChecked(patch, *field, c.input), c.taken) << c.key;
        // An accepted value must change the default settings, so a row marked true needs a value
        // other than that setting's default.
        EXPECT_EQ(EditorSettings{}.copyWith(patch) != EditorSettings{}, c.taken) << c.key;  // refused: untouched
    }
    EditorSettings::Patch patch;
    ASSERT_TRUE(setChecked(patch, *fieldNamed("rotation"), 3.0));
    // The double 3.0 is stored as the integer 3.
    EXPECT_EQ(patch.rotation, 3);
    EXPECT_EQ(fieldNamed("nope"), nullptr);
}

}  // namespace
}  // namespace pexiltrove
