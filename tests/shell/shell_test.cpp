/*
 * Exercises the application shell from start to quit on a temporary session folder. Most ShellTest
 * cases call boot(), wait with waitForPage() until startup has handed over to the editor page, act
 * through the page's commands or openFiles(), and then check labels, editor state or the session
 * file. A test that checks what survives a quit calls shutDown() and boots again on the same
 * folder, which is the only thing the two runs share. LifecycleTest skips the bootstrap and puts
 * the application root over a cubit with fakes, so that writes and file reads can be counted.
 */
#include "editor/data/local_project_loader.h"
#include "editor/data/project_composer.h"
#include "editor/state/editor_page_cubit.h"
#include "editor/ui/controls/elided_label.h"
#include "editor/ui/editor_commands.h"
#include "editor/ui/editor_page.h"
#include "editor/ui/status_bar.h"
#include "shell/entry.h"
#include "shell/pexiltrove_app.h"
#include "shell/pexiltrove_bootstrap.h"
#include "shell/startup_screen.h"
#include "support/editor_fixture.h"
#include "theme/app_theme.h"
#include "theme/progress_ring.h"

#include <QAction>
#include <QFile>
#include <QLockFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

namespace pexiltrove {
namespace {

// Builds the whole application on a real session folder, with a clipboard
// that holds a small PNG.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // Answers only "readImage", with a 48 × 32 PNG; other clipboard calls get
        // MethodNotImplemented. The Paste commands in these tests therefore need no system
        // clipboard.
        messenger.setHandler(QStringLiteral("app.pexiltrove/clipboard"), [](const MethodCall& call) -> MethodReply {
            if (call.method != "readImage") return MethodNotImplemented{};
            return MethodSuccess{testimages::encoded({48, 32})};
        });
    }

    void TearDown() override { shutDown(); }

    // The folder is handed over as a callback that reads supportFolder at the moment of the call,
    // so a test can change the member between two attempts of the same bootstrap. The messenger
    // goes in as a pointer and has to outlive the bootstrap.
    [[nodiscard]] EditorPlatform platform()
    {
        return EditorPlatform{.messenger = &messenger, .fileDialogs = nullptr,
                              .applicationSupportFolder = [this] { return supportFolder; }};
    }

    // Returns without waiting for startup, so a test can look at the progress state or hand over
    // files first. A test that boots a second time calls shutDown() before it.
    void boot()
    {
        bootstrap = std::make_unique<PexiltroveBootstrap>(platform());
        bootstrap->resize(1320, 850);
        bootstrap->show();
    }

    // Both root and page are tested because root() is null as long as there is no support folder.
    // On a timeout the result is null, so callers assert it before using the page.
    [[nodiscard]] EditorPage* waitForPage() const
    {
        const bool ready = QTest::qWaitFor([this] { return bootstrap->root() && bootstrap->root()->page(); });
        return ready ? bootstrap->root()->page() : nullptr;
    }

    // Needs a root. Where the support folder is missing there is none, and the bootstrap's own
    // startupScreen() is used instead.
    [[nodiscard]] StartupScreen* rootScreen() const { return bootstrap->root()->startupScreen(); }

    // Quits as the host does: the final save awaited, then everything goes.
    void shutDown()
    {
        // Lets TearDown() run after a test that has already shut down, or that never booted.
        if (!bootstrap) return;
        // The bootstrap may only be destroyed after dispose() has reported back or the limit has
        // passed, since the final save runs in between.
        EXPECT_TRUE(waitForCompletion([this](std::function<void()> done) { bootstrap->dispose(std::move(done)); },
                                      kFinalSaveLimit));
        bootstrap.reset();
    }

    [[nodiscard]] QString sessionFile() const { return home.path() + QStringLiteral("/studio/session.pexiltrove"); }

    // Order matters here: supportFolder is initialised from home, and members are destroyed in
    // reverse, so the bootstrap goes before the messenger it points to and before the folder is
    // removed.
    QTemporaryDir home;
    QString supportFolder = home.path();
    Messenger messenger;
    std::unique_ptr<PexiltroveBootstrap> bootstrap;
};

