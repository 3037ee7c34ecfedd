// What we write, we read: every object the editor and the command line can
// make — every kind, every optional key, at every limit — reads back the same
// from the objects' own JSON (--annotate), from a project (on its first image
// and on a further one) and from the session the editor keeps; just past a
// limit it is refused where it is made, with the words the reader would use.
#include "app_core/format_error.h"
#include "editor/data/annotation_codec.h"
#include "editor/data/file_project_storage.h"
#include "editor/data/local_project_loader.h"
#include "editor/data/project_composer.h"
#include "editor/state/editor_page_cubit.h"
#include "support/await.h"
#include "support/fakes.h"
#include "support/every_object.h"
#include "support/images.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace pexiltrove {
namespace {

using Kind = Annotation::Kind;
constexpr double kFar = AnnotationCodec::kMaxCoordinate;
using testobjects::everything;
using testobjects::penAtTheLimit;
using testobjects::textAtTheLimit;

// As a project keeps them: on the first image, and on a further one.
EditorProject projectWith(const Annotations& objects)
{
    const QByteArray png = testimages::encoded({40, 30});
    return {.name = QStringLiteral("all.png"), .bytes = png, .settings = {}, .annotations = objects,
            .shots = {SavedShot{.bytes = png, .frame = {}, .annotations = objects}}};
}

TEST(AnnotationRoundTrip, EveryKindEveryKeyAtEveryLimit_ReadsBackFromItsJsonAndAProject)
{
    const Annotations all = everything();
    std::set<Kind> kinds;
    for (const Annotation& a : all) kinds.insert(a.kind);
    ASSERT_EQ(int(kinds.size()), Annotation::kKindCount) << "a kind nobody makes";

    // At the limit of their number too: the same list over and over.
    Annotations many;
    while (many.size() < kMaxAnnotations) many.push_back(all[many.size() % all.size()]);
    for (const Annotations* objects : {&all, static_cast<const Annotations*>(&many)}) {
        EXPECT_EQ(AnnotationCodec::problem(*objects), std::nullopt);
        EXPECT_EQ(AnnotationCodec::decode(AnnotationCodec::encode(*objects)).annotations, *objects);
    }
    // A project's reader takes numbers its own way (every one a double): whole ones must still read.
    const EditorProject back = LocalProjectLoader::decode(LocalProjectLoader::encode(projectWith(all)));
    EXPECT_EQ(back.annotations, all);
    ASSERT_EQ(back.shots.size(), 1u);
    EXPECT_EQ(back.shots[0].annotations, all);
    EXPECT_TRUE(back.skippedKinds.isEmpty());
}

TEST(AnnotationRoundTrip, WhatTheEditorKeeps_ComesBackFromTheSession)
{
    QTemporaryDir root;
    const QString folder = root.path() + "/studio";
    const auto editorOnTheSession = [&folder] {
        return std::make_unique<EditorPageCubit>(std::make_shared<FakeMediaRepository>(),
                                                 std::make_shared<ProjectComposer>(std::make_unique<FileProjectStorage>(folder)),
                                                 std::make_unique<FakeTimer>());
    };
    Annotations all = everything();
    // What a redaction burns is not the point here: those far away burn nothing.
    const auto first = editorOnTheSession();
    await(first->projectRepository().initialize());
    QFile file(folder + "/session.pexiltrove");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(LocalProjectLoader::encode(projectWith({})));
    file.close();
    await(first->restore());
    first->setAnnotations(all);
    ASSERT_TRUE(first->state().annotations);
    EXPECT_EQ(*first->state().annotations, all);
    await(first->close());

    const auto second = editorOnTheSession();
    await(second->projectRepository().initialize());
    await(second->restore());
    EXPECT_FALSE(second->state().error.value.has_value());
    ASSERT_TRUE(second->state().annotations);
    EXPECT_EQ(*second->state().annotations, all);
    await(second->close());
}

// Each limit passed by a little: refused as it is made, with the reader's own words.
TEST(AnnotationRoundTrip, JustPastALimit_RefusedWhereMade_InTheReadersWords)
{
    const struct {
        Annotation object;
        const char* refusal;
        bool written = true;  // whether a file could hold it at all
    } cases[] = {
        {{.kind = Kind::Arrow, .from = {kFar + 0.01, 0}}, "Annotation 1: “from” holds a number out of range."},
        {{.kind = Kind::Line, .to = {0, qQNaN()}}, "Annotation 1: “to” holds a number out of range.", false},
        {{.kind = Kind::Rect, .rect = QRectF(0, 0, -0.01, 4)}, "Annotation 1: “rect” must not have a negative width or height."},
        {{.kind = Kind::Redact, .rect = QRectF(-kFar - 1, 0, 4, 4)}, "Annotation 1: “rect” holds a number out of range."},
        {{.kind = Kind::Text, .at = {}, .text = textAtTheLimit() + "x"}, "Annotation 1: “text” is longer than 500 characters."},
        {{.kind = Kind::Text, .size = 1000.5}, "Annotation 1: “size” must be a number above 0, at most 1000."},
        {{.kind = Kind::Step, .size = 0}, "Annotation 1: “size” must be a number above 0, at most 1000."},
        {{.kind = Kind::Step, .number = 10000}, "Annotation 1: “number” must be a whole number from 1 to 9999."},
        {{.kind = Kind::Step, .number = 0}, "Annotation 1: “number” must be a whole number from 1 to 9999."},
        {{.kind = Kind::Pen}, "Annotation 1: “points” must be a list of [x, y]."},
        {{.kind = Kind::Spotlight, .dim = 1.01}, "Annotation 1: “dim” must be a number from 0 to 1."},
        {{.kind = Kind::Loupe, .zoom = 1.99}, "Annotation 1: “zoom” must be a number from 2 to 4."},
        {{.kind = Kind::Loupe, .at = {0, -kFar * 2}}, "Annotation 1: “at” holds a number out of range."},
        {{.kind = Kind::Ellipse, .width = 200.01}, "Annotation 1: “width” must be a number above 0, at most 200."},
        {{.kind = Kind::Highlight, .color = 0x80FFFFFF}, "Annotation 1: “color” must be #RRGGBB.", false},
    };
    for (const auto& c : cases) {
        const Annotations objects{c.object};
        EXPECT_EQ(AnnotationCodec::problem(objects), QString::fromUtf8(c.refusal)) << c.refusal;
        // Written anyway, the reader says the same (a NaN is not JSON at all; a colour is kept without its alpha).
        if (c.written) {
            try {
                AnnotationCodec::decode(AnnotationCodec::encode(objects));
                ADD_FAILURE() << "read: " << c.refusal;
            } catch (const FormatError& error) {
                EXPECT_EQ(error.message(), QString::fromUtf8(c.refusal));
            }
        }
    }
    Annotation pen{.kind = Kind::Pen, .points = penAtTheLimit()};
    pen.points.push_back({0, 0});
    EXPECT_EQ(AnnotationCodec::problem({pen}), "Annotation 1: “points” holds more than 10000 points.");
    EXPECT_EQ(AnnotationCodec::problem(Annotations(kMaxAnnotations + 1, Annotation{.kind = Kind::Step})),
              "More than 1000 annotations.");
    // Which one: counted from 1, as a person counts.
    EXPECT_EQ(AnnotationCodec::problem({Annotation{.kind = Kind::Step}, Annotation{.kind = Kind::Step, .number = 0}}),
              "Annotation 2: “number” must be a whole number from 1 to 9999.");
}

}  // namespace
}  // namespace pexiltrove
