// The finder: the reader's words made into tokens as they were drawn, every
// detector tried on each token, on its parts and on groups of them, and each
// finding grown to the ink it must cover.
#include "editor/text/private_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace pexiltrove::PrivateText {

namespace {

using TextRecognition::Word;

// A run of characters drawn as one (the reader may have split it), each
// character with its box; the line it is on.
struct Token {
    QString text;
    std::vector<QRect> boxes;  // one a character of `text`
    int line = 0;

    [[nodiscard]] QRect boxOf(int from, int to) const
    {
        QRect box;
        for (int i = std::max(from, 0); i < std::min<int>(to, int(boxes.size())); ++i) box |= boxes[std::size_t(i)];
        return box;
    }
    [[nodiscard]] QRect box() const { return boxOf(0, int(boxes.size())); }
};

// The characters' boxes of `word`, its own height each: the engine's where
// it gave them, else the word's width shared out.
std::vector<QRect> characterBoxes(const Word& word)
{
    std::vector<QRect> boxes;
    const QRect& box = word.box;
    if (!word.glyphs.empty()) {
        for (const TextRecognition::Glyph& glyph : word.glyphs) {
            const QRect own(QPoint(glyph.box.left(), box.top()), QPoint(std::max(glyph.box.right(), glyph.box.left()), box.bottom()));
            for (qsizetype i = 0; i < glyph.text.size(); ++i) boxes.push_back(own);
        }
        return boxes;
    }
    const int n = std::max<int>(int(word.text.size()), 1);
    for (int i = 0; i < word.text.size(); ++i) {
        const int left = box.left() + box.width() * i / n;
        const int right = std::max(left, box.left() + box.width() * (i + 1) / n - 1);
        boxes.emplace_back(QPoint(left, box.top()), QPoint(right, box.bottom()));
    }
    return boxes;
}

// How far a pixel's grey stands from another's for it to be ink.
constexpr int kInk = 60;

int greyAt(const QImage& picture, int x, int y)
{
    return qGray(picture.pixel(x, y));
}

// The grey most of `area` has: the background text is drawn on.
int backgroundOf(const QImage& picture, const QRect& area)
{
    std::array<int, 32> counts{};
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[std::size_t(greyAt(picture, x, y) / 8)];
    }
    return int(std::max_element(counts.begin(), counts.end()) - counts.begin()) * 8 + 4;
}

// What is drawn in the gap between two words on a line: nothing, or the
// character the reader dropped there (an underscore, a dash, a dot) as best
// its ink shows, or "?" for ink of another shape.
std::optional<QString> inkBetween(const QImage& picture, const QRect& before, const QRect& after, int background)
{
    const int top = std::min(before.top(), after.top());
    const int bottom = std::max(before.bottom(), after.bottom());
    // A pixel in from each side: the words' own edges blur into the gap.
    const QRect gap = QRect(QPoint(before.right() + 2, top), QPoint(after.left() - 2, bottom)) & picture.rect();
    if (gap.width() < 1 || gap.height() < 1) return std::nullopt;
    QRect ink;
    int count = 0;
    for (int y = gap.top(); y <= gap.bottom(); ++y) {
        for (int x = gap.left(); x <= gap.right(); ++x) {
            if (std::abs(greyAt(picture, x, y) - background) < kInk) continue;
            ink |= QRect(x, y, 1, 1);
            ++count;
        }
    }
    if (count < 2) return std::nullopt;
    const double height = bottom - top + 1;
    const double middle = (ink.center().y() - top) / height;
    if (middle > 0.7) return ink.width() * 2 >= gap.width() ? QStringLiteral("_") : QStringLiteral(".");
    if (middle > 0.35 && ink.height() * 4 <= height) return QStringLiteral("-");
    return QStringLiteral("?");
}

// The longest run of columns without ink between two words on a line.
int widestBlank(const QImage& picture, const QRect& before, const QRect& after, int background)
{
    const int top = std::max(std::min(before.top(), after.top()), 0);
    const int bottom = std::min(std::max(before.bottom(), after.bottom()), picture.height() - 1);
    int widest = 0;
    int run = 0;
    for (int x = std::max(before.right() + 1, 0); x < std::min(after.left(), picture.width()); ++x) {
        bool ink = false;
        for (int y = top; y <= bottom && !ink; ++y) ink = std::abs(greyAt(picture, x, y) - background) >= kInk;
        run = ink ? 0 : run + 1;
        widest = std::max(widest, run);
    }
    return widest;
}