TEST_F(ShellTest, NoSession_ProgressThenTheEmptyEditor)
{
    boot();
    ASSERT_TRUE(bootstrap->root());
    // Has to come before any wait, as waiting runs the event loop and would let startup go on.
    EXPECT_EQ(bootstrap->root()->page(), nullptr) << "nothing of the editor before startup is ready";
    ProgressRing* ring = rootScreen()->progressRing();
    EXPECT_TRUE(ring->isVisible());
    EXPECT_TRUE(ring->isAnimating());
    const QImage drawn = ring->grab().toImage();
    int blue = 0;
    // Each exact match adds 1. Pixels blended at the edge of the arc do not match, so the test
    // asks for more than 10 rather than for an exact count.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) blue += drawn.pixel(x, y) == AppTheme::BrandBlue;
    EXPECT_GT(blue, 10) << "the arc in the brand colour";

    EditorPage* page = waitForPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(ring->isAnimating()) << "a hidden ring does not keep the loop busy";
    EXPECT_EQ(page->statusBar()->messageLabel()->text(), "Your next great image starts here.");
    // Startup creates the folder even when there is no session to read.
    EXPECT_TRUE(QFileInfo(home.path() + "/studio").isDir());
}

TEST_F(ShellTest, NoSupportFolder_Unavailable_TryAgainBuildsANewEditor)
{
    supportFolder.clear();
    boot();
    // Without a support folder neither root nor editor is built, so the failure appears on the
    // bootstrap's own screen.
    StartupScreen* screen = bootstrap->startupScreen();
    ASSERT_TRUE(QTest::qWaitFor([screen] { return screen->showsFailure(); }));
    EXPECT_EQ(screen->failureText()->text(), "Local storage is unavailable.");
    EXPECT_TRUE(screen->failureText()->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(bootstrap->root(), nullptr);
    EXPECT_EQ(bootstrap->editor(), nullptr);

    // The retry asks the callback again and now gets a real path. The count of 2 below is the
    // attempt made by boot() plus this click.
    supportFolder = home.path();
    QTest::mouseClick(screen->retryButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForPage());
    EXPECT_EQ(bootstrap->attempts(), 2);
    EXPECT_NE(bootstrap->editor(), nullptr);
}

TEST_F(ShellTest, StorageFolderBlocked_SaysWhereAndWhyInTheErrorColour_TryAgainKeepsTheEditorAndTheImage)
{
    // A plain file named "studio" takes the path where the session folder belongs, so the folder
    // cannot be created. Unlike a missing support folder, this fails after the editor and root
    // exist.
    QFile blocker(home.path() + "/studio");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString image = home.filePath("given.png");
    QFile imageFile(image);
    ASSERT_TRUE(imageFile.open(QIODevice::WriteOnly));
    imageFile.write(testimages::encoded({64, 48}));
    imageFile.close();
    boot();
    bootstrap->openFiles({image});  // as from the command line
    EditorPageCubit* editor = bootstrap->editor();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(QTest::qWaitFor([this] { return rootScreen()->showsFailure(); }));
    QLabel* text = rootScreen()->failureText();
    EXPECT_EQ(text->text(), "Could not open local storage.\n“" + blocker.fileName() +
                                "” is a file where the app keeps its folder: move it away, then try again.");
    EXPECT_EQ(text->palette().color(QPalette::WindowText), AppTheme::color(AppTheme::Error));
    EXPECT_EQ(bootstrap->root()->page(), nullptr);

    ASSERT_TRUE(QFile::remove(blocker.fileName()));
    QTest::mouseClick(rootScreen()->retryButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForPage());
    // Compares pointers: the retry must go on with the same object, because the image handed over
    // before the failure is waiting for it.
    EXPECT_EQ(bootstrap->editor(), editor) << "the state holder is kept";
    ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->state().source && !editor->state().busy; }));
    EXPECT_EQ(editor->state().source->name, "given.png") << "the image given at the start is not dropped";
}

// A session that cannot be decoded must not block startup: the page still opens, with no image and
// with the reason in the error label.
TEST_F(ShellTest, DamagedSession_OpensTheEditorEmptyWithTheDecodersMessage)
{
    ASSERT_TRUE(QDir(home.path()).mkpath("studio"));
    QFile session(sessionFile());
    ASSERT_TRUE(session.open(QIODevice::WriteOnly));
    session.write("{ not a project");
    session.close();
    boot();
    EditorPage* page = waitForPage();
    ASSERT_TRUE(page);
    EXPECT_FALSE(bootstrap->editor()->state().image);
    EXPECT_TRUE(page->statusBar()->errorLabel()->isVisible());
    EXPECT_FALSE(page->statusBar()->errorLabel()->text().isEmpty());
}

