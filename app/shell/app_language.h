#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace pexiltrove {

// The languages the user asked for, best first, read the way gettext reads
// them: `chosen` (--lang or PEXILTROVE_LANG) alone when given; otherwise
// LANGUAGE (a colon list), ignored when the messages locale is C or POSIX, then
// the messages locale (LC_ALL, else LC_MESSAGES, else LANG). Codesets and
// modifiers are dropped: "de_DE.UTF-8@euro" → "de_DE".
[[nodiscard]] QStringList requestedLanguages(const QString& chosen,
                                             const std::function<QString(const char*)>& environment);

// The app's language once installed: what it speaks and which locale formats
// numbers for people.
struct AppLanguage {
    QString translation;  // "de", …; empty: the English source texts
    QLocale locale;
};

// Loads the first of `requested` that the app has a translation for (with Qt's
// own texts for the standard dialogs and buttons), installs it for the whole
// application and makes its locale the default; English (United States), or
// the English asked for, when none has one. "pseudo" installs the
// pseudo-translation that layout checks use. The translators belong to
// `owner`: deleting it takes them out again.
AppLanguage installLanguage(QObject& owner, const QStringList& requested);

// The languages with a translation built in, besides English.
[[nodiscard]] QStringList availableTranslations();

}  // namespace pexiltrove
