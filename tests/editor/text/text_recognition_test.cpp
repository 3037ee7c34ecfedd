// Reading text is bounded by the picture: too large is said at once, what
// takes longer than its size allows stops, and the engine keeps quiet.
#include "app_core/format_error.h"
#include "editor/text/text_recognition.h"
#include "support/private_screens.h"

#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <unistd.h>

namespace pexiltrove {
namespace {

QString refusalOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const FormatError& error) {
        return error.message();
    }
    return QStringLiteral("(read)");
}

TEST(TextRecognition, TooLargeSaidAtOnce_OverItsTimeStopped_NoHalfAnswer)
{
    const QImage huge(5001, 5000, QImage::Format_Grayscale8);
    EXPECT_EQ(refusalOf([&] { TextRecognition::recognise(huge, QStringLiteral("eng")); }),
              "This picture is too large to read its text: at most 25 megapixels.");
    // A screen of text given no time at all: stopped, and nothing of it returned.
    const QImage screen = testimages::privateScreen(14).image;
    EXPECT_EQ(refusalOf([&] { TextRecognition::recognise(screen, QStringLiteral("eng"), {}, {}, std::chrono::milliseconds(1)); }),
              "Reading stopped: the picture holds too much that looks like text to read in time.");
    // The budget grows with the picture, and leaves a screenshot ample time.
    EXPECT_LT(TextRecognition::budgetFor(1'000'000), TextRecognition::budgetFor(8'000'000));
    EXPECT_GE(TextRecognition::budgetFor(1920 * 1080 * 4), std::chrono::seconds(5));
}

// Whatever the picture's shape, nothing reaches the terminal: the engine's
// image library reports its troubles on standard error otherwise.
TEST(TextRecognition, OddShapes_NothingOnTheTerminal)
{
    QTemporaryFile captured;
    ASSERT_TRUE(captured.open());
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(captured.handle(), STDERR_FILENO);
    for (const QSize size : {QSize(1, 1), QSize(2, 2), QSize(3, 1), QSize(1, 300), QSize(5000, 2), QSize(2, 4000)}) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        (void)TextRecognition::recognise(image, QStringLiteral("eng"));
    }
    ::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    EXPECT_EQ(captured.readAll(), QByteArray());
}

}  // namespace
}  // namespace pexiltrove
