#include "editor/state/source_loader.h"

#include "support/await.h"
#include "support/images.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

// 4200 x 3000: big enough to open from a quick frame first.
QByteArray bigJpeg()
{
    QImage image(4200, 3000, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    return testimages::jpeg(image, 80);
}

std::shared_ptr<const ImageSource> sourceOf(const QByteArray& bytes)
{
    return std::make_shared<const ImageSource>(ImageSource{.name = QStringLiteral("x"), .bytes = bytes});
}

TEST(SourceLoaderTest, ASmallImageOpensWhole_ABigJpegFromAQuickFrameAndItsWholeImageFollows)
{
    const SourceLoader::Opened small = await(SourceLoader::open(testimages::encoded({40, 30})));
    EXPECT_EQ(small.image->size(), QSize(40, 30));
    EXPECT_EQ(small.whole, nullptr);

    SourceLoader loader;
    std::vector<std::pair<std::shared_ptr<const ImageSource>, ImageHandle>> handed;
    loader.onWhole = [&](const std::shared_ptr<const ImageSource>& source, ImageHandle whole) {
        handed.emplace_back(source, std::move(whole));
    };
    const QByteArray bytes = bigJpeg();
    const SourceLoader::Opened big = await(SourceLoader::open(bytes));
    EXPECT_TRUE(big.image->isReduced());
    EXPECT_EQ(big.image->size(), QSize(4200, 3000));
    ASSERT_NE(big.whole, nullptr);
    const auto shown = sourceOf(bytes);
    loader.shown(shown, big);
    await(loader.untilWhole());
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].first, shown);
    EXPECT_FALSE(handed[0].second->isReduced());
    await(loader.untilWhole());  // nothing pending: returns at once
    EXPECT_EQ(handed.size(), 1u);
}

TEST(SourceLoaderTest, AWholeImageNeverArrivesForAnImageNoLongerShown)
{
    SourceLoader loader;
    int handed = 0;
    loader.onWhole = [&](const std::shared_ptr<const ImageSource>&, ImageHandle) { ++handed; };
    const QByteArray bytes = bigJpeg();
    const SourceLoader::Opened big = await(SourceLoader::open(bytes));
    loader.shown(sourceOf(bytes), big);
    loader.shown(sourceOf("small"), await(SourceLoader::open(testimages::encoded({8, 8}))));
    big.whole->done.waitForFinished();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(handed, 0);
}

}  // namespace
}  // namespace pexiltrove
