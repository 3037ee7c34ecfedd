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

// Whether any pixel of `area` stands out from `background` as ink.
bool inkIn(const QImage& picture, const QRect& area, int background)
{
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (std::abs(greyAt(picture, x, y) - background) >= kInk) return true;
        }
    }
    return false;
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
    const int top = std::min(before.top(), after.top());
    const int bottom = std::max(before.bottom(), after.bottom());
    int widest = 0;
    int run = 0;
    for (int x = std::max(before.right() + 1, 0); x < std::min(after.left(), picture.width()); ++x) {
        run = inkIn(picture, QRect(QPoint(x, top), QPoint(x, bottom)), background) ? 0 : run + 1;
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

// The advance of a word set in a fixed-width font, from its glyphs'
// centres; none when its letters are of varied widths, or too few to tell.
// Digits alone tell nothing: a proportional font's are of one width too.
std::optional<double> fixedAdvance(const Word& word)
{
    const std::vector<TextRecognition::Glyph>& glyphs = word.glyphs;
    if (glyphs.size() < 8 || std::count_if(word.text.begin(), word.text.end(), [](QChar c) { return c.isLetter(); }) < 3) return std::nullopt;
    std::vector<double> steps;
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
        const double from = (glyphs[i - 1].box.left() + glyphs[i - 1].box.right()) / 2.0;
        const double to = (glyphs[i].box.left() + glyphs[i].box.right()) / 2.0;
        steps.push_back((to - from) / std::max<qsizetype>(glyphs[i - 1].text.size(), 1));
    }
    std::vector<double> sorted = steps;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2), sorted.end());
    const double middle = sorted[sorted.size() / 2];
    if (middle < 3) return std::nullopt;
    const auto even = std::count_if(steps.begin(), steps.end(), [&](double step) { return std::abs(step - middle) <= 0.15 * middle; });
    if (even * 100 < std::ptrdiff_t(steps.size()) * 90) return std::nullopt;
    return middle;
}

// Each line's advance where it is set in a fixed-width font (a terminal's,
// an editor's): the middle of its words' that tell.
std::map<int, double> fixedAdvances(const std::vector<Word>& words)
{
    std::map<int, std::vector<double>> seen;
    for (const Word& word : words) {
        if (const std::optional<double> advance = fixedAdvance(word)) seen[word.line].push_back(*advance);
    }
    std::map<int, double> advances;
    for (auto& [line, found] : seen) {
        std::nth_element(found.begin(), found.begin() + std::ptrdiff_t(found.size() / 2), found.end());
        advances[line] = found[found.size() / 2];
    }
    return advances;
}

