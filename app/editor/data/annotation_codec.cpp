#include "editor/data/annotation_codec.h"

#include "app_core/format_error.h"
#include "editor/data/local_project_loader.h"

#include <QColor>
#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace pexiltrove::AnnotationCodec {
namespace {

using Json = nlohmann::json;
using Kind = Annotation::Kind;

struct KindName {
    Kind kind;
    const char* name;
};
constexpr std::array<KindName, 11> kKinds{{{Kind::Arrow, "arrow"},
                                          {Kind::Line, "line"},
                                          {Kind::Rect, "rect"},
                                          {Kind::Ellipse, "ellipse"},
                                          {Kind::Highlight, "highlight"},
                                          {Kind::Text, "text"},
                                          {Kind::Step, "step"},
                                          {Kind::Pen, "pen"},
                                          {Kind::Redact, "redact"},
                                          {Kind::Spotlight, "spotlight"},
                                          {Kind::Loupe, "loupe"}}};

const char* nameOf(Kind kind)
{
    for (const KindName& k : kKinds) {
        if (k.kind == kind) return k.name;
    }
    return "";
}

// Why object `index` (counted from 1, as a person counts) is refused.
[[noreturn]] void refuse(std::size_t index, const QString& why)
{
    throw FormatError(QCoreApplication::translate("AnnotationCodec", "Annotation %1: %2").arg(index + 1).arg(why));
}

QString outOfRange(const char* key)
{
    return QCoreApplication::translate("AnnotationCodec", "“%1” holds a number out of range.").arg(key);
}
QString aboveZero(const char* key, double max)
{
    return QCoreApplication::translate("AnnotationCodec", "“%1” must be a number above 0, at most %2.").arg(key).arg(max);
}
QString fromTo(const char* key, double min, double max)
{
    return QCoreApplication::translate("AnnotationCodec", "“%1” must be a number from %2 to %3.").arg(key).arg(min).arg(max);
}
QString wholeStepNumber()
{
    return QCoreApplication::translate("AnnotationCodec", "“number” must be a whole number from 1 to 9999.");
}
QString penPoints()
{
    return QCoreApplication::translate("AnnotationCodec", "“points” must be a list of [x, y].");
}
QString colourForm()
{
    return QCoreApplication::translate("AnnotationCodec", "“color” must be #RRGGBB.");
}

// ---- reading: the JSON types; the rules on the values are check()'s --------

double coordinate(const Json& value, std::size_t index, const char* key)
{
    if (!value.is_number()) refuse(index, QCoreApplication::translate("AnnotationCodec", "“%1” must hold numbers.").arg(key));
    return value.get<double>();
}

QPointF point(const Json& value, std::size_t index, const char* key)
{
    if (!value.is_array() || value.size() != 2) {
        refuse(index, QCoreApplication::translate("AnnotationCodec", "“%1” must be [x, y].").arg(key));
    }
    return {coordinate(value[0], index, key), coordinate(value[1], index, key)};
}

const Json& required(const Json& object, const char* key, std::size_t index)
{
    const auto found = object.find(key);
    if (found == object.end()) refuse(index, QCoreApplication::translate("AnnotationCodec", "“%1” is missing.").arg(key));
    return *found;
}

// An optional number: `fallback` when absent, refused with `why` when not a number.
double number(const Json& object, const char* key, double fallback, const QString& why, std::size_t index)
{
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_number()) refuse(index, why);
    return found->get<double>();
}

bool flag(const Json& object, const char* key, std::size_t index)
{
    const auto found = object.find(key);
    if (found == object.end()) return false;
    if (!found->is_boolean()) refuse(index, QCoreApplication::translate("AnnotationCodec", "“%1” must be true or false.").arg(key));
    return found->get<bool>();
}

// A spotlight's or a loupe's "shape": the round one of the two names, or the other.
bool roundShape(const Json& object, const char* round, const char* other, bool fallback, std::size_t index)
{
    const auto found = object.find("shape");
    if (found == object.end()) return fallback;
    const std::string name = found->is_string() ? found->get<std::string>() : std::string();
    if (name != round && name != other) {
        refuse(index, QCoreApplication::translate("AnnotationCodec", "“shape” must be “%1” or “%2”.").arg(QLatin1String(other), QLatin1String(round)));
    }
    return name == round;
}

QRectF rectOf(const Json& object, std::size_t index)
{
    const Json& r = required(object, "rect", index);
    if (!r.is_array() || r.size() != 4) refuse(index, QCoreApplication::translate("AnnotationCodec", "“rect” must be [x, y, w, h]."));
    return QRectF(coordinate(r[0], index, "rect"), coordinate(r[1], index, "rect"), coordinate(r[2], index, "rect"),
                  coordinate(r[3], index, "rect"));
}

