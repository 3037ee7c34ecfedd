// Looks over both sets of secret screens by hand, outside the test suite:
// writes each screen and a copy with its ink boxes (red: secret, green:
// near-miss) to a folder a set, a TSV of the items, and fails on anything that
// would make the material unfair: missing fonts, an empty or overlapping box,
// a card or IBAN whose checksum disagrees with its kind, a second run with
// other pixels. `first` or `more` checks one set; without either, both.
//
//   g++ -std=c++20 -fPIC -Itests -I. $(pkg-config --cflags Qt6Gui) tests/support/secret_drawing.cpp
//       tests/support/secret_screens.cpp tests/support/secret_screens_more.cpp
//       tests/support/secret_screens_check.cpp $(pkg-config --libs Qt6Gui) -o /tmp/ss
//   QT_QPA_PLATFORM=offscreen /tmp/ss [first|more] [/tmp/secret-screens]

#include "support/secret_screens.h"
#include "support/secret_screens_more.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <map>
#include <set>

using pexiltrove::testimages::SecretScreen;

namespace {

int failures = 0;
void fail(const QString& what)
{
    std::fprintf(stderr, "FAIL %s\n", qPrintable(what));
    ++failures;
}

QString digitsOf(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}
bool luhn(const QString& digits)
{
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i) {
        int d = digits.at(digits.size() - 1 - i).digitValue();
        if (i % 2 == 1 && (d *= 2) > 9)
            d -= 9;
        sum += d;
    }
    return sum % 10 == 0;
}
bool ibanValid(QString text)
{
    text.remove(QLatin1Char(' '));
    const QString moved = text.mid(4) + text.left(4);
    int rest = 0;
    for (const QChar c : moved)
        rest = c.isDigit() ? (rest * 10 + c.digitValue()) % 97 : (rest * 100 + (c.toLatin1() - 'A' + 10)) % 97;
    return rest == 1;
}

// One set: what draws it, the fonts it needs, and the least it must hold.
struct Set {
    const char* name;
    std::function<std::vector<SecretScreen>()> draw;
    std::vector<const char*> fonts;
    std::size_t screens;
    int secrets;
    std::size_t secretKinds;
    int misses;
};

