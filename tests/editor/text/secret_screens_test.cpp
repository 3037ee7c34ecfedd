#include "editor/privacy/findings.h"

#include "support/secret_screens.h"
#include "support/secret_screens_more.h"

#include <QHash>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace pexiltrove {
namespace {

// The colour most of the ring around `ink` has: what the item was drawn on.
QRgb backgroundAround(const QImage& image, const QRect& ink)
{
    QHash<QRgb, int> counts;
    const QRect ring = ink.adjusted(-2, -2, 2, 2) & image.rect();
    for (int x = ring.left(); x <= ring.right(); ++x) {
        ++counts[image.pixel(x, ring.top())];
        ++counts[image.pixel(x, ring.bottom())];
    }
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        ++counts[image.pixel(ring.left(), y)];
        ++counts[image.pixel(ring.right(), y)];
    }
    return std::max_element(counts.constKeyValueBegin(), counts.constKeyValueEnd(),
                            [](auto a, auto b) { return a.second < b.second; })->first;
}

bool inAny(const Annotations& boxes, QPoint p)
{
    return std::any_of(boxes.begin(), boxes.end(), [&](const Annotation& a) { return a.rect.contains(QPointF(p) + QPointF(0.5, 0.5)); });
}

// Every pixel of the item's ink that is not its background, under some box.
bool coveredWhole(const QImage& image, const QRect& ink, const Annotations& boxes)
{
    const QRgb background = backgroundAround(image, ink);
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x) {
            if (image.pixel(x, y) != background && !inAny(boxes, {x, y})) return false;
        }
    }
    return true;
}

bool touched(const QRect& ink, const Annotations& boxes)
{
    return std::any_of(boxes.begin(), boxes.end(), [&](const Annotation& a) { return a.rect.toAlignedRect().intersects(ink); });
}

struct Figures {
    int secrets = 0;
    int whole = 0;
    int nearMisses = 0;
    int hit = 0;
};

// Finds on every screen, counts the secrets covered whole and the near misses
// touched, and prints the figures and every fault.
Figures measure(const std::vector<testimages::SecretScreen>& screens)
{
    Figures f;
    QStringList faults;
    for (const testimages::SecretScreen& screen : screens) {
        const TextRecognition::Result read = TextRecognition::recognise(screen.image, QStringLiteral("eng"));
        const Annotations boxes = Privacy::redactionsOf(Privacy::findAll(screen.image, read), screen.image.size());
        for (const testimages::ScreenItem& item : screen.items) {
            if (item.secret) {
                ++f.secrets;
                if (coveredWhole(screen.image, item.ink, boxes)) ++f.whole;
                else faults << QStringLiteral("%1: not whole: %2 (%3)").arg(screen.name, item.text, item.kind);
            } else {
                ++f.nearMisses;
                if (touched(item.ink, boxes)) {
                    ++f.hit;
                    faults << QStringLiteral("%1: touched: %2 (%3)").arg(screen.name, item.text, item.kind);
                }
            }
        }
    }
    std::printf("secrets covered whole: %d of %d; near misses touched: %d of %d\n", f.whole, f.secrets, f.hit,
                f.nearMisses);
    const std::string list = faults.join(QLatin1Char('\n')).toStdString();
    std::printf("%s\n", list.c_str());
    return f;
}

// On screens its author drew for us — terminals, editors, a chat, JSON, a CI
// log, mail, a sheet, browser tools; dark and light, 11 to 16 px, four
// fonts — with real-format fake secrets among ordinary text and near misses
// beside them: what is found covers the secrets whole and leaves the near
// misses alone.
TEST(PrivateFinding, OnScreensDrawnWithSecrets_TheyAreCoveredWholeAndTheNearMissesLeft)
{
    const Figures f = measure(testimages::secretScreens());
    EXPECT_GE(f.whole * 100, f.secrets * 95);
    EXPECT_LE(f.hit * 100, f.nearMisses * 5);
}

// A second set, drawn by someone who never read the finder: kubectl and
// docker output, credential files, a code review's diff, ssh and psql at
// 1.5x, a password manager, a wiki in a browser, a dark chat, a sheet, an
// access log, an .env with a curl; 11 to 17 px, six fonts.
TEST(PrivateFinding, OnMoreScreensHeldOut_TheSecretsAreCoveredWholeAndTheNearMissesLeft)
{
    const Figures f = measure(testimages::moreSecretScreens());
    EXPECT_GE(f.whole * 100, f.secrets * 90);
    EXPECT_LE(f.hit * 100, f.nearMisses * 10);
}

}  // namespace
}  // namespace pexiltrove
