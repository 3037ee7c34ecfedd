#include "editor/render/composition_layout.h"

#include "editor/model/editor_settings_fields.h"

#include <algorithm>
#include <cmath>

namespace pexiltrove {

namespace {

constexpr double kTitleBarHeight = 0.034;
// A phone's bezel, of its picture's shorter side: the body grows with the picture.
constexpr double kPhoneBezel = 0.05;

// What a frame adds round the picture: a bar above it, in the target's units
// (a border's width more, as the bar's contents keep inside the border), or a
// phone's body, a bezel on every side of `bezel` times the picture's shorter side.
struct Chrome {
    double ownBar = 0;
    double barInset = 0;
    double bar = 0;
    double bezel = 0;
};

Chrome chromeOf(const EditorSettings& s, double unit)
{
    Chrome chrome;
    if (!s.browserFrame) return chrome;
    if (FrameKind(s.frameKind) == FrameKind::Phone) {
        chrome.bezel = kPhoneBezel;
        return chrome;
    }
    chrome.ownBar = kTitleBarHeight * unit;
    chrome.barInset = s.borderOpacity > 0 ? s.borderWidth * unit : 0.0;
    chrome.bar = chrome.ownBar + chrome.barInset;
    return chrome;
}

// A picture's content with a phone's body round it: what is laid out.
QSizeF framed(QSizeF content, const Chrome& chrome)
{
    const double side = chrome.bezel * std::min(content.width(), content.height());
    return {content.width() + 2 * side, content.height() + 2 * side};
}

// A phone's body rounds its corners at least this many bezels: it reads as a phone at any radius.
constexpr double kPhoneCorners = 3.0;

double cornerRadiusOf(const EditorSettings& s, double unit, double side, QSizeF card)
{
    double radius = s.radius * unit;
    if (side > 0) radius = std::max(radius + side, kPhoneCorners * side);
    return std::max(0.0, std::min({radius, card.width() / 2.0, card.height() / 2.0}));
}

// A canvas of this size kept within the canvas's range, which is the
// settings' own: too large, it shrinks whole; too small, it grows.
QSize withinRange(double width, double height)
{
    const EditorSettingsField& range = fieldOf(&EditorSettings::width);
    const double least = range.min;
    const double most = range.max;
    const double largest = std::max(width, height);
    const double shrink = largest > most ? most / largest : 1.0;
    const auto side = [&](double length) {
        return int(std::clamp(std::round(length * shrink), least, most));
    };
    return {side(width), side(height)};
}

QSizeF contentOf(const CompositionLayout::Shape& shape)
{
    const ShotFrame& f = shape.frame;
    const double width = shape.imageSize.width() * (1.0 - f.cropLeft - f.cropRight);
    const double height = shape.imageSize.height() * (1.0 - f.cropTop - f.cropBottom);
    return (f.rotation & 1) != 0 ? QSizeF(height, width) : QSizeF(width, height);
}

// The cards' content sizes measured by the grid: the widest in each column,
// the tallest in each row.
struct Tracks {
    QSize grid;
    std::vector<double> columns;
    std::vector<double> rows;
    double width = 0;
    double height = 0;
};

Tracks tracksOf(const std::vector<QSizeF>& contents, Arrangement arrangement)
{
    Tracks tracks;
    tracks.grid = CompositionLayout::gridOf(arrangement, int(contents.size()));
    tracks.columns.assign(std::size_t(tracks.grid.width()), 0.0);
    tracks.rows.assign(std::size_t(tracks.grid.height()), 0.0);
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const std::size_t column = i % std::size_t(tracks.grid.width());
        const std::size_t row = i / std::size_t(tracks.grid.width());
        tracks.columns[column] = std::max(tracks.columns[column], contents[i].width());
        tracks.rows[row] = std::max(tracks.rows[row], contents[i].height());
    }
    for (const double column : tracks.columns) tracks.width += column;
    for (const double row : tracks.rows) tracks.height += row;
    return tracks;
}

}  // namespace

QSize CompositionLayout::gridOf(Arrangement arrangement, int count)
{
    count = std::max(count, 1);
    switch (arrangement) {
    case Arrangement::Column:
        return {1, count};
    case Arrangement::Grid: {
        const int columns = count >= 5 ? 3 : std::min(count, 2);
        return {columns, (count + columns - 1) / columns};
    }
    case Arrangement::Row:
        break;
    }
    return {count, 1};
}

