/*
 * Turns style commands into coroutine bodies that run under the page's perform(), each working on
 * the shelf and then reporting through page_.say(). save() and importFile() pass through change(),
 * while importStyle() and exportStyle() have bodies of their own because they wait for a file
 * panel. apply() is no coroutine: it hands the merged settings straight to the page's update().
 */
#include "editor/state/editor_styles.h"

#include "app_core/file_kinds.h"
#include "app_media/media_repository.h"
#include "editor/data/style_codec.h"
#include "editor/data/style_library.h"
#include "editor/state/command_host.h"
#include "editor/state/style_shelf.h"

#include <QFileInfo>

namespace pexiltrove {

EditorStyles::EditorStyles(CommandHost& page, std::shared_ptr<MediaRepository> media, std::shared_ptr<StyleShelf> shelf)
    : page_(page), media_(std::move(media)), shelf_(std::move(shelf))
{
}

std::optional<EditorSettings::Patch> EditorStyles::defaultStyle() const
{
    return shelf_->defaultStyle();
}

// Each body is a coroutine that the page's perform() keeps alive, with its
// captures, until it finishes.

QCoro::Task<> EditorStyles::save(QString name)
{
    // The settings are copied at the call, so edits made before the body runs do not reach the
    // saved style.
    return change([name, settings = page_.pageState().settings](StyleShelf& styles) { styles.save(name, settings); },
                  tr("Style saved · %1").arg(name.trimmed()));
}

QCoro::Task<> EditorStyles::importStyle()
{
    return page_.perform([this]() -> QCoro::Task<> {
        auto choosing = whileOpen(media_->pickStyle(), page_.openCheck());
        std::optional<ImageSource> file = co_await choosing;
        if (!file) co_return;
        const QString path = shelf_->importBytes(file->bytes);
        // This points into the shelf's current entries, which the next refresh replaces: use it at
        // once, never across a co_await.
        const StyleLibrary::Entry* added = shelf_->entry(path);
        page_.say(tr("Style added · %1").arg(added && added->style ? added->style->name : file->name));
    });
}

QCoro::Task<> EditorStyles::importFile(QString path)
{
    const QString name = QFileInfo(path).fileName();
    return change([path](StyleShelf& styles) { styles.importFile(path); }, tr("Style added · %1").arg(name));
}

QCoro::Task<> EditorStyles::exportStyle(QString path)
{
    return page_.perform([this, path]() -> QCoro::Task<> {
        // Written as read: the file on the shelf is the style, byte for byte.
        const StyleCodec::EditorStyle style = StyleLibrary::readFile(path);
        const QString name = QFileInfo(path).fileName();
        auto saving = whileOpen(media_->saveBytes(StyleCodec::encode(style), name, FileKinds::styleExtension()),
                                page_.openCheck());
        const std::optional<QString> written = co_await saving;
        if (!written) co_return;
        page_.say(tr("Style exported · %1").arg(*written));
    });
}

QCoro::Task<> EditorStyles::change(Change change, QString done)
{
    return page_.perform([this, change = std::move(change), done = std::move(done)]() -> QCoro::Task<> {
        change(*shelf_);
        // A change that throws skips this line, so success is said only for one that went through;
        // an empty `done` says nothing.
        if (!done.isEmpty()) page_.say(done);
        co_return;
    });
}

void EditorStyles::apply(const QString& path)
{
    const StyleLibrary::Entry* entry = shelf_->entry(path);
    // An unknown path, or an entry that holds no style, leaves the settings untouched.
    if (!entry || !entry->style) return;
    page_.update(StyleCodec::applied(page_.pageState().settings, entry->style->settings));
}

}  // namespace pexiltrove
