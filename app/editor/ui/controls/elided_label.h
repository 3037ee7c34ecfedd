#pragma once

#include <QLabel>

namespace pexiltrove {

// One line of text, cut with an ellipsis when it does not fit; it never asks
// for more width than its neighbours leave it.
class ElidedLabel final : public QLabel {
public:
    using QLabel::QLabel;

    [[nodiscard]] QSize minimumSizeHint() const override;
    // The text as painted at the current width.
    [[nodiscard]] QString shownText() const;

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace pexiltrove
