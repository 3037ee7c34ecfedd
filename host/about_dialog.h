#pragma once

#include <QDialog>

class QPushButton;

namespace pexiltrove {

// "About Pexiltrove" in the app's own look: the icon, the name, the version,
// the privacy promise and one button.
class AboutDialog final : public QDialog {
public:
    static constexpr int kWidth = 340;
    static constexpr int kMargin = 28;

    explicit AboutDialog(QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* okButton() const { return ok_; }

private:
    QPushButton* ok_ = nullptr;
};

}  // namespace pexiltrove
