#pragma once

#include "shell/editor_di.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QStackedLayout;

namespace pexiltrove {

class EditorPage;
class EditorPageCubit;
class PexiltroveApp;
class StartupScreen;

// The first view: builds the editor's objects once, showing progress while
// it does and "Local storage is unavailable." with "Try again" when it
// cannot; then hands over to the application root for good.
class PexiltroveBootstrap final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(PexiltroveBootstrap)

public:
    PexiltroveBootstrap(EditorPlatform platform, std::function<void(EditorPage&)> pageShown = {},
                        QWidget* parent = nullptr);
    ~PexiltroveBootstrap() override;

    // A new attempt; the outcome of any earlier one still running is ignored.
    void retry();
    // Hands files opened from outside to the root, now or once it exists.
    void openFiles(const QStringList& paths);
    // Closes the root, if there is one; `saved` once the final session is written.
    void dispose(std::function<void()> saved);

    [[nodiscard]] PexiltroveApp* root() const;
    [[nodiscard]] EditorPageCubit* editor() const { return editor_.get(); }
    [[nodiscard]] StartupScreen* startupScreen() const { return screen_; }
    [[nodiscard]] int attempts() const { return attempt_; }

private:
    void attempt();
    void produced(std::unique_ptr<EditorPageCubit> editor);
    void failed();

    EditorPlatform platform_;
    std::function<void(EditorPage&)> pageShown_;
    int attempt_ = 0;
    std::unique_ptr<EditorPageCubit> editor_;
    QStackedLayout* stack_ = nullptr;
    StartupScreen* screen_ = nullptr;
    QPointer<PexiltroveApp> root_;
    QStringList pendingFiles_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pexiltrove
