#pragma once

#include "editor/model/annotation.h"
#include "editor/text/own_words.h"
#include "editor/text/text_recognition.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace pexiltrove::Privacy {

// One private thing found in a picture, for the user to check and then to
// burn in like any redaction.
struct Finding {
    enum class Source { Text, Code, Face };
    Source source = Source::Text;
    QString name;  // what it is, as the list says it: "E-mail address", "QR code", "Face"
    QString text;  // what it says (a code's content); empty for a face
    QString why;   // why a code is private, when what it holds is; else empty
    QRect box;     // in the picture's pixels, whole
    Annotation::Cover cover = Annotation::Cover::Solid;

    friend bool operator==(const Finding&, const Finding&) = default;
};

// What is private in the text of `picture`, whose words are `read`: by rule
// and the user's words, each grown to its ink.
std::vector<Finding> findInText(const QImage& picture, const TextRecognition::Result& read,
                                const PrivateText::OwnWords& ownWords = {});

// The codes (every one: a code can carry a sign-in link; `why` says when
// what it holds is private) and the faces in `picture`.
std::vector<Finding> findInPixels(const QImage& picture, const PrivateText::OwnWords& ownWords = {});

// Why what a code holds is private (a Wi-Fi password, a sign-in secret,
// private text as the finder of text takes it), or empty.
QString whyPrivate(const QString& content, const PrivateText::OwnWords& ownWords = {});

// All of it: the text's findings in reading order, then the codes', then the faces'.
std::vector<Finding> findAll(const QImage& picture, const TextRecognition::Result& read,
                             const PrivateText::OwnWords& ownWords = {});

// The redactions that hide `findings` within a picture of `size`: each box a
// little larger than what it covers.
Annotations redactionsOf(const std::vector<Finding>& findings, QSize size);

// Read and found at once, for the command line: every private thing in `image`.
Annotations redactionsFor(const QImage& image, const QString& languages, const PrivateText::OwnWords& ownWords = {});

}  // namespace pexiltrove::Privacy
