/*
 * Draws barcodes of several formats onto a made-up settings page and checks that
 * Privacy::findCodes() reads them and boxes them tightly. symbolOf() encodes a text at one pixel a
 * module, and placed() scales, turns and paints it on a screen(), keeping the outlines that the
 * found box is measured against. Further tests expect nothing from pages of text and from tiny or
 * null pictures, and the same reading from other pixel formats.
 */
#include "editor/privacy/codes.h"

#include "support/private_screens.h"
#include "support/secret_screens.h"

#include <QPainter>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <gtest/gtest.h>

using namespace pexiltrove;
using ZXing::BarcodeFormat;

namespace {

// Colours of the page: background fills it, panel the strips at its top and left. placed() also
// takes background as the paper of a light-on-dark code, and the parameterised test paints over a
// found box with it.
struct Theme {
    QColor background, panel, text;
};
const Theme kLight{QColor(250, 250, 252), QColor(236, 238, 243), QColor(32, 36, 44)};
const Theme kDark{QColor(30, 31, 36), QColor(44, 46, 54), QColor(220, 222, 228)};

// A settings page around an empty area where a code goes.
QImage screen(QSize size, const Theme& theme)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(theme.background);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, size.width(), 36), theme.panel);
    painter.fillRect(QRect(0, 36, 180, size.height()), theme.panel);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(theme.text);
    painter.drawText(QPoint(16, 24), QStringLiteral("Account — Two-factor sign-in"));
    // The last baseline is at 70 + 7 * 28 = 266, above y = 300 where placed() puts a code's
    // corner; more rows would run level with the code.
    for (int row = 0; row < 8; ++row) {
        painter.drawText(QPoint(16, 70 + row * 28), QStringLiteral("Section %1").arg(row + 1));
        painter.drawText(QPoint(200, 70 + row * 28), QStringLiteral("Scan the code with your phone, then enter the six digits."));
    }
    return image;
}

// One pixel a module (a linear code's one row), no margin.
QImage symbolOf(BarcodeFormat format, const std::string& text, QColor ink, QColor paper)
{
    // Sizes of 0 ask for the smallest symbol. The margin is 0 because placed() paints the quiet
    // zone itself and needs the image to hold the modules alone.
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(format).setMargin(0).encode(text, 0, 0);
    QImage image(bits.width(), bits.height(), QImage::Format_ARGB32);
    for (int y = 0; y < bits.height(); ++y) {
        for (int x = 0; x < bits.width(); ++x) image.setPixelColor(x, y, bits.get(x, y) ? ink : paper);
    }
    return image;
}

// A finished screen and the code's outlines in its pixels. They are polygons because a turned
// code's outline is not an upright rectangle.
struct Placed {
    QImage image;
    QPolygonF symbol;  // where its modules are
    QPolygonF quiet;   // and its quiet zone as the standard asks for it
};

// One row of the table below. barHeight also decides how the code is drawn: above 0 it is a linear
// code with one row of bars, at 0 a 2-D one with square modules.
struct CodeCase {
    const char* name;
    BarcodeFormat format;
    std::string text;
    const char* formatName;
    double module;    // pixels
    int barHeight;    // a linear code's; 0 for a 2-D one
    int quiet;        // modules of quiet zone (a linear code's along its bars only)
    const Theme* theme;
    bool lightOnDark;  // drawn as a dark theme draws it: light modules on the page
    double angle;
};

