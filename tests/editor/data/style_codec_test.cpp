/*
 * Pins down the style file format: the exact text StyleCodec writes, what it reads back, and which
 * inputs it refuses with which message. A style holds a patch of settings, so the tests go from
 * styleOf through encode and decode to applied, and compare the result with full EditorSettings.
 * The refusal table derives its inputs mostly from one small valid style, changed in one place per
 * row, and outcome() reduces each decode to a message, empty for success.
 */
#include "app_core/format_error.h"
#include "editor/data/style_codec.h"

#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

const QString kUnsupported = QStringLiteral("Unsupported Pexiltrove style version.");
const QString kDamaged = QStringLiteral("This style is damaged or has invalid settings.");

// Empty when it decodes, otherwise the FormatError's message.
QString outcome(const QByteArray& bytes)
{
    try {
        StyleCodec::decode(bytes);
        return {};
    } catch (const FormatError& error) {
        return error.message();
    }
}

// Names just two settings, so it also serves as the partial style. The rows below find their text
// in it by exact spelling, so a change here can break them.
const QByteArray kSmall = R"({"format":"pexiltrove-style","version":1,"name":"Dusk card","settings":{"padding":0.08,"colorA":4292667391}})";

QByteArray with(const QByteArray& from, const QByteArray& to)
{
    QByteArray json = kSmall;
    // A row whose text is not found would test the unchanged style and could pass for the wrong
    // reason; this makes it fail instead.
    EXPECT_TRUE(json.contains(from)) << from.toStdString();
    return json.replace(from, to);
}

TEST(StyleCodec, WritesTheLookOnly_ASettingALine_AndReadsItBack)
{
    // Mixes look settings with crop, rotation and alignment, all away from their defaults, so that
    // a framing key missing from the file is missing because of its kind and not its value. The
    // title has a quote to exercise escaping.
    const EditorSettings settings{.width = 1080, .colorA = 0xFF112233, .padding = 0.2, .frameTitle = QStringLiteral("Ti\"tle"),
                                  .cropLeft = 0.1, .rotation = 2, .alignX = 0.5, .shadowAngle = 45.0, .borderWidth = 0.01};
    const StyleCodec::EditorStyle style{.name = QStringLiteral("Docs — dark"), .settings = StyleCodec::styleOf(settings)};
    const QByteArray written = StyleCodec::encode(style);
    // The height was not set above and is still written: styleOf carries look settings at their
    // default values too, so the style fully determines the look.
    EXPECT_TRUE(written.startsWith("{\n  \"format\": \"pexiltrove-style\",\n  \"version\": 1,\n  \"name\": \"Docs — dark\",\n"
                                   "  \"settings\": {\n    \"width\": 1080,\n    \"height\": 1200,\n"))
        << written.toStdString();
    EXPECT_TRUE(written.contains("\n    \"frameTitle\": \"Ti\\\"tle\",\n"));
    EXPECT_TRUE(written.endsWith("\n    \"originalSize\": false,\n    \"arrangement\": 0,\n    \"gap\": 0.04,\n    \"cardAlign\": 0.0,\n    \"frameKind\": 0,\n    \"frameDark\": false,\n    \"frameUrl\": \"example.com\"\n  }\n}\n"));
    for (const char* framing : {"cropLeft", "rotation", "fill", "alignX"}) EXPECT_FALSE(written.contains(framing)) << framing;

    const StyleCodec::EditorStyle back = StyleCodec::decode(written);
    EXPECT_EQ(back.name, style.name);
    // Applied over other settings: the look arrives, the framing stays the other's.
    const EditorSettings other{.cropTop = 0.3, .fill = true};
    // What is expected is the original settings with crop, rotation, fill and alignment taken from
    // other: cropTop 0.3 and fill come from there, while the original's cropLeft 0.1 and rotation
    // 2 do not arrive.
    EXPECT_EQ(StyleCodec::applied(other, back.settings),
              settings.copyWith({.cropLeft = 0.0, .cropTop = 0.3, .rotation = 0, .fill = true, .alignX = 0.0}));
}

