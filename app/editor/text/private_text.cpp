#include "editor/text/private_text.h"

#include <QCoreApplication>
#include <QHash>
#include <QHostAddress>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace pexiltrove::PrivateText {

namespace {

// Where a digit belongs, what a reader takes for one.
QString digitsForgiven(QString text)
{
    for (QChar& c : text) {
        switch (c.unicode()) {
        case 'O': case 'o': case 'D': case '@': c = QLatin1Char('0'); break;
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
    // The loopback and the "any" address are the same on every machine.
    const bool any = m.captured(1) == QStringLiteral("0") && m.captured(2) == m.captured(1) && m.captured(3) == m.captured(1) && m.captured(4) == m.captured(1);
    return m.captured(1) != QStringLiteral("127") && !any;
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
    // Groups read with a letter for a digit: l for 1, O for 0.
    for (QChar& c : address) {
        if (c == QLatin1Char('l') || c == QLatin1Char('I')) c = QLatin1Char('1');
        else if (c == QLatin1Char('O') || c == QLatin1Char('o') || c == QLatin1Char('@')) c = QLatin1Char('0');
    }
    QHostAddress parsed;
    return parsed.setAddress(address) && parsed.protocol() == QAbstractSocket::IPv6Protocol && !parsed.isLoopback() &&
           parsed != QHostAddress(QHostAddress::AnyIPv6);
}

bool isSecretUrl(const QString& t)
{
    static const QRegularExpression credentials(QStringLiteral(R"(^[a-zA-Z][a-zA-Z0-9+.\-]*://[^/\s:@]+:[^/\s@]+@)"));
    static const QRegularExpression secretQuery(QStringLiteral(
        R"([?&#](access_token|refresh_token|id_token|token|api_key|apikey|key|secret|client_secret|password|passwd|pwd|sig|signature|x-amz-signature|auth|code|session|sessionid)=[^&\s]{6,})"),
        QRegularExpression::CaseInsensitiveOption);
    // A chat service's incoming hook carries its secret in its path.
    static const QRegularExpression hookPath(QStringLiteral(
        R"(^https?://(hooks\.slack\.com/(services|workflows)/[A-Za-z0-9/_\-]{20,}|discord(app)?\.com/api/webhooks/\d+/[A-Za-z0-9_\-]{20,}|[a-z0-9\-]+\.webhook\.office\.com/\S{20,}))"));
    if (!t.contains(QStringLiteral("://")) && !t.startsWith(QStringLiteral("www."))) return false;
    return credentials.match(t).hasMatch() || secretQuery.match(t).hasMatch() || hookPath.match(t).hasMatch();
}

// The keys and tokens of well-known services, by their prefixes and lengths.
bool serviceToken(const QString& t)
{
    static const QRegularExpression prefixed(QStringLiteral(
        "^("
        // Code hosts and package registries.
        R"(gh[pousr]_[A-Za-z0-9]{30,40}|github_pat_[A-Za-z0-9_]{40,}|glpat-[A-Za-z0-9_\-]{20,}|gl(dt|rt|ptt|soat)-[A-Za-z0-9_\-]{20,})"
        R"(|npm_[A-Za-z0-9]{30,}|pypi-AgE[A-Za-z0-9_\-]{40,}|dckr_pat_[A-Za-z0-9_\-]{20,})"
        // Payment.
        R"(|(sk|rk)_(live|test)_[A-Za-z0-9]{16,}|pk_(live|test)_[A-Za-z0-9]{16,}|whsec_[A-Za-z0-9]{24,}|sq0(atp|csp)-[A-Za-z0-9_\-]{20,})"
        // Chat and mail.
        R"(|xox[abposre]-[A-Za-z0-9\-]{10,}|xapp-\d-[A-Za-z0-9\-]{20,}|SG\.[A-Za-z0-9_\-]{16,}\.[A-Za-z0-9_\-]{16,})"
        R"(|key-[0-9a-zA-Z]{32}|\d{8,10}:AA[A-Za-z0-9_\-]{31,35})"
        R"(|(SK|AC)[0-9a-fA-F]{32})"
        // Cloud.
        R"(|(AKIA|ASIA|AGPA|AIDA|AROA|ANPA|ANVA|AIPA)[0-9A-Z]{16}|AIza[0-9A-Za-z_\-]{30,}|ya29\.[0-9A-Za-z_\-]{20,})"
        R"(|do[opr]_v1_[a-f0-9]{40,}|shp(at|ss|ca|pa)_[a-fA-F0-9]{32}|sbp_[a-f0-9]{40}|dp\.(pt|st|sa)\.[A-Za-z0-9]{30,})"
        // AI providers and other developer services.
        R"(|sk-ant-[A-Za-z0-9_\-]{20,}|sk-proj-[A-Za-z0-9_\-]{20,}|sk-[A-Za-z0-9]{20,}|hf_[A-Za-z0-9]{30,}|r8_[A-Za-z0-9]{30,})"
        R"(|lin_api_[A-Za-z0-9]{30,}|secret_[A-Za-z0-9]{40,}|PMAK-[a-f0-9]{20,}-[a-f0-9]{20,}|ATATT[A-Za-z0-9_\-=]{40,}|sntrys_[A-Za-z0-9_\-=]{40,})"
        ")$"));
    if (!prefixed.match(t).hasMatch()) return false;
    // What follows its prefix, made of one repeated letter, stands in for a key.
    const int cut = std::max(int(t.lastIndexOf(QLatin1Char('_'))), int(t.lastIndexOf(QLatin1Char('-'))));
    return !isPlaceholder(cut > 0 && cut < t.size() - 8 ? t.mid(cut + 1) : t.mid(4));
}

// The start of a well-known service's key, whatever follows.
bool hasServicePrefix(const QString& t)
{
    static const QRegularExpression prefix(QStringLiteral(
        R"(^(gh[pousr]_|github_pat_|glpat-|npm_|pypi-|dckr_pat_|(sk|rk|pk)_(live|test)_|whsec_|xox[abposre]-|SG\.|sk-ant-|sk-proj-|hf_|r8_|lin_api_|AIza|ya29\.|do[opr]_v1_|shp(at|ss|ca|pa)_|sbp_))"));
    return prefix.match(t).hasMatch();
}

bool isToken(const QString& t)
{
    if (serviceToken(t)) return true;
    if (isPlaceholder(t)) return false;
    // A JSON web token: three Base64url parts, the first a JSON object.
    static const QRegularExpression jwt(QStringLiteral(R"(^eyJ[A-Za-z0-9_\-]{8,}\.eyJ[A-Za-z0-9_\-]{8,}\.[A-Za-z0-9_\-]{8,}$|^eyJ[A-Za-z0-9_\-]{8,}\.[A-Za-z0-9_\-]{8,}\.[A-Za-z0-9_\-]{8,}$)"));
    if (jwt.match(t).hasMatch()) return true;
    // Long runs: hex of 32 or more, or Base64 of 32 or more with upper, lower and digits mixed.
    static const QRegularExpression hex(QStringLiteral(R"(^(0x)?[0-9a-fA-F]{32,}$)"));
    static const QRegularExpression base64(QStringLiteral(R"(^[A-Za-z0-9+/_\-]{32,}={0,2}$)"));
    if (hex.match(t).hasMatch()) return true;
    // A character or two the reader took for another: @ for 0, ] or | for l.
    QString read = t;
    if (t.size() >= 40 && t.count(QLatin1Char('@')) + t.count(QLatin1Char(']')) + t.count(QLatin1Char('[')) + t.count(QLatin1Char('|')) <= 2) {
        read.replace(QLatin1Char('@'), QLatin1Char('0')).replace(QLatin1Char(']'), QLatin1Char('l')).replace(QLatin1Char('['), QLatin1Char('l')).replace(QLatin1Char('|'), QLatin1Char('l'));
    }
    if (base64.match(read).hasMatch()) {
        static const QRegularExpression upper(QStringLiteral("[A-Z]")), lower(QStringLiteral("[a-z]")), digit(QStringLiteral("[0-9]"));
        return read.contains(upper) && read.contains(lower) && read.contains(digit);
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
    // All one digit stands in for a number (0000 0000 …); a test card's (4111 1111 …) is kept.
    if (digits.size() < 13 || digits.size() > 19 || digits.count(digits[0]) == digits.size()) return false;
    // A card number is written whole or in groups of four (Amex: 4-6-5).
    const QStringList groups = t.split(QRegularExpression(QStringLiteral("[ \\-]")), Qt::SkipEmptyParts);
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
    if (digits.size() < 8 || digits.size() > 15 || digits.count(digits[0]) == digits.size()) return false;
    // Dates, times, versions and plain numbers are not phone numbers: a phone
    // number starts with + or 0, or is grouped by spaces, dashes or brackets.
    static const QRegularExpression date(QStringLiteral(R"(^\d{1,4}[./\-]\d{1,2}[./\-]\d{1,4}$)"));
    if (date.match(t).hasMatch()) return false;
    const bool international = t.startsWith(QLatin1Char('+')) || t.startsWith(QStringLiteral("00"));
    const bool grouped = t.contains(QLatin1Char(' ')) || t.contains(QLatin1Char('-')) || t.contains(QLatin1Char('('));
    return international || (t.startsWith(QLatin1Char('0')) && digits.size() >= 9) || (grouped && t.startsWith(QLatin1Char('(')));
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
    // A second factor's secret as set-up pages show it: Base32 in groups of four.
    static const QRegularExpression base32Groups(QStringLiteral("^([A-Z2-7]{4} ){5,}[A-Z2-7]{2,4}$"));
    static const QRegularExpression digit(QStringLiteral("[2-7]"));
    if (base32Groups.match(t).hasMatch() && t.count(digit) >= 2) return Kind::Token;
    if (isCardNumber(t)) return Kind::CardNumber;
    if (isIban(t)) return Kind::Iban;
    // A phone number may start with its area code in brackets: (555) 745-7025.
    if (isPhone(t) || isPhone(given.trimmed())) return Kind::Phone;
    return std::nullopt;
}

bool isServiceToken(const QString& text)
{
    return serviceToken(text);
}

bool startsLikeAServiceToken(const QString& text)
{
    return hasServicePrefix(text);
}

bool isPlaceholder(const QString& given)
{
    const QString value = given.trimmed();
    if (value.isEmpty()) return true;
    // One character over and over, or nearly: XXXX…, ****, 0000….
    QHash<QChar, int> counts;
    int most = 0;
    for (const QChar c : value) most = std::max(most, ++counts[c.toLower()]);
    if (value.size() >= 4 && most * 10 >= value.size() * 7) return true;
    static const QRegularExpression stands(QStringLiteral(
        R"(^<[^<>]*>$|^\$\{?[A-Z_]+\}?$|^\{\{.*\}\}$|change_?me|your[_\-]?([a-z]+[_\-]?)?(key|token|secret|password)|placeholder|redacted|^x{3,}|x{6,}$|dummy|^example$|EXAMPLE(KEY)?$|^(test|sample)[_\-]?(key|token|secret)$)"),
        QRegularExpression::CaseInsensitiveOption);
    return stands.match(value).hasMatch();
}

bool looksRandom(const QString& given)
{
    const QString value = given.trimmed();
    if (value.size() < 8 || value.size() > 400 || isPlaceholder(value) || value.contains(QLatin1Char(' '))) return false;
    // A word or two of a language: letters only, one case, or a capital first.
    static const QRegularExpression plain(QStringLiteral(R"(^[A-Za-z][a-z]+([_\-][A-Za-z][a-z]+)*$)"));
    // A name made of words: API_KEY, ANTHROPIC_API_KEY, orders-api.
    static const QRegularExpression identifier(QStringLiteral(R"(^([A-Z]+|[a-z]+|[A-Z][a-z]+)([_\-.]([A-Z]+|[a-z]+|[A-Z][a-z]+))*$)"));
    if (identifier.match(value).hasMatch()) return false;
    if (plain.match(value).hasMatch()) return false;
    int classes = 0;
    for (const char* set : {"[a-z]", "[A-Z]", "[0-9]", "[^A-Za-z0-9]"}) {
        if (value.contains(QRegularExpression(QString::fromLatin1(set)))) ++classes;
    }
    // Characters varied as a machine makes them: bits a character, by how often each comes.
    QHash<QChar, int> counts;
    for (const QChar c : value) ++counts[c];
    double bits = 0;
    for (const int n : counts) {
        const double p = double(n) / value.size();
        bits -= p * std::log2(p);
    }
    return classes >= 2 && bits >= std::min(3.0, std::log2(double(value.size())) - 0.6);
}

bool namesASecret(const QString& given)
{
    QString name = given.trimmed();
    name.remove(QRegularExpression(QStringLiteral(R"(^["'`$]+|["'`]+$)")));
    if (name.isEmpty() || name.size() > 60) return false;
    // Its words, however it is written: DB_PASSWORD, apiKey, "client-secret".
    name.replace(QRegularExpression(QStringLiteral("([a-z0-9])([A-Z])")), QStringLiteral("\\1_\\2"));
    const QStringList parts = name.toLower().split(QRegularExpression(QStringLiteral("[^a-z0-9]+")), Qt::SkipEmptyParts);
    static const QStringList alone{QStringLiteral("password"), QStringLiteral("passwd"), QStringLiteral("pass"), QStringLiteral("pwd"),
                                   QStringLiteral("passphrase"), QStringLiteral("secret"), QStringLiteral("secrets"), QStringLiteral("token"),
                                   QStringLiteral("apikey"), QStringLiteral("credential"), QStringLiteral("credentials"), QStringLiteral("auth"),
                                   QStringLiteral("authorization"), QStringLiteral("bearer"), QStringLiteral("dsn"), QStringLiteral("session"), QStringLiteral("sessionid"),
                                   QStringLiteral("webhook"), QStringLiteral("privatekey"), QStringLiteral("key")};
    // A public key is no secret, whatever it looks like.
    if (parts.contains(QStringLiteral("public"))) return false;
    return std::any_of(parts.begin(), parts.end(), [](const QString& part) { return alone.contains(part); });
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
    case Kind::PrivateKey: return QCoreApplication::translate("PrivateText", "Private key");
    case Kind::Password: return QCoreApplication::translate("PrivateText", "Password or secret");
    case Kind::OwnWord: return QCoreApplication::translate("PrivateText", "One of your words");
    }
    return {};
}

}  // namespace pexiltrove::PrivateText
