#pragma once

#include "app_core/format_error.h"
#include "editor/state/command_host.h"
#include "support/fakes.h"

#include <QString>

#include <optional>
#include <vector>

namespace pexiltrove {

// The page as a part sees it: a state the test sets, and a record of what
// the part asked for. A command runs at once, one at a time, its failure
// kept in `error`.
class FakeCommandHost final : public CommandHost {
public:
    QCoro::Task<> perform(Action action) override
    {
        if (state.busy) co_return;
        state.busy = true;
        error.clear();
        try {
            auto running = action();
            co_await running;
        } catch (...) {
            error = userMessage(std::current_exception());
        }
        state.busy = false;
    }
    [[nodiscard]] OpenCheck openCheck() const override
    {
        return [open = open] { return *open; };
    }
    [[nodiscard]] const EditorPageState& pageState() const override { return state; }
    void say(const QString& message, const QString& savedFile) override
    {
        said.push_back(message);
        lastSavedFile = savedFile;
    }
    void update(const EditorSettings& settings) override { state.settings = settings; }

    QCoro::Task<> openImage(ImageSource source, std::optional<std::vector<SavedShot>> beside) override
    {
        opened.push_back({std::move(source), std::move(beside)});
        co_return;
    }
    void showShots(std::vector<Shot> shots, int edited, bool undoable, QString message) override
    {
        shown.push_back({std::move(shots), edited, undoable, std::move(message)});
    }
    QCoro::Task<ImageHandle> wholeImage() override
    {
        ++wholeAsked;
        co_return copyOf(whole);
    }
    [[nodiscard]] std::optional<EditorProject> project() const override { return work; }
    QCoro::Task<> openSaved(EditorProject project) override
    {
        openedSaved.push_back(std::move(project));
        co_return;
    }
    void onDisk(EditorProject project) override { keptOnDisk.push_back(std::move(project)); }

    struct Opened {
        ImageSource source;
        std::optional<std::vector<SavedShot>> beside;
    };
    struct Shown {
        std::vector<Shot> shots;
        int edited = 0;
        bool undoable = false;
        QString message;
    };

    EditorPageState state;
    ImageHandle whole;                    // what wholeImage() gives
    std::optional<EditorProject> work;    // what project() gives
    std::shared_ptr<bool> open = std::make_shared<bool>(true);
    QString error;
    std::vector<QString> said;
    QString lastSavedFile;
    std::vector<Opened> opened;
    std::vector<Shown> shown;
    std::vector<EditorProject> openedSaved;
    std::vector<EditorProject> keptOnDisk;
    int wholeAsked = 0;
};

}  // namespace pexiltrove
