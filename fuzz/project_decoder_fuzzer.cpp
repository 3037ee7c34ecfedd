// The project decoder on arbitrary bytes: it returns a project or throws a
// FormatError, never anything else, and what it returns encodes and decodes
// back to itself. The strict JSON reader beneath it takes exactly what
// nlohmann's reader takes (nesting within its limit).
#include "app_core/format_error.h"
#include "editor/data/local_project_loader.h"
#include "editor/data/strict_json.h"
#include "fuzz/fuzz_support.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace pexiltrove;

namespace {

struct Ignore final : StrictJson::Events {
    void openObject() override {}
    void openArray() override {}
    void close() override {}
    void key(std::string) override {}
    [[nodiscard]] bool keepsValue() const override { return true; }
    void string(std::string) override {}
    void number(double) override {}
    void boolean(bool) override {}
    void null() override {}
};

constexpr int kDepth = 32;

void compareWithReference(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.substr(0, 3) == "\xEF\xBB\xBF") return;  // nlohmann skips a byte-order mark
    if (text.find('\0') != std::string_view::npos) return;  // and ends the text at a zero byte
    Ignore ignore;
    bool ours = true;
    try {
        StrictJson::read(text, ignore, kDepth);
    } catch (const StrictJson::Invalid&) {
        ours = false;
    }
    int deepest = 0;
    bool theirs = true;
    try {
        (void)nlohmann::json::parse(text, [&deepest](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            deepest = std::max(deepest, depth);
            return false;
        });
    } catch (const nlohmann::json::exception&) {
        theirs = false;
    }
    if (theirs && !ours && deepest >= kDepth) return;  // nested beyond our limit
    if (ours != theirs) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    compareWithReference(data, size);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const EditorProject project = LocalProjectLoader::decode(bytes);
        const EditorProject again = LocalProjectLoader::decode(LocalProjectLoader::encode(project));
        if (again.name != project.name || again.bytes != project.bytes || !(again.settings == project.settings)) std::abort();
    } catch (const FormatError&) {
    }
    return 0;
}
