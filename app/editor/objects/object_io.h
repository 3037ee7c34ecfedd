#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <initializer_list>
#include <optional>
#include <vector>

// What a kind of object reads, writes and checks through: the objects'
// JSON (the codec implements these) and their rules, which the reader and
// whatever makes objects apply alike.
namespace pexiltrove {

// One object's JSON, read key by key. A value of the wrong type, or one
// missing that is required, is refused with the reader's own words.
class ObjectReader {
public:
    virtual ~ObjectReader() = default;
    [[nodiscard]] virtual bool has(const char* key) const = 0;
    virtual QPointF point(const char* key) = 0;                          // [x, y]
    virtual QRectF rect(const char* key) = 0;                            // [x, y, w, h]
    virtual std::vector<QPointF> points(const char* key, int most) = 0;  // [[x, y], …], 1 to `most`
    virtual QString text(const char* key) = 0;
    // An optional number: `fallback` when absent; refused with `why` when it is no number.
    virtual double number(const char* key, double fallback, const QString& why) = 0;
    virtual bool flag(const char* key) = 0;  // false when absent
    // Which of `names` it says, or `fallback` when absent.
    virtual int choice(const char* key, std::initializer_list<const char*> names, int fallback) = 0;
    [[noreturn]] virtual void refuse(const QString& why) = 0;
};

// One object's JSON, written key by key, in the order called.
class ObjectWriter {
public:
    virtual ~ObjectWriter() = default;
    virtual void point(const char* key, QPointF at) = 0;
    virtual void rect(const char* key, const QRectF& rect) = 0;
    virtual void points(const char* key, const std::vector<QPointF>& points) = 0;
    virtual void text(const char* key, const QString& text) = 0;
    virtual void number(const char* key, double value) = 0;
    virtual void integer(const char* key, long long value) = 0;
    virtual void flag(const char* key) = 0;  // true
    virtual void name(const char* key, const char* value) = 0;
};

// The rules an object keeps, each refused with the words a reader says.
class ObjectRules {
public:
    virtual ~ObjectRules() = default;
    // Finite, and within the coordinates a file allows.
    virtual void coordinates(std::initializer_list<double> values, const char* key) = 0;
    void point(QPointF at, const char* key) { coordinates({at.x(), at.y()}, key); }
    // Its coordinates, and no negative width or height.
    virtual void rect(const QRectF& rect, const char* key) = 0;
    virtual void aboveZero(double value, double most, const char* key) = 0;
    virtual void within(double value, double least, double most, const char* key) = 0;
    virtual void textLength(const QString& text, const char* key) = 0;
    // A step's or a callout's number, when it has one.
    virtual void stepNumber(std::optional<int> number) = 0;
    // A stroke's points: at least one, at most what a file holds, each a coordinate.
    virtual void points(const std::vector<QPointF>& points, const char* key) = 0;
    [[noreturn]] virtual void refuse(const QString& why) = 0;
};

// Said of a step's or callout's number that is not one from 1 to 9999.
QString stepNumberMessage();
// Said of a "size" out of its range.
QString sizeMessage();
// Said of a number that must lie from `least` to `most`.
QString rangeMessage(const char* key, double least, double most);

}  // namespace pexiltrove
