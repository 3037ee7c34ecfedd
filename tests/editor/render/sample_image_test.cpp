/*
 * Checks that the built-in sample picture is a reproducible PNG of fixed size and that its heading
 * stays on one line. Spot pixels stand in for the whole layout, so moving or recolouring the
 * background or the second card means updating them here.
 */
#include "editor/render/sample_image.h"
#include "support/await.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImageReader>
#include <gtest/gtest.h>

#include "support/images.h"

namespace pexiltrove {

namespace {

using testimages::decode;

TEST(SampleImage, IsANamedOpaque1200By800Png_DrawnTheSameEachTime)
{
    const ImageSource first = await(createSampleImage());
    const ImageSource second = await(createSampleImage());
    EXPECT_EQ(first.name, QString::fromUtf8("Studio notes \xE2\x80\x94 sample.png"));
    EXPECT_TRUE(first.bytes.startsWith("\x89PNG"));
    const QImage image = decode(first.bytes);
    ASSERT_EQ(image.size(), QSize(1200, 800));
    EXPECT_EQ(image.pixel(1, 1), 0xFFF5F8FFu);
    EXPECT_EQ(image.pixel(70 + 362 + 10, 365), 0xFFB9D9E8u);  // second card
    EXPECT_EQ(first.bytes, second.bytes);
    // Both results are still alive, so different addresses mean two separate buffers; copies of
    // one shared QByteArray would have the same address.
    EXPECT_NE(first.bytes.constData(), second.bytes.constData());  // nothing cached
}

TEST(SampleImage, LongestTextFitsOnOneLine)
{
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(66);
    font.setBold(true);
    // 1050 is the width from x = 70 to 1120, the span scanned below.
    EXPECT_LT(QFontMetricsF(font).horizontalAdvance(QStringLiteral("A space for good ideas.")), 1050);
    // A wrapped heading would have put ink below its single line.
    const QImage poster = drawSamplePoster();
    for (int x = 70; x < 1120; x += 2) ASSERT_EQ(poster.pixel(x, 250), 0xFFF5F8FFu) << x;
}

}  // namespace

}  // namespace pexiltrove
