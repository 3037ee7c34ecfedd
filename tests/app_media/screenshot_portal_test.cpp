// Runs on a private session bus (dbus-run-session with a configuration that
// activates nothing), with a fake portal service started on it: real D-Bus,
// not a mock of our code, and never the machine's own portal.
#include "app_core/format_error.h"
#include "app_media/screenshot_portal.h"
#include "support/await.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

// Tests ScreenshotPortal::take against a helper process that registers the portal's bus name, so
// each request crosses the real session bus. The first step relies on nobody owning that name yet
// and expects the FormatError. Each later step holds a FakePortal in its own scope, whose
// arguments choose the outcome: a picture path or a cancel, which arrives as an empty optional.
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");

class FakePortal {
public:
    explicit FakePortal(const QStringList& arguments)
    {
        process_.start(QStringLiteral(PEXILTROVE_FAKE_PORTAL), arguments);
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(kService).value(); }, 10'000));
    }
    // Waits for the bus to drop the name as well as for the process to end; otherwise the next
    // FakePortal's wait could be met by this one's stale registration.
    ~FakePortal()
    {
        process_.kill();
        process_.waitForFinished();
        QTest::qWaitFor([] { return !QDBusConnection::sessionBus().interface()->isServiceRegistered(kService).value(); }, 5'000);
    }

private:
    QProcess process_;
};

TEST(ScreenshotPortal, ThePictureOrACancel_AndAClearMessageWithoutAPortal)
{
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    try {
        await(ScreenshotPortal::take());
        ADD_FAILURE() << "no portal, no failure";
    } catch (const FormatError& error) {
        EXPECT_EQ(error.message(), ScreenshotPortal::noPortalMessage());
    }
    {
        FakePortal portal({"success", "/tmp/Screenshot from today.png"});
        EXPECT_EQ(await(ScreenshotPortal::take(QStringLiteral("x11:1a"))), QStringLiteral("/tmp/Screenshot from today.png"));
    }
    {
        FakePortal portal({"cancel"});
        EXPECT_EQ(await(ScreenshotPortal::take()), std::nullopt);
    }
}

}  // namespace
}  // namespace pexiltrove
