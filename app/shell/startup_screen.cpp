/*
 * Shows either a progress ring or a failure message with its button. Both are built once in the
 * constructor; showProgress() and showFailure() then swap which one is hidden, the latter after
 * setting the text and its colour.
 */
#include "shell/startup_screen.h"

#include "theme/progress_ring.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pexiltrove {

StartupScreen::StartupScreen(std::function<void()> retry, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    // This stretch and the one at the end share the spare height, which keeps the content centred.
    column->addStretch();
    ring_ = new ProgressRing(this);
    column->addWidget(ring_, 0, Qt::AlignHCenter);

    // One parent for text and button, so a single call hides or shows both.
    failure_ = new QWidget(this);
    // Wide enough for the longest message on one line; longer ones wrap.
    failure_->setFixedWidth(560);
    auto* failureColumn = new QVBoxLayout(failure_);
    failureColumn->setSpacing(10);
    text_ = AppTheme::label(QString(), AppTheme::Type::Message, AppTheme::Ink, failure_);
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    failureColumn->addWidget(text_);
    retry_ = new QPushButton(tr("Try again"), failure_);
    retry_->setProperty("variant", "text");
    retry_->setCursor(Qt::PointingHandCursor);
    connect(retry_, &QPushButton::clicked, this, [retry = std::move(retry)] { retry(); });
    failureColumn->addWidget(retry_, 0, Qt::AlignHCenter);
    column->addWidget(failure_, 0, Qt::AlignHCenter);
    column->addStretch();
    showProgress();
}

void StartupScreen::showProgress()
{
    failure_->hide();
    ring_->show();
}

void StartupScreen::showFailure(const QString& message, AppTheme::Role role)
{
    text_->setText(message);
    // The column is laid out at its hint: room for every line a longer message wraps to.
    const QMargins margins = failure_->layout()->contentsMargins();
    // With margins of 9 on both sides, for example, the text is measured at 560 - 18 = 542.
    text_->setMinimumHeight(text_->heightForWidth(failure_->width() - margins.left() - margins.right()));
    QPalette palette = text_->palette();
    palette.setColor(QPalette::WindowText, AppTheme::color(role));
    text_->setPalette(palette);
    ring_->hide();
    failure_->show();
}

bool StartupScreen::showsFailure() const
{
    // isHidden() looks at the widget's own flag, so the answer is right even before the screen
    // itself is on show.
    return !failure_->isHidden();
}

}  // namespace pexiltrove
