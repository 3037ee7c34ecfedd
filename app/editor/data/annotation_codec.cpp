/*
 * Turns annotations into a JSON array and back, with one set of rules for both directions.
 * decode() parses the bytes, looks up each object's kind and calls decodeOne(), where the kind
 * reads its own fields through JsonReader and check() then applies the limits through Rules.
 * encode() lets the kind write its fields through JsonWriter, then adds colour, width and fill
 * where they differ from what reading fills in. Reader and rules both carry the object's index and
 * end in the same refuse(). problem() runs check() over objects in memory and returns the message
 * instead of throwing.
 */
#include "editor/data/annotation_codec.h"

#include "app_core/format_error.h"
#include "editor/data/local_project_loader.h"
#include "editor/objects/object_io.h"
#include "editor/objects/object_kind.h"

#include <QColor>
#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <string>

namespace pexiltrove::AnnotationCodec {
namespace {

using Json = nlohmann::json;

// Why object `index` (counted from 0; named from 1, as a person counts) is refused.
[[noreturn]] void refuse(std::size_t index, const QString& why)
{
    throw FormatError(QCoreApplication::translate("AnnotationCodec", "Annotation %1: %2").arg(index + 1).arg(why));
}

// Shared by the reader, for a value of the wrong type, and by Rules, for one out of range, so both
// faults read the same.
QString aboveZero(const char* key, double most)
{
    return QCoreApplication::translate("AnnotationCodec", "“%1” must be a number above 0, at most %2.").arg(key).arg(most);
}

// Said both for a malformed “color” in the JSON and for a colour in memory that is not fully
// opaque.
QString colourForm()
{
    return QCoreApplication::translate("AnnotationCodec", "“color” must be #RRGGBB.");
}

// One object's JSON for its kind to read: the types are checked here, the values by the rules.
class JsonReader final : public ObjectReader {
public:
    JsonReader(const Json& object, std::size_t index) : object_(object), index_(index) {}

    [[nodiscard]] bool has(const char* key) const override { return object_.contains(key); }

    QPointF point(const char* key) override { return pointIn(required(key), key); }

    QRectF rect(const char* key) override
    {
        const Json& r = required(key);
        // Only the shape is settled here. A negative width or height gets through and is refused
        // later by Rules::rect().
        if (!r.is_array() || r.size() != 4) refuse(QCoreApplication::translate("AnnotationCodec", "“%1” must be [x, y, w, h].").arg(key));
        return QRectF(coordinate(r[0], key), coordinate(r[1], key), coordinate(r[2], key), coordinate(r[3], key));
    }

    std::vector<QPointF> points(const char* key, int most) override
    {
        const Json& list = required(key);
        if (!list.is_array() || list.empty()) refuse(QCoreApplication::translate("AnnotationCodec", "“%1” must be a list of [x, y].").arg(key));
        // The count is checked before anything is reserved or converted, so a list over the limit
        // costs no second copy.
        if (list.size() > std::size_t(most)) refuse(QCoreApplication::translate("AnnotationCodec", "“%1” holds more than %2 points.").arg(key).arg(most));
        std::vector<QPointF> result;
        result.reserve(list.size());
        for (const Json& p : list) result.push_back(pointIn(p, key));
        return result;
    }

    QString text(const char* key) override
    {
        const Json& value = required(key);
        if (!value.is_string()) refuse(QCoreApplication::translate("AnnotationCodec", "“%1” must be a text.").arg(key));
        return QString::fromStdString(value.get<std::string>());
    }

    // The caller supplies `why`, so that a wrong type can be refused in the words used for a value
    // out of range. Only an absent key gives the fallback: a null is present but no number, and is
    // refused.
    double number(const char* key, double fallback, const QString& why) override
    {
        const auto found = object_.find(key);
        if (found == object_.end()) return fallback;
        if (!found->is_number()) refuse(why);
        return found->get<double>();
    }

    bool flag(const char* key) override
    {
        const auto found = object_.find(key);
        // Absent means false, which matches the writer: JsonWriter::flag() can only write true.
        if (found == object_.end()) return false;
        if (!found->is_boolean()) refuse(QCoreApplication::translate("AnnotationCodec", "“%1” must be true or false.").arg(key));
        return found->get<bool>();
    }

