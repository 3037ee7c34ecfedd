/*
 * Computes test images from formulas, painter calls and random generators with fixed seeds, so
 * that repeated runs of one build measure the same picture. The functions share no state and can
 * be called in any order. They return premultiplied ARGB images whose pixels are opaque, where the
 * premultiplied and plain values are the same, so rows are filled directly through scanLine(). The
 * one that draws text needs a QGuiApplication to exist first, as Qt's fonts do.
 */
#pragma once

// Three kinds of source generated in code, for judging how the image is
// shrunk: a photo, fine detail, and a text screenshot.
#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace pexiltrove::bench {

// Smooth light and colour, soft and hard object edges, film grain.
inline QImage photoLike(int side = 4096, int height = 0)
{
    const int width = side;
    // Without a height the picture is square; with one, `side` is the width.
    if (height <= 0) height = side;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(11);
    std::normal_distribution<float> grain(0.0f, 5.0f);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double v = double(y) / height;
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width;
            const double light = 0.55 + 0.25 * std::sin(5.1 * u + 1.3) * std::cos(3.7 * v) + 0.15 * std::sin(17 * u * v);
            const float g = grain(random);
            // The same grain value goes to the three channels, so the noise changes brightness and
            // not hue. The clamp keeps a bright pixel plus grain within a byte.
            auto channel = [&](double base) { return std::clamp(int(255 * base + g), 0, 255); };
            row[x] = qRgb(channel(light * (0.9 + 0.1 * u)), channel(light * 0.8), channel(light * (0.6 + 0.3 * v)));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    std::uniform_real_distribution<double> where(0.0, side);
    for (int n = 0; n < 40; ++n) {
        painter.setBrush(QColor::fromHsv(int(where(random)) % 360, 120, 60 + int(where(random)) % 180));
        // The radius runs from 1 % to 6 % of the side: about 41 to 246 px at 4096.
        const double r = side * (0.01 + 0.05 * where(random) / side);
        painter.drawEllipse(QPointF(where(random), where(random)), r, r * 0.7);
    }
    return image;
}

// A zone plate up to the source's own limit, fine checks, hairlines and noise.
inline QImage highDetail(int side = 4096)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(5);
    const double centre = side / 2.0;
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            int r, g, b;
            if (y < side / 2) {
                const double d2 = (x - centre) * (x - centre) + (y - centre) * (y - centre);
                // The phase grows with the square of the distance, so the rings get finer
                // outwards: d / side cycles per pixel along an axis. At the edge, d = side / 2,
                // that is half a cycle per pixel, the finest a pixel grid can hold.
                const int zone = int(127.5 + 127.5 * std::cos(std::numbers::pi * d2 / side));
                r = zone;
                g = (zone + 64) % 256;
                b = 255 - zone;
            } else if (x < side / 2) {
                // Checks are 2 px wide and 3 px high; the hairlines, every 9 columns and 13 rows,
                // are drawn over them.
                const bool check = ((x / 2) + (y / 3)) % 2 == 0;
                const bool hairline = x % 9 == 0 || y % 13 == 0;
                r = hairline ? 20 : check ? 230 : 90;
                g = hairline ? 20 : check ? 200 : 120;
                b = hairline ? 60 : check ? 160 : 200;
            } else {
                // One 32-bit draw supplies the three channels from its lower 24 bits.
                const std::uint32_t n = random();
                r = int(n & 0xFF);
                g = int((n >> 8) & 0xFF);
                b = int((n >> 16) & 0xFF);
            }
            row[x] = qRgb(r, g, b);
        }
    }
    return image;
}

// A high-density desktop capture: window chrome, a sidebar and lines of
// hinted text with 2-px stems.
inline QImage textScreenshot(QSize size = {2880, 1800})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(250, 250, 249));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, size.width(), 76), QColor(236, 236, 234));
    painter.fillRect(QRect(0, 76, 520, size.height()), QColor(242, 241, 238));
    // Drawn after the title bar and the sidebar, so the dividing line crosses both.
    painter.fillRect(QRect(0, 76, size.width(), 2), QColor(210, 208, 204));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(26);
    font.setHintingPreference(QFont::PreferFullHinting);
    painter.setFont(font);
    static const char* const kWords[] = {"render", "image", "export", "settings", "padding", "radius", "shadow",
                                         "window", "corner", "quality", "filter", "pixels", "device", "layout"};
    std::mt19937 random(3);
    for (int line = 0; line * 40 + 140 < size.height(); ++line) {
        QString text;
        for (int n = 0; n < 14; ++n) text += QString::fromLatin1(kWords[random() % 14]) + QLatin1Char(' ');
        painter.setPen(line % 7 == 0 ? QColor(30, 90, 200) : QColor(40, 40, 44));
        painter.drawText(QPointF(580, 140 + line * 40), text);
        // The sidebar has 30 entries at most, the last with its baseline at 1300; below that it
        // stays empty.
        if (line < 30) {
            painter.setPen(QColor(90, 90, 96));
            painter.drawText(QPointF(40, 140 + line * 40), QString::fromLatin1(kWords[line % 14]));
        }
    }
    return image;
}

// Fine wood grain: thin wavy lines about 9 px apart, knots, fibre noise.
inline QImage woodGrain(int side = 4096)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(17);
    std::normal_distribution<float> fibre(0.0f, 6.0f);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const double wave = 14.0 * std::sin(y / 210.0) + 6.0 * std::sin((x + y) / 77.0);
            // A Gaussian bump that shifts the lines by up to 40 px at its centre and fades with a
            // sigma of 90 px, so they bend around the knot.
            const double knot = 40.0 * std::exp(-(std::pow(x - side * 0.3, 2) + std::pow(y - side * 0.6, 2)) / (2 * 90.0 * 90.0));
            const double grain = std::sin(2 * std::numbers::pi * (x + wave + knot) / 9.3);
            // The fibre noise is in byte levels and is divided by 255 to match the tone's 0 to 1
            // range.
            const double tone = 0.55 + 0.22 * grain + 0.05 * std::sin(2 * std::numbers::pi * x / 3.1) + fibre(random) / 255.0;
            auto channel = [&](double base) { return std::clamp(int(255 * base * tone), 0, 255); };
            row[x] = qRgb(channel(1.0), channel(0.68), channel(0.42));
        }
    }
    return image;
}

// A dense tile pattern: 7-px tiles in three colours, 1-px grout lines.
inline QImage tilePattern(int side = 4096)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    const QRgb tiles[] = {qRgb(214, 86, 60), qRgb(240, 226, 200), qRgb(44, 96, 120)};
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const bool grout = x % 8 == 7 || y % 8 == 7;
            // One tile to the right adds 1 to the colour index and one tile down adds 2, modulo 3,
            // so tiles that share a side differ in colour.
            row[x] = grout ? qRgb(70, 66, 60) : tiles[(x / 8 + 2 * (y / 8)) % 3];
        }
    }
    return image;
}

}  // namespace pexiltrove::bench
