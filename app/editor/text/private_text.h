#pragma once

#include "editor/model/annotation.h"
#include "editor/text/own_words.h"
#include "editor/text/text_recognition.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace pexiltrove::PrivateText {

// What a piece of text gives away.
enum class Kind { Email, Phone, IpAddress, SecretUrl, Token, CardNumber, Iban, PrivateKey, Password, OwnWord };

// A piece of private text found in the recognised words, and where it lies.
struct Finding {
    Kind kind;
    QString text;
    QRect box;
};

// The kind of private text `text` is (one word, or a few joined by single
// spaces: a card number or an IBAN in groups, a phone number), or none. The
// usual misreadings of digits (O for 0, I or l for 1, B for 8, S for 5) are
// forgiven where digits belong before a checksum is checked; placeholders
// (XXXX…, ****, all zeros, "changeme") are none.
std::optional<Kind> classify(const QString& text);

// What a finder needs beyond the words: the picture they were read in (a
// finding then covers the ink of its first and last glyph, and pieces of one
// token the reader split are joined by what lies between them), and the
// user's own words.
struct Context {
    QImage picture{};
    OwnWords ownWords{};
};

// Every piece of private text in `read`, each once and whole: the reader's
// pieces of one token joined; values inside a word (after `=`, `:` or `@`);
// groups of digits on a line; values a secret's name introduces; private-key
// blocks; the user's words.
std::vector<Finding> find(const TextRecognition::Result& read, const Context& context = {});

// Its name, for the proposals the user accepts: "E-mail address", …
QString describe(Kind kind);

// Checks, exposed for their own tests.
bool luhnValid(const QString& digits);
bool ibanValid(const QString& compact);
// A value made to stand in for one: repeated characters, all zeros, `<token>`, "changeme", "your_…".
bool isPlaceholder(const QString& value);
// A key or token of a well-known service, by its prefix and length.
bool isServiceToken(const QString& text);
// Begins as a well-known service's key does (ghp_, sk_live_…), long enough or not.
bool startsLikeAServiceToken(const QString& text);
// A value that looks made by a machine: long enough, varied, not a placeholder.
bool looksRandom(const QString& value);
// A name that says its value is a secret: password, token, api_key, secret, credential…
bool namesASecret(const QString& name);

}  // namespace pexiltrove::PrivateText
