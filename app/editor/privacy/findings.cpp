/*
 * Turns what the text, code and face finders report into one list of findings, and that list into
 * redactions. Text goes through the private-text rules with the words already recognised; codes
 * and faces are searched for in a grey version of the picture. What a code holds is run through
 * the same text rules, laid out as if it were recognised words. Findings carry their own cover,
 * which the redactions take over unchanged.
 */
#include "editor/privacy/findings.h"

#include "editor/privacy/codes.h"
#include "editor/privacy/faces.h"
#include "editor/privacy/luminance.h"
#include "editor/text/private_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace pexiltrove::Privacy {

// The first reason that applies wins, so the two fixed formats are tried before the general text
// rules.
QString whyPrivate(const QString& content, const PrivateText::OwnWords& ownWords)
{
    // What a phone reads from a code: a network's password, a second factor's seed.
    static const QRegularExpression wifi(QStringLiteral(R"(^WIFI:.*(^|;|:)P:[^;]+)"), QRegularExpression::CaseInsensitiveOption);
    // Needs at least one character after `P:`: "WIFI:T:WPA;S:home;P:abc;;" matches, while an empty
    // "P:;" falls through to the checks below.
    if (wifi.match(content).hasMatch()) return QCoreApplication::translate("Privacy", "It holds a Wi-Fi password");
    if (content.startsWith(QStringLiteral("otpauth://"), Qt::CaseInsensitive)) return QCoreApplication::translate("Privacy", "It holds a sign-in code's secret");
    // Else as the words of a screenshot: each line a line, each run of characters a word.
    TextRecognition::Result read;
    const QStringList lines = content.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    // At most 200 lines are looked at, which bounds the work for a long content.
    for (int line = 0; line < std::min<int>(int(lines.size()), 200); ++line) {
        int x = 0;
        for (const QString& word : lines[line].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            // Made-up boxes, 8 wide per character with a gap of 8: "call 555" puts "call" at x 0,
            // width 32, and "555" at x 40.
            read.words.push_back({.text = word, .box = QRect(x, line * 20, int(word.size()) * 8, 14), .line = line, .confidence = 100});
            x += int(word.size()) * 8 + 8;
        }
    }
    // There is no picture behind these words, so an empty one is passed; the boxes found are not
    // used.
    const std::vector<PrivateText::Finding> found = PrivateText::find(read, {.picture = {}, .ownWords = ownWords});
    if (found.empty()) return {};
    return QCoreApplication::translate("Privacy", "It holds private text: %1").arg(PrivateText::describe(found.front().kind));
}

std::vector<Finding> findInText(const QImage& picture, const TextRecognition::Result& read, const PrivateText::OwnWords& ownWords)
{
    std::vector<Finding> found;
    for (const PrivateText::Finding& text : PrivateText::find(read, {.picture = picture, .ownWords = ownWords})) {
        found.push_back({.source = Finding::Source::Text, .name = PrivateText::describe(text.kind), .text = text.text, .why = {},
                         .box = text.box, .cover = Annotation::Cover::Solid});
    }
    return found;
}

std::vector<Finding> findInPixels(const QImage& picture, const PrivateText::OwnWords& ownWords)
{
    std::vector<Finding> found;
    // Both finders read the light of the picture: made once.
    const QImage light = luminanceOf(picture);
    for (const Code& code : findCodes(light)) {
        // A code is listed even when `why` comes back empty.
        found.push_back({.source = Finding::Source::Code, .name = code.format, .text = code.text, .why = whyPrivate(code.text, ownWords),
                         .box = code.box, .cover = Annotation::Cover::Solid});
    }
    // A face is hidden by a mosaic: the picture still reads as a photo of someone.
    for (const QRect& face : findFaces(light)) {
        found.push_back({.source = Finding::Source::Face, .name = QCoreApplication::translate("Privacy", "Face"), .text = {}, .why = {},
                         .box = face, .cover = Annotation::Cover::Pixels});
    }
    return found;
}

std::vector<Finding> findAll(const QImage& picture, const TextRecognition::Result& read, const PrivateText::OwnWords& ownWords)
{
    std::vector<Finding> found = findInText(picture, read, ownWords);
    const std::vector<Finding> pixels = findInPixels(picture, ownWords);
    found.insert(found.end(), pixels.begin(), pixels.end());
    return found;
}

Annotations redactionsOf(const std::vector<Finding>& findings, QSize size)
{
    Annotations redactions;
    for (const Finding& finding : findings) {
        // A box at (0, 10) of 30 x 12 grows to (-2, 8) of 34 x 16, then is clipped to (0, 8) of 32
        // x 16.
        const QRect box = finding.box.adjusted(-2, -2, 2, 2) & QRect(QPoint(0, 0), size);
        // Skipped boxes make the result shorter than `findings`, so indexes of the two need not
        // match.
        if (box.isEmpty()) continue;
        redactions.push_back({.kind = Annotation::Kind::Redact, .rect = QRectF(box), .color = Annotation::kRedactColor, .cover = finding.cover});
    }
    return redactions;
}

Annotations redactionsFor(const QImage& image, const QString& languages, const PrivateText::OwnWords& ownWords)
{
    // Nothing is filtered in between: codes without a `why` are covered too.
    return redactionsOf(findAll(image, TextRecognition::recognise(image, languages), ownWords), image.size());
}

}  // namespace pexiltrove::Privacy
