#pragma once

#include "app_core/async/one_shot_timer.h"
#include "app_media/media_repository.h"
#include "editor/model/project_repository.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QHash>
#include <QPromise>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace pexiltrove {

// A fake's answer, copied: a coroutine's `co_return member;` would move the
// member out (QCoro takes any lvalue as its own), and the next call would
// answer nothing.
template <typename T>
T copyOf(const T& answer)
{
    return answer;
}

// Holds an asynchronous step until the test opens it.
class Gate {
public:
    Gate() { promise_->start(); }
    void open()
    {
        if (!opened_) promise_->finish();
        opened_ = true;
    }
    QCoro::Task<> wait()
    {
        QFuture<void> future = promise_->future();
        co_await future;
    }

private:
    std::shared_ptr<QPromise<void>> promise_ = std::make_shared<QPromise<void>>();
    bool opened_ = false;
};

// A timer driven by advance() instead of the clock.
class FakeTimer final : public OneShotTimer {
public:
    void start(std::chrono::milliseconds delay, std::function<void()> onTimeout) override
    {
        ++starts;
        deadline_ = now_ + delay;
        callback_ = std::move(onTimeout);
    }
    void cancel() override
    {
        if (callback_) ++cancels;
        callback_ = nullptr;
    }
    [[nodiscard]] bool isPending() const override { return bool(callback_); }

    void advance(std::chrono::milliseconds step)
    {
        now_ += step;
        if (callback_ && now_ >= deadline_) {
            auto callback = std::exchange(callback_, nullptr);
            callback();
        }
    }
    [[nodiscard]] std::chrono::milliseconds now() const { return now_; }

    int starts = 0;
    int cancels = 0;

private:
    std::chrono::milliseconds now_{0};
    std::chrono::milliseconds deadline_{0};
    std::function<void()> callback_;
};

// Succeeds at once by default; the test states only what differs.
class FakeProjectRepository final : public ProjectRepository {
public:
    QCoro::Task<> initialize() override { co_return; }

    QCoro::Task<std::optional<EditorProject>> restore() override
    {
        ++restoreCalls;
        if (restoreGate) co_await restoreGate->wait();
        if (restoreFailure) std::rethrow_exception(restoreFailure);
        co_return copyOf(stored);
    }

    QCoro::Task<> autosave(EditorProject project) override
    {
        ++autosaveCalls;
        if (autosaveGate) co_await autosaveGate->wait();
        if (autosaveFailure) std::rethrow_exception(autosaveFailure);
        autosaved.push_back(std::move(project));
    }

    std::optional<EditorProject> stored;
    std::exception_ptr restoreFailure;
    std::exception_ptr autosaveFailure;
    std::shared_ptr<Gate> restoreGate;
    std::shared_ptr<Gate> autosaveGate;
    std::vector<EditorProject> autosaved;
    int restoreCalls = 0;
    int autosaveCalls = 0;
};

// Answers like a user who cancels and a clipboard that is empty, unless told
// otherwise; records what the editor asked for.
class FakeMediaRepository final : public MediaRepository {
public:
    QCoro::Task<std::optional<ImageSource>> pasteImage() override
    {
        if (pasteGate) co_await pasteGate->wait();
        if (failure) std::rethrow_exception(failure);
        co_return copyOf(clipboard);
    }
    QCoro::Task<std::optional<ImageSource>> pickImage() override
    {
        if (failure) std::rethrow_exception(failure);
        co_return copyOf(picked);
    }
    QCoro::Task<std::optional<ImageSource>> pickPicture() override
    {
        ++picturePicks;
        if (failure) std::rethrow_exception(failure);
        co_return copyOf(picked);
    }
    QCoro::Task<ImageSource> readImage(QString path) override
    {
        readPaths.append(path);
        if (failure) std::rethrow_exception(failure);
        co_return ImageSource{.name = path.mid(path.lastIndexOf('/') + 1), .bytes = files.value(path, fileBytes)};
    }
    QCoro::Task<std::optional<QString>> saveBytes(QByteArray bytes, QString suggestedName, QString extension) override
    {
        saved.push_back({bytes, suggestedName, extension});
        if (failure) std::rethrow_exception(failure);
        co_return copyOf(saveAnswer);
    }
    QCoro::Task<bool> copyImage(QByteArray pngBytes) override
    {
        copied.append(pngBytes);
        if (failure) std::rethrow_exception(failure);
        co_return copyOutlivesApp;
    }
    QCoro::Task<std::optional<ImageSource>> takeScreenshot() override
    {
        ++screenshots;
        if (failure) std::rethrow_exception(failure);
        co_return copyOf(screenshot);
    }
    QCoro::Task<std::optional<ImageSource>> pickStyle() override
    {
        if (failure) std::rethrow_exception(failure);
        co_return copyOf(styleFile);
    }
    QCoro::Task<std::optional<ImageSource>> openProject() override
    {
        if (failure) std::rethrow_exception(failure);
        co_return copyOf(projectFile);
    }
    QCoro::Task<ImageSource> readProject(QString path) override
    {
        readPaths.append(path);
        if (failure) std::rethrow_exception(failure);
        if (!projectFile) throw std::runtime_error("no such project");
        co_return copyOf(*projectFile);
    }

    struct Save {
        QByteArray bytes;
        QString suggestedName;
        QString extension;
    };

    std::optional<ImageSource> clipboard;
    std::optional<ImageSource> picked;
    int picturePicks = 0;
    QByteArray fileBytes;
    QHash<QString, QByteArray> files;  // bytes by path, where they differ from fileBytes
    std::optional<QString> saveAnswer;
    std::optional<ImageSource> projectFile;
    std::optional<ImageSource> styleFile;
    std::optional<ImageSource> screenshot;
    int screenshots = 0;
    std::exception_ptr failure;  // every call fails with this while set
    std::shared_ptr<Gate> pasteGate;  // holds a paste (the editor stays busy) until opened
    QStringList readPaths;
    std::vector<Save> saved;
    QList<QByteArray> copied;
    bool copyOutlivesApp = true;
};

}  // namespace pexiltrove
