/*
 * Opens the settings store anew for each call and reads the list of sizes from it; a change writes
 * the whole list back, with nothing cached between calls.
 */
#include "editor/state/kept_canvas_sizes.h"

#include <QSettings>

namespace pexiltrove {

std::unique_ptr<QSettings> KeptCanvasSizes::store() const
{
    return file_.isEmpty() ? std::make_unique<QSettings>() : std::make_unique<QSettings>(file_, QSettings::IniFormat);
}

QList<KeptSize> KeptCanvasSizes::sizes() const
{
    const std::unique_ptr<QSettings> settings = store();
    return KeptSizes::read(*settings);
}

QString KeptCanvasSizes::keep(const KeptSize& size)
{
    const std::unique_ptr<QSettings> settings = store();
    const KeptSizes::Kept kept = KeptSizes::keep(KeptSizes::read(*settings), size);
    // A refused size leaves the store untouched, and the caller gets the reason.
    if (kept.problem.isEmpty()) KeptSizes::write(*settings, kept.sizes);
    return kept.problem;
}

void KeptCanvasSizes::forget(const QString& name)
{
    const std::unique_ptr<QSettings> settings = store();
    QList<KeptSize> sizes = KeptSizes::read(*settings);
    // Removes every entry with exactly this name.
    sizes.removeIf([&](const KeptSize& size) { return size.name == name; });
    KeptSizes::write(*settings, sizes);
}

}  // namespace pexiltrove
