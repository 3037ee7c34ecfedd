// The host program: the application object, its one window and the library
// inside it; one per user session.
#include "host/host_app.h"
#include "host/single_instance.h"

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

    HostApp app(application, instance, files);
    app.show();
    return QApplication::exec();
}
