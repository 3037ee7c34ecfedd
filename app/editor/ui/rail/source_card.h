#pragma once

#include "editor/state/editor_page_state.h"

#include <QCoreApplication>
#include <QFrame>

#include <functional>

class QLabel;
class QPushButton;

namespace pexiltrove {

// The rail's card of the image in use: a thumbnail, its name and pixel size,
// and "Replace image". Shown only while there is an image.
class SourceCard final : public QFrame {
    Q_DECLARE_TR_FUNCTIONS(SourceCard)

public:
    explicit SourceCard(std::function<void()> onReplace, QWidget* parent = nullptr);

    void setState(const EditorPageState& state);

    [[nodiscard]] QPushButton* replaceButton() const { return replace_; }

private:
    ImageHandle image_;
    QLabel* thumbnail_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* size_ = nullptr;
    QPushButton* replace_ = nullptr;
};

}  // namespace pexiltrove
