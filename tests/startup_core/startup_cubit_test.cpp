/*
 * Tests the startup sequence at two levels. FakeModule and Recorded check the StartupCubit alone:
 * which statuses it publishes, how a module's exception becomes a message, and what a second
 * start() or a close() does during a run. EditorStartupModuleTest then runs the real editor module
 * over the fixture's fake repository, where a failed restore must end in the editor's state and
 * not in the startup's.
 */
#include "app_core/format_error.h"
#include "editor/state/editor_startup_module.h"
#include "startup_core/startup_cubit.h"
#include "support/editor_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pexiltrove {
namespace {

// A module that records its runs, and fails or waits when told.
class FakeModule final : public StartupModule {
public:
    QCoro::Task<> init() override
    {
        // Counted before the gate, so a run that is still waiting is already included.
        ++runs;
        if (gate) co_await gate->wait();
        // The exception type decides what the user reads: the text of a FormatError is shown,
        // while "disk full" from the runtime_error is replaced by fixed advice.
        if (fails && !says.isEmpty()) throw FormatError(says);
        if (fails) throw std::runtime_error("disk full");
    }

    int runs = 0;
    bool fails = false;
    QString says;  // a cause meant for the user
    std::shared_ptr<Gate> gate;
};

// The listener captures this, so an object must stay where it was built. The vector is declared
// first so that it exists before listen() is called.
struct Recorded {
    std::vector<StartupStatus> statuses;
    Subscription subscription;

    explicit Recorded(StartupCubit& cubit)
        : subscription(cubit.listen([this](const StartupState& s) { statuses.push_back(s.status); }))
    {
    }
};

using S = StartupStatus;

TEST(StartupCubit, RunsTheModulesInOrderToReady_AgainFromReady)
{
    auto first = std::make_shared<FakeModule>();
    auto second = std::make_shared<FakeModule>();
    StartupCubit cubit({first, second});
    EXPECT_EQ(cubit.state(), StartupState{});
    Recorded recorded(cubit);
    await(cubit.start());
    EXPECT_EQ(recorded.statuses, (std::vector<S>{S::Loading, S::Ready}));
    EXPECT_EQ(first->runs, 1);
    EXPECT_EQ(second->runs, 1);
    await(cubit.start());
    EXPECT_EQ(first->runs, 2);
    EXPECT_EQ(cubit.state().status, S::Ready);
}

TEST(StartupCubit, NoModules_GoesStraightToReady)
{
    StartupCubit cubit({});
    Recorded recorded(cubit);
    await(cubit.start());
    EXPECT_EQ(recorded.statuses, (std::vector<S>{S::Loading, S::Ready}));
}

TEST(StartupCubit, AFailingModule_StopsTheSequenceWithTheFixedMessage)
{
    auto first = std::make_shared<FakeModule>();
    first->fails = true;
    auto second = std::make_shared<FakeModule>();
    StartupCubit cubit({first, second});
    await(cubit.start());
    EXPECT_EQ(cubit.state().status, S::Failed);
    EXPECT_EQ(cubit.state().message, QStringLiteral("Could not open local storage. Check available disk space and try again."));
    EXPECT_EQ(second->runs, 0);
    // The same module now fails with a FormatError, whose text takes the place of the disk-space
    // sentence after the common first one.
    first->says = QStringLiteral("“/data/app” is a file.");
    await(cubit.start());
    EXPECT_EQ(cubit.state().message, QStringLiteral("Could not open local storage.\n“/data/app” is a file.")) << "told, not the disk-space advice";
    first->fails = false;
    await(cubit.start());  // "Try again"
    // Compares the whole state, so the message of the earlier failure must be gone too.
    EXPECT_EQ(cubit.state(), (StartupState{.status = S::Ready, .message = std::nullopt}));
}

TEST(StartupCubit, StartWhileLoading_IsIgnored_AndNothingIsPublishedAfterClose)
{
    auto slow = std::make_shared<FakeModule>();
    slow->gate = std::make_shared<Gate>();
    StartupCubit cubit({slow});
    Recorded recorded(cubit);
    auto running = cubit.start();
    auto ignored = cubit.start();
    // Finishes although the gate is still closed, which shows that the second call returns without
    // joining the first.
    await(ignored);
    EXPECT_EQ(slow->runs, 1);
    // Closed while the module waits. The run then completes normally, but Ready is neither
    // published nor stored, so the status stays Loading.
    cubit.close();
    slow->gate->open();
    await(running);
    EXPECT_EQ(recorded.statuses, std::vector<S>{S::Loading});
    EXPECT_EQ(cubit.state().status, S::Loading);
}

class EditorStartupModuleTest : public EditorFixture {};

TEST_F(EditorStartupModuleTest, RestoresTheSession_ADamagedOneDoesNotFailTheStart)
{
    projects->stored = EditorProject{.name = QStringLiteral("kept.png"), .bytes = testimages::encoded({30, 20}), .settings = {}};
    StartupCubit startup({std::make_shared<EditorStartupModule>(*cubit)});
    await(startup.start());
    EXPECT_EQ(startup.state().status, S::Ready);
    EXPECT_EQ(state().message, QStringLiteral("kept.png · 30 × 20"));

    // Restoring now throws. The module must pass the text to the editor's error and return
    // normally, or startup would end as Failed.
    projects->restoreFailure = std::make_exception_ptr(FormatError(QStringLiteral("This project is damaged or has invalid settings.")));
    await(startup.start());
    EXPECT_EQ(startup.state().status, S::Ready);
    EXPECT_EQ(state().error.value, QStringLiteral("This project is damaged or has invalid settings."));
}

TEST_F(EditorStartupModuleTest, WithoutASession_TheEditorKeepsItsFirstState)
{
    StartupCubit startup({std::make_shared<EditorStartupModule>(*cubit)});
    await(startup.start());
    EXPECT_EQ(startup.state().status, S::Ready);
    EXPECT_FALSE(state().image);
    EXPECT_EQ(state().message, QStringLiteral("Your next great image starts here."));
    EXPECT_EQ(projects->restoreCalls, 1);
}

}  // namespace
}  // namespace pexiltrove
