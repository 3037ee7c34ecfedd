/*
 * Pins down the JSON form of the editor's annotations from three sides: what a list is written as
 * and read back to, the exact words a malformed list is refused with, and what becomes of a kind
 * the reader does not know. A refusal arrives as a FormatError, which a small helper turns into
 * its text so that a whole table of bad inputs can be compared by message. The tests share no
 * state and can run in any order.
 */
#include "app_core/format_error.h"
#include "editor/data/annotation_codec.h"
#include "editor/objects/object_kind.h"

#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

using Kind = Annotation::Kind;

// Gives the refusal as text. Input that is read without complaint gives “(accepted)”, which
// matches no expected message, so a rule that stops being enforced shows up as a mismatch. Another
// exception type is not caught here and fails the test.
QString refusalOf(const QByteArray& json)
{
    try {
        AnnotationCodec::decode(json);
    } catch (const FormatError& error) {
        return error.message();
    }
    return QStringLiteral("(accepted)");
}

TEST(AnnotationCodec, EveryKind_RoundTrips_DefaultsLeftOut)
{
    // Spotlight, loupe and step each appear once with their defaults and once with keys that
    // differ, so both the left-out and the written form are covered. The same round field is
    // written by kind: an ellipse has to be named for a spotlight, a square for a loupe.
    const Annotations all{
        {.kind = Kind::Arrow, .from = {10, 20}, .to = {110.5, 80}},
        {.kind = Kind::Line, .from = {0, 0}, .to = {5, 5}, .color = 0xFF00FF00, .width = 2},
        {.kind = Kind::Rect, .rect = {1, 2, 30, 40}, .fill = true},
        {.kind = Kind::Ellipse, .rect = {5, 5, 10, 20}},
        {.kind = Kind::Highlight, .rect = {0, 100, 300, 24}, .color = 0xFFFFD400},
        {.kind = Kind::Text, .at = {12, 14}, .text = QString::fromUtf8("Click “Save” ✓"), .size = 18},
        {.kind = Kind::Step, .at = {50, 60}},
        {.kind = Kind::Step, .at = {70, 60}, .size = 30, .number = 7},
        {.kind = Kind::Pen, .points = {{1, 1}, {2, 3}, {4, 4}}},
        {.kind = Kind::Spotlight, .rect = {10, 10, 50, 30}, .color = Annotation::kSpotlightColor},
        {.kind = Kind::Spotlight, .rect = {70, 10, 40, 40}, .color = Annotation::kSpotlightColor, .round = true, .dim = 0.3, .blur = true},
        {.kind = Kind::Loupe, .rect = {5, 5, 20, 20}, .at = {80, 40}, .color = Annotation::kLoupeColor, .round = true},
        {.kind = Kind::Loupe, .rect = {5, 5, 20, 10}, .at = {80, 40}, .color = 0xFF172442, .round = false, .zoom = 3.5, .line = true},
    };
    const QByteArray json = AnnotationCodec::encode(all);
    // Compares whole objects, so a key left out of the JSON must come back as the very default the
    // object had.
    EXPECT_EQ(AnnotationCodec::decode(json).annotations, all);
    EXPECT_TRUE(json.startsWith(R"([{"kind":"arrow","from":[10,20],"to":[110.5,80]},{"kind":"line")")) << json.toStdString();
    // The colour 0xFF00FF00 loses its alpha byte on the way out and is written as #00FF00.
    EXPECT_TRUE(json.contains(R"("color":"#00FF00","width":2})")) << json.toStdString();
    EXPECT_FALSE(json.contains(R"("size":24)")) << "a default is left out";
    EXPECT_TRUE(json.contains(R"({"kind":"spotlight","rect":[10,10,50,30]},)")) << json.toStdString();
    EXPECT_TRUE(json.contains(R"({"kind":"spotlight","rect":[70,10,40,40],"shape":"ellipse","dim":0.3,"blur":true})"));
    EXPECT_TRUE(json.contains(R"({"kind":"loupe","rect":[5,5,20,20],"at":[80,40]},)")) << "a circle, 2×, white";
    EXPECT_TRUE(json.contains(R"("at":[80,40],"shape":"square","zoom":3.5,"line":true,"color":"#172442"})"));
    EXPECT_EQ(AnnotationCodec::encode({}), "[]");
    // The index is the place in the whole list, not among the steps: the step at 6 sets no number
    // and gets 1, the one at 7 keeps its own.
    EXPECT_EQ(stepNumbers(all)[6], 1);
    EXPECT_EQ(stepNumbers(all)[7], 7);
    EXPECT_EQ(AnnotationCodec::describe(all[5]), QString::fromUtf8("Text: Click “Save” ✓"));
}

TEST(AnnotationCodec, WhatIsWrong_IsNamedWithTheObject)
{
    // Each row breaks one rule. The row with two objects shows that the count starts at 1 and that
    // a sound object before the bad one does not shift it. Values are not converted: "0" is no
    // number and 1 is no true.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {"{", "The annotations are not valid JSON."},
        {R"({"kind":"arrow"})", "The annotations must be a JSON array."},
        {R"([3])", "Annotation 1: it must be an object."},
        {R"([{"from":[0,0]}])", "Annotation 1: “kind” is missing."},
        {R"([{"kind":"line","from":[0,0],"to":[1,1]},{"kind":"arrow","from":[0,0]}])", "Annotation 2: “to” is missing."},
        {R"([{"kind":"arrow","from":[0],"to":[1,1]}])", "Annotation 1: “from” must be [x, y]."},
        {R"([{"kind":"arrow","from":["0",0],"to":[1,1]}])", "Annotation 1: “from” must hold numbers."},
        {R"([{"kind":"arrow","from":[1e300,0],"to":[1,1]}])", "Annotation 1: “from” holds a number out of range."},
        {R"([{"kind":"rect","rect":[0,0,-5,5]}])", "Annotation 1: “rect” must not have a negative width or height."},
        {R"([{"kind":"text","at":[0,0],"text":7}])", "Annotation 1: “text” must be a text."},
        {R"([{"kind":"step","at":[0,0],"number":1.5}])", "Annotation 1: “number” must be a whole number from 1 to 9999."},
        {R"([{"kind":"pen","points":[]}])", "Annotation 1: “points” must be a list of [x, y]."},
        {R"([{"kind":"line","from":[0,0],"to":[1,1],"color":"red"}])", "Annotation 1: “color” must be #RRGGBB."},
        {R"([{"kind":"line","from":[0,0],"to":[1,1],"width":0}])", "Annotation 1: “width” must be a number above 0, at most 200."},
        {R"([{"kind":"rect","rect":[0,0,1,1],"fill":"yes"}])", "Annotation 1: “fill” must be true or false."},
        {R"([{"kind":"spotlight","rect":[0,0,1,1],"shape":"star"}])", "Annotation 1: “shape” must be “rect” or “ellipse”."},
        {R"([{"kind":"spotlight","rect":[0,0,1,1],"dim":1.5}])", "Annotation 1: “dim” must be a number from 0 to 1."},
        {R"([{"kind":"spotlight","rect":[0,0,1,1],"blur":1}])", "Annotation 1: “blur” must be true or false."},
        {R"([{"kind":"loupe","rect":[0,0,1,1]}])", "Annotation 1: “at” is missing."},
        {R"([{"kind":"loupe","rect":[0,0,1,1],"at":[0,0],"zoom":8}])", "Annotation 1: “zoom” must be a number from 2 to 4."},
        {R"([{"kind":"loupe","rect":[0,0,1,1],"at":[0,0],"shape":"ellipse"}])", "Annotation 1: “shape” must be “square” or “circle”."},
    };
    // The JSON is streamed so that a failing row can be told from the others; the loop goes on
    // after it.
    for (const auto& c : cases) EXPECT_EQ(refusalOf(c.json), QString::fromUtf8(c.message)) << c.json;

    // The limits: objects, a text's length, a pen's points.
    QByteArray many = "[";
    // The loop runs up to and including the limit, so it makes one object too many: 1001 for a
    // limit of 1000. The comma goes before each object but the first.
    for (int i = 0; i <= AnnotationCodec::kMaxObjects; ++i) many += QByteArray(i ? "," : "") + R"({"kind":"step","at":[0,0]})";
    EXPECT_EQ(refusalOf(many + "]"), "More than 1000 annotations.");
    const QByteArray longText = R"([{"kind":"text","at":[0,0],"text":")" + QByteArray(501, 'x') + R"("}])";
    EXPECT_EQ(refusalOf(longText), "Annotation 1: “text” is longer than 500 characters.");
    QByteArray points = R"([{"kind":"pen","points":[)";
    for (int i = 0; i <= AnnotationCodec::kMaxPenPoints; ++i) points += QByteArray(i ? "," : "") + "[1,2]";
    EXPECT_EQ(refusalOf(points + "]}]"), "Annotation 1: “points” holds more than 10000 points.");
}

TEST(AnnotationCodec, AKindFromANewerBuild_IsSkippedAndNamedOnce)
{
    // The second sparkle has no “at” and is still skipped without an error: the keys of an unknown
    // kind are not checked.
    const AnnotationCodec::Decoded decoded = AnnotationCodec::decode(
        R"([{"kind":"sparkle","at":[0,0]},{"kind":"arrow","from":[0,0],"to":[9,9]},{"kind":"sparkle"},{"kind":"blur"}])");
    ASSERT_EQ(decoded.annotations.size(), 1u);
    EXPECT_EQ(decoded.annotations[0].kind, Kind::Arrow);
    // Named in the order they first appear, the repeated sparkle once.
    EXPECT_EQ(decoded.skippedKinds, (QStringList{"sparkle", "blur"}));
}

}  // namespace
}  // namespace pexiltrove
