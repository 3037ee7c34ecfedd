/*
 * Starts the built host program as real processes, and also drives SingleInstance directly over
 * local sockets, to check that a later launch passes its files to the one already running. The
 * process tests share a temporary runtime folder and data folder, and learn which image an app
 * holds by polling its session file. The in-process tests cover clearing old sockets, the message
 * encoding, and clients that misbehave while the instance listens. Many waits go through qWaitFor,
 * which keeps this thread's event loop turning, so an instance living in the test can serve its
 * clients meanwhile.
 */
#include "editor/data/local_project_loader.h"
#include "host/single_instance.h"
#include "support/images.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <optional>
#include <thread>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace pexiltrove {
namespace {

// The real program, twice or more, on one user's runtime and data folders.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir(home.path()).mkpath("run"));
        // A runtime directory has to belong to its user alone, mode 0700, under the XDG rules.
        QFile::setPermissions(home.filePath("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (const auto& [name, size] : {std::pair{"first.png", QSize(40, 30)}, std::pair{"second.png", QSize(50, 20)}}) {
            QFile file(home.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(testimages::encoded(size));
        }
    }

    // Kills whatever a test left running and waits for it, so that no process still writes into
    // the temporary folder when that is removed.
    void TearDown() override
    {
        for (auto& process : processes) {
            process->kill();
            process->waitForFinished();
        }
    }

    // Returns once the launch is requested, not once the app is ready, so callers wait on the
    // session file or on the exit. The reference stays good when later starts grow the vector,
    // because the vector holds pointers. An environment passed in replaces the default one whole;
    // nothing is merged, so it must carry the folders itself.
    QProcess& start(const QStringList& files, std::optional<QProcessEnvironment> given = std::nullopt)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", home.filePath("run"));
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // These processes are about the hand-over; leaks are checked in-process.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        process->setProcessEnvironment(given.value_or(environment));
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

    // Declared before the processes, so it is destroyed after them.
    QTemporaryDir home;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(SingleInstanceTest, ASecondLaunchHandsItsFileOver_AKilledFirstDoesNotBlockTheNext)
{
    QProcess& first = start({"first.png"});
    ASSERT_TRUE(sessionBecomes("first.png"));

    QProcess& second = start({"second.png"});
    // The second launch ends by itself: having handed its file over, it has no window to keep
    // open.
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(sessionBecomes("second.png")) << "the first instance opened the handed-over file";
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    ASSERT_TRUE(first.waitForFinished());
    // Unix sockets are listed only under QDir::System. Finding one here proves that the third
    // start really meets a leftover socket.
    ASSERT_EQ(QDir(home.filePath("run")).entryList({"pexiltrove-*.socket"}, QDir::System).size(), 1) << "a socket left behind";

    QProcess& third = start({"first.png"});
    // The session still said second.png from the killed app, so the change back to first.png can
    // only come from the third process.
    EXPECT_TRUE(sessionBecomes("first.png")) << "a new start after a crash works and opens its file";
    QProcess& fourth = start({"second.png"});
    ASSERT_TRUE(fourth.waitForFinished(20000));
    EXPECT_EQ(fourth.exitCode(), 0);
    EXPECT_TRUE(sessionBecomes("second.png")) << "and listens for the next launch";
    EXPECT_EQ(third.state(), QProcess::Running);
}

// A profile whose app was killed leaves its socket; the next start of any
// profile takes it away, and leaves one that still answers.
TEST(SingleInstanceSockets, AKilledProfilesSocket_GoesAtTheNextStart_ALiveOneStays)
{
    QTemporaryDir run;
    const QString abandoned = run.filePath("pexiltrove-00000000000000aa.socket");
    {
        // Bound and never listened on again: what a kill leaves.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        // Zeroed first, so the path copied in below ends with a null byte.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(abandoned);
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    QLocalServer other;
    // The kernel accepts connections into the listening queue, so this socket answers a probe
    // although no event loop runs here.
    ASSERT_TRUE(other.listen(run.filePath("pexiltrove-00000000000000bb.socket")));
    SingleInstance ours(run.filePath("pexiltrove-00000000000000cc.socket"));
    ASSERT_TRUE(ours.listen([](const QStringList&) {}));
    // Sorted by name, to compare with a fixed list: aa is gone, bb still answers, and cc is the
    // new instance's own.
    EXPECT_EQ(QDir(run.path()).entryList({"pexiltrove-*.socket"}, QDir::System, QDir::Name),
              (QStringList{"pexiltrove-00000000000000bb.socket", "pexiltrove-00000000000000cc.socket"}));
}

TEST_F(SingleInstanceTest, AnotherDataFolder_IsAnotherInstance)
{
    QProcess& first = start({"first.png"});
    ASSERT_TRUE(sessionBecomes("first.png"));
    // A copy of the first app's environment, so the runtime folder stays shared and the data
    // folder alone tells the two instances apart.
    QProcessEnvironment other = first.processEnvironment();
    other.insert("XDG_DATA_HOME", home.filePath("other-data"));
    QProcess& second = start({"second.png"}, other);
    const QString otherSession = home.filePath("other-data/Pexiltrove/Pexiltrove/studio/session.pexiltrove");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(otherSession); }, 20000)) << "it opened the file itself";
    EXPECT_EQ(second.state(), QProcess::Running);
    EXPECT_EQ(sessionName(), "first.png") << "nothing handed to the first profile's window";
}

