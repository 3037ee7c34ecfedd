// Which language the app speaks: read from the environment as gettext reads
// it, the built-in German with Qt's own texts, numbers in its locale.
#include "editor/ui/number_text.h"
#include "shell/app_language.h"

#include <QCoreApplication>
#include <QHash>
#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

TEST(AppLanguage, RequestedLanguagesAreReadAsGettextReadsThem)
{
    // One row per rule: the language chosen in the app, the variables that are set, and the
    // languages expected, best first.
    struct Case {
        const char* name;
        QString chosen;
        QHash<QString, QString> environment;
        QStringList expected;
    };
    // The longest row, traced: LANGUAGE gives nl and de_AT, its second nl is dropped as a
    // duplicate, and the locale en_US.UTF-8 loses its codeset and goes last. Under C or POSIX the
    // result is empty, even with LANGUAGE set.
    const QList<Case> cases = {
        {"nothing set", {}, {}, {}},
        {"LANG", {}, {{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        {"codeset and modifier dropped", {}, {{"LANG", "de_DE.ISO-8859-15@euro"}}, {"de_DE"}},
        {"LC_ALL before LC_MESSAGES before LANG", {}, {{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE"}}, {"fr_FR"}},
        {"LC_MESSAGES before LANG", {}, {{"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE"}}, {"it_IT"}},
        {"LANGUAGE first, then the locale", {}, {{"LANGUAGE", "nl:de_AT:nl"}, {"LANG", "en_US.UTF-8"}}, {"nl", "de_AT", "en_US"}},
        {"LANGUAGE ignored under C", {}, {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, {}},
        {"POSIX is no language", {}, {{"LC_ALL", "POSIX"}}, {}},
        {"override alone", "de", {{"LANGUAGE", "fr"}, {"LANG", "it_IT"}}, {"de"}},
        {"override pseudo", "pseudo", {{"LANG", "de_DE"}}, {"pseudo"}},
    };
    for (const Case& c : cases) {
        // Stands in for the process environment, so the machine's own language has no effect. A
        // variable that is not in the row reads as an empty string.
        const auto environment = [&c](const char* name) { return c.environment.value(QString::fromLatin1(name)); };
        EXPECT_EQ(requestedLanguages(c.chosen, environment), c.expected) << c.name;
    }
}

// Installs languages into the running application and takes them out again. The translators live
// as long as owner_, and the default locale is set back by hand, so one test's language does not
// leak into the next.
class InstalledLanguage : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Deleting null is allowed, which a test relies on when it has already deleted the owner
        // itself.
        delete owner_;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    AppLanguage install(const QStringList& requested) { return installLanguage(*owner_, requested); }

    QObject* owner_ = new QObject;
};

TEST_F(InstalledLanguage, GermanFromTheFirstLanguageThatHasIt_WithQtsOwnTextsAndGermanNumbers)
{
    EXPECT_TRUE(availableTranslations().contains("de"));
    // French has no translation and is passed over, de_AT is served by “de”, and Italian is no
    // longer looked at. The locale keeps the region that was asked for, so it is de_AT and not
    // plain de.
    const AppLanguage language = install({"fr_FR", "de_AT", "it"});
    EXPECT_EQ(language.translation, "de");
    EXPECT_EQ(language.locale.name(), "de_AT");
    EXPECT_EQ(QCoreApplication::translate("PresetRail", "Save style…"), "Stil speichern …");
    EXPECT_EQ(QCoreApplication::translate("BatchDialog", "%n images", "", 3), "3 Bilder");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");  // Qt's own buttons
    EXPECT_EQ(numberText(2.5, 1) + percentSuffix(), QString::fromUtf8("2,5\u202F%"));
    EXPECT_EQ(numberText(16000), "16000");  // no grouping on screen

    // The texts must fall back to English as soon as the owner goes. The pointer is then cleared
    // so that TearDown does not delete it a second time.
    delete owner_;
    owner_ = nullptr;
    EXPECT_EQ(QCoreApplication::translate("PresetRail", "Save style…"), "Save style…");
}

TEST_F(InstalledLanguage, EnglishWhenAskedFirstOrNothingElseIsThere)
{
    // Asking for en_GB first ends the search before German and keeps the British locale. With no
    // match, or nothing asked, the locale is en_US.
    for (const auto& [requested, locale] : QList<std::pair<QStringList, QString>>{
             {{"en_GB", "de"}, "en_GB"}, {{"fr_FR"}, "en_US"}, {{}, "en_US"}}) {
        const AppLanguage language = install(requested);
        EXPECT_EQ(language.translation, "") << requested.join(',').toStdString();
        EXPECT_EQ(language.locale.name(), locale);
        EXPECT_EQ(QCoreApplication::translate("PresetRail", "Save style…"), "Save style…");
        EXPECT_EQ(numberText(2.5, 1) + percentSuffix(), "2.5%");
    }
}

TEST_F(InstalledLanguage, PseudoMakesEveryTextLonger)
{
    EXPECT_EQ(install({"pseudo"}).translation, "pseudo");
    const QString text = QCoreApplication::translate("PresetRail", "Save style…");
    // The source text has 11 characters, and 11 * 13 / 10 is 14 in whole numbers, so the result
    // needs at least 15.
    EXPECT_TRUE(text.startsWith('[') && text.size() > QStringLiteral("Save style…").size() * 13 / 10) << text.toStdString();
}

}  // namespace
}  // namespace pexiltrove
