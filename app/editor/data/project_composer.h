#pragma once

#include "editor/data/local_project_storage.h"
#include "editor/model/project_repository.h"

#include <QCoreApplication>
#include <QFuture>
#include <memory>

namespace pexiltrove {

// The session as projects: decodes what the storage holds, and queues the
// autosaves so that they reach the storage one after another, in call order.
class ProjectComposer final : public ProjectRepository {
public:
    explicit ProjectComposer(std::unique_ptr<LocalProjectStorage> storage);

    QCoro::Task<> initialize() override;
    QCoro::Task<std::optional<EditorProject>> restore() override;
    // Fails with this write's own failure only; a failed write never blocks the next.
    QCoro::Task<> autosave(EditorProject project) override;
    [[nodiscard]] std::optional<QString> autosaveOff() const override;

    static QString heldElsewhereMessage()
    {
        return QCoreApplication::translate(
            "ProjectComposer",
            "Another Pexiltrove window is keeping the session: changes here are not saved automatically.");
    }
    static QString readOnlyMessage()
    {
        return QCoreApplication::translate("ProjectComposer",
                                           "The session folder is read-only: work will not be kept. Use Save project.");
    }

private:
    std::unique_ptr<LocalProjectStorage> storage_;
    QFuture<void> pending_;  // the last queued write, its failure swallowed
};

}  // namespace pexiltrove
