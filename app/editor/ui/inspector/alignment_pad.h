#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QAbstractButton;

namespace pexiltrove {

// Nine cells for the nine anchor points (x and y each −1, 0 or 1); the cell
// at the current alignment is selected, none when it lies between them.
class AlignmentPad final : public QWidget {
public:
    explicit AlignmentPad(std::function<void(double x, double y)> onPicked, QWidget* parent = nullptr);

    void setAlignment(double x, double y);
    // Row-major from the top-left: "Align left top" … "Align right bottom".
    [[nodiscard]] QAbstractButton* cell(int index) const { return cells_[std::size_t(index)]; }

    static QString cellName(int column, int row);

private:
    std::array<QAbstractButton*, 9> cells_{};
};

}  // namespace pexiltrove
