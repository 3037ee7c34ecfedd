/*
 * Finds private text in recognised words and turns each piece into a redaction. redactionsFor()
 * has the image read and hands the words to find(), which joins runs of neighbours on a line and
 * asks classify() about each run, longest first. classify() strips wrapping punctuation, then
 * tries one test after another and stops at the first match. In numbers, misread digits are put
 * right before a range or checksum is tested. Nothing is kept between calls but the compiled
 * patterns.
 */
#include "editor/text/private_text.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QRegularExpression>
#include <QStringList>

namespace pexiltrove::PrivateText {

namespace {

// Where a digit belongs, what a reader takes for one.
QString digitsForgiven(QString text)
{
    // Letters not listed stay as they are, so a text that is no number still fails the pattern or
    // checksum tried next. "4l1B" becomes "4118".
    for (QChar& c : text) {
        switch (c.unicode()) {
        case 'O': case 'o': case 'D': c = QLatin1Char('0'); break;
        case 'I': case 'l': case '|': case 'i': c = QLatin1Char('1'); break;
        case 'B': c = QLatin1Char('8'); break;
        case 'S': case 's': c = QLatin1Char('5'); break;
        case 'Z': c = QLatin1Char('2'); break;
        default: break;
        }
    }
    return text;
}

// Punctuation a sentence wraps a word in.
QString trimmed(const QString& text)
{
    // Quotes and opening brackets go from the start, while . ! ? and : go only from the end. The +
    // of a phone number is in neither set and stays.
    static const QRegularExpression edges(QStringLiteral(R"(^[\s"'‘’“”«»`(\[<{,;]+|[\s"'‘’“”«»`)\]>},;.!?:]+$)"));
    return QString(text).remove(edges);
}

bool isEmail(const QString& t)
{
    static const QRegularExpression email(QStringLiteral(R"(^[A-Za-z0-9._%+\-]+@[A-Za-z0-9\-]+(\.[A-Za-z0-9\-]+)*\.[A-Za-z]{2,}$)"));
    return email.match(t).hasMatch();
}

bool isIpv4(const QString& t)
{
    static const QRegularExpression shape(QStringLiteral(R"(^(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})(:\d{1,5})?(/\d{1,2})?$)"));
    const QRegularExpressionMatch m = shape.match(digitsForgiven(t));
    if (!m.hasMatch()) return false;
    for (int i = 1; i <= 4; ++i) {
        if (m.captured(i).toInt() > 255) return false;
    }
    return true;
}

bool isIpv6(const QString& t)
{
    QString address = t;
    if (address.startsWith(QLatin1Char('['))) address = address.mid(1).section(QLatin1Char(']'), 0, 0);
    address = address.section(QLatin1Char('/'), 0, 0);
    if (address.count(QLatin1Char(':')) < 2) return false;
    // A time (12:30:45) is no address: an address has "::" or more groups, or letters.
    static const QRegularExpression hexLetter(QStringLiteral("[a-fA-F]"));
    if (!address.contains(QStringLiteral("::")) && address.count(QLatin1Char(':')) < 4 && !address.contains(hexLetter)) {
        return false;
    }
    // The parser has the last word: "std::max" gets this far because of its "::", but is no valid
    // address.
    QHostAddress parsed;
    return parsed.setAddress(address) && parsed.protocol() == QAbstractSocket::IPv6Protocol;
}

bool isSecretUrl(const QString& t)
{
    static const QRegularExpression credentials(QStringLiteral(R"(^[a-zA-Z][a-zA-Z0-9+.\-]*://[^/\s:@]+:[^/\s@]+@)"));
    static const QRegularExpression secretQuery(QStringLiteral(
        R"([?&#](access_token|token|api_key|apikey|key|secret|password|passwd|pwd|sig|signature|auth|code|session)=[^&\s]{6,})"),
        QRegularExpression::CaseInsensitiveOption);
    if (!t.contains(QStringLiteral("://")) && !t.startsWith(QStringLiteral("www."))) return false;
    return credentials.match(t).hasMatch() || secretQuery.match(t).hasMatch();
}

bool isToken(const QString& t)
{
    static const QRegularExpression prefixed(QStringLiteral(
        R"(^(sk-[A-Za-z0-9_\-]{16,}|sk_(live|test)_[A-Za-z0-9]{16,}|[pr]k_(live|test)_[A-Za-z0-9]{16,}|gh[pousr]_[A-Za-z0-9]{20,}|github_pat_[A-Za-z0-9_]{20,}|glpat-[A-Za-z0-9_\-]{16,}|xox[abprs]-[A-Za-z0-9\-]{10,}|AKIA[0-9A-Z]{16}|AIza[0-9A-Za-z_\-]{30,}|npm_[A-Za-z0-9]{30,}|SG\.[A-Za-z0-9_\-]{16,}\.[A-Za-z0-9_\-]{16,})$)"));
    if (prefixed.match(t).hasMatch()) return true;
    // A JSON web token: three Base64url parts, the first a JSON object.
    static const QRegularExpression jwt(QStringLiteral(R"(^eyJ[A-Za-z0-9_\-]{8,}\.[A-Za-z0-9_\-]{8,}\.[A-Za-z0-9_\-]{8,}$)"));
    if (jwt.match(t).hasMatch()) return true;
    // Long runs: hex of 32 or more, or Base64 of 32 or more with upper, lower and digits mixed.
    static const QRegularExpression hex(QStringLiteral(R"(^(0x)?[0-9a-fA-F]{32,}$)"));
    // The URL-safe - and _ are allowed beside + and /, so a long path can match too, which is why
    // the mix of characters is tested as well. A hash in lower-case hex would fail that test, so
    // hex is tried first.
    static const QRegularExpression base64(QStringLiteral(R"(^[A-Za-z0-9+/_\-]{32,}={0,2}$)"));
    if (hex.match(t).hasMatch()) return true;
    if (base64.match(t).hasMatch()) {
        static const QRegularExpression upper(QStringLiteral("[A-Z]")), lower(QStringLiteral("[a-z]")), digit(QStringLiteral("[0-9]"));
        return t.contains(upper) && t.contains(lower) && t.contains(digit);
    }
    return false;
}

// Digits with the spaces or dashes a number is grouped by, misreadings forgiven; empty when not that.
QString groupedDigits(const QString& t)
{
    static const QRegularExpression shape(QStringLiteral(R"(^[0-9OoIlBS][0-9OoIlBS \-]*[0-9OoIlBS]$)"));
    if (!shape.match(t).hasMatch()) return {};
    QString digits = digitsForgiven(t);
    digits.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
    return digits;
}

bool isCardNumber(const QString& t)
{
    const QString digits = groupedDigits(t);
    if (digits.size() < 13 || digits.size() > 19) return false;
    // A card number is written whole or in groups of four (Amex: 4-6-5).
    const QStringList groups = t.split(QRegularExpression(QStringLiteral("[ \\-]")), Qt::SkipEmptyParts);
    // The groups are taken from the text as written, since the separators are gone from the
    // digits. "4111 1111 1111 1111" passes with four groups of four; a run with a two-digit group
    // is refused.
    if (groups.size() > 1 && std::any_of(groups.begin(), groups.end(), [](const QString& g) { return g.size() < 4 || g.size() > 6; })) {
        return false;
    }
    return luhnValid(digits);
}

bool isIban(const QString& t)
{
    QString compact = t;
    compact.remove(QLatin1Char(' '));
    // Two letters, two check digits and 11 to 30 more make 15 to 34 characters, the range
    // ibanValid() accepts.
    static const QRegularExpression shape(QStringLiteral(R"(^[A-Z]{2}[0-9OIlBS]{2}[A-Z0-9a-z]{11,30}$)"));
    if (!shape.match(compact).hasMatch()) return false;
    // The text is tried as read first, since an account part may hold real letters. In the second
    // try the country code is kept out of digitsForgiven(), which would turn ES into E5, and upper
    // case comes last, because l is read as 1 but L is not.
    if (ibanValid(compact.toUpper())) return true;
    // Most countries' account parts are digits: read them so.
    return ibanValid(compact.left(2) + digitsForgiven(compact.mid(2)).toUpper());
}

bool isPhone(const QString& t)
{
    static const QRegularExpression shape(QStringLiteral(R"(^(\+|00)?[0-9(][0-9 ()\-./]{6,}[0-9]$)"));
    if (!shape.match(t).hasMatch()) return false;
    QString digits = t;
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digits.size() < 8 || digits.size() > 15) return false;
    // Dates, times, versions and plain numbers are not phone numbers: a phone
    // number starts with + or 0, or is grouped by spaces, dashes or brackets.
    static const QRegularExpression date(QStringLiteral(R"(^\d{1,4}[./\-]\d{1,2}[./\-]\d{1,4}$)"));
    if (date.match(t).hasMatch()) return false;
    const bool international = t.startsWith(QLatin1Char('+')) || t.startsWith(QStringLiteral("00"));
    const bool grouped = t.contains(QLatin1Char(' ')) || t.contains(QLatin1Char('-')) || t.contains(QLatin1Char('('));
    // After a single 0 nine digits are asked for: "030 1234567" has ten and passes, "01234567" has
    // eight and does not.
    return international || (t.startsWith(QLatin1Char('0')) && digits.size() >= 9) || (grouped && t.startsWith(QLatin1Char('(')));
}

// Words i to i + n - 1 on one line with gaps no wider than a letter or two.
bool closeTogether(const std::vector<TextRecognition::Word>& words, std::size_t i, std::size_t n)
{
    for (std::size_t k = 1; k < n; ++k) {
        const QRect& before = words[i + k - 1].box;
        const QRect& after = words[i + k].box;
        // Boxes 16 and 20 pixels high may lie 14 apart. Overlapping boxes give a negative gap and
        // pass.
        if (after.left() - before.right() > std::max(before.height(), after.height()) * 0.7) return false;
    }
    return true;
}

}  // namespace

bool luhnValid(const QString& digits)
{
    // Without this an empty text would have the sum 0 and pass.
    if (digits.isEmpty()) return false;
    int sum = 0;
    bool twice = false;
    for (auto it = digits.crbegin(); it != digits.crend(); ++it) {
        if (!it->isDigit()) return false;
        int d = it->digitValue();
        if (twice) {
            d *= 2;
            // Taking 9 off equals adding the two digits of the product. For "59" the 9 counts 9
            // and the 5 counts 10 - 9 = 1, ten in all, which is valid.
            if (d > 9) d -= 9;
        }
        sum += d;
        twice = !twice;
    }
    return sum % 10 == 0;
}

bool ibanValid(const QString& compact)
{
    if (compact.size() < 15 || compact.size() > 34) return false;
    const QString moved = compact.mid(4) + compact.left(4);
    int remainder = 0;
    for (const QChar c : moved) {
        int value = 0;
        if (c.isDigit()) value = c.digitValue();
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) value = c.unicode() - 'A' + 10;
        else return false;
        // A letter stands for two decimal digits, so it shifts the remainder by 100. Reducing at
        // each step keeps the value below 9,700, where the whole number could be too long for an
        // int.
        remainder = value >= 10 ? (remainder * 100 + value) % 97 : (remainder * 10 + value) % 97;
    }
    return remainder == 1;
}

std::optional<Kind> classify(const QString& given)
{
    const QString t = trimmed(given);
    if (t.isEmpty()) return std::nullopt;
    if (!t.contains(QLatin1Char(' '))) {
        if (isEmail(t)) return Kind::Email;
        if (isSecretUrl(t)) return Kind::SecretUrl;
        if (isIpv4(t) || isIpv6(t)) return Kind::IpAddress;
        if (isToken(t)) return Kind::Token;
    }
    // The two kinds with a checksum go before the phone number, whose test is only one of shape: a
    // 15-digit number with a leading 0 that passes the Luhn check is a card number here.
    if (isCardNumber(t)) return Kind::CardNumber;
    if (isIban(t)) return Kind::Iban;
    if (isPhone(t)) return Kind::Phone;
    return std::nullopt;
}

std::vector<Finding> find(const TextRecognition::Result& result)
{
    constexpr std::size_t kLongest = 8;
    std::vector<Finding> found;
    const auto& words = result.words;
    std::size_t i = 0;
    while (i < words.size()) {
        std::size_t taken = 0;
        for (std::size_t n = std::min(kLongest, words.size() - i); n >= 1 && !taken; --n) {
            // Line numbers only grow in reading order, so comparing the two ends covers the words
            // between.
            if (words[i + n - 1].line != words[i].line) continue;
            QString text = words[i].text;
            QRect box = words[i].box;
            for (std::size_t k = 1; k < n; ++k) {
                text += QLatin1Char(' ') + words[i + k].text;
                box |= words[i + k].box;
            }
            // For "Card 4111 1111 1111 1111" no run starting at "Card" matches; from the next word
            // the run of four does, and is one finding with one box. Its text is trimmed, while
            // the box still covers any punctuation.
            if (const std::optional<Kind> kind = classify(text)) {
                found.push_back({*kind, trimmed(text), box});
                taken = n;
                break;
            }
            // A long key the reader broke in two or three: its pieces close together, joined.
            if (n > 1 && n <= 3 && closeTogether(words, i, n)) {
                QString joined;
                for (std::size_t k = 0; k < n; ++k) joined += words[i + k].text;
                if (classify(joined) == Kind::Token) {
                    found.push_back({Kind::Token, trimmed(joined), box});
                    taken = n;
                }
            }
        }
        // Matched words are stepped over, so no word is in two findings; without a match the step
        // of one keeps the loop moving.
        i += std::max<std::size_t>(taken, 1);
    }
    return found;
}

Annotations redactionsFor(const QImage& image, const QString& languages)
{
    Annotations redactions;
    for (const Finding& finding : find(TextRecognition::recognise(image, languages))) {
        // The margin is cut at the image's edge, so a word in the corner gives no box outside it.
        const QRect box = finding.box.adjusted(-3, -3, 3, 3) & image.rect();
        redactions.push_back({.kind = Annotation::Kind::Redact, .rect = QRectF(box), .color = Annotation::kRedactColor});
    }
    return redactions;
}

QString describe(Kind kind)
{
    switch (kind) {
    case Kind::Email: return QCoreApplication::translate("PrivateText", "E-mail address");
    case Kind::Phone: return QCoreApplication::translate("PrivateText", "Phone number");
    case Kind::IpAddress: return QCoreApplication::translate("PrivateText", "IP address");
    case Kind::SecretUrl: return QCoreApplication::translate("PrivateText", "Link with a password or token");
    case Kind::Token: return QCoreApplication::translate("PrivateText", "Key or token");
    case Kind::CardNumber: return QCoreApplication::translate("PrivateText", "Card number");
    case Kind::Iban: return QCoreApplication::translate("PrivateText", "IBAN");
    }
    return {};
}

}  // namespace pexiltrove::PrivateText