void check(const Set& set, const QString& folder)
{
    QDir().mkpath(folder);
    for (const char* family : set.fonts) {
        const QString resolved = QFontInfo(QFont(QString::fromLatin1(family))).family();
        if (resolved != QString::fromLatin1(family))
            fail(QStringLiteral("font %1 resolves to %2").arg(QString::fromLatin1(family), resolved));
    }

    const auto screens = set.draw();
    const auto again = set.draw();
    std::map<QString, int> secretKinds, missKinds;
    int secrets = 0, misses = 0;
    QFile tsvFile(folder + QStringLiteral("/items.tsv"));
    tsvFile.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream tsv(&tsvFile);
    std::set<QString> names;
    for (std::size_t s = 0; s < screens.size(); ++s) {
        const auto& screen = screens[s];
        if (!names.insert(screen.name).second)
            fail(screen.name + QStringLiteral(": the name twice"));
        if (screen.image != again[s].image || screen.items.size() != again[s].items.size())
            fail(screen.name + QStringLiteral(": another run drew other pixels"));
        if (screen.image.format() != QImage::Format_RGB32)
            fail(screen.name + QStringLiteral(": not RGB32"));
        if (screen.image.width() < 1000 || screen.image.width() > 1600)
            fail(screen.name + QStringLiteral(": width %1").arg(screen.image.width()));
        QImage boxes = screen.image.copy();
        QPainter painter(&boxes);
        int screenSecrets = 0;
        for (std::size_t i = 0; i < screen.items.size(); ++i) {
            const auto& item = screen.items[i];
            const QString where = QStringLiteral("%1 item %2 (%3)").arg(screen.name).arg(i).arg(item.text.left(40));
            if (item.ink.isEmpty() || !screen.image.rect().contains(item.ink))
                fail(where + QStringLiteral(": ink box empty or outside"));
            if (!screen.image.rect().adjusted(4, 4, -4, -4).contains(item.ink))
                fail(where + QStringLiteral(": at the picture's edge, maybe cut off"));
            if (item.ink.height() > 40 && !item.text.contains(QLatin1Char('\n')))
                fail(where + QStringLiteral(": one line %1 px tall").arg(item.ink.height()));
            if (item.secret != !item.kind.startsWith(QStringLiteral("near-miss: ")))
                fail(where + QStringLiteral(": secret flag and kind disagree"));
            for (std::size_t j = 0; j < i; ++j)
                if (screen.items[j].ink.intersects(item.ink))
                    fail(where + QStringLiteral(": overlaps item %1").arg(j));
            if (i < again[s].items.size() &&
                (again[s].items[i].text != item.text || again[s].items[i].ink != item.ink))
                fail(where + QStringLiteral(": another run made another item"));
            if (item.kind == QStringLiteral("card") && !luhn(digitsOf(item.text)))
                fail(where + QStringLiteral(": card fails Luhn"));
            if (item.kind.contains(QStringLiteral("Luhn")) && luhn(digitsOf(item.text)))
                fail(where + QStringLiteral(": near-miss passes Luhn"));
            if (item.kind == QStringLiteral("iban") && !ibanValid(item.text))
                fail(where + QStringLiteral(": IBAN checksum fails"));
            if (item.kind.contains(QStringLiteral("IBAN")) && ibanValid(item.text))
                fail(where + QStringLiteral(": near-miss IBAN passes"));
            if (item.secret) {
                ++secrets;
                ++screenSecrets;
                ++secretKinds[item.kind];
            } else {
                ++misses;
                ++missKinds[item.kind];
            }
            painter.setPen(item.secret ? QColor(255, 0, 0) : QColor(0, 200, 0));
            painter.drawRect(item.ink.adjusted(-1, -1, 0, 0));
            tsv << screen.name << '\t' << i << '\t' << (item.secret ? "secret" : "miss") << '\t' << item.kind << '\t'
                << item.ink.x() << '\t' << item.ink.y() << '\t' << item.ink.width() << '\t' << item.ink.height()
                << '\t' << QString(item.text).replace(QLatin1Char('\n'), QStringLiteral("\\n")) << '\n';
        }
        painter.end();
        screen.image.save(folder + QLatin1Char('/') + screen.name + QStringLiteral(".png"));
        boxes.save(folder + QLatin1Char('/') + screen.name + QStringLiteral("-boxes.png"));
        std::printf("%-42s %4dx%-4d %2d secrets %2d near-misses\n", qPrintable(screen.name), screen.image.width(),
                    screen.image.height(), screenSecrets, int(screen.items.size()) - screenSecrets);
    }
    std::printf("\n%s: %d secrets of %d kinds, %d near-misses of %d kinds\n", set.name, secrets, int(secretKinds.size()), misses,
                int(missKinds.size()));
    for (const auto& [kind, count] : secretKinds)
        std::printf("  %3d  %s\n", count, qPrintable(kind));
    for (const auto& [kind, count] : missKinds)
        std::printf("  %3d  %s\n", count, qPrintable(kind));
    if (screens.size() < set.screens || secrets < set.secrets || secretKinds.size() < set.secretKinds ||
        misses < set.misses)
        fail(QStringLiteral("%1: too few items").arg(QString::fromLatin1(set.name)));
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const Set sets[] = {
        {"first", pexiltrove::testimages::secretScreens,
         {"DejaVu Sans Mono", "DejaVu Sans", "Inter", "Liberation Mono", "Liberation Sans", "Noto Mono"}, 0, 70, 22,
         35},
        {"more", pexiltrove::testimages::moreSecretScreens,
         {"DejaVu Sans Mono", "DejaVu Sans", "Inter", "Liberation Mono", "Liberation Sans", "Liberation Serif",
          "Noto Mono", "Noto Sans Mono"},
         8, 60, 20, 30},
    };
    // The set's name first, if any; then the folder, each set in its own below it.
    QStringList args = app.arguments().mid(1);
    QString only;
    if (!args.isEmpty() && (args.first() == QStringLiteral("first") || args.first() == QStringLiteral("more")))
        only = args.takeFirst();
    const QString folder = args.isEmpty() ? QStringLiteral("/tmp/secret-screens") : args.first();
    for (const Set& set : sets)
        if (only.isEmpty() || only == QString::fromLatin1(set.name))
            check(set, folder + QLatin1Char('/') + QString::fromLatin1(set.name));
    return failures ? 1 : 0;
}