    // Returns the position in `names`, not the name: with names “a” and “b”, the text “b” gives 1.
    // The order of `names` must therefore match the numbers the caller expects back.
    int choice(const char* key, std::initializer_list<const char*> names, int fallback) override
    {
        const auto found = object_.find(key);
        if (found == object_.end()) return fallback;
        const std::string name = found->is_string() ? found->get<std::string>() : std::string();
        int index = 0;
        for (const char* allowed : names) {
            if (name == allowed) return index;
            ++index;
        }
        // Reached only when no name matched. The message lists the allowed names, as in “a” or
        // “b”.
        QStringList quoted;
        for (const char* allowed : names) quoted.append(QStringLiteral("“%1”").arg(QLatin1String(allowed)));
        refuse(QCoreApplication::translate("AnnotationCodec", "“%1” must be %2.").arg(key, quoted.join(QCoreApplication::translate("AnnotationCodec", " or "))));
    }

    // The qualified name matters: inside the class a plain refuse() finds this member, which would
    // call itself without end.
    [[noreturn]] void refuse(const QString& why) override { AnnotationCodec::refuse(index_, why); }

private:
    // The reference returned points into the parsed JSON and lasts only as long as that does.
    const Json& required(const char* key)
    {
        const auto found = object_.find(key);
        if (found == object_.end()) refuse(QCoreApplication::translate("AnnotationCodec", "“%1” is missing.").arg(key));
        return *found;
    }

    double coordinate(const Json& value, const char* key)
    {
        if (!value.is_number()) refuse(QCoreApplication::translate("AnnotationCodec", "“%1” must hold numbers.").arg(key));
        return value.get<double>();
    }

    QPointF pointIn(const Json& value, const char* key)
    {
        if (!value.is_array() || value.size() != 2) refuse(QCoreApplication::translate("AnnotationCodec", "“%1” must be [x, y].").arg(key));
        return {coordinate(value[0], key), coordinate(value[1], key)};
    }

    // Held by reference: the JSON must outlive the reader. decodeOne() keeps its reader only for
    // one call, while the root in decode() is still alive.
    const Json& object_;
    std::size_t index_;
};

// to_chars writes the shortest text that reads back as the same double, whatever the locale. A
// whole value gets no fraction (12.0 becomes 12). The longest such text of a finite double is 24
// characters, so 32 are enough.
void writeNumber(std::string& out, double value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

// Compact JSON, keys in the order a kind writes them.
class JsonWriter final : public ObjectWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void point(const char* key, QPointF at) override
    {
        open(key);
        writePoint(at);
    }
    void rect(const char* key, const QRectF& rect) override
    {
        open(key);
        out_ += '[';
        writeNumber(out_, rect.x());
        out_ += ',';
        writeNumber(out_, rect.y());
        out_ += ',';
        writeNumber(out_, rect.width());
        out_ += ',';
        writeNumber(out_, rect.height());
        out_ += ']';
    }
    void points(const char* key, const std::vector<QPointF>& points) override
    {
        open(key);
        out_ += '[';
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i > 0) out_ += ',';
            writePoint(points[i]);
        }
        out_ += ']';
    }
    void text(const char* key, const QString& text) override
    {
        open(key);
        // jsonString() adds the quotes and the escapes, so none are added here.
        out_ += LocalProjectLoader::jsonString(text).toStdString();
    }
    void number(const char* key, double value) override
    {
        open(key);
        writeNumber(out_, value);
    }
    void integer(const char* key, long long value) override
    {
        open(key);
        out_ += std::to_string(value);
    }
    void flag(const char* key) override
    {
        open(key);
        out_ += "true";
    }
    // `value` goes out without escaping, so it must hold no quotes, backslashes or control
    // characters. Free text belongs in text().
    void name(const char* key, const char* value) override
    {
        open(key);
        out_ += '"';
        out_ += value;
        out_ += '"';
    }

private:
    // The comma comes first without a test, so the object must already hold a member. encode()
    // writes “kind” before it makes the writer: {"kind":"arrow" is followed by ,"width": and so
    // on.
    void open(const char* key)
    {
        out_ += ",\"";
        out_ += key;
        out_ += "\":";
    }
    void writePoint(QPointF p)
    {
        out_ += '[';
        writeNumber(out_, p.x());
        out_ += ',';
        writeNumber(out_, p.y());
        out_ += ']';
    }

    std::string& out_;
};

// The rules, said as the reader says them.
class Rules final : public ObjectRules {
public:
    explicit Rules(std::size_t index) : index_(index) {}

