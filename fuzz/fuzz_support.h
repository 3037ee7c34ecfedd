#pragma once

#include <QGuiApplication>

#include <cstdlib>

namespace pexiltrove::fuzz {

// Qt's image plug-ins and fonts want an application object; one for the run.
inline void startQt()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
    // Decoders' warnings for every broken input would drown the fuzzer's output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

}  // namespace pexiltrove::fuzz

// libFuzzer's start for every harness (each is one file including this):
// Qt before the first input. Not inline: libFuzzer looks for the symbol.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    pexiltrove::fuzz::startQt();
    return 0;
}

