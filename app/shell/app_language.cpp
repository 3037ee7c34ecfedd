/*
 * Turns the user's language wishes into installed translators and a locale. requestedLanguages()
 * reduces an explicit choice or the environment to an ordered list of codes; installLanguage()
 * walks that list and stops at the first entry it can serve, adding the app's texts first and Qt's
 * own after them. The translators are children of the caller's object, so its lifetime decides how
 * long the texts apply.
 */
#include "shell/app_language.h"

#include "shell/pseudo_translator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace pexiltrove {
namespace {

const QString kPseudo = QStringLiteral("pseudo");
const QString kTranslations = QStringLiteral(":/i18n");

// "de_DE.UTF-8@euro" → "de_DE"; "C", "POSIX" and "" → "".
QString languageOf(QString value)
{
    value = value.trimmed();
    // left() returns the whole string for a negative length, so a value without "@" or "." passes
    // through uncut.
    value = value.left(value.indexOf(QLatin1Char('@')));
    value = value.left(value.indexOf(QLatin1Char('.')));
    if (value == QLatin1String("C") || value == QLatin1String("POSIX")) return {};
    return value;
}

bool loadInto(QObject& owner, const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(&owner);
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace

QStringList requestedLanguages(const QString& chosen, const std::function<QString(const char*)>& environment)
{
    // An explicit choice shuts out the environment even when it reduces to nothing: "C" gives a
    // list holding one empty entry.
    if (!chosen.trimmed().isEmpty()) return {chosen.trimmed() == kPseudo ? kPseudo : languageOf(chosen)};
    QString messages = environment("LC_ALL");
    if (messages.isEmpty()) messages = environment("LC_MESSAGES");
    if (messages.isEmpty()) messages = environment("LANG");
    QStringList out;
    // gettext ignores LANGUAGE under the C locale; so do we.
    if (!languageOf(messages).isEmpty()) {
        // With LC_ALL=de_DE.UTF-8 and LANGUAGE=fr:de_DE the result is fr, de_DE; the messages
        // locale appended below is already present and is not repeated.
        for (const QString& part : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const QString language = languageOf(part);
            if (!language.isEmpty() && !out.contains(language)) out.append(language);
        }
    }
    const QString language = languageOf(messages);
    if (!language.isEmpty() && !out.contains(language)) out.append(language);
    return out;
}

QStringList availableTranslations()
{
    QStringList out;
    // The prefix is 11 characters and ".qm" is 3, so "pexiltrove_de.qm" (16) yields mid(11, 2),
    // "de".
    for (const QString& file : QDir(kTranslations).entryList({QStringLiteral("pexiltrove_*.qm")}, QDir::Files, QDir::Name))
        out.append(file.mid(11, file.size() - 14));
    return out;
}

AppLanguage installLanguage(QObject& owner, const QStringList& requested)
{
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& wish : requested) {
        if (wish == kPseudo) {
            QCoreApplication::installTranslator(new PseudoTranslator(&owner));
            return {.translation = kPseudo, .locale = QLocale(QLocale::English, QLocale::UnitedStates)};
        }
        // "de_AT" takes "de" when there is no "de_AT".
        const QLocale locale(wish);
        for (const QString& name : {wish, QLocale::languageToCode(locale.language())}) {
            const QString file = QStringLiteral("%1/pexiltrove_%2.qm").arg(kTranslations, name);
            // QTranslator::load() tries shortened names when a file is missing; checking exists()
            // first keeps the reported name equal to the loaded one.
            if (name.isEmpty() || !QFile::exists(file) || !loadInto(owner, file, {})) continue;
            // The result is ignored: without Qt's texts the app's own translation still counts.
            loadInto(owner, QStringLiteral("qtbase_") + name, qtTranslations);
            // The locale keeps the wished region: "de_AT" served by "de" still formats numbers the
            // Austrian way.
            QLocale::setDefault(locale);
            return {.translation = name, .locale = locale};
        }
        // English asked for before any language we have: the source texts.
        if (locale.language() == QLocale::English) {
            QLocale::setDefault(locale);
            return {.translation = {}, .locale = locale};
        }
    }
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(english);
    return {.translation = {}, .locale = english};
}

}  // namespace pexiltrove
