/*
 * Draws the bottom bar and turns the editor's state into one line of status. setState() gets the
 * line from statusLine(), compares it with the one kept in line_, and on a difference updates the
 * labels and the accessible name. message_ and error_ share one place in the row, with one of them
 * shown at a time. The saved file's path is kept apart in savedFile_ for the folder button, whose
 * click goes out through onShowInFolder.
 */
#include "editor/ui/status_bar.h"

#include "editor/ui/controls/accessible_role.h"
#include "editor/ui/controls/elided_label.h"
#include "theme/app_theme.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace pexiltrove {
namespace {

QLabel* iconLabel(const QString& name, AppTheme::Role role, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(size, size);
    label->setPixmap(AppTheme::icon(name, AppTheme::color(role), size).pixmap(size, size));
    return label;
}

}  // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent)
{
    useAccessibleRole<StatusBar, QAccessible::StatusBar>();
    // A minimum and not a fixed height, since a long error wraps and may need several lines.
    setMinimumHeight(kMinimumHeight);
    // Reachable from the keyboard (the page's last region) and read out: its
    // accessible name is the line it shows.
    setFocusPolicy(Qt::TabFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 7, 20, 6);
    row->setSpacing(7);

    icon_ = new QLabel(this);
    icon_->setFixedSize(12, 12);
    row->addWidget(icon_, 0, Qt::AlignVCenter);

    message_ = new ElidedLabel(this);
    message_->setFont(AppTheme::font(AppTheme::Type::Small));
    QPalette muted = message_->palette();
    muted.setColor(QPalette::WindowText, AppTheme::color(AppTheme::Muted));
    message_->setPalette(muted);
    message_->setAccessibleName(tr("Status"));
    row->addWidget(message_, 1);

    error_ = AppTheme::label(QString(), AppTheme::Type::Caption, AppTheme::Error, this);
    error_->setWordWrap(true);
    error_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    error_->setAccessibleName(tr("Error"));
    error_->hide();
    row->addWidget(error_, 1);

    showInFolder_ = new QPushButton(tr("Show in folder"), this);
    showInFolder_->setObjectName(QStringLiteral("show-in-folder"));
    showInFolder_->setProperty("variant", QStringLiteral("text"));
    showInFolder_->setCursor(Qt::PointingHandCursor);
    // As low as the line it sits on: the bar keeps its height when it shows.
    showInFolder_->setStyleSheet(QStringLiteral("QPushButton { min-height: 0px; padding: 1px 8px; font-size: 11px; color: %1; }")
                                     .arg(AppTheme::color(AppTheme::BrandBlue).name()));
    showInFolder_->hide();
    connect(showInFolder_, &QPushButton::clicked, this, [this] {
        // The callback is optional: without one the click does nothing.
        if (onShowInFolder && !savedFile_.isEmpty()) onShowInFolder(savedFile_);
    });
    row->addWidget(showInFolder_, 0, Qt::AlignVCenter);

    row->addSpacing(12);
    row->addWidget(iconLabel(QStringLiteral("lock"), AppTheme::Muted, 11, this), 0, Qt::AlignVCenter);
    row->addWidget(AppTheme::label(tr("Images stay on this device"), AppTheme::Type::Fine, AppTheme::Muted, this),
                   0, Qt::AlignVCenter);
}

void StatusBar::setState(const EditorPageState& state)
{
    // The file and its button are updated before the comparison below, because the same line of
    // text can come with another file.
    savedFile_ = state.savedFile;
    const StatusLine line = statusLine(state);
    showInFolder_->setVisible(!line.isError && !savedFile_.isEmpty());
    // Repeated states stop here, so a screen reader is not told again about a line it has already
    // read.
    if (line == line_) return;
    // True for the first line and whenever the bar changes between message and error; one message
    // after another keeps its icon.
    const bool iconChanged = !line_ || line.isError != line_->isError;
    line_ = line;
    if (iconChanged) {
        icon_->setPixmap(line.isError ? AppTheme::icon(QStringLiteral("error"), AppTheme::color(AppTheme::Error), 12).pixmap(12, 12)
                                      : AppTheme::icon(QStringLiteral("check_circle"), AppTheme::color(AppTheme::Muted), 12)
                                            .pixmap(12, 12));
    }
    // The name has to be in place before the events go out, as a screen reader reacts to them by
    // asking for it.
    setAccessibleName(line.text);
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    if (line.isError) {
        // An error is announced as it comes.
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
        error_->setText(line.text);
        message_->hide();
        error_->show();
    } else {
        message_->setText(line.text);
        // The label may cut a long message short; the tooltip has it in full.
        message_->setToolTip(line.text);
        error_->hide();
        message_->show();
    }
}

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), AppTheme::color(AppTheme::White));
    painter.fillRect(QRect(0, 0, width(), 1), AppTheme::color(AppTheme::Hairline));
    // The focus handlers call update(), which brings the ring in and out. It is inset to stay
    // clear of the edges: in a bar of 800 × 32 it runs around 792 × 28, starting at (4, 2).
    if (hasFocus()) AppTheme::paintFocusRing(painter, QRectF(rect()).adjusted(4, 2, -4, -2), 6);
}

}  // namespace pexiltrove
