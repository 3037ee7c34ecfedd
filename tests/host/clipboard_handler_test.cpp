/*
 * Calls handleClipboardCall with method names and arguments and checks the replies against the
 * application's clipboard. The clipboard is shared by the whole process, so each test puts its own
 * content there before it looks at anything. encode and offer place image bytes under a chosen
 * MIME type. successValue unwraps a reply, where a null value stands for "no image", while a
 * refused argument or an unknown name comes back as a different reply type.
 */
#include "host/clipboard_handler.h"
#include "support/images.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <gtest/gtest.h>

namespace pexiltrove {

namespace {

QByteArray encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, so the array is complete once save returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage redImage()
{
    // Unequal sides, so a swapped width and height would show in the size check.
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 40));
    return image;
}

void offer(const QString& format, const QByteArray& bytes)
{
    auto* data = new QMimeData;
    data->setData(format, bytes);
    // The clipboard takes ownership of the QMimeData, so nothing here deletes it.
    QGuiApplication::clipboard()->setMimeData(data);
}

QVariant successValue(const MethodReply& reply)
{
    // Any other kind of reply gives an invalid QVariant, which isNull() would accept too. The
    // EXPECT below is what tells an error from an empty answer.
    const auto* success = std::get_if<MethodSuccess>(&reply);
    EXPECT_TRUE(success);
    return success ? success->value : QVariant();
}

TEST(ClipboardHandler, WriteThenRead_GivesTheSameBytesBack_EvenWhenTheyAreNotPng)
{
    // The second payload is no image at all: it comes back unchanged only if image/png bytes pass
    // through without being decoded.
    for (const QByteArray& bytes : {encode(redImage(), "png"), QByteArray("not a png at all")}) {
        // Off X11 the platform keeps a copy: it outlives the app.
        EXPECT_EQ(successValue(handleClipboardCall({"writeImage", bytes})), QVariant(true));
        EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("image/png"), bytes);
        EXPECT_EQ(successValue(handleClipboardCall({"readImage", {}})).toByteArray(), bytes);
    }
}

TEST(ClipboardHandler, ReadImage_ConvertsOtherImageTypesToPng)
{
    for (const char* format : {"tiff", "bmp", "jpeg"}) {
        offer(QStringLiteral("image/%1").arg(format), encode(redImage(), format));
        QByteArray png = successValue(handleClipboardCall({"readImage", {}})).toByteArray();
        ASSERT_TRUE(png.startsWith("\x89PNG")) << format;
        QBuffer buffer(&png);
        buffer.open(QIODevice::ReadOnly);
        const QImage back = QImageReader(&buffer).read();
        EXPECT_EQ(back.size(), QSize(7, 5)) << format;
        // The middle pixel of 7 x 5. JPEG is lossy, so a red of 200 may come back as anything from
        // 196 to 204.
        EXPECT_NEAR(qRed(back.pixel(3, 2)), 200, 4) << format;
    }
    QGuiApplication::clipboard()->setImage(redImage());  // Qt's own image type only
    EXPECT_TRUE(successValue(handleClipboardCall({"readImage", {}})).toByteArray().startsWith("\x89PNG"));
}

TEST(ClipboardHandler, ReadImage_ConvertsOnlyTheImageTypesItTrusts_WithinTheLimits)
{
    // An icon whose header understates its frame is never decoded.
    offer(QStringLiteral("image/vnd.microsoft.icon"), testimages::iconUnderstating({300, 200}));
    EXPECT_TRUE(successValue(handleClipboardCall({"readImage", {}})).isNull());
    offer(QStringLiteral("image/bmp"), testimages::pngHeaderOnly({16001, 10}));  // a PNG over the side limit
    EXPECT_TRUE(successValue(handleClipboardCall({"readImage", {}})).isNull());
}

TEST(ClipboardHandler, ReadImage_WithoutAnImage_RepliesNull)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("just words"));
    EXPECT_TRUE(successValue(handleClipboardCall({"readImage", {}})).isNull());
    // The format is there but holds no bytes, which counts as no image.
    offer(QStringLiteral("image/png"), QByteArray());
    EXPECT_TRUE(successValue(handleClipboardCall({"readImage", {}})).isNull());
}

TEST(ClipboardHandler, Errors_AndUnknownNames)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("keep me"));
    // Nothing, a string and a number. QVariant could turn the string into bytes, so the handler
    // has to look at the stored type itself, and refuse before it touches the clipboard.
    for (const QVariant& notBytes : {QVariant(), QVariant(QStringLiteral("text")), QVariant(42)}) {
        const MethodReply reply = handleClipboardCall({"writeImage", notBytes});
        ASSERT_TRUE(std::holds_alternative<MethodError>(reply));
        EXPECT_EQ(std::get<MethodError>(reply).code, "invalid-data");
        EXPECT_EQ(std::get<MethodError>(reply).message, "Expected PNG bytes.");
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "keep me");  // untouched
    // Method names match by exact case.
    for (const char* name : {"readimage", "ReadImage", "writeimage", "clear"}) {
        EXPECT_TRUE(std::holds_alternative<MethodNotImplemented>(handleClipboardCall({name, {}}))) << name;
    }
}

}  // namespace

}  // namespace pexiltrove
