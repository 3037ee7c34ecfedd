#pragma once

#include "editor/model/editor_settings.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// The crop as it is made on the canvas: the kept part of the picture as the
// user sees it (turned, before cropping), in fractions of its width and height,
// and what dragging its edges, corners or middle does to it.
namespace pexiltrove::CropFrame {

// No side is cut by more than this share: the kept part always holds the middle.
inline constexpr double kMaxCut = 0.45;

enum class Handle { Move, Left, Top, Right, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// The kept rectangle of `settings`, in fractions of the shown picture.
QRectF kept(const EditorSettings& settings);
// The settings that keep `rect` (shown fractions), each side within its range.
EditorSettings withKept(const EditorSettings& settings, const QRectF& rect);

// `start` with `handle` moved by `delta` (shown fractions). With `aspect` (the
// kept part's width over height, in pixels of a shown picture of `shown`
// pixels) the rectangle keeps that shape: a corner holds the opposite one, an
// edge keeps the middle of the other axis. Never past a limit: what cannot
// move further stops there.
QRectF dragged(const QRectF& start, Handle handle, QPointF delta, QSizeF shown, std::optional<double> aspect = std::nullopt);

// The largest rectangle of `aspect` (width over height, in pixels) on a shown
// picture of `shown` pixels, centred: what choosing that shape keeps.
QRectF withAspect(double aspect, QSizeF shown);

// Whether `rect` is a crop the settings can hold.
bool withinLimits(const QRectF& rect);

}  // namespace pexiltrove::CropFrame
