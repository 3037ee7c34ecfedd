/*
 * Both fakes answer from memory: a paste yields the picture given to the constructor, and the
 * other calls return fixed empty or success values. No coroutine here awaits anything, so each has
 * its result ready when the call returns and adds no waiting to the measured times.
 */
#pragma once

// The editor page's repositories for benchmarks: a clipboard that always
// holds one picture, and sessions that go nowhere (the figures are the UI
// thread's, not the disk's).
#include "app_media/media_repository.h"
#include "editor/model/project_repository.h"

namespace pexiltrove::bench {

class ClipboardOnly final : public MediaRepository {
public:
    // In the initializers `name` is the parameter, which hides the member of that name.
    ClipboardOnly(QByteArray picture, QString name) : bytes(std::move(picture)), name(std::move(name)) {}
    // Copies the members rather than moving them out, so a repeated paste gets the same picture.
    QCoro::Task<std::optional<ImageSource>> pasteImage() override { co_return ImageSource{.name = name, .bytes = bytes}; }
    QCoro::Task<std::optional<ImageSource>> pickImage() override { co_return std::nullopt; }
    QCoro::Task<std::optional<ImageSource>> pickPicture() override { co_return std::nullopt; }
    QCoro::Task<std::optional<ImageSource>> pickStyle() override { co_return std::nullopt; }
    QCoro::Task<std::optional<ImageSource>> takeScreenshot() override { co_return std::nullopt; }
    QCoro::Task<ImageSource> readImage(QString) override { co_return ImageSource{}; }
    QCoro::Task<std::optional<QString>> saveBytes(QByteArray, QString, QString) override { co_return std::nullopt; }
    // Reports success although the picture is dropped; a later paste still returns the
    // constructor's.
    QCoro::Task<bool> copyImage(QByteArray) override { co_return true; }
    QCoro::Task<std::optional<ImageSource>> openProject() override { co_return std::nullopt; }
    QCoro::Task<ImageSource> readProject(QString) override { co_return ImageSource{}; }
    // An encoded image file, not raw pixels.
    QByteArray bytes;
    QString name;
};

class NoSessions final : public ProjectRepository {
public:
    QCoro::Task<> initialize() override { co_return; }
    QCoro::Task<std::optional<EditorProject>> restore() override { co_return std::nullopt; }
    QCoro::Task<> autosave(EditorProject) override { co_return; }
};

}  // namespace pexiltrove::bench
