/*
 * Opens a small dialog for naming a style and returns at once; the name arrives later through the
 * callback.
 */
#include "editor/ui/rail/style_name_dialog.h"

#include "theme/app_theme.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace pexiltrove {

void askStyleName(QWidget* parent, qsizetype count, std::function<void(const QString& name)> save)
{
    auto* dialog = new QInputDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("save-style-dialog"));
    AppTheme::makeSmallDialog(dialog);
    dialog->setWindowTitle(QCoreApplication::translate("PresetRail", "Save style"));
    dialog->setLabelText(QCoreApplication::translate("PresetRail", "Name the style:"));
    dialog->setOkButtonText(QCoreApplication::translate("PresetRail", "Save"));
    // With `count` 2 the field starts out as "Style 3".
    dialog->setTextValue(QCoreApplication::translate("PresetRail", "Style %1").arg(count + 1));
    // Emitted on accepting only, so cancelling never calls `save`. The callback lives in this
    // connection, and what it captures must last as long as the dialog.
    QObject::connect(dialog, &QInputDialog::textValueSelected, dialog, [save = std::move(save)](const QString& name) { save(name); });
    dialog->open();
}

}  // namespace pexiltrove
