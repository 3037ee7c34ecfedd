#include "editor/data/local_project_loader.h"

#include "app_core/format_error.h"
#include "app_core/limits.h"
#include "editor/data/annotation_codec.h"
#include "editor/data/setting_json.h"
#include "editor/data/strict_json.h"
#include "editor/model/editor_settings_fields.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace pexiltrove::LocalProjectLoader {
namespace {

using Json = nlohmann::json;

QString unsupportedMessage()
{
    return QCoreApplication::translate("ProjectLoader", "Unsupported Pexiltrove project version.");
}
QString damagedMessage()
{
    return QCoreApplication::translate("ProjectLoader", "This project is damaged or has invalid settings.");
}
// Nothing in a project nests deeper than two; this keeps hostile input from
// nesting millions of containers.
constexpr int kMaxDepth = 32;

// ---- writing ---------------------------------------------------------------

void writeString(std::string& out, const QString& text)
{
    out += '"';
    for (char c : text.toStdString()) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (byte < 0x20) {
                static const char* kHex = "0123456789abcdef";
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            } else {
                out += c;  // UTF-8 passes through as it is
            }
        }
    }
    out += '"';
}

// The shortest text that reads back as the same double, with a fractional
// part when the value is whole (135.0, 0.0).
void writeDouble(std::string& out, double value)
{
    if (!std::isfinite(value)) throw std::invalid_argument("a project number must be finite");
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, end);
    if (text.find_first_of(".eE") == std::string::npos) text += ".0";
    out += text;
}

void writeKey(std::string& out, const char* key)
{
    out += '"';
    out += key;
    out += "\":";
}

void writeValue(std::string& out, const EditorSettings& s, const EditorSettingsField& f)
{
    std::visit(
            [&](auto member) {
                const auto& value = s.*member;
                using Value = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, std::int64_t>) {
                    out += std::to_string(value);
                } else if constexpr (std::is_same_v<Value, double>) {
                    writeDouble(out, value);
                } else if constexpr (std::is_same_v<Value, bool>) {
                    out += value ? "true" : "false";
                } else {
                    writeString(out, value);
                }
            },
            f.member);
}

void writeSettings(std::string& out, const EditorSettings& s)
{
    out += '{';
    bool first = true;
    for (const EditorSettingsField& f : editorSettingsFields()) {
        if (!first) out += ',';
        first = false;
        writeKey(out, f.key);
        writeValue(out, s, f);
    }
    out += '}';
}

QByteArray toBytes(const std::string& text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

qsizetype base64Length(qsizetype bytes)
{
    return (bytes + 2) / 3 * 4;
}

// `bytes` in Base64 (the standard alphabet, padded, as QByteArray::toBase64
// writes it) at `out`, which has base64Length(bytes.size()) chars of room.
void writeBase64(char* out, const QByteArray& bytes)
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype whole = bytes.size() / 3 * 3;
    for (qsizetype i = 0; i < whole; i += 3) {
        const std::uint32_t v = (std::uint32_t(in[i]) << 16) | (std::uint32_t(in[i + 1]) << 8) | in[i + 2];
        *out++ = kAlphabet[v >> 18];
        *out++ = kAlphabet[(v >> 12) & 63];
        *out++ = kAlphabet[(v >> 6) & 63];
        *out++ = kAlphabet[v & 63];
    }
    const qsizetype left = bytes.size() - whole;
    if (left == 0) return;
    const std::uint32_t v = (std::uint32_t(in[whole]) << 16) | (left == 2 ? std::uint32_t(in[whole + 1]) << 8 : 0u);
    *out++ = kAlphabet[v >> 18];
    *out++ = kAlphabet[(v >> 12) & 63];
    *out++ = left == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    *out = '=';
}

// ---- reading ---------------------------------------------------------------

// What is wrong, when more can be said than "damaged".
struct Damaged {
    QString detail{};
};

const Json& field(const Json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end()) throw Damaged{};
    return *it;
}

QString text(const Json& object, const char* key)
{
    const Json& value = field(object, key);
    if (!value.is_string()) throw Damaged{};
    return QString::fromStdString(value.get_ref<const std::string&>());
}

// Builds only what the reader looks at: the root's own keys and the settings'
// values. Everything else — unknown keys, however large — is checked as JSON
// and dropped as it is read, so reading costs time and memory in proportion
// to the file and never builds a tree of what is not ours.
class ProjectReader final : public StrictJson::Events {
public:
    [[nodiscard]] Json take() { return std::move(root_); }

