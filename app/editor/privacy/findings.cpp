#include "editor/privacy/findings.h"

#include "editor/text/private_text.h"

namespace pexiltrove::Privacy {

std::vector<Finding> findAll(const QImage& picture, const TextRecognition::Result& read, const PrivateText::OwnWords& ownWords)
{
    std::vector<Finding> found;
    for (const PrivateText::Finding& text : PrivateText::find(read, {.picture = picture, .ownWords = ownWords})) {
        found.push_back({.source = Finding::Source::Text, .name = PrivateText::describe(text.kind), .text = text.text, .why = {},
                         .box = text.box, .cover = Annotation::Cover::Solid});
    }
    return found;
}

Annotations redactionsOf(const std::vector<Finding>& findings, QSize size)
{
    Annotations redactions;
    for (const Finding& finding : findings) {
        const QRect box = finding.box.adjusted(-2, -2, 2, 2) & QRect(QPoint(0, 0), size);
        if (box.isEmpty()) continue;
        redactions.push_back({.kind = Annotation::Kind::Redact, .rect = QRectF(box), .color = Annotation::kRedactColor, .cover = finding.cover});
    }
    return redactions;
}

Annotations redactionsFor(const QImage& image, const QString& languages, const PrivateText::OwnWords& ownWords)
{
    return redactionsOf(findAll(image, TextRecognition::recognise(image, languages), ownWords), image.size());
}

}  // namespace pexiltrove::Privacy
