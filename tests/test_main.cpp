// One application object for the whole run, offscreen unless told otherwise:
// a QApplication for the widget suites, a QGuiApplication for the rest, which
// link no widgets at all.
#ifdef PEXILTROVE_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include "editor/text/text_recognition.h"

#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // As the app does: the text engine on one thread, several times faster here.
    pexiltrove::TextRecognition::startWithOneEngineThread(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    // The English source texts and their number formats, whatever the machine's language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return RUN_ALL_TESTS();
}