Annotation decodeOne(const Json& object, Kind kind, std::size_t index)
{
    Annotation a{.kind = kind, .color = Annotation::defaultColorOf(kind)};
    switch (kind) {
    case Kind::Spotlight:
        a.rect = rectOf(object, index);
        a.round = roundShape(object, "ellipse", "rect", false, index);
        a.dim = number(object, "dim", Annotation::kDefaultDim, fromTo("dim", 0, 1), index);
        a.blur = flag(object, "blur", index);
        break;
    case Kind::Loupe:
        a.rect = rectOf(object, index);
        a.at = point(required(object, "at", index), index, "at");
        a.round = roundShape(object, "circle", "square", true, index);
        a.zoom = number(object, "zoom", Annotation::kMinZoom, fromTo("zoom", Annotation::kMinZoom, Annotation::kMaxZoom), index);
        a.line = flag(object, "line", index);
        break;
    case Kind::Arrow:
    case Kind::Line:
        a.from = point(required(object, "from", index), index, "from");
        a.to = point(required(object, "to", index), index, "to");
        break;
    case Kind::Rect:
    case Kind::Ellipse:
    case Kind::Highlight:
    case Kind::Redact: {
        a.rect = rectOf(object, index);
        if (kind != Kind::Redact) break;
        if (const auto style = object.find("style"); style != object.end()) {
            const std::string name = style->is_string() ? style->get<std::string>() : std::string();
            if (name != "solid" && name != "pixels") {
                refuse(index, QCoreApplication::translate("AnnotationCodec", "“style” must be “solid” or “pixels”."));
            }
            a.cover = name == "pixels" ? Annotation::Cover::Pixels : Annotation::Cover::Solid;
        }
        break;
    }
    case Kind::Text: {
        a.at = point(required(object, "at", index), index, "at");
        const Json& text = required(object, "text", index);
        if (!text.is_string()) refuse(index, QCoreApplication::translate("AnnotationCodec", "“text” must be a text."));
        a.text = QString::fromStdString(text.get<std::string>());
        a.size = number(object, "size", Annotation::kDefaultTextSize, aboveZero("size", kMaxTextSize), index);
        break;
    }
    case Kind::Step: {
        a.at = point(required(object, "at", index), index, "at");
        // A whole number, however it is written: 7, 7.0 or 7e0 (a project's reader writes them all as 7.0).
        const double numbered = number(object, "number", 0, wholeStepNumber(), index);
        if (object.contains("number")) {
            if (!(numbered >= 1 && numbered <= kMaxStepNumber) || numbered != std::floor(numbered)) refuse(index, wholeStepNumber());
            a.number = int(numbered);
        }
        a.size = number(object, "size", Annotation::kDefaultTextSize, aboveZero("size", kMaxTextSize), index);
        break;
    }
    case Kind::Pen: {
        const Json& points = required(object, "points", index);
        if (!points.is_array() || points.empty()) refuse(index, penPoints());
        if (points.size() > std::size_t(kMaxPenPoints)) {
            refuse(index, QCoreApplication::translate("AnnotationCodec", "“points” holds more than %1 points.").arg(kMaxPenPoints));
        }
        a.points.reserve(points.size());
        for (const Json& p : points) a.points.push_back(point(p, index, "points"));
        break;
    }
    }
    if (const auto color = object.find("color"); color != object.end()) {
        const std::string text = color->is_string() ? color->get<std::string>() : std::string();
        bool ok = text.size() == 7 && text[0] == '#';
        const uint value = ok ? QString::fromStdString(text.substr(1)).toUInt(&ok, 16) : 0;
        if (!ok || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) refuse(index, colourForm());
        a.color = 0xFF000000u | value;
    }
    a.width = number(object, "width", Annotation::kDefaultWidth, aboveZero("width", kMaxWidth), index);
    a.fill = flag(object, "fill", index);
    check(a, index);
    return a;
}

}  // namespace