// On a fixed-width line, whether two words are one token: their facing
// characters in neighbouring cells, or every cell between them inked (the
// reader dropped characters there); an empty cell is a space.
bool oneTokenOnTheGrid(const QImage& picture, const Word& before, const Word& after, double advance)
{
    const std::vector<QRect> left = characterBoxes(before);
    const std::vector<QRect> right = characterBoxes(after);
    if (left.empty() || right.empty()) return false;
    const QRect& last = left.back();
    const QRect& first = right.front();
    const double from = (last.left() + last.right()) / 2.0;
    const double cells = ((first.left() + first.right()) / 2.0 - from) / advance;
    if (cells < 1.5) return true;
    if (picture.isNull() || cells > 40) return false;
    const int background = backgroundOf(picture, before.box.united(after.box).adjusted(-2, -2, 2, 2));
    const int top = std::min(last.top(), first.top());
    const int bottom = std::max(last.bottom(), first.bottom());
    for (int cell = 1; cell < int(std::lround(cells)); ++cell) {
        const double centre = from + cell * advance;
        if (!inkIn(picture, QRect(QPoint(int(centre - advance / 3), top), QPoint(int(centre + advance / 3), bottom)), background)) return false;
    }
    return true;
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
    const std::map<int, double> advances = fixedAdvances(words);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word& word = words[i];
        const bool sameLine = !tokens.empty() && i > 0 && words[i - 1].line == word.line;
        bool joined = false;
        const auto fixed = advances.find(word.line);
        if (sameLine && fixed != advances.end()) {
            joined = oneTokenOnTheGrid(picture, words[i - 1], word, fixed->second);
            if (joined && !tokens.back().boxes.empty()) {
                // What lies between is the token's too, read or not.
                QRect& last = tokens.back().boxes.back();
                last |= QRect(last.topRight(), QPoint(word.box.left(), last.bottom()));
            }
        } else if (sameLine) {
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
    // A link's host: an internal name, an address.
    for (int scheme = int(text.indexOf(QStringLiteral("://"))); scheme >= 0; scheme = int(text.indexOf(QStringLiteral("://"), scheme + 3))) {
        const int from = scheme + 3;
        int to = from;
        while (to < text.size() && !QStringLiteral("/:?#").contains(text[to]) && !separates(text[to])) ++to;
        const int at = int(text.lastIndexOf(QLatin1Char('@'), to - 1));
        const int host = at >= from ? at + 1 : from;
        if (to > host) parts.push_back({host, to});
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
    const auto inkInColumn = [&](int x, int top, int bottom) { return inkIn(picture, QRect(QPoint(x, top), QPoint(x, bottom)), background); };
    const auto inkInRow = [&](int y, int left, int right) { return inkIn(picture, QRect(QPoint(left, y), QPoint(right, y)), background); };
    QRect grown = box;
    // Enough for a glyph the reader cut short, never a neighbour a space away.
    const int reach = std::max(2, box.height() / 4);
    const auto upAndDown = [&] {
        for (int step = 0; step < reach && inkInRow(grown.top() - 1, grown.left(), grown.right()); ++step) grown.setTop(grown.top() - 1);
        for (int step = 0; step < reach && inkInRow(grown.bottom() + 1, grown.left(), grown.right()); ++step) grown.setBottom(grown.bottom() + 1);
    };
    // Up and down first: a descender's hook (j, g) reaches past the letters' sides.
    upAndDown();
    for (int step = 0; step < reach && inkInColumn(grown.left() - 1, grown.top(), grown.bottom()); ++step) grown.setLeft(grown.left() - 1);
    for (int step = 0; step < reach && inkInColumn(grown.right() + 1, grown.top(), grown.bottom()); ++step) grown.setRight(grown.right() + 1);
    upAndDown();
    return grown;
}

// Kinds found over several tokens, their groups of digits apart.
bool spansTokens(Kind kind)
{
    return kind == Kind::CardNumber || kind == Kind::Iban || kind == Kind::Phone || kind == Kind::Token;
}

// What has been found, each with the token it starts at (for the reading
// order) and, when it lies in one token, where in it: a value its name
// introduces can then take over the pieces found in it.
struct Place {
    static constexpr std::size_t kSeveral = std::size_t(-1);
    std::size_t token = kSeveral;
    Span span{};
};

struct Found {
    std::vector<Finding> findings;
    std::vector<std::size_t> firstToken;
    std::vector<Place> places;
    std::vector<bool> dropped;

    void keep(std::size_t at, Finding finding, Place place = {})
    {
        findings.push_back(std::move(finding));
        firstToken.push_back(at);
        places.push_back(place);
        dropped.push_back(false);
    }

    // In reading order, each grown to its ink; what was taken over left out.
    [[nodiscard]] std::vector<Finding> inReadingOrder(const QImage& picture) const
    {
        std::vector<std::size_t> byPlace;
        for (std::size_t k = 0; k < findings.size(); ++k) {
            if (!dropped[k]) byPlace.push_back(k);
        }
        // Within a token by where in it.
        std::stable_sort(byPlace.begin(), byPlace.end(), [&](std::size_t a, std::size_t b) {
            return std::pair(firstToken[a], places[a].span.from) < std::pair(firstToken[b], places[b].span.from);
        });
        std::vector<Finding> ordered;
        for (const std::size_t k : byPlace) {
            ordered.push_back(findings[k]);
            ordered.back().box = grownToInk(ordered.back().box, picture);
        }
        return ordered;
    }
};

// The first token that `box` covers.
std::size_t firstTokenIn(const std::vector<Token>& tokens, const QRect& box)
{
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].box().intersects(box)) return i;
    }
    return 0;
}

// The lines of a private key, from its BEGIN line to its END line.
void findKeyBlocks(const std::vector<Token>& tokens, Found& found, std::vector<bool>& used)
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
    // Made to be shared: what a public key's or a certificate's block holds is no secret.
    static const QRegularExpression beginPublic(QStringLiteral(R"(BEGIN.*(PUBLIC\s*KEY|CERTIFICATE))"));
    static const QRegularExpression endPublic(QStringLiteral(R"(END.*(PUBLIC\s*KEY|CERTIFICATE))"));
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        if (beginPublic.match(lineText(it->first)).hasMatch()) {
            for (auto at = it; at != lines.end() && at->first - it->first <= 100; ++at) {
                for (const std::size_t i : at->second) used[i] = true;
                it = at;
                if (endPublic.match(lineText(at->first)).hasMatch()) break;
            }
            continue;
        }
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
        found.keep(firstTokenIn(tokens, box), {Kind::PrivateKey, lineText(it->first).simplified(), box});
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

