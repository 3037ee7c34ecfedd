// The host program: the application object, its one window and the library
// inside it; one per user session.
#include "host/host_app.h"
#include "host/single_instance.h"
#include "shell/pexiltrove_app.h"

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
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("An image, a .pexiltrove project or a style to open."),
                                 QStringLiteral("[FILE...]"));
    parser.addOption({QStringLiteral("capture"),
                      QStringLiteral("Take a screenshot through the desktop's screenshot portal and open it.")});
    parser.process(application);
    QStringList files;
    for (const QString& file : parser.positionalArguments()) files.append(QFileInfo(file).absoluteFilePath());
    // Handed to a running window like a file, so it captures there.
    if (parser.isSet(QStringLiteral("capture"))) files.prepend(PexiltroveApp::captureRequest());

    SingleInstance instance;
    if (instance.handOver(files)) return 0;

    HostApp app(application, instance, files);
    app.show();
    return QApplication::exec();
}
