#include "support/secret_screens_more.h"

#include "support/secret_drawing.h"

#include <QByteArray>
#include <QFont>
#include <QStringList>

#include <functional>

namespace pexiltrove::testimages {

namespace {

using namespace drawing;

// ---------------------------------------------------------------------------
// Fake values in the formats of real ones, all from fixed seeds.

// No quotes, '#', '$', '%', '@', ':' or '/': they would end the value in a shell, a URL or a .env file.
constexpr std::string_view kPasswordChars = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789!*-_.";

QString awsSessionToken(Rng& r) { return u("IQoJb3JpZ2luX2VjEJr//////////wEaDGV1LWNlbnRyYWwtMSJH") + r.from(kBase64, 40); }
QString pypiToken(Rng& r) { return u("pypi-AgEIcHlwaS5vcmcCJD") + r.from(kBase64Url, 60); }
QString stripeKey(Rng& r, const char* prefix, int length) { return QLatin1String(prefix) + r.from(kBase62, length); }
QString stripeWebhookSecret(Rng& r) { return u("whsec_") + r.from(kBase62, 32); }
QString slackBotToken(Rng& r)
{
    const QString team = r.digits(11);
    const QString bot = r.digits(13);
    const QString secret = r.from(kBase62, 24);
    return u("xoxb-") + team + u("-") + bot + u("-") + secret;
}
QString slackWebhook(Rng& r)
{
    const QString team = r.from(kUpperDigits, 8);
    const QString bot = r.from(kUpperDigits, 9);
    const QString secret = r.from(kBase62, 24);
    return u("https://hooks.slack.com/services/T0") + team + u("/B0") + bot + u("/") + secret;
}
QString discordWebhook(Rng& r)
{
    const QString id = r.digits(19);
    const QString secret = r.from(kBase64Url, 68);
    return u("https://discord.com/api/webhooks/") + id + u("/") + secret;
}
QString sentryDsn(Rng& r)
{
    const QString key = r.from(kHex, 32);
    const QString org = r.digits(6);
    const QString project = r.digits(7);
    return u("https://") + key + u("@o") + org + u(".ingest.sentry.io/") + project;
}
QString password(Rng& r, int length) { return r.from(kPasswordChars, length); }

QString jwt(Rng& r, const QString& scope)
{
    const QString subject = r.digits(5);
    const QString expires = QString::number(1710000000 + r.below(2000000));
    return drawing::jwt(
        r, QStringLiteral(R"({"sub":"%1","scope":"%2","exp":%3})").arg(subject, scope, expires).toUtf8());
}

QStringList pemLines(const QString& label, const QByteArray& der)
{
    const QString body = base64(der);
    QStringList lines = {u("-----BEGIN ") + label + u("-----")};
    for (int i = 0; i < body.size(); i += 64)
        lines.append(body.mid(i, 64));
    lines.append(u("-----END ") + label + u("-----"));
    return lines;
}
// A P-256 private key as OpenSSL writes it: the real DER around random numbers.
QStringList ecPrivateKey(Rng& r)
{
    QByteArray der = QByteArray::fromHex("30770201010420");
    der += r.bytes(32);
    der += QByteArray::fromHex("a00a06082a8648ce3d030107a14403420004");
    der += r.bytes(64);
    return pemLines(u("EC PRIVATE KEY"), der);
}
// The opening of a PKCS #8 RSA key, cut to a few lines as one pastes a piece.
QStringList rsaPrivateKey(Rng& r, int bodyLines)
{
    QByteArray der = QByteArray::fromHex("308204bd020100300d06092a864886f70d0101010500048204a7308204a30201000282010100");
    der += r.bytes(bodyLines * 48 - int(der.size()) - 1);
    QStringList lines = pemLines(u("PRIVATE KEY"), der);
    return lines;
}
QStringList ecPublicKey(Rng& r)
{
    QByteArray der = QByteArray::fromHex("3059301306072a8648ce3d020106082a8648ce3d03010703420004");
    der += r.bytes(64);
    return pemLines(u("PUBLIC KEY"), der);
}
QString sshEd25519Public(Rng& r)
{
    QByteArray blob = QByteArray::fromHex("0000000b") + QByteArray("ssh-ed25519") + QByteArray::fromHex("00000020");
    blob += r.bytes(32);
    return u("ssh-ed25519 ") + base64(blob);
}

// A card number passing Luhn, or failing it by its last digit when `valid` is false.
QString cardNumber(Rng& r, const QString& prefix, int length, bool valid = true)
{
    const QString payload = prefix + r.from(kDigits, length - 1 - int(prefix.size()));
    const int check = luhnDigit(payload);
    const int off = 1 + r.below(9);
    return payload + QString::number(valid ? check : (check + off) % 10);
}

// The check digits of a near-miss IBAN: one up, from 97 on round to 2.
int oneUp(int check) { return check >= 97 ? 2 : check + 1; }
QString iban(const QString& country, const QString& bban, bool valid)
{
    return drawing::iban(country, bban, valid, oneUp);
}
QString ibanOf(Rng& r, const QString& country, bool valid = true)
{
    if (country == u("GB")) {
        const QString bank = r.pick({u("NWBK"), u("BARC"), u("LOYD"), u("MIDL")});
        return iban(country, bank + r.from(kDigits, 14), valid);
    }
    if (country == u("BE")) {
        // Belgium: the national key is the first ten digits modulo 97.
        const QString account = r.from(kDigits, 10);
        const int key = int(account.toLongLong() % 97);
        return iban(country, account + QStringLiteral("%1").arg(key == 0 ? 97 : key, 2, 10, QLatin1Char('0')), valid);
    }
    if (country == u("PL"))
        return iban(country, r.from(kDigits, 24), valid);
    if (country == u("CH"))
        return iban(country, r.from(kDigits, 17), valid);
    return iban(country, r.from(kDigits, 18), valid);  // DE
}

const QStringList kFirst = {u("anna"), u("lukas"), u("emre"), u("julia"), u("oskar"), u("priya"), u("yuki"),
                            u("noah"), u("elif"), u("mateo"), u("hanna"), u("david"), u("olga"), u("samir")};
const QStringList kLast = {u("schmidt"), u("becker"), u("yilmaz"), u("nowak"), u("jansen"), u("sharma"),
                           u("sato"), u("bauer"), u("demir"), u("garcia"), u("fischer"), u("cohen"),
                           u("petrova"), u("nasser")};
struct Person {
    QString first, last;
    QString display() const { return first.left(1).toUpper() + first.mid(1) + u(" ") + last.left(1).toUpper() + last.mid(1); }
    QString email(const QString& domain) const { return first + u(".") + last + u("@") + domain; }
};
Person person(Rng& r)
{
    const QString first = r.pick(kFirst);
    const QString last = r.pick(kLast);
    return {first, last};
}

// Phone numbers as people write them.
QString phoneDe(Rng& r, bool international)
{
    const QString area = r.pick({u("30"), u("40"), u("89"), u("69"), u("221")});
    const QString number = r.digits(9 - int(area.size()));
    return international ? u("+49 ") + area + u(" ") + number : u("0") + area + u(" ") + number;
}
QString mobileDe(Rng& r, bool international)
{
    const QString network = r.pick({u("151"), u("160"), u("171"), u("176")});
    const QString number = r.digits(8);
    return international ? u("+49 ") + network + u(" ") + number : u("0") + network + u(" ") + grouped(number, {4, 4});
}
QString phoneUs(Rng& r, bool international)
{
    const QString exchange = r.digits(3);
    const QString line = r.from(kDigits, 4);
    return (international ? u("+1 (415) ") : u("(415) ")) + exchange + u("-") + line;
}
QString phoneGb(Rng& r)
{
    const QString a = r.digits(4);
    const QString b = r.from(kDigits, 4);
    return u("+44 20 ") + a + u(" ") + b;
}
QString phoneFr(Rng& r, bool international)
{
    const QString a = r.from(kDigits, 2);
    const QString b = r.from(kDigits, 2);
    const QString c = r.from(kDigits, 2);
    const QString d = r.from(kDigits, 2);
    return (international ? u("+33 6 ") : u("06 ")) + a + u(" ") + b + u(" ") + c + u(" ") + d;
}

// "+32 470 12 34 56", "+48 601 234 567", "+41 79 123 45 67": mobiles as their countries group them.
QString mobileAbroad(Rng& r, const QString& country)
{
    const QString a = r.digits(2);
    const QString b = r.from(kDigits, 3);
    const QString c = r.from(kDigits, 2);
    const QString d = r.from(kDigits, 2);
    if (country == u("BE"))
        return u("+32 4") + a + u(" ") + c + u(" ") + d + u(" ") + b.left(2);
    if (country == u("PL"))
        return u("+48 6") + a + u(" ") + b + u(" ") + c + d.left(1);
    return u("+41 79 ") + b + u(" ") + c + u(" ") + d;
}

// ---------------------------------------------------------------------------
// Drawing.

const WindowButtons kButtons = {QColor(255, 95, 87), QColor(254, 188, 46), QColor(40, 200, 64), 20};

// ---------------------------------------------------------------------------
// The screens.

SecretScreen kubectlDocker()
{
    auto r = Rng::splitMix(0x5EC2001);
    const int width = 1400, height = 960, step = 21, x = 14;
    Sheet s(u("kubectl-docker-dark-15px-noto-sans-mono"), width, height, QColor(22, 24, 29));
    titleBar(s, kButtons, width, 30, QColor(36, 39, 46), QColor(160, 166, 178), u("deploy@bastion-eu1: ~ — 150×44"),
             u("Liberation Sans"));
    s.font(u("Noto Sans Mono"), 15);
    const QColor fg(204, 208, 214), green(126, 198, 153), blue(97, 175, 239), grey(120, 128, 140);
    s.ink(fg);
    int y = 56;
    const auto prompt = [&](std::vector<Span> command) {
        std::vector<Span> spans = {t(u("deploy@bastion-eu1"), green), t(u(":")), t(u("~"), blue), t(u("$ "))};
        spans.insert(spans.end(), command.begin(), command.end());
        s.write(x, y, spans);
        y += step;
    };
    const auto out = [&](std::vector<Span> spans) {
        s.write(x, y, spans);
        y += step;
    };

    const QString dbPassword = password(r, 20);
    const QString signingKey = r.from(kBase62, 44);
    const QString redisPassword = password(r, 18);
    const QString redisHost = ipv4(r, u("10.42."));
    const QString objectUid = uuid(r);
    prompt({t(u("kubectl -n payments get secret payments-api -o yaml"))});
    out({t(u("apiVersion: v1"))});
    out({t(u("data:"))});
    out({t(u("  DATABASE_PASSWORD: ")), item(kind::kubeSecret, base64(dbPassword))});
    out({t(u("  JWT_SIGNING_KEY: ")), item(kind::kubeSecret, base64(signingKey))});
    out({t(u("  LOG_LEVEL: aW5mbw=="))});
    out({t(u("  REDIS_URL: ")),
         item(kind::kubeSecret, base64(u("redis://:") + redisPassword + u("@") + redisHost + u(":6379/0")))});
    out({t(u("kind: Secret"))});
    out({t(u("metadata:"))});
    out({t(u("  creationTimestamp: \"")), item(miss::dateTime, u("2024-03-11T08:42:17Z")), t(u("\""))});
    out({t(u("  name: payments-api"))});
    out({t(u("  namespace: payments"))});
    out({t(u("  resourceVersion: \"48213377\""))});
    out({t(u("  uid: ")), item(miss::objectUid, objectUid)});
    out({t(u("type: Opaque"))});

    const QString registryPassword = password(r, 24);
    prompt({t(u("kubectl -n payments get secret regcred -o jsonpath='{.data.\\.dockerconfigjson}' | base64 -d"))});
    out({t(u("{\"auths\":{\"registry.zephon.io\":{\"username\":\"ci-bot\",\"password\":\"")),
         item(kind::passwordValue, registryPassword), t(u("\",\"auth\":\"")),
         item(kind::registryAuth, base64(u("ci-bot:") + registryPassword)), t(u("\"}}}"))});

    const QString containerId = hex(r, 64);
    const QString imageDigest = hex(r, 64);
    const QString sendgrid = sendgridKey(r);
    const QString twilio = twilioKey(r);
    const QString dsn = sentryDsn(r);
    const QString gateway = ipv4(r, u("172.18.0."));
    const QString address = ipv4(r, u("172.18.0."));
    const QString address6 = ipv6(r, u("2a01:4f8:c17"), 5);
    prompt({t(u("docker inspect payments-worker | head -32"))});
    out({t(u("["))});
    out({t(u("    {"))});
    out({t(u("        \"Id\": \"")), item(miss::containerId, containerId), t(u("\","))});
    out({t(u("        \"Created\": \"")), item(miss::dateTime, u("2024-03-11T08:44:02.118452Z")), t(u("\","))});
    out({t(u("        \"Image\": \"")), item(miss::digest, u("sha256:") + imageDigest), t(u("\","))});
    out({t(u("        \"Config\": {"))});
    out({t(u("            \"Hostname\": \"")), t(containerId.left(12)), t(u("\","))});
    out({t(u("            \"Env\": ["))});
    out({t(u("                \"PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin\","))});
    out({t(u("                \"SENDGRID_API_KEY=")), item(kind::sendgrid, sendgrid), t(u("\","))});
    out({t(u("                \"TWILIO_API_KEY=")), item(kind::twilio, twilio), t(u("\","))});
    out({t(u("                \"SENTRY_DSN=")), item(kind::sentryDsn, dsn), t(u("\","))});
    out({t(u("                \"ALERT_EMAIL=")), item(kind::email, u("oncall-payments@zephon.io")), t(u("\","))});
    out({t(u("                \"NODE_VERSION=")), item(miss::version, u("20.11.1")), t(u("\","))});
    out({t(u("                \"LISTEN_ADDR=")), item(miss::anyAddress, u("0.0.0.0")), t(u(":8443\""))});
    out({t(u("            ],"))});
    out({t(u("            \"Image\": \"registry.zephon.io/payments-worker:2.14.3\","))});
    out({t(u("        },"))});
    out({t(u("        \"NetworkSettings\": {"))});
    out({t(u("            \"Gateway\": \"")), item(kind::ipv4, gateway), t(u("\","))});
    out({t(u("            \"IPAddress\": \"")), item(kind::ipv4, address), t(u("\","))});
    out({t(u("            \"GlobalIPv6Address\": \"")), item(kind::ipv6, address6), t(u("\","))});
    out({t(u("            \"MacAddress\": \"02:42:ac:12:00:07\""), grey)});
    prompt({});
    s.fill(QRect(x + s.advance(u("deploy@bastion-eu1:~$ ")), y - step - 15, 9, 19), fg);
    return s.take();
}

SecretScreen credentialsEditor()
{
    auto r = Rng::splitMix(0x5EC2002);
    const int width = 1560, height = 930;
    Sheet s(u("credentials-editor-dark-17px-dejavu-mono"), width, height, QColor(40, 44, 52));
    titleBar(s, kButtons, width, 32, QColor(33, 37, 43), QColor(157, 165, 180), u("credentials — ~"), u("DejaVu Sans"));
    const QColor activity(33, 37, 43), tabs(33, 37, 43), activeTab(40, 44, 52), muted(127, 132, 142),
        fg(171, 178, 191), section(229, 192, 123), keyColour(224, 108, 117), value(152, 195, 121),
        comment(92, 99, 112), gutter(75, 82, 99), number(209, 154, 102);
    s.fill(QRect(0, 32, 48, height - 56), activity);
    for (int i = 0; i < 4; ++i)
        s.rounded(QRectF(14, 52 + i * 48, 20, 20), 4, QColor(92, 99, 112));
    s.fill(QRect(0, height - 24, width, 24), QColor(33, 37, 43));
    s.font(u("DejaVu Sans"), 12);
    s.write(12, height - 8, u("⎇ main    ⊗ 0  ⚠ 0"), muted);
    s.write(width - 300, height - 8, u("Ln 7, Col 24   UTF-8   LF   Ini"), muted);

    const int code = 110, step = 24;
    int y = 32;
    int number_ = 1;
    const auto group = [&](const QString& title, const QString& path) {
        s.fill(QRect(48, y, width - 48, 34), tabs);
        s.fill(QRect(48, y, 240, 34), activeTab);
        s.fill(QRect(48, y + 32, 240, 2), QColor(82, 139, 255));
        s.font(u("DejaVu Sans"), 13);
        s.write(64, y + 22, title, fg);
        s.write(310, y + 22, path, muted);
        s.font(u("DejaVu Sans Mono"), 17);
        y += 34 + 24;
        number_ = 1;
    };
    const auto row = [&](std::vector<Span> spans) {
        const QString n = QString::number(number_++);
        s.write(code - 20 - s.advance(n), y, n, gutter);
        s.write(code, y, spans);
        y += step;
    };
    const auto pair = [&](const char* name, const char* equals, Span value_) {
        row({t(u(name), keyColour), t(u(equals), fg), value_});
    };
    s.ink(value);

    const QString access1 = awsAccessKey(r, "AKIA");
    const QString secret1 = awsSecretKey(r);
    const QString access2 = awsAccessKey(r, "ASIA");
    const QString secret2 = awsSecretKey(r);
    const QString session = awsSessionToken(r);
    group(u("credentials"), u("~/.aws › credentials"));
    row({t(u("[default]"), section)});
    pair("aws_access_key_id", " = ", item(kind::awsAccess, access1));
    pair("aws_secret_access_key", " = ", item(kind::awsSecret, secret1));
    pair("region", " = ", t(u("eu-central-1")));
    row({});
    row({t(u("[ci-deployer]"), section), t(u("  ; from sts assume-role, valid 1h"), comment)});
    pair("aws_access_key_id", " = ", item(kind::awsAccess, access2));
    pair("aws_secret_access_key", " = ", item(kind::awsSecret, secret2));
    pair("aws_session_token", " = ", item(kind::awsSession, session));
    row({});
    row({t(u("[sandbox]"), section), t(u("  ; the docs' sample, never worked"), comment)});
    pair("aws_access_key_id", " = ", item(miss::docsExample, u("AKIAIOSFODNN7EXAMPLE")));
    pair("aws_secret_access_key", " = ", item(miss::placeholder, u("<your-secret-access-key>")));
    y += 6;

    const QString npm = npmToken(r);
    const QString ghp = githubToken(r, "ghp_");
    const QString glpat = gitlabToken(r);
    group(u(".npmrc"), u("~ › .npmrc"));
    pair("registry", "=", t(u("https://registry.npmjs.org/")));
    pair("//registry.npmjs.org/:_authToken", "=", item(kind::npm, npm));
    pair("@zephon:registry", "=", t(u("https://npm.pkg.github.com/")));
    pair("//npm.pkg.github.com/:_authToken", "=", item(kind::github, ghp));
    row({t(u("//gitlab.zephon.io/api/v4/projects/"), keyColour), t(u("42"), number),
         t(u("/packages/npm/:_authToken"), keyColour), t(u("="), fg), item(kind::gitlab, glpat)});
    pair("//npm.internal.zephon.io/:_authToken", "=", item(miss::variable, u("${NPM_INTERNAL_TOKEN}")));
    pair("email", "=", item(kind::email, u("release-bot@zephon.io")));
    y += 6;

    const QString pypi = pypiToken(r);
    group(u(".pypirc"), u("~ › .pypirc"));
    row({t(u("[distutils]"), section)});
    pair("index-servers", " =", t(u("")));
    row({t(u("    pypi"))});
    row({t(u("    testpypi"))});
    row({t(u("[pypi]"), section)});
    pair("username", " = ", t(u("__token__")));
    pair("password", " = ", item(kind::pypi, pypi));
    row({t(u("[testpypi]"), section)});
    pair("repository", " = ", t(u("https://test.pypi.org/legacy/")));
    pair("password", " = ", item(miss::placeholder, u("<your-testpypi-token>")));
    return s.take();
}

SecretScreen gitDiff()
{
    auto r = Rng::splitMix(0x5EC2003);
    const int width = 1280, height = 900;
    Sheet s(u("git-diff-light-12px-dejavu-mono"), width, height, QColor(255, 255, 255));
    titleBar(s, kButtons, width, 30, QColor(232, 234, 237), QColor(60, 64, 70), u("zephon/orders-api — Commit 9c03d5f"),
             u("Inter"));
    const QColor text(31, 35, 40), muted(101, 109, 118), link(9, 105, 218), addBg(230, 255, 236),
        addGutter(204, 255, 216), delBg(255, 235, 233), delGutter(255, 215, 213), hunkBg(221, 244, 255),
        border(208, 215, 222), addSign(26, 127, 55), delSign(207, 34, 46);

    const Person author = person(r);
    const QString commit = hex(r, 40);
    const QString parent = hex(r, 40);
    s.font(u("Inter"), 15, QFont::DemiBold);
    s.write(24, 64, u("Add the payment provider and signing settings for staging"), text);
    s.font(u("Inter"), 13);
    s.write(24, 90, {t(author.display(), text), t(u(" <"), muted), item(kind::email, author.email(u("zephon.io")), muted),
                     t(u("> committed on "), muted), item(miss::dateTime, u("Mar 12, 2024, 4:04 PM GMT+1"), muted)});
    s.font(u("DejaVu Sans Mono"), 12);
    s.write(24, 114, {t(u("commit "), muted), item(miss::fullHash, commit, link), t(u("   parent "), muted),
                      item(miss::shortObjectHash, parent.left(7), link)});

    // The file header, then the rows: old number, new number, sign, text.
    int y = 134;
    s.rounded(QRectF(24, y, width - 48, height - y - 24), 6, QColor(255, 255, 255), border);
    s.fill(QRect(25, y + 1, width - 50, 34), QColor(246, 248, 250));
    s.line(QPointF(25, y + 35), QPointF(width - 25, y + 35), border);
    s.write(40, y + 22, u("config/staging.yml"), text);
    s.write(width - 200, y + 22, {t(u("+14 "), addSign), t(u("-2"), delSign)});
    y += 36;
    const int step = 19, oldX = 30, newX = 74, signX = 124, codeX = 138;
    int oldLine = 12, newLine = 12;
    s.ink(text);
    const auto row = [&](QChar sign, std::vector<Span> spans) {
        const QColor bg = sign == u'+' ? addBg : sign == u'-' ? delBg : QColor(255, 255, 255);
        const QColor gutterBg = sign == u'+' ? addGutter : sign == u'-' ? delGutter : QColor(255, 255, 255);
        s.fill(QRect(25, y, 94, step), gutterBg);
        s.fill(QRect(119, y, width - 144, step), bg);
        const int base = y + 14;
        if (sign != u'+')
            s.write(oldX + 30 - s.advance(QString::number(oldLine)), base, QString::number(oldLine), muted);
        if (sign != u'-')
            s.write(newX + 30 - s.advance(QString::number(newLine)), base, QString::number(newLine), muted);
        if (sign != u'+')
            ++oldLine;
        if (sign != u'-')
            ++newLine;
        s.write(signX, base, QString(sign), sign == u'+' ? addSign : sign == u'-' ? delSign : muted);
        s.write(codeX, base, spans);
        y += step;
    };
    s.fill(QRect(25, y, width - 50, step), hunkBg);
    s.write(codeX, y + 14, u("@@ -12,9 +12,21 @@ payments:"), muted);
    y += step;

    const QString testKey = stripeKey(r, "sk_test_51", 97);
    const QString webhook = stripeWebhookSecret(r);
    const QString smtp = password(r, 18);
    const QStringList key = rsaPrivateKey(r, 6);
    const QString maps = googleApiKey(r);
    row(u' ', {t(u("  provider: stripe"))});
    row(u'-', {t(u("  api_key: ")), item(miss::variable, u("${STRIPE_TEST_KEY}"))});
    row(u'-', {t(u("  webhook_secret: ")), item(miss::variable, u("${STRIPE_WEBHOOK_SECRET}"))});
    row(u'+', {t(u("  api_key: ")), item(kind::stripe, testKey)});
    row(u'+', {t(u("  webhook_secret: ")), item(kind::stripeWebhook, webhook)});
    row(u' ', {t(u("  timeout_ms: 4000"))});
    row(u'+', {t(u("  retry_limit: 3"))});
    row(u' ', {t(u("mail:"))});
    row(u' ', {t(u("  host: smtp.eu.mailgun.org"))});
    row(u' ', {t(u("  port: ")), item(miss::port, u("587"))});
    row(u'+', {t(u("  username: postmaster@mg.zephon.io"))});
    row(u'+', {t(u("  password: \"")), item(kind::passwordValue, smtp), t(u("\""))});
    row(u' ', {t(u("signing:"))});
    row(u'+', {t(u("  private_key: |"))});
    {
        // The block's rows first, then the key over them: one item.
        const int top = y;
        for (int i = 0; i < key.size(); ++i)
            row(u'+', {});
        y = top;
        s.block(codeX + s.advance(u("    ")), y + 14, step, key, kind::privateKey);
        y = top + step * int(key.size());
    }
    row(u' ', {t(u("  algorithm: RS256"))});
    row(u' ', {t(u("analytics:"))});
    row(u'+', {t(u("  maps_api_key: ")), item(kind::google, maps)});
    row(u'+', {t(u("  release: ")), item(miss::version, u("v2.14.3"))});
    row(u'+', {t(u("  sample_rate: 0.25"))});
    row(u' ', {t(u("  dashboard: https://grafana.zephon.io/d/payments"))});
    return s.take();
}

SecretScreen sshTerminalHiDpi()
{
    auto r = Rng::splitMix(0x5EC2004);
    const int width = 1060, height = 700, step = 19, x = 10;
    Sheet s(u("ssh-terminal-light-14px-at-1.5x-liberation-mono"), width, height, QColor(250, 250, 250), 1.5);
    titleBar(s, kButtons, width, 28, QColor(228, 228, 231), QColor(80, 80, 88), u("ops@bastion-eu1: ~"),
             u("Liberation Sans"));
    s.font(u("Liberation Mono"), 14);
    const QColor fg(56, 58, 66), user(80, 161, 79), path(64, 120, 242), grey(160, 161, 167), warn(193, 132, 1);
    s.ink(fg);
    int y = 48;
    const auto local = [&](std::vector<Span> command) {
        std::vector<Span> spans = {t(u("maria@ws-4471"), user), t(u(":")), t(u("~/work"), path), t(u("$ "))};
        spans.insert(spans.end(), command.begin(), command.end());
        s.write(x, y, spans);
        y += step;
    };
    const auto remote = [&](std::vector<Span> command) {
        std::vector<Span> spans = {t(u("ops@bastion-eu1"), warn), t(u(":")), t(u("~"), path), t(u("$ "))};
        spans.insert(spans.end(), command.begin(), command.end());
        s.write(x, y, spans);
        y += step;
    };
    const auto out = [&](std::vector<Span> spans) {
        s.write(x, y, spans);
        y += step;
    };

    const QString bastion = ipv4(r, u("52.29."));
    const QString lastFrom = ipv4(r, u("198.51.100."));
    const QString internal = ipv4(r, u("10.0.3."));
    const QString psqlPassword = password(r, 16);
    const QString mysqlPassword = password(r, 14);
    const QString redisPassword = password(r, 20);
    const QString bearer = opaque(r, 40);
    const QString cookie = r.from(kBase64Url, 44);
    local({t(u("scp backup-2024-03-13.sql.gz ops@")), item(kind::ipv4, bastion), t(u(":/tmp/"))});
    out({t(u("backup-2024-03-13.sql.gz               100%  ")), item(miss::size, u("48213377")),
         t(u("  11.2MB/s   00:04"))});
    local({t(u("ssh -i ~/.ssh/deploy_ed25519 ops@")), item(kind::ipv4, bastion)});
    out({t(u("Welcome to Ubuntu 22.04.4 LTS (GNU/Linux ")), item(miss::version, u("5.15.0-101")),
         t(u("-generic x86_64)"))});
    out({t(u("Last login: Wed Mar 13 07:55:10 2024 from "), grey), item(kind::ipv4, lastFrom, grey)});
    remote({t(u("psql \"")),
            item(kind::passwordUrl, u("postgres://billing:") + psqlPassword + u("@") + internal + u(":5432/billing")),
            t(u("?sslmode=require\""))});
    out({t(u("psql (16.2, server 15.6)"))});
    out({t(u("SSL connection (protocol: TLSv1.3, cipher: TLS_AES_256_GCM_SHA384)"))});
    out({t(u("billing=> \\q"))});
    remote({t(u("mysql -h reports.internal -u report -p'")), item(kind::passwordValue, mysqlPassword),
            t(u("' reports -e 'select 1'"))});
    out({t(u("1"))});
    const QString redisHost = ipv4(r, u("10.0.3."));
    remote({t(u("redis-cli -u ")),
            item(kind::passwordUrl, u("redis://default:") + redisPassword + u("@") + redisHost + u(":6379")),
            t(u(" PING"))});
    out({t(u("PONG"))});
    remote({t(u("curl -s -H \"Authorization: Bearer ")), item(kind::bearer, bearer),
            t(u("\" api.zephon.io/v2/me"))});
    out({t(u("{\"plan\":\"business\",\"seats\":40}"))});
    remote({t(u("curl -s -b \"session=")), item(kind::sessionCookie, cookie),
            t(u("\" admin.zephon.io/api/me"))});
    out({t(u("{\"user\":\"ops\",\"role\":\"admin\"}"))});
    const QStringList tlsKey = ecPrivateKey(r);
    remote({t(u("sudo cat /etc/ssl/private/api.zephon.io.key"))});
    s.block(x, y, step, tlsKey, kind::privateKey);
    y += step * int(tlsKey.size());
    remote({t(u("ss -tln | grep -E '5432|6379'"))});
    out({t(u("LISTEN 0      244          ")), item(miss::anyAddress, u("0.0.0.0")), t(u(":5432       0.0.0.0:*"))});
    out({t(u("LISTEN 0      511        ")), item(miss::loopback, u("127.0.0.1")), t(u(":6379       0.0.0.0:*"))});
    out({t(u("LISTEN 0      511            [")), item(miss::loopback, u("::1")), t(u("]:6379          [::]:*"))});
    remote({t(u("exit"))});
    out({t(u("Connection to ")), item(kind::ipv4, bastion), t(u(" closed."))});
    local({});
    s.fill(QRect(x + s.advance(u("maria@ws-4471:~/work$ ")), y - step - 13, 8, 17), fg);
    return s.take();
}

SecretScreen passwordManager()
{
    auto r = Rng::splitMix(0x5EC2005);
    const int width = 1440, height = 860;
    Sheet s(u("password-manager-light-15px-liberation-sans"), width, height, QColor(255, 255, 255));
    titleBar(s, kButtons, width, 32, QColor(241, 242, 245), QColor(70, 74, 82), u("Vault — Work"),
             u("Liberation Sans"));
    const QColor sidebar(30, 41, 59), sideText(203, 213, 225), listBg(248, 250, 252), text(15, 23, 42),
        label(100, 116, 139), selected(224, 231, 255), line(226, 232, 240), accent(79, 70, 229);
    s.fill(QRect(0, 32, 220, height - 32), sidebar);
    s.font(u("Liberation Sans"), 14);
    const char* groups[] = {"All items", "Favourites", "Logins", "Cards", "Bank accounts", "Secure notes", "Trash"};
    for (int i = 0; i < int(std::size(groups)); ++i) {
        if (i == 0)
            s.rounded(QRectF(10, 54 + i * 34, 200, 30), 6, QColor(51, 65, 85));
        s.write(24, 74 + i * 34, u(groups[i]), sideText);
    }
    s.fill(QRect(220, 32, 380, height - 32), listBg);
    s.line(QPointF(600, 32), QPointF(600, height), line);

    std::vector<Person> people;
    for (int i = 0; i < 6; ++i)
        people.push_back(person(r));
    const QString rootEmail = u("aws-root@zephon.io");
    const struct {
        const char* title;
        QString subtitle;
        bool email;
    } entries[] = {
        {"AWS root account", rootEmail, true},
        {"GitHub — zephon-bot", people[0].email(u("zephon.io")), true},
        {"Company Visa", u("Visa •••• 4821"), false},
        {"Payroll account", u("Deutsche Bank"), false},
        {"Office Wi-Fi", u("zephon-staff"), false},
        {"Stripe dashboard", people[1].email(u("zephon.io")), true},
    };
    s.font(u("Liberation Sans"), 13);
    s.write(240, 62, u("ALL ITEMS (6)"), label);
    for (int i = 0; i < int(std::size(entries)); ++i) {
        const int top = 76 + i * 62;
        if (i == 0)
            s.fill(QRect(221, top, 379, 62), selected);
        s.rounded(QRectF(236, top + 14, 34, 34), 8, QColor(199, 210, 254));
        s.font(u("Liberation Sans"), 15, QFont::DemiBold);
        s.write(284, top + 28, u(entries[i].title), text);
        s.font(u("Liberation Sans"), 13);
        if (entries[i].email)
            s.write(284, top + 48, {item(kind::email, entries[i].subtitle, label)});
        else
            s.write(284, top + 48, entries[i].subtitle, label);
        s.line(QPointF(221, top + 62), QPointF(600, top + 62), line);
    }

    // The open item: labels above values, in a column, as such apps show them.
    const QString rootPassword = password(r, 22);
    const QString totp = r.from(kBase32, 32);
    const QString recoveryPhone = phoneUs(r, true);
    const QString card = cardNumber(r, u("4"), 16);
    const QString bankIban = ibanOf(r, u("DE"));
    int y = 70;
    const int x = 640;
    s.font(u("Liberation Sans"), 22, QFont::Bold);
    s.write(x, y + 10, u("AWS root account"), text);
    y += 44;
    const auto field = [&](const QString& name, std::vector<Span> value, const QString& action = {}) {
        s.font(u("Liberation Sans"), 12);
        s.write(x, y, name.toUpper(), label);
        s.font(u("Liberation Sans"), 15);
        s.write(x, y + 24, value);
        if (!action.isEmpty()) {
            s.font(u("Liberation Sans"), 13);
            s.write(width - 60 - s.advance(action), y + 22, action, accent);
        }
        s.line(QPointF(x, y + 38), QPointF(width - 40, y + 38), line);
        y += 58;
    };
    s.ink(text);
    field(u("Username"), {item(kind::email, rootEmail)}, u("Copy"));
    field(u("Password"), {item(kind::passwordValue, rootPassword)}, u("Hide"));
    field(u("One-time password secret"), {item(kind::totp, grouped(totp, {4, 4, 4, 4, 4, 4, 4, 4}))}, u("Copy"));
    field(u("Website"), {t(u("https://signin.aws.amazon.com/console"))}, u("Open"));
    field(u("Recovery phone"), {item(kind::phone, recoveryPhone)});
    field(u("Old password"), {item(miss::masked, u("••••••••••••••"))}, u("Show"));
    field(u("Last modified"), {item(miss::dateTime, u("12 Mar 2024, 09:14"))});
    y += 10;
    s.font(u("Liberation Sans"), 17, QFont::DemiBold);
    s.write(x, y, u("Linked items"), text);
    y += 30;
    field(u("Company Visa · number"), {item(kind::card, fours(card))}, u("Copy"));
    field(u("Company Visa · security code"), {item(miss::masked, u("•••"))});
    field(u("Payroll account · IBAN"), {item(kind::iban, fours(bankIban))}, u("Copy"));
    return s.take();
}

SecretScreen browserWiki()
{
    auto r = Rng::splitMix(0x5EC2006);
    const int width = 1440, height = 960;
    Sheet s(u("browser-wiki-light-16px-liberation-serif"), width, height, QColor(255, 255, 255));
    const QColor chrome(222, 225, 230), tab(255, 255, 255), text(32, 33, 36), muted(95, 99, 104),
        link(26, 13, 171), codeBg(246, 248, 250), codeText(36, 41, 47), border(218, 220, 224);
    s.fill(QRect(0, 0, width, 84), chrome);
    for (int i = 0; i < 3; ++i)
        s.circle(QPointF(20 + i * 20, 20), 6, i == 0 ? QColor(255, 95, 87) : i == 1 ? QColor(254, 188, 46)
                                                                                    : QColor(40, 200, 64));
    s.rounded(QRectF(90, 6, 260, 34), 8, tab);
    s.font(u("Liberation Sans"), 13);
    s.write(112, 28, u("Platform onboarding · Wiki"), text);
    s.write(380, 28, u("Grafana – Payments"), muted);
    s.fill(QRect(0, 40, width, 44), tab);
    s.write(16, 67, u("←   →   ⟳"), muted);
    s.rounded(QRectF(110, 46, width - 220, 32), 16, QColor(241, 243, 244));
    const QString resetToken = r.from(kBase64Url, 43);
    s.font(u("Liberation Sans"), 14);
    s.write(136, 67, {item(kind::tokenUrl, u("https://wiki.zephon.io/onboarding/platform?token=") + resetToken +
                                               u("&uid=8841"),
                           text)});
    s.line(QPointF(0, 84), QPointF(width, 84), border);

    const int x = 120, right = width - 120;
    int y = 140;
    s.font(u("Liberation Serif"), 30, QFont::Bold);
    s.write(x, y, u("Platform onboarding"), text);
    y += 30;
    s.font(u("Liberation Serif"), 14, QFont::Normal, true);
    s.write(x, y, {t(u("Last edited "), muted), item(miss::dateTime, u("2024-03-08 14:22"), muted),
                   t(u(" by Sofia Moreau · 12 min read"), muted)});
    y += 40;
    s.font(u("Liberation Serif"), 16);
    s.ink(text);
    const int step = 26;
    const auto para = [&](std::vector<Span> spans) {
        s.write(x, y, spans);
        y += step;
    };
    const auto heading = [&](const QString& title) {
        y += 10;
        s.font(u("Liberation Serif"), 21, QFont::Bold);
        s.write(x, y, title, text);
        s.font(u("Liberation Serif"), 16);
        y += 32;
    };
    const auto code = [&](const std::function<void(int)>& draw, int lines) {
        s.rounded(QRectF(x, y - 18, right - x, lines * 22 + 16), 4, codeBg, border);
        s.font(u("Liberation Mono"), 14);
        draw(y);
        s.font(u("Liberation Serif"), 16);
        y += lines * 22 + 22;
    };

    const QString onCall = phoneDe(r, true);
    const QString onCallNational = phoneDe(r, false);
    const QString escalation = phoneUs(r, true);
    const QString mobile = mobileDe(r, false);
    const QString wifi = password(r, 16);
    heading(u("Who to call"));
    para({t(u("The on-call phone is ")), item(kind::phone, onCall), t(u("; from a German landline dial ")),
          item(kind::phone, onCallNational), t(u("."))});
    para({t(u("Escalation in the US: ")), item(kind::phone, escalation), t(u(". Lena's mobile, only at night: ")),
          item(kind::phone, mobile), t(u("."))});
    para({t(u("Access requests go to ")), item(kind::email, u("it-help@zephon.io")),
          t(u(" with your manager in copy."))});
    heading(u("Your laptop"));
    para({t(u("Windows laptops need build ")), item(miss::build, u("10.0.19045")),
          t(u(" or later; the VPN client is version ")), item(miss::version, u("v4.10.07")), t(u("."))});
    para({t(u("The VPN asks for a new password at the first login; the one in the letter is ")),
          item(miss::defaultPassword, u("changeme")), t(u("."))});
    para({t(u("Office Wi-Fi: zephon-staff, password: ")), item(kind::passwordValue, wifi)});
    heading(u("SSH and signing"));
    para({t(u("Paste your public key (the .pub file) in the access form; it looks like this:"))});
    const QString sshKey = sshEd25519Public(r);
    code([&](int top) { s.write(x + 16, top, {item(miss::sshPublic, sshKey, codeText), t(u(" anna@laptop"), codeText)}); },
         1);
    para({t(u("Releases are signed; check them against our public key:"))});
    const QStringList publicKey = ecPublicKey(r);
    code([&](int top) { s.block(x + 16, top, 22, publicKey, miss::pemPublic, codeText); }, int(publicKey.size()));
    para({t(u("In the API examples, put your own key where they say ")), item(miss::placeholder, u("YOUR_API_KEY")),
          t(u("; never the production one."))});
    return s.take();
}

SecretScreen chatDark()
{
    auto r = Rng::splitMix(0x5EC2007);
    const int width = 1500, height = 940;
    Sheet s(u("chat-dark-15px-dejavu-sans"), width, height, QColor(49, 51, 56));
    const QColor rail(30, 31, 34), channels(43, 45, 49), text(219, 222, 225), muted(148, 155, 164),
        linkColour(0, 168, 252), codeBg(43, 45, 49), codeBorder(30, 31, 34), codeText(219, 222, 225),
        mention(88, 101, 242);
    s.fill(QRect(0, 0, 72, height), rail);
    for (int i = 0; i < 5; ++i)
        s.circle(QPointF(36, 36 + i * 58), 24, i == 0 ? mention : QColor(64, 66, 73));
    s.fill(QRect(72, 0, 240, height), channels);
    s.font(u("DejaVu Sans"), 15, QFont::Bold);
    s.write(88, 32, u("Zephon Eng"), text);
    s.font(u("DejaVu Sans"), 14);
    const char* names[] = {"# general", "# deploys", "# incidents", "# payments-dev", "# random"};
    for (int i = 0; i < 5; ++i) {
        if (i == 3)
            s.rounded(QRectF(80, 62 + i * 34, 224, 30), 4, QColor(64, 66, 73));
        s.write(96, 82 + i * 34, u(names[i]), i == 3 ? text : muted);
    }
    s.fill(QRect(312, 0, width - 312, 48), QColor(49, 51, 56));
    s.line(QPointF(312, 48), QPointF(width, 48), QColor(38, 40, 44));
    s.font(u("DejaVu Sans"), 15, QFont::Bold);
    s.write(332, 30, u("# payments-dev"), text);

    const int avatarX = 332, x = 392, right = width - 40, step = 22;
    int y = 86;
    s.ink(text);
    const auto message = [&](const QString& who, QColor colour, const QString& when) {
        y += 8;
        s.circle(QPointF(avatarX + 20, y + 8), 20, colour);
        s.font(u("DejaVu Sans"), 15, QFont::DemiBold);
        const int after = s.write(x, y + 6, who, colour);
        s.font(u("DejaVu Sans"), 12);
        s.write(after + 10, y + 6, when, muted);
        s.font(u("DejaVu Sans"), 15);
        y += 30;
    };
    const auto line = [&](std::vector<Span> spans) {
        s.write(x, y, spans);
        y += step;
    };
    // A long value on its own line, wrapped where the column ends, as a chat
    // wraps a link: the lines are one item, its box holds nothing else.
    const auto wrapped = [&](const QString& lead, const QString& kind_, const QString& value, QColor colour) {
        line({t(lead)});
        const QStringList lines = s.wrap(value, right - x, right - x);
        s.block(x, y, step, lines, kind_, colour);
        y += step * int(lines.size());
    };
    const QString hook = slackWebhook(r);
    const QString discord = discordWebhook(r);
    const QString bot = slackBotToken(r);
    const QString ghp = githubToken(r, "ghp_");
    const QString anthropic = anthropicKey(r);
    const QString hf = huggingFaceToken(r);
    const QString token = jwt(r, u("payments:write"));
    const QString phone = phoneGb(r);
    const QString requestId = uuid(r);
    const QString deployHost = ipv4(r, u("10.0.3."));
    const Person maintainer = person(r);

    message(u("Emre Yilmaz"), QColor(242, 63, 66), u("Today at 09:41"));
    line({t(u("staging alerts webhook, for the new channel:"))});
    line({item(kind::slackHook, hook, linkColour)});
    line({t(u("and the bot token it posts with is ")), item(kind::slack, bot)});
    message(u("Julia Nowak"), QColor(35, 165, 90), u("Today at 09:43"));
    wrapped(u("community server hook:"), kind::discordHook, discord, linkColour);
    line({t(u("please don't paste real ones here, use ")), item(miss::placeholder, u("<your-token>")),
          t(u(" like the README says"))});
    message(u("Oskar Bauer"), QColor(240, 178, 50), u("Today at 09:47"));
    line({t(u("oops. this is what I have in my shell right now:"))});
    {
        s.font(u("DejaVu Sans Mono"), 13);
        s.rounded(QRectF(x, y - 14, right - x, 3 * 20 + 16), 4, codeBg, codeBorder);
        s.write(x + 10, y + 4, {t(u("GITHUB_TOKEN="), codeText), item(kind::github, ghp, codeText)});
        s.write(x + 10, y + 24, {t(u("ANTHROPIC_API_KEY="), codeText), item(kind::anthropic, anthropic, codeText)});
        s.write(x + 10, y + 44, {t(u("HF_TOKEN="), codeText), item(kind::huggingFace, hf, codeText)});
        s.font(u("DejaVu Sans"), 15);
        y += 3 * 20 + 20;
    }
    line({t(u("the one in the old README was ")), item(miss::tooShort, u("ghp_123")),
          t(u(", that never worked anyway"))});
    message(u("Priya Sharma"), QColor(88, 101, 242), u("Today at 09:52"));
    line({t(u("deployed ")), item(miss::version, u("v2.14.3")), t(u(" to ")), item(kind::ipv4, deployHost),
          t(u(", request ")), item(miss::requestId, requestId), t(u(" still gives a 502"))});
    line({t(u("if it breaks tonight call me on ")), item(kind::phone, phone), t(u(" or write to ")),
          item(kind::email, maintainer.email(u("zephon.io")))});
    message(u("Emre Yilmaz"), QColor(242, 63, 66), u("Today at 09:55"));
    wrapped(u("my session from the admin page, for the bug:"), kind::jwt, token, text);
    line({t(u("(it expires at 10:30 anyway)"), muted)});
    s.rounded(QRectF(x - 60, height - 64, right - x + 60, 44), 8, QColor(56, 58, 64));
    s.write(x - 40, height - 36, u("Message #payments-dev"), muted);
    return s.take();
}

SecretScreen spreadsheet()
{
    auto r = Rng::splitMix(0x5EC2008);
    const int width = 1560, height = 620;
    Sheet s(u("spreadsheet-light-12px-liberation-sans"), width, height, QColor(255, 255, 255));
    titleBar(s, kButtons, width, 30, QColor(33, 115, 70), QColor(255, 255, 255), u("customers-march.csv"),
             u("Liberation Sans"));
    const QColor toolbar(243, 243, 243), grid(218, 220, 224), header(248, 249, 250), text(32, 33, 36),
        muted(95, 99, 104), selection(26, 115, 232);
    s.fill(QRect(0, 30, width, 40), toolbar);
    s.font(u("Liberation Sans"), 12);
    s.write(14, 55, u("File   Edit   View   Insert   Format   Data   Tools"), text);

    const QStringList countries = {u("DE"), u("GB"), u("BE"), u("PL"), u("CH"), u("DE"), u("FR"), u("US")};
    struct Row {
        Person who;
        QString email, phone, iban, card, order;
        bool ibanValid, cardValid;
    };
    std::vector<Row> rows;
    for (int i = 0; i < 8; ++i) {
        Row row;
        row.who = person(r);
        row.email = row.who.email(r.pick({u("gmail.com"), u("web.de"), u("outlook.com"), u("proton.me")}));
        row.ibanValid = i != 3;
        row.cardValid = i != 5;
        const QString& country = countries.at(i);
        if (country == u("DE"))
            row.phone = i == 0 ? mobileDe(r, true) : phoneDe(r, false);
        else if (country == u("GB"))
            row.phone = phoneGb(r);
        else if (country == u("FR"))
            row.phone = phoneFr(r, false);
        else if (country == u("US"))
            row.phone = phoneUs(r, false);
        else
            row.phone = mobileAbroad(r, country);
        if (country != u("FR") && country != u("US")) {
            const QString value = ibanOf(r, country, row.ibanValid);
            row.iban = i % 2 ? value : fours(value);
        }
        const QString prefix = i % 3 == 0 ? u("4") : i % 3 == 1 ? u("5") + QString::number(1 + r.below(5)) : u("37");
        const QString number = cardNumber(r, prefix, prefix == u("37") ? 15 : 16, row.cardValid);
        row.card = prefix == u("37") ? grouped(number, {4, 6, 5}) : i % 2 ? number : fours(number);
        row.order = u("ORD-2024-") + r.digits(6);
        rows.push_back(row);
    }

    const int rowNumberWidth = 40, top = 110, rowHeight = 28;
    const int widths[] = {150, 250, 170, 60, 290, 200, 150, 90, 100};
    const char* titles[] = {"Name", "E-mail", "Phone", "Country", "IBAN", "Card", "Order no.", "Amount", "Created"};
    // The formula bar shows the selected cell.
    s.fill(QRect(0, 70, width, 32), QColor(255, 255, 255));
    s.write(14, 91, u("B3"), text);
    s.line(QPointF(60, 74), QPointF(60, 98), grid);
    s.write(74, 91, u("fx"), muted);
    s.write(104, 91, {item(kind::email, rows[1].email, text)});
    s.line(QPointF(0, 102), QPointF(width, 102), grid);

    s.fill(QRect(0, top - 8, width, 24), header);
    int cx = rowNumberWidth;
    for (int c = 0; c < 9; ++c) {
        s.write(cx + widths[c] / 2 - 4, top + 9, QString(QChar(u'A' + c)), muted);
        cx += widths[c];
        s.line(QPointF(cx, top - 8), QPointF(cx, top + 16 + rowHeight * 9), grid);
    }
    s.fill(QRect(0, top + 16, rowNumberWidth, rowHeight * 9), header);
    for (int i = 0; i <= 9; ++i)
        s.line(QPointF(0, top + 16 + i * rowHeight), QPointF(width, top + 16 + i * rowHeight), grid);
    s.ink(text);
    const auto cellX = [&](int column) {
        int at = rowNumberWidth;
        for (int c = 0; c < column; ++c)
            at += widths[c];
        return at + 6;
    };
    const auto baseline = [&](int row) { return top + 16 + row * rowHeight + 19; };
    for (int i = 0; i < 9; ++i)
        s.write(12, baseline(i), QString::number(i + 1), muted);
    s.font(u("Liberation Sans"), 12, QFont::Bold);
    for (int c = 0; c < 9; ++c)
        s.write(cellX(c), baseline(0), u(titles[c]));
    s.font(u("Liberation Sans"), 12);
    // The selected cell's frame, under the text as a sheet draws it.
    s.rounded(QRectF(cellX(1) - 6, top + 16 + 2 * rowHeight, widths[1], rowHeight), 0, QColor(232, 240, 254), selection);
    for (int i = 0; i < 8; ++i) {
        const Row& row = rows[i];
        const int b = baseline(i + 1);
        s.write(cellX(0), b, row.who.display());
        s.write(cellX(1), b, {item(kind::email, row.email)});
        s.write(cellX(2), b, {item(kind::phone, row.phone)});
        s.write(cellX(3), b, countries.at(i));
        if (!row.iban.isEmpty())
            s.write(cellX(4), b, {item(row.ibanValid ? kind::iban : miss::badIban, row.iban)});
        else
            s.write(cellX(4), b, u("—"), muted);
        s.write(cellX(5), b, {item(row.cardValid ? kind::card : miss::badLuhn, row.card)});
        s.write(cellX(6), b, {item(miss::order, row.order)});
        const QString amount = QString::number(19 + r.below(2400)) + u(".") + r.from(kDigits, 2);
        s.write(cellX(8) - 12 - s.advance(amount), b, amount);
        if (i == 2)
            s.write(cellX(8), b, {item(miss::dateTime, u("2024-03-05 17:48"))});
        else
            s.write(cellX(8), b, u("2024-03-0") + QString::number(1 + i % 9));
    }
    return s.take();
}

SecretScreen accessLog()
{
    auto r = Rng::splitMix(0x5EC2009);
    const int width = 1560, height = 560, step = 17, x = 10;
    Sheet s(u("access-log-dark-11px-noto-mono"), width, height, QColor(12, 12, 12));
    titleBar(s, kButtons, width, 28, QColor(31, 31, 31), QColor(180, 180, 180),
             u("ops@edge-1: /var/log/nginx — tail -f"),
             u("DejaVu Sans"));
    s.font(u("Noto Mono"), 11);
    const QColor fg(204, 204, 204), ipColour(97, 214, 214), ok(22, 198, 12), bad(231, 72, 86), dim(118, 118, 118),
        info(59, 120, 255);
    s.ink(fg);
    int y = 48;
    const auto out = [&](std::vector<Span> spans) {
        s.write(x, y, spans);
        y += step;
    };
    s.write(x, y, {t(u("ops@edge-1"), ok), t(u(":")), t(u("/var/log/nginx"), info),
                   t(u("$ tail -f access.log app/orders-api.log"))});
    y += step;
    const QString ua = u("\"Mozilla/5.0 (Windows NT 10.0; Win64; x64) Chrome/");
    // One access line: client, time, request, status, size, agent, request id.
    const auto access = [&](Span client, const QString& time, std::vector<Span> request, int status, Span size,
                            std::vector<Span> tail) {
        std::vector<Span> spans = {client, t(u(" - - [14/Mar/2024:") + time + u(" +0000] \""))};
        spans.insert(spans.end(), request.begin(), request.end());
        spans.push_back(t(u(" HTTP/1.1\" ")));
        spans.push_back(t(QString::number(status), status < 400 ? ok : bad));
        spans.push_back(t(u(" ")));
        spans.push_back(size);
        spans.push_back(t(u(" ")));
        spans.insert(spans.end(), tail.begin(), tail.end());
        out(spans);
    };

    const QString client1 = ipv4(r, u("203.0.113."));
    const QString apiKey1 = hex(r, 32);
    const QString rid1 = uuid(r);
    access(item(kind::ipv4, client1, ipColour), u("10:02:11"),
           {t(u("GET /v1/reports?api_key=")), item(kind::apiKeyValue, apiKey1), t(u("&format=csv"))}, 200,
           item(miss::size, u("48213")), {t(ua), item(miss::build, u("122.0.6261.112")), t(u(" Safari/537.36\""))});
    out({t(u("  rid=")), item(miss::requestId, rid1, dim)});
    const QString client2 = ipv6(r, u("2a02:8109:b6c0"), 5);
    const QString gho = githubToken(r, "gho_");
    access(item(kind::ipv6, client2, ipColour), u("10:02:12"),
           {t(u("GET /oauth/callback?code=4a1f&access_token=")), item(kind::github, gho), t(u("&state=ok"))}, 302,
           t(u("0")), {t(u("\"-\" \"curl/8.5.0\""))});
    const QString client3 = ipv4(r, u("185.199."));
    access(item(kind::ipv4, client3, ipColour), u("10:02:14"),
           {t(u("GET /v1/items?api_key=")), item(miss::placeholder, u("YOUR_API_KEY")), t(u("&limit=20"))}, 401,
           t(u("61")), {t(u("\"-\" \"python-requests/2.31.0\""))});
    access(item(kind::ipv4, client3, ipColour), u("10:02:15"),
           {t(u("GET /v1/items?api_key=")), item(miss::repeated, u("xxxxxxxxxxxxxxxxxxxxxxxx")), t(u("&limit=20"))},
           401, t(u("61")), {t(u("\"-\" \"python-requests/2.31.0\""))});
    const QString client4 = ipv4(r, u("91.64."));
    const QString maps = googleApiKey(r);
    access(item(kind::ipv4, client4, ipColour), u("10:02:17"),
           {t(u("GET /maps/api/geocode/json?address=Berlin&key=")), item(kind::google, maps)}, 200,
           item(miss::size, u("1893")), {t(u("\"https://shop.zephon.io/checkout\" \"Mozilla/5.0\""))});
    const QString resetPassword = password(r, 15);
    const QString client5 = ipv4(r, u("78.46."));
    access(item(kind::ipv4, client5, ipColour), u("10:02:19"),
           {t(u("GET /legacy/login?user=shop&password=")), item(kind::passwordValue, resetPassword)}, 403, t(u("146")),
           {t(u("\"-\" \"Java/1.8.0_292\""))});
    access(item(miss::loopback, u("127.0.0.1"), ipColour), u("10:02:20"), {t(u("GET /healthz"))}, 200, t(u("2")),
           {t(u("\"-\" \"kube-probe/1.29\""))});
    access(item(miss::loopback, u("::1"), ipColour), u("10:02:20"),
           {t(u("GET /metrics?token=")), item(miss::masked, u("****"))}, 200, t(u("18244")),
           {t(u("\"-\" \"Prometheus/2.50.1\""))});
    y += 6;
    const QString dbHost = ipv4(r, u("10.0.3."));
    const QString stripe = stripeKey(r, "sk_test_", 24);
    const QString rid2 = uuid(r);
    const QString customer = person(r).email(u("web.de"));
    const QString dbPassword = password(r, 18);
    out({t(u("2024-03-14T10:02:21.481Z ")), t(u("INFO "), info), t(u(" pool connected to ")), item(kind::ipv4, dbHost),
         t(u(":5432 in 12ms (max ")), t(u("20")), t(u(")"))});
    out({t(u("2024-03-14T10:02:22.007Z ")), t(u("WARN "), QColor(249, 241, 165)),
         t(u(" stripe: retrying with fallback key ")), item(kind::stripe, stripe), t(u(" after a 429"))});
    out({t(u("2024-03-14T10:02:22.910Z ")), t(u("ERROR"), bad), t(u(" checkout failed for ")), item(kind::email, customer),
         t(u(" order=ORD-2024-")), item(miss::order, r.digits(6)), t(u(" rid=")), item(miss::requestId, rid2)});
    out({t(u("2024-03-14T10:02:23.115Z ")), t(u("DEBUG"), dim), t(u(" config: DB_PASSWORD=")),
         item(kind::passwordValue, dbPassword), t(u(" LISTEN=")), item(miss::anyAddress, u("0.0.0.0")),
         t(u(":8080 VERSION=")), item(miss::version, u("2.14.3"))});
    out({t(u("2024-03-14T10:02:24.310Z ")), t(u("INFO "), info), t(u(" served ")), t(u("1204")),
         t(u(" requests in the last minute, p99 184ms"))});
    s.fill(QRect(x, y - 11, 7, 13), fg);
    return s.take();
}

SecretScreen envWithCurl()
{
    auto r = Rng::splitMix(0x5EC2010);
    const int width = 1560, height = 960;
    Sheet s(u("env-curl-light-15px-noto-mono"), width, height, QColor(250, 250, 250));
    titleBar(s, kButtons, width, 30, QColor(235, 235, 235), QColor(60, 60, 60), u(".env.local — invoices"), u("Inter"));
    const QColor text(56, 58, 66), keyColour(166, 38, 164), stringColour(80, 161, 79), plainValue(152, 104, 1),
        comment(160, 161, 167), gutter(157, 157, 175), exportColour(64, 120, 242), panel(255, 255, 255);
    s.fill(QRect(0, 30, width, 32), QColor(242, 242, 242));
    s.fill(QRect(0, 30, 180, 32), QColor(250, 250, 250));
    s.font(u("Inter"), 13);
    s.write(18, 51, u(".env.local"), text);
    s.write(200, 51, u("invoices.ts"), comment);

    s.font(u("Noto Mono"), 15);
    s.ink(text);
    const int code = 64, step = 22;
    int y = 88, number = 1;
    const auto row = [&](std::vector<Span> spans) {
        const QString n = QString::number(number++);
        s.write(code - 16 - s.advance(n), y, n, gutter);
        s.write(code, y, spans);
        y += step;
    };
    // NAME="value": the value without its quotes is the item.
    const auto quoted = [&](const char* name, const QString& kind_, const QString& value, const char* quote = "\"") {
        row({t(u(name), keyColour), t(u("=")), t(u(quote), stringColour), item(kind_, value, stringColour),
             t(u(quote), stringColour)});
    };
    const auto plain = [&](const char* name, const QString& kind_, const QString& value) {
        row({t(u(name), keyColour), t(u("=")), item(kind_, value, plainValue)});
    };
    const auto exported = [&](const char* name, const QString& kind_, const QString& value) {
        row({t(u("export "), exportColour), t(u(name), keyColour), t(u("=")), item(kind_, value, plainValue)});
    };

    const QString access = awsAccessKey(r, "AKIA");
    const QString secret = awsSecretKey(r);
    const QString openai = openaiProjectKey(r);
    const QString hf = huggingFaceToken(r);
    const QString live = stripeKey(r, "sk_live_51", 97);
    const QString pat = githubPat(r, 22);
    const QString dbPassword = password(r, 16);
    const QString dbHost = ipv4(r, u("192.168.20."));
    const QString sessionSecret = hex(r, 96);
    const QString commit = hex(r, 40);
    const QString support = phoneUs(r, true);
    row({t(u("# copied from the vault on 2024-03-13, do not commit"), comment)});
    exported("AWS_ACCESS_KEY_ID", kind::awsAccess, access);
    row({t(u("export "), exportColour), t(u("AWS_SECRET_ACCESS_KEY"), keyColour), t(u("=")), t(u("\""), stringColour),
         item(kind::awsSecret, secret, stringColour), t(u("\""), stringColour)});
    quoted("OPENAI_API_KEY", kind::openai, openai);
    quoted("HF_TOKEN", kind::huggingFace, hf, "'");
    plain("STRIPE_SECRET_KEY", kind::stripe, live);
    plain("GITHUB_PAT", kind::github, pat);
    plain("ADMIN", kind::email, u("ops@corp.example"));
    row({t(u("MAIL_FROM"), keyColour), t(u("=")), t(u("\"Billing <"), stringColour),
         item(kind::email, u("billing@zephon.io"), stringColour), t(u(">\""), stringColour)});
    quoted("DATABASE_URL", kind::passwordUrl, u("mysql://invoices:") + dbPassword + u("@") + dbHost + u(":3306/invoices"));
    plain("SESSION_SECRET", kind::secretValue, sessionSecret);
    quoted("SUPPORT_PHONE", kind::phone, support);
    row({});
    exported("PORT", miss::port, u("3000"));
    quoted("APP_VERSION", miss::version, u("2.14.3"));
    plain("JWT_SECRET", miss::defaultPassword, u("changeme"));
    quoted("PAYPAL_CLIENT_SECRET", miss::placeholder, u("<your-client-secret>"));
    plain("GIT_COMMIT", miss::fullHash, commit);
    plain("CDN_TOKEN", miss::variable, u("$CDN_TOKEN_PROD"));

    // The terminal panel below the editor.
    const int panelTop = y + 10;
    s.fill(QRect(0, panelTop, width, height - panelTop), panel);
    s.line(QPointF(0, panelTop), QPointF(width, panelTop), QColor(220, 220, 220));
    s.font(u("Inter"), 12);
    s.write(16, panelTop + 22, u("TERMINAL"), text);
    s.write(110, panelTop + 22, u("PROBLEMS    OUTPUT"), comment);
    // The panel's own, smaller size, as editors set it.
    s.font(u("Noto Mono"), 13);
    y = panelTop + 54;
    const QString token = jwt(r, u("invoices:read"));
    const QString customer = person(r).email(u("outlook.com"));
    const QString requestId = uuid(r);
    const QString invoice = r.from(kBase62, 14);
    const auto term = [&](std::vector<Span> spans) {
        s.write(16, y, spans);
        y += step;
    };
    term({t(u("anna@ws-2210"), stringColour), t(u(":")), t(u("~/invoices"), exportColour),
          t(u("$ source .env.local && curl -sS https://api.zephon.io/v2/invoices?limit=1 \\"))});
    term({t(u(">   -H \"Authorization: Bearer ")), item(kind::jwt, token), t(u("\" \\"))});
    term({t(u(">   -H \"Accept: application/json\""))});
    term({t(u("{\"data\":[{\"id\":\"in_")), t(invoice), t(u("\",\"customer_email\":\"")), item(kind::email, customer),
          t(u("\",\"amount\":4900}],\"request_id\":\"")), item(miss::requestId, requestId), t(u("\"}"))});
    term({t(u("anna@ws-2210"), stringColour), t(u(":")), t(u("~/invoices"), exportColour), t(u("$ "))});
    return s.take();
}

}  // namespace

std::vector<SecretScreen> moreSecretScreens()
{
    return drawAll({kubectlDocker, credentialsEditor, gitDiff, sshTerminalHiDpi, passwordManager, browserWiki,
                    chatDark, spreadsheet, accessLog, envWithCurl});
}

}  // namespace pexiltrove::testimages
