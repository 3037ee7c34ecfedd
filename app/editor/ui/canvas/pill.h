#pragma once

#include "theme/app_theme.h"

#include <QString>
#include <QWidget>

class QToolButton;

// The canvas's floating controls: white pills with a hairline border, and
// the icon buttons on them.
namespace pexiltrove {

// A rounded pill with a hairline border over all of `widget`.
void paintPill(QWidget* widget, AppTheme::Role fill);

// A white pill (0: of any height).
class Pill final : public QWidget {
public:
    Pill(int height, QWidget* parent) : QWidget(parent)
    {
        if (height > 0) setFixedHeight(height);
    }

protected:
    void paintEvent(QPaintEvent*) override { paintPill(this, AppTheme::White); }
};

// An icon button named and told by `tip`.
QToolButton* iconButton(const QString& icon, const QString& tip, QWidget* parent);

}  // namespace pexiltrove
