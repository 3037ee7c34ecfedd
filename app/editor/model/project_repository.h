#pragma once

#include "editor/model/editor_project.h"

#include <QCoroTask>
#include <optional>

namespace pexiltrove {

// The session: where the editor's current project survives a restart.
class ProjectRepository {
public:
    virtual ~ProjectRepository() = default;

    virtual QCoro::Task<> initialize() = 0;
    // The last autosaved project, or nothing; a FormatError when it does not decode.
    virtual QCoro::Task<std::optional<EditorProject>> restore() = 0;
    // Completes when this very project has been stored; fails with this write's failure.
    // Concurrent calls are put in order by the repository.
    virtual QCoro::Task<> autosave(EditorProject project) = 0;
    // Why autosaves are not kept (another window holds the session), once
    // initialized; nothing while they are.
    [[nodiscard]] virtual std::optional<QString> autosaveOff() const { return std::nullopt; }
};

}  // namespace pexiltrove