TEST_F(ShellTest, QuittingRightAfterAnEdit_KeepsTheEdit)
{
    boot();
    EditorPage* page = waitForPage();
    ASSERT_TRUE(page);
    page->commands().action(Command::Paste)->trigger();
    EditorPageCubit& editor = *bootstrap->editor();
    ASSERT_TRUE(QTest::qWaitFor([&editor] { return bool(editor.state().image); }));
    // Waits for the first autosave, so that the time noted next belongs to a finished write and a
    // later change of it can only come from the edit.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFile::exists(sessionFile()); }));
    const QDateTime written = QFileInfo(sessionFile()).lastModified();

    editor.update(editor.state().settings.copyWith({.padding = 0.21}));
    // Called without running the event loop after the edit, so it is the final save in dispose()
    // that has to write it.
    shutDown();  // inside the autosave delay
    EXPECT_NE(QFileInfo(sessionFile()).lastModified(), written);

    boot();
    ASSERT_TRUE(waitForPage());
    EXPECT_TRUE(bootstrap->editor()->state().image);
    // An exact comparison: 0.21 must come back from the session file as the same double.
    EXPECT_EQ(bootstrap->editor()->state().settings.padding, 0.21);
}

TEST_F(ShellTest, PanelsThatDidNotRegister_FailTheCommandNotTheStart)
{
    boot();  // the platform has no file dialogs
    EditorPage* page = waitForPage();
    ASSERT_TRUE(page);
    // With no file dialogs the command has to end in an error and also release busy, or later
    // commands would stay blocked.
    page->commands().action(Command::ImportImage)->trigger();
    EditorPageCubit& editor = *bootstrap->editor();
    ASSERT_TRUE(QTest::qWaitFor([&editor] { return editor.state().error.hasValue(); }));
    EXPECT_FALSE(editor.state().busy);
    EXPECT_TRUE(page->statusBar()->errorLabel()->isVisible());
}

TEST_F(ShellTest, FilesFromOutside_OpenOnceReady_ProjectsAsProjects_ImagesAsDrops)
{
    const EditorSettings sage = EditorSettings{}.copyWith({.colorA = 0xFFD9E4CC, .padding = 0.2});
    const QString project = home.filePath("poster.pexiltrove");
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(LocalProjectLoader::encode(
        EditorProject{.name = "poster.png", .bytes = testimages::encoded({30, 20}), .settings = sage}));
    file.close();
    const QString image = home.filePath("photo.png");
    QFile imageFile(image);
    ASSERT_TRUE(imageFile.open(QIODevice::WriteOnly));
    imageFile.write(testimages::encoded({64, 48}));
    imageFile.close();

    boot();
    // Of several paths in one call only the first is opened, here the project. The name checked
    // below, "poster.png", is the one stored inside the project, not that of the file on disk.
    bootstrap->openFiles({project, image});  // before startup is ready: held, then the first opened
    EditorPage* page = waitForPage();
    ASSERT_TRUE(page);
    EditorPageCubit& editor = *bootstrap->editor();
    ASSERT_TRUE(QTest::qWaitFor([&editor] { return editor.state().source && !editor.state().busy; }));
    EXPECT_EQ(editor.state().source->name, "poster.png");
    EXPECT_EQ(editor.state().settings, sage);

    bootstrap->openFiles({image});
    ASSERT_TRUE(QTest::qWaitFor([&editor] { return editor.state().source->name == "photo.png" && !editor.state().busy; }));
    EXPECT_EQ(editor.state().image->size(), QSize(64, 48));

    // The copy is named "poster.pexiltrove.txt", so its ending no longer marks it as a project and
    // it is tried as an image, which fails.
    const QString notAnImage = project + ".txt";  // a project under another name is no image
    ASSERT_TRUE(QFile::copy(project, notAnImage));
    double padding = 0.1;
    for (const QString& bad : {home.filePath("missing.png"), notAnImage}) {
        bootstrap->openFiles({bad});
        ASSERT_TRUE(QTest::qWaitFor([&editor] { return editor.state().error.hasValue() && !editor.state().busy; }))
            << bad.toStdString();
        EXPECT_EQ(editor.state().source->name, "photo.png") << "the image stays";
        EXPECT_TRUE(page->statusBar()->errorLabel()->isVisible());
        // Without this the error of the first bad file would satisfy the wait for the second at
        // once. The padding grows on each pass, to 0.11 and then 0.12, so each update brings a new
        // value.
        editor.update(editor.state().settings.copyWith({.padding = padding += 0.01}));  // clears the error
    }
}

