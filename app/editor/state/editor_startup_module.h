#pragma once

#include "startup_core/startup_module.h"

namespace pexiltrove {

class EditorPageCubit;

// The editor's start: the session folder prepared, then the last session
// restored. A damaged session does not fail it (the editor shows why).
class EditorStartupModule final : public StartupModule {
public:
    explicit EditorStartupModule(EditorPageCubit& editor) : editor_(editor) {}
    QCoro::Task<> init() override;

private:
    EditorPageCubit& editor_;
};

}  // namespace pexiltrove
