/*
 * Checks the name an undo step gets from the settings before and after it. One test compares
 * hand-picked patches with the expected words, including mixed changes that fall back to Style.
 * The other walks the field table, changes one setting at a time to a value from otherValue(), and
 * expects the undoName of that row.
 */
#include "editor/model/change_name.h"

#include "editor/model/editor_settings_fields.h"

#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

TEST(ChangeNameTest, NamesTheControlThatChanged_OrStyleForSeveral)
{
    const EditorSettings base;
    const struct {
        // Each value has to differ from the default in base: changeName() is given two whole
        // settings, not the patch, so a value equal to the default is no change to it.
        EditorSettings::Patch patch;
        const char* name;
    } cases[] = {
        {{}, ""},
        {{.height = 900}, "Canvas size"},
        {{.width = 800, .originalSize = true}, "Canvas size"},
        {{.colorA = 0xFF000000, .angle = 10}, "Background"},
        {{.backdrop = 2}, "Background"},
        {{.shadowColor = 0xFF102030}, "Shadow"},
        {{.frameTitle = QStringLiteral("x")}, "Frame"},
        {{.frameKind = 1, .frameUrl = QStringLiteral("a.example")}, "Frame"},
        {{.cropTop = 0.1, .cropBottom = 0.1}, "Crop"},
        {{.rotation = 1}, "Rotate"},
        {{.alignX = 1}, "Image layout"},
        {{.arrangement = 2, .gap = 0.1, .cardAlign = 1}, "Images"},
        {{.padding = 0.2, .radius = 0}, "Style"},
        {{.padding = 0.2, .gap = 0}, "Style"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(changeName(base, base.copyWith(c.patch)), QString::fromLatin1(c.name)) << c.name;
    }
}

// A value of `field` in its range other than the one `settings` hold.
SettingInput otherValue(const EditorSettingsField& field, const EditorSettings& settings)
{
    return std::visit(
        [&](auto member) -> SettingInput {
            // The const here is part of the decltype, which is why the branches below compare with
            // const bool and const QString.
            const auto value = settings.*member;
            if constexpr (std::is_same_v<decltype(value), const bool>) return !value;
            else if constexpr (std::is_same_v<decltype(value), const QString>) return value + QLatin1Char('x');
            else return double(value) == field.max ? field.min : field.max;
        },
        field.member);
}

// No setting leaves Undo without a name: each is named by its own row.
TEST(ChangeNameTest, EverySettingChangedAlone_IsNamedByItsRow)
{
    const EditorSettings base;
    for (const EditorSettingsField& field : editorSettingsFields()) {
        ASSERT_NE(field.undoName, nullptr) << field.key;
        EXPECT_STRNE(field.undoName, "") << field.key;
        EditorSettings::Patch patch;
        // Stops at a refused value, as the name checked next means something only once the patch
        // holds the change.
        ASSERT_TRUE(setChecked(patch, field, otherValue(field, base))) << field.key;
        EXPECT_EQ(changeName(base, base.copyWith(patch)), QString::fromUtf8(field.undoName)) << field.key;
    }
}

}  // namespace
}  // namespace pexiltrove