// How wide a space is on this screen, as a share of the words' height: the
// middle of the gaps between words on a line (most of them are spaces).
double spaceShare(const std::vector<Word>& words)
{
    std::vector<double> shares;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i].line != words[i - 1].line) continue;
        const int height = std::max({words[i].box.height(), words[i - 1].box.height(), 1});
        const int gap = words[i].box.left() - words[i - 1].box.right() - 1;
        if (gap > 0 && gap < 3 * height) shares.push_back(double(gap) / height);
    }
    if (shares.size() < 5) return 0.4;
    std::nth_element(shares.begin(), shares.begin() + std::ptrdiff_t(shares.size() / 2), shares.end());
    return shares[shares.size() / 2];
}

// A bar between letters is a letter misread: l, I or 1.
void barsAsLetters(QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('|')) continue;
        const bool letterBefore = i > 0 && text[i - 1].isLetterOrNumber();
        const bool letterAfter = i + 1 < text.size() && text[i + 1].isLetterOrNumber();
        if (letterBefore || letterAfter) text[i] = QLatin1Char('l');
    }
}

// The words of each line made into tokens: a word and the next one join when
// the blank between them is narrower than a space, or when what lies between
// them is ink (the reader dropped characters there).
std::vector<Token> tokensOf(const TextRecognition::Result& read, const QImage& picture)
{
    std::vector<Token> tokens;
    const std::vector<Word>& words = read.words;
    const double space = spaceShare(words);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word& word = words[i];
        const bool sameLine = !tokens.empty() && i > 0 && words[i - 1].line == word.line;
        bool joined = false;
        if (sameLine) {
            const QRect& before = words[i - 1].box;
            const int height = std::max(before.height(), word.box.height());
            const int gap = word.box.left() - before.right() - 1;
            const double letter = std::max(1.0, double(word.box.width()) / std::max<qsizetype>(word.text.size(), 1));
            // Less than half a space: the reader split a word where none was.
            const double narrow = std::max(double(std::max(1, height / 8)), 0.55 * space * height);
            Token& last = tokens.back();
            if (gap <= std::max(1, height / 8) || (picture.isNull() && gap <= narrow)) {
                joined = true;
            } else if (!picture.isNull() && gap <= 12 * letter) {
                const int background = backgroundOf(picture, before.united(word.box).adjusted(-2, -2, 2, 2));
                if (widestBlank(picture, before, word.box, background) <= narrow) {
                    const QRect between(QPoint(before.right() + 1, std::min(before.top(), word.box.top())),
                                        QPoint(std::max(before.right() + 1, word.box.left() - 1), std::max(before.bottom(), word.box.bottom())));
                    const std::optional<QString> dropped = gap <= 1.8 * letter ? inkBetween(picture, before, word.box, background) : std::nullopt;
                    if (dropped && *dropped != QStringLiteral("?")) {
                        last.text += *dropped;
                        last.boxes.push_back(between);
                    } else if (!last.boxes.empty()) {
                        last.boxes.back() |= between;
                    }
                    joined = true;
                }
            }
        }
        if (!joined) tokens.push_back(Token{.text = {}, .boxes = {}, .line = word.line});
        Token& token = tokens.back();
        token.text += word.text;
        const std::vector<QRect> boxes = characterBoxes(word);
        token.boxes.insert(token.boxes.end(), boxes.begin(), boxes.end());
    }
    for (Token& token : tokens) barsAsLetters(token.text);
    return tokens;
}

// A range of a token's characters.
struct Span {
    int from = 0;
    int to = 0;
    [[nodiscard]] bool inside(const Span& other) const { return from >= other.from && to <= other.to; }
};

// `span` of `text` without the punctuation a sentence or a file wraps a value in.
Span trimmedSpan(const QString& text, Span span)
{
    static const QString leading = QStringLiteral(" \"'‘’“”«»`([<{,;");
    static const QString trailing = QStringLiteral(" \"'‘’“”«»`)]>},;.!?:");
    while (span.from < span.to && leading.contains(text[span.from])) ++span.from;
    while (span.to > span.from && trailing.contains(text[span.to - 1])) --span.to;
    return span;
}

