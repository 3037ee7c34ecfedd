#pragma once

#include "editor/model/annotation.h"
#include "editor/text/text_recognition.h"

#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace pexiltrove::PrivateText {

// What a piece of text gives away.
enum class Kind { Email, Phone, IpAddress, SecretUrl, Token, CardNumber, Iban };

// A piece of private text found in the recognised words, and where it lies.
struct Finding {
    Kind kind;
    QString text;
    QRect box;
};

// The kind of private text `text` is (one word, or a few joined by single
// spaces: a card number or an IBAN in groups, a phone number), or none. The
// usual misreadings of digits (O for 0, I or l for 1, B for 8, S for 5) are
// forgiven where digits belong before a checksum is checked.
std::optional<Kind> classify(const QString& text);

// Every piece of private text in `words`, each once: words on a line are
// tried together (up to eight) before alone, the longest match first.
std::vector<Finding> find(const TextRecognition::Result& words);

// Its name, for the proposals the user accepts: "E-mail address", …
QString describe(Kind kind);

// Checks, exposed for their own tests.
bool luhnValid(const QString& digits);
bool ibanValid(const QString& compact);

}  // namespace pexiltrove::PrivateText

namespace pexiltrove::PrivateText {

// Solid redactions over every piece of private text in `image` (read in
// `languages`), each box a little larger than its words.
Annotations redactionsFor(const QImage& image, const QString& languages);

}  // namespace pexiltrove::PrivateText
