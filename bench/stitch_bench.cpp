// Joining a page scrolled in ten shots of 2880 x 1800 (a sticky header of
// 120 rows, 700 new rows a shot): the overlap found and the page copied out.
// Prints a table.
#include "bench/median_time.h"
#include "bench/test_pictures.h"
#include "editor/render/page_stitch.h"

#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace pexiltrove {
namespace {

// Cuts the shots out of one tall page, so the right answer is known. A shot shows 1680 body rows
// and the next starts 700 lower, so neighbours share 980 rows beneath the repeated header.
int run()
{
    constexpr int kShots = 10;
    constexpr int kWidth = 2880;
    constexpr int kHeight = 1800;
    constexpr int kHeader = 120;
    constexpr int kMove = 700;
    const int body = kHeight - kHeader;
    // 1680 + 9 * 700 = 7980 rows: the source rectangle of the last shot ends exactly at the last
    // row of the page.
    const QImage page = bench::textScreenshot({kWidth, body + (kShots - 1) * kMove}).convertToFormat(QImage::Format_RGB32);
    QImage header(kWidth, kHeader, QImage::Format_RGB32);
    header.fill(QColor(34, 40, 56));
    QPainter(&header).fillRect(40, 30, 900, 60, QColor(250, 250, 250));
    std::vector<QImage> shots;
    for (int i = 0; i < kShots; ++i) {
        QImage shot(kWidth, kHeight, QImage::Format_RGB32);
        QPainter painter(&shot);
        painter.drawImage(0, 0, header);
        painter.drawImage(QPoint(0, kHeader), page, QRect(0, i * kMove, kWidth, body));
        shots.push_back(shot);
    }
    QImage stitched;
    const double join = bench::medianMs(5, [&] { PageStitch::join(shots); });
    // Times the joins again together with the copy, and keeps the page of the last run for the
    // size check below.
    const double whole = bench::medianMs(5, [&] { stitched = PageStitch::stitched(shots); });
    std::printf("%-44s %10s\n", "10 shots of 2880 x 1800, 700 rows apart", "median ms");
    std::printf("%-44s %10.1f\n", "finding the joins", join);
    std::printf("%-44s %10.1f\n", "the stitched page (joins and copy)", whole);
    std::printf("page %d x %d (%.1f MP), target: at most 1000 ms\n", stitched.width(), stitched.height(),
                double(stitched.width()) * stitched.height() / 1e6);
    // The header once and the body rows once make 120 + 1680 + 6300 = 8100 rows. Another height,
    // as from a missed overlap, gives exit code 1.
    return stitched.height() == kHeader + body + (kShots - 1) * kMove ? 0 : 1;
}

}  // namespace
}  // namespace pexiltrove

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    return pexiltrove::run();
}