TEST_F(ShellTest, SessionHeldByAnotherProcess_ReadsItWritesNothing_AndSays)
{
    // A second QLockFile on the same path is refused even within one process, so this object can
    // stand in for another process. Creating it touches no file, but tryLock() needs the folder,
    // which is why mkpath() comes in between.
    QLockFile other(home.path() + "/studio/session.lock");
    ASSERT_TRUE(QDir(home.path()).mkpath("studio"));
    ASSERT_TRUE(other.tryLock(0));
    boot();
    EditorPage* page = waitForPage();
    ASSERT_TRUE(page);
    const QString said = ProjectComposer::heldElsewhereMessage() + " · Your next great image starts here.";
    EXPECT_EQ(page->statusBar()->errorLabel()->text(), said);
    page->commands().action(Command::Paste)->trigger();
    EditorPageCubit& editor = *bootstrap->editor();
    ASSERT_TRUE(QTest::qWaitFor([&editor] { return bool(editor.state().image); }));
    // Only the beginning is compared, because the part after the notice changes with the paste.
    EXPECT_TRUE(page->statusBar()->errorLabel()->text().startsWith(ProjectComposer::heldElsewhereMessage()))
        << "said for as long as it holds";
    // Waits for the final save to end, so a missing file afterwards means that neither autosave
    // nor quitting wrote one.
    shutDown();
    EXPECT_FALSE(QFile::exists(sessionFile())) << "no write while another process holds the session";

    other.unlock();
    boot();
    ASSERT_TRUE(waitForPage());
    EXPECT_EQ(bootstrap->root()->page()->statusBar()->messageLabel()->text(), "Your next great image starts here.");
}

TEST(WaitForCompletion, ReturnsAtTheLimitWhenTheWorkNeverEnds)
{
    std::function<void()> kept;
    // The callback is stored and not called, so the wait can only end by its 20 ms limit and
    // returns false.
    EXPECT_FALSE(waitForCompletion([&kept](std::function<void()> done) { kept = std::move(done); },
                                   std::chrono::milliseconds(20)));
    // Runs after the wait has returned, so the callback must not rely on anything that lived in
    // that call.
    kept();  // a late completion is harmless
    EXPECT_TRUE(waitForCompletion([](std::function<void()> done) { QTimer::singleShot(1, std::move(done)); },
                                  std::chrono::milliseconds(5000)));
}

TEST_F(ShellTest, MenuBar_FileEditHelp_WithTheEditorsCommandsAndQuit)
{
    QMainWindow window;
    // Stands for a menu the host already has; the editor's menus must be placed before it, which
    // leaves Help last.
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    PluginRegistry plugins;
    plugins.applicationSupportFolder = [this] { return supportFolder; };
    PexiltroveBootstrap& root = runPexiltrove(window, messenger, plugins);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&root] { return root.root() && root.root()->page(); }));

    const auto texts = [](QMenu* menu) {
        QStringList entries;
        for (QAction* action : menu->actions()) entries.append(action->isSeparator() ? QStringLiteral("—") : action->text());
        return entries;
    };
    const QList<QAction*> bar = window.menuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(bar[0]->text(), "&File");
    EXPECT_EQ(bar[1]->text(), "&Edit");
    EXPECT_EQ(bar[2]->text(), "St&yles");
    EXPECT_EQ(bar[3]->text(), "&Help");
    // Emitted by hand because the test never opens the menu; its entries are read only after this
    // signal.
    emit bar[2]->menu()->aboutToShow();
    EXPECT_EQ(texts(bar[2]->menu()), (QStringList{"Save style…", "Import style…"})) << "no style saved yet";
    EXPECT_EQ(texts(bar[0]->menu()), (QStringList{"Import…", "Take screenshot…", "Open project…", "Save project…", "Export…", "Apply to images…", "Import style…", "—", "Quit"}));
    EXPECT_EQ(texts(bar[1]->menu()), (QStringList{"Undo", "Redo", "—", "Copy image", "Paste image", "Paste beside", "—", "Crop on canvas", "Reset all styling", "—",
                                                   "Find private things…", "Copy redacted", "Copy text"}));
    QAction* quit = bar[0]->menu()->actions().last();
    // Some platforms define no standard quit keys. The list is then empty and Ctrl+Q is expected
    // in its place.
    const QList<QKeySequence> standard = QKeySequence::keyBindings(QKeySequence::Quit);
    EXPECT_EQ(quit->shortcuts(), standard.isEmpty() ? QList{QKeySequence(Qt::CTRL | Qt::Key_Q)} : standard);
    EXPECT_FALSE(quit->shortcut().isEmpty());
    // Counted from 0, entry 3 of the File menu is "Save project…".
    EXPECT_FALSE(bar[0]->menu()->actions()[3]->isEnabled()) << "save needs an image, in the menu too";

    // The fixture's own bootstrap is never set in this test, so TearDown() does nothing and the
    // root has to be disposed of here, while the window still exists.
    EXPECT_TRUE(waitForCompletion([&root](std::function<void()> done) { root.dispose(std::move(done)); },
                                  kFinalSaveLimit));
}