// The code on a screen at (420, 300), its quiet zone in the paper colour.
Placed placed(const CodeCase& c)
{
    // A light-on-dark code has the page's own colour as its paper, so no card shows around it.
    // Otherwise the paper is white even on the dark theme, which gives a white card there.
    const QColor paper = c.lightOnDark ? c.theme->background : Qt::white;
    const QColor ink = c.lightOnDark ? QColor(235, 236, 240) : QColor(20, 20, 24);
    const QImage symbol = symbolOf(c.format, c.text, ink, paper);
    const bool linear = c.barHeight > 0;
    const QSizeF modules(symbol.width(), linear ? 1 : symbol.height());
    // These apply to a point in reverse order: modules are scaled to pixels, turned about the
    // symbol's top left corner, then moved. With a module of 2 and no angle, module (1, 1) lands
    // on (422, 302). Another order would scale or turn the offset too.
    QTransform transform;
    transform.translate(420, 300);
    transform.rotate(c.angle);
    // A linear code counts as one unit high and is stretched to barHeight, so the 95 modules of
    // Ean13 become 190 by 70 pixels.
    transform.scale(c.module, linear ? c.barHeight : c.module);
    const double vertical = linear ? 0 : c.quiet;
    const QRectF inner(QPointF(0, 0), modules);
    const QRectF outer = inner.adjusted(-c.quiet, -vertical, c.quiet, vertical);

    Placed result{screen(QSize(1100, 720), *c.theme), transform.map(QPolygonF(inner)), transform.map(QPolygonF(outer))};
    QPainter painter(&result.image);
    // Smoothing is for codes off the pixel grid, turned or with a module such as 1.5 pixels. Whole
    // modules keep their hard edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, c.angle != 0 || c.module != std::floor(c.module));
    painter.setTransform(transform);
    // The paper reaches one module beyond the quiet zone, for a linear code to the left and right
    // only. With a module of 2 and a quiet zone of 4 that is 10 pixels of paper.
    painter.fillRect(outer.adjusted(-1, linear ? 0 : -1, 1, linear ? 0 : 1), paper);
    painter.drawImage(inner, symbol);
    return result;
}

// The first row is also the sample for the test of picture formats, which expects it to be read
// after conversion to grey and to indexed colours.
const CodeCase kCases[] = {
    {"QrUrlSmall", BarcodeFormat::QRCode, "https://example.org/login?t=8f3K2q", "QR code", 2, 0, 4, &kLight, false, 0},
    {"QrLargeOnACardOfADarkTheme", BarcodeFormat::QRCode, "WIFI:T:WPA;S:office;P:hunter22;;", "QR code", 9, 0, 4, &kDark, false, 0},
    {"QrAtOneAndAHalf", BarcodeFormat::QRCode, "https://example.org/login?t=8f3K2q", "QR code", 1.5, 0, 4, &kLight, false, 0},
    {"QrHuge", BarcodeFormat::QRCode, "https://example.org/a", "QR code", 16, 0, 4, &kLight, false, 0},
    {"QrLightOnDark", BarcodeFormat::QRCode, "otpauth://totp/anna?secret=JBFHX9CSUMMI2IFV", "QR code", 4, 0, 4, &kDark, true, 0},
    {"QrTurned", BarcodeFormat::QRCode, "https://example.org/invite/42", "QR code", 5, 0, 4, &kLight, false, 5},
    {"DataMatrix", BarcodeFormat::DataMatrix, "PX-2024-0042-SECRET", "Data Matrix", 4, 0, 1, &kLight, false, 0},
    {"DataMatrixLarge", BarcodeFormat::DataMatrix, "PX-7", "Data Matrix", 14, 0, 1, &kLight, false, 0},
    {"Aztec", BarcodeFormat::Aztec, "TICKET 8841 ROW 12 SEAT 7", "Aztec", 4, 0, 1, &kLight, false, 0},
    {"Pdf417", BarcodeFormat::PDF417, "ANNA BERGER 1985-04-12 D-10115", "PDF417", 2, 0, 2, &kLight, false, 0},
    {"Ean13", BarcodeFormat::EAN13, "4006381333931", "EAN-13", 2, 70, 11, &kLight, false, 0},
    {"Code128LightOnDark", BarcodeFormat::Code128, "INV-2024-000981", "Code 128", 2, 60, 10, &kDark, true, 0},
    {"Code128Turned", BarcodeFormat::Code128, "ORDER 55120", "Code 128", 3, 80, 10, &kLight, false, 3},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CodeCase; without it a failure would print the raw bytes of the row.
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class CodesTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodesTest, Found_ItsTextAndName_AndItsBoxCoversItWhole)
{
    const CodeCase& c = GetParam();
    Placed shot = placed(c);
    const std::vector<Privacy::Code> codes = Privacy::findCodes(shot.image);
    // Must stop the test, since front() on an empty vector is undefined.
    ASSERT_EQ(codes.size(), 1u);
    const Privacy::Code& code = codes.front();
    EXPECT_EQ(code.text, QString::fromStdString(c.text));
    EXPECT_EQ(code.format, QLatin1String(c.formatName));

    const QRect box = code.box;
    EXPECT_TRUE(shot.image.rect().contains(box));
    // The upright rectangle around the quiet zone, cut to the picture because the box may not
    // leave it. For Ean13 it is (95 + 2 * 11) * 2 = 234 by 70 pixels, so the area limit below is 2
    // * 234 * 70 + 400 = 33160.
    const QRectF quiet = shot.quiet.boundingRect() & QRectF(shot.image.rect());
    // One pixel of slack on each side allows for rounding to whole pixels.
    EXPECT_TRUE(QRectF(box).adjusted(-1, -1, 1, 1).contains(quiet)) << "box " << ::testing::PrintToString(box) << ", code with its quiet zone " << ::testing::PrintToString(quiet.toAlignedRect());
    // Grown no further than its neighbourhood: the page around it stays readable.
    EXPECT_LT(double(box.width()) * box.height(), 2.0 * quiet.width() * quiet.height() + 400);

    // The temporary painter ends with this statement, so the picture is complete when it is
    // searched again. The second search must find nothing, which also catches a remainder that can
    // still be read.
    QPainter(&shot.image).fillRect(box, c.theme->background);
    EXPECT_TRUE(Privacy::findCodes(shot.image).empty()) << "something of the code is left outside its box";
}

