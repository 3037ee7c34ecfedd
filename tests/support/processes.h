#pragma once

#include <QProcess>

#include <gtest/gtest.h>

namespace pexiltrove::testprocesses {

// The id of a process that ran and is gone: what a kill leaves names one.
inline qint64 goneProcessId()
{
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    EXPECT_TRUE(gone.waitForStarted());
    const qint64 id = gone.processId();
    EXPECT_TRUE(gone.waitForFinished());
    EXPECT_GT(id, 0);
    return id;
}

}  // namespace pexiltrove::testprocesses
