#include "editor/text/private_text.h"

#include "support/private_screens.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

using PrivateText::Kind;

// What each detector takes, and the near misses it leaves: the ordinary
// words, numbers, dates and times of a screenshot.
TEST(PrivateText, TheDetectorsTakeWhatIsPrivateAndLeaveTheRest)
{
    const struct {
        const char* text;
        std::optional<Kind> kind;
    } cases[] = {
        {"anna.berger@example.org", Kind::Email},
        {"ops@zephon.io).", Kind::Email},
        {"user@localhost", std::nullopt},
        {"+49 30 12345678", Kind::Phone},
        {"+1 415 555 0132", Kind::Phone},
        {"030 1234567", Kind::Phone},
        {"2026-12-16", std::nullopt},
        {"12:30:45", std::nullopt},
        {"1234567", std::nullopt},
        {"192.168.10.254", Kind::IpAddress},
        {"10.0.42.1:8080", Kind::IpAddress},
        {"l92.168.O.1", Kind::IpAddress},  // misread digits forgiven
        {"300.1.1.1", std::nullopt},
        {"v1.2.3", std::nullopt},
        {"2001:db8:85a3::8a2e:370:7334", Kind::IpAddress},
        {"fe80::1", Kind::IpAddress},
        {"https://deploy:s3cretPass@ci.example.com/hook", Kind::SecretUrl},
        {"https://api.example.com/v1?access_token=9fQ2xLm7Tz", Kind::SecretUrl},
        {"https://example.com/docs?page=2", std::nullopt},
        {"ghp_4fT9kLm2Qx8Zr7Vb1Nc6Hd3Jw5Ys0Pa2Eu9", Kind::Token},
        {"AKIA4QW7ZK2LM9XPRT3B", Kind::Token},
        {"AKIAIOSFODNN7EXAMPLE", std::nullopt},  // the provider's documented example
        {"xoxb-2048-abcdefGHIJ", Kind::Token},
        {"eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0In0.dozjgNryP4J3jVmNHl0w5N", Kind::Token},
        {"3f9a6c2e8b7d4f1a0c5e9b2d7a4f6c8e", Kind::Token},
        {"internationalisation_configuration", std::nullopt},
        {"4539 1488 0343 6467", Kind::CardNumber},
        {"4111-1111-1111-1111", Kind::CardNumber},
        {"4111 1111 1111 1112", std::nullopt},  // Luhn fails
        {"4539 l488 O343 6467", Kind::CardNumber},  // misread, then checked
        {"DE89 3704 0044 0532 0130 00", Kind::Iban},
        {"GB82 WEST 1234 5698 7654 32", Kind::Iban},
        {"DEB9 3704 0044 0532 0130 00", Kind::Iban},  // 8 read as B
        {"DE88 3704 0044 0532 0130 00", std::nullopt},  // checksum fails
        {"Dashboard", std::nullopt},
        {"Sign out", std::nullopt},
        // Keys of well-known services, and their stand-ins.
        {"glpat-Xq7vR2mK9tLp4sWz8cNb", Kind::Token},
        {"npm_4fT9kLm2Qx8Zr7Vb1Nc6Hd3Jw5Ys0Pa2Eu9", Kind::Token},
        {"sk_test_51HqLm2Qx8Zr7Vb1Nc6Hd3Jw", Kind::Token},
        {"sk-ant-api03-Xq7vR2mK9tLp4sWz8cNbQ2", Kind::Token},
        {"hf_Xq7vR2mK9tLp4sWz8cNbQ2xL7vRm4sT8", Kind::Token},
        {"SK3f9a6c2e8b7d4f1a0c5e9b2d7a4f6c8e", Kind::Token},
        {"123456789:AAF4xQ2vL7pZk9mR3tW8yB5nC1dE6gH0jKq", Kind::Token},
        {"https://hooks.slack.com/services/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", Kind::SecretUrl},
        {"sk_live_XXXXXXXXXXXXXXXXXXXX", std::nullopt},
        {"AKIAXXXXXXXXXXXXXXXX", std::nullopt},
        {"ghp_abc123", std::nullopt},
        {"0000000000000000000000000000000000000000", std::nullopt},
        {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", std::nullopt},
        {"(555) 745-7025", Kind::Phone},
        {"0000 0000 0000 0000", std::nullopt},
        {"127.0.0.1", std::nullopt},
        {"0.0.0.0:8080", std::nullopt},
        {"::1", std::nullopt},
        {"2001:db8:7f5c:leee::5a5b", Kind::IpAddress},  // 1 read as l
        {"2781911663:AARawnMcKQbdqIvIieWzzMbM1X3AoYx4E6N", Kind::Token},
        {"postgres://orders:p5+KAX-jsCeTdvco@db-primary.internal:5432/orders", Kind::SecretUrl},
    };
    for (const auto& c : cases) EXPECT_EQ(PrivateText::classify(QString::fromUtf8(c.text)), c.kind) << c.text;
}

// What a name says of its value, and what a value looks like.
TEST(PrivateText, NamesThatSaySecret_ValuesThatLookMadeByAMachine)
{
    for (const char* name : {"DB_PASSWORD", "\"api_key\"", "apiKey", "client-secret", "Authorization", "Bearer", "AWS_SECRET_ACCESS_KEY",
                             "pwd", "STRIPE_KEY", "session_id"}) {
        EXPECT_TRUE(PrivateText::namesASecret(QString::fromUtf8(name))) << name;
    }
    for (const char* name : {"author", "username", "public_key", "keyboard", "passenger", "tokenizer_version", "host"}) {
        EXPECT_FALSE(PrivateText::namesASecret(QString::fromUtf8(name))) << name;
    }
    for (const char* value : {"Xk9mQ2vL7pZ", "s3cr3t-Pa55!", "q7Rt2LmX/K9vBw3NzPd8/fYhJ4sKcE1uGoVa6TiZ", "9f86d081884c7d65"}) {
        EXPECT_TRUE(PrivateText::looksRandom(QString::fromUtf8(value))) << value;
    }
    for (const char* value : {"changeme", "XXXXXXXXXXXX", "********", "<your-token>", "your_api_key_here", "Password", "hello_world",
                              "short1", "${DB_PASSWORD}", "00000000", "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY",
                              "ANTHROPIC_API_KEY", "orders-api.Internal"}) {
        EXPECT_FALSE(PrivateText::looksRandom(QString::fromUtf8(value))) << value;
    }
}

// Words as the reader gives them: each character's box where it drew one.
TextRecognition::Word wordAt(const QString& text, int x, int y, int line, bool glyphs = true, int letter = 8)
{
    TextRecognition::Word word{.text = text, .box = QRect(x, y, int(text.size()) * letter, 14), .line = line, .confidence = 90};
    if (glyphs) {
        for (qsizetype i = 0; i < text.size(); ++i) word.glyphs.push_back({text.mid(i, 1), QRect(x + int(i) * letter, y, letter - 1, 14)});
    }
    return word;
}

// Found whole: values glued to their names, tokens the reader split,
// values a name introduces, private-key blocks, the user's own words; and
// what only looks like them left.
TEST(PrivateText, FoundWholeAsDrawn_ValuesInWordsSplitTokensNamesKeysAndYourWords)
{
    using Words = std::vector<TextRecognition::Word>;
    const struct {
        const char* what;
        Words words;
        std::vector<std::pair<Kind, QString>> found;
        QRect first;  // the first finding's box, when it matters
    } cases[] = {
        {"an e-mail glued to its name", {wordAt("ADMIN_EMAIL=maria.keller@corp.de", 10, 10, 0)},
         {{Kind::Email, "maria.keller@corp.de"}}, QRect(QPoint(106, 10), QPoint(264, 23))},
        {"a host after a user", {wordAt("ssh", 10, 10, 0), wordAt("deploy@10.0.3.118", 50, 10, 0)}, {{Kind::IpAddress, "10.0.3.118"}}, {}},
        {"a JWT read as three touching pieces",
         {wordAt("eyJhbGciOiJIUzI1NiJ9.", 10, 10, 0), wordAt("eyJzdWIiOiIxMjM0In0.", 178, 10, 0), wordAt("dozjgNryP4J3jVmNHl0w5N", 338, 10, 0)},
         {{Kind::Token, "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0In0.dozjgNryP4J3jVmNHl0w5N"}}, QRect(QPoint(10, 10), QPoint(512, 23))},
        {"a password after its name", {wordAt("DB_PASSWORD=Xk9mQ2vL7pZ", 10, 10, 0)}, {{Kind::Password, "Xk9mQ2vL7pZ"}}, {}},
        {"a JSON secret", {wordAt("\"client_secret\":", 10, 10, 0), wordAt("\"q8Zr7Vb1Nc6Hd3Jw\",", 150, 10, 0)},
         {{Kind::Password, "q8Zr7Vb1Nc6Hd3Jw"}}, {}},
        {"a bearer token", {wordAt("Authorization:", 10, 10, 0), wordAt("Bearer", 130, 10, 0), wordAt("trk9fQ2xL7vRm4sT8kZ3wYp", 190, 10, 0)},
         {{Kind::Password, "trk9fQ2xL7vRm4sT8kZ3wYp"}}, {}},
        {"a placeholder after its name", {wordAt("API_KEY=your_api_key_here", 10, 10, 0)}, {}, {}},
        {"a password a sentence gives", {wordAt("password", 10, 10, 0), wordAt("is", 90, 10, 0), wordAt("SxC9grzJJEJF_J", 120, 10, 0)},
         {{Kind::Password, "SxC9grzJJEJF_J"}}, {}},
        {"a service's prefix on a value too short for it", {wordAt("token:", 10, 10, 0), wordAt("ghp_abc123", 70, 10, 0)}, {}, {}},
        {"an image's digest, its name glued on",
         {wordAt("orders-api@sha256:95515e75a8ac4e6262ace29a57475d1f743ddf58ac81e5f014b56d8fcf56ef22", 10, 10, 0)}, {}, {}},
        {"a cookie whose first letter was read as a bar", {wordAt("session=|262IgQyXLdH-9WhjZWcZ14hSmFKlVbKQBn1w0Ftzb;", 10, 10, 0)},
         {{Kind::Token, "l262IgQyXLdH-9WhjZWcZ14hSmFKlVbKQBn1w0Ftzb"}}, QRect(QPoint(74, 10), QPoint(416, 23))},  // with its ";"
        {"a password in a query string", {wordAt("/login?user=shop&password=phip9.3wuEDBfvp", 10, 10, 0)},
         {{Kind::Password, "phip9.3wuEDBfvp"}}, {}},
        {"a key in compact JSON, the pieces found in it taken over",
         {wordAt("{\"user\":\"ci\",\"auth\":\"Y2ktYm9@0OndpLSotQW92THBWODZDQ1pZTEN2eXpxRQ==\"}", 10, 10, 0)},
         {{Kind::Token, "Y2ktYm9@0OndpLSotQW92THBWODZDQ1pZTEN2eXpxRQ=="}}, {}},
        {"two values in one query, the first over a key found in it, each once",
         {wordAt("password=Xk9mQ2vL7pZ[AKIA4QW7ZK2LM9XPRT3B]&secret=ghp_4fT9kLm2Qx8Zr7Vb1Nc6Hd3Jw5Ys0Pa2Eu9", 10, 10, 0)},
         {{Kind::Token, "Xk9mQ2vL7pZ[AKIA4QW7ZK2LM9XPRT3B"}, {Kind::Token, "ghp_4fT9kLm2Qx8Zr7Vb1Nc6Hd3Jw5Ys0Pa2Eu9"}}, {}},
        {"a value under its label", {wordAt("PASSWORD", 10, 10, 0), wordAt("ZmeRVyLh.NcDk5QcSrE8GS", 10, 30, 1), wordAt("WEBSITE", 10, 50, 2)},
         {{Kind::Password, "ZmeRVyLh.NcDk5QcSrE8GS"}}, {}},
        {"names whose values were redacted, one under another", {wordAt("OPENAI_API_KEY=", 10, 10, 0), wordAt("ANTHROPIC_API_KEY=", 10, 30, 1),
                                                                 wordAt("SENDGRID_API_KEY", 10, 50, 2), wordAt("TWIL1O_API_\\EY=", 10, 70, 3),
                                                                 wordAt("STRIPE_KEY", 10, 90, 4), wordAt("TWILTO_AP1_KE", 10, 110, 5)},
         {}, {}},
        {"a sign-in secret in groups", {wordAt("OZSL", 10, 10, 0), wordAt("IPKG", 50, 10, 0), wordAt("SCSY", 90, 10, 0), wordAt("6DJV", 130, 10, 0),
                                        wordAt("EGLV", 170, 10, 0), wordAt("ML7X", 210, 10, 0), wordAt("S36B", 250, 10, 0), wordAt("LP53", 290, 10, 0)},
         {{Kind::Token, "OZSL IPKG SCSY 6DJV EGLV ML7X S36B LP53"}}, {}},
        {"a phone number glued to its name", {wordAt("PHONE=\"+1", 10, 10, 0), wordAt("(415)", 100, 10, 0), wordAt("256-1399\"", 150, 10, 0)},
         {{Kind::Phone, "+1 (415) 256-1399"}}, {}},
        {"a public key, made to be shared",
         {wordAt("ssh-ed25519", 10, 10, 0), wordAt("AAAAC3NzaC1lZDI1NTE5AAAAIN/MbR360LaBHjfqutuCFuxLe1z7KGuB", 110, 10, 0)}, {}, {}},
        {"an address in brackets with its port", {wordAt("[2001:db8:c801:688b::fab1]:443", 10, 10, 0)},
         {{Kind::IpAddress, "2001:db8:c801:688b::fab1"}}, {}},
        {"a commit, not a key", {wordAt("commit", 10, 10, 0), wordAt("3f9a6c2e8b7d4f1a0c5e9b2d7a4f6c8e1b2c3d4e", 70, 10, 0)}, {}, {}},
        {"a card in groups", {wordAt("Card:", 10, 10, 0), wordAt("4539", 60, 10, 0), wordAt("1488", 100, 10, 0), wordAt("0343", 140, 10, 0),
                              wordAt("6467", 180, 10, 0)},
         {{Kind::CardNumber, "4539 1488 0343 6467"}}, {}},
        {"a private key block",
         {wordAt("-----BEGIN", 10, 10, 0), wordAt("RSA", 100, 10, 0), wordAt("PRIVATE", 130, 10, 0), wordAt("KEY-----", 190, 10, 0),
          wordAt("MIIEowIBAAKCAQEAx7vR2mK9tLp4sWz8cNb", 10, 30, 1), wordAt("q8Zr7Vb1Nc6Hd3Jw5Ys0Pa2Eu9Xk9mQ2vL7p", 10, 50, 2),
          wordAt("-----END", 10, 70, 3), wordAt("RSA", 84, 70, 3), wordAt("PRIVATE", 114, 70, 3), wordAt("KEY-----", 174, 70, 3),
          wordAt("Saved.", 10, 90, 4)},
         {{Kind::PrivateKey, "-----BEGIN RSA PRIVATE KEY-----"}}, QRect(QPoint(10, 10), QPoint(296, 83))},
        {"words the user keeps", {wordAt("build01.corp.example", 10, 10, 0), wordAt("for", 180, 10, 0), wordAt("Acme", 210, 10, 0),
                                  wordAt("Corp", 250, 10, 0)},
         {{Kind::OwnWord, "build01.corp.example"}, {Kind::OwnWord, "Acme Corp"}}, {}},
    };
    const PrivateText::Context context{.picture = {}, .ownWords = PrivateText::OwnWords({"*.corp.example", "acme corp"})};
    for (const auto& c : cases) {
        const std::vector<PrivateText::Finding> found = PrivateText::find({.words = c.words}, context);
        std::vector<std::pair<Kind, QString>> said;
        for (const PrivateText::Finding& f : found) said.emplace_back(f.kind, f.text);
        EXPECT_EQ(said, c.found) << c.what;
        if (!c.first.isNull() && !found.empty()) {
            EXPECT_EQ(found.front().box, c.first) << c.what;
        }
    }
}

// A token the reader split where a character it did not read is drawn: the
// ink between the pieces joins them, the character guessed from its shape.
TEST(PrivateText, PiecesJoinedByTheInkBetweenThem_SpacesKeepWordsApart)
{
    QImage picture(400, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.fillRect(QRect(43, 21, 6, 2), Qt::black);  // an underscore between "sk" and "live"
        painter.fillRect(QRect(83, 21, 6, 2), Qt::black);  // and another before the key's body
    }
    const TextRecognition::Result read{.words = {wordAt("sk", 26, 10, 0, false), wordAt("live", 50, 10, 0, false),
                                                 wordAt("9fQ2xL7vRm4sT8kZ3wYp4Nc6", 90, 10, 0, false),
                                                 wordAt("sent", 300, 10, 0, false)}};
    const std::vector<PrivateText::Finding> found = PrivateText::find(read, {.picture = picture, .ownWords = {}});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, Kind::Token);
    EXPECT_EQ(found[0].text, "sk_live_9fQ2xL7vRm4sT8kZ3wYp4Nc6");
    EXPECT_EQ(found[0].box.left(), 26);
    EXPECT_LT(found[0].box.right(), 300) << "the word after a space is not part of it";
}