    void coordinates(std::initializer_list<double> values, const char* key) override
    {
        for (const double v : values) {
            // The finite test is needed for NaN, which is not greater than anything and would pass
            // the comparison alone. A value exactly at the limit is accepted.
            if (!std::isfinite(v) || std::abs(v) > kMaxCoordinate) refuse(QCoreApplication::translate("AnnotationCodec", "“%1” holds a number out of range.").arg(key));
        }
    }
    void rect(const QRectF& rect, const char* key) override
    {
        // All four numbers are checked first, so the sign test below never meets a NaN. A width or
        // height of 0 is allowed.
        coordinates({rect.x(), rect.y(), rect.width(), rect.height()}, key);
        if (rect.width() < 0 || rect.height() < 0) refuse(QCoreApplication::translate("AnnotationCodec", "“%1” must not have a negative width or height.").arg(key));
    }
    void aboveZero(double value, double most, const char* key) override
    {
        // Written as “not inside” rather than “outside”, so that NaN, which fails both
        // comparisons, is refused.
        if (!(value > 0 && value <= most)) refuse(AnnotationCodec::aboveZero(key, most));
    }
    void within(double value, double least, double most, const char* key) override
    {
        if (!(value >= least && value <= most)) refuse(rangeMessage(key, least, most));
    }
    void textLength(const QString& text, const char* key) override
    {
        // size() counts UTF-16 units, so a character outside the basic plane, such as most emoji,
        // counts as two.
        if (text.size() > kMaxTextUnits) refuse(QCoreApplication::translate("AnnotationCodec", "“%1” is longer than %2 characters.").arg(key).arg(kMaxTextUnits));
    }
    void stepNumber(std::optional<int> number) override
    {
        // An object without a number passes; only a number that is there has to be in range.
        if (number && !(*number >= 1 && *number <= kMaxStepNumber)) refuse(stepNumberMessage());
    }
    void points(const std::vector<QPointF>& points, const char* key) override
    {
        // The reader tests this too, but objects that come through problem() were never read from
        // JSON here.
        if (points.empty()) refuse(QCoreApplication::translate("AnnotationCodec", "“%1” must be a list of [x, y].").arg(key));
        if (points.size() > std::size_t(kMaxPenPoints)) refuse(QCoreApplication::translate("AnnotationCodec", "“%1” holds more than %2 points.").arg(key).arg(kMaxPenPoints));
        for (const QPointF& p : points) coordinates({p.x(), p.y()}, key);
    }
    [[noreturn]] void refuse(const QString& why) override { AnnotationCodec::refuse(index_, why); }

private:
    std::size_t index_;
};

// What every kind may carry: a colour, a stroke's width, a fill.
void readCommon(JsonReader& reader, const Json& object, Annotation& a)
{
    // Without a “color” the annotation keeps the one decodeOne() gave it, its kind's fileColour.
    if (const auto color = object.find("color"); color != object.end()) {
        const std::string text = color->is_string() ? color->get<std::string>() : std::string();
        bool ok = text.size() == 7 && text[0] == '#';
        const uint value = ok ? QString::fromStdString(text.substr(1)).toUInt(&ok, 16) : 0;
        // toUInt() ignores spaces around the digits, so “# 12AB ” would pass the length and the
        // conversion. The scan from the second character on lets only hex digits through.
        if (!ok || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) reader.refuse(colourForm());
        // The file has no alpha, so full opacity is added: “#FF8000” becomes 0xFFFF8000. check()
        // insists on that alpha.
        a.color = 0xFF000000u | value;
    }
    // Only the type is checked here; the range follows in check(), with the same message.
    a.width = reader.number("width", Annotation::kDefaultWidth, aboveZero("width", kMaxWidth));
    a.fill = reader.flag("fill");
}

Annotation decodeOne(const Json& object, const ObjectKind& kind, std::size_t index)
{
    // These stand when the file leaves a key out. encode() omits a colour equal to fileColour, so
    // changing that value changes how files already written are read.
    Annotation a{.kind = kind.kind, .color = kind.fileColour, .round = kind.round};
    JsonReader reader(object, index);
    kind.read(reader, a);
    readCommon(reader, object, a);
    // Last, because the rules need the finished annotation: the kind's fields and the common ones.
    check(a, index);
    return a;
}

}  // namespace