std::vector<CompositionLayout> CompositionLayout::computeCards(QSizeF target, const std::vector<Shape>& shapes,
                                                               const EditorSettings& s)
{
    if (shapes.size() <= 1) {
        if (shapes.empty()) return {};
        return {compute(target, shapes.front().imageSize, shapes.front().frame.appliedTo(s))};
    }
    const double unit = std::min(target.width(), target.height());
    const double inset = s.padding * unit;
    const QRectF padded(QPointF(inset, inset), QPointF(target.width() - inset, target.height() - inset));
    const Chrome chrome = chromeOf(s, unit);
    const double bar = chrome.bar;
    const double gap = s.gap * unit;

    // Laid out with their phones' bodies, if any: one scale for picture and body.
    std::vector<QSizeF> contents;
    std::vector<QSizeF> bodies;
    for (const Shape& shape : shapes) {
        contents.push_back(contentOf(shape));
        bodies.push_back(framed(contents.back(), chrome));
    }
    const Tracks tracks = tracksOf(bodies, Arrangement(s.arrangement));
    const int columns = tracks.grid.width();
    const int rows = tracks.grid.height();
    const double roomWidth = padded.width() - (columns - 1) * gap;
    const double roomHeight = padded.height() - (rows - 1) * gap - rows * bar;
    double scale = 0;
    if (tracks.width > 0 && tracks.height > 0 && roomWidth > 0 && roomHeight > 0) {
        scale = std::min(roomWidth / tracks.width, roomHeight / tracks.height);
    }
    const bool oneToOne = std::abs(scale - 1.0) <= kOneToOneTolerance;
    if (oneToOne) scale = 1.0;

    const double groupWidth = scale * tracks.width + (columns - 1) * gap;
    const double groupHeight = scale * tracks.height + rows * bar + (rows - 1) * gap;
    const double left = padded.left() + (padded.width() - groupWidth) / 2.0 * (1.0 + s.alignX);
    const double top = padded.top() + (padded.height() - groupHeight) / 2.0 * (1.0 + s.alignY);
    // Where each column and row starts.
    std::vector<double> columnX{left};
    for (const double column : tracks.columns) columnX.push_back(columnX.back() + scale * column + gap);
    std::vector<double> rowY{top};
    for (const double row : tracks.rows) rowY.push_back(rowY.back() + scale * row + bar + gap);
    // A last row left short stands in the middle of the rows above it.
    const int inLastRow = int(shapes.size()) - (rows - 1) * columns;
    const double lastRowShift = (columnX[std::size_t(columns)] - columnX[std::size_t(inLastRow)]) / 2.0;

    const auto arrangement = Arrangement(s.arrangement);
    const double acrossX = arrangement == Arrangement::Row ? 0.0 : s.cardAlign;
    const double acrossY = arrangement == Arrangement::Column ? 0.0 : s.cardAlign;
    std::vector<CompositionLayout> layouts;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const std::size_t column = i % std::size_t(columns);
        const std::size_t row = i / std::size_t(columns);
        const QSizeF box = contents[i] * scale;
        const double side = (bodies[i].width() - contents[i].width()) / 2.0 * scale;
        const QSizeF cardSize(bodies[i].width() * scale, bodies[i].height() * scale + bar);
        const double cellWidth = scale * tracks.columns[column];
        const double cellHeight = scale * tracks.rows[row] + bar;
        double x = columnX[column] + (cellWidth - cardSize.width()) / 2.0 * (1.0 + acrossX);
        double y = rowY[row] + (cellHeight - cardSize.height()) / 2.0 * (1.0 + acrossY);
        if (rows > 1 && int(row) == rows - 1) x += lastRowShift;
        if (oneToOne) {
            x = std::round(x + side) - side;
            y = std::round(y + bar + side) - bar - side;
        }
        const ShotFrame& f = shapes[i].frame;
        const QSizeF& image = shapes[i].imageSize;
        CompositionLayout layout;
        layout.unit = unit;
        layout.source = QRectF(QPointF(f.cropLeft * image.width(), f.cropTop * image.height()),
                               QPointF(image.width() * (1.0 - f.cropRight), image.height() * (1.0 - f.cropBottom)));
        layout.content = contents[i];
        layout.padded = padded;
        layout.titleBar = bar;
        layout.barInset = chrome.barInset;
        layout.bezel = side;
        layout.available = box;
        layout.box = box;
        layout.card = QRectF(QPointF(x, y), cardSize);
        layout.imageBox = QRectF(x + side, y + bar + side, box.width(), box.height());
        layout.cornerRadius = cornerRadiusOf(s, unit, side, cardSize);
        if (bar > 0) layout.buttonShift = buttonShiftFor(chrome.ownBar, std::max(0.0, layout.cornerRadius - chrome.barInset));
        layout.contentScale = contents[i].isEmpty() ? 0.0 : scale;
        layouts.push_back(layout);
    }
    return layouts;
}

