/*
 * Parses one complete JSON text in a single forward pass and reports what it finds to an Events
 * object instead of building a tree. read() hands the text to a Reader, whose document() descends
 * through value(), object() and array(), all advancing one shared cursor. Before building a string
 * value or converting a number it asks keepsValue(); an unwanted value is still checked for form
 * but not reported. Any mismatch throws Invalid out of the whole call, so events already delivered
 * may belong to a text that later proves invalid.
 */
#include "editor/data/strict_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace pexiltrove::StrictJson {
namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

constexpr bool hasZeroByte(std::uint64_t word)
{
    // A zero byte borrows and becomes 0xFF, so its high bit appears; `~word` drops bytes that had
    // that bit already. A borrow can also flag a 0x01 above a zero byte, but only when a real zero
    // exists, so the yes or no is exact.
    return ((word - kOnes) & ~word & kHighs) != 0;
}

// Whether any of the eight bytes needs a closer look inside a string: a quote,
// a backslash, a control character or a byte of a multi-byte UTF-8 sequence.
constexpr bool needsLook(std::uint64_t word)
{
    // The same trick with 0x20: 0x1F wraps to 0xFF and is flagged, while a space becomes 0 and is
    // not.
    const bool below20 = ((word - kOnes * 0x20) & ~word & kHighs) != 0;
    // XOR with a repeated character turns each matching byte into zero, which reduces the search
    // to hasZeroByte().
    return below20 || (word & kHighs) != 0 || hasZeroByte(word ^ (kOnes * '"')) || hasZeroByte(word ^ (kOnes * '\\'));
}

// Holds a view and a reference, so the text and the events must outlive it. The cursor only moves
// forward, so one Reader reads one document.
class Reader {
public:
    Reader(std::string_view text, Events& events, int maxDepth)
        : p_(text.data()), end_(text.data() + text.size()), events_(events), maxDepth_(maxDepth)
    {
    }

    void document()
    {
        whitespace();
        value(0);
        whitespace();
        // Refuses anything after the value: in `1 2` the cursor stops at the 2.
        if (p_ != end_) fail();
    }

private:
    [[noreturn]] static void fail() { throw Invalid(); }

    [[nodiscard]] char peek() const
    {
        if (p_ == end_) fail();
        return *p_;
    }

    void expect(char c)
    {
        if (peek() != c) fail();
        ++p_;
    }

