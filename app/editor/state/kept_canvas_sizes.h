#pragma once

#include "editor/data/kept_sizes.h"

#include <QList>
#include <QString>

#include <memory>

class QSettings;

namespace pexiltrove {

// The canvas sizes the user keeps, as the views see and change them. Read
// afresh each time, so another window's change shows too; written at once.
class KeptCanvasSizes final {
public:
    // In an INI file of their own, or in the app's settings when `file` is empty.
    explicit KeptCanvasSizes(QString file = {}) : file_(std::move(file)) {}

    [[nodiscard]] QList<KeptSize> sizes() const;
    // Why `size` cannot be kept, or empty once it is.
    QString keep(const KeptSize& size);
    void forget(const QString& name);

private:
    [[nodiscard]] std::unique_ptr<QSettings> store() const;

    QString file_;
};

}  // namespace pexiltrove
