/*
 * Checks where the main window is placed, how the window's method handler replies, and that one
 * failing plug-in does not stop the next. MainWindow::placement is tested as plain arithmetic on
 * rectangles; a real window is then compared with its result for the primary screen. The handler
 * is called directly, and once more through the window's messenger by channel name, which shows
 * that the window has connected it.
 */
#include "host/main_window.h"
#include "host/window_handler.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace pexiltrove {

namespace {

MethodReply call(const MethodHandler& handler, const char* method, const QVariant& argument = {})
{
    return handler(MethodCall{method, argument});
}

// The first window fits the screen it opens on: the designed size where there
// is room, else what the screen leaves, with a minimum that gives way.
TEST(MainWindowPlacement, FitsTheScreensFreeArea)
{
    const struct {
        const char* what;
        QRect available;
        QRect geometry;
        QSize minimum;
    } cases[] = {
        {"a 1080p screen", {0, 0, 1920, 1050}, {300, 116, 1320, 850}, {960, 700}},
        {"1600 x 1000 at 150 %", {0, 0, 1067, 667}, {8, 40, 1051, 619}, {960, 619}},
        {"a 1080p laptop at 150 % beside a panel", {0, 28, 1280, 692}, {8, 68, 1264, 644}, {960, 644}},
        {"960 x 700, exactly the minimum", {0, 0, 976, 748}, {8, 40, 960, 700}, {960, 700}},
    };
    for (const auto& c : cases) {
        const MainWindow::Placement place = MainWindow::placement(c.available);
        EXPECT_EQ(place.geometry, c.geometry) << c.what;
        EXPECT_EQ(place.minimum, c.minimum) << c.what;
        // Puts the frame back around the content, since placement returns the content's rectangle.
        const QRect framed = place.geometry.adjusted(-8, -40, 8, 8);
        EXPECT_TRUE(c.available.contains(framed)) << c.what << ": the frame stays on the screen";
    }
}

TEST(WindowHandler, SetAndGetTitle)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Pexiltrove — Image Studio"));
    const MethodHandler handler = windowHandler(&window);
    EXPECT_EQ(std::get<MethodSuccess>(call(handler, "getTitle")).value, QVariant(QStringLiteral("Pexiltrove — Image Studio")));
    // setTitle has nothing to return, so success shows in the reply's type and the value is null.
    EXPECT_TRUE(std::get<MethodSuccess>(call(handler, "setTitle", QStringLiteral("shot — Pexiltrove"))).value.isNull());
    EXPECT_EQ(std::get<MethodSuccess>(call(handler, "getTitle")).value, QVariant(QStringLiteral("shot — Pexiltrove")));
    // An empty string is a valid title and clears the old one, unlike the missing argument below,
    // which is an error.
    EXPECT_TRUE(std::holds_alternative<MethodSuccess>(call(handler, "setTitle", QString(""))));
    EXPECT_EQ(window.windowTitle(), QString());

    // QVariant could convert the number and the bytes to text, so the handler has to check the
    // stored type and not whether a conversion works.
    for (const QVariant& notText : {QVariant(), QVariant(3), QVariant(QByteArray("x"))}) {
        const MethodReply reply = call(handler, "setTitle", notText);
        ASSERT_TRUE(std::holds_alternative<MethodError>(reply));
        EXPECT_EQ(std::get<MethodError>(reply).code, "invalid-title");
        EXPECT_EQ(std::get<MethodError>(reply).message, "Expected a title.");
    }
    for (const char* name : {"SetTitle", "gettitle", "close"}) {
        EXPECT_TRUE(std::holds_alternative<MethodNotImplemented>(call(handler, name))) << name;
    }
}

TEST(WindowHandler, AfterTheWindowIsGone_RepliesWithoutFailing)
{
    auto* window = new QWidget;
    const MethodHandler handler = windowHandler(window);
    // The handler outlives its window here. It has to notice that the window is gone: setTitle
    // then succeeds without effect and getTitle gives null, so a late call does no harm.
    delete window;
    EXPECT_TRUE(std::holds_alternative<MethodSuccess>(call(handler, "setTitle", QStringLiteral("late"))));
    EXPECT_TRUE(std::get<MethodSuccess>(call(handler, "getTitle")).value.isNull());
}

TEST(MainWindow, OpensWithItsSizeTitleBackgroundAndChannels)
{
    MainWindow window;
    // Placed for the screen it opens on (the offscreen one is 800 x 600).
    const MainWindow::Placement place = MainWindow::placement(QGuiApplication::primaryScreen()->availableGeometry());
    EXPECT_EQ(window.size(), place.geometry.size());
    EXPECT_EQ(window.minimumSize(), place.minimum);
    // Shows that the small screen really cut the size: 800 less the frame's 16 leaves 784.
    EXPECT_LT(window.size().width(), MainWindow::kContentSize.width());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Pexiltrove — Image Studio"));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(246, 248, 252));
    const MethodReply title = window.messenger().send(QStringLiteral("app.pexiltrove/window"), {"getTitle", {}});
    EXPECT_EQ(std::get<MethodSuccess>(title).value, QVariant(QStringLiteral("Pexiltrove — Image Studio")));
    const MethodReply clipboard = window.messenger().send(QStringLiteral("app.pexiltrove/clipboard"), {"nope", {}});
    EXPECT_TRUE(std::holds_alternative<MethodNotImplemented>(clipboard));
    EXPECT_TRUE(window.plugins().fileDialogs);
    EXPECT_TRUE(window.plugins().acceptFileDrops);
    // The next line calls this function, so the test must stop here if it is not set.
    ASSERT_TRUE(window.plugins().applicationSupportFolder);
    EXPECT_EQ(window.plugins().applicationSupportFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

TEST(RegisterPlugin, AFailureIsLoggedAndTheNextStillRegisters)
{
    // Has to be announced before the call that logs it, with the exact text: the plug-in's name
    // followed by the exception's message.
    QTest::ignoreMessage(QtWarningMsg, "Could not register the file dialogs plug-in: no panels here");
    // The exception must not leave registerPlugin; if it did, the second registration would not be
    // reached.
    registerPlugin("file dialogs", [] { throw std::runtime_error("no panels here"); });
    bool registered = false;
    registerPlugin("application support folder", [&registered] { registered = true; });
    EXPECT_TRUE(registered);
}

}  // namespace

}  // namespace pexiltrove
