#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <functional>

class QMainWindow;
class QSessionManager;

namespace pexiltrove {

class EditorPageCubit;

// Asks before the window closes while work would be lost — the current
// project is on no disk and the session will not take it (autosave off or
// failing): "Save project…", "Quit without saving" or "Cancel", the desktop's
// usual question. The session ending asks the same where the session manager
// lets the app ask. Quitting on a termination signal asks nothing: what can be
// written is written and the app ends.
class QuitGuard final : public QObject {
    Q_DECLARE_TR_FUNCTIONS(QuitGuard)

public:
    // `editor` gives the editor once it exists.
    QuitGuard(QMainWindow& window, std::function<EditorPageCubit*()> editor);

    // The question on screen, for tests.
    [[nodiscard]] QWidget* question() const { return question_; }

    static QString questionText() { return tr("Your latest changes are not saved."); }
    static QString detailText()
    {
        return tr("The session could not keep them. Save them as a project, or quit without saving.");
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool atRisk() const;
    void ask();
    void commitData(QSessionManager& manager);

    QMainWindow& window_;
    std::function<EditorPageCubit*()> editor_;
    QPointer<QWidget> question_;
    bool leaving_ = false;
};

}  // namespace pexiltrove
