#pragma once

#include <QCoreApplication>
#include <QScrollArea>

#include <functional>

class QPushButton;

namespace pexiltrove {

// What the stage shows before there is an image: the brand icon on a soft
// glow, the heading, and the two ways to begin. Scrolls when the stage is short.
class EmptyCanvas final : public QScrollArea {
    Q_DECLARE_TR_FUNCTIONS(EmptyCanvas)

public:
    EmptyCanvas(std::function<void()> onChoose, std::function<void()> onSample, QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* chooseButton() const { return choose_; }
    [[nodiscard]] QPushButton* sampleButton() const { return sample_; }

private:
    QPushButton* choose_ = nullptr;
    QPushButton* sample_ = nullptr;
};

}  // namespace pexiltrove