CompositionLayout CompositionLayout::compute(QSizeF target, QSizeF imageSize, const EditorSettings& s)
{
    CompositionLayout layout;
    const double width = target.width();
    const double height = target.height();
    // Every length is a fraction of the target's shorter side.
    const double unit = std::min(width, height);
    layout.unit = unit;

    const double imageWidth = imageSize.width();
    const double imageHeight = imageSize.height();
    layout.source = QRectF(QPointF(s.cropLeft * imageWidth, s.cropTop * imageHeight),
                           QPointF(imageWidth * (1.0 - s.cropRight), imageHeight * (1.0 - s.cropBottom)));
    const bool quarterTurned = (s.rotation & 1) != 0;
    // The cropped source as it stands once turned.
    const double contentWidth = quarterTurned ? layout.source.height() : layout.source.width();
    const double contentHeight = quarterTurned ? layout.source.width() : layout.source.height();
    layout.content = QSizeF(contentWidth, contentHeight);

    const double inset = s.padding * unit;
    layout.padded = QRectF(QPointF(inset, inset), QPointF(width - inset, height - inset));
    const QRectF& padded = layout.padded;
    // A border runs round the whole window, its bar too: the bar's buttons and
    // title sit inside it, so the bar grows by its width.
    const Chrome chrome = chromeOf(s, unit);
    const double bar = chrome.bar;
    layout.titleBar = bar;
    layout.barInset = chrome.barInset;
    const QSizeF room(padded.width(), std::max(padded.height() - bar, 1.0));
    // A phone's body is laid out with its picture: its bezel a share of the
    // picture's shorter side as drawn, fitted (the body in the room) or filling.
    double side = 0;
    QSizeF available = room;
    if (chrome.bezel > 0) {
        const QSizeF body = framed(QSizeF(contentWidth, contentHeight), chrome);
        if (s.fill || body.isEmpty() || contentWidth <= 0 || contentHeight <= 0) {
            side = chrome.bezel * std::min(room.width(), room.height()) / (1.0 + 2.0 * chrome.bezel);
        } else {
            side = chrome.bezel * std::min(contentWidth, contentHeight) *
                   std::min(room.width() / body.width(), room.height() / body.height());
        }
        available = QSizeF(std::max(room.width() - 2 * side, 1.0), std::max(room.height() - 2 * side, 1.0));
    }
    layout.bezel = side;
    layout.available = available;

    QSizeF box;
    if (s.fill) {
        box = available;
    } else if (contentWidth <= 0 || contentHeight <= 0 || available.width() <= 0 || available.height() <= 0) {
        box = QSizeF(0, 0);
    } else if (available.width() / available.height() > contentWidth / contentHeight) {
        box = QSizeF(contentWidth * available.height() / contentHeight, available.height());
    } else {
        box = QSizeF(available.width(), contentHeight * available.width() / contentWidth);
    }
    const bool oneToOne = !s.fill && contentWidth > 0 && box.width() > 0 &&
                          std::abs(box.width() / contentWidth - 1.0) <= kOneToOneTolerance;
    if (oneToOne) box = QSizeF(contentWidth, contentHeight);
    layout.box = box;

    const QSizeF cardSize(box.width() + 2 * side, box.height() + bar + 2 * side);
    double left = padded.left() + (padded.width() - cardSize.width()) / 2.0 * (1.0 + s.alignX);
    double top = padded.top() + (padded.height() - cardSize.height()) / 2.0 * (1.0 + s.alignY);
    if (oneToOne) {
        // The picture's pixels on the target's: its box starts on a whole pixel.
        left = std::round(left + side) - side;
        top = std::round(top + bar + side) - bar - side;
    }
    layout.card = QRectF(QPointF(left, top), cardSize);
    layout.imageBox = QRectF(left + side, top + bar + side, box.width(), box.height());
    // Radii that do not fit shrink by one factor, which for equal circular
    // corners means: at most half the shorter side.
    layout.cornerRadius = cornerRadiusOf(s, unit, side, cardSize);
    if (bar > 0) layout.buttonShift = buttonShiftFor(chrome.ownBar, std::max(0.0, layout.cornerRadius - chrome.barInset));

    if (contentWidth > 0 && contentHeight > 0) {
        const double scaleX = box.width() / contentWidth;
        const double scaleY = box.height() / contentHeight;
        layout.contentScale = s.fill ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
        const double scale = layout.contentScale;
        layout.contentShift = QPointF((box.width() - contentWidth * scale) * s.alignX / 2.0,
                                      (box.height() - contentHeight * scale) * s.alignY / 2.0);
    }
    return layout;
}

