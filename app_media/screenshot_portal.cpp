/*
 * Asks the desktop portal for a screenshot over the session bus and suspends until its Response
 * signal arrives. The method call only returns a request path; the picture's location comes later
 * in the signal, which a PortalResponse object relays to the awaited wait. Listening therefore
 * starts before the call is sent.
 */
#include "app_media/screenshot_portal.h"

#include "app_core/async/signal_wait.h"
#include "app_core/format_error.h"

#include <QCoroDBusPendingReply>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingReply>
#include <QRandomGenerator>
#include <QUrl>

#include <memory>

namespace pexiltrove::ScreenshotPortal {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

void listen(QDBusConnection& bus, const QString& path, PortalResponse* response)
{
    // Any sender: the answer comes from the portal's unique name.
    bus.connect(QString(), path, kRequest, QStringLiteral("Response"), response, SLOT(onResponse(uint,QVariantMap)));
}

}  // namespace

QCoro::Task<std::optional<QString>> take(QString parentWindow)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) throw FormatError(noPortalMessage());
    // The request's path is known before the call, so its answer cannot slip by.
    const QString token = QStringLiteral("pexiltrove%1").arg(QRandomGenerator::global()->generate());
    // The bus name :1.42 becomes 1_42, so the path ends in /request/1_42/ and the token.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString expected = kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    auto response = std::make_unique<PortalResponse>();
    listen(bus, expected, response.get());
    // Set up before the first co_await, because the answer may arrive while the call's reply is
    // still awaited.
    SignalWait answer(response.get(), &PortalResponse::answered);

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.portal.Screenshot"),
                                                       QStringLiteral("Screenshot"));
    call << parentWindow
         << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("interactive"), true},
                        {QStringLiteral("modal"), true}};
    // The 10 seconds cover only the reply with the request path; the user's choice is awaited
    // separately, with no time limit here.
    QDBusPendingReply<QDBusObjectPath> reply = bus.asyncCall(call, 10'000);
    co_await reply;
    if (reply.isError()) throw FormatError(noPortalMessage());
    // An older portal names the request its own way.
    const QString actual = reply.value().path();
    if (actual != expected) listen(bus, actual, response.get());

    const auto answered = co_await answer;
    if (!answered) throw FormatError(failedMessage());
    const auto& [code, results] = *answered;
    if (code == 1) co_return std::nullopt;  // the user cancelled
    // A missing uri entry gives an empty URL, which is not a local file and so ends in the failure
    // below.
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    if (code != 0 || !uri.isLocalFile()) throw FormatError(failedMessage());
    co_return uri.toLocalFile();
}

}  // namespace pexiltrove::ScreenshotPortal
