/*
 * Lays out a rounded white card and makes the small label and button used with it. The constructor
 * stacks a heading row, an optional description and an empty inner column; add() later appends
 * controls to that column, so they stay below the heading in call order. The card's background is
 * painted by hand under its child widgets.
 */
#include "editor/ui/controls/studio_section.h"

#include "theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace pexiltrove {

QLabel* mutedNote(const QString& text, QWidget* parent)
{
    QLabel* label = AppTheme::label(text, AppTheme::Type::Caption, AppTheme::Muted, parent);
    label->setWordWrap(true);
    return label;
}

// The button is returned without a parent, so the caller has to give it one or put it in a layout
// that does.
QToolButton* iconButton(const char* icon, const QString& name)
{
    auto* button = new QToolButton;
    button->setIcon(AppTheme::icon(QString::fromLatin1(icon), AppTheme::color(AppTheme::Ink), 20));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(34, 34);
    button->setToolTip(name);
    button->setAccessibleName(name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

StudioSection::StudioSection(const QString& title, const QString& description, QWidget* trailing, QWidget* parent)
    : QFrame(parent), title_(title)
{
    setAccessibleName(title);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 16);
    column->setSpacing(0);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    auto* name = new QLabel(title, this);
    name->setFont(AppTheme::font(AppTheme::Type::SectionTitle));
    // The stretch of 1 gives the title the spare width, which pushes the trailing control to the
    // right edge.
    heading->addWidget(name, 1);
    if (trailing) heading->addWidget(trailing, 0, Qt::AlignVCenter);
    column->addLayout(heading);
    if (!description.isEmpty()) {
        column->addSpacing(3);
        column->addWidget(mutedNote(description, this));
    }
    children_ = new QVBoxLayout;
    children_->setSpacing(12);
    column->addSpacing(12);
    column->addLayout(children_);
}

void StudioSection::add(QWidget* child)
{
    child->setParent(this);
    children_->addWidget(child);
}

void StudioSection::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AppTheme::color(AppTheme::Hairline), 1));
    painter.setBrush(AppTheme::color(AppTheme::White));
    // The half-pixel inset centres the 1 px outline on whole pixels: a 200 px wide card is
    // outlined from 0.5 to 199.5, which fills columns 0 and 199.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

}  // namespace pexiltrove
