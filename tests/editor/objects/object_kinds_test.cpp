// The table of kinds: every kind has its row, in order, and every row says
// what it must; walked kind by kind, each draws, is found, resized, dragged
// and named as its row says. And the callout, the kind made the new way.
#include "app_core/format_error.h"
#include "editor/data/annotation_codec.h"
#include "editor/objects/object_kind.h"
#include "editor/render/annotation_painter.h"
#include "support/every_object.h"
#include "support/images.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace pexiltrove {
namespace {

using Kind = Annotation::Kind;

TEST(ObjectKinds, EveryKindHasItsRow_InOrder_EachSayingWhatItMust)
{
    std::set<std::string> keys;
    std::set<int> toolKeys;
    ASSERT_EQ(int(objectKinds().size()), Annotation::kKindCount);
    for (int k = 0; k < Annotation::kKindCount; ++k) {
        const ObjectKind& kind = objectKind(Kind(k));
        SCOPED_TRACE(kind.key);
        EXPECT_EQ(kind.kind, Kind(k)) << "rows in the order of the kinds";
        EXPECT_EQ(objectKindKeyed(kind.key), &kind);
        EXPECT_TRUE(keys.insert(kind.key).second) << "a key of its own";
        EXPECT_TRUE(toolKeys.insert(kind.toolKey).second) << "a tool key of its own";
        EXPECT_FALSE(translatedKindText(kind.name).isEmpty());
        EXPECT_FALSE(translatedKindText(kind.toolName).isEmpty());
        EXPECT_STRNE(kind.icon, "");
        EXPECT_EQ(qAlpha(kind.fileColour), 255);
        EXPECT_EQ(qAlpha(kind.toolColour), 255);
        for (const auto function : {bool(kind.read), bool(kind.write), bool(kind.check), bool(kind.bounds), bool(kind.hits),
                                    bool(kind.handles), bool(kind.withHandle), bool(kind.dragged), bool(kind.drawn),
                                    bool(kind.paint), bool(kind.describe)}) {
            EXPECT_TRUE(function);
        }
    }
    EXPECT_EQ(objectKindKeyed("sparkle"), nullptr);
}

QImage picture()
{
    return testimages::stripes({200, 150}, {{0.5, qRgb(240, 242, 245)}, {1.0, qRgb(60, 90, 160)}});
}

// Drawn by its tool from one point to another over a picture: it shows, it
// is found where it lies, its handles take it nowhere when left where they
// are, a drag of nothing leaves it, and it has a name.
TEST(ObjectKinds, EachKindWalked_DrawsIsFoundResizedDraggedAndNamed)
{
    const DecodedImage source(picture());
    for (const ObjectKind* kind : objectKinds()) {
        SCOPED_TRACE(kind->key);
        Annotation style{.color = kind->toolColour, .round = kind->round};
        Annotation a = drawnFrom(kind->kind, {40, 40}, {140, 110}, false, style, QRectF(0, 0, 200, 150));
        if (kind->holdsText && kind->needsText) a.text = QStringLiteral("Look here");
        EXPECT_EQ(AnnotationCodec::problem({a}), std::nullopt);
        EXPECT_EQ(AnnotationCodec::decode(AnnotationCodec::encode({a})).annotations, Annotations{a});

        QImage drawn = source.image().copy();
        {
            QPainter painter(&drawn);
            paintAnnotations(painter, {a}, kind->kind == Kind::Redact ? nullptr : &source);
        }
        EXPECT_NE(drawn, source.image()) << "it shows";

        const QRectF bounds = annotationBounds(a);
        EXPECT_FALSE(bounds.isEmpty());
        for (const QPointF& handle : resizeHandles(a)) {
            EXPECT_TRUE(bounds.adjusted(-1, -1, 1, 1).contains(handle));
        }
        for (std::size_t i = 0; i < resizeHandles(a).size(); ++i) EXPECT_EQ(withHandleAt(a, i, resizeHandles(a)[i]), a);
        EXPECT_EQ(kind->dragged(a, bounds.center(), {}, true), a);
        EXPECT_EQ(kind->dragged(a, bounds.center(), {7, -3}, false), movedBy(a, {7, -3}));
        bool found = false;
        for (double y = bounds.top(); y <= bounds.bottom() && !found; y += 1) {
            for (double x = bounds.left(); x <= bounds.right() && !found; x += 1) found = annotationAt({a}, {x, y}, 2).has_value();
        }
        EXPECT_TRUE(found) << "found somewhere on it";
        EXPECT_FALSE(annotationAt({a}, bounds.topLeft() - QPointF(30, 30), 2)) << "and not beside it";
        EXPECT_FALSE(kind->describe(a, 1).isEmpty());
    }
}

// A callout points at a spot: drawn from the spot to where its body goes, a
// number among the steps until it has a text; its body and its tip move apart.
TEST(ObjectKinds, ACallout_PointsAtItsSpot_NumberedAmongSteps_BodyAndTipMoveApart)
{
    const Annotation callout = drawnFrom(Kind::Callout, {30, 30}, {120, 80}, false, {});
    EXPECT_EQ(callout.to, QPointF(30, 30)) << "its tip where the drag began";
    EXPECT_EQ(callout.at, QPointF(120, 80)) << "its body where it ended";
    const Annotations list{{.kind = Kind::Step, .at = {5, 5}}, callout, {.kind = Kind::Step, .at = {9, 9}},
                           {.kind = Kind::Callout, .to = {1, 1}, .at = {50, 50}, .text = QStringLiteral("Save")}};
    EXPECT_EQ(stepNumbers(list), (std::vector<std::optional<int>>{1, 2, 3, std::nullopt}));
    EXPECT_EQ(AnnotationCodec::describe(list[1], 2), QStringLiteral("Callout 2"));
    EXPECT_EQ(AnnotationCodec::describe(list[3]), QStringLiteral("Callout: Save"));

    const ObjectKind& kind = objectKind(Kind::Callout);
    const Annotation bodyMoved = kind.dragged(callout, {120, 80}, {10, 5}, true);
    EXPECT_EQ(bodyMoved.at, QPointF(130, 85));
    EXPECT_EQ(bodyMoved.to, callout.to) << "the tip stays";
    const Annotation wholeMoved = kind.dragged(callout, {75, 55}, {10, 5}, true);
    EXPECT_EQ(wholeMoved.to, QPointF(40, 35)) << "held by its tail, the whole";
    ASSERT_EQ(resizeHandles(callout), std::vector<QPointF>{callout.to});
    EXPECT_EQ(withHandleAt(callout, 0, {60, 10}).to, QPointF(60, 10));
    EXPECT_EQ(withHandleAt(callout, 0, {60, 10}).at, callout.at);

    // In files: a text or a number, never both.
    const auto refusal = [](const QByteArray& json) {
        try {
            AnnotationCodec::decode(json);
        } catch (const FormatError& error) {
            return error.message();
        }
        return QStringLiteral("(read)");
    };
    EXPECT_EQ(AnnotationCodec::encode({list[3]}), R"([{"kind":"callout","at":[50,50],"to":[1,1],"text":"Save"}])");
    EXPECT_EQ(refusal(R"([{"kind":"callout","at":[0,0],"to":[5,5],"text":"A","number":2}])"),
              QString::fromUtf8("Annotation 1: It has “text” or a “number”, not both."));
    EXPECT_EQ(refusal(R"([{"kind":"callout","at":[0,0]}])"), QString::fromUtf8("Annotation 1: “to” is missing."));
    EXPECT_EQ(AnnotationCodec::decode(R"([{"kind":"callout","at":[0,0],"to":[5,5],"number":4.0}])").annotations.front().number, 4);
}

}  // namespace
}  // namespace pexiltrove