// The row names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Codes, CodesTest, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

TEST(Codes, NoneInScreensOfText)
{
    for (const testimages::SecretScreen& shot : testimages::secretScreens()) {
        EXPECT_TRUE(Privacy::findCodes(shot.image).empty()) << shot.name.toStdString();
    }
    for (int pixels : {11, 14}) {
        EXPECT_TRUE(Privacy::findCodes(testimages::privateScreen(pixels).image).empty()) << pixels;
    }
    // The page placed() draws on, here without a code: what the tests above find comes from the
    // code and not from the page.
    EXPECT_TRUE(Privacy::findCodes(screen(QSize(1100, 720), kDark)).empty());
}

// Tiny and empty pictures give nothing; every pixel format reads as RGB does.
TEST(Codes, AnyPictureFormat_ReadOrSafelyNothing)
{
    const CodeCase qr = kCases[0];
    const QImage shot = placed(qr).image;
    // Transparent pixels have black as their colour, and so do the modules. Reading the code
    // therefore depends on the alpha channel; without it the picture would be black all over.
    QImage transparent(300, 300, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    QPainter(&transparent).drawImage(QRect(50, 50, 200, 200), symbolOf(BarcodeFormat::QRCode, qr.text, Qt::black, Qt::transparent));

    const struct {
        const char* name;
        QImage image;
        size_t codes;
    } pictures[] = {
        {"null", QImage(), 0},
        {"0x0", QImage(0, 0, QImage::Format_RGB32), 0},
        {"1x1", QImage(1, 1, QImage::Format_RGB32), 0},
        {"2x5", QImage(2, 5, QImage::Format_Grayscale8), 0},
        {"indexed", shot.convertToFormat(QImage::Format_Indexed8), 1},
        {"grey 16", shot.convertToFormat(QImage::Format_Grayscale16), 1},
        {"grey 8", shot.convertToFormat(QImage::Format_Grayscale8), 1},
        {"transparent around it", transparent, 1},
        {"RGB888", shot.convertToFormat(QImage::Format_RGB888), 1},
    };
    for (const auto& picture : pictures) {
        const std::vector<Privacy::Code> codes = Privacy::findCodes(picture.image);
        // Stops at the first wrong count, so later formats are not tried after a failure.
        ASSERT_EQ(codes.size(), picture.codes) << picture.name;
        if (!codes.empty()) {
            EXPECT_EQ(codes.front().text, QString::fromStdString(qr.text)) << picture.name;
        }
    }
}

}  // namespace
