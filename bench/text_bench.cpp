// Reading the text of a screenshot: in the app (the engine in-process, one
// thread, small text read at twice its size) against the `tesseract` command
// on the same PNG, as it runs by default and with OMP_THREAD_LIMIT=1. Prints
// a table; run it with OMP_THREAD_LIMIT unset, as a user's shell has it.
// Then what finding the private things in the words read costs beside it.
#include "editor/privacy/findings.h"
#include "editor/text/text_recognition.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace pexiltrove;

namespace {

// A settings page: a title bar, a sidebar, rows of labels and values.
QImage screenshot(QSize size, int pixelSize)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(250, 250, 252));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, size.width(), 3 * pixelSize), QColor(236, 238, 243));
    painter.fillRect(QRect(0, 3 * pixelSize, 16 * pixelSize, size.height()), QColor(244, 245, 248));
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    const QStringList words{QStringLiteral("Account"), QStringLiteral("owner"), QStringLiteral("anna.berger@example.org"),
                            QStringLiteral("Server"), QStringLiteral("192.168.10.254"), QStringLiteral("updated"),
                            QStringLiteral("yesterday"), QStringLiteral("Billing"), QStringLiteral("plan"), QStringLiteral("Team")};
    const int line = pixelSize * 2;
    for (int y = 5 * pixelSize, row = 0; y < size.height() - pixelSize; y += line, ++row) {
        painter.setPen(QColor(110, 116, 128));
        painter.drawText(QPoint(pixelSize, y), words[row % words.size()]);
        painter.setPen(QColor(32, 36, 44));
        QString text;
        for (int k = 0; k < 12; ++k) text += words[(row * 3 + k) % words.size()] + QLatin1Char(' ');
        painter.drawText(QPoint(18 * pixelSize, y), text);
    }
    return image;
}

double command(const QString& file, bool oneThread)
{
    QProcess tesseract;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This program runs with the limit set (it starts itself again so): the command as a shell runs it has none.
    if (oneThread) environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    else environment.remove(QStringLiteral("OMP_THREAD_LIMIT"));
    tesseract.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    tesseract.start(QStringLiteral("tesseract"), {file, QStringLiteral("-"), QStringLiteral("-l"), QStringLiteral("eng")});
    tesseract.waitForFinished(120'000);
    return clock.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    TextRecognition::startWithOneEngineThread(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTemporaryDir folder;
    std::printf("%-12s %10s %14s %14s %8s %8s %6s %8s %9s\n", "screenshot", "app ms", "command ms", "cmd 1 thr ms", "ratio", "ratio 1", "words",
                "find ms", "found");
    for (const auto& [size, pixels] : {std::pair{QSize(1920, 1080), 13}, std::pair{QSize(2880, 1800), 26}}) {
        const QImage shot = screenshot(size, pixels);
        const QString file = folder.filePath(QStringLiteral("shot.png"));
        shot.save(file);
        TextRecognition::recognise(shot, QStringLiteral("eng"));  // the engine loaded, as after a first use
        QElapsedTimer clock;
        clock.start();
        const TextRecognition::Result read = TextRecognition::recognise(shot, QStringLiteral("eng"));
        const double app = clock.nsecsElapsed() / 1e6;
        const double byDefault = command(file, false);
        const double oneThread = command(file, true);
        // The best of five: the finder is quick beside the reading, and a run's noise is not.
        double find = 1e9;
        std::size_t found = 0;
        for (int run = 0; run < 5; ++run) {
            clock.restart();
            found = Privacy::findAll(shot, read).size();
            find = std::min(find, clock.nsecsElapsed() / 1e6);
        }
        std::printf("%4dx%-7d %10.0f %14.0f %14.0f %7.2fx %7.2fx %6zu %8.1f %9zu\n", size.width(), size.height(), app, byDefault, oneThread,
                    app / byDefault, app / oneThread, read.words.size(), find, found);
    }
    return 0;
}
