/*
 * Appends JSON to one buffer in a single pass, with a stack holding one flag per open bracket to
 * place the commas.
 */
#include "cli/json_writer.h"

#include "editor/data/local_project_loader.h"

namespace pexiltrove {

void JsonWriter::separate()
{
    // In {"a":1,"b":2} key a finds the object empty, 1 only clears afterKey_, and key b writes the
    // comma.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (empty_.empty()) return;
    if (!empty_.back()) out_ += ',';
    empty_.back() = false;
}

JsonWriter& JsonWriter::open(char bracket)
{
    // Runs before the push, so the comma and the flag belong to the enclosing level.
    separate();
    out_ += bracket;
    empty_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::close(char bracket)
{
    out_ += bracket;
    // Needs an open level. The enclosing one was marked non-empty at the opening, so a following
    // sibling gets its comma.
    empty_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::beginObject()
{
    return open('{');
}

JsonWriter& JsonWriter::endObject()
{
    return close('}');
}

JsonWriter& JsonWriter::beginArray()
{
    return open('[');
}

JsonWriter& JsonWriter::endArray()
{
    return close(']');
}

JsonWriter& JsonWriter::key(std::string_view name)
{
    separate();
    out_ += LocalProjectLoader::jsonString(QString::fromUtf8(name.data(), qsizetype(name.size())));
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::string(const QString& text)
{
    return json(LocalProjectLoader::jsonString(text));
}

JsonWriter& JsonWriter::integer(qint64 value)
{
    return json(QByteArray::number(value));
}

JsonWriter& JsonWriter::number(double value)
{
    return json(QByteArray::number(value));
}

JsonWriter& JsonWriter::json(const QByteArray& value)
{
    separate();
    out_ += value;
    return *this;
}

}  // namespace pexiltrove
