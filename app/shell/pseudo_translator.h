#pragma once

#include <QTranslator>

namespace pexiltrove {

// Stands in for a language with longer words: every text about 40 % longer and
// its letters accented, placeholders (%1, %n, %L1), mnemonics and line breaks
// kept. Layout checks run the app with it to find text that would be cut off.
class PseudoTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;

    [[nodiscard]] static QString pseudo(const QString& text);

    [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                                    int n = -1) const override;
    [[nodiscard]] bool isEmpty() const override { return false; }
};

}  // namespace pexiltrove