// Where a token's parts begin and end: the separators a value is glued to its name by.
bool separates(QChar c)
{
    return QStringLiteral("=:\"'`,;()[]{}<>|").contains(c);
}

// The candidates of one token, longest first: the whole, what follows each
// separator, the runs between separators (with and without the colons an
// address or a link holds), and the runs' host after an `@`.
std::vector<Span> partsOf(const QString& text)
{
    std::vector<Span> parts{{0, int(text.size())}};
    int from = 0;
    int outerFrom = 0;
    for (int i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !separates(text[i])) continue;
        if (i < text.size()) parts.push_back({i + 1, int(text.size())});
        if (i > from) {
            parts.push_back({from, i});
            const int at = int(text.indexOf(QLatin1Char('@'), from));
            if (at >= from && at < i - 1) parts.push_back({at + 1, i});
        }
        from = i + 1;
        if (i == text.size() || text[i] != QLatin1Char(':')) {
            if (i > outerFrom) parts.push_back({outerFrom, i});
            outerFrom = i + 1;
        }
    }
    std::stable_sort(parts.begin(), parts.end(), [](const Span& a, const Span& b) { return a.to - a.from > b.to - b.from; });
    return parts;
}

// The findings' boxes grown to the ink they lie on: the reader's boxes of
// the first and last glyph can stop short of what is drawn.
QRect grownToInk(const QRect& box, const QImage& picture)
{
    if (picture.isNull() || box.isEmpty()) return box;
    const int background = backgroundOf(picture, box.adjusted(-4, -4, 4, 4));
    const auto inkInColumn = [&](int x, int top, int bottom) {
        if (x < 0 || x >= picture.width()) return false;
        for (int y = std::max(top, 0); y <= std::min(bottom, picture.height() - 1); ++y) {
            if (std::abs(greyAt(picture, x, y) - background) >= kInk) return true;
        }
        return false;
    };
    const auto inkInRow = [&](int y, int left, int right) {
        if (y < 0 || y >= picture.height()) return false;
        for (int x = std::max(left, 0); x <= std::min(right, picture.width() - 1); ++x) {
            if (std::abs(greyAt(picture, x, y) - background) >= kInk) return true;
        }
        return false;
    };
    QRect grown = box;
    // Enough for a glyph the reader cut short, never a neighbour a space away.
    const int reach = std::max(2, box.height() / 4);
    for (int step = 0; step < reach && inkInColumn(grown.left() - 1, grown.top(), grown.bottom()); ++step) grown.setLeft(grown.left() - 1);
    for (int step = 0; step < reach && inkInColumn(grown.right() + 1, grown.top(), grown.bottom()); ++step) grown.setRight(grown.right() + 1);
    for (int step = 0; step < reach && inkInRow(grown.top() - 1, grown.left(), grown.right()); ++step) grown.setTop(grown.top() - 1);
    for (int step = 0; step < reach && inkInRow(grown.bottom() + 1, grown.left(), grown.right()); ++step) grown.setBottom(grown.bottom() + 1);
    return grown;
}

// Kinds found over several tokens, their groups of digits apart.
bool spansTokens(Kind kind)
{
    return kind == Kind::CardNumber || kind == Kind::Iban || kind == Kind::Phone;
}

// The lines of a private key, from its BEGIN line to its END line.
void findKeyBlocks(const std::vector<Token>& tokens, std::vector<Finding>& found, std::vector<bool>& used)
{
    std::map<int, std::vector<std::size_t>> lines;
    for (std::size_t i = 0; i < tokens.size(); ++i) lines[tokens[i].line].push_back(i);
    const auto lineText = [&](int line) {
        QStringList words;
        for (const std::size_t i : lines[line]) words.append(tokens[i].text);
        return words.join(QLatin1Char(' ')).toUpper();
    };
    static const QRegularExpression begin(QStringLiteral(R"(BEGIN.*PRIVATE\s*KEY)"));
    static const QRegularExpression end(QStringLiteral(R"(END.*PRIVATE\s*KEY)"));
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        if (!begin.match(lineText(it->first)).hasMatch()) continue;
        QRect box;
        auto last = it;
        for (auto at = it; at != lines.end() && at->first - it->first <= 100; ++at) {
            for (const std::size_t i : at->second) {
                box |= tokens[i].box();
                used[i] = true;
            }
            last = at;
            if (at != it && end.match(lineText(at->first)).hasMatch()) break;
        }
        found.push_back({Kind::PrivateKey, lineText(it->first).simplified(), box});
        it = last;
    }
}