    void openObject() override { open(true); }
    void openArray() override { open(false); }
    void close() override
    {
        if (!captured_.empty()) {
            captured_.pop_back();
            capturedKeys_.pop_back();
            return;
        }
        if (skipped_ > 0) {
            --skipped_;
            return;
        }
        --depth_;
        if (depth_ == 1) inSettings_ = false;
    }
    void key(std::string name) override
    {
        if (!captured_.empty()) capturedKeys_.back() = std::move(name);
        else if (skipped_ == 0) key_ = std::move(name);
    }
    [[nodiscard]] bool keepsValue() const override { return !captured_.empty() || kept(); }
    void string(std::string text) override { scalar(Json(std::move(text))); }
    void number(double value) override { scalar(Json(value)); }
    void boolean(bool value) override { scalar(Json(value)); }
    void null() override { scalar(Json(nullptr)); }

private:
    // Whether a value read now is one of ours.
    [[nodiscard]] bool kept() const
    {
        if (skipped_ > 0) return false;
        if (depth_ == 0) return true;
        if (depth_ == 1) {
            return key_ == "format" || key_ == "version" || key_ == "name" || key_ == "source" || key_ == "settings" ||
                   key_ == "picture" || key_ == "annotations" || key_ == "shots";
        }
        return depth_ == 2 && inSettings_ && isSettingsKey(key_);
    }

    // Where a value read now goes: nowhere when it is not one of ours.
    Json* slot()
    {
        if (!kept()) return nullptr;
        if (depth_ == 0) return &root_;
        if (depth_ == 1) return &root_[key_];
        return &root_["settings"][key_];
    }

    static bool isSettingsKey(const std::string& name) { return fieldNamed(name) != nullptr; }

    // Inside the annotations, where a value read now goes: the open container's next place.
    Json& capturedSlot()
    {
        Json& container = *captured_.back();
        if (container.is_array()) {
            container.push_back(nullptr);
            return container.back();
        }
        return container[capturedKeys_.back()];
    }

    void scalar(Json value)
    {
        if (!captured_.empty()) {
            capturedSlot() = std::move(value);
            return;
        }
        if (Json* target = slot()) *target = std::move(value);
    }

    void open(bool object)
    {
        if (!captured_.empty()) {
            Json& child = capturedSlot();
            child = object ? Json::object() : Json::array();
            captured_.push_back(&child);
            capturedKeys_.emplace_back();
            return;
        }
        Json* target = slot();
        // The objects over the picture and the further images: the whole value
        // is kept, for their own checks.
        if (target && depth_ == 1 && (key_ == "annotations" || key_ == "shots")) {
            *target = object ? Json::object() : Json::array();
            captured_.push_back(target);
            capturedKeys_.emplace_back();
            return;
        }
        // Ours and a container where one belongs: the root object, the settings object.
        if (target && object && (depth_ == 0 || (depth_ == 1 && key_ == "settings"))) {
            *target = Json::object();
            inSettings_ = depth_ == 1;
            ++depth_;
            return;
        }
        // Ours but the wrong kind (an array for the root, a list for a number):
        // kept as such, so that the checks reject it, its content dropped.
        if (target) *target = object ? Json::object() : Json::array();
        ++skipped_;
    }

    Json root_;
    std::string key_;
    std::vector<Json*> captured_;         // the annotations' (or shots') containers open, innermost last
    std::vector<std::string> capturedKeys_;  // the key last read in each
    int depth_ = 0;    // containers of ours open: the root, then the settings
    int skipped_ = 0;  // containers open inside one that is dropped
    bool inSettings_ = false;
};

Json parse(const QByteArray& bytes)
{
    // An image opened as a project is said to be one: "damaged" would send the user looking for a fault.
    const bool webp = bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP";
    if (bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.startsWith("\xFF\xD8\xFF") || webp) {
        throw FormatError(QCoreApplication::translate("LocalProjectLoader", "This is an image, not a Pexiltrove project."));
    }
    // A byte-order mark is not JSON.
    if (bytes.startsWith("\xEF\xBB\xBF")) throw Damaged{QCoreApplication::translate("ProjectLoader", "It begins with a byte-order mark.")};
    ProjectReader reader;
    try {
        StrictJson::read(std::string_view(bytes.constData(), std::size_t(bytes.size())), reader, kMaxDepth);
    } catch (const StrictJson::Invalid&) {
        throw Damaged{};
    }
    return reader.take();
}

