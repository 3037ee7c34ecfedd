// The editor over the real session storage: what it restores and autosaves
// is what the session file holds.
#include "editor/data/local_project_loader.h"
#include "editor/data/file_project_storage.h"
#include "editor/data/project_composer.h"
#include "editor/state/editor_page_cubit.h"
#include "support/await.h"
#include "support/fakes.h"
#include "support/images.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace pexiltrove {

namespace {

using namespace std::chrono_literals;

// An empty result stands for a file that cannot be opened as well as for an empty one, so a match
// with non-empty bytes also proves that the file exists.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(EditorSession, RestoresTheSessionAndAutosavesChangesAfterTheDebounce)
{
    // Declared first, so that the folder is destroyed last, after the cubit and the storage that
    // write into it.
    QTemporaryDir root;
    const QString folder = root.path() + "/studio";
    auto fakeTimer = std::make_unique<FakeTimer>();
    // Ownership moves into the cubit below; this raw pointer is kept to advance the clock and must
    // not be used once the cubit is gone.
    FakeTimer* timer = fakeTimer.get();
    auto composer = std::make_shared<ProjectComposer>(std::make_unique<FileProjectStorage>(folder));
    EditorPageCubit cubit(std::make_shared<FakeMediaRepository>(), composer, std::move(fakeTimer));
    await(cubit.projectRepository().initialize());

    const QString session = folder + "/session.pexiltrove";
    const QByteArray png = testimages::encoded({48, 32});
    const EditorProject saved{.name = QStringLiteral("notes.png"), .bytes = png, .settings = {.cropTop = 0.2, .rotation = 1}};
    // initialize() has already made the folder, which QFile would not do. The file must be closed
    // before restore(), or its bytes might still sit in the buffer.
    QFile file(session);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(LocalProjectLoader::encode(saved));
    file.close();

    await(cubit.restore());
    // The size is that of the picture itself: neither the crop of 0.2 nor the quarter turn in the
    // saved settings changes it.
    EXPECT_EQ(cubit.state().message, QStringLiteral("notes.png · 48 × 32"));
    EXPECT_EQ(cubit.state().settings, saved.settings);

    cubit.update(cubit.state().settings.copyWith({.width = 2048, .browserFrame = true}));
    // The second change comes 1 ms before 400 ms have passed, and the next 400 ms are counted from
    // that change.
    timer->advance(399ms);
    cubit.update(cubit.state().settings.copyWith({.padding = 0.05}));
    timer->advance(400ms);  // the debounce fires once, for both changes
    // Advancing the clock only sets the save going, so the event loop runs until the new width is
    // on disk. decode() throws on a half-written file, so this polling relies on the session being
    // replaced whole.
    ASSERT_TRUE(QTest::qWaitFor([&] { return LocalProjectLoader::decode(contents(session)).settings.width == 2048; }));

    const EditorProject back = LocalProjectLoader::decode(contents(session));
    EXPECT_EQ(back.name, "notes.png");
    EXPECT_EQ(back.bytes, png);
    EXPECT_EQ(back.settings, saved.settings.copyWith({.width = 2048, .padding = 0.05, .browserFrame = true}));
    EXPECT_FALSE(QFile::exists(session + ".tmp"));
    await(cubit.close());
}

TEST(EditorSession, DamagedSession_StartsEmpty_KeptAsideBeforeTheNextAutosave_TheNewestCopyOnly)
{
    QTemporaryDir root;
    auto composer = std::make_shared<ProjectComposer>(std::make_unique<FileProjectStorage>(root.path()));
    auto timer = std::make_unique<FakeTimer>();
    FakeTimer& clock = *timer;
    auto media = std::make_shared<FakeMediaRepository>();
    EditorPageCubit cubit(media, composer, std::move(timer));
    const QString session = root.path() + "/session.pexiltrove";
    // The ASSERT inside needs a lambda that returns nothing, and a failure there leaves only the
    // lambda. The bytes reach the disk when the QFile is destroyed at its end.
    const auto damage = [&session](const QByteArray& bytes) {
        QFile file(session);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };

    // The closing brace is left out, so the text is no complete JSON.
    damage("{\"format\":\"pexiltrove\",\"version\":1");
    await(cubit.restore());
    EXPECT_EQ(cubit.state().error.value, QStringLiteral("This project is damaged or has invalid settings. "
                                                        "The previous session was kept as %1.damaged.").arg(session));
    EXPECT_FALSE(cubit.state().image);
    EXPECT_EQ(contents(session + ".damaged"), QByteArray("{\"format\":\"pexiltrove\",\"version\":1"));

    damage("{\"format\":\"pexiltrove\",\"version\":7}");  // a newer version's session
    await(cubit.restore());
    EXPECT_EQ(contents(session + ".damaged"), QByteArray("{\"format\":\"pexiltrove\",\"version\":7}")) << "the newest";

    // Pasting gives the editor a picture, and so something to autosave over the refused session.
    media->clipboard = ImageSource{.name = "shot.png", .bytes = testimages::encoded({8, 8})};
    await(cubit.paste());
    clock.advance(EditorPageCubit::kAutosaveDelay);
    // The session is read straight afterwards without polling, so the checks below depend on
    // close() waiting for the save that the clock has set off.
    await(cubit.close());
    EXPECT_TRUE(contents(session).startsWith("{\"format\":\"pexiltrove\"")) << "a fresh session";
    EXPECT_EQ(contents(session + ".damaged"), QByteArray("{\"format\":\"pexiltrove\",\"version\":7}"));
}

}  // namespace

}  // namespace pexiltrove
