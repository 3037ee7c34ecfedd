/*
 * Checks the label changeName gives to the difference between two settings: empty for no change,
 * one control's name when the changes belong together, "Style" when they do not.
 */
#include "editor/model/change_name.h"

#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

TEST(ChangeNameTest, NamesTheControlThatChanged_OrStyleForSeveral)
{
    const EditorSettings base;
    const struct {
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
        {{.padding = 0.2, .radius = 0}, "Style"},
    };
    for (const auto& c : cases) {
        // Width with originalSize is still "Canvas size", but padding with radius spans two
        // controls and becomes "Style".
        EXPECT_EQ(changeName(base, base.copyWith(c.patch)), QString::fromLatin1(c.name)) << c.name;
    }
}

}  // namespace
}  // namespace pexiltrove