TEST(StyleCodec, APartialStyle_KeepsEverythingItDoesNotName)
{
    const StyleCodec::EditorStyle style = StyleCodec::decode(kSmall);
    EXPECT_EQ(style.name, "Dusk card");
    // The padding goes from 0.3 to the style's 0.08 and colorA is set, while width 700 and shadow
    // 0.9, which the style does not name, survive.
    const EditorSettings current{.width = 700, .padding = 0.3, .shadow = 0.9};
    EXPECT_EQ(StyleCodec::applied(current, style.settings),
              (EditorSettings{.width = 700, .colorA = 4292667391, .padding = 0.08, .shadow = 0.9}));
    // An empty patch still gets its settings object, written as {} on one line, because decoding
    // needs the shape of the file to stay the same.
    EXPECT_EQ(StyleCodec::encode({.name = "Empty", .settings = {}}),
              "{\n  \"format\": \"pexiltrove-style\",\n  \"version\": 1,\n  \"name\": \"Empty\",\n  \"settings\": {}\n}\n");
}

TEST(StyleCodec, Decode_CheckTable)
{
    // An empty expected message means the input decodes. A different format or a version that is
    // not 1 gives the unsupported message; broken JSON, a bad name or a bad value gives the
    // damaged one. Limits are tried on both sides: a name of 100 characters passes and 101 fails.
    // The size rows pad with trailing spaces, which JSON allows, so that length is all that
    // differs: exactly kMaxStyleBytes passes and one byte more fails.
    const struct {
        const char* what;
        QByteArray input;
        QString expected;
    } cases[] = {
        {"small", kSmall, {}},
        {"other format", with("pexiltrove-style", "pexiltrove"), kUnsupported},
        {"version 2", with("\"version\":1", "\"version\":2"), kUnsupported},
        {"no version", with("\"version\":1,", ""), kUnsupported},
        {"not json", "{\"format\":", kDamaged},
        {"empty", QByteArray(), kDamaged},
        {"byte-order mark", "\xEF\xBB\xBF" + kSmall, kDamaged},
        {"no name", with("\"name\":\"Dusk card\",", ""), kDamaged},
        {"blank name", with("Dusk card", "  "), kDamaged},
        {"name 100 units", with("Dusk card", QByteArray(100, 'n')), {}},
        {"name 101 units", with("Dusk card", QByteArray(101, 'n')), kDamaged},
        // A name is one line where styles are listed: no zero byte, line break or tab.
        {"name with a zero byte", with("Dusk card", "\\u0000"), kDamaged},
        {"name with a line break", with("Dusk card", "Dusk\\ncard"), kDamaged},
        {"name with a tab", with("Dusk card", "Dusk\\tcard"), kDamaged},
        {"settings a list", with("\"settings\":{", "\"settings\":[{").append("]"), kDamaged},
        {"padding out of range", with("0.08", "0.31"), kDamaged},
        {"padding as text", with("0.08", "\"0.08\""), kDamaged},
        {"translucent colour", with("4292667391", "16777215"), kDamaged},
        {"width not whole", with("\"padding\":0.08", "\"width\":1000.5"), kDamaged},
        {"a boolean as 1", with("\"padding\":0.08", "\"gradient\":1"), kDamaged},
        {"backdrop 3", with("\"padding\":0.08", "\"backdrop\":3"), kDamaged},
        {"framing keys are skipped", with("\"padding\":0.08", "\"cropLeft\":0.9,\"rotation\":\"x\""), {}},
        {"unknown keys are skipped", with("\"padding\":0.08", "\"later\":{\"a\":[1]}"), {}},
        {"a title too long", with("\"padding\":0.08", "\"frameTitle\":\"" + QByteArray(101, 't') + "\""), kDamaged},
        {"64 KiB", kSmall + QByteArray(StyleCodec::kMaxStyleBytes - kSmall.size(), ' '), {}},
        {"past 64 KiB", kSmall + QByteArray(StyleCodec::kMaxStyleBytes - kSmall.size() + 1, ' '), kDamaged},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(c.input), c.expected) << c.what;
}

}  // namespace
}  // namespace pexiltrove