QSize CompositionLayout::originalCanvas(const EditorSettings& s, QSizeF imageSize, double density)
{
    const bool quarterTurned = (s.rotation & 1) != 0;
    const double sourceWidth = imageSize.width() * (1.0 - s.cropLeft - s.cropRight) / density;
    const double sourceHeight = imageSize.height() * (1.0 - s.cropTop - s.cropBottom) / density;
    // With a phone's body round it, when the frame is one.
    const QSizeF body = framed(QSizeF(std::max(1.0, quarterTurned ? sourceHeight : sourceWidth),
                                      std::max(1.0, quarterTurned ? sourceWidth : sourceHeight)),
                               chromeOf(s, 1.0));
    const double contentWidth = body.width();
    const double contentHeight = body.height();
    // The padding on each side and the bar are shares of the shorter side,
    // which is itself what is being found: one side or the other is it. The
    // picture is fitted into the room left, so sides round up, never down.
    const double p = s.padding;
    const Chrome chrome = chromeOf(s, 1.0);
    const double across = 2.0 * p;
    const double down = 2.0 * p + chrome.bar;
    const auto up = [](double length) { return std::ceil(length - 1e-9); };
    double width = up(contentWidth / (1.0 - across));
    double height = up(contentHeight + down * width);
    if (width > height) {
        height = up(contentHeight / (1.0 - down));
        width = up(contentWidth + across * height);
    }
    return withinRange(width, height);
}

QSize CompositionLayout::originalCanvas(const EditorSettings& s, const std::vector<Shape>& shapes, double density)
{
    if (shapes.size() == 1) return originalCanvas(shapes.front().frame.appliedTo(s), shapes.front().imageSize, density);
    const Chrome chrome = chromeOf(s, 1.0);
    std::vector<QSizeF> bodies;
    for (const Shape& shape : shapes) bodies.push_back(framed(contentOf(shape) / density, chrome));
    const Tracks tracks = tracksOf(bodies, Arrangement(s.arrangement));
    const int columns = tracks.grid.width();
    const int rows = tracks.grid.height();
    // The gaps, padding and bars are shares of the shorter side, as for one image;
    // shares too large to leave room are kept from swallowing the images.
    const double acrossShare = (columns - 1) * s.gap + 2.0 * s.padding;
    const double downShare = (rows - 1) * s.gap + rows * chrome.bar + 2.0 * s.padding;
    const auto up = [](double length) { return std::ceil(length - 1e-9); };
    const double contentWidth = std::max(1.0, tracks.width);
    const double contentHeight = std::max(1.0, tracks.height);
    double width = up(contentWidth / std::max(0.1, 1.0 - acrossShare));
    double height = up(contentHeight + downShare * width);
    if (width > height) {
        height = up(contentHeight / std::max(0.1, 1.0 - downShare));
        width = up(contentWidth + acrossShare * height);
    }
    return withinRange(width, height);
}

EditorSettings CompositionLayout::followingPicture(const EditorSettings& settings, const std::vector<Shape>& shapes,
                                                   double density)
{
    if (!settings.originalSize || shapes.empty()) return settings;
    const QSize canvas = originalCanvas(settings, shapes, density);
    return settings.copyWith({.width = canvas.width(), .height = canvas.height()});
}

EditorSettings CompositionLayout::followingPicture(const EditorSettings& settings, QSizeF imageSize, double density)
{
    if (!settings.originalSize || imageSize.isEmpty()) return settings;
    const QSize canvas = originalCanvas(settings, imageSize, density);
    return settings.copyWith({.width = canvas.width(), .height = canvas.height()});
}

double CompositionLayout::buttonShiftFor(double bar, double radius)
{
    // A disc of radius `button` lies inside the corner's arc when its centre is
    // within radius - button of the arc's centre, or out of the corner's square altogether.
    const double button = kButtonRadius * bar;
    const double belowArcCentre = radius - bar / 2.0;  // from the button row up to the arc's centre
    if (radius <= button || belowArcCentre <= 0) return 0;
    const double reach = (radius - button) * (radius - button) - belowArcCentre * belowArcCentre;
    const double leftmostCentre = radius - std::sqrt(std::max(0.0, reach));
    return std::max(0.0, leftmostCentre - kFirstButtonX * bar);
}

}  // namespace pexiltrove