TEST_F(SingleInstanceTest, TermIntAndHup_EndTheAppLikeClosingItsWindow)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // With the last round's session gone, the name read next must come from this round's app.
        QFile::remove(home.filePath("data/Pexiltrove/Pexiltrove/studio/session.pexiltrove"));
        QProcess& app = start({"first.png"});
        ASSERT_TRUE(sessionBecomes("first.png")) << signal;
        QProcess& handing = start({"second.png"});
        ASSERT_TRUE(handing.waitForFinished(20000));
        ASSERT_TRUE(sessionBecomes("second.png"));  // (the final save itself is the shell's test)
        ::kill(pid_t(app.processId()), signal);
        ASSERT_TRUE(app.waitForFinished(20000)) << signal;
        // A signal left to its default action would show up as CrashExit.
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << "not killed by signal " << signal;
        EXPECT_EQ(app.exitCode(), 0) << signal;
        EXPECT_EQ(sessionName(), "second.png") << signal;
    }
}

TEST(SingleInstanceMessage, CarriesAnyPaths_RefusesAnythingElse)
{
    // Non-ASCII letters, a space and an empty entry must all come back unchanged and in order.
    const QStringList files{"/home/ana/Bilder/straße.png", "/tmp/a b/c.pexiltrove", ""};
    EXPECT_EQ(SingleInstance::decode(SingleInstance::encode(files)), files);
    // An empty list is a valid message, distinct from a refusal.
    EXPECT_EQ(SingleInstance::decode(SingleInstance::encode({})), QStringList());
    QByteArray claimsTooMuch = SingleInstance::encode({"x"});
    // Byte 4 is the top byte of the length that follows the four-byte mark: 0x7F000000 is
    // 2,130,706,432.
    claimsTooMuch[4] = char(0x7F);  // two gigabytes, it says
    // One byte short and one byte over are both refused, so the length has to match exactly.
    for (const QByteArray& bad : {QByteArray("PXT1"), QByteArray("XXXX\0\0\0\0"), claimsTooMuch,
                                  SingleInstance::encode({"x"}).chopped(1), SingleInstance::encode({"x"}) + "y"}) {
        EXPECT_FALSE(SingleInstance::decode(bad)) << bad.toHex().toStdString();
    }
}

