#include "editor/state/session_keeper.h"

#include "support/await.h"
#include "support/fakes.h"
#include "support/images.h"

#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

// The keeper alone, over the fake session: what it saves, when, and what it
// says about work at risk.
class SessionKeeperTest : public ::testing::Test {
protected:
    SessionKeeperTest()
    {
        auto fake = std::make_unique<FakeTimer>();
        timer = fake.get();
        keeper = std::make_unique<SessionKeeper>(
            projects, std::move(fake), [this] { return current; }, [this](const std::exception_ptr&) { ++failures; });
    }

    std::shared_ptr<FakeProjectRepository> projects = std::make_shared<FakeProjectRepository>();
    FakeTimer* timer = nullptr;
    std::optional<EditorProject> current =
        EditorProject{.name = QStringLiteral("shot.png"), .bytes = testimages::encoded({8, 8}), .settings = {}};
    int failures = 0;
    std::unique_ptr<SessionKeeper> keeper;
};

TEST_F(SessionKeeperTest, SavesTheCurrentProjectOnceTheChangesRest_AFailureIsToldAndPutsTheWorkAtRisk)
{
    keeper->schedule();
    timer->advance(SessionKeeper::kDelay / 2);
    keeper->schedule();  // a later change moves the save
    timer->advance(SessionKeeper::kDelay / 2);
    EXPECT_EQ(projects->autosaveCalls, 0);
    timer->advance(SessionKeeper::kDelay);
    QCoreApplication::processEvents();
    ASSERT_EQ(projects->autosaved.size(), 1u);
    EXPECT_EQ(projects->autosaved[0], *current);
    EXPECT_FALSE(keeper->workAtRisk(current)) << "in the session";

    current->settings.padding = 0.2;
    projects->autosaveFailure = std::make_exception_ptr(std::runtime_error("disk full"));
    await(keeper->flush());
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(keeper->workAtRisk(current));
    keeper->keep(current);  // saved by the user as a project
    EXPECT_FALSE(keeper->workAtRisk(current));
    EXPECT_FALSE(keeper->workAtRisk(std::nullopt)) << "nothing to lose";
}

TEST_F(SessionKeeperTest, Finish_WaitsForTheWriteStillRunning)
{
    projects->autosaveGate = std::make_shared<Gate>();
    auto first = keeper->flush();  // running, held at the gate
    bool finished = false;
    auto finishing = [](SessionKeeper& keeper, bool& finished) -> QCoro::Task<> {
        auto finishing = keeper.finish();
        co_await finishing;
        finished = true;
    };
    auto task = finishing(*keeper, finished);
    QCoreApplication::processEvents();
    EXPECT_FALSE(finished);
    projects->autosaveGate->open();
    await(std::move(task));
    EXPECT_TRUE(finished);
    EXPECT_EQ(projects->autosaved.size(), 2u);
}

}  // namespace
}  // namespace pexiltrove