// An image in Base64: 1 byte to 32 MiB decoded.
QByteArray image(const Json& value)
{
    if (!value.is_string()) throw Damaged{};
    const std::string& encoded = value.get_ref<const std::string&>();
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromRawData(encoded.data(), qsizetype(encoded.size())),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) throw Damaged{};
    // Whole and readable, only too large: said as such, not as damage.
    if (decoded.decoded.size() > limits::kMaxImageBytes) throw FormatError(limits::projectImageBytesMessage());
    return decoded.decoded;
}

// `where`: which image they are on, when it is not the first.
Annotations objectsIn(const Json& value, QStringList& skippedKinds, const QString& where = {})
{
    // Their own strict checks; any fault is the project's damage, and says which object.
    AnnotationCodec::Decoded decoded;
    try {
        decoded = AnnotationCodec::decode(QByteArray::fromStdString(value.dump()));
    } catch (const FormatError& error) {
        throw Damaged{where + error.message()};
    }
    for (const QString& kind : decoded.skippedKinds) {
        if (!skippedKinds.contains(kind)) skippedKinds.push_back(kind);
    }
    return std::move(decoded.annotations);
}

// The images after the first: 1 to 5 objects, each its "source" and, optional,
// its "crop" (four numbers 0 – 0.45: left, top, right, bottom), "rotation"
// (0 – 3) and "annotations".
std::vector<SavedShot> shots(const Json& value, QStringList& skippedKinds)
{
    if (!value.is_array() || value.empty() || value.size() > std::size_t(kMaxShots - 1)) throw Damaged{};
    std::vector<SavedShot> result;
    for (const Json& shot : value) {
        const QString where = QCoreApplication::translate("ProjectLoader", "Image %1: ").arg(result.size() + 2);
        if (!shot.is_object()) throw Damaged{};
        SavedShot saved{.bytes = image(field(shot, "source")), .frame = {}};
        if (const auto crop = shot.find("crop"); crop != shot.end()) {
            if (!crop->is_array() || crop->size() != 4) throw Damaged{};
            double sides[4];
            for (std::size_t i = 0; i < 4; ++i) {
                const Json& side = (*crop)[i];
                if (!side.is_number() || !(side.get<double>() >= 0.0 && side.get<double>() <= 0.45)) throw Damaged{};
                sides[i] = side.get<double>();
            }
            saved.frame = {sides[0], sides[1], sides[2], sides[3], 0};
        }
        if (const auto rotation = shot.find("rotation"); rotation != shot.end()) {
            const double turns = rotation->is_number() ? rotation->get<double>() : -1.0;
            if (!(turns >= 0 && turns <= 3) || turns != std::floor(turns)) throw Damaged{};
            saved.frame.rotation = std::int64_t(turns);
        }
        if (const auto objects = shot.find("annotations"); objects != shot.end()) {
            saved.annotations = objectsIn(*objects, skippedKinds, where);
        }
        result.push_back(std::move(saved));
    }
    return result;
}

EditorProject read(const QByteArray& bytes)
{
    if (bytes.size() > limits::kMaxProjectFileBytes) throw FormatError(limits::projectFileBytesMessage());
    const Json root = parse(bytes);
    if (!root.is_object()) throw Damaged{};

    const auto format = root.find("format");
    const auto version = root.find("version");
    if (format == root.end() || !format->is_string() || format->get_ref<const std::string&>() != "pexiltrove" ||
        version == root.end() || !version->is_number() || version->get<double>() != 1.0) {
        throw FormatError(unsupportedMessage());
    }

    const Json& settings = field(root, "settings");
    if (!settings.is_object()) throw Damaged{};
    const QString name = text(root, "name");
    if (name.size() > kMaxNameUnits) throw Damaged{};
    EditorSettings::Patch read;
    for (const EditorSettingsField& f : editorSettingsFields()) {
        if (f.required() && !settings.contains(f.key)) throw Damaged{};
        if (!readSetting(read, settings, f)) throw Damaged{};  // absent and optional: keeps its default
    }

    const QByteArray source = image(field(root, "source"));
    // The 48 MiB are the project's own; a backdrop picture's text comes on top.
    QByteArray picture;
    qint64 pictureText = 0;
    if (const auto it = root.find("picture"); it != root.end()) {
        picture = image(*it);
        pictureText = qint64(it->get_ref<const std::string&>().size());
    }
    if (bytes.size() - pictureText > limits::kMaxProjectBytes) throw FormatError(limits::projectBytesMessage());

    const EditorSettings result = EditorSettings{}.copyWith(read);
    EditorProject project{.name = name, .bytes = source, .settings = result, .picture = picture};
    if (const auto it = root.find("annotations"); it != root.end()) project.annotations = objectsIn(*it, project.skippedKinds);
    if (const auto it = root.find("shots"); it != root.end()) project.shots = shots(*it, project.skippedKinds);
    return project;
}

}  // namespace

