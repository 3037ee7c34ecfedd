#pragma once

#include "editor/model/annotation.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QToolButton;

namespace pexiltrove {

// The drawing tools beside the picture: picking up, then a tool for each
// kind of object in the order of the table of kinds, each with its key.
class ToolStrip final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(ToolStrip)

public:
    // None: picking up (the select tool); else the kind it draws.
    using Tool = std::optional<Annotation::Kind>;

    explicit ToolStrip(QWidget* parent);

    // The tool in hand, shown checked.
    void setTool(Tool tool);
    // The tools' keys, as shortcuts of `owner`'s window, taken while `enabled` says so.
    void addKeysTo(QWidget* owner, std::function<bool()> enabled);
    // In as many columns as a stage of `height` needs: one where they fit.
    void flow(int height);
    std::function<void(Tool)> onTool;

    // Every tool and its key, the select tool first.
    static std::vector<std::pair<Tool, int>> keys();
    // The keyboard help's table of them (English, as the README).
    static QString keysMarkdown();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<std::pair<Tool, QToolButton*>> buttons_;
    int columns_ = 0;
};

}  // namespace pexiltrove
