// The text read in the picture being edited, alone against a fake page:
// read once per image, and never what a redaction hides.
#include "editor/state/text_reading.h"
#include "support/await.h"
#include "support/fake_command_host.h"
#include "support/private_screens.h"

#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

QStringList wordsOf(const TextRecognition::Result& read)
{
    QStringList words;
    for (const TextRecognition::Word& word : read.words) words.append(word.text);
    return words;
}

TEST(TextReading, ReadOncePerImage_WhatARedactionHidesIsNeverReadOut)
{
    FakeCommandHost host;
    TextReading reading(host);
    const testimages::PrivateScreen screen = testimages::privateScreen(15);
    host.whole = std::make_shared<const DecodedImage>(screen.image);
    const testimages::PrivateScreen::Secret& secret = screen.secrets.front();

    const TextRecognition::Result all = await(reading.read({}, nullptr));
    const QString whole = wordsOf(all).join(QLatin1Char(' '));
    ASSERT_TRUE(whole.contains(secret.text.section(QLatin1Char(' '), 0, 0))) << whole.toStdString();

    // Hidden now: the same reading, kept, without it. A reading already
    // stopped still answers, as nothing is read again.
    host.state.annotations = std::make_shared<const Annotations>(
        Annotations{{.kind = Annotation::Kind::Redact, .rect = QRectF(secret.box), .color = Annotation::kRedactColor}});
    auto stopped = std::make_shared<std::atomic<bool>>(true);
    const TextRecognition::Result shown = await(reading.read({}, stopped));
    EXPECT_LT(shown.words.size(), all.words.size());
    for (const TextRecognition::Word& word : shown.words) {
        EXPECT_FALSE(QRectF(word.box).intersects(QRectF(secret.box))) << word.text.toStdString();
    }
    EXPECT_EQ(host.wholeAsked, 2) << "each from the whole decode";

    // Another image is read again: there, a stopped reading says so.
    host.whole = std::make_shared<const DecodedImage>(testimages::privateScreen(13).image);
    EXPECT_THROW(await(reading.read({}, stopped)), TextRecognition::Cancelled);
    host.whole = nullptr;
    EXPECT_TRUE(await(reading.read({}, nullptr)).words.empty()) << "no image, nothing read";
}

}  // namespace
}  // namespace pexiltrove