// Where a value glued to its name ends: at the next field of a query, a
// list or an object, or at its closing quote.
int valueEnd(const QString& text, int from)
{
    if (from < text.size() && (text[from] == QLatin1Char('"') || text[from] == QLatin1Char('\''))) {
        const int close = int(text.indexOf(text[from], from + 1));
        return close < 0 ? int(text.size()) : close + 1;
    }
    static const QString ends = QStringLiteral("&;,\"'}])");
    int end = from;
    while (end < text.size() && !ends.contains(text[end])) ++end;
    return end;
}

// The name just before `at`: `password` in `…&password=`, `"api_key"` in `{"api_key":`.
QString nameEndingAt(const QString& text, int at)
{
    int end = at;
    while (end > 0 && (text[end - 1] == QLatin1Char('"') || text[end - 1] == QLatin1Char('\''))) --end;
    int start = end;
    while (start > 0 && (text[start - 1].isLetterOrNumber() || QStringLiteral("_-.").contains(text[start - 1]))) --start;
    return text.mid(start, end - start);
}

// The token to the right of `i` on its row: the next on its line, or, for a
// label whose value stands in a column of its own, the nearest beside it.
std::optional<std::size_t> besideOnTheRow(const std::vector<Token>& tokens, std::size_t i)
{
    if (i + 1 < tokens.size() && tokens[i + 1].line == tokens[i].line) return i + 1;
    const QRect label = tokens[i].box();
    std::optional<std::size_t> nearest;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const QRect box = tokens[k].box();
        const int overlap = std::min(box.bottom(), label.bottom()) - std::max(box.top(), label.top()) + 1;
        if (k == i || box.left() <= label.right() || overlap * 2 < std::min(box.height(), label.height())) continue;
        if (box.left() - label.right() > 30 * label.height()) continue;
        if (!nearest || box.left() < tokens[*nearest].box().left()) nearest = k;
    }
    return nearest;
}

// The value under a label that stands alone on its line, as a form or a
// password manager shows it: the next line's first token, left-aligned with it.
std::optional<std::size_t> underTheLabel(const std::vector<Token>& tokens, std::size_t i)
{
    const QRect label = tokens[i].box();
    // A form's label, not a name in code or a file whose value is gone (redacted, say).
    if (tokens[i].text.endsWith(QLatin1Char('=')) || tokens[i].text.contains(QLatin1Char('_'))) return std::nullopt;
    const bool alone = (i == 0 || tokens[i - 1].line != tokens[i].line || tokens[i - 1].box().right() < label.left() - 3 * label.height()) &&
                       (i + 1 >= tokens.size() || tokens[i + 1].line != tokens[i].line);
    if (!alone) return std::nullopt;
    for (std::size_t k = i + 1; k < tokens.size(); ++k) {
        const QRect box = tokens[k].box();
        if (box.top() > label.bottom() + 2 * label.height()) break;
        if (tokens[k].line == tokens[i].line || box.top() <= label.bottom() - label.height() / 2) continue;
        if (std::abs(box.left() - label.left()) > label.height()) continue;
        // Another label or assignment is no value.
        const QString& text = tokens[k].text;
        static const QRegularExpression assignment(QStringLiteral(R"(^[A-Z0-9_\\]+=|=[^=])"));
        if (text.endsWith(QLatin1Char(':')) || assignment.match(text).hasMatch()) return std::nullopt;
        return k;
    }
    return std::nullopt;
}

