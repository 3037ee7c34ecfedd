#pragma once

#include <QString>

// What the user reads, spelled out once for every test that checks it — as
// the user sees it, not taken from the code under test.
namespace pexiltrove::messages {

inline const QString kGeneric =
    QStringLiteral("Could not complete this action. Check the file format, folder access and disk space.");
inline const QString kDamaged = QStringLiteral("This project is damaged or has invalid settings.");
inline const QString kUnsupported = QStringLiteral("Unsupported Pexiltrove project version.");
inline const QString kTooHeavy = QStringLiteral("Choose an image smaller than 32 MB.");
inline const QString kTooLarge = QStringLiteral("Choose an image up to 40 megapixels and 16,000 pixels per side.");
inline const QString kAutosaveFailed = QStringLiteral("Autosave failed. Use Save project to keep a copy and check disk space.");
inline const QString kWelcome = QStringLiteral("Your next great image starts here.");

}  // namespace pexiltrove::messages
