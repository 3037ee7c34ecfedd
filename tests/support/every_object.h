#pragma once

// Every object the editor and the command line can make: each kind with the
// least and the most each of its keys allows, every optional key set and
// left out. For the tests that hold writer and reader to one contract.
#include "editor/data/annotation_codec.h"
#include "editor/objects/object_kind.h"

#include <cmath>
#include <functional>

namespace pexiltrove::testobjects {

inline constexpr double kFar = AnnotationCodec::kMaxCoordinate;

// A text at the limit, with what its escaping must carry: quotes, a backslash,
// a line break, a control character, and a character outside the BMP (two units).
inline QString textAtTheLimit()
{
    QString text = QString::fromUtf8("“Save” \\ a\nb\t\x01 😀 ");
    while (text.size() < AnnotationCodec::kMaxTextUnits) text += QLatin1Char('x');
    return text;
}

inline std::vector<QPointF> penAtTheLimit()
{
    std::vector<QPointF> points;
    for (int i = 0; i < AnnotationCodec::kMaxPenPoints; ++i) points.push_back({i * 0.37 - kFar / 2, std::fmod(i * 13.01, 900)});
    return points;
}

// Each kind made with the least and the most each of its keys allows, and
// with every optional key left at its default; in the kind's own defaults
// otherwise, as the tools make them.
inline std::vector<Annotation> madeOf(Annotation::Kind kind)
{
    using Kind = Annotation::Kind;
    const Annotation plain{.kind = kind, .color = objectKind(kind).fileColour, .round = objectKind(kind).round};
    const auto with = [&plain](const std::function<void(Annotation&)>& change) {
        Annotation a = plain;
        change(a);
        return a;
    };
    // What every kind may carry: colour, stroke width, fill.
    const std::vector<std::function<void(Annotation&)>> common{
        [](Annotation& a) { a.color = 0xFF000000; },
        [](Annotation& a) { a.color = 0xFFFFFFFF; },
        [](Annotation& a) { a.width = AnnotationCodec::kMaxWidth; },
        [](Annotation& a) { a.width = 0.01; },
        [](Annotation& a) { a.fill = true; },
    };
    std::vector<std::function<void(Annotation&)>> own;
    switch (kind) {
    case Kind::Arrow:
    case Kind::Line:
        own = {[](Annotation& a) { a.from = {-kFar, kFar}, a.to = {kFar, -kFar}; },
               [](Annotation& a) { a.from = {0.01, 0}, a.to = {0.01, 0}; }};
        break;
    case Kind::Rect:
    case Kind::Ellipse:
    case Kind::Highlight:
    case Kind::Redact:
    case Kind::Spotlight:
    case Kind::Loupe:
        own = {[](Annotation& a) { a.rect = QRectF(-kFar, -kFar, kFar, kFar); },
               [](Annotation& a) { a.rect = QRectF(12.34, 5.67, 0, 0); }};
        if (kind == Kind::Redact) own.push_back([](Annotation& a) { a.cover = Annotation::Cover::Pixels; });
        if (kind == Kind::Spotlight) {
            own.push_back([](Annotation& a) { a.round = true, a.dim = 0, a.blur = true; });
            own.push_back([](Annotation& a) { a.dim = 1; });
        }
        if (kind == Kind::Loupe) {
            own.push_back([](Annotation& a) { a.at = {kFar, -kFar}, a.zoom = Annotation::kMaxZoom, a.line = true, a.round = false; });
            own.push_back([](Annotation& a) { a.zoom = 2.75; });
        }
        break;
    case Kind::Text:
        own = {[](Annotation& a) { a.at = {-kFar, -kFar}, a.text = textAtTheLimit(), a.size = AnnotationCodec::kMaxTextSize; },
               [](Annotation& a) { a.text = QStringLiteral("Ok"), a.size = 0.01; }, [](Annotation& a) { a.text = QString(); }};
        break;
    case Kind::Step:
        own = {[](Annotation& a) { a.at = {kFar, kFar}, a.number = AnnotationCodec::kMaxStepNumber; },
               [](Annotation& a) { a.number = 1, a.size = AnnotationCodec::kMaxTextSize; }, [](Annotation& a) { a.size = 0.01; }};
        break;
    case Kind::Pen:
        own = {[](Annotation& a) { a.points = penAtTheLimit(); }, [](Annotation& a) { a.points = {{-kFar, kFar}}; }};
        break;
    case Kind::Callout:
        own = {[](Annotation& a) { a.at = {-kFar, kFar}, a.to = {kFar, -kFar}, a.text = textAtTheLimit(), a.size = AnnotationCodec::kMaxTextSize; },
               [](Annotation& a) { a.number = AnnotationCodec::kMaxStepNumber, a.size = 0.01; },
               [](Annotation& a) { a.at = {10, 20}, a.to = {10, 20}; }};
        break;
    }
    std::vector<Annotation> made;
    // The kind's required keys from its last (and lightest) variant, so every variant is whole.
    const Annotation base = with(own.back());
    for (const auto& change : own) made.push_back(with(change));
    for (const auto& change : common) {
        Annotation a = base;
        change(a);
        made.push_back(a);
    }
    return made;
}

inline Annotations everything()
{
    Annotations all;
    for (int k = 0; k < Annotation::kKindCount; ++k) {
        for (Annotation& a : madeOf(Annotation::Kind(k))) all.push_back(std::move(a));
    }
    return all;
}

}  // namespace pexiltrove::testobjects