// A value a name introduces: in the token itself (`password=…`,
// `"api_key":"…"`, `…?user=a&token=…`, `-p'…'`), or in the next one
// (`secret: …`, `Bearer …`, `KEY = …`, "the password is …", a label's column).
std::vector<std::pair<std::size_t, Span>> namedValues(const std::vector<Token>& tokens, std::size_t i)
{
    std::vector<std::pair<std::size_t, Span>> values;
    const QString& text = tokens[i].text;
    const auto add = [&](std::size_t at, Span span) {
        span = trimmedSpan(tokens[at].text, span);
        if (span.to > span.from) values.emplace_back(at, span);
    };
    // A password given to a database client: -p'…'.
    if (text.size() > 4 && text.startsWith(QStringLiteral("-p")) && (text[2] == QLatin1Char('\'') || text[2] == QLatin1Char('"'))) {
        add(i, {2, valueEnd(text, 2)});
    }
    bool glued = false;
    for (int at = 0; at < text.size(); ++at) {
        if (text[at] != QLatin1Char('=') && text[at] != QLatin1Char(':')) continue;
        if (at + 1 >= text.size()) break;
        glued = true;
        if (namesASecret(nameEndingAt(text, at))) add(i, {at + 1, valueEnd(text, at + 1)});
    }
    if (glued) return values;
    // The name alone (its separator at its end, or none: `Bearer`), the value after it.
    const QString name = text.endsWith(QLatin1Char('=')) || text.endsWith(QLatin1Char(':')) ? text.chopped(1) : text;
    if (!namesASecret(name)) return values;
    // Between the name and its value: `=`, `:`, or a sentence's "is".
    static const QRegularExpression between(QStringLiteral("^(=|:|->|is|was|ist|lautet)$"), QRegularExpression::CaseInsensitiveOption);
    std::optional<std::size_t> next = besideOnTheRow(tokens, i);
    if (next && *next == i + 1 && between.match(tokens[*next].text).hasMatch()) next = besideOnTheRow(tokens, *next);
    if (!next) next = underTheLabel(tokens, i);
    if (next) add(*next, {0, valueEnd(tokens[*next].text, 0)});
    return values;
}

// Words a long hex run stands beside when it is a commit or a checksum, not a key.
bool namesAHash(const QString& name)
{
    static const QRegularExpression hash(QStringLiteral(R"(^(commit|sha\d*|md5|hash|checksum|digest|revision|rev|etag|sum|build|id)[:=]?$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return hash.match(QString(name).remove(QLatin1Char('"')).remove(QLatin1Char('\''))).hasMatch();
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

// Groups of digits and the user's phrases, over several tokens on a line, the longest first.
void findGroups(const std::vector<Token>& tokens, const OwnWords& ownWords, Found& found, std::vector<bool>& used)
{
    constexpr std::size_t kLongest = 8;
    const std::size_t longest = std::max<std::size_t>(kLongest, std::size_t(ownWords.longest()));
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (used[i]) continue;
        for (std::size_t n = std::min(longest, tokens.size() - i); n >= 2; --n) {
            if (!closeOnALine(tokens, i, n) || std::any_of(used.begin() + qsizetype(i), used.begin() + qsizetype(i + n), [](bool u) { return u; })) {
                continue;
            }
            QString text = joined(tokens, i, n);
            QRect box = boxOf(tokens, i, n);
            std::optional<Kind> kind = classify(text);
            // Its first group glued to a name: SUPPORT_PHONE="+1 (415) 256-1399".
            const int glue = int(std::max({tokens[i].text.lastIndexOf(QLatin1Char('=')), tokens[i].text.lastIndexOf(QLatin1Char(':')),
                                           tokens[i].text.lastIndexOf(QLatin1Char('"')), tokens[i].text.lastIndexOf(QLatin1Char('\''))}));
            if (!kind && glue >= 0 && glue < tokens[i].text.size() - 1) {
                const QString rest = text.mid(glue + 1);
                if ((kind = classify(rest))) {
                    text = rest;
                    while (!text.isEmpty() && QStringLiteral("\"'`,;").contains(text.back())) text.chop(1);
                    box = tokens[i].boxOf(glue + 1, int(tokens[i].text.size())) | boxOf(tokens, i + 1, n - 1);
                }
            }
            if (kind && !spansTokens(*kind)) kind.reset();
            // Part of a longer number (an account's, say), not a phone number of its own.
            if (kind == Kind::Phone && i > 0 && closeOnALine(tokens, i - 1, 2) &&
                std::all_of(tokens[i - 1].text.begin(), tokens[i - 1].text.end(), [](QChar c) { return c.isDigit(); })) {
                kind.reset();
            }
            if (!kind && ownWords.matches(text)) kind = Kind::OwnWord;
            if (!kind) continue;
            found.keep(i, {*kind, text, box});
            std::fill(used.begin() + qsizetype(i), used.begin() + qsizetype(i + n), true);
            break;
        }
    }
}

