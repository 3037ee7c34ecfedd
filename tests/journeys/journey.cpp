/*
 * Builds the app in a throwaway home, plays a coroutine script against it inside the real event
 * loop, and takes the app down again. SetUp points the environment at that home, launch builds the
 * app, and run blocks in the loop until the script has quit it. The steps wait by polling through
 * until, and a step that fails throws a JourneyFailure, which run turns into a test failure and a
 * quit. Most steps note themselves in lastStep_, so that a wait in vain can say what came before
 * it. After run the app is gone: page, editor and state need a relaunch first, while session reads
 * the disk and still works.
 */
#include "journeys/journey.h"

#include "editor/data/local_project_loader.h"
#include "editor/state/editor_page_cubit.h"
#include "editor/ui/canvas/editor_canvas.h"
#include "editor/ui/controls/studio_field.h"
#include "editor/ui/editor_page.h"
#include "editor/ui/inspector/editor_inspector.h"
#include "editor/ui/export/export_dialog.h"
#include "editor/ui/status_bar.h"
#include "editor/ui/controls/elided_label.h"
#include "host/host_app.h"
#include "host/single_instance.h"
#include "shell/pexiltrove_app.h"
#include "shell/pexiltrove_bootstrap.h"
#include "support/images.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoroTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace pexiltrove {

namespace {

// For classes with Q_OBJECT, which qobject_cast needs. Gives the first visible match, or null.
template <typename T>
T* visibleTopLevel()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<T*>(widget); found && found->isVisible()) return found;
    }
    return nullptr;
}

// The ExportDialog is not a Q_OBJECT: found by its name.
QWidget* visibleByName(const QString& name)
{
    // A closed dialog can stay among the top-level widgets until it is deleted, so visibility
    // counts too.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) return widget;
    }
    return nullptr;
}

}  // namespace

// Defined here and not in the header, because destroying the unique_ptr members needs the full
// HostApp and SingleInstance types, which the header only declares.
JourneyTest::JourneyTest() = default;
JourneyTest::~JourneyTest() = default;

