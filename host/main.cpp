// The host program: the application object, its one window and the library
// inside it; one per user session.
#include "editor/text/text_recognition.h"
#include "host/host_app.h"
#include "host/single_instance.h"
#include "shell/app_language.h"
#include "shell/pexiltrove_app.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

using namespace pexiltrove;

namespace {

// --lang wins over PEXILTROVE_LANG; read before the parser, whose own texts
// are translated too.
QString languageOverride(const QStringList& arguments)
{
    // Starts at 1 to pass over the program's name and stops at "--", after which arguments are
    // files. The first --lang with a value wins. A bare --lang at the very end has none and is
    // passed over, so the environment decides.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--")) break;
        if (arguments[i] == QLatin1String("--lang") && i + 1 < arguments.size()) return arguments[i + 1];
        // The prefix is 7 characters long, so "--lang=de" gives "de".
        if (arguments[i].startsWith(QLatin1String("--lang="))) return arguments[i].mid(7);
    }
    return qEnvironmentVariable("PEXILTROVE_LANG");
}

}  // namespace

int main(int argc, char** argv)
{
    // Gets argv as the program was started; QApplication below removes the Qt options it
    // recognises from it.
    pexiltrove::TextRecognition::startWithOneEngineThread(argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pexiltrove"));
    QApplication::setApplicationVersion(QStringLiteral(PEXILTROVE_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Pexiltrove"));
    QGuiApplication::setDesktopFileName(QStringLiteral("app.pexiltrove.Pexiltrove"));
    installLanguage(application, requestedLanguages(languageOverride(QApplication::arguments()),
                                                    [](const char* name) { return qEnvironmentVariable(name); }));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main", "Pexiltrove — Image Studio"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QCoreApplication::translate("main", "An image, a .pexiltrove project or a style to open."),
                                 QCoreApplication::translate("main", "[FILE...]"));
    parser.addOption({QStringLiteral("capture"),
                      QCoreApplication::translate("main", "Take a screenshot through the desktop's screenshot portal and open it.")});
    // Declared so that the parser accepts it and lists it in the help; its value was already read
    // by languageOverride.
    parser.addOption({QStringLiteral("lang"),
                      QCoreApplication::translate("main", "Speak LANGUAGE (de, en, …; pseudo: longer test texts) instead of the "
                                                          "system's. PEXILTROVE_LANG does the same."),
                      QCoreApplication::translate("main", "LANGUAGE")});
    // Ends the program itself on --help, --version or an unknown option, so no running instance is
    // contacted in those cases.
    parser.process(application);
    QStringList files;
    // Made absolute here because the instance that opens the files may have another working
    // directory: "a.png" started from /tmp has to arrive as "/tmp/a.png".
    for (const QString& file : parser.positionalArguments()) files.append(QFileInfo(file).absoluteFilePath());
    // Handed to a running window like a file, so it captures there.
    if (parser.isSet(QStringLiteral("capture"))) files.prepend(PexiltroveApp::captureRequest());

    SingleInstance instance;
    // True means a running instance has taken the files, so this process leaves before it builds a
    // window.
    if (instance.handOver(files)) return 0;

    // Declared after the application and the instance, so it is destroyed before them; widgets
    // must not outlive the QApplication.
    HostApp app(application, instance, files);
    app.show();
    return QApplication::exec();
}
