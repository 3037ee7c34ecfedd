// Longer words than English: every screen at the window's usual and minimum
// sizes, in a pseudo-language a good deal longer than English, left to right
// and right to left: every text shown went through the translator, and none is
// cut off that was not meant to be.
#include "editor/ui/controls/elided_label.h"
#include "editor/ui/editor_commands.h"
#include "editor/ui/editor_page.h"
#include "editor/ui/export/batch_dialog.h"
#include "editor/ui/export/export_dialog.h"
#include "editor/ui/inspector/editor_inspector.h"
#include "host/about_dialog.h"
#include "host/main_window.h"
#include "journeys/journey.h"
#include "shell/pseudo_translator.h"
#include "shell/startup_screen.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QMenuBar>
#include <QProcess>

namespace pexiltrove {
namespace {

QString describe(const QWidget* widget, const QString& text, const QString& how)
{
    return QStringLiteral("%1 “%2” (%3, %4 × %5)")
        .arg(QString::fromLatin1(widget->metaObject()->className()), text, how)
        .arg(widget->width())
        .arg(widget->height());
}

// How `widget` cuts `text` short, or nothing: narrower or lower than the text
// needs, cut by the control itself (it says so in "textCut"), or reaching
// past the left or right edge of what holds it.
QString cutOf(const QWidget* widget, const QString& text, const QWidget* root)
{
    // A control that paints its own text says whether it had to cut it.
    if (const QVariant cut = widget->property("textCut"); cut.isValid()) {
        if (cut.toBool()) return QStringLiteral("cut short by the control");
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->wordWrap()) {
            if (label->height() < label->heightForWidth(label->width())) return QStringLiteral("wrapped text too tall");
        } else if (label->width() < label->sizeHint().width()) {
            return QStringLiteral("narrower than its text (%1)").arg(label->sizeHint().width());
        }
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        if (!label->wordWrap() && label->contentsRect().height() < lines * label->fontMetrics().height() - 2)
            return QStringLiteral("lower than its text");
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        const QSize hint = button->sizeHint();
        if (hint.isValid() && button->width() < hint.width() - 1)
            return QStringLiteral("narrower than its text (%1)").arg(hint.width());
    }
    for (const QWidget* holder = widget->parentWidget(); holder && holder != root->parentWidget();
         holder = holder->parentWidget()) {
        const QRect within(widget->mapTo(holder, QPoint(0, 0)), widget->size());
        if (within.left() < 0 || within.right() > holder->width() - 1)
            return QStringLiteral("past the edge of a %1").arg(QString::fromLatin1(holder->metaObject()->className()));
    }
    return {};
}

// Every text shown in `root`'s window that is cut off. Labels that elide on
// purpose (an ElidedLabel: a file name, a title) are left out.
QStringList cutTexts(QWidget* root)
{
    // Laid out (nested layouts take a pass each) and painted once: controls
    // note what they cut short as they paint.
    for (int pass = 0; pass < 4; ++pass) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    root->grab();
    QStringList out;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root) || widget->window() != root->window()) continue;
        if (dynamic_cast<ElidedLabel*>(widget)) continue;
        QString text;
        if (const auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
        if (text.isEmpty() && !widget->property("textCut").toBool()) continue;
        const QString how = cutOf(widget, text, root);
        if (!how.isEmpty()) out.append(describe(widget, text, how));
    }
    return out;
}

// Texts shown in `root`'s window that did not pass through the translator: with
// the pseudo-translation installed, every translated text is bracketed. What
// is not the app's own words (the user's file name, numbers, colour codes,
// format names) is in `own`.
QStringList untranslatedTexts(QWidget* root, const QStringList& own)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    static const QRegularExpression hex(QStringLiteral("^[0-9A-F]{6}$"));
    QStringList out;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root) || widget->window() != root->window()) continue;
        QString text;
        if (const auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
        else if (const auto* field = qobject_cast<QLineEdit*>(widget)) text = field->placeholderText();
        if (!text.contains(word) || text.contains(QLatin1Char('[')) || own.contains(text) || hex.match(text).hasMatch() ||
            text.startsWith(QLatin1Char('/')))  // a folder
            continue;
        out.append(describe(widget, text, QStringLiteral("not translated")));
    }
    return out;
}

class LanguageJourneys : public JourneyTest, public ::testing::WithParamInterface<Qt::LayoutDirection> {
protected:
    void SetUp() override
    {
        JourneyTest::SetUp();
        QCoreApplication::installTranslator(&pseudo_);
        QGuiApplication::setLayoutDirection(GetParam());
    }
    void TearDown() override
    {
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCoreApplication::removeTranslator(&pseudo_);
        JourneyTest::TearDown();
    }

private:
    PseudoTranslator pseudo_;
};

TEST(PseudoTranslation, IsLongerAccentedAndKeepsPlaceholdersAndMnemonics)
{
    const QString text = QStringLiteral("&Save %1 of %n images to %L2…");
    const QString pseudo = PseudoTranslator::pseudo(text);
    EXPECT_GE(pseudo.size(), text.size() * 13 / 10) << pseudo.toStdString();
    for (const char* kept : {"%1", "%n", "%L2", "&", "…"}) EXPECT_TRUE(pseudo.contains(QString::fromUtf8(kept))) << kept;
    EXPECT_TRUE(pseudo.contains(QChar(u'å'))) << pseudo.toStdString();
    EXPECT_EQ(PseudoTranslator::pseudo(QString()), QString());
}

