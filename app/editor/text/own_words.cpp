/*
 * Turns each accepted entry into an anchored, case-insensitive regular expression and tries text
 * against them until one matches. Entries and tested text both go through simplified(), so tabs,
 * line ends and repeated spaces compare as one space.
 */
#include "editor/text/own_words.h"

#include <algorithm>

namespace pexiltrove::PrivateText {

OwnWords::OwnWords(const QStringList& words)
{
    for (const QString& given : words) {
        const QString word = given.simplified();
        if (word.isEmpty() || word.size() > kMaxLength || words_.contains(word, Qt::CaseInsensitive)) continue;
        // A pattern of little but stars would take every word.
        if (QString(word).remove(QLatin1Char('*')).trimmed().size() < 2) continue;
        // Checked after the skips, so blank, overlong or repeated entries use up none of the
        // limit.
        if (words_.size() >= kMaxWords) break;
        words_.append(word);
        // Everything but `*` taken as written.
        const QStringList pieces = word.split(QLatin1Char('*'));
        QString pattern;
        // `*.corp.example` splits into an empty piece and `.corp.example`, giving
        // `.*\.corp\.example`.
        for (int i = 0; i < pieces.size(); ++i) {
            if (i > 0) pattern += QStringLiteral(".*");
            pattern += QRegularExpression::escape(pieces[i]);
        }
        patterns_.emplace_back(QRegularExpression::anchoredPattern(pattern), QRegularExpression::CaseInsensitiveOption);
        // With single spaces guaranteed, spaces plus one is the word count: `blue harbour` gives
        // 2.
        longest_ = std::max(longest_, int(word.count(QLatin1Char(' '))) + 1);
    }
}

OwnWords OwnWords::fromText(const QString& text)
{
    QStringList words;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Blank lines pass through here; the constructor drops them.
        if (line.trimmed().startsWith(QLatin1Char('#'))) continue;
        words.append(line);
    }
    return OwnWords(words);
}

bool OwnWords::matches(const QString& text) const
{
    const QString given = text.simplified();
    if (given.isEmpty()) return false;
    return std::any_of(patterns_.begin(), patterns_.end(), [&](const QRegularExpression& p) { return p.match(given).hasMatch(); });
}

}  // namespace pexiltrove::PrivateText