    void whitespace()
    {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    void literal(const char* word)
    {
        const std::size_t length = std::strlen(word);
        // The length test comes first so that memcmp stays inside the text. What follows the word
        // is left to the caller: `truex` passes here and fails at the x.
        if (std::size_t(end_ - p_) < length || std::memcmp(p_, word, length) != 0) fail();
        p_ += length;
    }

    template <typename Report>
    void keep(const Report& report)
    {
        if (events_.keepsValue()) report();
    }

    void value(int depth)
    {
        switch (peek()) {
        case '{': return object(depth + 1);
        case '[': return array(depth + 1);
        case '"': {
            const bool keep = events_.keepsValue();
            std::string text;
            // With a null target the string is still validated, just not collected.
            string(keep ? &text : nullptr);
            if (keep) events_.string(std::move(text));
            return;
        }
        case 't': literal("true"); return keep([this] { events_.boolean(true); });
        case 'f': literal("false"); return keep([this] { events_.boolean(false); });
        case 'n': literal("null"); return keep([this] { events_.null(); });
        // Also the way out for characters that start no value, since number() insists on a digit.
        default: return number();
        }
    }

    void object(int depth)
    {
        // The outermost container has depth 1, so a limit of 1 accepts `[1]` and refuses `[[1]]`.
        // This also bounds the recursion.
        if (depth > maxDepth_) fail();
        ++p_;
        events_.openObject();
        items('}', [this, depth] {
            if (peek() != '"') fail();
            std::string name;
            string(&name);
            // Names are decoded whatever keepsValue() says, and reported before the value is read.
            // A repeated name is reported each time.
            events_.key(std::move(name));
            whitespace();
            expect(':');
            whitespace();
            value(depth);
        });
    }

    void array(int depth)
    {
        if (depth > maxDepth_) fail();
        ++p_;
        events_.openArray();
        items(']', [this, depth] { value(depth); });
    }

    // The items of an object or array up to `closing`, separated by commas.
    template <typename Item>
    void items(char closing, const Item& item)
    {
        whitespace();
        if (peek() != closing) {
            while (true) {
                item();
                whitespace();
                if (peek() != ',') break;
                ++p_;
                // After a comma another item is required: in `[1,]` value() meets the bracket and
                // fails.
                whitespace();
            }
        }
        expect(closing);
        events_.close();
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    void number()
    {
        const char* start = p_;
        const auto digits = [this] {
            const char* first = p_;
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
            return p_ - first;
        };
        if (p_ != end_ && *p_ == '-') ++p_;
        if (p_ != end_ && *p_ == '0') {
            // A leading zero ends the integer part, so `01` leaves the 1 behind for the caller to
            // refuse.
            ++p_;
        } else if (digits() == 0) {
            fail();
        }
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            if (digits() == 0) fail();
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (digits() == 0) fail();
        }
        // A number no one keeps is checked for its form only.
        if (!events_.keepsValue()) return;
        double result = 0;
        const auto [stop, error] = std::from_chars(start, p_, result);
        // from_chars gives this one error for both 1e400 and 1e-400 and leaves `result` unchanged;
        // strtod tells them apart as infinity and zero.
        if (error == std::errc::result_out_of_range) {
            // Too small rounds to zero; too large for a double is refused.
            result = std::strtod(std::string(start, p_).c_str(), nullptr);
            if (!std::isfinite(result)) fail();
        } else if (error != std::errc() || stop != p_) {
            fail();
        }
        events_.number(result);
    }

    static int hex(char c)
    {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        fail();
    }

    unsigned unit()
    {
        if (end_ - p_ < 4) fail();
        unsigned value = 0;
        // Four digits exactly: 00e9 gives 0, 0, 14, then 14 * 16 + 9 = 233.
        for (int i = 0; i < 4; ++i) value = value * 16 + unsigned(hex(*p_++));
        return value;
    }

    static void append(std::string* out, unsigned code)
    {
        // Lets callers skip a string without testing for a target themselves. As an example of the
        // encoding, 0xE9 becomes the bytes C3 A9.
        if (!out) return;
        if (code < 0x80) {
            *out += char(code);
        } else if (code < 0x800) {
            *out += char(0xC0 | (code >> 6));
            *out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            *out += char(0xE0 | (code >> 12));
            *out += char(0x80 | ((code >> 6) & 0x3F));
            *out += char(0x80 | (code & 0x3F));
        } else {
            *out += char(0xF0 | (code >> 18));
            *out += char(0x80 | ((code >> 12) & 0x3F));
            *out += char(0x80 | ((code >> 6) & 0x3F));
            *out += char(0x80 | (code & 0x3F));
        }
    }

    // \uXXXX, a pair of them for a code point beyond the first plane.
    void escapedUnit(std::string* out)
    {
        unsigned code = unit();
        // A low surrogate is valid only after a high one, which the next branch consumes together
        // with it.
        if (code >= 0xDC00 && code <= 0xDFFF) fail();
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') fail();
            p_ += 2;
            const unsigned low = unit();
            if (low < 0xDC00 || low > 0xDFFF) fail();
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        append(out, code);
    }

    // One UTF-8 sequence of two to four bytes, as RFC 3629 allows them.
    void multiByte(std::string* out)
    {
        const auto byte = [this](std::ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
        const auto continuation = [&](std::ptrdiff_t i, unsigned low = 0x80, unsigned high = 0xBF) {
            // The bounds test must come first, so a sequence cut off by the end of the text is
            // refused without reading past it.
            return p_ + i < end_ && byte(i) >= low && byte(i) <= high;
        };
        const unsigned lead = byte(0);
        int length = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = continuation(1) ? 2 : 0;
        } else if (lead == 0xE0) {
            // The raised lower bound refuses overlong forms such as E0 80 80; the one for F0 does
            // the same for four bytes.
            length = continuation(1, 0xA0) && continuation(2) ? 3 : 0;
        } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
            length = continuation(1) && continuation(2) ? 3 : 0;
        } else if (lead == 0xED) {
            length = continuation(1, 0x80, 0x9F) && continuation(2) ? 3 : 0;  // no surrogates
        } else if (lead == 0xF0) {
            length = continuation(1, 0x90) && continuation(2) && continuation(3) ? 4 : 0;
        } else if (lead >= 0xF1 && lead <= 0xF3) {
            length = continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
        } else if (lead == 0xF4) {
            // The lowered upper bound stops at U+10FFFF.
            length = continuation(1, 0x80, 0x8F) && continuation(2) && continuation(3) ? 4 : 0;
        }
        // Leads that match no branch, such as a stray continuation byte, C0 or F5, arrive here
        // with length still 0.
        if (length == 0) fail();
        if (out) out->append(p_, std::size_t(length));
        p_ += length;
    }

    // From the opening quote past the closing one; the decoded text goes to `out` when given.
    void string(std::string* out)
    {
        ++p_;
        while (true) {
            // Plain runs a word at a time.
            const char* run = p_;
            while (end_ - p_ >= 8) {
                std::uint64_t word;
                // memcpy because the cursor may stand at any alignment.
                std::memcpy(&word, p_, sizeof word);
                if (needsLook(word)) break;
                p_ += 8;
            }
            // Finds the exact stopping byte in a flagged word, and covers the last bytes when
            // fewer than eight remain.
            while (p_ != end_) {
                const auto c = static_cast<unsigned char>(*p_);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++p_;
            }
            if (out) out->append(run, std::size_t(p_ - run));
            // peek() also refuses a string that the text ends without closing.
            const auto c = static_cast<unsigned char>(peek());
            if (c == '"') {
                ++p_;
                return;
            }
            if (c < 0x20) fail();
            if (c >= 0x80) {
                multiByte(out);
                continue;
            }
            // A backslash.
            ++p_;
            const char escaped = peek();
            ++p_;
            switch (escaped) {
            case '"': append(out, '"'); break;
            case '\\': append(out, '\\'); break;
            case '/': append(out, '/'); break;
            case 'b': append(out, '\b'); break;
            case 'f': append(out, '\f'); break;
            case 'n': append(out, '\n'); break;
            case 'r': append(out, '\r'); break;
            case 't': append(out, '\t'); break;
            case 'u': escapedUnit(out); break;
            default: fail();
            }
        }
    }

    const char* p_;
    const char* end_;
    Events& events_;
    const int maxDepth_;
};

}  // namespace

// An empty or blank text is invalid too, because a value is required.
void read(std::string_view text, Events& events, int maxDepth)
{
    Reader(text, events, maxDepth).document();
}

}  // namespace pexiltrove::StrictJson
