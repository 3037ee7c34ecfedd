/*
 * Remembers in the settings which folder each kind of panel last used, and falls back to Pictures
 * or home when that folder cannot be used.
 */
#include "app_media/dialog_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace pexiltrove {
namespace {

// These keys are stored between runs: changing one loses the folder kept under it.
QString key(DialogPlace place)
{
    switch (place) {
    case DialogPlace::Import: return QStringLiteral("folders/import");
    case DialogPlace::Project: return QStringLiteral("folders/project");
    case DialogPlace::Export: return QStringLiteral("folders/export");
    case DialogPlace::Picture: return QStringLiteral("folders/picture");
    case DialogPlace::Style: return QStringLiteral("folders/style");
    }
    return {};
}

QString firstFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Qt may name a Pictures folder that does not exist, so it is checked on disk first.
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
    return QDir::homePath();
}

}  // namespace

QString DialogFolders::folder(DialogPlace place)
{
    const QString kept = QSettings().value(key(place)).toString();
    if (!kept.isEmpty() && QFileInfo(kept).isDir()) return kept;
    return firstFolder();
}

void DialogFolders::remember(DialogPlace place, const QString& chosen)
{
    // An empty path must not overwrite the folder kept earlier.
    if (chosen.isEmpty()) return;
    // Only the folder is kept: "/home/a/shot.png" stores "/home/a".
    QSettings().setValue(key(place), QFileInfo(chosen).absolutePath());
}

}  // namespace pexiltrove
