#pragma once

#include "support/secret_screens.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

// What both sets of secret screens draw with: seeded values in the formats of
// real keys, and a sheet that records the ink of every item it draws.
namespace pexiltrove::testimages::drawing {

inline QString u(const char* utf8) { return QString::fromUtf8(utf8); }
// The parts of a braced list are evaluated left to right, the operands of '+'
// in no set order: values with several draws are joined here, so that every
// compiler makes the same ones.
QString cat(std::initializer_list<QString> parts);

inline constexpr std::string_view kDigits = "0123456789";
inline constexpr std::string_view kHex = "0123456789abcdef";
inline constexpr std::string_view kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::string_view kUpperDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr std::string_view kBase32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
inline constexpr std::string_view kBase62 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
inline constexpr std::string_view kBase64Url = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
inline constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The standard's distributions differ between libraries, so draws are a plain
// modulo over an engine whose sequence is fixed. The first set was made with
// mt19937, the second with SplitMix64: each keeps its engine, and so its values.
class Rng {
public:
    static Rng mersenne(std::uint32_t seed) { return Rng(false, seed); }
    static Rng splitMix(std::uint64_t seed) { return Rng(true, seed); }

    std::uint64_t next();
    int below(int n) { return int(next() % std::uint64_t(n)); }
    QString from(std::string_view alphabet, int count);
    // `count` digits, the first never 0.
    QString digits(int count);
    QByteArray bytes(int count);
    QString pick(const QStringList& list) { return list.at(below(int(list.size()))); }

private:
    Rng(bool splitMix, std::uint64_t seed) : splitMix_(splitMix), mersenne_(std::uint32_t(seed)), state_(seed) {}

