// Renders the installed icons from the brand mark: the app's icon and the
// project files' icon, at each hicolor size, into OUTPUT_DIR/hicolor/.
#include "theme/app_theme.h"
#include "theme/brand_mark.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

using namespace pexiltrove;

namespace {

// Each side gives three files, so a complete run writes 27.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// A sheet with a folded corner; returns the sheet's rectangle.
QRectF paintSheet(QPainter& painter, double s)
{
    // Every measure is a fraction of the side, so one drawing serves all sizes: at 100 the sheet
    // spans 14 to 86 across and 4 to 96 down.
    const QRectF sheet(0.14 * s, 0.04 * s, 0.72 * s, 0.92 * s);
    const double fold = 0.22 * s;
    QPainterPath outline;
    outline.moveTo(sheet.topLeft());
    outline.lineTo(sheet.right() - fold, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + fold);
    outline.lineTo(sheet.bottomRight());
    outline.lineTo(sheet.bottomLeft());
    outline.closeSubpath();
    painter.fillPath(outline, Qt::white);
    // The line thickens with the icon but stays at least one pixel wide: s / 64 is 4 at 256, while
    // the 0.25 at 16 is raised to 1. This pen also outlines the corner and is still set when
    // paintOn runs.
    painter.setPen(QPen(AppTheme::color(AppTheme::Hairline), std::max(1.0, s / 64)));
    painter.drawPath(outline);
    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    corner.closeSubpath();
    painter.fillPath(corner, AppTheme::color(AppTheme::BlueTint));
    painter.drawPath(corner);
    return sheet;
}

// A transparent square of `side`, a sheet drawn on it by paintSheet, and what
// `paintOn` adds to the sheet.
template <typename PaintOn>
QImage sheetIcon(int side, PaintOn paintOn)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size starts with uninitialised pixels, so it is cleared before anything
    // is drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet = paintSheet(painter, side);
    paintOn(painter, double(side), sheet);
    return image;
}

// The project: the sheet with the mark on it.
QImage projectIcon(int side)
{
    return sheetIcon(side, [](QPainter& painter, double s, const QRectF& sheet) {
        const double mark = 0.44 * s;
        // Centred across, with its foot 0.12 of the side above the sheet's edge: at 100 the mark
        // is 44 wide and starts at (28, 40).
        painter.translate(0.5 * s - mark / 2, sheet.bottom() - mark - 0.12 * s);
        const QColor blue = AppTheme::color(AppTheme::BrandBlue);
        BrandMarkPainter(blue, blue).paint(painter, QSizeF(mark, mark));
    });
}

// A style: the sheet with a look on it — a gradient swatch holding a small card.
QImage styleIcon(int side)
{
    return sheetIcon(side, [](QPainter& painter, double s, const QRectF& sheet) {
        // At 100 this is 52 by 44 from (24, 40), so it ends at 84, level with the foot of the
        // project's mark.
        const QRectF swatch(sheet.left() + 0.1 * s, sheet.bottom() - 0.56 * s, sheet.width() - 0.2 * s, 0.44 * s);
        QLinearGradient gradient(swatch.topLeft(), swatch.bottomRight());
        gradient.setColorAt(0, QColor(0xDC, 0xE7, 0xFF));
        gradient.setColorAt(1, AppTheme::color(AppTheme::BrandBlue));
        // Without this the hairline pen left by paintSheet would outline both rectangles.
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawRoundedRect(swatch, 0.05 * s, 0.05 * s);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(swatch.adjusted(0.2 * swatch.width(), 0.24 * swatch.height(), -0.2 * swatch.width(),
                                                -0.24 * swatch.height()),
                                0.02 * s, 0.02 * s);
    });
}

// Creates missing folders first; a failure of either step is reported with the path and left to
// the caller.
bool save(const QImage& image, const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plug-in while the application object is constructed, so the default
    // must be in place before that. A value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor/");
    for (int side : kSizes) {
        const QString folder = root + QStringLiteral("%1x%1/").arg(side);
        // The first failure skips the remaining files and ends with 1; those already written stay.
        // A wrong argument count ends with 2.
        if (!save(BrandIcon::pixmap(side).toImage(), folder + QStringLiteral("apps/app.pexiltrove.Pexiltrove.png")) ||
            !save(projectIcon(side), folder + QStringLiteral("mimetypes/application-vnd.pexiltrove.project+json.png")) ||
            !save(styleIcon(side), folder + QStringLiteral("mimetypes/application-vnd.pexiltrove.style+json.png"))) {
            return 1;
        }
    }
    return 0;
}
