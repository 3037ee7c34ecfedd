/*
 * Builds a repeatable list of annotations: the loop index alone decides an object's kind and, with
 * the picture size, its place, so equal arguments give equal lists. The kinds take turns in a
 * cycle of eight.
 */
#pragma once

#include "editor/model/annotation.h"

#include <QSize>
#include <QString>

#include <algorithm>
#include <cmath>

namespace pexiltrove {

// `count` objects of every kind spread over a picture of `size`: what a busy how-to holds.
inline Annotations manyObjects(int count, QSize size)
{
    Annotations objects;
    for (int i = 0; i < count; ++i) {
        // The 200 and 120 keep room for an object at the right and bottom. At width 1000, i = 9
        // gives 873 % 800 = 73. The max keeps the divisor positive for small pictures, where x or
        // y becomes 0.
        const double x = (i * 97) % std::max(1, size.width() - 200);
        const double y = (i * 61) % std::max(1, size.height() - 120);
        switch (i % 8) {
        case 0: objects.push_back({.kind = Annotation::Kind::Arrow, .from = {x, y}, .to = {x + 160, y + 90}, .width = 6}); break;
        case 1: objects.push_back({.kind = Annotation::Kind::Line, .from = {x, y}, .to = {x + 180, y}}); break;
        case 2: objects.push_back({.kind = Annotation::Kind::Rect, .rect = {x, y, 180, 100}}); break;
        // Every second ellipse is filled: 3 and 19 are, 11 and 27 are not.
        case 3: objects.push_back({.kind = Annotation::Kind::Ellipse, .rect = {x, y, 140, 90}, .fill = i % 16 == 3}); break;
        case 4: objects.push_back({.kind = Annotation::Kind::Highlight, .rect = {x, y, 200, 28}, .color = 0xFFFFD400}); break;
        case 5: objects.push_back({.kind = Annotation::Kind::Text, .at = {x, y}, .text = QStringLiteral("Click Save"), .size = 28, .fill = true}); break;
        case 6: objects.push_back({.kind = Annotation::Kind::Step, .at = {x, y}}); break;
        default: {
            Annotation pen{.kind = Annotation::Kind::Pen};
            for (int p = 0; p < 60; ++p) pen.points.emplace_back(x + p * 3, y + 20 * std::sin(p / 5.0));
            objects.push_back(pen);
        }
        }
    }
    return objects;
}

}  // namespace pexiltrove