// On screenshots drawn with secrets at 11 to 16 pixels, light and dark, the
// finder covers at least 95 % of them and takes none of the ordinary words.
TEST(PrivateText, OnScreenshotsItFindsTheSecretsAndNotTheWords)
{
    int planted = 0;
    int covered = 0;
    int wrong = 0;
    QStringList missed;
    for (int size = 11; size <= 16; ++size) {
        for (int variant = 0; variant < 2; ++variant) {
            const testimages::PrivateScreen screen = testimages::privateScreen(size, variant);
            const TextRecognition::Result read = TextRecognition::recognise(screen.image, QStringLiteral("eng"));
            const std::vector<PrivateText::Finding> found = PrivateText::find(read);
            for (const auto& secret : screen.secrets) {
                ++planted;
                const bool hit = std::any_of(found.begin(), found.end(),
                                             [&](const PrivateText::Finding& f) { return f.box.intersects(secret.box); });
                if (hit) ++covered;
                else missed << QStringLiteral("%1 px: %2").arg(size).arg(secret.text);
            }
            for (const PrivateText::Finding& f : found) {
                const bool onSecret = std::any_of(screen.secrets.begin(), screen.secrets.end(),
                                                  [&](const auto& secret) { return f.box.intersects(secret.box); });
                if (!onSecret) {
                    ++wrong;
                    missed << QStringLiteral("%1 px: taken by mistake: %2").arg(size).arg(f.text);
                }
            }
        }
    }
    EXPECT_GE(covered * 100, planted * 95) << covered << " of " << planted << "\n" << missed.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(wrong, 0) << missed.join(QLatin1Char('\n')).toStdString();
}

