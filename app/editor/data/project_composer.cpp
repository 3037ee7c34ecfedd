#include "editor/data/project_composer.h"

#include "app_core/format_error.h"

#include "app_core/async/on_worker.h"
#include "editor/data/local_project_loader.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QPromise>

namespace pexiltrove {

ProjectComposer::ProjectComposer(std::unique_ptr<LocalProjectStorage> storage)
    : storage_(std::move(storage)), pending_(QtFuture::makeReadyFuture())
{
}

QCoro::Task<> ProjectComposer::initialize()
{
    auto initializing = storage_->initialize();
    co_await initializing;
}

QCoro::Task<std::optional<EditorProject>> ProjectComposer::restore()
{
    auto reading = storage_->read();
    std::optional<QByteArray> bytes = co_await reading;
    if (!bytes) co_return std::nullopt;
    std::optional<QString> failure;
    try {
        auto decoding = onWorker([bytes = std::move(*bytes)] { return LocalProjectLoader::decode(bytes); });
        co_return co_await decoding;
    } catch (const FormatError& error) {
        failure = error.message();
    }
    // A session from a newer version or hit by a disk fault is never simply
    // overwritten by the next autosave: it is kept aside first (not when
    // another window owns the session, or nothing is written anyway).
    if (storage_->access() == SessionAccess::Writable) {
        auto keeping = storage_->keepAside();
        if (const std::optional<QString> kept = co_await keeping) {
            throw FormatError(QCoreApplication::translate("ProjectComposer", "%1 The previous session was kept as %2.",
                                                          "%1: why the session could not be opened")
                                  .arg(*failure, *kept));
        }
    }
    throw FormatError(*failure);
}

QCoro::Task<> ProjectComposer::autosave(EditorProject project)
{
    QFuture<void> previous = pending_;
    const auto done = std::make_shared<QPromise<void>>();
    done->start();
    pending_ = done->future();

    co_await previous;  // never fails
    std::exception_ptr failure;
    try {
        // Encoded when its turn comes, on a worker: Base64 of a large image takes a while.
        auto encoding = onWorker([project = std::move(project)] { return LocalProjectLoader::encode(project); });
        QByteArray bytes = co_await encoding;
        auto writing = storage_->write(std::move(bytes));
        co_await writing;
    } catch (...) {
        failure = std::current_exception();
    }
    done->finish();
    if (failure) std::rethrow_exception(failure);
}

std::optional<QString> ProjectComposer::autosaveOff() const
{
    switch (storage_->access()) {
    case SessionAccess::HeldElsewhere: return heldElsewhereMessage();
    case SessionAccess::ReadOnly: return readOnlyMessage();
    case SessionAccess::Writable: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace pexiltrove
