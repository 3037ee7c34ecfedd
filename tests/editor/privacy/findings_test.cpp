#include "editor/privacy/findings.h"

#include "support/codes_and_faces.h"

#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

// Every code is offered; one whose content is private says why.
TEST(PrivacyFindings, ACodeSaysWhyWhatItHoldsIsPrivate)
{
    const struct {
        const char* content;
        const char* why;
    } cases[] = {
        {"WIFI:S:Office;T:WPA;P:k9fQ2xL7vRm4;;", "It holds a Wi-Fi password"},
        {"otpauth://totp/Zephon:anna?secret=JBSWY3DPEHPK3PXP&issuer=Zephon", "It holds a sign-in code's secret"},
        {"https://signin.example.com/login?token=9fQ2xL7vRm4sT8kZ3wYp", "It holds private text: Link with a password or token"},
        {"mailto:anna.berger@example.org", "It holds private text: E-mail address"},
        {"BEGIN:VCARD\nTEL:+49 30 1234567\nEND:VCARD", "It holds private text: Phone number"},
        {"https://example.com/menu", ""},
        {"4006381333931", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Privacy::whyPrivate(QString::fromUtf8(c.content)), QString::fromUtf8(c.why)) << c.content;
    EXPECT_EQ(Privacy::whyPrivate("https://wiki.acme.internal/onboarding", PrivateText::OwnWords({"*.acme.internal"})),
              "It holds private text: One of your words");
}

// Codes and faces after the text, each as it is hidden: a code by a box, a
// face by a mosaic; the redactions stay within the picture.
TEST(PrivacyFindings, CodesAndFacesFoundAfterTheText_EachHiddenItsOwnWay)
{
    const QImage picture = testimages::pageWithCodeAndFace({800, 500}, QStringLiteral("https://example.com/menu"), 4, {560, 20}, {660, 360});
    const std::vector<Privacy::Finding> found = Privacy::findAll(picture, {});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].source, Privacy::Finding::Source::Code);
    EXPECT_EQ(found[0].name, "QR code");
    EXPECT_EQ(found[0].text, "https://example.com/menu");
    EXPECT_TRUE(found[0].why.isEmpty());
    EXPECT_EQ(found[0].cover, Annotation::Cover::Solid);
    EXPECT_EQ(found[1].source, Privacy::Finding::Source::Face);
    EXPECT_EQ(found[1].cover, Annotation::Cover::Pixels);
    for (const Annotation& redaction : Privacy::redactionsOf(found, picture.size())) {
        EXPECT_TRUE(QRectF(picture.rect()).contains(redaction.rect));
    }
}

}  // namespace
}  // namespace pexiltrove