void check(const Annotation& a, std::size_t index)
{
    Rules rules(index);
    objectKind(a.kind).check(rules, a);
    // The file keeps a colour without its alpha.
    if (qAlpha(a.color) != 255) rules.refuse(colourForm());
    rules.aboveZero(a.width, kMaxWidth, "width");
}

std::optional<QString> problem(const Annotations& annotations)
{
    // Tested before any object, so a list that is too long is reported as such even when an object
    // in it is at fault too.
    if (annotations.size() > std::size_t(kMaxObjects)) return tooManyMessage();
    try {
        for (std::size_t i = 0; i < annotations.size(); ++i) check(annotations[i], i);
    } catch (const FormatError& error) {
        // The first object that breaks a rule ends the loop. Other exceptions pass through to the
        // caller.
        return error.message();
    }
    return std::nullopt;
}

QString tooManyMessage()
{
    return QCoreApplication::translate("AnnotationCodec", "More than %1 annotations.").arg(kMaxObjects);
}

Decoded decode(const QByteArray& json)
{
    // One rule with the project file: JSON is read without a byte-order mark.
    if (json.startsWith("\xEF\xBB\xBF")) {
        throw FormatError(QCoreApplication::translate("AnnotationCodec", "The annotations begin with a byte-order mark: save them as UTF-8 without one."));
    }
    // The last argument turns parse exceptions off: invalid text gives a discarded value, tested
    // on the next line.
    const Json root = Json::parse(json.constData(), json.constData() + json.size(), nullptr, false);
    if (root.is_discarded()) throw FormatError(QCoreApplication::translate("AnnotationCodec", "The annotations are not valid JSON."));
    if (!root.is_array()) throw FormatError(QCoreApplication::translate("AnnotationCodec", "The annotations must be a JSON array."));
    // Counts every entry, also those whose kind is skipped below.
    if (root.size() > std::size_t(kMaxObjects)) throw FormatError(tooManyMessage());
    Decoded decoded;
    for (std::size_t i = 0; i < root.size(); ++i) {
        const Json& object = root[i];
        if (!object.is_object()) refuse(i, QCoreApplication::translate("AnnotationCodec", "it must be an object."));
        const auto kind = object.find("kind");
        if (kind == object.end()) refuse(i, QCoreApplication::translate("AnnotationCodec", "“kind” is missing."));
        if (!kind->is_string()) refuse(i, QCoreApplication::translate("AnnotationCodec", "“kind” must be a text, such as “arrow”."));
        const std::string name = kind->get<std::string>();
        // An unknown kind is skipped on its name alone; its other keys are not looked at.
        const ObjectKind* known = objectKindKeyed(name);
        if (!known) {
            // From a newer build: skipped, and said once.
            const QString unknown = QString::fromStdString(name);
            if (!decoded.skippedKinds.contains(unknown)) decoded.skippedKinds.append(unknown);
            continue;
        }
        // Passes the place in the file, not in the result. After one skipped object, a fault in
        // the second entry is still said to be in “Annotation 2”.
        decoded.annotations.push_back(decodeOne(object, *known, i));
    }
    return decoded;
}

QByteArray encode(const Annotations& annotations)
{
    std::string out = "[";
    for (std::size_t i = 0; i < annotations.size(); ++i) {
        const Annotation& a = annotations[i];
        const ObjectKind& kind = objectKind(a.kind);
        if (i > 0) out += ',';
        out += "{\"kind\":\"";
        out += kind.key;
        out += '"';
        JsonWriter writer(out);
        kind.write(writer, a);
        // name() gives #rrggbb without the alpha, put in capitals here. The temporary byte array
        // lives until the end of the statement, so the pointer holds for the whole call.
        if (a.color != kind.fileColour) writer.name("color", QColor(a.color).name().toUpper().toLatin1().constData());
        // Must be the same default readCommon() falls back on, or a width left out would read back
        // changed.
        if (a.width != Annotation::kDefaultWidth) writer.number("width", a.width);
        if (a.fill) writer.flag("fill");
        out += '}';
    }
    // An empty list gives [], which decode() reads back as no annotations.
    out += ']';
    return QByteArray::fromStdString(out);
}

QString describe(const Annotation& annotation, std::optional<int> number)
{
    return objectKind(annotation.kind).describe(annotation, number);
}

}  // namespace pexiltrove::AnnotationCodec
