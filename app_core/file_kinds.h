#pragma once

#include "app_core/limits.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The kinds of file the app reads and writes, named once.
namespace pexiltrove::FileKinds {

// The project file's extension, without the dot.
inline QString projectExtension() { return QStringLiteral("pexiltrove"); }

// A style file's extension, without the dot.
inline QString styleExtension() { return QStringLiteral("pexiltrove-style"); }

// The images the open panel offers (the loader also takes GIF and BMP, which
// others hand over, but does not advertise them).
inline QStringList imageExtensions()
{
    return {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("webp")};
}

// "PNG, JPG, WEBP   ·   UP TO 32 MB": what the empty editor says it takes.
inline QString imagesAccepted()
{
    QStringList kinds;
    for (const QString& extension : imageExtensions()) {
        if (extension != QStringLiteral("jpeg")) kinds.append(extension.toUpper());
    }
    return QCoreApplication::translate("FileKinds", "%1   ·   UP TO %2 MB")
        .arg(kinds.join(QStringLiteral(", ")))
        .arg(limits::kMaxImageBytes >> 20);
}

}  // namespace pexiltrove::FileKinds
