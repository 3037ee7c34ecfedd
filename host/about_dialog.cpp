/*
 * Builds the whole dialog in its constructor, as one centred column from the icon down to the OK
 * button. The widgets are children of the dialog, so Qt deletes them with it. Nothing changes
 * after that: OK closes the dialog through accept(), and whoever creates it decides how it is
 * shown and when it is deleted.
 */
#include "host/about_dialog.h"

#include "theme/app_theme.h"
#include "theme/brand_mark.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pexiltrove {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About Pexiltrove"));
    // Only the width is fixed; the height follows the layout, which leaves room for a name that
    // wraps. The margins leave 340 - 2 * 28 = 284 pixels for the content.
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(6);

    column->addWidget(new BrandIcon(72, this), 0, Qt::AlignHCenter);
    column->addSpacing(4);
    QLabel* name = AppTheme::label(tr("Pexiltrove — Image Studio"), AppTheme::Type::Heading, AppTheme::Ink, this);
    // Longer in some languages: it wraps rather than being cut.
    name->setWordWrap(true);
    name->setAlignment(Qt::AlignCenter);
    column->addWidget(name);
    QLabel* version = AppTheme::label(tr("Version %1").arg(QApplication::applicationVersion()),
                                      AppTheme::Type::Body, AppTheme::Muted, this);
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(version, 0, Qt::AlignHCenter);

    auto* promise = new QHBoxLayout;
    promise->setSpacing(6);
    auto* lock = new QLabel(this);
    lock->setPixmap(AppTheme::icon(QStringLiteral("lock"), AppTheme::color(AppTheme::Muted), 13).pixmap(13, 13));
    promise->addWidget(lock);
    promise->addWidget(AppTheme::label(tr("Images stay on this device."), AppTheme::Type::Body, AppTheme::Muted, this));
    column->addLayout(promise);
    // addLayout takes no alignment, and setAlignment finds the row only once it is in the column.
    // Without this the row would span the full width.
    column->setAlignment(promise, Qt::AlignHCenter);

    column->addSpacing(18);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setProperty("variant", "filled");
    ok->setMinimumWidth(104);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(ok, 0, Qt::AlignHCenter);
}

}  // namespace pexiltrove
