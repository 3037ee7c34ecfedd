#include "editor/text/private_text.h"

#include "support/private_screens.h"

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
        {"AKIAIOSFODNN7EXAMPLE", Kind::Token},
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
    };
    for (const auto& c : cases) EXPECT_EQ(PrivateText::classify(QString::fromUtf8(c.text)), c.kind) << c.text;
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
