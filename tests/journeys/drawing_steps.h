#pragma once

// A hand's steps on the drawing layer, shared by the journeys that draw.
#include "editor/ui/canvas/annotation_layer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

#include <cmath>

namespace pexiltrove {

// A press, a few moves and a release, as a hand drags.
inline void drag(QWidget* widget, QPoint from, QPoint to)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 4; ++step) {
        const QPointF at = QPointF(from) + QPointF(to - from) * (step / 4.0);
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

// The stage point over a source pixel: the inverse of the layer's own mapping.
inline QPoint onStage(const AnnotationLayer* layer, QPointF source)
{
    for (int y = 0; y < layer->height(); ++y) {
        for (int x = 0; x < layer->width(); ++x) {
            const QPointF back = layer->toSource(QPointF(x, y));
            if (std::abs(back.x() - source.x()) < 2 && std::abs(back.y() - source.y()) < 2) return QPoint(x, y);
        }
    }
    return QPoint(-1, -1);
}

}  // namespace pexiltrove
