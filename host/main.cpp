// The host program: the application object, its one window and the library inside it.
#include "shell/entry.h"
#include "host/app_delegate.h"
#include "host/main_window.h"

#include <QApplication>

using namespace pexiltrove;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pexiltrove"));
    QApplication::setApplicationVersion(QStringLiteral(PEXILTROVE_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Pexiltrove"));

    AppDelegate delegate(application);
    MainWindow window;
    delegate.installMenu(window);
    runPexiltrove(window, window.messenger(), window.plugins());
    window.show();
    return QApplication::exec();
}