QByteArray encode(const EditorProject& project)
{
    // The text around the Base64 runs is small; the runs are written straight
    // into the one output buffer (a large image is never held twice more).
    // The file is text and images in turn: text, then each image's Base64.
    std::vector<std::pair<std::string, const QByteArray*>> pieces;
    std::string text = "{\"format\":\"pexiltrove\",\"version\":1,";
    writeKey(text, "name");
    writeString(text, project.name);
    text += ',';
    writeKey(text, "source");
    text += '"';
    pieces.emplace_back(std::exchange(text, std::string()), &project.bytes);
    text = "\",";
    writeKey(text, "settings");
    writeSettings(text, project.settings);
    // Only when there are some: a file without them is written as before they were.
    if (!project.annotations.empty()) {
        text += ',';
        writeKey(text, "annotations");
        text += AnnotationCodec::encode(project.annotations).toStdString();
    }
    const auto closeString = [](std::string& out) { out += '"'; };
    if (!project.shots.empty()) {
        text += ',';
        writeKey(text, "shots");
        text += '[';
        for (std::size_t i = 0; i < project.shots.size(); ++i) {
            const SavedShot& shot = project.shots[i];
            if (i > 0) text += ',';
            text += '{';
            writeKey(text, "source");
            text += '"';
            pieces.emplace_back(std::exchange(text, std::string()), &shot.bytes);
            closeString(text);
            const ShotFrame& f = shot.frame;
            if (!(f == ShotFrame{.rotation = f.rotation})) {
                text += ',';
                writeKey(text, "crop");
                text += '[';
                for (const double side : {f.cropLeft, f.cropTop, f.cropRight, f.cropBottom}) {
                    if (text.back() != '[') text += ',';
                    writeDouble(text, side);
                }
                text += ']';
            }
            if (f.rotation != 0) {
                text += ',';
                writeKey(text, "rotation");
                text += std::to_string(f.rotation);
            }
            if (!shot.annotations.empty()) {
                text += ',';
                writeKey(text, "annotations");
                text += AnnotationCodec::encode(shot.annotations).toStdString();
            }
            text += '}';
        }
        text += ']';
    }
    if (!project.picture.isEmpty()) {
        text += ',';
        writeKey(text, "picture");
        text += '"';
        pieces.emplace_back(std::exchange(text, std::string()), &project.picture);
        closeString(text);
    }
    text += '}';
    pieces.emplace_back(std::move(text), nullptr);

    qsizetype size = 0;
    for (const auto& [piece, image] : pieces) size += qsizetype(piece.size()) + (image ? base64Length(image->size()) : 0);
    QByteArray out;
    out.resize(size);
    char* at = out.data();
    for (const auto& [piece, image] : pieces) {
        at = std::copy(piece.begin(), piece.end(), at);
        if (!image) continue;
        writeBase64(at, *image);
        at += base64Length(image->size());
    }
    return out;
}

QByteArray settingsJson(const EditorSettings& settings)
{
    std::string out;
    writeSettings(out, settings);
    return toBytes(out);
}

QByteArray settingJson(const EditorSettings& settings, const EditorSettingsField& field)
{
    std::string out;
    writeValue(out, settings, field);
    return toBytes(out);
}

QByteArray jsonString(const QString& text)
{
    std::string out;
    writeString(out, text);
    return toBytes(out);
}

EditorProject decode(const QByteArray& bytes)
{
    try {
        return read(bytes);
    } catch (const FormatError&) {
        throw;  // the unsupported version and an image over the limit: the messages that pass through
    } catch (const Damaged& damaged) {
        throw FormatError(damagedMessage(), damaged.detail);
    } catch (...) {
        throw FormatError(damagedMessage());
    }
}

}  // namespace pexiltrove::LocalProjectLoader
