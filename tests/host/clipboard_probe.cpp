// Copies a PNG file through the app's own clipboard handler, prints whether
// the handler says the copy outlives the app ("outlives" or "lasts while
// open"), then quits as the app does, handing the copy over if it can.
#include "host/clipboard_handler.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

using namespace pexiltrove;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    QFile file(application.arguments().value(1));
    if (!file.open(QIODevice::ReadOnly)) return 2;
    const MethodReply reply = handleClipboardCall({QStringLiteral("writeImage"), file.readAll()});
    const auto* success = std::get_if<MethodSuccess>(&reply);
    if (!success) return 1;
    std::puts(success->value.toBool() ? "outlives" : "lasts while open");
    std::fflush(stdout);
    // A moment in the event loop, as the app has between a copy and a quit.
    QTimer::singleShot(200, &application, &QApplication::quit);
    return application.exec();
}
