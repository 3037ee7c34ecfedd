#pragma once

#include <QByteArray>
#include <QString>

#include <concepts>
#include <string_view>
#include <vector>

namespace pexiltrove {

// Compact JSON as the CLI prints it: commas and keys placed by the writer,
// strings escaped as the project format escapes them, and pieces the
// project's own writers made (settings, annotations) taken as they are.
class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The key of the next value, in an object.
    JsonWriter& key(std::string_view name);

    JsonWriter& string(const QString& text);
    template <std::integral T>
    JsonWriter& number(T value)
    {
        return integer(qint64(value));
    }
    // Six significant digits, as inspect has always printed a crop.
    JsonWriter& number(double value);
    // A value already written as JSON.
    JsonWriter& json(const QByteArray& value);

    [[nodiscard]] const QByteArray& bytes() const { return out_; }

private:
    // Before a value: the comma that parts it from the one before, unless a key precedes it.
    void separate();
    JsonWriter& integer(qint64 value);
    JsonWriter& open(char bracket);
    JsonWriter& close(char bracket);

    QByteArray out_;
    std::vector<bool> empty_;  // per open object or array: nothing in it yet
    bool afterKey_ = false;
};

}  // namespace pexiltrove
