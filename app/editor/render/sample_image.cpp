/*
 * Draws a fixed 1200 x 800 poster with QPainter and offers it as an image source holding PNG
 * bytes. createSampleImage runs drawSamplePoster and the PNG encoding together on a worker, then
 * wraps the bytes with a display name, so the poster can be opened the way a picked file is. All
 * lettering goes through text(), which sets the painter's font and pen and leaves them set.
 */
#include "editor/render/sample_image.h"

#include "app_core/async/on_worker.h"
#include "app_core/image/png_encoder.h"
#include "app_core/typeface.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace pexiltrove {

namespace {

constexpr QRgb kBackground = 0xFFF5F8FF;
constexpr QRgb kInk = 0xFF172442;
constexpr QRgb kMuted = 0xFF69758B;
constexpr QRgb kCardColours[] = {0xFFA9BFFF, 0xFFB9D9E8, 0xFFD2CBEF};
constexpr double kDiscAlpha = 0.55;
constexpr double kLineWidth = 1050;

// The point (x, y) is the top left of a box kLineWidth wide and four times `size` high: text of
// size 66 wraps inside 1050 x 264 pixels.
void text(QPainter& painter, const QString& string, double x, double y, int size, QRgb colour, bool bold = false)
{
    QFont font = typeface();
    font.setPixelSize(size);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(colour));
    painter.drawText(QRectF(x, y, kLineWidth, 4 * size), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, string);
}

}  // namespace

QImage drawSamplePoster()
{
    QImage poster(1200, 800, QImage::Format_ARGB32_Premultiplied);
    poster.fill(QColor::fromRgba(kBackground));
    QPainter painter(&poster);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    text(painter, QStringLiteral("STUDIO NOTES"), 70, 50, 22, kInk, true);
    text(painter, QStringLiteral("A space for good ideas."), 70, 162, 66, kInk, true);
    text(painter, QStringLiteral("Make something small. Make it matter."), 70, 253, 28, kMuted);

    const QString captions[] = {QStringLiteral("Find a little inspiration"), QStringLiteral("Give your ideas room"),
                                QStringLiteral("Share the good things")};
    QColor disc = QColor::fromRgba(kBackground);
    disc.setAlphaF(kDiscAlpha);
    for (int i = 0; i < 3; ++i) {
        // Each card is 335 wide, so a step of 362 leaves gaps of 27; the third starts at 794 and
        // ends at 1129, which keeps the left margin of 70 on the right too.
        const double x = 70 + 362 * i;
        QPainterPath card;
        card.addRoundedRect(QRectF(x, 355, 335, 260), 18, 18);
        painter.fillPath(card, QColor::fromRgba(kCardColours[i]));
        // text() left its pen on the painter, and without this the disc would get an outline.
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc);
        painter.drawEllipse(QPointF(x + 168, 485), 75, 75);
        painter.setBrush(Qt::NoBrush);
        text(painter, QStringLiteral("0%1").arg(i + 1), x + 137, 452, 50, kInk);
        text(painter, captions[i], x, 647, 22, kInk, true);
    }
    text(painter, QStringLiteral("An original Pexiltrove sample"), 70, 746, 18, kMuted);
    return poster;
}

QCoro::Task<ImageSource> createSampleImage()
{
    auto drawing = onWorker([] { return PngEncoder::encode(drawSamplePoster()); });
    QByteArray png = co_await drawing;
    co_return ImageSource{.name = QStringLiteral("Studio notes — sample.png"), .bytes = std::move(png)};
}

}  // namespace pexiltrove