void check(const Annotation& a, std::size_t index)
{
    const auto coordinates = [&](std::initializer_list<double> values, const char* key) {
        for (const double v : values) {
            if (!std::isfinite(v) || std::abs(v) > kMaxCoordinate) refuse(index, outOfRange(key));
        }
    };
    const auto within = [&](double value, double min, double max, const QString& why) {
        if (!(value >= min && value <= max)) refuse(index, why);
    };
    const auto aboveZeroTo = [&](double value, double max, const char* key) {
        if (!(value > 0 && value <= max)) refuse(index, aboveZero(key, max));
    };
    switch (a.kind) {
    case Kind::Arrow:
    case Kind::Line:
        coordinates({a.from.x(), a.from.y()}, "from");
        coordinates({a.to.x(), a.to.y()}, "to");
        break;
    case Kind::Rect:
    case Kind::Ellipse:
    case Kind::Highlight:
    case Kind::Redact:
    case Kind::Spotlight:
    case Kind::Loupe:
        coordinates({a.rect.x(), a.rect.y(), a.rect.width(), a.rect.height()}, "rect");
        if (a.rect.width() < 0 || a.rect.height() < 0) {
            refuse(index, QCoreApplication::translate("AnnotationCodec", "“rect” must not have a negative width or height."));
        }
        if (a.kind == Kind::Spotlight) within(a.dim, 0, 1, fromTo("dim", 0, 1));
        if (a.kind == Kind::Loupe) {
            coordinates({a.at.x(), a.at.y()}, "at");
            within(a.zoom, Annotation::kMinZoom, Annotation::kMaxZoom, fromTo("zoom", Annotation::kMinZoom, Annotation::kMaxZoom));
        }
        break;
    case Kind::Text:
        coordinates({a.at.x(), a.at.y()}, "at");
        if (a.text.size() > kMaxTextUnits) {
            refuse(index, QCoreApplication::translate("AnnotationCodec", "“text” is longer than %1 characters.").arg(kMaxTextUnits));
        }
        aboveZeroTo(a.size, kMaxTextSize, "size");
        break;
    case Kind::Step:
        coordinates({a.at.x(), a.at.y()}, "at");
        if (a.number) within(*a.number, 1, kMaxStepNumber, wholeStepNumber());
        aboveZeroTo(a.size, kMaxTextSize, "size");
        break;
    case Kind::Pen:
        if (a.points.empty()) refuse(index, penPoints());
        if (a.points.size() > std::size_t(kMaxPenPoints)) {
            refuse(index, QCoreApplication::translate("AnnotationCodec", "“points” holds more than %1 points.").arg(kMaxPenPoints));
        }
        for (const QPointF& p : a.points) coordinates({p.x(), p.y()}, "points");
        break;
    }
    // The file keeps a colour without its alpha.
    if (qAlpha(a.color) != 255) refuse(index, colourForm());
    aboveZeroTo(a.width, kMaxWidth, "width");
}

std::optional<QString> problem(const Annotations& annotations)
{
    if (annotations.size() > std::size_t(kMaxObjects)) return tooManyMessage();
    try {
        for (std::size_t i = 0; i < annotations.size(); ++i) check(annotations[i], i);
    } catch (const FormatError& error) {
        return error.message();
    }
    return std::nullopt;
}

QString tooManyMessage()
{
    return QCoreApplication::translate("AnnotationCodec", "More than %1 annotations.").arg(kMaxObjects);
}