// An instance listening on a socket of its own, recording what it is handed.
class SingleInstanceServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(instance.listen([this](const QStringList& files) { received = files; }));
    }

    // A later launch, from another thread as from another process: whether it was taken.
    bool launch(const QStringList& files)
    {
        bool taken = false;
        std::thread second([&] { taken = SingleInstance(instance.name()).handOver(files); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, 5000));
        second.join();
        return taken;
    }

    // Comes before the instance, whose socket path is built from it.
    QTemporaryDir folder;
    SingleInstance instance{folder.filePath("test.socket")};
    QStringList received;
};

// A client of the same user that claims a huge message, or stops half-way,
// costs the app nothing: it is dropped, and the next launch is served.
TEST_F(SingleInstanceServer, DropsClientsThatClaimTooMuchOrStall)
{

    QLocalSocket greedy;
    greedy.connectToServer(instance.name());
    ASSERT_TRUE(greedy.waitForConnected(3000));
    // The eight header bytes alone, then 65,536 bytes of filler: far less than claimed, yet enough
    // to show the drop doesn't wait for the rest.
    QByteArray claim = SingleInstance::encode({"x"}).left(8);
    claim[4] = char(0x7F);
    greedy.write(claim + QByteArray(1 << 16, 'a'));
    greedy.flush();
    EXPECT_TRUE(QTest::qWaitFor([&] { return greedy.state() == QLocalSocket::UnconnectedState; }, 2000)) << "dropped at once";

    QLocalSocket stalled;
    stalled.connectToServer(instance.name());
    ASSERT_TRUE(stalled.waitForConnected(3000));
    // The length is honest here but the last three bytes never come, so only the stall timeout can
    // end this connection.
    stalled.write(SingleInstance::encode({"/a/b.png"}).chopped(3));
    stalled.flush();
    EXPECT_TRUE(QTest::qWaitFor([&] { return stalled.state() == QLocalSocket::UnconnectedState; },
                                SingleInstance::kStallMs + 2000));
    // Neither client's partial data may reach the callback.
    EXPECT_TRUE(received.isEmpty());

    // A real launch.
    EXPECT_TRUE(launch({"/a/b.png"}));
    EXPECT_EQ(received, QStringList{"/a/b.png"});
}

// A burst of idle connections from another process, with the app near its
// limit of open files: the app serves a few at a time, keeps listening, and
// the next launch is served.
TEST_F(SingleInstanceServer, ABurstOfIdleConnections_NeitherUsesUpTheFilesNorEndsTheListening)
{

    QProcess burst;
    burst.start(QStringLiteral("python3"),
                {QStringLiteral("-c"), QStringLiteral("import socket, sys, time\n"
                                                      "held = []\n"
                                                      "for _ in range(300):\n"
                                                      "    s = socket.socket(socket.AF_UNIX)\n"
                                                      "    try:\n"
                                                      "        s.connect(sys.argv[1]); held.append(s)\n"
                                                      "    except OSError:\n"
                                                      "        pass\n"
                                                      "print(len(held), flush=True)\n"
                                                      "time.sleep(5)\n"),
                 instance.name()});
    // Started before the limit is lowered, because a child process inherits it and the script
    // needs room for 300 sockets.
    ASSERT_TRUE(burst.waitForStarted());
    // Room for what the test holds now and 32 more files, no more.
    rlimit files{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
    const rlimit before = files;
    // Only the soft limit changes, so it can be raised again afterwards. With 20 files open it
    // becomes 52, well under the 300 connections tried.
    files.rlim_cur = rlim_t(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System).size() + 32);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &files), 0);
    QByteArray said;
    // The script prints its count once, after the last attempt, so the newline marks the end of
    // the burst. Output may arrive in pieces and is therefore gathered.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (said += burst.readAllStandardOutput()).contains('\n'); }, 30'000));
    ::setrlimit(RLIMIT_NOFILE, &before);

    // The script sleeps with its sockets still held, so this launch has to get through among idle
    // connections.
    EXPECT_TRUE(launch({"/after/the/burst.png"})) << "still listening after " << said.trimmed().toStdString() << " connections";
    burst.kill();
    burst.waitForFinished();
}

}  // namespace
}  // namespace pexiltrove
