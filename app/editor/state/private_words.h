#pragma once

#include "editor/text/own_words.h"

#include <QString>
#include <QStringList>

namespace pexiltrove {

// The words a user keeps private, as the views see and change them: in the
// app's settings (or an INI file of their own), read afresh each time so
// another window's change shows too, written at once.
class PrivateWords final {
public:
    explicit PrivateWords(QString file = {}) : file_(std::move(file)) {}

    [[nodiscard]] QStringList words() const;
    [[nodiscard]] PrivateText::OwnWords ownWords() const { return PrivateText::OwnWords(words()); }
    // The list as kept: blanks, repeats and what is too long left out.
    void set(const QStringList& words);

private:
    QString file_;
};

}  // namespace pexiltrove