// On a fixed-width line the cells tell: characters the reader dropped between
// two pieces of a key are inked cells, and the key is one; empty cells are
// spaces, and the word after them is another.
TEST(PrivateText, OnAFixedWidthLine_InkedCellsJoinAKey_EmptyOnesAreSpaces)
{
    const QString head = QStringLiteral("OPENAI_API_KEY=sk-proj-Xq7vR2mK9tLp4sWz8cNbQ2xL");
    const QString tail = QStringLiteral("kNHAtetElhQoZRPbpBiS8fT3B");
    const int dropped = 5;
    const int tailX = 10 + int(head.size() + dropped) * 8;
    const TextRecognition::Result read{.words = {wordAt(head, 10, 10, 0), wordAt(tail, tailX, 10, 0)}};
    for (const bool inked : {true, false}) {
        QImage picture(tailX + int(tail.size()) * 8 + 20, 40, QImage::Format_RGB32);
        picture.fill(Qt::white);
        if (inked) {
            QPainter painter(&picture);
            for (int cell = 0; cell < dropped; ++cell) painter.fillRect(QRect(10 + int(head.size() + cell) * 8 + 2, 12, 4, 9), Qt::black);
        }
        const std::vector<PrivateText::Finding> found = PrivateText::find(read, {.picture = picture, .ownWords = {}});
        ASSERT_FALSE(found.empty()) << inked;
        if (inked) {
            EXPECT_EQ(found.front().kind, Kind::Token);
            EXPECT_GE(found.front().box.right(), tailX + int(tail.size()) * 8 - 2) << "the key's tail under the same box";
        } else {
            EXPECT_LT(found.front().box.right(), tailX) << "the word after the spaces is not the key's";
        }
    }
}

// The text read keeps its lines in reading order, and a box picks its words.
TEST(PrivateText, ReadTextKeepsItsLines)
{
    const testimages::PrivateScreen screen = testimages::privateScreen(14);
    const TextRecognition::Result read = TextRecognition::recognise(screen.image, QStringLiteral("eng"));
    const QStringList lines = read.plainText().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 10);
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("Dashboard"))) << lines.front().toStdString();
    EXPECT_EQ(read.plainText(screen.secrets.front().box.adjusted(-2, -2, 2, 2)), screen.secrets.front().text);
}

}  // namespace
}  // namespace pexiltrove
