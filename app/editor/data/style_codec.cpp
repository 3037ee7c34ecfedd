#include "editor/data/style_codec.h"

#include "app_core/format_error.h"
#include "editor/data/local_project_loader.h"
#include "editor/model/editor_settings_fields.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <type_traits>
#include <variant>

namespace pexiltrove::StyleCodec {
namespace {

using Json = nlohmann::json;

QString unsupportedMessage()
{
    return QCoreApplication::translate("StyleLibrary", "Unsupported Pexiltrove style version.");
}
QString damagedMessage()
{
    return QCoreApplication::translate("StyleLibrary", "This style is damaged or has invalid settings.");
}
constexpr const char* kFormat = "pexiltrove-style";
// The framing of one image: never part of a look.
constexpr const char* kFramingKeys[] = {"cropLeft", "cropTop", "cropRight", "cropBottom", "rotation", "fill", "alignX", "alignY"};

struct Damaged {};

// The member of `patch` that a field names, as an optional of its type.
template <typename Patch, typename T>
auto& slot(Patch& patch, T EditorSettings::*member)
{
    // Patch holds the same members in the same order, each wrapped in an optional.
#define PEXILTROVE_SLOT(type, name, initial, kind, min, max)                                              \
    if constexpr (std::is_same_v<T, type>) {                                                              \
        if (member == &EditorSettings::name) return patch.name;                                           \
    }
    PEXILTROVE_EDITOR_SETTINGS(PEXILTROVE_SLOT)
#undef PEXILTROVE_SLOT
    throw std::logic_error("not a setting");
}

}  // namespace

bool isStyleKey(const char* key)
{
    for (const char* framing : kFramingKeys) {
        if (std::strcmp(key, framing) == 0) return false;
    }
    return true;
}

EditorSettings::Patch styleOf(const EditorSettings& settings)
{
    EditorSettings::Patch patch;
    for (const EditorSettingsField& f : editorSettingsFields()) {
        if (!isStyleKey(f.key)) continue;
        std::visit([&](auto member) { slot(patch, member) = settings.*member; }, f.member);
    }
    return patch;
}

EditorSettings applied(const EditorSettings& settings, const EditorSettings::Patch& style)
{
    EditorSettings::Patch onlyTheLook = style;
    for (const EditorSettingsField& f : editorSettingsFields()) {
        if (!isStyleKey(f.key)) std::visit([&](auto member) { slot(onlyTheLook, member).reset(); }, f.member);
    }
    return settings.copyWith(onlyTheLook);
}

QByteArray encode(const EditorStyle& style)
{
    // The project's writer for each value (shortest numbers, its escaping),
    // laid out a setting a line.
    QByteArray out = "{\n  \"format\": \"pexiltrove-style\",\n  \"version\": 1,\n  \"name\": " +
                     LocalProjectLoader::jsonString(style.name) + ",\n  \"settings\": {";
    EditorSettings values;
    bool first = true;
    for (const EditorSettingsField& f : editorSettingsFields()) {
        if (!isStyleKey(f.key)) continue;
        bool present = false;
        std::visit(
            [&](auto member) {
                const auto& value = slot(style.settings, member);
                if (value) {
                    values.*member = *value;
                    present = true;
                }
            },
            f.member);
        if (!present) continue;
        out += first ? "\n    " : ",\n    ";
        out += QByteArray("\"") + f.key + "\": " + LocalProjectLoader::settingJson(values, f);
        first = false;
    }
    out += first ? "}\n}\n" : "\n  }\n}\n";
    return out;
}

namespace {

EditorStyle read(const QByteArray& bytes)
{
    if (bytes.size() > kMaxStyleBytes || bytes.startsWith("\xEF\xBB\xBF")) throw Damaged{};
    const Json root = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) throw Damaged{};
    const auto format = root.find("format");
    const auto version = root.find("version");
    if (format == root.end() || !format->is_string() || format->get_ref<const std::string&>() != kFormat ||
        version == root.end() || !version->is_number() || version->get<double>() != 1.0) {
        throw FormatError(unsupportedMessage());
    }
    const auto name = root.find("name");
    const auto settings = root.find("settings");
    if (name == root.end() || !name->is_string() || settings == root.end() || !settings->is_object()) throw Damaged{};
    EditorStyle style{.name = QString::fromStdString(name->get<std::string>()), .settings = {}};
    if (style.name.trimmed().isEmpty() || style.name.size() > kMaxNameUnits) throw Damaged{};

    // Keys it does not know (from a later version, or framing) are skipped.
    for (const EditorSettingsField& f : editorSettingsFields()) {
        const auto it = settings->find(f.key);
        if (it == settings->end() || !isStyleKey(f.key)) continue;
        const Json& value = *it;
        std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(EditorSettings{}.*member)>;
                auto& target = slot(style.settings, member);
                if constexpr (std::is_same_v<Value, bool>) {
                    if (!value.is_boolean()) throw Damaged{};
                    target = value.get<bool>();
                } else if constexpr (std::is_same_v<Value, QString>) {
                    if (!value.is_string()) throw Damaged{};
                    const QString text = QString::fromStdString(value.get<std::string>());
                    if (text.size() < f.min || text.size() > f.max) throw Damaged{};
                    target = text;
                } else {
                    if (!value.is_number()) throw Damaged{};
                    const double number = value.get<double>();
                    if (!std::isfinite(number) || number < f.min || number > f.max) throw Damaged{};
                    if constexpr (std::is_same_v<Value, std::int64_t>) {
                        if (number != std::round(number)) throw Damaged{};
                        target = std::int64_t(number);
                    } else {
                        target = number;
                    }
                }
            },
            f.member);
    }
    return style;
}

}  // namespace

EditorStyle decode(const QByteArray& bytes)
{
    try {
        return read(bytes);
    } catch (const FormatError&) {
        throw;
    } catch (...) {
        throw FormatError(damagedMessage());
    }
}

}  // namespace pexiltrove::StyleCodec
