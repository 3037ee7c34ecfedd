// The clipboard side of `compose --copy`: a copy on X11 or Wayland lasts as
// long as the process that offers it, so the composed PNG is offered by a
// small process of its own that outlives the command. It takes the file the
// command wrote, offers its bytes as image/png, and ends when something else
// takes the clipboard (handing the copy to a clipboard manager if one runs).
#include "cli/clipboard_server.h"

#include "app_core/io/file_io.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryFile>
#include <QThread>

namespace pexiltrove::ClipboardServer {
namespace {

QString marker(const QString& path, const char* what)
{
    return path + QLatin1Char('.') + QLatin1String(what);
}

}  // namespace

std::optional<QString> displayMissing()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return QStringLiteral("--copy needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    return std::nullopt;
}

std::optional<QString> offer(const QByteArray& png)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/pexiltrove-copy-XXXXXX.png"));
    file.setAutoRemove(false);
    if (!file.open() || file.write(png) != png.size() || !file.flush()) return QStringLiteral("the copy cannot be prepared");
    const QString path = file.fileName();
    file.close();
    // The server picks the session's own platform, not this command's offscreen one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess server;
    server.setProgram(QCoreApplication::applicationFilePath());
    server.setArguments({QString::fromLatin1(kCommand), path});
    server.setProcessEnvironment(environment);
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    if (!server.startDetached()) {
        QFile::remove(path);
        return QStringLiteral("the clipboard cannot be reached");
    }
    // Pasteable as soon as the command returns: wait until the server holds the clipboard.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10'000) {
        if (QFile::exists(marker(path, "ready"))) {
            QFile::remove(marker(path, "ready"));
            return std::nullopt;
        }
        if (QFile::exists(marker(path, "failed")) || (!QFile::exists(path) && !QFile::exists(marker(path, "ready")))) break;
        QThread::msleep(10);
    }
    QFile::remove(marker(path, "failed"));
    QFile::remove(path);
    return QStringLiteral("the clipboard did not take the copy");
}

int serve(int argc, char** argv)
{
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QStringLiteral("offscreen")) qunsetenv("QT_QPA_PLATFORM");
    QGuiApplication application(argc, argv);
    const QString path = application.arguments().value(2);
    QFile file(path);
    QByteArray png;
    if (file.open(QIODevice::ReadOnly)) png = file.readAll();
    file.close();
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), png);
    clipboard->setMimeData(data);
    const bool held = !png.isEmpty() && clipboard->ownsClipboard();
    QFile done(marker(path, held ? "ready" : "failed"));
    done.open(QIODevice::WriteOnly);
    done.close();
    QFile::remove(path);
    if (!held) return 1;
    // Ends when another copy replaces this one.
    QObject::connect(clipboard, &QClipboard::changed, &application, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard()) QCoreApplication::quit();
    });
    return application.exec();
}

}  // namespace pexiltrove::ClipboardServer
