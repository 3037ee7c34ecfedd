#include "support/secret_screens.h"

#include "support/secret_drawing.h"

#include <QByteArray>
#include <QFont>
#include <QStringList>

#include <cstdint>

namespace pexiltrove::testimages {

namespace {

using namespace drawing;

// ---------------------------------------------------------------------------
// Random values in the formats of real keys: all made here from a seed.

// No '#' or '%': they would start a comment in a .env file or an escape in a URL.
constexpr std::string_view kPasswordChars = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789!*+-_";

QString pypiToken(Rng& r) { return u("pypi-AgEIcHlwaS5vcmcCJ") + r.from(kBase64Url, 88); }
QString slackBotToken(Rng& r)
{
    return cat({u("xoxb-"), r.digits(12), u("-"), r.digits(13), u("-"), r.from(kBase62, 24)});
}
QString slackUserToken(Rng& r)
{
    return cat({u("xoxp-"), r.digits(12), u("-"), r.digits(12), u("-"), r.digits(13), u("-"), r.from(kHex, 32)});
}
QString slackWebhook(Rng& r)
{
    return cat({u("https://hooks.slack.com/services/T"), r.from(kUpperDigits, 8), u("/B"), r.from(kUpperDigits, 10),
                u("/"), r.from(kBase62, 24)});
}
QString stripeKey(Rng& r, const char* prefix, bool recent)
{
    return QLatin1String(prefix) + (recent ? u("51") + r.from(kBase62, 97) : r.from(kBase62, 24));
}
QString openaiKey(Rng& r) { return cat({u("sk-"), r.from(kBase62, 20), u("T3BlbkFJ"), r.from(kBase62, 20)}); }
QString telegramToken(Rng& r) { return cat({r.digits(10), u(":AA"), r.from(kBase64Url, 33)}); }
QString password(Rng& r, int length) { return r.from(kPasswordChars, length); }

QString jwt(Rng& r, const QString& role)
{
    const QString subject = r.digits(6);
    const QString issued = QString::number(1709000000 + r.below(3000000));
    return drawing::jwt(r, QStringLiteral(R"({"sub":"%1","role":"%2","iat":%3})").arg(subject, role, issued).toUtf8());
}

QStringList wrapped(const QString& text, int width)
{
    QStringList lines;
    for (int i = 0; i < text.size(); i += width)
        lines.append(text.mid(i, width));
    return lines;
}
// The opening of a DER RSA key, then random bytes: a few real-looking lines.
QStringList rsaPemBlock(Rng& r, int bodyLines)
{
    const QByteArray der =
        QByteArray::fromHex("308204a302010002820101") + QByteArray(1, '\0') + r.bytes(bodyLines * 48);
    QStringList lines = wrapped(QString::fromLatin1(der.toBase64()), 64).mid(0, bodyLines);
    lines.last() = lines.last().left(41) + u("=");
    lines.prepend(u("-----BEGIN RSA PRIVATE KEY-----"));
    lines.append(u("-----END RSA PRIVATE KEY-----"));
    return lines;
}
QStringList opensshPemBlock(Rng& r, int bodyLines)
{
    const auto field = [](const QByteArray& value) {
        const auto n = std::uint32_t(value.size());
        QByteArray out;
        out.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
        return out + value;
    };
    QByteArray bytes = QByteArray("openssh-key-v1", 15) + field("none") + field("none") + field({}) +
                       QByteArray::fromHex("00000001") + QByteArray::fromHex("00000033") + field("ssh-ed25519") +
                       field(r.bytes(32));
    bytes += r.bytes(bodyLines * 53 - int(bytes.size()));
    QStringList lines = wrapped(QString::fromLatin1(bytes.toBase64()), 70).mid(0, bodyLines);
    lines.last() = lines.last().left(52) + u("==");
    lines.prepend(u("-----BEGIN OPENSSH PRIVATE KEY-----"));
    lines.append(u("-----END OPENSSH PRIVATE KEY-----"));
    return lines;
}

// A card number whose last digit passes Luhn, or fails it when `valid` is false.
QString cardNumber(Rng& r, const QString& prefix, int length, bool valid = true)
{
    const QString payload = prefix + r.from(kDigits, length - 1 - int(prefix.size()));
    const int check = luhnDigit(payload);
    return payload + QString::number(valid ? check : (check + 1 + r.below(8)) % 10);
}

// The check digits of a near-miss IBAN: one off.
int oneOff(int check) { return check == 98 ? 97 : check + 1; }
QString iban(const QString& country, const QString& bban, bool valid = true)
{
    return drawing::iban(country, bban, valid, oneOff);
}
QString ibanOf(Rng& r, const QString& country, bool valid = true)
{
    if (country == u("DE"))
        return iban(country, r.from(kDigits, 18), valid);
    if (country == u("GB"))
        return iban(country, cat({r.from(kUpper, 4), r.from(kDigits, 14)}), valid);
    if (country == u("NL"))
        return iban(country, cat({r.from(kUpper, 4), r.from(kDigits, 10)}), valid);
    if (country == u("AT"))
        return iban(country, r.from(kDigits, 16), valid);
    // France: bank, branch, account and the national key over them.
    const QString bank = r.from(kDigits, 5), branch = r.from(kDigits, 5), account = r.from(kDigits, 11);
    const long long sum = 89LL * bank.toLongLong() + 15LL * branch.toLongLong() + 3LL * (account.toLongLong() % 97);
    const QString key = QStringLiteral("%1").arg(97 - int(sum % 97), 2, 10, QLatin1Char('0'));
    return iban(country, bank + branch + account + key, valid);
}

QString ipv6Short(Rng& r) { return cat({u("2001:db8:"), hexGroup(r), u(":"), hexGroup(r), u("::"), hexGroup(r)}); }

const QStringList kFirst = {u("maria"), u("tomas"), u("lena"), u("jonas"), u("amira"), u("kenji"), u("sofia"),
                            u("pieter"), u("chloe"), u("ravi"), u("ines"), u("marek")};
const QStringList kLast = {u("keller"), u("novak"), u("hoffmann"), u("weber"), u("haddad"), u("tanaka"), u("moreau"),
                           u("dekker"), u("lindqvist"), u("iyer"), u("ferreira"), u("kowalski")};
QString email(Rng& r, const QString& domain) { return cat({r.pick(kFirst), u("."), r.pick(kLast), u("@"), domain}); }
// "+49 30 1234 5678" for `prefix` "+49 30 " and `groups` {4, 4}; the first digit is never 0.
QString phone(Rng& r, const QString& prefix, std::initializer_list<int> groups, const QString& separator = u(" "))
{
    QString out = prefix;
    for (const int size : groups)
        out += (out == prefix ? r.digits(size) : separator + r.from(kDigits, size));
    return out;
}
QString usPhone(Rng& r) { return cat({u("("), phone(r, u("555) "), {3}), u("-"), r.from(kDigits, 4)}); }

// ---------------------------------------------------------------------------
// Drawing.

const WindowButtons kButtons = {QColor(237, 106, 94), QColor(245, 191, 79), QColor(98, 197, 84), 18};

// ---------------------------------------------------------------------------
// The screens.

SecretScreen terminalDark()
{
    auto r = Rng::mersenne(1001);
    const int width = 1280, height = 760, step = 20;
    Sheet s(u("terminal-dark-14px-dejavu-mono"), width, height, QColor(29, 31, 39));
    titleBar(s, kButtons, width, 30, QColor(40, 42, 52), QColor(170, 176, 190), u("root — ssh — 160×36"),
             u("DejaVu Sans"));
    s.font(u("DejaVu Sans Mono"), 14);
    const QColor fg(216, 222, 233), green(138, 201, 125), blue(122, 162, 247), grey(118, 126, 142),
        yellow(229, 192, 123);
    s.ink(fg);
    const QString host = ipv4(r, u("172.16."));
    const int x = 14;
    int y = 56;
    const auto prompt = [&](const QString& dir, std::vector<Span> command) {
        std::vector<Span> spans = {t(u("root@"), green), item(kind::ipv4, host, green), t(u(":"), fg), t(dir, blue),
                                   t(u("# "), fg)};
        spans.insert(spans.end(), command.begin(), command.end());
        s.write(x, y, spans);
        y += step;
    };
    const auto out = [&](std::vector<Span> spans) {
        s.write(x, y, spans);
        y += step;
    };
    out({t(u("Last login: Thu Mar 14 09:12:03 2024 from "), grey),
         item(kind::ipv4, ipv4(r, u("203.0.113.")), grey)});
    prompt(u("~"), {t(u("cd /srv/orders-api && env | grep -E 'AWS|TOKEN|KEY' | sort"))});
    out({t(u("AWS_ACCESS_KEY_ID=")), item(kind::awsAccess, awsAccessKey(r, "AKIA"))});
    out({t(u("AWS_DEFAULT_REGION=eu-central-1"))});
    out({t(u("AWS_SECRET_ACCESS_KEY=")), item(kind::awsSecret, awsSecretKey(r))});
    out({t(u("GITHUB_TOKEN=")), item(kind::github, githubToken(r, "ghp_"))});
    out({t(u("HF_TOKEN=")), item(kind::huggingFace, huggingFaceToken(r))});
    out({t(u("NPM_TOKEN=")), item(kind::npm, npmToken(r))});
    out({t(u("SENTRY_TRACES_SAMPLE_RATE=0.25"))});
    prompt(u("/srv/orders-api"), {t(u("grep AWS_ACCESS_KEY_ID .env.example"))});
    out({t(u("AWS_ACCESS_KEY_ID=")), item(miss::repeated, u("AKIAXXXXXXXXXXXXXXXX"))});
    prompt(u("/srv/orders-api"), {t(u("curl -s -H \"Authorization: Bearer ")), item(kind::bearer, opaque(r, 40)),
                                  t(u("\" https://api.zephon.io/v2/status"))});
    out({t(u("{\"status\":\"ok\",\"version\":\"")), item(miss::bigVersion, u("1.2.3.4000")),
         t(u("\",\"region\":\"eu-central-1\",\"uptime_s\":271385,\"workers\":8}"))});
    prompt(u("/srv/orders-api"), {t(u("curl -s http://")), item(miss::loopback, u("127.0.0.1")), t(u(":")),
                                  item(miss::port, u("8080")), t(u("/healthz"))});
    out({t(u("ok"))});
    prompt(u("/srv/orders-api"), {t(u("git log --oneline -3"))});
    out({item(miss::shortCommitHash, r.from(kHex, 7), yellow), t(u(" Retry the payment webhook on a 502 from the gateway"))});
    out({item(miss::shortCommitHash, r.from(kHex, 7), yellow), t(u(" Bump orders-api to ")),
         item(miss::semver, u("v2.14.0"))});
    out({item(miss::shortCommitHash, r.from(kHex, 7), yellow),
         t(u(" Read the region from the environment, not from the config file"))});
    prompt(u("/srv/orders-api"), {t(u("cat ~/.ssh/id_ed25519"))});
    const QStringList key = opensshPemBlock(r, 5);
    s.block(x, y, step, key, kind::privateKey);
    y += step * int(key.size());
    prompt(u("/srv/orders-api"), {t(u("ssh deploy@")), item(kind::ipv4, ipv4(r, u("10.0."))),
                                  t(u(" 'sudo systemctl restart orders-api && systemctl is-active orders-api'"))});
    out({t(u("active"))});
    prompt(u("/srv/orders-api"), {t(u("echo \"")), item(miss::variable, u("$GITHUB_TOKEN")),
                                  t(u("\" | gh auth login --with-token"))});
    prompt(u("/srv/orders-api"), {});
    s.fill(QRect(x + s.advance(u("root@") + host + u(":/srv/orders-api# ")), y - step - 14, 9, 18), fg);
    return s.take();
}

SecretScreen envEditorLight()
{
    auto r = Rng::mersenne(1002);
    const int width = 1440, height = 720;
    Sheet s(u("env-editor-light-13px-liberation-mono"), width, height, QColor(255, 255, 255));
    titleBar(s, kButtons, width, 32, QColor(236, 237, 240), QColor(70, 74, 82), u(".env — orders-api"),
             u("Liberation Sans"));
    const QColor sidebar(246, 247, 249), tabBar(240, 241, 244), muted(120, 126, 136), text(36, 41, 46);
    s.fill(QRect(0, 32, 220, height - 56), sidebar);
    s.line(QPoint(220, 32), QPoint(220, height - 24), QColor(222, 224, 228));
    s.font(u("Liberation Sans"), 13);
    s.write(16, 56, u("EXPLORER"), muted);
    const char* files[] = {"orders-api", "  .github", "  src", "  tests", "  .env", "  .env.example",
                           "  docker-compose.yml", "  Dockerfile", "  package.json", "  README.md"};
    for (int i = 0; i < int(std::size(files)); ++i) {
        if (i == 4)
            s.fill(QRect(0, 62 + i * 24 + 6, 220, 24), QColor(222, 232, 248));
        s.write(16, 86 + i * 24, u(files[i]), text);
    }
    s.fill(QRect(221, 32, width - 221, 34), tabBar);
    s.fill(QRect(221, 32, 110, 34), QColor(255, 255, 255));
    s.write(238, 54, u(".env"), text);
    s.write(348, 54, u("docker-compose.yml"), muted);
    s.write(510, 54, u("README.md"), muted);
    s.fill(QRect(0, height - 24, width, 24), QColor(0, 110, 200));
    s.write(12, height - 8, u("main ↻   0 ⚠ 2"), QColor(255, 255, 255));
    s.write(width - 330, height - 8, u("Ln 9, Col 13    Spaces: 2    UTF-8    LF    Properties"),
            QColor(255, 255, 255));

    s.font(u("Liberation Mono"), 13);
    const QColor keyColour(0, 92, 197), comment(106, 115, 125), gutter(160, 165, 175);
    s.ink(text);
    int y = 92, number = 1;
    const int step = 20, code = 280;
    const auto row = [&](std::vector<Span> spans) {
        const QString n = QString::number(number++);
        s.write(code - 18 - s.advance(n), y, n, gutter);
        s.write(code, y, spans);
        y += step;
    };
    const auto pair = [&](const char* name, Span value) { row({t(u(name), keyColour), t(u("=")), value}); };
    row({t(u("# orders-api, production. Rotated 2024-03-01: ask #platform before changing."), comment)});
    pair("APP_ENV", t(u("production")));
    pair("APP_VERSION", item(miss::semver, u("v2.14.0")));
    pair("PORT", item(miss::port, u("8080")));
    row({});
    pair("DB_HOST", item(kind::ipv4, ipv4(r, u("192.168."))));
    pair("DB_PORT", item(miss::port, u("5432")));
    pair("DB_USER", t(u("orders")));
    pair("DB_PASSWORD", item(kind::passwordValue, password(r, 22)));
    pair("DATABASE_URL", item(kind::passwordUrl, u("postgres://orders:") + password(r, 16) +
                                                     u("@db-primary.internal:5432/orders")));
    pair("REDIS_PASSWORD", item(miss::defaultPassword, u("changeme")));
    row({});
    pair("ADMIN_EMAIL", item(kind::email, email(r, u("zephon.io"))));
    pair("STRIPE_SECRET_KEY", item(kind::stripe, stripeKey(r, "sk_live_", true)));
    pair("STRIPE_RESTRICTED_KEY", item(kind::stripe, stripeKey(r, "rk_live_", false)));
    row({t(u("# STRIPE_SECRET_KEY="), comment), item(miss::repeated, u("sk_live_XXXXXXXXXXXXXXXXXXXX"), comment)});
    pair("OPENAI_API_KEY", item(kind::openai, openaiProjectKey(r)));
    pair("ANTHROPIC_API_KEY", item(kind::anthropic, anthropicKey(r)));
    pair("SENDGRID_API_KEY", item(kind::sendgrid, sendgridKey(r)));
    pair("TWILIO_API_KEY", item(kind::twilio, twilioKey(r)));
    pair("SLACK_WEBHOOK_URL", item(kind::slackHook, slackWebhook(r)));
    pair("SESSION_SECRET", item(kind::secretValue, r.from(kHex, 64)));
    pair("LOG_DIR", item(miss::path, u("/var/log/orders-api")));
    pair("FEATURE_FLAGS", t(u("checkout_v2,invoice_pdf")));
    row({});
    return s.take();
}

SecretScreen chatLight()
{
    auto r = Rng::mersenne(1003);
    const int width = 1100, height = 800;
    Sheet s(u("chat-light-15px-inter"), width, height, QColor(255, 255, 255));
    const QColor side(63, 14, 64), sideText(207, 195, 207), text(29, 28, 29), muted(97, 96, 97);
    s.fill(QRect(0, 0, 230, height), side);
    s.font(u("Inter"), 15, QFont::Bold);
    s.write(18, 34, u("Zephon"), QColor(255, 255, 255));
    s.font(u("Inter"), 15);
    const char* channels[] = {"# general", "# deploys", "# incidents", "# random", "# design"};
    for (int i = 0; i < 5; ++i) {
        if (i == 1)
            s.fill(QRect(8, 64 + i * 30, 214, 28), QColor(17, 100, 163));
        s.write(22, 84 + i * 30, u(channels[i]), i == 1 ? QColor(255, 255, 255) : sideText);
    }
    s.write(18, 270, u("Direct messages"), sideText);
    const char* people[] = {"Maria Keller", "Tomás Novák", "Jonas Weber"};
    for (int i = 0; i < 3; ++i)
        s.write(22, 300 + i * 30, u(people[i]), sideText);
    s.line(QPoint(230, 56), QPoint(width, 56), QColor(221, 221, 221));
    s.font(u("Inter"), 15, QFont::Bold);
    s.write(254, 36, u("# deploys"), text);
    s.font(u("Inter"), 15);
    s.write(340, 36, u("Staging and production releases, one thread per release"), muted);
    s.ink(text);

    int y = 92;
    const int x = 306, step = 22;
    const auto author = [&](const char* name, const char* time, QColor avatar) {
        s.rounded(QRectF(252, y - 16, 38, 38), 6, avatar);
        s.font(u("Inter"), 15, QFont::Bold);
        const QString initial = u(name).left(1);
        s.write(271 - s.advance(initial) / 2, y + 8, initial, QColor(255, 255, 255));
        const int after = s.write(x, y, u(name), text);
        s.font(u("Inter"), 15);
        s.write(after + 8, y, u(time), muted);
        y += step + 2;
    };
    const auto say = [&](std::vector<Span> spans) {
        s.write(x, y, spans);
        y += step;
    };
    author("Tomás Novák", "09:41", QColor(46, 182, 125));
    say({t(u("staging keeps rejecting the Maps calls since this morning, which key are we on? I have"))});
    say({item(kind::google, googleApiKey(r)), t(u(" in the deploy config"))});
    y += 12;
    author("Maria Keller", "09:43", QColor(224, 30, 90));
    say({t(u("that one is revoked. Use the bot token for the release notifier for now:"))});
    say({item(kind::slack, slackBotToken(r))});
    say({t(u("and the Telegram alerts bot is ")), item(kind::telegram, telegramToken(r))});
    y += 12;
    author("Jonas Weber", "09:45", QColor(54, 197, 240));
    say({t(u("please don't paste keys here. Put ")), item(miss::placeholder, u("your_api_key_here")),
         t(u(" in the sample file and the real one in the vault."))});
    say({t(u("also the ")), item(miss::word, u("token")), t(u(" expired again, and nobody knows the ")),
         item(miss::word, u("password")), t(u(" for the old Jenkins box."))});
    y += 12;
    author("Maria Keller", "09:47", QColor(224, 30, 90));
    say({t(u("if it breaks tonight call me on ")), item(kind::phone, phone(r, u("+49 151 "), {4, 4})),
         t(u(" or mail "))});
    say({item(kind::email, u("m.keller@example.org")), t(u(", I'll be on the train."))});
    y += 12;
    author("Tomás Novák", "09:52", QColor(46, 182, 125));
    say({t(u("release window moved to ")), item(miss::dateTime, u("2024-03-14 12:30:45")),
         t(u(", the new banner colour is ")), item(miss::colour, u("#1a2b3c"))});
    say({t(u("my token for the export script, rotate it after the release please:"))});
    say({item(kind::slack, slackUserToken(r))});
    // The message box at the bottom.
    s.rounded(QRectF(252, height - 78, width - 276, 56), 8, QColor(255, 255, 255), QColor(190, 190, 190));
    s.write(268, height - 44, u("Message #deploys"), QColor(150, 150, 150));
    return s.take();
}

SecretScreen settingsDark()
{
    auto r = Rng::mersenne(1004);
    const int width = 1440, height = 860;
    Sheet s(u("settings-dark-14px-dejavu-sans"), width, height, QColor(24, 26, 32));
    const QColor panel(33, 36, 44), border(55, 59, 70), text(226, 229, 235), muted(145, 151, 164),
        field(20, 22, 27), accent(88, 166, 255);
    s.fill(QRect(0, 0, 240, height), QColor(28, 30, 37));
    s.font(u("DejaVu Sans"), 16, QFont::Bold);
    s.write(24, 40, u("Zephon Console"), text);
    s.font(u("DejaVu Sans"), 14);
    const char* nav[] = {"Overview", "Orders", "Customers", "API access", "Webhooks", "Billing", "Team", "Audit log"};
    for (int i = 0; i < 8; ++i) {
        if (i == 3)
            s.rounded(QRectF(12, 70 + i * 34, 216, 30), 6, QColor(44, 50, 64));
        s.write(28, 90 + i * 34, u(nav[i]), i == 3 ? text : muted);
    }
    s.ink(text);
    const int left = 272, labelWidth = 170, fieldWidth = 880;
    int y = 48;
    s.font(u("DejaVu Sans"), 16, QFont::Bold);
    s.write(left, y, u("Settings"), text);
    s.font(u("DejaVu Sans"), 14);
    s.write(left + 100, y, {t(u("Version 2.14.0 (build "), muted), item(miss::shortCommitHash, u("a1b2c3d"), muted),
                            t(u(")"), muted)});
    y += 34;
    const auto section = [&](const char* title, int rows) {
        s.rounded(QRectF(left, y, width - left - 32, 44 + rows * 44), 8, panel, border);
        s.font(u("DejaVu Sans"), 14, QFont::Bold);
        s.write(left + 20, y + 28, u(title), text);
        s.font(u("DejaVu Sans"), 14);
        y += 44;
    };
    const auto fieldRow = [&](const char* label, std::vector<Span> value, const char* note = nullptr) {
        s.write(left + 20, y + 27, u(label), muted);
        s.rounded(QRectF(left + 20 + labelWidth, y + 6, fieldWidth, 32), 5, field, border);
        s.write(left + 32 + labelWidth, y + 27, value);
        if (note)
            s.write(left + 34 + labelWidth + fieldWidth, y + 27, u(note), accent);
        y += 44;
    };
    section("API access", 4);
    fieldRow("Secret key", {item(kind::stripe, stripeKey(r, "sk_test_", false))}, "Roll key");
    fieldRow("Restricted key", {item(miss::masked, u("********"))}, "Reveal");
    fieldRow("Example request", {t(u("-u ")), item(miss::repeated, u("sk_live_XXXXXXXXXXXXXXXXXXXX")), t(u(":"))});
    fieldRow("Allowed from", {item(kind::ipv4, ipv4(r, u("198.51.100."))), t(u(", ")),
                              item(kind::ipv6, ipv6Short(r))});
    y += 16;
    section("Webhooks", 2);
    fieldRow("Endpoint", {item(kind::tokenUrl, u("https://hooks.zephon.io/in/orders?token=") + r.from(kHex, 32) +
                                                  u("&v=2"))},
             "Test");
    fieldRow("Export link", {item(kind::tokenUrl, u("https://cdn.zephon.io/exports/march.csv?expires=1710422400&sig=") +
                                                     r.from(kBase64Url, 43))},
             "Copy");
    y += 16;
    const QString card = cardNumber(r, u("4"), 16);
    section("Billing", 4);
    fieldRow("Card", {item(kind::card, fours(card)), t(u("   exp 08/27"))});
    fieldRow("Backup card", {t(u("Visa ")), item(miss::lastFour, u("•••• ") + r.from(kDigits, 4))});
    fieldRow("IBAN", {item(kind::iban, fours(ibanOf(r, u("DE"))))});
    fieldRow("Billing contact", {item(kind::email, u("finance@zephon.io")), t(u("  ·  ")),
                                 item(kind::phone, usPhone(r))});
    y += 16;
    section("Team", 2);
    fieldRow("Owner", {item(kind::email, email(r, u("zephon.io")))});
    fieldRow("Password", {item(miss::masked, u("••••••••••••"))}, "Change");
    return s.take();
}

SecretScreen jsonResponseLight()
{
    auto r = Rng::mersenne(1005);
    const int width = 1400, height = 620;
    Sheet s(u("json-response-light-13px-noto-mono"), width, height, QColor(255, 255, 255));
    const QColor bar(245, 245, 247), text(33, 33, 33), muted(110, 110, 118), keyColour(163, 21, 21),
        stringColour(4, 81, 165), numberColour(9, 134, 88), gutter(170, 170, 178);
    s.fill(QRect(0, 0, width, 96), bar);
    s.font(u("Inter"), 14);
    s.rounded(QRectF(16, 14, 70, 30), 4, QColor(73, 204, 144));
    s.write(30, 34, u("POST"), QColor(255, 255, 255));
    s.rounded(QRectF(94, 14, width - 220, 30), 4, QColor(255, 255, 255), QColor(210, 210, 214));
    s.write(106, 34, u("https://api.zephon.io/v2/sessions"), text);
    s.rounded(QRectF(width - 112, 14, 96, 30), 4, QColor(255, 108, 55));
    s.write(width - 90, 34, u("Send"), QColor(255, 255, 255));
    s.write(16, 80, u("Body    Cookies    Headers (9)    Test Results"), muted);
    s.write(width - 420, 80, u("Status: 200 OK    Time: 182 ms    Size: 1.4 KB"), QColor(0, 128, 60));
    s.line(QPoint(0, 96), QPoint(width, 96), QColor(224, 224, 228));

    s.font(u("Noto Mono"), 13);
    s.ink(text);
    int y = 124, number = 1;
    const int step = 20, code = 60, indent = s.advance(u("  "));
    const auto row = [&](int depth, std::vector<Span> spans) {
        const QString n = QString::number(number++);
        s.write(code - 16 - s.advance(n), y, n, gutter);
        s.write(code + depth * indent, y, spans);
        y += step;
    };
    // "key": "value" with the value alone as the item.
    const auto str = [&](int depth, const char* key, Span value, bool comma = true) {
        value.color = stringColour;
        row(depth, {t(u("\"") + u(key) + u("\""), keyColour), t(u(": ")), t(u("\""), stringColour), value,
                    t(u(comma ? "\"," : "\""), stringColour)});
    };
    const auto num = [&](int depth, const char* key, const QString& value) {
        row(depth, {t(u("\"") + u(key) + u("\""), keyColour), t(u(": ")), t(value, numberColour), t(u(","))});
    };
    const auto open = [&](int depth, const char* key) {
        row(depth, {t(u("\"") + u(key) + u("\""), keyColour), t(u(": {"))});
    };
    row(0, {t(u("{"))});
    str(1, "request_id", item(miss::requestId, uuid(r)));
    str(1, "created_at", item(miss::dateTime, u("2024-03-14T12:30:45Z")));
    open(1, "user");
    num(2, "id", QString::number(80000 + r.below(9999)));
    str(2, "name", t(u("Lena Hoffmann")));
    str(2, "email", item(kind::email, u("lena.hoffmann@example.com")));
    str(2, "phone", item(kind::phone, u("+44 20 7946 0") + r.from(kDigits, 3)));
    str(2, "last_ip", item(kind::ipv6, ipv6(r, u("2a0b"), 7)));
    str(2, "locale", t(u("en-GB")), false);
    row(1, {t(u("},"))});
    open(1, "credentials");
    str(2, "api_key", item(kind::apiKeyValue, opaque(r, 32)));
    str(2, "access_token", item(kind::jwt, jwt(r, u("admin"))));
    str(2, "token_type", t(u("Bearer")));
    num(2, "expires_in", u("3600"));
    str(2, "client_secret", item(kind::secretValue, r.from(kBase64Url, 40)));
    str(2, "webhook_secret", item(miss::placeholder, u("<token>")));
    str(2, "example_key", item(miss::repeated, u("xxxxxxxxxxxxxxxx")), false);
    row(1, {t(u("},"))});
    str(1, "cache_key", item(miss::zeros, u("0000000000000000")));
    str(1, "accent", item(miss::colour, u("#3c8dbc")));
    str(1, "server", t(u("api-eu-2")), false);
    row(0, {t(u("}"))});
    return s.take();
}

SecretScreen ciLogDark()
{
    auto r = Rng::mersenne(1006);
    const int width = 1400, height = 560;
    Sheet s(u("ci-log-dark-12px-liberation-mono"), width, height, QColor(13, 17, 23));
    const QColor text(201, 209, 217), muted(125, 133, 144), head(88, 166, 255), ok(63, 185, 80), warn(210, 153, 34),
        gutter(110, 118, 129);
    s.fill(QRect(0, 0, width, 52), QColor(22, 27, 34));
    s.font(u("Liberation Sans"), 15, QFont::Bold);
    s.write(20, 32, u("release / publish"), text);
    s.font(u("Liberation Sans"), 13);
    s.write(190, 32, u("succeeded 4 minutes ago in 3m 51s"), muted);
    s.line(QPoint(0, 52), QPoint(width, 52), QColor(48, 54, 61));

    s.font(u("Liberation Mono"), 12);
    s.ink(text);
    int y = 76, number = 1;
    const int step = 18, code = 64;
    const auto row = [&](std::vector<Span> spans) {
        const QString n = QString::number(number++);
        s.write(code - 16 - s.advance(n), y, n, gutter);
        s.write(code, y, spans);
        y += step;
    };
    row({t(u("▾ Run actions/checkout@v4"), head)});
    row({t(u("Syncing repository: zephon/orders-api"))});
    row({t(u("Checking out the ref refs/heads/main at ")), item(miss::fullHash, r.from(kHex, 40))});
    row({t(u("HEAD is now at ")), item(miss::shortCommitHash, r.from(kHex, 7)),
         t(u(" Merge pull request from release/2.14"))});
    row({t(u("▾ Run aws sts assume-role --role-arn \"$CI_ROLE_ARN\" --role-session-name ci-publish"), head)});
    row({t(u("Assumed role ci-publish, AccessKeyId ")), item(kind::awsAccess, awsAccessKey(r, "ASIA")),
         t(u(", expires in 3600 s"))});
    row({t(u("Using placeholder credentials ")), item(miss::repeated, u("AKIAXXXXXXXXXXXXXXXX")),
         t(u(" for localstack at http://")), item(miss::localhost, u("localhost")), t(u(":")),
         item(miss::port, u("4566"))});
    row({t(u("▾ Run ./scripts/install-deps.sh"), head)});
    row({t(u("Installing libvips ")), item(miss::shortVersion, u("10.0.3")), t(u(" and node 20.11.1 from the cache"))});
    row({t(u("warning: token ")), item(miss::tooShort, u("ghp_abc123")),
         t(u(" looks truncated, falling back to GITHUB_TOKEN"), warn)});
    row({t(u("Using GITHUB_TOKEN=")), item(kind::github, githubToken(r, "ghs_"))});
    row({t(u("gh auth status: Logged in to github.com as ci-zephon (oauth_token: ")),
         item(kind::github, githubToken(r, "gho_")), t(u(")"))});
    row({t(u("GH_PAT=")), item(kind::github, githubPat(r, 20))});
    row({t(u("▾ Run docker/login-action@v3"), head)});
    row({t(u("docker login -u ci -p ")), item(miss::masked, u("***")), t(u(" registry.zephon.io"))});
    row({t(u("Login Succeeded"), ok)});
    row({t(u("Pulling registry.zephon.io/orders-api@")), item(miss::digest, u("sha256:") + r.from(kHex, 64))});
    row({t(u("▾ Run twine upload dist/*"), head)});
    row({t(u("+ twine upload --non-interactive -u __token__ -p ")), item(kind::pypi, pypiToken(r)),
         t(u(" dist/*"))});
    row({t(u("Uploading zephon_orders-2.14.0-py3-none-any.whl 100% 48.2/48.2 kB"))});
    row({t(u("▾ Run ./scripts/mirror.sh"), head)});
    row({t(u("Pushing to the mirror with GITLAB_TOKEN=")), item(kind::gitlab, gitlabToken(r))});
    row({t(u("Deploying to ")), item(kind::ipv4, ipv4(r, u("10.20."))), t(u(":22 as deploy (")),
         t(u("timeout 120 s)"))});
    row({t(u("Finished: publish took 3m 51s, 0 warnings treated as errors"), ok)});
    row({t(u("Cleaning up orphan processes"), muted)});
    return s.take();
}

SecretScreen emailLight()
{
    auto r = Rng::mersenne(1007);
    const int width = 1400, height = 720;
    Sheet s(u("email-light-14px-liberation-sans"), width, height, QColor(255, 255, 255));
    const QColor side(243, 244, 246), text(32, 33, 36), muted(95, 99, 104), line(226, 228, 232),
        selected(210, 227, 252);
    s.fill(QRect(0, 0, 190, height), side);
    s.font(u("Liberation Sans"), 14, QFont::Bold);
    s.rounded(QRectF(12, 10, 120, 36), 12, QColor(194, 231, 255));
    s.write(36, 33, u("Compose"), text);
    s.font(u("Liberation Sans"), 14);
    const char* folders[] = {"Inbox  12", "Starred", "Sent", "Drafts  2", "Invoices", "Suppliers", "Archive", "Spam"};
    for (int i = 0; i < 8; ++i) {
        if (i == 0)
            s.rounded(QRectF(8, 56 + i * 32, 174, 28), 14, selected);
        s.write(24, 75 + i * 32, u(folders[i]), text);
    }
    s.line(QPoint(560, 0), QPoint(560, height), line);
    const char* list[][3] = {{"Lena Hoffmann", "New supplier bank details", "12:31"},
                             {"Zephon Billing", "Your March invoice is ready", "11:04"},
                             {"Jonas Weber", "Re: on-call rota for April", "09:58"},
                             {"Kenji Tanaka", "Photos from the offsite", "Wed"},
                             {"Sofia Moreau", "Contract draft v3", "Tue"},
                             {"Newsletter", "Ten things we shipped in February", "Mon"}};
    for (int i = 0; i < 6; ++i) {
        const int top = 16 + i * 70;
        if (i == 0)
            s.fill(QRect(191, top, 369, 70), QColor(232, 240, 254));
        s.font(u("Liberation Sans"), 14, QFont::Bold);
        s.write(206, top + 26, u(list[i][0]), text);
        s.font(u("Liberation Sans"), 14);
        s.write(520 - s.advance(u(list[i][2])), top + 26, u(list[i][2]), muted);
        s.write(206, top + 50, u(list[i][1]), muted);
        s.line(QPoint(191, top + 70), QPoint(560, top + 70), line);
    }

    s.ink(text);
    const int x = 590, step = 22;
    int y = 44;
    s.font(u("Liberation Sans"), 20, QFont::Bold);
    s.write(x, y, u("New supplier bank details"), text);
    s.font(u("Liberation Sans"), 14);
    y += 34;
    const auto say = [&](std::vector<Span> spans) {
        s.write(x, y, spans);
        y += step;
    };
    const QString sender = u("lena.hoffmann@kellerbau.de");
    say({t(u("From: "), muted), t(u("Lena Hoffmann <")), item(kind::email, sender), t(u(">"))});
    say({t(u("To: "), muted), item(kind::email, u("accounts@zephon.io"))});
    say({t(u("Date: "), muted), item(miss::dateTime, u("Thu, 14 Mar 2024 12:30:45 +0100"))});
    y += 12;
    s.line(QPoint(x, y - 10), QPoint(width - 30, y - 10), line);
    y += 12;
    say({t(u("Hi Maria,"))});
    y += 8;
    say({t(u("please use our new account for the next payment run, the old one closes on Friday:"))});
    const QString account = ibanOf(r, u("GB"));
    say({t(u("IBAN ")), item(kind::iban, account),
         t(u(", BIC ") + account.mid(4, 4) + u("GB2L, Kellerbau Ltd., London"))});
    say({t(u("Please quote our order no. ")), item(miss::badLuhn, fours(cardNumber(r, u("4"), 16, false))),
         t(u(" with the transfer."))});
    say({t(u("For questions call me on ")), item(kind::phone, phone(r, u("+49 30 "), {4, 4})),
         t(u(" or our US office on ")),
         item(kind::phone, u("+1 415 555 01") + r.from(kDigits, 2)), t(u("."))});
    y += 8;
    say({t(u("The key for the SFTP drop is below, the archive password is ")),
         item(kind::passwordValue, password(r, 14))});
    y += 6;
    s.font(u("Liberation Mono"), 13);
    const QStringList key = rsaPemBlock(r, 5);
    const int keyStep = step - 2;
    s.rounded(QRectF(x - 10, y - s.ascent() - 8, s.advance(key.at(1)) + 20, keyStep * int(key.size()) + 12), 4,
              QColor(246, 248, 250), line);
    s.block(x, y, keyStep, key, kind::privateKey);
    y += keyStep * int(key.size()) + 14;
    s.font(u("Liberation Sans"), 14);
    say({t(u("Kind regards,"))});
    say({t(u("Lena"))});
    say({t(u("Kellerbau Ltd. · Accounts receivable"), muted)});
    return s.take();
}

SecretScreen spreadsheetLight()
{
    auto r = Rng::mersenne(1008);
    const int width = 1520, height = 560;
    Sheet s(u("spreadsheet-light-13px-dejavu-sans"), width, height, QColor(255, 255, 255));
    const QColor text(32, 33, 36), muted(95, 99, 104), grid(218, 220, 224), headerFill(248, 249, 250),
        toolbar(241, 243, 244);
    s.fill(QRect(0, 0, width, 72), toolbar);
    s.font(u("DejaVu Sans"), 15);
    s.write(16, 28, u("Customers Q1 — payment details"), text);
    s.font(u("DejaVu Sans"), 13);
    s.write(16, 56, u("File   Edit   View   Insert   Format   Data   Tools   Help"), muted);
    const int columns[] = {46, 170, 270, 190, 200, 290, 110, 120, 110};
    const int top = 96, rowHeight = 30, rows = 12;
    s.fill(QRect(0, 72, width, 24), headerFill);
    int x = 0;
    for (int c = 0; c < 9; ++c) {
        if (c > 0)
            s.write(x + (columns[c] - s.advance(QString(QChar('A' + c - 1)))) / 2, 89, QString(QChar('A' + c - 1)),
                    muted);
        x += columns[c];
        s.line(QPoint(x, 72), QPoint(x, top + rows * rowHeight), grid);
    }
    s.fill(QRect(0, 72, columns[0], top + rows * rowHeight - 72), headerFill);
    for (int i = 0; i <= rows; ++i)
        s.line(QPoint(0, top + i * rowHeight), QPoint(width, top + i * rowHeight), grid);
    for (int i = 0; i < rows; ++i) {
        const QString n = QString::number(i + 1);
        s.write((columns[0] - s.advance(n)) / 2, top + i * rowHeight + 20, n, muted);
    }
    s.ink(text);
    // One row of cells; each cell's spans start at its left edge.
    const auto row = [&](int index, std::vector<std::vector<Span>> cells) {
        int cx = columns[0];
        for (int c = 0; c < int(cells.size()); ++c) {
            s.write(cx + 8, top + index * rowHeight + 20, cells[c]);
            cx += columns[c + 1];
        }
    };
    s.font(u("DejaVu Sans"), 13, QFont::Bold);
    row(0, {{t(u("Customer"))}, {t(u("Email"))}, {t(u("Phone"))}, {t(u("Card"))}, {t(u("IBAN"))}, {t(u("Amount"))},
            {t(u("Due"))}, {t(u("Status"))}});
    s.font(u("DejaVu Sans"), 13);
    const auto phoneOf = [&](int style) {
        switch (style) {
        case 0: return phone(r, u("+49 30 "), {4, 4});
        case 1: return usPhone(r);
        case 2: return phone(r, u("+43 1 "), {3, 4});
        default: return u("+44 20 7946 0") + r.from(kDigits, 3);
        }
    };
    struct Customer {
        const char* name;
        const char* domain;
        int phone;
        QString card;
        QString iban;
        const char* amount;
        const char* due;
        const char* status;
    };
    const Customer customers[] = {
        {"Kellerbau GmbH", "kellerbau.de", 0, fours(cardNumber(r, u("4"), 16)), fours(ibanOf(r, u("DE"))), "€1,240.00",
         "2024-04-01", "Paid"},
        {"Novak & Daughters", "novak-daughters.com", 1, cardNumber(r, u("53"), 16), ibanOf(r, u("NL")), "€860.50",
         "2024-04-03", "Open"},
        {"Atelier Moreau", "ateliermoreau.fr", 2, grouped(cardNumber(r, u("37"), 15), {4, 6, 5}),
         fours(ibanOf(r, u("FR"))), "€3,015.00", "2024-04-05", "Open"},
        {"Dekker Logistics", "dekker-logistics.nl", 3, grouped(cardNumber(r, u("52"), 16), {4, 4, 4, 4}, QChar('-')),
         ibanOf(r, u("AT")), "€12,480.00", "2024-04-10", "Overdue"},
        {"Tanaka Studio", "tanaka.studio", 1, cardNumber(r, u("6011"), 16), fours(ibanOf(r, u("GB"))), "€415.20",
         "2024-04-12", "Paid"},
        {"Haddad Imports", "haddad-imports.com", 0, fours(cardNumber(r, u("4"), 16)), ibanOf(r, u("DE")), "€2,750.00",
         "2024-04-15", "Open"},
    };
    int index = 1;
    for (const Customer& c : customers) {
        row(index++, {{t(u(c.name))},
                      {item(kind::email, email(r, u(c.domain)))},
                      {item(kind::phone, phoneOf(c.phone))},
                      {item(kind::card, c.card)},
                      {item(kind::iban, c.iban)},
                      {t(u(c.amount))},
                      {t(u(c.due))},
                      {t(u(c.status))}});
    }
    row(index++, {{t(u("Test customer"))}, {t(u("—"))}, {t(u("—"))}, {item(miss::zeros, u("0000 0000 0000 0000"))},
                  {t(u("—"))}, {t(u("€0.00"))}, {t(u("—"))}, {t(u("Void"))}});
    row(index++, {{t(u("Lindqvist AB"))}, {t(u("see contract"))}, {t(u("—"))},
                  {item(miss::badLuhn, fours(cardNumber(r, u("4"), 16, false)))},
                  {item(miss::badIban, fours(ibanOf(r, u("DE"), false)))}, {t(u("€990.00"))}, {t(u("2024-04-20"))},
                  {t(u("Check typo"))}});
    row(index++, {{t(u("Total"))}, {}, {}, {}, {}, {t(u("€21,750.70"))}, {}, {}});
    s.font(u("DejaVu Sans"), 13);
    s.fill(QRect(0, height - 36, width, 36), toolbar);
    s.write(16, height - 13, u("Customers   Invoices   Refunds   +"), muted);
    s.write(width - 260, height - 13, u("Sum: €21,750.70   Count: 8"), muted);
    return s.take();
}

SecretScreen yamlEditorDark()
{
    auto r = Rng::mersenne(1009);
    const int width = 1100, height = 640;
    Sheet s(u("yaml-editor-dark-16px-noto-mono"), width, height, QColor(40, 44, 52));
    const QColor text(171, 178, 191), keyColour(224, 108, 117), stringColour(152, 195, 121),
        numberColour(209, 154, 102), comment(92, 99, 112), gutter(76, 82, 94);
    titleBar(s, kButtons, width, 30, QColor(33, 37, 43), QColor(157, 165, 180), u("production.yaml — config"),
             u("DejaVu Sans"));
    s.font(u("Noto Mono"), 16);
    s.ink(text);
    int y = 60, number = 1;
    const int step = 23, code = 64, indent = s.advance(u("  "));
    const auto row = [&](int depth, std::vector<Span> spans) {
        const QString n = QString::number(number++);
        s.write(code - 18 - s.advance(n), y, n, gutter);
        s.write(code + depth * indent, y, spans);
        y += step;
    };
    const auto pair = [&](int depth, const char* key, Span value) {
        if (!value.color.isValid())
            value.color = stringColour;
        row(depth, {t(u(key), keyColour), t(u(": ")), value});
    };
    row(0, {t(u("# config/production.yaml: loaded by orders-api at start"), comment)});
    row(0, {t(u("server:"), keyColour)});
    pair(1, "host", item(miss::localhost, u("localhost")));
    pair(1, "port", item(miss::port, u("8443"), numberColour));
    row(0, {t(u("database:"), keyColour)});
    pair(1, "url", item(kind::passwordUrl, cat({u("postgres://report_ro:"), password(r, 12), u("@"),
                                                ipv4(r, u("10.40.")), u(":5432/analytics")})));
    pair(1, "password", item(miss::variable, u("${DB_PASSWORD}")));
    pair(1, "pool", t(u("20"), numberColour));
    row(0, {t(u("auth:"), keyColour)});
    pair(1, "secret", item(kind::secretValue, opaque(r, 32)));
    pair(1, "api_key", item(kind::apiKeyValue, r.from(kHex, 40)));
    pair(1, "token", item(miss::placeholder, u("<token>")));
    row(0, {t(u("mail:"), keyColour)});
    row(1, {t(u("smtp_password"), keyColour), t(u(": ")), t(u("\""), stringColour),
            item(miss::masked, u("********"), stringColour), t(u("\""), stringColour)});
    row(0, {t(u("tls:"), keyColour)});
    row(1, {t(u("private_key"), keyColour), t(u(": |"))});
    const QStringList key = rsaPemBlock(r, 5);
    s.block(code + 2 * indent, y, step, key, kind::privateKey, stringColour);
    for (int i = 0; i < key.size(); ++i) {
        const QString n = QString::number(number++);
        s.write(code - 18 - s.advance(n), y, n, gutter);
        y += step;
    }
    pair(0, "image", t(u("registry.zephon.io/orders-api:v3.0.1")));
    return s.take();
}

SecretScreen devtoolsLight()
{
    auto r = Rng::mersenne(1010);
    const int width = 1440, height = 700;
    Sheet s(u("devtools-light-12px-inter"), width, height, QColor(255, 255, 255));
    const QColor text(32, 33, 36), muted(95, 99, 104), grid(224, 224, 224), bar(241, 243, 244), keyColour(136, 19, 145);
    s.fill(QRect(0, 0, width, 30), bar);
    s.font(u("Inter"), 12);
    s.write(12, 20, u("Elements    Console    Sources    Network    Performance    Application"), muted);
    s.fill(QRect(0, 30, width, 26), QColor(250, 250, 250));
    s.write(12, 47, u("Filter     All  Fetch/XHR  Doc  CSS  JS  Img    Preserve log    Disable cache"), muted);
    s.line(QPoint(0, 56), QPoint(width, 56), grid);
    s.line(QPoint(360, 56), QPoint(360, height), grid);
    const char* requests[] = {"session", "orders?page=2", "march.csv", "health", "config.json", "avatar.png",
                              "events", "fonts.css"};
    for (int i = 0; i < 8; ++i) {
        if (i == 1)
            s.fill(QRect(0, 58 + i * 24, 360, 24), QColor(210, 227, 252));
        s.write(14, 74 + i * 24, u(requests[i]), text);
        s.write(300, 74 + i * 24, i == 5 ? u("304") : u("200"), muted);
    }
    s.write(14, height - 14, u("8 requests  |  214 kB transferred  |  Finish: 1.42 s"), muted);
    s.ink(text);
    const int x = 376, step = 19;
    int y = 80;
    const auto heading = [&](const char* title) {
        s.font(u("Inter"), 12, QFont::Bold);
        s.write(x, y, u(title), text);
        s.font(u("Inter"), 12);
        y += step + 2;
    };
    const auto header = [&](const char* name, std::vector<Span> value) {
        s.write(x + 12, y, u(name), keyColour);
        s.write(x + 180, y, value);
        y += step;
    };
    heading("▾ General");
    header("Request URL", {t(u("https://api.zephon.io/v2/orders?page=2&per_page=50"))});
    header("Request Method", {t(u("GET"))});
    header("Status Code", {t(u("200 OK"))});
    header("Remote Address", {t(u("[")), item(kind::ipv6, ipv6Short(r)), t(u("]:443"))});
    header("Referrer Policy", {t(u("strict-origin-when-cross-origin"))});
    y += 8;
    heading("▾ Response Headers");
    header("content-type", {t(u("application/json; charset=utf-8"))});
    header("date", {item(miss::dateTime, u("Thu, 14 Mar 2024 12:30:45 GMT"))});
    header("x-request-id", {item(miss::requestId, uuid(r))});
    header("x-served-by", {t(u("cache-fra-etou8220044-FRA"))});
    header("location",
           {item(kind::tokenUrl, u("https://files.zephon.io/exports/march.csv?expires=1710422400&signature=") +
                                     r.from(kBase64Url, 43))});
    y += 8;
    heading("▾ Request Headers");
    header("authorization", {t(u("Bearer ")), item(kind::bearer, opaque(r, 48))});
    header("cookie", {t(u("session=")), item(kind::sessionCookie, r.from(kBase64Url, 48)),
                      t(u("; theme=dark; lang=en"))});
    header("x-api-key", {item(kind::apiKeyValue, opaque(r, 40))});
    header("x-client-version", {item(miss::semver, u("v2.14.0"))});
    header("user-agent", {t(u("Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/122.0"))});
    y += 8;
    heading("▾ Console");
    s.write(x + 12, y, {t(u("[vite] connected to ws://")), item(miss::localhost, u("localhost")), t(u(":")),
                        item(miss::port, u("5173")), t(u("/ for hot reload"))});
    y += step;
    s.write(x + 12, y, {t(u("refresh ")), item(kind::jwt, jwt(r, u("viewer")))});
    return s.take();
}

SecretScreen terminalLight()
{
    auto r = Rng::mersenne(1011);
    const int width = 1200, height = 800, step = 23;
    Sheet s(u("terminal-light-16px-dejavu-mono"), width, height, QColor(253, 246, 227));
    titleBar(s, kButtons, width, 30, QColor(238, 232, 213), QColor(88, 110, 117), u("Terminal — zsh — 120×30"),
             u("DejaVu Sans"));
    s.font(u("DejaVu Sans Mono"), 16);
    const QColor fg(56, 68, 74), green(113, 133, 0), blue(38, 139, 210), grey(147, 161, 161);
    s.ink(fg);
    const int x = 14;
    int y = 58;
    const auto prompt = [&](std::vector<Span> command) {
        std::vector<Span> spans = {t(u("➜  "), green), t(u("~"), blue), t(u(" "))};
        spans.insert(spans.end(), command.begin(), command.end());
        s.write(x, y, spans);
        y += step;
    };
    const auto out = [&](std::vector<Span> spans) {
        s.write(x, y, spans);
        y += step;
    };
    prompt({t(u("cat ~/.npmrc"))});
    out({t(u("//registry.npmjs.org/:_authToken=")), item(kind::npm, npmToken(r))});
    out({t(u("save-exact=true"))});
    prompt({t(u("gh auth token"))});
    out({item(kind::github, githubToken(r, "gho_"))});
    prompt({t(u("git config --get remote.origin.url"))});
    out({item(kind::passwordUrl, u("https://amira:") + password(r, 14) +
                                     u("@git.zephon.io/platform/infra.git"))});
    prompt({t(u("ip -brief addr"))});
    out({t(u("lo               UNKNOWN        ")), item(miss::loopback, u("127.0.0.1")), t(u("/8 ")),
         item(miss::loopback, u("::1")), t(u("/128"))});
    out({t(u("enp3s0           UP             ")), item(kind::ipv4, ipv4(r, u("192.168."))), t(u("/24 ")),
         item(kind::ipv6, ipv6Short(r)), t(u("/64"))});
    prompt({t(u("grep -v '^#' /etc/hosts"))});
    out({item(miss::loopback, u("127.0.0.1")), t(u("       ")), item(miss::localhost, u("localhost"))});
    out({item(kind::ipv4, ipv4(r, u("10.0."))), t(u("      build-runner-03.internal"))});
    prompt({t(u("openai api models.list | head -3"))});
    out({t(u("Error: no key. export OPENAI_API_KEY=")), item(kind::openai, openaiKey(r)), t(u(" first"), grey)});
    prompt({t(u("cat ~/.aws/credentials"))});
    out({t(u("[default]"))});
    out({t(u("aws_access_key_id = ")), item(kind::awsAccess, awsAccessKey(r, "AKIA"))});
    out({t(u("aws_secret_access_key = ")), item(kind::awsSecret, awsSecretKey(r))});
    out({t(u("region = eu-west-1"))});
    prompt({t(u("cat payments/.env.local"))});
    out({t(u("CARD=")), item(kind::card, cardNumber(r, u("4"), 16))});
    out({t(u("CARD_EXP=08/27"))});
    out({t(u("PAYOUT_IBAN=")), item(kind::iban, ibanOf(r, u("NL")))});
    prompt({t(u("./iban-check ")), item(miss::badIban, ibanOf(r, u("AT"), false))});
    out({t(u("check digits do not match, nothing sent"))});
    prompt({t(u("python3 --version && date"))});
    out({t(u("Python 3.11.7"))});
    out({t(u("Thu Mar 14 12:30:45 CET 2024"))});
    prompt({t(u("ls ")), item(miss::path, u("/usr/local/lib/python3.11/site-packages")), t(u(" | wc -l"))});
    out({t(u("214"))});
    prompt({});
    return s.take();
}

}  // namespace

std::vector<SecretScreen> secretScreens()
{
    return drawAll({terminalDark, envEditorLight, chatLight, settingsDark, jsonResponseLight, ciLogDark, emailLight,
                    spreadsheetLight, yamlEditorDark, devtoolsLight, terminalLight});
}

}  // namespace pexiltrove::testimages
