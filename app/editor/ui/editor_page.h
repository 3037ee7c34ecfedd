#pragma once

#include "app_core/state_holder.h"
#include "app_media/desktop_window_controller.h"
#include "editor/state/editor_page_state.h"
#include "editor/ui/page_view_state.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>
#include <optional>

namespace pexiltrove {

class EditorCanvas;
class EditorCommands;
class EditorInspector;
class EditorPageCubit;
class PaletteStrip;
class PresetRail;
class StatusBar;
class Toolbar;

// The editor: toolbar, then the rail (or, narrower, the palette strip above
// the canvas), the canvas and the inspector, then the status bar. It owns no
// editing state: it hands every state the editor publishes to its parts, and
// keeps the window title on the current image's name.
class EditorPage final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(EditorPage)

public:
    EditorPage(EditorPageCubit& editor, DesktopWindowController windowController, QWidget* parent = nullptr);
    ~EditorPage() override;

    [[nodiscard]] const EditorCommands& commands() const { return *commands_; }
    [[nodiscard]] const BodyLayout& bodyLayout() const { return layout_; }
    [[nodiscard]] Toolbar* toolbar() const { return toolbar_; }
    [[nodiscard]] StatusBar* statusBar() const { return status_; }
    [[nodiscard]] PresetRail* rail() const { return rail_; }
    [[nodiscard]] PaletteStrip* paletteStrip() const { return strip_; }
    [[nodiscard]] EditorCanvas* canvas() const { return canvas_; }
    [[nodiscard]] EditorInspector* inspector() const { return inspector_; }
    [[nodiscard]] QWidget* inspectorColumn() const { return inspectorColumn_; }

protected:
    void showEvent(QShowEvent*) override;
    void resizeEvent(QResizeEvent*) override;

    // F6 and Shift+F6: the focus to the first control of the next (previous)
    // region — toolbar, rail or palettes, canvas, inspector, status.
    void focusRegion(int step);

private:
    void setState(const EditorPageState& state);
    void applyLayout(const BodyLayout& layout);
    void sendDocumentName(std::optional<QString> name) const;

    EditorPageCubit& editor_;
    DesktopWindowController windowController_;
    std::unique_ptr<EditorCommands> commands_;
    BodyLayout layout_;
    bool layoutApplied_ = false;
    bool shown_ = false;
    std::optional<QString> documentName_;
    Toolbar* toolbar_ = nullptr;
    PresetRail* rail_ = nullptr;
    PaletteStrip* strip_ = nullptr;
    EditorCanvas* canvas_ = nullptr;
    QWidget* inspectorColumn_ = nullptr;
    EditorInspector* inspector_ = nullptr;
    StatusBar* status_ = nullptr;
    Subscription subscription_;
    Subscription stylesFollowed_;
};

}  // namespace pexiltrove
