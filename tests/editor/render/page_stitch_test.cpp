#include "editor/render/page_stitch.h"

#include "app_core/format_error.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <vector>

namespace pexiltrove {
namespace {

// A long page of text-like lines: ten rows of marks (in three shapes), four blank, so that
// blank rows repeat all over it as on a real page.
QImage page(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const int line = y / 14;
        for (int x = 0; x < width; ++x) {
            // The product wraps in 32 bits, which scatters neighbouring cells. Its top three bits
            // give 0 to 7 and values below 3 are ink, so roughly three cells in eight are dark,
            // the same ones on every run.
            const quint32 mark = quint32(line * 7919 + (x / 5) * 104729 + (y % 14 / 3) * 15485863) * 2654435761u;
            const bool ink = y % 14 < 10 && (mark >> 29) < 3;
            image.setPixel(x, y, ink ? qRgb(30 + line % 40, 40, 60) : qRgb(250, 250, 250));
        }
    }
    return image;
}

QImage band(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QPainter(&image).fillRect(4, height / 4, width / 3, height / 2, qRgb(0, 90, 200));
    return image;
}

struct Scroll {
    // Becomes the parameterised test's suffix, so there it must be unique and hold only letters,
    // digits and underscores. Scrolls passed straight to shotsOf() may leave it empty.
    const char* name;
    int header;
    int footer;
    std::vector<int> offsets;  // where each shot's body starts on the page
};

struct Shots {
    std::vector<QImage> shots;
    QImage expected;
};

// Shots of `body` rows of the page under a sticky header and over a footer,
// and the page they were taken from, header and footer around it.
Shots shotsOf(const Scroll& scroll, int width, int body)
{
    const QImage header = scroll.header ? band(width, scroll.header, qRgb(255, 255, 255)) : QImage();
    const QImage footer = scroll.footer ? band(width, scroll.footer, qRgb(220, 230, 240)) : QImage();
    // The last offset must also be the greatest, since it sets the page's height: with offsets 0,
    // 150, 300 and a body of 180 the page has 480 rows, and a 40-row header makes 520 expected.
    const int last = scroll.offsets.back();
    const QImage whole = page(width, last + body);
    Shots result;
    for (const int offset : scroll.offsets) {
        QImage shot(width, scroll.header + body + scroll.footer, QImage::Format_RGB32);
        QPainter painter(&shot);
        painter.drawImage(0, 0, header);
        painter.drawImage(QPoint(0, scroll.header), whole, QRect(0, offset, width, body));
        painter.drawImage(0, scroll.header + body, footer);
        result.shots.push_back(shot);
    }
    result.expected = QImage(width, scroll.header + last + body + scroll.footer, QImage::Format_RGB32);
    QPainter painter(&result.expected);
    painter.drawImage(0, 0, header);
    painter.drawImage(0, scroll.header, whole);
    painter.drawImage(0, scroll.header + last + body, footer);
    return result;
}

class PageStitchScrolls : public testing::TestWithParam<Scroll> {};

TEST_P(PageStitchScrolls, JoinsThePageExactly)
{
    const Scroll& scroll = GetParam();
    const Shots shots = shotsOf(scroll, 120, 180);
    const QImage stitched = PageStitch::stitched(shots.shots);
    ASSERT_EQ(stitched.size(), shots.expected.size());
    EXPECT_TRUE(stitched == shots.expected);
}

// With a body of 180 rows, a move of 150 leaves 30 rows shared and the 170 of AlmostNoOverlap just
// 10. ATakenTwice moves by 0 once, which must add no rows.
INSTANTIATE_TEST_SUITE_P(Pages, PageStitchScrolls,
                         testing::Values(Scroll{"Plain", 0, 0, {0, 90, 200, 330}},
                                         Scroll{"StickyHeader", 40, 0, {0, 150, 300}},
                                         Scroll{"HeaderAndFooter", 40, 24, {0, 120, 240, 260}},  // the end reached: a short last move
                                         Scroll{"SmallMoves", 30, 12, {0, 13, 27, 41}},
                                         Scroll{"ATakenTwice", 40, 24, {0, 100, 100, 170}},
                                         Scroll{"AlmostNoOverlap", 40, 0, {0, 170}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageStitch, ShotsThatDoNotJoin_AreRefusedWithTheShotNamed)
{
    const auto messageOf = [](const std::vector<QImage>& shots) {
        try {
            PageStitch::stitched(shots);
        } catch (const FormatError& error) {
            return error.message();
        }
        return QString();
    };
    const Shots apart = shotsOf(Scroll{"", 40, 0, {0, 150, 400}}, 120, 180);
    EXPECT_TRUE(messageOf(apart.shots).startsWith(QStringLiteral("Shot 3 does not overlap"))) << messageOf(apart.shots).toStdString();
    EXPECT_TRUE(messageOf({apart.shots[0]}).startsWith(QStringLiteral("Choose two or more")));

    std::vector<QImage> sizes = apart.shots;
    sizes[1] = sizes[1].copy(0, 0, 100, sizes[1].height());
    EXPECT_TRUE(messageOf(sizes).startsWith(QStringLiteral("Shot 2 is 100 × 220 pixels")));

    // A page of blank rows: any move would do, so none is taken, and the shots are said to share nothing to join on.
    std::vector<QImage> blank(2, QImage(64, 64, QImage::Format_RGB32));
    blank[0].fill(Qt::white);
    blank[1].fill(Qt::white);
    QPainter(&blank[1]).fillRect(0, 60, 64, 4, Qt::black);
    EXPECT_TRUE(messageOf(blank).startsWith(QStringLiteral("Shot 2 shares only rows that are all alike with the one before it")))
        << messageOf(blank).toStdString();
    std::vector<QImage> blankBetween = shotsOf(Scroll{"", 0, 0, {0, 150}}, 120, 180).shots;
    for (QImage& shot : blankBetween) QPainter(&shot).fillRect(0, 0, 120, 180, Qt::white);
    QPainter(&blankBetween[0]).fillRect(0, 0, 120, 20, Qt::black);
    QPainter(&blankBetween[1]).fillRect(0, 160, 120, 20, Qt::red);
    EXPECT_TRUE(messageOf(blankBetween).startsWith(QStringLiteral("Shot 2 shares only rows that are all alike")))
        << messageOf(blankBetween).toStdString();

    // A page of the same block over and over (a list of identical items taller than a move): it fits at more than
    // one place, and a guess would build a page of the wrong height.
    QImage repeating(100, 1800, QImage::Format_RGB32);
    for (int y = 0; y < repeating.height(); ++y) {
        for (int x = 0; x < repeating.width(); ++x) repeating.setPixel(x, y, y % 300 < 40 && x < y % 300 * 2 ? qRgb(20, 20, 20) : qRgb(255, 255, 255));
    }
    std::vector<QImage> rows;
    for (int shot = 0; shot < 5; ++shot) rows.push_back(repeating.copy(0, shot * 325, 100, 500));
    EXPECT_TRUE(messageOf(rows).startsWith(QStringLiteral("Shot 2 fits the one before it at 2 places: the page repeats itself")))
        << messageOf(rows).toStdString();

    // Taller than a source may be: said before a row is copied.
    std::vector<int> offsets;
    for (int i = 0; i < 9; ++i) offsets.push_back(i * 1900);
    const Shots tall = shotsOf(Scroll{"", 0, 0, offsets}, 64, 2000);
    EXPECT_TRUE(messageOf(tall.shots).startsWith(QStringLiteral("The stitched page would be 64 × 17200 pixels")))
        << messageOf(tall.shots).toStdString();
}

TEST(PageStitch, ShotsInDifferentFormats_JoinOnTheirColours)
{
    const Shots shots = shotsOf(Scroll{"", 40, 24, {0, 120}}, 120, 180);
    std::vector<QImage> mixed = shots.shots;
    mixed[1] = mixed[1].convertToFormat(QImage::Format_RGB888);
    const QImage stitched = PageStitch::stitched(mixed);
    // QImage's comparison also requires equal formats, so the result is converted first.
    EXPECT_TRUE(stitched.convertToFormat(QImage::Format_RGB32) == shots.expected);
}

}  // namespace
}  // namespace pexiltrove
