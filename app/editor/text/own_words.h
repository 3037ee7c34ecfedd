#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace pexiltrove::PrivateText {

// The words a user keeps private (client names, internal hosts), each a
// word, a few words, or a pattern where `*` stands for any run of
// characters (`*.corp.example`). Matched whole, whatever the case.
class OwnWords {
public:
    static constexpr int kMaxWords = 500;
    static constexpr int kMaxLength = 200;

    OwnWords() = default;
    // Blank entries and those too long are left out; at most kMaxWords.
    explicit OwnWords(const QStringList& words);
    // One a line of `text`; a line starting with "#" is a comment.
    static OwnWords fromText(const QString& text);

    [[nodiscard]] const QStringList& words() const { return words_; }
    [[nodiscard]] bool empty() const { return words_.isEmpty(); }
    [[nodiscard]] bool matches(const QString& text) const;
    // The most words one entry spans: a phrase is tried over that many.
    [[nodiscard]] int longest() const { return longest_; }

private:
    QStringList words_;
    std::vector<QRegularExpression> patterns_;
    int longest_ = 1;
};

}  // namespace pexiltrove::PrivateText
