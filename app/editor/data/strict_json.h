#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A reader of strict JSON (RFC 8259, UTF-8 only) that builds nothing itself:
// it hands each part to the caller, and makes a string's text only when the
// caller keeps it. Strings are checked a word at a time where they are plain,
// so a project's long Base64 source costs little beyond its length.
namespace pexiltrove::StrictJson {

// The text is not JSON, or nests deeper than allowed.
class Invalid : public std::runtime_error {
public:
    Invalid() : std::runtime_error("invalid JSON") {}
};

// What the reader finds, in document order.
class Events {
public:
    virtual ~Events() = default;
    virtual void openObject() = 0;
    virtual void openArray() = 0;
    virtual void close() = 0;
    virtual void key(std::string name) = 0;
    // Whether the value about to be read is kept: only then is it made and reported.
    [[nodiscard]] virtual bool keepsValue() const = 0;
    virtual void string(std::string text) = 0;
    virtual void number(double value) = 0;
    virtual void boolean(bool value) = 0;
    virtual void null() = 0;
};

// Reads one JSON value making up all of `text` (whitespace around it aside);
// Invalid on anything else, on a kept number beyond a double's range, and on
// containers nested deeper than `maxDepth`. Values not kept are checked for
// their form and not reported.
void read(std::string_view text, Events& events, int maxDepth);

}  // namespace pexiltrove::StrictJson