// Each token not yet taken, whole or in its parts.
void findInTokens(const std::vector<Token>& tokens, const OwnWords& ownWords, Found& found, std::vector<bool>& used)
{
    // An SSH public key's body, after its type: made to be shared.
    static const QRegularExpression publicKeyType(QStringLiteral(R"(^(ssh-(rsa|ed25519|dss)|ecdsa-sha2-\S+|sk-(ssh|ecdsa)-\S+)$)"));
    static const QRegularExpression publicKeyBody(QStringLiteral(R"(^AAAA(B3NzaC1|C3NzaC1|E2VjZHNh))"));
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (used[i]) continue;
        const Token& token = tokens[i];
        const QString& previous = i > 0 && tokens[i - 1].line == token.line ? tokens[i - 1].text : QString();
        const bool besideAHash = namesAHash(previous) || endsInAHashName(nameBefore(previous, int(previous.size())));
        const bool publicKey = publicKeyType.match(previous).hasMatch();
        std::vector<Span> taken;
        for (const Span& raw : partsOf(token.text)) {
            const Span part = trimmedSpan(token.text, raw);
            if (part.to - part.from < 3) continue;
            if (std::any_of(taken.begin(), taken.end(), [&](const Span& t) { return part.from < t.to && t.from < part.to; })) continue;
            QString text = token.text.mid(part.from, part.to - part.from);
            std::optional<Kind> kind = classify(text);
            // A character the reader guessed at its end, or a value's own dash.
            if (!kind && text.size() > 8 && QStringLiteral("-_.").contains(text.back())) {
                if ((kind = classify(text.chopped(1)))) text.chop(1);
            }
            if (kind.value_or(Kind::OwnWord) == Kind::Token) {
                // Public, or a digest beside its name, unless a service's key.
                const QString glued = nameBefore(token.text, part.from);
                const bool hash = (besideAHash || namesAHash(glued) || endsInAHashName(glued)) && !isServiceToken(text);
                if (hash || publicKey || publicKeyBody.match(text).hasMatch()) kind.reset();
            }
            if (!kind && ownWords.matches(text)) kind = Kind::OwnWord;
            if (!kind) continue;
            // With the punctuation around it: the reader's box of a last letter
            // can lie partly in the comma's after it.
            found.keep(i, {*kind, text, token.boxOf(raw.from, raw.to)}, {i, raw});
            taken.push_back(part);
        }
        if (!taken.empty()) used[i] = true;
    }
}

// Values that a secret's name introduces, found whole: over the pieces found
// of them, which they take the place (and the kind) of. Not in a group.
void takeNamedValues(const std::vector<Token>& tokens, const std::vector<bool>& grouped, Found& found)
{
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        for (const auto& [at, value] : namedValues(tokens, i)) {
            const Span span = value;  // copied: clang 14 lets no lambda take a structured binding
            if (grouped[at]) continue;
            const Token& holder = tokens[at];
            const QString text = holder.text.mid(span.from, span.to - span.from);
            // A service's prefix on a value too short for that service: a stand-in.
            if (!looksRandom(text) || (startsLikeAServiceToken(text) && !isServiceToken(text))) continue;
            std::vector<std::size_t> pieces;
            for (std::size_t k = 0; k < found.findings.size(); ++k) {
                const Place& place = found.places[k];
                if (found.dropped[k] || place.token != at || place.span.to <= span.from || span.to <= place.span.from) continue;
                pieces.push_back(k);
            }
            // Found whole already: kept as it was found.
            if (std::any_of(pieces.begin(), pieces.end(), [&](std::size_t k) { return span.inside(found.places[k].span); })) continue;
            Span whole = span;
            for (const std::size_t k : pieces) {
                whole = {std::min(whole.from, found.places[k].span.from), std::max(whole.to, found.places[k].span.to)};
                found.dropped[k] = true;
            }
            const Kind kind = pieces.empty() ? Kind::Password : found.findings[pieces.front()].kind;
            found.keep(at, {kind, text, holder.boxOf(whole.from, whole.to)}, {at, whole});
        }
    }
}

}  // namespace

std::vector<Finding> find(const TextRecognition::Result& read, const Context& context)
{
    const std::vector<Token> tokens = tokensOf(read, context.picture);
    Found found;
    std::vector<bool> used(tokens.size(), false);
    findKeyBlocks(tokens, found, used);
    findGroups(tokens, context.ownWords, found, used);
    const std::vector<bool> grouped = used;
    findInTokens(tokens, context.ownWords, found, used);
    takeNamedValues(tokens, grouped, found);
    return found.inReadingOrder(context.picture);
}

}  // namespace pexiltrove::PrivateText