// Lines of tokens, for the groups tried across tokens.
bool closeOnALine(const std::vector<Token>& tokens, std::size_t i, std::size_t n)
{
    for (std::size_t k = 1; k < n; ++k) {
        const Token& before = tokens[i + k - 1];
        const Token& after = tokens[i + k];
        if (after.line != before.line) return false;
        const QRect a = before.box();
        const QRect b = after.box();
        if (b.left() - a.right() > std::max(a.height(), b.height()) * 1.5) return false;
    }
    return true;
}

QString joined(const std::vector<Token>& tokens, std::size_t i, std::size_t n)
{
    QStringList texts;
    for (std::size_t k = 0; k < n; ++k) texts.append(tokens[i + k].text);
    return texts.join(QLatin1Char(' '));
}

QRect boxOf(const std::vector<Token>& tokens, std::size_t i, std::size_t n)
{
    QRect box;
    for (std::size_t k = 0; k < n; ++k) box |= tokens[i + k].box();
    return box;
}

// The value a name introduces, in the token itself (`password=…`,
// `"api_key":"…"`) or in the next ones (`secret: …`, `Bearer …`, `KEY = …`).
std::optional<std::pair<std::size_t, Span>> namedValue(const std::vector<Token>& tokens, std::size_t i)
{
    const QString& text = tokens[i].text;
    const int cut = int(std::min(text.indexOf(QLatin1Char('=')) < 0 ? text.size() : text.indexOf(QLatin1Char('=')),
                                 text.indexOf(QLatin1Char(':')) < 0 ? text.size() : text.indexOf(QLatin1Char(':'))));
    if (cut > 0 && cut < text.size() - 1) {
        if (!namesASecret(text.left(cut))) return std::nullopt;
        return std::pair{i, trimmedSpan(text, {cut + 1, int(text.size())})};
    }
    // The name alone (its separator at its end, or none: `Bearer`), the value after it.
    const QString name = cut == text.size() - 1 ? text.left(cut) : text;
    if (!namesASecret(name)) return std::nullopt;
    // Between the name and its value: `=`, `:`, or a sentence's "is".
    static const QRegularExpression between(QStringLiteral("^(=|:|->|is|was|ist|lautet)$"), QRegularExpression::CaseInsensitiveOption);
    std::size_t next = i + 1;
    if (next < tokens.size() && tokens[next].line == tokens[i].line && between.match(tokens[next].text).hasMatch()) ++next;
    if (next >= tokens.size() || tokens[next].line != tokens[i].line) return std::nullopt;
    return std::pair{next, trimmedSpan(tokens[next].text, {0, int(tokens[next].text.size())})};
}