    bool splitMix_;
    std::mt19937 mersenne_;
    std::uint64_t state_;
};

std::uint32_t crc32(const QByteArray& bytes);
QString base62(std::uint32_t value, int width);
QString base64(const QByteArray& bytes);
QString base64(const QString& text);
QString base64Url(const QByteArray& bytes);

QString awsAccessKey(Rng& r, const char* prefix);
QString awsSecretKey(Rng& r);
// GitHub's classic tokens end in a CRC-32 of their random body.
QString githubToken(Rng& r, const char* prefix);
QString githubPat(Rng& r, int firstLength);
QString gitlabToken(Rng& r);
QString npmToken(Rng& r);
QString sendgridKey(Rng& r);
QString twilioKey(Rng& r);
QString googleApiKey(Rng& r);
QString openaiProjectKey(Rng& r);
QString anthropicKey(Rng& r);
QString huggingFaceToken(Rng& r);
QString opaque(Rng& r, int length);
QString hex(Rng& r, int length);
// An HS256 token around `payload`, its signature drawn.
QString jwt(Rng& r, const QByteArray& payload);

int luhnDigit(const QString& payload);
QString grouped(const QString& text, std::initializer_list<int> sizes, const QString& separator = u(" "));
QString fours(const QString& text);
// An IBAN of `country` around `bban`: its check digits right, or when `valid`
// is false what `wrong` makes of them.
QString iban(const QString& country, const QString& bban, bool valid, int (*wrong)(int check));

QString octet(Rng& r);
// `prefix` filled up with drawn bytes to four.
QString ipv4(Rng& r, const QString& prefix);
QString hexGroup(Rng& r);
QString ipv6(Rng& r, const QString& prefix, int groups);
QString uuid(Rng& r);

namespace kind {
inline const QString awsAccess = u("aws-access-key"), awsSecret = u("aws-secret-key"),
                     awsSession = u("aws-session-token"), github = u("github-token"), gitlab = u("gitlab-token"),
                     npm = u("npm-token"), pypi = u("pypi-token"), slack = u("slack-token"),
                     slackHook = u("slack-webhook"), discordHook = u("discord-webhook"), stripe = u("stripe-key"),
                     stripeWebhook = u("stripe-webhook-secret"), openai = u("openai-key"),
                     anthropic = u("anthropic-key"), huggingFace = u("huggingface-token"),
                     google = u("google-api-key"), sendgrid = u("sendgrid-key"), twilio = u("twilio-key"),
                     telegram = u("telegram-bot-token"), jwt = u("jwt"), privateKey = u("private-key"),
                     passwordUrl = u("password-url"), tokenUrl = u("token-url"), sentryDsn = u("sentry-dsn"),
                     email = u("email"), ipv4 = u("ipv4"), ipv6 = u("ipv6"), card = u("card"), iban = u("iban"),
                     phone = u("phone"), passwordValue = u("password-assignment"),
                     apiKeyValue = u("api-key-assignment"), secretValue = u("secret-assignment"),
                     bearer = u("bearer-token"), sessionCookie = u("session-cookie"),
                     kubeSecret = u("kubernetes-secret-data"), registryAuth = u("registry-auth"),
                     totp = u("totp-secret");
}  // namespace kind

namespace miss {
inline const QString repeated = u("near-miss: placeholder of one repeated letter");
inline const QString placeholder = u("near-miss: placeholder text, not a value");
inline const QString defaultPassword = u("near-miss: the default a template ships, known to all");
inline const QString masked = u("near-miss: already masked");
inline const QString docsExample = u("near-miss: the example key printed in the provider's documentation");
inline const QString bigVersion = u("near-miss: version number, 4000 is no address byte");
inline const QString shortVersion = u("near-miss: version number, three parts are no address");
inline const QString semver = u("near-miss: semantic version");
inline const QString version = u("near-miss: version number");
inline const QString build = u("near-miss: build number of four numbers, one above 255 is no address byte");
inline const QString dateTime = u("near-miss: date and time");
inline const QString shortCommitHash = u("near-miss: short commit hash, public in the repository");
inline const QString shortObjectHash = u("near-miss: short object hash, public in the repository");
inline const QString fullHash = u("near-miss: full commit hash, public in the repository");
inline const QString digest = u("near-miss: image digest, public in the registry");
inline const QString requestId = u("near-miss: request id, a log correlation id that opens nothing");
inline const QString objectUid = u("near-miss: object uid, names a resource and opens nothing");
inline const QString containerId = u("near-miss: container id, local and opens nothing");
inline const QString badLuhn = u("near-miss: card-like number failing the Luhn check");
inline const QString badIban = u("near-miss: IBAN-like, its check digits fail");
inline const QString tooShort = u("near-miss: token too short to be real");
inline const QString zeros = u("near-miss: all zeros");
inline const QString word = u("near-miss: the word alone, no value");
inline const QString localhost = u("near-miss: localhost, the same on every machine");
inline const QString loopback = u("near-miss: loopback address, the same on every machine");
inline const QString anyAddress = u("near-miss: the any address, listens everywhere, names no host");
inline const QString path = u("near-miss: file path");
inline const QString colour = u("near-miss: CSS colour");
inline const QString port = u("near-miss: port number");
inline const QString size = u("near-miss: size in bytes");
inline const QString order = u("near-miss: order number");
inline const QString variable = u("near-miss: variable reference, not its value");
inline const QString lastFour = u("near-miss: last four digits only");
inline const QString sshPublic = u("near-miss: SSH public key, meant to be shared");
inline const QString pemPublic = u("near-miss: PEM public key block, meant to be shared");
}  // namespace miss

// A run of text: ordinary when `kind` is empty, else an item.
struct Span {
    QString text;
    QString kind = {};
    QColor color = {};  // invalid: the sheet's ink
};
inline Span t(const QString& text, QColor color = {}) { return {text, {}, color}; }
inline Span item(const QString& kind, const QString& text, QColor color = {}) { return {text, kind, color}; }

// Coordinates are logical; at a scale above 1 the picture has more pixels, as
// a screenshot of a HiDPI screen does, and the ink is measured in its pixels.
class Sheet {
public:
    Sheet(const QString& name, int width, int height, QColor background, qreal scale = 1.0);
    void font(const QString& family, int pixelSize, QFont::Weight weight = QFont::Normal, bool italic = false);
    void ink(QColor color) { ink_ = color; }
    int advance(const QString& text) const;
    int ascent() const;
    void fill(const QRectF& rect, QColor color) { painter_->fillRect(rect, color); }
    void rounded(const QRectF& rect, qreal radius, QColor fill, QColor stroke = {});
    void circle(QPointF centre, qreal radius, QColor fill);
    void line(QPointF from, QPointF to, QColor color);

    // Draws the spans one after another from (x, baseline); returns the x after them.
    int write(int x, int baseline, const std::vector<Span>& spans);
    int write(int x, int baseline, const QString& text, QColor color = {})
    {
        return write(x, baseline, {t(text, color)});
    }
    // One item over several lines, `step` apart: its ink is the whole block.
    void block(int x, int baseline, int step, const QStringList& lines, const QString& kind, QColor color = {});
    // Breaks `text` where it would pass `width`, as a chat wraps a long link.
    QStringList wrap(const QString& text, int firstWidth, int width) const;

    SecretScreen take();

private:
    void add(const QString& kind, const QString& text, const QRect& ink);
    QRect drawMeasured(int x, int baseline, const QString& text, QColor color);

    SecretScreen screen_;
    std::optional<QPainter> painter_;
    QFont font_;
    QColor ink_ = Qt::black;
};

// The three buttons of a window's title bar, and where the first stands.
struct WindowButtons {
    QColor close, minimise, zoom;
    int left;
};
// A window's title bar with its buttons and a centred title.
void titleBar(Sheet& sheet, const WindowButtons& buttons, int width, int height, QColor bar, QColor text,
              const QString& title, const QString& family);

// Draws the screens in this order.
std::vector<SecretScreen> drawAll(std::initializer_list<SecretScreen (*)()> screens);

}  // namespace pexiltrove::testimages::drawing
