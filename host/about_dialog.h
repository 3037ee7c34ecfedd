#pragma once

#include <QCoreApplication>
#include <QDialog>

namespace pexiltrove {

// "About Pexiltrove" in the app's own look: the icon, the name, the version,
// the privacy promise and one button.
class AboutDialog final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(AboutDialog)

public:
    static constexpr int kWidth = 340;
    static constexpr int kMargin = 28;

    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace pexiltrove
