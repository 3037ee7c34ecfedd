#pragma once

#include <QByteArray>
#include <QString>

namespace pexiltrove {

// An image's name and its encoded bytes, exactly as they were brought in.
// The bytes are shared, never modified in place.
struct ImageSource {
    QString name;
    QByteArray bytes;
};

}  // namespace pexiltrove
