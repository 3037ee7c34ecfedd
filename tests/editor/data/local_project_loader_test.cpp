/*
 * Pins down the project file: the exact text encode() writes, what decode() accepts, and the
 * message it gives for what it refuses. Many tests change one spot in kGolden through replaced()
 * and compare outcome() with the expected message. firstFormatRead() plays the earliest decoder,
 * so that files written now can be tried against it. Settings, picture, annotations and further
 * images that came later are tested for their place in the text, their way there and back, damaged
 * values, and files that lack them. The last tests probe the size limits from both sides.
 */
#include "support/messages.h"
#include "app_core/limits.h"
#include "app_core/format_error.h"
#include "editor/data/annotation_codec.h"
#include "editor/data/local_project_loader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace pexiltrove {

namespace {

using namespace messages;

// A file of the first format, with its twenty settings: default settings,
// a name and the bytes "abc".
const QByteArray kFirstFormat =
    R"({"format":"pexiltrove","version":1,"name":"shot.png","source":"YWJj","settings":{"width":1600,"height":1200,)"
    R"("colorA":4292667391,"colorB":4284317183,"gradient":true,"transparent":false,"angle":135.0,"padding":0.12,)"
    R"("radius":0.025,"shadow":0.35,"browserFrame":false,"frameTitle":"Made with care","cropLeft":0.0,"cropTop":0.0,)"
    R"("cropRight":0.0,"cropBottom":0.0,"rotation":0,"fill":false,"alignX":0.0,"alignY":0.0}})";

// What encode writes for the same: the settings added since follow the twenty.
const QByteArray kGolden =
    kFirstFormat.chopped(2) +
    R"(,"shadowSoftness":1.0,"shadowDistance":0.015,"shadowAngle":90.0,"shadowColor":4278190080,)"
    R"("shadowFollowsImage":false,"borderWidth":0.0,"borderColor":4294967295,"borderOpacity":1.0,"backdrop":0,)"
    R"("backdropBlur":0.05,"pictureBlur":0.0,"backdropDim":0.0,"originalSize":false,"arrangement":0,"gap":0.04,)"
    R"("cardAlign":0.0,"frameKind":0,"frameDark":false,"frameUrl":"example.com"}})";

// Empty when it decodes, otherwise the FormatError's message.
QString outcome(const QByteArray& bytes)
{
    // Only a FormatError is turned into text. Any other exception passes through and fails the
    // test, so each comparison also checks the type that decode() throws.
    try {
        LocalProjectLoader::decode(bytes);
        return {};
    } catch (const FormatError& error) {
        return error.message();
    }
}

// Takes the text by value, so the shared constants stay as they are. The check matters because a
// misspelt pattern would leave the text unchanged and test nothing. Every occurrence is replaced,
// so the pattern has to be unique, which is why most of them include the key.
QByteArray replaced(QByteArray json, const QByteArray& from, const QByteArray& to)
{
    EXPECT_TRUE(json.contains(from)) << from.toStdString();
    return json.replace(from, to);
}

// The name goes in without escaping, so it must hold no quote, backslash or control character, or
// the JSON itself would break.
QByteArray withName(const QString& name)
{
    return replaced(kGolden, R"("name":"shot.png")", "\"name\":\"" + name.toUtf8() + "\"");
}

// Inserts its text unescaped, just as withName() does.
QByteArray withTitle(const QString& title)
{
    return replaced(kGolden, R"("frameTitle":"Made with care")", "\"frameTitle\":\"" + title.toUtf8() + "\"");
}

TEST(LocalProjectLoader, Encode_WritesTheExactFormat)
{
    const EditorProject project{.name = QStringLiteral("shot.png"), .bytes = QByteArray("abc"), .settings = {}};
    // The whole text is compared, so the order of the keys, the form of the numbers and the lack
    // of a final line break all count as part of the format. Changing a default setting breaks
    // this as well.
    EXPECT_EQ(LocalProjectLoader::encode(project), kGolden);
}

TEST(LocalProjectLoader, Encode_SourceAndPictureInStandardBase64AtEveryLength)
{
    // The source grows from 1 to 7 bytes while the picture shrinks from 7 to 1, so both meet each
    // kind of base64 ending: two padding signs, one, and none.
    for (int length = 1; length <= 7; ++length) {
        // The length is passed because the zero byte would otherwise end the text. The leading
        // 0xFF makes the base64 start with a slash, which the URL-safe alphabet would write as an
        // underscore.
        const QByteArray bytes = QByteArray("\xFF\x00\xFBpexil", length);
        const QByteArray picture = QByteArray("\x01\xFE\x80trove", 8 - length);
        const QByteArray text = LocalProjectLoader::encode(EditorProject{.name = QStringLiteral("n"), .bytes = bytes, .settings = {}, .picture = picture});
        EXPECT_TRUE(text.contains("\"source\":\"" + bytes.toBase64() + "\",")) << length;
        // The picture is the last key of the file, so its text is followed directly by the closing
        // brace.
        EXPECT_TRUE(text.endsWith(",\"picture\":\"" + picture.toBase64() + "\"}")) << length;
    }
}

TEST(LocalProjectLoader, Encode_EscapesTextAndWritesShortestNumbers)
{
    const EditorProject project{
        .name = QString::fromUtf8("a\"b\\c\n\t\x01 — é😀"),
        .bytes = QByteArray("\x00\xFF", 2),
        .settings = {.angle = 1.0 / 3.0, .padding = 0.1, .shadow = 1.0, .frameTitle = QString(), .alignX = -1.0,
                     .alignY = 1e-7}};
    const QByteArray json = LocalProjectLoader::encode(project);
    // Quotes, backslashes and control characters are escaped, while the dash, the accented letter
    // and the emoji stay as plain UTF-8.
    EXPECT_TRUE(json.contains(QString::fromUtf8(R"("name":"a\"b\\c\n\t\u0001 — é😀")").toUtf8())) << json.toStdString();
    // The bytes 00 FF give the six-bit groups 0, 15 and 60, which are A, P and 8, and one padding
    // sign fills the group of four.
    EXPECT_TRUE(json.contains(R"("source":"AP8=")"));
    // Numbers get as few digits as will read back to the same double: 0.1 stays short, while a
    // third needs sixteen digits.
    EXPECT_TRUE(json.contains(R"("angle":0.3333333333333333,"padding":0.1,)"));
    // A whole number in a field of fractions keeps its ".0".
    EXPECT_TRUE(json.contains(R"("shadow":1.0,)"));
    // A null QString is written as empty text, not as JSON null, which decode() would have to
    // treat as a wrong type.
    EXPECT_TRUE(json.contains(R"("frameTitle":"",)"));
    EXPECT_TRUE(json.contains(R"("alignX":-1.0,"alignY":1e-07,)"));
}

TEST(LocalProjectLoader, Encode_RefusesNumbersJsonCannotHold)
{
    // JSON has no notation for these values. The error is an invalid_argument, not a FormatError,
    // since the fault lies with the caller's settings and not with a file.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        const EditorProject project{.name = QStringLiteral("x"), .bytes = QByteArray("x"), .settings = {.angle = bad}};
        EXPECT_THROW(LocalProjectLoader::encode(project), std::invalid_argument);
    }
}

TEST(LocalProjectLoader, RoundTrip_GivesBackNameBytesAndSettings)
{
    QByteArray bytes;
    // 37 has no factor in common with 256, so the first 256 steps already produce every byte value
    // once, zero included.
    for (int i = 0; i < 1000; ++i) bytes.append(char(i * 37));
    // Several settings sit right at the end of their range, such as width 256, height 4096,
    // padding 0.3 and rotation 3. Others, such as 359.99999999, have many digits and would show
    // any rounding on the way. The name and title need escaping.
    const EditorProject project{
        .name = QString::fromUtf8("Ünïcødé 😀 \"quoted\".png"),
        .bytes = bytes,
        .settings = {.width = 256, .height = 4096, .colorA = 0xFF000000, .colorB = 0xFFFFFFFF, .gradient = false,
                     .transparent = true, .angle = 359.99999999, .padding = 0.3, .radius = 0.12, .shadow = 0.123456789,
                     .browserFrame = true, .frameTitle = QStringLiteral("Title\nwith\tcontrols"), .cropLeft = 0.45,
                     .cropTop = 0.1, .cropRight = 0.2, .cropBottom = 0.3, .rotation = 3, .fill = true, .alignX = -1.0,
                     .alignY = 0.7071067811865476}};
    const EditorProject back = LocalProjectLoader::decode(LocalProjectLoader::encode(project));
    EXPECT_EQ(back.name, project.name);
    EXPECT_EQ(back.bytes, project.bytes);
    EXPECT_EQ(back.settings, project.settings);
}

TEST(LocalProjectLoader, Decode_CheckTable)
{
    // Lengths are counted in UTF-16 units, so 512 of these fill the name's limit of 1024 exactly,
    // and one more letter is refused. Likewise 50 of them and a letter make 101 units, one too
    // many for a title.
    const QString astral = QString::fromUtf8("😀");  // two UTF-16 units
    // Each row is one file and the message it should give, and "what" names the row when it fails.
    struct Case {
        const char* what;
        QByteArray input;
        QString expected;  // empty: accepted
    };
    // Format and version are judged before the settings: version 2 with a width of 1 is
    // unsupported, not damaged. Whole numbers are judged by value, so 256.0 and 1.6e3 pass as
    // widths while 1600.5 does not. Colours must be fully opaque: 4278190080 is 0xFF000000 and
    // passes, 16777215 is 0x00FFFFFF and fails, and 4294967296 no longer fits in 32 bits. Unknown
    // keys are skipped at both levels. The deeply nested row has to come back as damaged without
    // exhausting the stack.
    const std::vector<Case> cases = {
        {"golden", kGolden, {}},
        {"no format", replaced(kGolden, R"("format":"pexiltrove",)", ""), kUnsupported},
        {"other format", replaced(kGolden, R"("format":"pexiltrove")", R"("format":"zephon")"), kUnsupported},
        {"version 1.0", replaced(kGolden, R"("version":1)", R"("version":1.0)"), {}},
        {"version 2", replaced(kGolden, R"("version":1)", R"("version":2)"), kUnsupported},
        {"version text", replaced(kGolden, R"("version":1)", R"("version":"1")"), kUnsupported},
        {"no version", replaced(kGolden, R"("version":1,)", ""), kUnsupported},
        {"unsupported wins over damage", replaced(replaced(kGolden, R"("version":1)", R"("version":2)"),
                                                  R"("width":1600)", R"("width":1)"), kUnsupported},
        {"empty", QByteArray(), kDamaged},
        {"not json", QByteArray("{\"format\":"), kDamaged},
        {"array", QByteArray("[]"), kDamaged},
        {"trailing garbage", kGolden + "x", kDamaged},
        {"byte-order mark", "\xEF\xBB\xBF" + kGolden, kDamaged},
        {"invalid utf-8", replaced(kGolden, "shot.png", "sh\xFFt.png"), kDamaged},
        {"truncated", kGolden.left(kGolden.size() / 2), kDamaged},
        {"settings not an object", replaced(kGolden, R"("settings":{)", R"("settings":[{)") + "]", kDamaged},
        {"missing setting", replaced(kGolden, R"("fill":false,)", ""), kDamaged},
        {"name not text", withName("x").replace("\"name\":\"x\"", "\"name\":7"), kDamaged},
        {"name 1024 units", withName(QString(1024, 'n')), {}},
        {"name 1025 units", withName(QString(1025, 'n')), kDamaged},
        {"name 512 astral", withName(astral.repeated(512)), {}},
        {"name 512 astral and one", withName(astral.repeated(512) + "n"), kDamaged},
        {"title 100 units", withTitle(QString(100, 't')), {}},
        {"title 101 units", withTitle(QString(101, 't')), kDamaged},
        {"title 50 astral and one", withTitle(astral.repeated(50) + "t"), kDamaged},
        {"empty source", replaced(kGolden, R"("source":"YWJj")", R"("source":"")"), kDamaged},
        {"bad base64", replaced(kGolden, R"("source":"YWJj")", R"("source":"YW*j")"), kDamaged},
        {"opaque black", replaced(kGolden, "4292667391", "4278190080"), {}},
        {"translucent colour", replaced(kGolden, "4292667391", "16777215"), kDamaged},
        {"colour past 32 bits", replaced(kGolden, "4284317183", "4294967296"), kDamaged},
        {"width 255", replaced(kGolden, R"("width":1600)", R"("width":255)"), kDamaged},
        {"width 4097", replaced(kGolden, R"("width":1600)", R"("width":4097)"), kDamaged},
        {"width 256.0", replaced(kGolden, R"("width":1600)", R"("width":256.0)"), {}},
        {"width 1.6e3", replaced(kGolden, R"("width":1600)", R"("width":1.6e3)"), {}},
        {"width 1600.5", replaced(kGolden, R"("width":1600)", R"("width":1600.5)"), kDamaged},
        {"width text", replaced(kGolden, R"("width":1600)", R"("width":"1600")"), kDamaged},
        {"huge number", replaced(kGolden, R"("width":1600)", R"("width":1e999)"), kDamaged},
        {"NaN", replaced(kGolden, R"("angle":135.0)", R"("angle":NaN)"), kDamaged},
        {"rotation 4", replaced(kGolden, R"("rotation":0)", R"("rotation":4)"), kDamaged},
        {"rotation -1", replaced(kGolden, R"("rotation":0)", R"("rotation":-1)"), kDamaged},
        {"alignX -1", replaced(kGolden, R"("alignX":0.0)", R"("alignX":-1)"), {}},
        {"alignX 1", replaced(kGolden, R"("alignX":0.0)", R"("alignX":1)"), {}},
        {"alignX 1.0000001", replaced(kGolden, R"("alignX":0.0)", R"("alignX":1.0000001)"), kDamaged},
        {"padding text", replaced(kGolden, R"("padding":0.12)", R"("padding":"0.1")"), kDamaged},
        {"boolean as 1", replaced(kGolden, R"("gradient":true)", R"("gradient":1)"), kDamaged},
        {"extra keys", replaced(replaced(kGolden, R"("version":1,)", R"("version":1,"extra":[1,{"a":null}],)"),
                                R"("fill":false,)", R"("fill":false,"later":"yes",)"), {}},
        {"deep nesting", QByteArray(100000, '[') + QByteArray(100000, ']'), kDamaged},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(c.input), c.expected) << c.what;
}

// The first format's decoder, kept as it was: its check table of the
// twenty settings (key, kind, range), every one required, other keys skipped.
struct FirstFormatField {
    const char* key;
    char kind;  // i integer, c colour, n number, b boolean, t text
    // Both ends are allowed. For text only max is used, as a length in UTF-16 units, and for
    // booleans neither is looked at.
    double min;
    double max;
};
// The colour range runs from 0xFF000000 to 0xFFFFFFFF, so a colour that is not fully opaque is
// refused. A double holds these whole numbers exactly.
constexpr FirstFormatField kFirstFormatFields[] = {
    {"width", 'i', 256, 4096},      {"height", 'i', 256, 4096},   {"colorA", 'c', 4278190080.0, 4294967295.0},
    {"colorB", 'c', 4278190080.0, 4294967295.0},                  {"gradient", 'b', 0, 1},
    {"transparent", 'b', 0, 1},     {"angle", 'n', 0, 360},       {"padding", 'n', 0, 0.3},
    {"radius", 'n', 0, 0.12},       {"shadow", 'n', 0, 1},        {"browserFrame", 'b', 0, 1},
    {"frameTitle", 't', 0, 100},    {"cropLeft", 'n', 0, 0.45},   {"cropTop", 'n', 0, 0.45},
    {"cropRight", 'n', 0, 0.45},    {"cropBottom", 'n', 0, 0.45}, {"rotation", 'i', 0, 3},
    {"fill", 'b', 0, 1},            {"alignX", 'n', -1, 1},       {"alignY", 'n', -1, 1},
};

// What the first format's decoder makes of `bytes`: its twenty values as
// JSON, or nothing when it refuses the file.
std::optional<nlohmann::json> firstFormatRead(const QByteArray& bytes)
{
    // With exceptions switched off, broken JSON gives a discarded value, which is no object and so
    // is refused on the next line.
    const auto root = nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    // The version is compared as a number, so 1 and 1.0 are the same.
    if (!root.is_object() || root.value("format", "") != "pexiltrove" || root.value("version", 0.0) != 1.0) return {};
    // The source only has to be present here; its base64 is not decoded. Other keys at this level
    // are not looked at, which is what lets a file with a picture or annotations through.
    if (!root.contains("settings") || !root["settings"].is_object() || !root.contains("source")) return {};
    const auto& settings = root["settings"];
    nlohmann::json seen = nlohmann::json::object();
    for (const auto& f : kFirstFormatFields) {
        // A missing key refuses the whole file: this decoder fills in no defaults. That is why
        // encode() has to go on writing all twenty.
        if (!settings.contains(f.key)) return {};
        const auto& value = settings[f.key];
        if (f.kind == 'b') {
            if (!value.is_boolean()) return {};
        } else if (f.kind == 't') {
            if (!value.is_string() || QString::fromStdString(value.get<std::string>()).size() > f.max) return {};
        } else {
            if (!value.is_number()) return {};
            const double number = value.get<double>();
            // Integers and colours must also be whole, so 1600.5 is refused for a width but would
            // pass for an angle within its range.
            if (number < f.min || number > f.max || (f.kind != 'n' && number != std::round(number))) return {};
        }
        seen[f.key] = value;
    }
    // Holds the known keys alone, so two files that differ only in newer settings give equal
    // results.
    return seen;
}

TEST(LocalProjectLoader, FilesFromBefore_OpenWithTheDefaultsOfEverySettingAddedSince)
{
    // The twenty values in this file are themselves the defaults, so the result as a whole has to
    // equal untouched settings.
    const EditorProject project = LocalProjectLoader::decode(kFirstFormat);
    EXPECT_EQ(project.settings, EditorSettings{});
    // And with the first format's own values, whatever they are.
    const QByteArray framed = replaced(replaced(kFirstFormat, R"("browserFrame":false)", R"("browserFrame":true)"),
                                       R"("shadow":0.35)", R"("shadow":0.8)");
    // Just the two values changed in the text differ from the defaults, so nothing that was added
    // later may depend on them.
    EXPECT_EQ(LocalProjectLoader::decode(framed).settings, (EditorSettings{.shadow = 0.8, .browserFrame = true}));
}

TEST(LocalProjectLoader, FilesWrittenNow_OpenInTheFirstFormatsDecoder_WithTheSameValues)
{
    // Mixes settings the first format knows, such as width and rotation, with later ones, such as
    // the shadow's softness and the backdrop.
    const EditorSettings changed{.width = 1080, .colorA = 0xFF112233, .padding = 0.2, .frameTitle = QStringLiteral("T"),
                                 .rotation = 2, .alignY = -0.5, .shadowSoftness = 2.0, .shadowAngle = 45.0,
                                 .shadowColor = 0xFF203040, .shadowFollowsImage = true, .borderWidth = 0.01,
                                 .backdrop = 2, .backdropDim = 0.3, .originalSize = true};
    for (const EditorSettings& settings : {EditorSettings{}, changed}) {
        const QByteArray written = LocalProjectLoader::encode({.name = QStringLiteral("n"), .bytes = "abc", .settings = settings});
        const auto old = firstFormatRead(written);
        ASSERT_TRUE(old.has_value()) << written.toStdString();
        // The same settings with the later ones put back to their defaults. If the first decoder
        // reads both files alike, the newer settings have not leaked into the twenty old values.
        const auto before = firstFormatRead(LocalProjectLoader::encode(
            {.name = QStringLiteral("n"), .bytes = "abc",
             .settings = settings.copyWith({.shadowSoftness = 1.0, .shadowDistance = 0.015, .shadowAngle = 90.0,
                                            .shadowColor = 0xFF000000, .shadowFollowsImage = false, .borderWidth = 0.0,
                                            .backdrop = 0, .backdropDim = 0.0, .originalSize = false})}));
        EXPECT_EQ(*old, *before);
        EXPECT_EQ(LocalProjectLoader::decode(written).settings, settings);
    }
    EXPECT_TRUE(firstFormatRead(kFirstFormat).has_value());  // the copy is the decoder it claims to be
    // Taking away one required key shows that the copy really does refuse files, so its acceptance
    // above means something.
    EXPECT_FALSE(firstFormatRead(replaced(kFirstFormat, R"("fill":false,)", "")).has_value());
}

TEST(LocalProjectLoader, SettingsAddedSince_AreCheckedWhenPresent)
{
    // Upper ends are allowed, as with softness 3, angle 360 and border 0.03, and a whole number
    // may be written as 2.0.
    const std::vector<std::pair<QByteArray, QByteArray>> accepted = {
        {R"("shadowSoftness":1.0)", R"("shadowSoftness":3)"},  {R"("shadowAngle":90.0)", R"("shadowAngle":360)"},
        {R"("borderWidth":0.0)", R"("borderWidth":0.03)"},     {R"("backdrop":0)", R"("backdrop":2.0)"},
        {R"("shadowFollowsImage":false)", R"("shadowFollowsImage":true)"},
        {R"("originalSize":false)", R"("originalSize":true)"},
    };
    for (const auto& [from, to] : accepted) EXPECT_EQ(outcome(replaced(kGolden, from, to)), QString()) << to.toStdString();
    // Most of these lie just past a limit, such as 3.01 after 3 or 0.031 after 0.03. A blur of 0
    // is refused too, so that range starts above zero. Null does not count as absent, and 0 or 1
    // does not stand for a boolean.
    const std::vector<std::pair<QByteArray, QByteArray>> refused = {
        {R"("shadowSoftness":1.0)", R"("shadowSoftness":3.01)"},
        {R"("shadowDistance":0.015)", R"("shadowDistance":-0.001)"},
        {R"("shadowAngle":90.0)", R"("shadowAngle":"90")"},
        {R"("shadowColor":4278190080)", R"("shadowColor":0)"},  // not opaque
        {R"("shadowFollowsImage":false)", R"("shadowFollowsImage":0)"},
        {R"("borderWidth":0.0)", R"("borderWidth":0.031)"},
        {R"("borderOpacity":1.0)", R"("borderOpacity":null)"},
        {R"("backdrop":0)", R"("backdrop":3)"},
        {R"("backdrop":0)", R"("backdrop":1.5)"},
        {R"("backdropBlur":0.05)", R"("backdropBlur":0)"},
        {R"("backdropDim":0.0)", R"("backdropDim":0.81)"},
        {R"("originalSize":false)", R"("originalSize":1)"},
    };
    for (const auto& [from, to] : refused) EXPECT_EQ(outcome(replaced(kGolden, from, to)), kDamaged) << to.toStdString();
    // Absent, each one on its own takes its default.
    EXPECT_EQ(LocalProjectLoader::decode(replaced(kGolden, R"(,"borderColor":4294967295)", "")).settings, EditorSettings{});
}

TEST(LocalProjectLoader, ABackdropPicture_TravelsAfterTheSettings_WithTheSourcesLimits)
{
    const EditorProject project{.name = QStringLiteral("p"), .bytes = "abc", .settings = {.backdrop = 1}, .picture = "xyz!"};
    const QByteArray written = LocalProjectLoader::encode(project);
    // The picture comes after the closed settings object, as a key of the file itself. The four
    // bytes of "xyz!" need two padding signs.
    EXPECT_TRUE(written.endsWith(R"("frameUrl":"example.com"},"picture":"eHl6IQ=="})")) << written.toStdString();
    EXPECT_EQ(LocalProjectLoader::decode(written), project);
    EXPECT_TRUE(firstFormatRead(written).has_value());  // builds from before skip it
    // Without a picture the key is left out altogether, so such files look the same as before.
    EXPECT_FALSE(LocalProjectLoader::encode({.name = "p", .bytes = "abc", .settings = {}}).contains(R"("picture":)"));

    // Leaving the key out is the one way to say that there is no picture: an empty text, a number
    // or null under it makes the file damaged.
    for (const QByteArray& bad : {QByteArray(R"("")"), QByteArray(R"("eH*6")"), QByteArray("7"), QByteArray("null")}) {
        EXPECT_EQ(outcome(replaced(written, R"("eHl6IQ==")", bad)), kDamaged) << bad.toStdString();
    }
    // 32 MiB of picture is allowed on top of the 48 MiB; the project's own part keeps its limit.
    const QByteArray most(limits::kMaxImageBytes, '\x7F');
    const QByteArray full = LocalProjectLoader::encode({.name = "p", .bytes = "abc", .settings = {}, .picture = most});
    EXPECT_EQ(LocalProjectLoader::decode(full).picture.size(), limits::kMaxImageBytes);
    // encode() writes the oversized picture without complaint; the limit is enforced when the file
    // is read.
    EXPECT_EQ(outcome(LocalProjectLoader::encode({.name = "p", .bytes = "abc", .settings = {}, .picture = most + "x"})),
              limits::projectImageBytesMessage());
    QByteArray padded = full;
    // Blanks after the opening brace are legal JSON. Taking the picture's allowance from the size
    // leaves the project's own part, and filling that up to its limit brings the whole file to
    // kMaxProjectBytes plus kMaxPictureText, which is the file limit asserted next.
    padded.insert(1, QByteArray(limits::kMaxProjectBytes - (full.size() - limits::kMaxPictureText), ' '));
    ASSERT_EQ(padded.size(), limits::kMaxProjectFileBytes);
    EXPECT_EQ(outcome(padded), QString());
    // One more blank changes nothing in the content, so the size alone is the reason for the
    // refusal.
    EXPECT_EQ(outcome(padded.insert(1, ' ')), limits::projectFileBytesMessage()) << "too large, not damaged";
}

TEST(LocalProjectLoader, Annotations_TravelAfterTheSettings_CheckedAsTheirOwn_NewerKindsSkippedAndNamed)
{
    const EditorProject project{.name = QStringLiteral("p"), .bytes = "abc", .settings = {}, .picture = "xyz!",
                                .annotations = {{.kind = Annotation::Kind::Arrow, .from = {1, 2}, .to = {30, 40}},
                                                {.kind = Annotation::Kind::Text, .at = {5, 5}, .text = QStringLiteral("Hi \"you\"")}}};
    const QByteArray written = LocalProjectLoader::encode(project);
    // The list stands between the settings and the picture, and each entry holds only the fields
    // its kind uses.
    EXPECT_TRUE(written.contains(
        R"("frameUrl":"example.com"},"annotations":[{"kind":"arrow","from":[1,2],"to":[30,40]},{"kind":"text","at":[5,5],"text":"Hi \"you\""}],"picture":)"))
        << written.toStdString();
    EXPECT_EQ(LocalProjectLoader::decode(written), project);
    EXPECT_TRUE(firstFormatRead(written).has_value()) << "builds from before skip them";
    EXPECT_FALSE(LocalProjectLoader::encode({.name = "p", .bytes = "abc", .settings = {}}).contains("annotations"));

    // In turn: an object in place of the list, an arrow without its end, a coordinate written as
    // text, and a bare number. One bad entry of a known kind refuses the whole file.
    for (const QByteArray& bad : {QByteArray(R"({"kind":"arrow"})"), QByteArray(R"([{"kind":"arrow","from":[1,2]}])"),
                                  QByteArray(R"([{"kind":"rect","rect":[0,0,1,"2"]}])"), QByteArray("7")}) {
        // The codec's own text is used as the pattern, so the list is swapped whole, however the
        // codec writes it.
        const QByteArray broken = replaced(written, AnnotationCodec::encode(project.annotations), bad);
        ASSERT_NE(broken, written);
        EXPECT_EQ(outcome(broken), kDamaged) << bad.toStdString();
    }
    // An unknown kind is not damage: the hologram is left out and reported in skippedKinds, while
    // the step beside it is kept.
    const EditorProject newer = LocalProjectLoader::decode(
        replaced(written, AnnotationCodec::encode(project.annotations), R"([{"kind":"hologram","rect":[0,0,5,5]},{"kind":"step","at":[1,1]}])"));
    ASSERT_EQ(newer.annotations.size(), 1u);
    EXPECT_EQ(newer.annotations[0].kind, Annotation::Kind::Step);
    EXPECT_EQ(newer.skippedKinds, QStringList{"hologram"});
}

TEST(LocalProjectLoader, FurtherImages_TravelAfterTheObjects_EachCheckedLikeTheSource)
{
    // The first further image sets crop, rotation and annotations; the second only a rotation,
    // which shows that keys with nothing to say are left out.
    const EditorProject project{
        .name = QStringLiteral("p"), .bytes = "abc", .settings = {}, .picture = "xyz!",
        .annotations = {{.kind = Annotation::Kind::Step, .at = {5, 5}}},
        .shots = {{.bytes = "defg", .frame = {.cropLeft = 0.25, .cropBottom = 0.125, .rotation = 3},
                   .annotations = {{.kind = Annotation::Kind::Arrow, .from = {1, 2}, .to = {3, 4}}}},
                  {.bytes = "hi", .frame = {.rotation = 1}}}};
    const QByteArray written = LocalProjectLoader::encode(project);
    // The crop is a list of four numbers with the left one first and the bottom one last. The
    // first image keeps its place in the file's own keys and does not appear under "shots".
    EXPECT_TRUE(written.contains(
        R"("annotations":[{"kind":"step","at":[5,5]}],"shots":[{"source":"ZGVmZw==","crop":[0.25,0.0,0.0,0.125],)"
        R"("rotation":3,"annotations":[{"kind":"arrow","from":[1,2],"to":[3,4]}]},{"source":"aGk=","rotation":1}],"picture":"eHl6IQ=="})"))
        << written.toStdString();
    EXPECT_EQ(LocalProjectLoader::decode(written), project);
    EXPECT_TRUE(firstFormatRead(written).has_value()) << "builds from before open the first image";
    EXPECT_FALSE(LocalProjectLoader::encode({.name = "p", .bytes = "abc", .settings = {}}).contains("shots"));

    // Cuts out the value of "shots": the key with its quotes and colon is 8 characters long, and
    // the value ends where the picture's key begins. The closing quote in that search keeps it
    // from stopping at "pictureBlur".
    const QByteArray shots = written.mid(written.indexOf(R"("shots":)") + 8, written.indexOf(R"(,"picture")") - written.indexOf(R"("shots":)") - 8);
    // Five entries, which together with the first image make the six that are allowed.
    const QByteArray six = R"([{"source":"YQ=="},{"source":"YQ=="},{"source":"YQ=="},{"source":"YQ=="},{"source":"YQ=="}])";
    EXPECT_TRUE(outcome(replaced(written, shots, six)).isEmpty()) << "six images in all";
    // The second text puts one more entry in front of the five, making seven images in all. An
    // empty list is refused as well; a file without further images has no such key. The others
    // break the source, the crop's range or length, the rotation, an annotation, or the list
    // itself.
    for (const QByteArray& bad :
         {QByteArray("[]"), QByteArray(R"([{"source":"YQ=="},)") + six.mid(1), QByteArray(R"([{"crop":[0,0,0,0]}])"),
          QByteArray(R"([{"source":""}])"), QByteArray(R"([{"source":"YQ==","crop":[0,0,0.5,0]}])"),
          QByteArray(R"([{"source":"YQ==","crop":[0,0,0]}])"), QByteArray(R"([{"source":"YQ==","rotation":4}])"),
          QByteArray(R"([{"source":"YQ==","rotation":1.5}])"), QByteArray(R"([{"source":"YQ==","annotations":[{"kind":"arrow"}]}])"),
          QByteArray(R"({"source":"YQ=="})")}) {
        EXPECT_EQ(outcome(replaced(written, shots, bad)), kDamaged) << bad.toStdString();
    }
    // The unknown key "zoom" is skipped silently, while the unknown annotation kind inside a
    // further image is reported on the project.
    const EditorProject newer = LocalProjectLoader::decode(
        replaced(written, shots, R"([{"source":"YQ==","annotations":[{"kind":"hologram","rect":[0,0,5,5]}],"zoom":2}])"));
    ASSERT_EQ(newer.shots.size(), 1u);
    EXPECT_TRUE(newer.shots[0].annotations.empty());
    EXPECT_EQ(newer.skippedKinds, QStringList{"hologram"});
}

TEST(LocalProjectLoader, Decode_FileSizeLimit_IsInclusive)
{
    QByteArray padded = kGolden;
    // Blanks after the end of the JSON are allowed, so only the size changes. The total is 48 ×
    // 1024 × 1024 bytes.
    padded.append(QByteArray(limits::kMaxProjectBytes - padded.size(), ' '));
    ASSERT_EQ(padded.size(), 50'331'648);
    EXPECT_EQ(outcome(padded), QString());
    padded.append(' ');
    // The file holds no picture, so it gets the smaller limit and that limit's own message.
    EXPECT_EQ(outcome(padded), limits::projectBytesMessage()) << "too large, not damaged";
    // This size is just allowed, so the file is parsed, and then holds no JSON value at all.
    EXPECT_EQ(outcome(QByteArray(limits::kMaxProjectBytes, ' ')), kDamaged);  // whitespace only
}

TEST(LocalProjectLoader, Decode_SourceSizeLimit_IsInclusive)
{
    // Goes through encode(), which sets no limit of its own, so that decode() is the one to
    // refuse.
    auto withSource = [](qsizetype size) {
        return LocalProjectLoader::encode(
            EditorProject{.name = QStringLiteral("big"), .bytes = QByteArray(size, '\x7F'), .settings = {}});
    };
    // Both sizes become 44,739,244 base64 characters: 33,554,433 is 3 × 11,184,811 and needs no
    // padding, while one byte less needs one sign. The length of the text alone therefore cannot
    // tell them apart. Both files stay below the 50,331,648 bytes allowed for a project, so it is
    // the image's limit that decides.
    EXPECT_EQ(LocalProjectLoader::decode(withSource(33'554'432)).bytes.size(), 33'554'432);
    EXPECT_EQ(outcome(withSource(33'554'433)), limits::projectImageBytesMessage()) << "too large, not damaged";
}

}  // namespace

}  // namespace pexiltrove
