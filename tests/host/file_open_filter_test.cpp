/*
 * Sends a QFileOpenEvent to a plain object watched by the filter and checks that the event's path
 * reaches the filter's callback, exactly once.
 */
#include "host/file_open_filter.h"

#include <QCoreApplication>
#include <QFileOpenEvent>
#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

TEST(FileOpenFilter, ThePlatformsOpenEventOpensItsFile)
{
    QStringList opened;
    FileOpenFilter filter([&opened](const QString& path) { opened.append(path); });
    QObject target;
    target.installEventFilter(&filter);
    QFileOpenEvent event(QStringLiteral("/tmp/shot.png"));
    QCoreApplication::sendEvent(&target, &event);
    EXPECT_EQ(opened, QStringList{"/tmp/shot.png"});
}

}  // namespace
}  // namespace pexiltrove