void JourneyTest::SetUp()
{
    ASSERT_TRUE(home_.isValid());
    // A new user: nothing kept from an earlier run, nothing shared with the
    // machine's own user; Qt's own dialogs, which a test can drive.
    for (const char* folder : {"data", "config", "run"}) ASSERT_TRUE(QDir(home_.path()).mkpath(folder));
    // The XDG convention wants the runtime folder open to its owner alone.
    QFile::setPermissions(home_.filePath("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home_.filePath("run").toUtf8());
    // Qt puts both names into the app's data path, organization first; sessionFile() depends on
    // them.
    QCoreApplication::setApplicationName(QStringLiteral("Pexiltrove"));
    QCoreApplication::setOrganizationName(QStringLiteral("Pexiltrove"));
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void JourneyTest::TearDown()
{
    // The host was built with a reference to the instance, so it goes first. After a finished run
    // both are already empty and this does nothing.
    host_.reset();
    instance_.reset();
}

void JourneyTest::launch(const QStringList& files)
{
    instance_ = std::make_unique<SingleInstance>();
    ASSERT_FALSE(instance_->handOver(files)) << "no other instance runs";
    host_ = std::make_unique<HostApp>(*qApp, *instance_, files);
    // The offscreen screen is 800 x 600, where the window would fit itself
    // smaller: the journeys run at the designed size, as on a desktop's screen.
    host_->window().setMinimumSize(MainWindow::kMinimumSize);
    host_->window().resize(MainWindow::kContentSize);
    host_->show();
    host_->window().activateWindow();
}

void JourneyTest::relaunch()
{
    host_.reset();
    instance_.reset();
    launch();
}

std::chrono::milliseconds JourneyTest::run(const Script& script, int limitMs)
{
    bool ended = false;
    // Played from inside the loop: a quit before the loop runs would be lost.
    QTimer::singleShot(0, qApp, [this, script, &ended] {
        // The lambda captures nothing and takes all it needs as parameters: those are copied into
        // the coroutine's frame, while captures would die with the lambda object at the first
        // suspension. The copy of the script also keeps the script's own captures alive while it
        // waits. The task object can be dropped, as a QCoro task starts at once and runs on
        // without it.
        auto playing = [](JourneyTest* test, Script steps, bool* done) -> QCoro::Task<> {
            try {
                auto playing = steps();
                co_await playing;
            } catch (const std::exception& failure) {
                ADD_FAILURE() << "journey stopped: " << failure.what();
                // Without this quit the loop would go on until the time limit.
                test->quit();
            }
            *done = true;
        }(this, script, &ended);
        (void)playing;
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] {
        ADD_FAILURE() << "the journey did not end";
        QCoreApplication::exit(1);
    });
    limit.start(limitMs);
    // Only quit() starts this clock, so a run that ended in another way returns -1.
    quitClock_.invalidate();
    QApplication::exec();
    const auto quitting = std::chrono::milliseconds(quitClock_.isValid() ? quitClock_.elapsed() : -1);
    // Also true after a caught failure: this one reports a loop that ended while the script was
    // still waiting.
    EXPECT_TRUE(ended) << "the journey's last step never happened";
    // Everything of this app goes now, as with the end of its process.
    host_.reset();
    instance_.reset();
    // Objects given to deleteLater are normally deleted by the loop, which has ended, so their
    // deletion is carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return quitting;
}

// `done` and `what` come by value because the coroutine outlives the call that starts it;
// references could dangle after the first suspension.
QCoro::Task<> JourneyTest::until(std::function<bool()> done, QString what, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    // Tested before the clock, so a condition that already holds passes without any wait.
    while (!done()) {
        if (clock.elapsed() > limitMs) {
            throw JourneyFailure("waited in vain for " + what.toStdString() + " after " + lastStep_.toStdString());
        }
        // Sleeping hands control back to the event loop, which lets the app work towards the
        // condition.
        co_await QCoro::sleepFor(std::chrono::milliseconds(10));
    }
}

QCoro::Task<> JourneyTest::idle()
{
    // Twice in a row, a poll apart: a dialog that just closed resumes its
    // command from the event loop, a moment after it is gone.
    int quietPolls = 0;
    auto waiting = until(
        [this, &quietPolls] {
            const PexiltroveApp* root = host_->bootstrap().root();
            const bool quiet = root && root->page() && !editor().state().busy && !QApplication::activeModalWidget();
            // One busy poll starts the count again: quiet, busy, quiet gives 1, 0, 1 and goes on
            // waiting, and a second quiet poll in a row ends it.
            quietPolls = quiet ? quietPolls + 1 : 0;
            return quietPolls >= 2;
        },
        QStringLiteral("the editor to be idle"));
    co_await waiting;
}

QCoro::Task<QFileDialog*> JourneyTest::fileDialog()
{
    auto waiting = until([] { return visibleTopLevel<QFileDialog>() != nullptr; }, QStringLiteral("a file dialog"));
    co_await waiting;
    co_return visibleTopLevel<QFileDialog>();
}

QCoro::Task<ExportDialog*> JourneyTest::exportDialog()
{
    auto waiting = until([] { return visibleByName(QStringLiteral("export-dialog")) != nullptr; },
                         QStringLiteral("the export dialog"));
    co_await waiting;
    // A static cast, as there is no Q_OBJECT to check against; it relies on the object name
    // belonging to this class alone.
    co_return static_cast<ExportDialog*>(visibleByName(QStringLiteral("export-dialog")));
}

QCoro::Task<> JourneyTest::key(QKeySequence keys)
{
    // A dialog on top has the keyboard, as a window manager gives it.
    QWidget* front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &host_->window();
    if (QApplication::activeWindow() != front) {
        front->activateWindow();
        // A compositor may hand the focus back to no window once a dialog
        // closes (weston does, now and then), and a client cannot take it:
        // the user then clicks the window, which makes it the active one.
        QElapsedTimer asked;
        asked.start();
        while (QApplication::activeWindow() != front && asked.elapsed() < 3000) co_await QCoro::sleepFor(std::chrono::milliseconds(10));
        // Only after three seconds in vain is Qt itself told which window is active. The wait
        // below then turns a refusal into a named failure.
        if (QApplication::activeWindow() != front) QApplication::setActiveWindow(front);
        auto active = until([front] { return QApplication::activeWindow() == front; }, QStringLiteral("the window to be active"));
        co_await active;
    }
    // To whatever has the keyboard, as a real key press goes.
    QWidget* target = QApplication::focusWidget();
    // A window can be active with no focused widget inside it; the keys then go to the window
    // itself.
    if (!target) target = QApplication::activeWindow();
    const auto name = [](const QObject* object) {
        return object ? QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ') + object->objectName()
                      : QStringLiteral("nothing");
    };
    // Noted before the keys are sent, so that a failure they cause already names them.
    lastStep_ = QStringLiteral("the keys %1 (to %2, with %3 active)")
                    .arg(keys.toString(), name(target), name(QApplication::activeWindow()));
    QTest::keySequence(target, keys);
}

bool JourneyTest::dropOnCanvas(const QStringList& paths)
{
    lastStep_ = QStringLiteral("files dropped on the canvas: ") + paths.join(QStringLiteral(", "));
    QList<QUrl> urls;
    for (const QString& path : paths) urls.append(QUrl::fromLocalFile(path));
    QMimeData files;
    files.setUrls(urls);
    QWidget* canvas = page().canvas();
    const QPoint centre = canvas->rect().center();
    // sendEvent returns after the canvas has handled the event, so `enter` holds the answer by the
    // end and `files` can live on the stack. The result speaks of the enter alone, not of the
    // drop.
    QDragEnterEvent enter(centre, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &enter);
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &drop);
    return enter.isAccepted();
}

void JourneyTest::click(QAbstractButton* button)
{
    if (!button) throw JourneyFailure("no such button");
    // A simulated click on a hidden or disabled button could pass without effect, and the journey
    // would fail later at some wait. Throwing here names the button.
    if (!button->isVisible() || !button->isEnabled())
        throw JourneyFailure("button not clickable: " + button->text().toStdString());
    lastStep_ = QStringLiteral("a click on ") + (button->text().isEmpty() ? button->accessibleName() : button->text());
    QTest::mouseClick(button, Qt::LeftButton);
}

QCoro::Task<> JourneyTest::typeWidth(int width)
{
    EditorInspector* inspector = page().inspector();
    // The tab comes first, as the field must be visible before it can be clicked and typed into.
    click(button(inspector, QStringLiteral("Canvas")));
    auto* field = inspector->findChild<StudioField*>(QStringLiteral("canvas-width"));
    if (!field) throw JourneyFailure("no width field");
    QLineEdit* edit = field->edit();
    auto shown = until([edit] { return edit->isVisible(); }, QStringLiteral("the width field"));
    co_await shown;
    QTest::mouseClick(edit, Qt::LeftButton);
    // Replaces the old number: typing 800 into a field with 1600 must not give a mix of both.
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(width));
    QTest::keyClick(edit, Qt::Key_Return);
    auto taken = until([this, width] { return state().settings.width == width; }, QStringLiteral("the width"));
    co_await taken;
}

QAbstractButton* JourneyTest::button(QWidget* parent, const QString& text) const
{
    for (QAbstractButton* candidate : parent->findChildren<QAbstractButton*>()) {
        if (candidate->text() == text && candidate->isVisible()) return candidate;
    }
    throw JourneyFailure("no button \"" + text.toStdString() + "\"");
}

void JourneyTest::choose(QFileDialog* dialog, const QString& chosen)
{
    // These are the object names inside Qt's own file dialog, which is why SetUp turns native
    // dialogs off.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!name || !buttons) throw JourneyFailure("the file dialog has no name field");
    // Pasted whole, as typing it key by key lets the completer select every
    // folder on the way in the dialog's list.
    name->setFocus();
    name->selectAll();
    // insert() replaces the selection, here the whole old name.
    name->insert(chosen);
    lastStep_ = QStringLiteral("choosing ") + chosen;
    // The box holds Save or Open depending on the dialog's mode; click() throws if the button is
    // absent or disabled.
    QAbstractButton* accept = buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                               : QDialogButtonBox::Open);
    click(accept);
}