// Words a long hex run stands beside when it is a commit or a checksum, not a key.
bool namesAHash(const QString& name)
{
    static const QRegularExpression hash(QStringLiteral(R"(^(commit|sha\d*|md5|hash|checksum|digest|revision|rev|etag|sum|build|id)[:=]?$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return hash.match(name).hasMatch();
}

// A digest's name glued to what comes before it (`image@sha256`, read as
// `imagefsha256` as often).
bool endsInAHashName(const QString& name)
{
    static const QRegularExpression hash(QStringLiteral(R"((sha\d+|md5|digest|checksum)$)"), QRegularExpression::CaseInsensitiveOption);
    return hash.match(name).hasMatch();
}

// The name glued to a part: `sha256` in `image@sha256:95515e…`.
QString nameBefore(const QString& text, int at)
{
    int end = at;
    while (end > 0 && separates(text[end - 1])) --end;
    int start = end;
    while (start > 0 && text[start - 1].isLetterOrNumber()) --start;
    return text.mid(start, end - start);
}

}  // namespace

std::vector<Finding> find(const TextRecognition::Result& read, const Context& context)
{
    const std::vector<Token> tokens = tokensOf(read, context.picture);
    std::vector<Finding> found;
    std::vector<bool> used(tokens.size(), false);

    findKeyBlocks(tokens, found, used);
    // In reading order, each by the first token it covers.
    std::vector<std::size_t> order(found.size(), 0);
    for (std::size_t k = 0; k < found.size(); ++k) {
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (tokens[i].box().intersects(found[k].box)) {
                order[k] = i;
                break;
            }
        }
    }
    const auto keep = [&](std::size_t at, Finding finding) {
        found.push_back(std::move(finding));
        order.push_back(at);
    };

    // Groups of digits and the user's phrases, over several tokens on a line, the longest first.
    constexpr std::size_t kLongest = 8;
    const std::size_t longest = std::max<std::size_t>(kLongest, std::size_t(context.ownWords.longest()));
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (used[i]) continue;
        for (std::size_t n = std::min(longest, tokens.size() - i); n >= 2; --n) {
            if (!closeOnALine(tokens, i, n) || std::any_of(used.begin() + qsizetype(i), used.begin() + qsizetype(i + n), [](bool u) { return u; })) {
                continue;
            }
            const QString text = joined(tokens, i, n);
            std::optional<Kind> kind = classify(text);
            if (kind && !spansTokens(*kind)) kind.reset();
            if (!kind && context.ownWords.matches(text)) kind = Kind::OwnWord;
            if (!kind) continue;
            keep(i, {*kind, text, boxOf(tokens, i, n)});
            std::fill(used.begin() + qsizetype(i), used.begin() + qsizetype(i + n), true);
            break;
        }
    }

    // Each token whole, or its parts; then values that a secret's name introduces.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (used[i]) continue;
        const Token& token = tokens[i];
        const QString& previous = i > 0 && tokens[i - 1].line == token.line ? tokens[i - 1].text : QString();
        const bool besideAHash = namesAHash(previous) || endsInAHashName(nameBefore(previous, int(previous.size())));
        std::vector<Span> taken;
        for (const Span& raw : partsOf(token.text)) {
            const Span part = trimmedSpan(token.text, raw);
            if (part.to - part.from < 3) continue;
            if (std::any_of(taken.begin(), taken.end(), [&](const Span& t) { return part.from < t.to && t.from < part.to; })) continue;
            const QString text = token.text.mid(part.from, part.to - part.from);
            std::optional<Kind> kind = classify(text);
            if (kind == Kind::Token && (besideAHash || namesAHash(nameBefore(token.text, part.from)) || endsInAHashName(nameBefore(token.text, part.from))) && !isServiceToken(text)) kind.reset();
            if (!kind && context.ownWords.matches(text)) kind = Kind::OwnWord;
            if (!kind) continue;
            // With the punctuation around it: the reader's box of a last letter
            // can lie partly in the comma's after it.
            keep(i, {*kind, text, token.boxOf(raw.from, raw.to)});
            taken.push_back(part);
        }
        if (!taken.empty()) {
            used[i] = true;
            continue;
        }
    }
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::optional<std::pair<std::size_t, Span>> value = namedValue(tokens, i);
        if (!value || used[value->first]) continue;
        const Token& holder = tokens[value->first];
        const QString text = holder.text.mid(value->second.from, value->second.to - value->second.from);
        // A service's prefix on a value too short for that service: a stand-in.
        if (!looksRandom(text) || startsLikeAServiceToken(text)) continue;
        keep(value->first, {Kind::Password, text, holder.boxOf(value->second.from, value->second.to)});
        used[value->first] = true;
    }

    std::vector<std::size_t> byPlace(found.size());
    for (std::size_t k = 0; k < byPlace.size(); ++k) byPlace[k] = k;
    std::stable_sort(byPlace.begin(), byPlace.end(), [&](std::size_t a, std::size_t b) { return order[a] < order[b]; });
    std::vector<Finding> inOrder;
    for (const std::size_t k : byPlace) {
        inOrder.push_back(found[k]);
        inOrder.back().box = grownToInk(inOrder.back().box, context.picture);
    }
    return inOrder;
}

}  // namespace pexiltrove::PrivateText
