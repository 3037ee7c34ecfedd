#include "editor/data/local_project_loader.h"
#include "support/images.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

namespace pexiltrove {
namespace {

// The real program, twice or more, on one user's runtime and data folders.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir(home.path()).mkpath("run"));
        QFile::setPermissions(home.filePath("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (const auto& [name, size] : {std::pair{"first.png", QSize(40, 30)}, std::pair{"second.png", QSize(50, 20)}}) {
            QFile file(home.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(testimages::encoded(size));
        }
    }

    void TearDown() override
    {
        for (auto& process : processes) {
            process->kill();
            process->waitForFinished();
        }
    }

    QProcess& start(const QStringList& files)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", home.filePath("run"));
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // These processes are about the hand-over; leaks are checked in-process.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        process->setProcessEnvironment(environment);
        QStringList arguments;
        for (const QString& file : files) arguments.append(home.filePath(file));
        process->start(PEXILTROVE_HOST_PATH, arguments);
        processes.push_back(std::move(process));
        return *processes.back();
    }

    // The name of the image in the session file, once it is there.
    [[nodiscard]] QString sessionName() const
    {
        QFile file(home.filePath("data/Pexiltrove/Pexiltrove/studio/session.pexiltrove"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        try {
            return LocalProjectLoader::decode(file.readAll()).name;
        } catch (...) {
            return {};
        }
    }

    [[nodiscard]] bool sessionBecomes(const QString& name) const
    {
        return QTest::qWaitFor([&] { return sessionName() == name; }, 20000);
    }

    QTemporaryDir home;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(SingleInstanceTest, ASecondLaunchHandsItsFileOver_AKilledFirstDoesNotBlockTheNext)
{
    QProcess& first = start({"first.png"});
    ASSERT_TRUE(sessionBecomes("first.png"));

    QProcess& second = start({"second.png"});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(sessionBecomes("second.png")) << "the first instance opened the handed-over file";
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    ASSERT_TRUE(first.waitForFinished());
    ASSERT_TRUE(QFile::exists(home.filePath("run/pexiltrove.socket"))) << "a socket left behind";

    QProcess& third = start({"first.png"});
    EXPECT_TRUE(sessionBecomes("first.png")) << "a new start after a crash works and opens its file";
    QProcess& fourth = start({"second.png"});
    ASSERT_TRUE(fourth.waitForFinished(20000));
    EXPECT_EQ(fourth.exitCode(), 0);
    EXPECT_TRUE(sessionBecomes("second.png")) << "and listens for the next launch";
    EXPECT_EQ(third.state(), QProcess::Running);
}

TEST_F(SingleInstanceTest, TermIntAndHup_EndTheAppLikeClosingItsWindow)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        QFile::remove(home.filePath("data/Pexiltrove/Pexiltrove/studio/session.pexiltrove"));
        QProcess& app = start({"first.png"});
        ASSERT_TRUE(sessionBecomes("first.png")) << signal;
        QProcess& handing = start({"second.png"});
        ASSERT_TRUE(handing.waitForFinished(20000));
        ASSERT_TRUE(sessionBecomes("second.png"));  // (the final save itself is the shell's test)
        ::kill(pid_t(app.processId()), signal);
        ASSERT_TRUE(app.waitForFinished(20000)) << signal;
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << "not killed by signal " << signal;
        EXPECT_EQ(app.exitCode(), 0) << signal;
        EXPECT_EQ(sessionName(), "second.png") << signal;
    }
}

}  // namespace
}  // namespace pexiltrove
