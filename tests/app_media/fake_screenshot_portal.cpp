// A screenshot portal for tests, on whatever session bus it is started on:
// it owns org.freedesktop.portal.Desktop and answers each Screenshot call as
// its arguments say — "success FILE" (the picture is FILE) or "cancel" —
// through a Request's Response signal, as xdg-desktop-portal does.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>
#include <QUrl>

#include <cstdio>

class ScreenshotService final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    ScreenshotService(QString mode, QString file) : mode_(std::move(mode)), file_(std::move(file)) {}

public slots:
    QDBusObjectPath Screenshot(const QString&, const QVariantMap& options, const QDBusMessage& message)
    {
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/') +
                             options.value(QStringLiteral("handle_token")).toString();
        // Answered a moment later, as a real portal does once the user has chosen.
        QTimer::singleShot(50, this, [this, path] {
            QDBusMessage response =
                QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            const bool success = mode_ == QStringLiteral("success");
            response << uint(success ? 0 : 1)
                     << QVariantMap{{QStringLiteral("uri"), success ? QUrl::fromLocalFile(file_).toString() : QString()}};
            QDBusConnection::sessionBus().send(response);
        });
        return QDBusObjectPath(path);
    }

private:
    QString mode_;
    QString file_;
};

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    ScreenshotService portal(args.value(1), args.value(2));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fputs("the bus refused the portal\n", stderr);
        return 1;
    }
    return application.exec();
}

#include "fake_screenshot_portal.moc"
