#pragma once

#include "editor/model/editor_project.h"
#include "editor/state/editor_page_state.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QAbstractButton;
class QFileDialog;
class QWidget;

namespace pexiltrove {

class EditorPage;
class EditorPageCubit;
class ExportDialog;
class HostApp;
class SingleInstance;

// A journey step that did not happen; ends the journey as a failure.
class JourneyFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole app as the host program builds it, for a new user (data, settings
// and runtime folders of its own), driven as a user drives it: keys and clicks
// on the real window, Qt's own file dialogs typed into and accepted or
// cancelled, all through the application's real event loop
// (QApplication::exec), which each journey ends by quitting the app.
class JourneyTest : public ::testing::Test {
protected:
    using Script = std::function<QCoro::Task<>()>;

    JourneyTest();
    ~JourneyTest() override;

    void SetUp() override;
    void TearDown() override;

    // Starts the app as `pexiltrove FILES…` would (nothing is running yet).
    void launch(const QStringList& files = {});
    // Starts the app again after a journey quit it, as a user would the next day.
    void relaunch();
    // Runs the event loop until the app quits; `script` plays the user. A
    // journey that has not ended after `limitMs` fails. Returns how long the
    // app took to end after the script asked it to quit (its last step).
    std::chrono::milliseconds run(const Script& script, int limitMs = 60'000);

    // ---- the user's steps (each awaited inside a script) ----

    // Resumes once `done` holds; a JourneyFailure naming `what` after `limitMs`.
    QCoro::Task<> until(std::function<bool()> done, QString what, int limitMs = 20'000);
    // The editor shown, no command running and no dialog open.
    QCoro::Task<> idle();
    // The file dialog that opened, once it is on screen.
    QCoro::Task<QFileDialog*> fileDialog();
    // The export dialog, once it is on screen.
    QCoro::Task<ExportDialog*> exportDialog();

    // Keys to what has the keyboard: the open dialog, else the app's window.
    // When that is not active (no window manager hands the focus over), the
    // user clicks it first.
    QCoro::Task<> key(QKeySequence keys);
    void click(QAbstractButton* button);
    // Files dragged from a file manager and let go over the middle of the
    // canvas; whether the canvas took them as it entered.
    bool dropOnCanvas(const QStringList& paths);
    // Types a canvas width into the Canvas tab's field and presses Enter.
    QCoro::Task<> typeWidth(int width);
    // A push button of `parent` by its text.
    [[nodiscard]] QAbstractButton* button(QWidget* parent, const QString& text) const;
    // Puts `path` into the dialog's file name field and presses its Open/Save button.
    void choose(QFileDialog* dialog, const QString& path);
    void pressEscape(QWidget* widget);
    // Ends the app as closing its window does (the window manager's close
    // button, or Quit); the script should end right after.
    void quit();

    [[nodiscard]] EditorPage& page() const;
    [[nodiscard]] EditorPageCubit& editor() const;
    [[nodiscard]] const EditorPageState& state() const;
    [[nodiscard]] QWidget& window() const;
    // The user's files live here; `file` writes a PNG of `size` into it.
    [[nodiscard]] QString path(const QString& name) const { return home_.filePath(name); }
    QString imageFile(const QString& name, QSize size) const;
    [[nodiscard]] QString sessionFile() const;
    // The current session on disk, decoded; nothing when there is none.
    [[nodiscard]] std::optional<EditorProject> session() const;
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] QString errorText() const;

private:
    QTemporaryDir home_;
    std::unique_ptr<SingleInstance> instance_;
    std::unique_ptr<HostApp> host_;
    QElapsedTimer quitClock_;
    // What the user did last, for a journey that stops.
    QString lastStep_ = QStringLiteral("the start");
};

}  // namespace pexiltrove
