#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QSizeF>
#include <QWidget>

class QPainter;

namespace pexiltrove {

// The brand mark: two corner brackets, one the other turned half a turn about
// the centre, and a bar tilted 45°, on a 64 x 64 grid drawn centred at the
// shorter side of whatever area it is given.
class BrandMarkPainter {
public:
    BrandMarkPainter(QColor bracket, QColor bar) : bracket_(bracket), bar_(bar) {}

    void paint(QPainter& painter, QSizeF size) const;
    // Only a change of colour needs a repaint; the drawing depends on nothing else.
    [[nodiscard]] bool shouldRepaint(const BrandMarkPainter& previous) const
    {
        return previous.bracket_ != bracket_ || previous.bar_ != bar_;
    }

    // The top-left bracket on the 64-grid.
    static QPainterPath bracketPath();

private:
    QColor bracket_;
    QColor bar_;
};

// The mark as a square widget of one side.
class BrandMark final : public QWidget {
public:
    BrandMark(int side, QColor bracket, QColor bar, QWidget* parent = nullptr);

    // Repaints only when a colour changed.
    void setColors(QColor bracket, QColor bar);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    BrandMarkPainter painter_;
};

// The mark on a soft rounded tile: the app's icon. The tile is `side` square;
// the widget adds room around it for the tile's shadow.
class BrandIcon final : public QWidget {
public:
    explicit BrandIcon(int side, QWidget* parent = nullptr);
    [[nodiscard]] int side() const { return side_; }
    static int shadowMargin(int side);

    // The tile, drawn at `side` device-independent pixels.
    static void paintTile(QPainter& painter, double side);
    static QPixmap pixmap(int side, qreal devicePixelRatio = 1.0);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int side_;
};

// The mark beside the lower-case product name; one accessible element, "Pexiltrove".
class BrandWordmark final : public QWidget {
public:
    explicit BrandWordmark(QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    [[nodiscard]] QFont nameFont() const;
};

}  // namespace pexiltrove
