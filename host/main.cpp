// The host program: the application object, its one window and the library
// inside it; one per user session.
#include "host/app_delegate.h"
#include "host/file_open_filter.h"
#include "host/main_window.h"
#include "host/single_instance.h"
#include "host/termination_signals.h"
#include "shell/entry.h"
#include "shell/pexiltrove_bootstrap.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

using namespace pexiltrove;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pexiltrove"));
    QApplication::setApplicationVersion(QStringLiteral(PEXILTROVE_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Pexiltrove"));
    QGuiApplication::setDesktopFileName(QStringLiteral("app.pexiltrove.Pexiltrove"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pexiltrove — Image Studio"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("An image or a .pexiltrove project to open."),
                                 QStringLiteral("[FILE...]"));
    parser.process(application);
    QStringList files;
    for (const QString& file : parser.positionalArguments()) files.append(QFileInfo(file).absoluteFilePath());

    SingleInstance instance;
    if (instance.handOver(files)) return 0;

    AppDelegate delegate(application);
    MainWindow window;
    delegate.installMenu(window);
    PexiltroveBootstrap& bootstrap = runPexiltrove(window, window.messenger(), window.plugins());
    instance.listen([&window, &bootstrap](const QStringList& handed) {
        window.showNormal();
        window.raise();
        window.activateWindow();
        bootstrap.openFiles(handed);
    });
    bootstrap.openFiles(files);
    application.installEventFilter(
        new FileOpenFilter([&bootstrap](const QString& path) { bootstrap.openFiles({path}); }, &application));
    quitOnTerminationSignals(&window);
    window.show();
    return QApplication::exec();
}