// The root over a state holder with fakes: lifecycle changes and their writes.
class LifecycleTest : public EditorFixture {
protected:
    // The app holds a reference to the cubit, so it has to go before the fixture closes the cubit.
    void TearDown() override
    {
        if (app) app->dispose({});
        app.reset();
        EditorFixture::TearDown();
    }

    void showApp()
    {
        app = std::make_unique<PexiltroveApp>(*cubit, DesktopWindowController(MethodChannel(messenger, "app.pexiltrove/window")));
        ASSERT_TRUE(QTest::qWaitFor([this] { return app->page() != nullptr; }));
    }

    Messenger messenger;
    std::unique_ptr<PexiltroveApp> app;
};

TEST_F(LifecycleTest, LeavingTheForegroundWritesAtOnce_ReturningWritesNothing)
{
    givenImage();
    showApp();
    const int before = projects->autosaveCalls;
    for (Qt::ApplicationState leaving : {Qt::ApplicationInactive, Qt::ApplicationHidden, Qt::ApplicationSuspended}) {
        // Gives each pass something unsaved. The width follows the write count, so it differs
        // every time: from a count of 0 it is 1000, 1001, 1002.
        cubit->update(withWidth(1000 + projects->autosaveCalls));
        app->applicationStateChanged(leaving);
        QCoreApplication::processEvents();
    }
    // The fake timer is never advanced in this test, so the three writes can only come from the
    // three state changes.
    EXPECT_EQ(projects->autosaveCalls, before + 3) << "without waiting for the autosave delay";
    app->applicationStateChanged(Qt::ApplicationActive);
    QCoreApplication::processEvents();
    EXPECT_EQ(projects->autosaveCalls, before + 3);
}

TEST_F(LifecycleTest, FilesArrivingWhileACommandRuns_WaitTheirTurn_NoneDropped)
{
    givenImage();
    showApp();
    media->fileBytes = testimages::encoded({64, 48});
    media->clipboard = ImageSource{.name = "Clipboard.png", .bytes = testimages::encoded({20, 10})};
    // The gate keeps the paste unfinished, and the cubit busy, until the test opens it.
    media->pasteGate = std::make_shared<Gate>();
    auto pasting = cubit->paste();  // busy, as with a dialog open
    ASSERT_TRUE(state().busy);

    app->openFiles({"/handed/first.png"});
    app->openFiles({"/handed/second.png", "/ignored/rest.png"});
    QTest::qWait(0);
    EXPECT_TRUE(media->readPaths.isEmpty()) << "nothing opens while the command runs";

    media->pasteGate->open();
    // Both reads must happen, in order of arrival. From the second call only its first path is
    // taken, and since the later file replaces the earlier one, "second.png" is the final source.
    ASSERT_TRUE(QTest::qWaitFor([this] { return media->readPaths.size() == 2 && !state().busy; }));
    EXPECT_EQ(media->readPaths, (QStringList{"/handed/first.png", "/handed/second.png"}));
    EXPECT_EQ(state().source->name, "second.png");
}

// Leaving the foreground asks for a write, but with no image there is nothing to keep and the
// repository must not be called.
TEST_F(LifecycleTest, WithoutAnImage_LifecycleChangesWriteNothing)
{
    showApp();
    app->applicationStateChanged(Qt::ApplicationInactive);
    QCoreApplication::processEvents();
    EXPECT_EQ(projects->autosaveCalls, 0);
}

}  // namespace
}  // namespace pexiltrove
