#pragma once

#include "editor/model/annotation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The objects over the picture as JSON: an array of objects, each with a
// "kind" and its geometry in source pixels (docs/project-format.md). The same
// text is a project's "annotations" and the command line's --annotate file.
namespace pexiltrove::AnnotationCodec {

inline constexpr int kMaxObjects = 1000;
inline constexpr int kMaxTextUnits = 500;
inline constexpr int kMaxPenPoints = 10000;
// No coordinate lies further out than this: far beyond any picture's pixels.
inline constexpr double kMaxCoordinate = 1e6;

struct Decoded {
    Annotations annotations;
    // Kinds of a newer build, skipped (each named once, in the order met).
    QStringList skippedKinds;
};

// The array in `json`, checked strictly: a FormatError naming the object and
// what is wrong with it. Unknown kinds are skipped, not refused.
Decoded decode(const QByteArray& json);

// Compact JSON, keys in a fixed order, values at their defaults left out.
QByteArray encode(const Annotations& annotations);

// The name a list shows for an object: "Arrow", "Text: Click Save", "Step 2".
QString describe(const Annotation& annotation, std::optional<int> number = std::nullopt);

}  // namespace pexiltrove::AnnotationCodec
