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

inline constexpr int kMaxObjects = int(kMaxAnnotations);
inline constexpr int kMaxTextUnits = ObjectLimits::kTextUnits;
inline constexpr int kMaxPenPoints = ObjectLimits::kPenPoints;
inline constexpr double kMaxTextSize = ObjectLimits::kTextSize;
inline constexpr double kMaxWidth = ObjectLimits::kWidth;
inline constexpr int kMaxStepNumber = ObjectLimits::kStepNumber;
inline constexpr double kMaxCoordinate = ObjectLimits::kCoordinate;

struct Decoded {
    Annotations annotations;
    // Kinds of a newer build, skipped (each named once, in the order met).
    QStringList skippedKinds;
};

// The array in `json`, checked strictly: a FormatError naming the object and
// what is wrong with it. Unknown kinds are skipped, not refused.
Decoded decode(const QByteArray& json);

// Compact JSON, keys in a fixed order, values at their defaults left out.
// It writes what it is given: what is made for a file is checked with
// problem() first, so that every file written reads back.
QByteArray encode(const Annotations& annotations);

// The first rule that `annotations` break, as reading them would say it
// ("Annotation 3: “width” must be …", "More than 1000 annotations."), or none.
std::optional<QString> problem(const Annotations& annotations);
// The rules one object keeps, the reader's and the writer's alike: a
// FormatError naming object `index` (counted from 0) when it breaks one.
void check(const Annotation& annotation, std::size_t index);
QString tooManyMessage();

// The name a list shows for an object: "Arrow", "Text: Click Save", "Step 2".
QString describe(const Annotation& annotation, std::optional<int> number = std::nullopt);

}  // namespace pexiltrove::AnnotationCodec
