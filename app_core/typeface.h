#pragma once

#include <QFont>

namespace pexiltrove {

// The typeface of what the app draws and (off macOS) of its interface:
// Inter where it is installed, else the system's sans-serif.
inline QFont typeface()
{
    QFont font(QStringLiteral("Inter"));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace pexiltrove
