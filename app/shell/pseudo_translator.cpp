/*
 * Turns source texts into accented, longer ones set in square brackets. translate() hands its
 * source string to pseudo(), which walks it once: placeholders are copied whole, and the other
 * characters pass one at a time through the accent table.
 */
#include "shell/pseudo_translator.h"

#include <QHash>

namespace pexiltrove {
namespace {

QChar accented(QChar c)
{
    static const QHash<QChar, QChar> map = [] {
        // The two strings pair up by position, so they must stay equally long.
        const QString plain = QStringLiteral("aAcCeEiInNoOuUyYsSzZ");
        const QString marked = QStringLiteral("åÅçÇéÉíÍñÑöÖüÜýÝšŠžŽ");
        QHash<QChar, QChar> out;
        for (qsizetype i = 0; i < plain.size(); ++i) out.insert(plain[i], marked[i]);
        return out;
    }();
    return map.value(c, c);
}

// The length of a placeholder starting at `i` ("%1", "%n", "%L1", "%Ln"), or 0.
qsizetype placeholder(const QString& text, qsizetype i)
{
    if (text[i] != QLatin1Char('%') || i + 1 >= text.size()) return 0;
    qsizetype end = i + 1;
    // The L counts only with something valid after it: "%L1" gives 3, while "%L" and "%Lx" give 0.
    if (text[end] == QLatin1Char('L') && end + 1 < text.size()) ++end;
    if (text[end] == QLatin1Char('n')) return end + 1 - i;
    while (end < text.size() && text[end].isDigit()) ++end;
    return end > i + 1 && text[end - 1].isDigit() ? end - i : 0;
}

}  // namespace

QString PseudoTranslator::pseudo(const QString& text)
{
    if (text.isEmpty()) return text;
    QString out;
    // Room for the worst case, every letter doubled, plus the two brackets.
    out.reserve(text.size() * 2 + 2);
    out += QLatin1Char('[');
    // Counts letters since the last non-letter: "Hello" becomes "Héélllö", its second and fourth
    // letters doubled.
    int inWord = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (const qsizetype length = placeholder(text, i)) {
            out += text.mid(i, length);
            i += length;
            continue;
        }
        const QChar c = text[i++];
        if (!c.isLetter()) {
            inWord = 0;
            out += c;
            continue;
        }
        out += accented(c);
        // Two of every five letters twice: words grow like a longer language's.
        if (++inWord % 5 == 2 || inWord % 5 == 4) out += accented(c.toLower());
    }
    out += QLatin1Char(']');
    return out;
}

QString PseudoTranslator::translate(const char* context, const char* sourceText, const char* disambiguation, int n) const
{
    Q_UNUSED(context)
    Q_UNUSED(disambiguation)
    Q_UNUSED(n)
    return pseudo(QString::fromUtf8(sourceText));
}

}  // namespace pexiltrove
