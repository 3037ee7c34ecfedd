#pragma once

#include "editor/state/editor_page_state.h"
#include "editor/ui/page_view_state.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace pexiltrove {

class ElidedLabel;

// The page's bottom bar: a status icon, the editor's message (or its error,
// wrapped and selectable so it can be copied), and the privacy note.
class StatusBar final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(StatusBar)

public:
    static constexpr int kMinimumHeight = 32;

    explicit StatusBar(QWidget* parent = nullptr);

    void setState(const EditorPageState& state);

    [[nodiscard]] const std::optional<StatusLine>& line() const { return line_; }
    [[nodiscard]] ElidedLabel* messageLabel() const { return message_; }
    [[nodiscard]] QLabel* errorLabel() const { return error_; }
    [[nodiscard]] QLabel* statusIcon() const { return icon_; }
    // "Show in folder", beside the message about a file just written.
    [[nodiscard]] QPushButton* showInFolderButton() const { return showInFolder_; }

    // Asked to show the file just written in its folder.
    std::function<void(const QString& file)> onShowInFolder;

protected:
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }

private:
    std::optional<StatusLine> line_;
    QLabel* icon_ = nullptr;
    ElidedLabel* message_ = nullptr;
    QLabel* error_ = nullptr;
    QPushButton* showInFolder_ = nullptr;
    QString savedFile_;
};

}  // namespace pexiltrove
