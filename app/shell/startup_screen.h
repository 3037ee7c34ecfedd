#pragma once

#include "theme/app_theme.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace pexiltrove {

class ProgressRing;

// The plain page shown before the editor: a centred progress ring, or a
// failure's selectable text with "Try again" below it.
class StartupScreen final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(StartupScreen)

public:
    explicit StartupScreen(std::function<void()> retry, QWidget* parent = nullptr);

    void showProgress();
    void showFailure(const QString& message, AppTheme::Role role);

    [[nodiscard]] bool showsFailure() const;
    [[nodiscard]] QLabel* failureText() const { return text_; }
    [[nodiscard]] QPushButton* retryButton() const { return retry_; }
    [[nodiscard]] ProgressRing* progressRing() const { return ring_; }

private:
    ProgressRing* ring_ = nullptr;
    QWidget* failure_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* retry_ = nullptr;
};

}  // namespace pexiltrove