namespace {

// ---- writing ----------------------------------------------------------------

void writeNumber(std::string& out, double value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

// A text's or a step's size, unless it is the default.
void writeSize(std::string& out, double size)
{
    if (size == Annotation::kDefaultTextSize) return;
    out += ",\"size\":";
    writeNumber(out, size);
}

void writePoint(std::string& out, QPointF p)
{
    out += '[';
    writeNumber(out, p.x());
    out += ',';
    writeNumber(out, p.y());
    out += ']';
}

}  // namespace

Decoded decode(const QByteArray& json)
{
    // One rule with the project file: JSON is read without a byte-order mark.
    if (json.startsWith("\xEF\xBB\xBF")) {
        throw FormatError(QCoreApplication::translate("AnnotationCodec", "The annotations begin with a byte-order mark: save them as UTF-8 without one."));
    }
    const Json root = Json::parse(json.constData(), json.constData() + json.size(), nullptr, false);
    if (root.is_discarded()) throw FormatError(QCoreApplication::translate("AnnotationCodec", "The annotations are not valid JSON."));
    if (!root.is_array()) throw FormatError(QCoreApplication::translate("AnnotationCodec", "The annotations must be a JSON array."));
    if (root.size() > std::size_t(kMaxObjects)) throw FormatError(tooManyMessage());
    Decoded decoded;
    for (std::size_t i = 0; i < root.size(); ++i) {
        const Json& object = root[i];
        if (!object.is_object()) refuse(i, QCoreApplication::translate("AnnotationCodec", "it must be an object."));
        const auto kind = object.find("kind");
        if (kind == object.end()) refuse(i, QCoreApplication::translate("AnnotationCodec", "“kind” is missing."));
        if (!kind->is_string()) refuse(i, QCoreApplication::translate("AnnotationCodec", "“kind” must be a text, such as “arrow”."));
        const std::string name = kind->get<std::string>();
        const KindName* known = nullptr;
        for (const KindName& k : kKinds) {
            if (name == k.name) known = &k;
        }
        if (!known) {
            // From a newer build: skipped, and said once.
            const QString unknown = QString::fromStdString(name);
            if (!decoded.skippedKinds.contains(unknown)) decoded.skippedKinds.append(unknown);
            continue;
        }
        decoded.annotations.push_back(decodeOne(object, known->kind, i));
    }
    return decoded;
}

QByteArray encode(const Annotations& annotations)
{
    std::string out = "[";
    for (std::size_t i = 0; i < annotations.size(); ++i) {
        const Annotation& a = annotations[i];
        if (i > 0) out += ',';
        out += "{\"kind\":\"";
        out += nameOf(a.kind);
        out += '"';
        switch (a.kind) {
        case Kind::Arrow:
        case Kind::Line:
            out += ",\"from\":";
            writePoint(out, a.from);
            out += ",\"to\":";
            writePoint(out, a.to);
            break;
        case Kind::Rect:
        case Kind::Ellipse:
        case Kind::Highlight:
        case Kind::Redact:
        case Kind::Spotlight:
        case Kind::Loupe:
            out += ",\"rect\":[";
            writeNumber(out, a.rect.x());
            out += ',';
            writeNumber(out, a.rect.y());
            out += ',';
            writeNumber(out, a.rect.width());
            out += ',';
            writeNumber(out, a.rect.height());
            out += ']';
            if (a.kind == Kind::Redact && a.cover == Annotation::Cover::Pixels) out += ",\"style\":\"pixels\"";
            if (a.kind == Kind::Spotlight) {
                if (a.round) out += ",\"shape\":\"ellipse\"";
                if (a.dim != Annotation::kDefaultDim) {
                    out += ",\"dim\":";
                    writeNumber(out, a.dim);
                }
                if (a.blur) out += ",\"blur\":true";
            }
            if (a.kind == Kind::Loupe) {
                out += ",\"at\":";
                writePoint(out, a.at);
                if (!a.round) out += ",\"shape\":\"square\"";
                if (a.zoom != Annotation::kMinZoom) {
                    out += ",\"zoom\":";
                    writeNumber(out, a.zoom);
                }
                if (a.line) out += ",\"line\":true";
            }
            break;
        case Kind::Text:
            out += ",\"at\":";
            writePoint(out, a.at);
            out += ",\"text\":";
            out += LocalProjectLoader::jsonString(a.text).toStdString();
            writeSize(out, a.size);
            break;
        case Kind::Step:
            out += ",\"at\":";
            writePoint(out, a.at);
            if (a.number) out += ",\"number\":" + std::to_string(*a.number);
            writeSize(out, a.size);
            break;
        case Kind::Pen:
            out += ",\"points\":[";
            for (std::size_t p = 0; p < a.points.size(); ++p) {
                if (p > 0) out += ',';
                writePoint(out, a.points[p]);
            }
            out += ']';
            break;
        }
        if (a.color != Annotation::defaultColorOf(a.kind)) {
            out += ",\"color\":\"" + QColor(a.color).name().toUpper().toStdString() + '"';
        }
        if (a.width != Annotation::kDefaultWidth) {
            out += ",\"width\":";
            writeNumber(out, a.width);
        }
        if (a.fill) out += ",\"fill\":true";
        out += '}';
    }
    out += ']';
    return QByteArray::fromStdString(out);
}

QString describe(const Annotation& annotation, std::optional<int> number)
{
    switch (annotation.kind) {
    case Kind::Arrow: return QCoreApplication::translate("AnnotationCodec", "Arrow");
    case Kind::Line: return QCoreApplication::translate("AnnotationCodec", "Line");
    case Kind::Rect: return QCoreApplication::translate("AnnotationCodec", "Rectangle");
    case Kind::Ellipse: return QCoreApplication::translate("AnnotationCodec", "Ellipse");
    case Kind::Highlight: return QCoreApplication::translate("AnnotationCodec", "Highlight");
    case Kind::Text: return QCoreApplication::translate("AnnotationCodec", "Text: %1").arg(annotation.text.simplified());
    case Kind::Step:
        return number ? QCoreApplication::translate("AnnotationCodec", "Step %1").arg(*number)
                      : QCoreApplication::translate("AnnotationCodec", "Step");
    case Kind::Pen: return QCoreApplication::translate("AnnotationCodec", "Pen");
    case Kind::Redact: return QCoreApplication::translate("AnnotationCodec", "Redaction");
    case Kind::Spotlight: return QCoreApplication::translate("AnnotationCodec", "Spotlight");
    case Kind::Loupe: return QCoreApplication::translate("AnnotationCodec", "Magnifier");
    }
    return {};
}

}  // namespace pexiltrove::AnnotationCodec
