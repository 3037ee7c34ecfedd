/*
 * Stores the user's named canvas sizes as a settings array and adds to such a list. read() drops
 * entries that fail its checks, write() replaces the whole array, and keep() only works on the
 * list it is given, so its result must be passed to write() to last.
 */
#include "editor/data/kept_sizes.h"

#include "editor/model/editor_settings_fields.h"

#include <QCoreApplication>
#include <QSettings>

namespace pexiltrove {
namespace {

const QString kGroup = QStringLiteral("keptCanvasSizes");

bool inRange(int side)
{
    // The range of the width field serves for both sides.
    const EditorSettingsField& range = fieldOf(&EditorSettings::width);
    return side >= range.min && side <= range.max;
}

}  // namespace

QList<KeptSize> KeptSizes::read(QSettings& settings)
{
    QList<KeptSize> sizes;
    const int count = settings.beginReadArray(kGroup);
    // Only accepted entries count towards the limit, so a bad one does not take the place of a
    // good one after it.
    for (int i = 0; i < count && sizes.size() < kMaxSizes; ++i) {
        settings.setArrayIndex(i);
        bool wide = false;
        bool high = false;
        const KeptSize size{.name = settings.value(QStringLiteral("name")).toString().trimmed(),
                            .width = settings.value(QStringLiteral("width")).toInt(&wide),
                            .height = settings.value(QStringLiteral("height")).toInt(&high)};
        // toInt() gives 0 for text that is no number, so the flags tell a failed conversion apart.
        if (!wide || !high || size.name.isEmpty() || size.name.size() > kMaxNameUnits || !inRange(size.width) ||
            !inRange(size.height)) {
            continue;
        }
        sizes.append(size);
    }
    settings.endArray();
    return sizes;
}

void KeptSizes::write(QSettings& settings, const QList<KeptSize>& sizes)
{
    // Without this, going from five sizes to three would leave the old entries four and five in
    // the settings.
    settings.remove(kGroup);
    settings.beginWriteArray(kGroup, int(sizes.size()));
    for (int i = 0; i < sizes.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("name"), sizes[i].name);
        settings.setValue(QStringLiteral("width"), sizes[i].width);
        settings.setValue(QStringLiteral("height"), sizes[i].height);
    }
    settings.endArray();
}

KeptSizes::Kept KeptSizes::keep(QList<KeptSize> sizes, KeptSize size)
{
    size.name = size.name.simplified();
    if (size.name.isEmpty()) return {sizes, QCoreApplication::translate("KeptSizes", "A size needs a name.")};
    if (size.name.size() > kMaxNameUnits) {
        return {sizes, QCoreApplication::translate("KeptSizes", "A size's name can be at most %1 characters long.").arg(kMaxNameUnits)};
    }
    for (KeptSize& kept : sizes) {
        // Names match without regard to case, and this runs before the limit check, so "banner"
        // can replace "Banner" even in a full list.
        if (kept.name.compare(size.name, Qt::CaseInsensitive) == 0) {
            kept = size;
            return {sizes, {}};
        }
    }
    if (sizes.size() >= kMaxSizes) {
        return {sizes, QCoreApplication::translate("KeptSizes", "Up to %1 sizes can be kept: remove one first.").arg(kMaxSizes)};
    }
    sizes.append(size);
    return {sizes, {}};
}

}  // namespace pexiltrove
