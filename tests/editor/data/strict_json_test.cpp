/*
 * Compares StrictJson::read with nlohmann's parser on accepted and refused texts. The reader
 * reports what it finds as events; Builder turns those into an nlohmann tree, and readsAsJson
 * turns the Invalid exception into a plain verdict. Cases where the two readers are meant to
 * differ are checked apart: a byte-order mark, a raw zero byte and the nesting limit. A second
 * listener, which declines values, shows that their strings are not delivered.
 */
#include "editor/data/strict_json.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pexiltrove {
namespace {

// Rebuilds what the reader reports as nlohmann's tree, to compare with its own parse.
class Builder final : public StrictJson::Events {
public:
    nlohmann::json result;

    void openObject() override { open(nlohmann::json::object()); }
    void openArray() override { open(nlohmann::json::array()); }
    void close() override { stack_.pop_back(); }
    void key(std::string name) override { key_ = std::move(name); }
    [[nodiscard]] bool keepsValue() const override { return true; }
    void string(std::string text) override { put(std::move(text)); }
    void number(double value) override { put(value); }
    void boolean(bool value) override { put(value); }
    void null() override { put(nullptr); }

private:
    // Stores a value where the parse currently stands: as the root, at the end of the open array,
    // or under the last key of the open object. It returns a reference to the stored copy, which
    // open() needs in order to fill a container in place.
    nlohmann::json& put(nlohmann::json value)
    {
        if (stack_.empty()) return result = std::move(value);
        nlohmann::json& parent = *stack_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return parent.back();
        }
        // A repeated key overwrites, so {"a":1,"a":2} ends as a = 2, as in nlohmann's tree. One
        // key_ is enough for nested objects, since it is used here before an inner key can replace
        // it.
        return parent[key_] = std::move(value);
    }
    // The pointers stay good because a parent's array grows only after its open child has been
    // closed and popped.
    void open(nlohmann::json container) { stack_.push_back(&put(std::move(container))); }

    std::vector<nlohmann::json*> stack_;
    std::string key_;
};

bool readsAsJson(const std::string& text, nlohmann::json* tree = nullptr)
{
    Builder builder;
    try {
        // 32 is the deepest nesting allowed: 32 open brackets are read, 33 are refused.
        StrictJson::read(text, builder, 32);
    } catch (const StrictJson::Invalid&) {
        return false;
    }
    // Filled only on success, so a caller never sees the half-built tree of a refused text.
    if (tree) *tree = builder.result;
    return true;
}

// The same verdict as a reference reader, and the same values where both read
// it (numbers as doubles: the reader keeps no integers).
TEST(StrictJson, AgreesWithAReferenceReader)
{
    const char* cases[] = {
        // accepted
        "{}", "[]", " {\"a\" : [1, -0, 2.5e3, 1E-2, true, false, null]} ", "\"\"", "0", "-12.5e+2", "1e-400",
        "\"\\u00e9\\u20AC\\uD83D\\uDE00 \\\" \\\\ \\/ \\b\\f\\n\\r\\t\"", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"",
        "{\"a\":{\"b\":{\"c\":[[[]]]}}}", "\"\\u0000\"", "{\"a\":1,\"a\":2}", "[\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\\\"yyyyyyyy\"]",
        // refused
        "", " ", "{", "}", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "{a:1}", "'a'", "01", "1.", ".5", "1e", "+1", "- 1", "0x10",
        "NaN", "Infinity", "tru", "nul", "[1 2]", "{} {}", "\"unterminated", "\"tab\tinside\"", "\"\\x41\"", "\"\\u12\"",
        "\"\\uDE00\"", "\"\\uD83D\"", "\"\\uD83Dx\"", "\"\\uD83D\\u0041\"", "\"\xC3\"", "\"\xC0\xAF\"", "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"", "\"\xFF\"", "\"\x80\"", "1e999", "[-]", "{\"a\":}", "\xEF\xBB\xBF{}",
    };
    for (const char* text : cases) {
        // Built from a C string, which ends at the first zero byte; that is why a raw zero byte
        // has its own check in the next test.
        const std::string json(text);
        nlohmann::json ours;
        const bool accepted = readsAsJson(json, &ours);
        const bool reference = nlohmann::json::accept(json);
        // nlohmann skips a byte-order mark and reads numbers beyond a double as infinity-free errors alike.
        if (json.rfind("\xEF\xBB\xBF", 0) == 0) {
            EXPECT_FALSE(accepted) << "a byte-order mark is no JSON";
            continue;
        }
        EXPECT_EQ(accepted, reference) << json;
        if (!accepted || !reference) continue;
        // Numbers compared as doubles.
        const nlohmann::json theirs = nlohmann::json::parse(json, [](int, nlohmann::json::parse_event_t, nlohmann::json& value) {
            if (value.is_number()) value = value.get<double>();
            // True keeps the value in the tree; false would discard it.
            return true;
        });
        // A -0 may be -0.0 on one side and 0.0 on the other; the two compare equal as doubles.
        EXPECT_EQ(ours, theirs) << json;
    }
}

TEST(StrictJson, RefusesNestingBeyondTheLimit_BuildsUnkeptStringsNever)
{
    EXPECT_TRUE(readsAsJson(std::string(32, '[') + std::string(32, ']')));
    EXPECT_FALSE(readsAsJson(std::string(33, '[') + std::string(33, ']')));
    // Unclosed as well as too deep, so it is refused either way; the point is that it returns
    // without exhausting the stack.
    EXPECT_FALSE(readsAsJson(std::string(100000, '[')));  // no deep recursion either
    // The explicit length of 7 keeps the zero byte and the tail; without it the string would be
    // just "1", which is valid.
    EXPECT_FALSE(readsAsJson(std::string("1\0 tail", 7))) << "a zero byte ends no text (nlohmann stops there)";

    struct Skipping final : StrictJson::Events {
        void openObject() override {}
        void openArray() override {}
        void close() override {}
        void key(std::string) override {}
        [[nodiscard]] bool keepsValue() const override { return false; }
        void string(std::string) override { ++strings; }
        void number(double) override {}
        void boolean(bool) override {}
        void null() override {}
        int strings = 0;
    } skipping;
    // Holds one string as a member's value and one inside an array, so both places must respect
    // keepsValue().
    StrictJson::read(R"({"a":"kept?","b":["no"]})", skipping, 32);
    EXPECT_EQ(skipping.strings, 0);
}

}  // namespace
}  // namespace pexiltrove
