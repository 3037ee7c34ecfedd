#pragma once

#include "app_core/state_holder.h"
#include "editor/data/style_library.h"

#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QString>
#include <QTimer>

#include <optional>
#include <vector>

namespace pexiltrove {

// The user's saved styles as the rail shows them, in the user's order, with
// the one a new image starts from. `revision` grows with every reading of the
// folder, so two states are the same only if nothing was read in between.
struct StyleShelfState {
    std::vector<StyleLibrary::Entry> entries;
    QString defaultFile;  // a file name in the folder, or empty
    int revision = 0;

    friend bool operator==(const StyleShelfState& a, const StyleShelfState& b)
    {
        return a.revision == b.revision && a.defaultFile == b.defaultFile;
    }
};

// Owns the styles folder for the app: every change is written to disk first
// (one file a style, replace-by-rename) and then read back, so the shelf
// shows what a restart would. Changes made from outside (a sync, a checkout)
// are read a moment after they land. Style files are small (64 KiB at most), so
// this runs on the UI thread. Each change throws when it cannot be made;
// a FormatError carries the message for the user.
class StyleShelf final : public StateHolder<StyleShelfState> {
    Q_DECLARE_TR_FUNCTIONS(StyleShelf)

public:
    explicit StyleShelf(QString folder);

    [[nodiscard]] const QString& folder() const { return folder_; }
    [[nodiscard]] const StyleLibrary::Entry* entry(const QString& path) const;
    // The default style's settings, when it is set and readable.
    [[nodiscard]] std::optional<EditorSettings::Patch> defaultStyle() const;

    void refresh();
    // Each returns the path of the style it made.
    QString save(const QString& name, const EditorSettings& settings);
    QString duplicate(const QString& path);
    // A style file from outside, checked, copied into the folder.
    QString importFile(const QString& path);
    QString importBytes(const QByteArray& bytes);

    void rename(const QString& path, const QString& name);
    // The style takes the look of `settings`, keeping its name and place.
    void update(const QString& path, const EditorSettings& settings);
    // Into the desktop's trash, so a deleted style can be got back.
    void remove(const QString& path);
    // Moves the style to `index` in the user's order.
    void move(const QString& path, int index);
    // Empty `path`: new images keep the current look.
    void setDefault(const QString& path);

    // "Ocean" → "Ocean copy", "Ocean copy" → "Ocean copy 2", … not yet taken.
    [[nodiscard]] QString copyName(const QString& name) const;
    // The name as the user typed it, trimmed; a FormatError when it is blank or too long.
    static QString checkedName(const QString& name);

private:
    QString placeFirst(QString path);
    // The folder, and the one it is in (so that a folder deleted and made
    // again from outside is found again), watched while they exist.
    void watch();
    // A change from outside, read on a worker: thousands of styles never
    // hold the window up. Dropped when the shelf read the folder meanwhile.
    void readInBackground();
    void publishRead(std::vector<StyleLibrary::Entry> entries, QString defaultFile);

    QString folder_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
    int reads_ = 0;  // every reading, to know a background one outdated
    struct Read {
        std::vector<StyleLibrary::Entry> entries;
        QString defaultFile;
    };
    QFutureWatcher<Read> background_;
    int backgroundRead_ = 0;
};

}  // namespace pexiltrove
