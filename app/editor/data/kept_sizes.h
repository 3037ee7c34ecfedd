#pragma once

#include <QList>
#include <QString>

#include <optional>

class QSettings;

namespace pexiltrove {

// Canvas sizes the user keeps, named, beside the ones that come with the
// app: in the app's settings file, each checked as it is read.
struct KeptSize {
    QString name;
    int width = 0;
    int height = 0;

    friend bool operator==(const KeptSize&, const KeptSize&) = default;
};

namespace KeptSizes {

inline constexpr int kMaxSizes = 12;
inline constexpr int kMaxNameUnits = 40;

// The sizes kept, in the order kept; entries that are not a size within the
// canvas's range with a name are left out.
QList<KeptSize> read(QSettings& settings);
void write(QSettings& settings, const QList<KeptSize>& sizes);

// `sizes` with `size` kept: a name already there is replaced in place, a new
// one goes last. Why it cannot be kept otherwise (no name, too long, too many).
struct Kept {
    QList<KeptSize> sizes;
    QString problem;
};
Kept keep(QList<KeptSize> sizes, KeptSize size);

}  // namespace KeptSizes
}  // namespace pexiltrove