// The program as installed: the language comes from the environment (or
// --lang), with Qt's own texts in the same language. Its help shows it
// without opening a window.
TEST(ProgramLanguage, FollowsTheEnvironmentAndLang)
{
    struct Case {
        const char* name;
        QHash<QString, QString> environment;
        QStringList arguments;
        QStringList expected;
    };
    const QString german = QStringLiteral("Bildschirmfoto");
    const QString english = QStringLiteral("screenshot portal");
    const QList<Case> cases = {
        {"LANG", {{"LANG", "de_DE.UTF-8"}}, {}, {german, "Optionen:"}},
        {"LANGUAGE before LANG", {{"LANGUAGE", "fr:de"}, {"LANG", "en_US.UTF-8"}}, {}, {german}},
        {"LANGUAGE ignored under C", {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, {}, {english, "Options:"}},
        {"PEXILTROVE_LANG", {{"PEXILTROVE_LANG", "de"}, {"LANG", "C.UTF-8"}}, {}, {german}},
        {"--lang before everything", {{"PEXILTROVE_LANG", "de"}, {"LANG", "de_DE.UTF-8"}}, {"--lang", "en"}, {english}},
        {"a language without a translation", {{"LANG", "fr_FR.UTF-8"}}, {}, {english}},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "PEXILTROVE_LANG"}) environment.remove(name);
        for (auto it = c.environment.begin(); it != c.environment.end(); ++it) environment.insert(it.key(), it.value());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(PEXILTROVE_HOST_PATH, c.arguments + QStringList{"--help"});
        ASSERT_TRUE(program.waitForFinished(30'000)) << c.name;
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        for (const QString& text : c.expected) EXPECT_TRUE(help.contains(text)) << c.name << ": " << help.toStdString();
    }
}

TEST_P(LanguageJourneys, EveryScreen_EveryTextTranslated_NoneCutOff)
{
    const QString shot = imageFile("shot.png", {1200, 800});
    // Not the app's words: the user's file, and names that stay as they are.
    const QStringList kOwn = {"shot", "shot.png", "shot.png · 1200 × 800", "PNG", "JPEG", "WebP", "Pexiltrove"};
    launch({shot});
    run([&, this]() -> QCoro::Task<> {
        co_await until([this] { return state().source && !state().busy; }, "the image");
        co_await idle();
        // The editor with each inspector tab, the shadow's details open: at the
        // size a new window opens with (the style library beside the preview),
        // then at the smallest (the palettes above it).
        EditorInspector* inspector = page().inspector();
        click(inspector->findChild<QAbstractButton*>(QStringLiteral("shadow-details")));
        for (const QSize size : {MainWindow::kContentSize, MainWindow::kMinimumSize}) {
            window().resize(size);
            co_await until([&] { return window().size() == size; }, "the window's size");
            for (int tab = 0; tab < 3; ++tab) {
                inspector->tapTab(tab);
                co_await until([&] { return inspector->openTab() == tab; }, "the tab");
                EXPECT_EQ(cutTexts(&window()).join(u'\n').toStdString(), "") << "tab " << tab << " at " << size.width();
                EXPECT_EQ(untranslatedTexts(&window(), kOwn).join(u'\n').toStdString(), "") << "tab " << tab;
            }
            EXPECT_EQ(window().size(), size) << "the window grew past its size";
        }

        co_await key(QKeySequence(Qt::CTRL | Qt::Key_E));
        ExportDialog* dialog = co_await exportDialog();
        EXPECT_EQ(cutTexts(dialog).join(u'\n').toStdString(), "") << "export dialog";
        EXPECT_EQ(untranslatedTexts(dialog, kOwn).join(u'\n').toStdString(), "") << "export dialog";
        pressEscape(dialog);
        co_await idle();

        page().commands().action(Command::Batch)->trigger();
        BatchDialog* batch = nullptr;
        co_await until([&] { return (batch = page().commands().batchDialog()) && batch->isVisible(); }, "the batch dialog");
        EXPECT_EQ(cutTexts(batch).join(u'\n').toStdString(), "") << "batch dialog";
        EXPECT_EQ(untranslatedTexts(batch, kOwn).join(u'\n').toStdString(), "") << "batch dialog";
        click(batch->closeButton());
        co_await idle();

        const QString about = PseudoTranslator::pseudo(QStringLiteral("About Pexiltrove"));
        for (QAction* action : window().findChildren<QAction*>()) {
            if (action->text() == about) action->trigger();
        }
        AboutDialog* aboutDialog = nullptr;
        co_await until([&] { return (aboutDialog = window().findChild<AboutDialog*>()) && aboutDialog->isVisible(); },
                       "the about box");
        EXPECT_EQ(cutTexts(aboutDialog).join(u'\n').toStdString(), "") << "about box";
        EXPECT_EQ(untranslatedTexts(aboutDialog, kOwn).join(u'\n').toStdString(), "") << "about box";
        aboutDialog->close();
        co_await idle();

        StartupScreen failure([] {});
        failure.resize(MainWindow::kContentSize.boundedTo(MainWindow::kMinimumSize));
        failure.showFailure(QCoreApplication::translate("StartupCubit",
                                                        "Could not open local storage. Check available disk space and try again."),
                            AppTheme::Ink);
        failure.show();
        EXPECT_EQ(cutTexts(&failure).join(u'\n').toStdString(), "") << "startup failure";
        failure.hide();
        quit();
    });
}

INSTANTIATE_TEST_SUITE_P(Directions, LanguageJourneys, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft),
                         [](const auto& info) {
                             return std::string(info.param == Qt::LeftToRight ? "LeftToRight" : "RightToLeft");
                         });

}  // namespace
}  // namespace pexiltrove