void JourneyTest::pressEscape(QWidget* widget)
{
    lastStep_ = QStringLiteral("Escape");
    QTest::keyClick(widget, Qt::Key_Escape);
}

void JourneyTest::quit()
{
    // Started before the close, so that work done while the window closes counts towards the time
    // run() returns.
    quitClock_.start();
    host_->window().close();
}

EditorPage& JourneyTest::page() const
{
    const PexiltroveApp* root = host_->bootstrap().root();
    if (!root || !root->page()) throw JourneyFailure("the editor is not shown");
    return *root->page();
}

EditorPageCubit& JourneyTest::editor() const
{
    EditorPageCubit* editor = host_->bootstrap().editor();
    if (!editor) throw JourneyFailure("the editor was not built");
    return *editor;
}

const EditorPageState& JourneyTest::state() const
{
    return editor().state();
}

QWidget& JourneyTest::window() const
{
    return host_->window();
}

QString JourneyTest::imageFile(const QString& name, QSize size) const
{
    QFile file(path(name));
    // write() gives -1 on an error and 0 for no data, and both count as a failure. The file is
    // closed when `file` goes out of scope, before the caller uses the name.
    if (!file.open(QIODevice::WriteOnly) || file.write(testimages::encoded(size)) <= 0) throw JourneyFailure("cannot write a fixture");
    return file.fileName();
}

QString JourneyTest::sessionFile() const
{
    // The name stands twice because organization and application are called the same.
    return home_.filePath("data/Pexiltrove/Pexiltrove/studio/session.pexiltrove");
}

std::optional<EditorProject> JourneyTest::session() const
{
    QFile file(sessionFile());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    try {
        return LocalProjectLoader::decode(file.readAll());
    } catch (...) {
        // A file that cannot be decoded counts as no session, the same as one that is not there.
        return std::nullopt;
    }
}

QString JourneyTest::statusText() const
{
    const PexiltroveApp* root = host_->bootstrap().root();
    // Empty while there is no page, where page() would throw, so it can be asked at any time while
    // the app exists.
    return root && root->page() ? root->page()->statusBar()->messageLabel()->text() : QString();
}

QString JourneyTest::errorText() const
{
    const PexiltroveApp* root = host_->bootstrap().root();
    if (!root || !root->page()) return {};
    const QLabel* error = root->page()->statusBar()->errorLabel();
    // A hidden label may still hold an old message, so only a visible one counts as an error.
    return error->isVisible() ? error->text() : QString();
}

}  // namespace pexiltrove
