#pragma once

#include "editor/model/editor_settings.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace pexiltrove {

class CommandHost;
class MediaRepository;
class StyleShelf;

// The user's saved styles as commands of the editor: save the current look,
// import and export style files, any other change to the shelf, and apply a
// style as one undo step. Each runs through the page's protocol (one command
// at a time, failures in the state's error) and says what it did.
class EditorStyles final {
    Q_DECLARE_TR_FUNCTIONS(EditorStyles)

public:
    EditorStyles(CommandHost& page, std::shared_ptr<MediaRepository> media, std::shared_ptr<StyleShelf> shelf);

    [[nodiscard]] StyleShelf& shelf() const { return *shelf_; }
    // The look a new image starts from, when a default style is set.
    [[nodiscard]] std::optional<EditorSettings::Patch> defaultStyle() const;

    // The current look saved as a style named `name`.
    QCoro::Task<> save(QString name);
    // A style file chosen in the open panel, added to the saved styles.
    QCoro::Task<> importStyle();
    // A style file opened from outside the app, added to the saved styles.
    QCoro::Task<> importFile(QString path);
    // The saved style at `path` written where the save panel says.
    QCoro::Task<> exportStyle(QString path);
    // Any other change to the saved styles, with what the status bar says
    // when it is done; a failure ends up in the state's error like any command's.
    using Change = std::function<void(StyleShelf&)>;
    QCoro::Task<> change(Change change, QString done);
    // The saved style's look on the current settings, as one undo step.
    void apply(const QString& path);

private:
    CommandHost& page_;
    std::shared_ptr<MediaRepository> media_;
    std::shared_ptr<StyleShelf> shelf_;
};

}  // namespace pexiltrove
