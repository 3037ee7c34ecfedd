/*
 * Checks how ProjectComposer saves and restores an editor session through a LocalProjectStorage.
 * The fixture gives the composer a RecordingStorage but keeps a raw pointer to it, so a test can
 * set gates, failures or stored bytes, call autosave or restore, and then look at what reached the
 * storage. Two autosaves are started before the first is awaited, which brings out their order and
 * how a failure of one affects the other. The last test makes the same calls on a
 * FileProjectStorage in a temporary folder.
 */
#include "app_core/format_error.h"
#include "editor/data/local_project_loader.h"
#include "editor/data/file_project_storage.h"
#include "editor/data/project_composer.h"
#include "support/await.h"
#include "support/fakes.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace pexiltrove {

namespace {

// Records writes; each write waits for its gate if one is set and fails if told to.
class RecordingStorage final : public LocalProjectStorage {
public:
    QCoro::Task<> initialize() override
    {
        ++initializations;
        co_return;
    }
    QCoro::Task<std::optional<QByteArray>> read() override { co_return stored; }
    QCoro::Task<> write(QByteArray bytes) override
    {
        // Taken before the write can suspend, so gates[i] and failures[i] belong to the i-th write
        // started, however long an earlier one waits.
        const std::size_t index = started.size();
        started.push_back(bytes);
        if (index < gates.size() && gates[index]) co_await gates[index]->wait();
        if (index < failures.size() && failures[index]) throw std::runtime_error("disk full");
        // Reached only by a write that did not throw, so a failed one shows up in started but
        // leaves stored and finished as they were.
        stored = bytes;
        finished.push_back(bytes);
    }

    int initializations = 0;
    std::optional<QByteArray> stored;
    std::vector<std::shared_ptr<Gate>> gates;
    std::vector<bool> failures;
    std::vector<QByteArray> started;
    std::vector<QByteArray> finished;
};

EditorProject named(const QString& name)
{
    return EditorProject{.name = name, .bytes = QByteArray("img"), .settings = {}};
}

QString nameIn(const QByteArray& bytes)
{
    return LocalProjectLoader::decode(bytes).name;
}

struct ComposerFixture : ::testing::Test {
    RecordingStorage* storage = nullptr;
    std::unique_ptr<ProjectComposer> composer;
    void SetUp() override
    {
        auto owned = std::make_unique<RecordingStorage>();
        // The composer takes ownership on the next line; this pointer is good only while the
        // composer lives.
        storage = owned.get();
        composer = std::make_unique<ProjectComposer>(std::move(owned));
    }
};

using ProjectComposerTest = ComposerFixture;

TEST_F(ProjectComposerTest, Initialize_ForwardsToTheStorage)
{
    await(composer->initialize());
    EXPECT_EQ(storage->initializations, 1);
}

TEST_F(ProjectComposerTest, QueuedWrites_RunOneAfterAnotherInCallOrder)
{
    storage->gates = {std::make_shared<Gate>()};
    auto first = composer->autosave(named("one"));
    auto second = composer->autosave(named("two"));
    // Neither task has been awaited yet: the event loop alone must bring the first write to its
    // gate.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !storage->started.empty(); }));
    // Gives a second write that wrongly ignores the queue the chance to start before the count is
    // checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(storage->started.size(), 1u);  // the second waits for the first
    storage->gates[0]->open();
    await(first);
    await(second);
    ASSERT_EQ(storage->finished.size(), 2u);
    EXPECT_EQ(nameIn(storage->finished[0]), "one");
    EXPECT_EQ(nameIn(*storage->stored), "two");
}

TEST_F(ProjectComposerTest, FailedWrite_FailsOnlyItsCaller_AndTheNextStillLands)
{
    storage->failures = {true, false};
    auto first = composer->autosave(named("one"));
    auto second = composer->autosave(named("two"));
    EXPECT_THROW(await(first), std::runtime_error);
    EXPECT_NO_THROW(await(second));
    EXPECT_EQ(nameIn(*storage->stored), "two");
}

TEST_F(ProjectComposerTest, UnencodableProject_FailsItsWriteWithoutTouchingTheSession)
{
    EditorProject broken = named("nan");
    // JSON has no NaN, so encoding must throw, and the empty started list shows it happens before
    // the storage is asked to write.
    broken.settings.angle = std::nan("");
    EXPECT_THROW(await(composer->autosave(broken)), std::invalid_argument);
    EXPECT_TRUE(storage->started.empty());
    await(composer->autosave(named("fine")));
    EXPECT_EQ(nameIn(*storage->stored), "fine");
}

TEST_F(ProjectComposerTest, Restore_DecodesWhatIsStored)
{
    // No bytes at all means no session and an empty result; the empty QByteArray below is a stored
    // session that is damaged, and throws.
    EXPECT_FALSE(await(composer->restore()));
    storage->stored = LocalProjectLoader::encode(named("back"));
    EXPECT_EQ(await(composer->restore())->name, "back");

    for (const QByteArray& bad : {QByteArray(), QByteArray("{\"format\":")}) {
        storage->stored = bad;
        try {
            await(composer->restore());
            ADD_FAILURE() << "restored a damaged session";
        } catch (const FormatError& error) {
            EXPECT_EQ(error.message(), "This project is damaged or has invalid settings.");
        }
    }
}

TEST(ProjectComposerOnFiles, AutosavesReachTheSessionFileAndRestore)
{
    // Declared before the composer, so it is destroyed after it and the folder outlasts its user.
    QTemporaryDir root;
    ProjectComposer composer(std::make_unique<FileProjectStorage>(root.path() + "/studio"));
    await(composer.initialize());
    auto first = composer.autosave(named("one"));
    auto second = composer.autosave(named("two"));
    await(first);
    await(second);
    EXPECT_EQ(await(composer.restore())->name, "two");
}

}  // namespace

}  // namespace pexiltrove
