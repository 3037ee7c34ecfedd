// The clipboard side of `compose --copy`: a copy on X11 or Wayland lasts as
// long as the process that offers it, so the composed PNG is offered by a
// small process of its own that outlives the command. It takes the file the
// command wrote, offers its bytes as image/png, and ends when something else
// takes the clipboard (handing the copy to a clipboard manager if one runs)
// or a newer keeper starts. On Wayland wl-copy is that process.
#include "cli/clipboard_server.h"

#include "app_core/io/file_io.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMimeData>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

namespace pexiltrove::ClipboardServer {
namespace {

// Where a keeper listens, so that a newer one ends it: in the user's own
// runtime folder (private by the desktop's rule), else in the temporary one
// under the user's id.
QString keeperName()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime + QStringLiteral("/pexiltrove-cli-clipboard");
    return QDir::tempPath() + QStringLiteral("/pexiltrove-cli-clipboard-%1").arg(::getuid());
}

// A Wayland compositor hands the clipboard only to a client it has given the
// keyboard, which a process without a window never is: there the copy goes
// through wl-copy (wl-clipboard), which knows its ways, serves the copy from
// the background and ends when another copy replaces it.
std::optional<QString> offerOnWayland(const QByteArray& png, const QString& wlCopy)
{
    QProcess copy;
    copy.setStandardOutputFile(QProcess::nullDevice());
    copy.setStandardErrorFile(QProcess::nullDevice());
    copy.start(wlCopy, {QStringLiteral("--type"), QStringLiteral("image/png")});
    if (!copy.waitForStarted(10'000)) return QStringLiteral("the clipboard cannot be reached (wl-copy did not start)");
    copy.write(png);
    copy.closeWriteChannel();
    if (!copy.waitForFinished(10'000) || copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0) {
        return QStringLiteral("the clipboard did not take the copy");
    }
    return std::nullopt;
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
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        const QString wlCopy = QStandardPaths::findExecutable(QStringLiteral("wl-copy"));
        if (!wlCopy.isEmpty()) return offerOnWayland(png, wlCopy);
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            return QStringLiteral("--copy on Wayland needs wl-copy (the wl-clipboard package)");
        }
    }
    // The file and the server's answer in a folder of this command's own
    // (mkdtemp: 0700), so nothing planted in the shared temporary folder is
    // taken for either. Removed when the answer has come.
    QTemporaryDir exchange(QDir::tempPath() + QStringLiteral("/pexiltrove-copy-XXXXXX"));
    if (!exchange.isValid()) return QStringLiteral("the copy cannot be prepared");
    const QString path = exchange.filePath(QStringLiteral("copy.png"));
    QFile file(path);
    if (!file.open(QIODevice::NewOnly | QIODevice::WriteOnly) || file.write(png) != png.size() || !file.flush()) {
        return QStringLiteral("the copy cannot be prepared");
    }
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
    if (!server.startDetached()) return QStringLiteral("the clipboard cannot be reached");
    // Pasteable as soon as the command returns: wait until the server holds the clipboard.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10'000) {
        if (QFile::exists(exchange.filePath(QStringLiteral("ready")))) return std::nullopt;
        if (QFile::exists(exchange.filePath(QStringLiteral("failed")))) break;
        QThread::msleep(10);
    }
    return QStringLiteral("the clipboard did not take the copy");
}

int serve(int argc, char** argv)
{
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QStringLiteral("offscreen")) qunsetenv("QT_QPA_PLATFORM");
    const QString path = QFile::decodeName(argv[2]);
    const QString folder = QFileInfo(path).path();
    const auto answer = [&folder](const char* what) {
        QFile marker(folder + QLatin1Char('/') + QLatin1String(what));
        marker.open(QIODevice::NewOnly | QIODevice::WriteOnly);
    };
    // One keeper at a time, taking turns: the older one is told to end, then
    // this one takes the clipboard and listens for the next, so the last to
    // listen is the last to have copied. The turn is taken before the display
    // is reached: a copy stamped with a time from before the previous one
    // would be ignored by the X server, silently.
    const QString name = keeperName();
    QLockFile turn(name + QStringLiteral(".lock"));
    if (!turn.tryLock(10'000)) {
        answer("failed");
        return 1;
    }
    QGuiApplication application(argc, argv);
    QFile file(path);
    QByteArray png;
    if (file.open(QIODevice::ReadOnly)) png = file.readAll();
    file.close();
    if (png.isEmpty()) {
        answer("failed");
        return 1;
    }
    QLocalSocket older;
    older.connectToServer(name);
    if (older.waitForConnected(1'000)) older.disconnectFromServer();

    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), png);
    clipboard->setMimeData(data);
    // Ends when another copy replaces this one, or a newer keeper starts:
    // heard from now on, and checked once after, as a copy made in between
    // sends nothing more. At once and without Qt's teardown, which would
    // still speak for a clipboard that is another's by then.
    const auto end = [] { ::_exit(0); };
    QObject::connect(clipboard, &QClipboard::changed, &application, [clipboard, end](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard()) end();
    });
    if (!clipboard->ownsClipboard()) {
        answer("failed");
        return 1;
    }
    QLocalServer::removeServer(name);
    QLocalServer listener;
    listener.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&listener, &QLocalServer::newConnection, &application, end);
    listener.listen(name);  // without it this keeper still ends with its copy
    turn.unlock();
    answer("ready");
    return application.exec();
}

}  // namespace pexiltrove::ClipboardServer
