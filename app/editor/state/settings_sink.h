#pragma once

#include "editor/model/editor_settings.h"

namespace pexiltrove {

// What a control may do to the settings: replace them, and bracket a
// continuous edit so that it becomes one undo step. The editor's state
// holder implements it; views see only this.
class SettingsSink {
public:
    virtual ~SettingsSink() = default;

    virtual void update(const EditorSettings& settings) = 0;
    virtual void beginGesture() = 0;
    virtual void endGesture() = 0;
};

}  // namespace pexiltrove
