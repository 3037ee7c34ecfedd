#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace pexiltrove::testimages {

// Screenshot-like pictures with real-format FAKE secrets and near-misses drawn
// among ordinary text: terminals, editors, a chat, a settings page, a JSON
// response, a CI log, an e-mail, a spreadsheet, browser tools.
struct ScreenItem {
    QString text;  // exactly as drawn; the lines of a block joined by '\n'
    // "aws-access-key", "jwt", "email", "ipv4", "card", "iban",
    // "password-assignment", ...; a near-miss's is "near-miss: <why>".
    QString kind;
    bool secret;  // false for a near-miss: it looks a bit like a secret, is none, and must stay uncovered
    // The bounding box of the pixels the item changed when it was drawn,
    // in image pixels. A value glued to its name ("DB_HOST=10.1.2.3") is the
    // value alone; the name is ordinary text.
    QRect ink;
};

struct SecretScreen {
    QString name;  // "terminal-dark-14px-dejavu-mono": layout, theme, text size, font
    QImage image;  // Format_RGB32
    std::vector<ScreenItem> items;  // every secret and near-miss on it, in drawing order
};

// The same pixels on every run (on one machine: glyphs depend on its fonts).
// Needs a QGuiApplication for the fonts.
std::vector<SecretScreen> secretScreens();

}  // namespace pexiltrove::testimages
