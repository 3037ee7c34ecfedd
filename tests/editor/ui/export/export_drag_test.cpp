#include "editor/ui/export/export_drag.h"
#include "support/processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

// A drag's folder outlives a killed app; the next start removes it, and only
// it: never one of a process still running, a name not ours, or through a link.
TEST(ExportDrag, FoldersOfAProcessThatIsGone_AreRemovedAtTheNextStart)
{
    const qint64 deadPid = testprocesses::goneProcessId();

    QTemporaryDir temporary;
    QTemporaryDir elsewhere;
    const QDir tmp(temporary.path());
    const QString dead = QStringLiteral("pexiltrove-drag-%1-Ab12Cd").arg(deadPid);
    const QString alive = QStringLiteral("pexiltrove-drag-%1-Ef34Gh").arg(QCoreApplication::applicationPid());
    for (const QString& name : {dead, alive, QStringLiteral("pexiltrove-drag-Ij56Kl")}) ASSERT_TRUE(tmp.mkpath(name));
    QFile image(tmp.filePath(dead + "/shot-zephon.png"));
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    image.close();
    QFile kept(elsewhere.filePath("keep.png"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    ASSERT_TRUE(QFile::link(elsewhere.path(), tmp.filePath(QStringLiteral("pexiltrove-drag-%1-Mn78Op").arg(deadPid))));

    EXPECT_EQ(ExportDrag::removeAbandonedFolders(temporary.path()), 1);
    EXPECT_FALSE(tmp.exists(dead));
    EXPECT_TRUE(tmp.exists(alive)) << "its process runs";
    EXPECT_TRUE(tmp.exists("pexiltrove-drag-Ij56Kl")) << "not a name that says whose it is";
    EXPECT_TRUE(QFile::exists(elsewhere.filePath("keep.png"))) << "never through a link";
}

}  // namespace
}  // namespace pexiltrove
