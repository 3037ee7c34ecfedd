/*
 * Turns a named look into the JSON text of a style file and back. Writing goes through the field
 * table and puts out only the look settings the patch holds. Reading checks size, syntax, format
 * and version, name and then each look setting, and stops at the first that fails. The table
 * decides both ways what counts as look, so the two stay in step. A failed read reaches the caller
 * as a FormatError.
 */
#include "editor/data/style_codec.h"

#include "app_core/format_error.h"
#include "editor/data/local_project_loader.h"
#include "editor/data/setting_json.h"
#include "editor/model/editor_settings_fields.h"

#include <QCoreApplication>

#include <algorithm>

#include <nlohmann/json.hpp>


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
struct Damaged {};

}  // namespace

EditorSettings::Patch styleOf(const EditorSettings& settings)
{
    return partOf(settings, EditorSettingsField::Part::Look);
}

EditorSettings applied(const EditorSettings& settings, const EditorSettings::Patch& style)
{
    // The patch is filtered first, so one that also holds a crop or a rotation cannot change them
    // here.
    return settings.copyWith(onlyPart(style, EditorSettingsField::Part::Look));
}

bool hasControls(const QString& name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QByteArray encode(const EditorStyle& style)
{
    // The project's writer for each value (shortest numbers, its escaping),
    // laid out a setting a line.
    QByteArray out = "{\n  \"format\": \"pexiltrove-style\",\n  \"version\": 1,\n  \"name\": " +
                     LocalProjectLoader::jsonString(style.name) + ",\n  \"settings\": {";
    // settingJson takes whole settings, so each value present is copied into this scratch object
    // first; its other fields are never written out.
    EditorSettings values;
    bool first = true;
    for (const EditorSettingsField& f : editorSettingsFields()) {
        if (!f.inLook()) continue;
        bool present = false;
        std::visit(
            [&](auto member) {
                const auto& value = patchSlot(style.settings, member);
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
    // With no setting written the braces close on the same line, as "settings": {}.
    out += first ? "}\n}\n" : "\n  }\n}\n";
    return out;
}

namespace {

EditorStyle read(const QByteArray& bytes)
{
    // Exactly 65536 bytes still pass. The parser would skip a byte order mark by itself, so it has
    // to be refused here.
    if (bytes.size() > kMaxStyleBytes || bytes.startsWith("\xEF\xBB\xBF")) throw Damaged{};
    const Json root = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) throw Damaged{};
    const auto format = root.find("format");
    const auto version = root.find("version");
    // Checked before name and settings, so that a file of another version is called unsupported,
    // not damaged. The version is compared as a double: 1 and 1.0 pass, "1" does not.
    if (format == root.end() || !format->is_string() || format->get_ref<const std::string&>() != kFormat ||
        version == root.end() || !version->is_number() || version->get<double>() != 1.0) {
        throw FormatError(unsupportedMessage());
    }
    const auto name = root.find("name");
    const auto settings = root.find("settings");
    if (name == root.end() || !name->is_string() || settings == root.end() || !settings->is_object()) throw Damaged{};
    EditorStyle style{.name = QString::fromStdString(name->get<std::string>()), .settings = {}};
    // Trimming is for the test only; the name keeps its outer spaces. The length is in UTF-16
    // units, so an emoji may count as two.
    if (style.name.trimmed().isEmpty() || style.name.size() > kMaxNameUnits || hasControls(style.name)) throw Damaged{};

    // Keys it does not know (from a later version, or framing) are skipped.
    for (const EditorSettingsField& f : editorSettingsFields()) {
        if (f.inLook() && !readSetting(style.settings, *settings, f)) throw Damaged{};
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
        // Damaged carries no text of its own; it and any parser or library exception get their
        // message here.
        throw FormatError(damagedMessage());
    }
}

}  // namespace pexiltrove::StyleCodec
