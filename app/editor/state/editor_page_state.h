#pragma once

#include "app_core/image/decoded_image.h"
#include "app_core/models/wrapped.h"
#include "app_media/image_source.h"
#include "editor/model/annotation.h"
#include "editor/model/editor_settings.h"
#include "editor/model/shot.h"

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace pexiltrove {

// One image of the composition as the editor keeps it: the one being edited
// as the state shows it, any other as it was left.
struct Shot {
    std::shared_ptr<const ImageSource> source;
    ImageHandle original;  // as decoded, kept for undo and never written
    ImageHandle image;     // with its redactions burned in: what is drawn
    ShotFrame frame{};
    AnnotationsHandle annotations{};
    // The bytes a saved project keeps when its redactions burned them (a
    // PNG); none: the source's own (the one being edited: the page keeps them).
    std::shared_ptr<const QByteArray> kept{};

    friend bool operator==(const Shot&, const Shot&) = default;
};

// Everything the editor shows, as one immutable value. `source` and `image`
// are both present or both absent; they compare by identity, as a loaded
// image is the same image only if it came from the same load.
struct EditorPageState {
    EditorSettings settings;
    std::shared_ptr<const ImageSource> source;
    ImageHandle image;
    // The backdrop picture, as brought in and decoded; both or neither. It
    // stays when a new image comes, like the rest of the look.
    std::shared_ptr<const ImageSource> pictureSource{};
    ImageHandle picture{};
    // The objects over the image; they belong to it (a new image has none).
    AnnotationsHandle annotations{};
    // Every image of the composition in order (none before the first), and
    // which one is being edited: its entry is `source`, `image`, the
    // settings' crop and turns and `annotations` above, as they change.
    std::vector<Shot> shots{};
    int shotIndex = 0;
    // The redactions are being burned into `image` on a worker: until then it
    // lacks some (drawing it covers those), and it is not what exports use.
    bool burning = false;
    bool busy = false;
    bool canUndo = false;
    bool canRedo = false;
    // What Undo and Redo would change ("Padding", "Replace image"), or empty.
    QString undoName{};
    QString redoName{};
    Wrapped<QString> error;
    QString message = QCoreApplication::translate("EditorPageCubit", "Your next great image starts here.");
    // The file the message tells of having written (an export, a project), to
    // be shown in its folder; empty otherwise. A new message without one clears it.
    QString savedFile{};
    // Why the work is not being kept in the session (its folder read-only, or
    // another window keeping it); empty while it is. It stays while it holds.
    QString notKept;

    struct Patch {
        std::optional<EditorSettings> settings{};
        std::optional<std::shared_ptr<const ImageSource>> source{};
        std::optional<ImageHandle> image{};
        std::optional<std::shared_ptr<const ImageSource>> pictureSource{};
        std::optional<ImageHandle> picture{};
        std::optional<AnnotationsHandle> annotations{};
        std::optional<std::vector<Shot>> shots{};
        std::optional<int> shotIndex{};
        std::optional<bool> burning{};
        std::optional<bool> busy{};
        std::optional<bool> canUndo{};
        std::optional<bool> canRedo{};
        std::optional<QString> undoName{};
        std::optional<QString> redoName{};
        std::optional<Wrapped<QString>> error{};
        std::optional<QString> message{};
        std::optional<QString> savedFile{};
        std::optional<QString> notKept{};
    };

    [[nodiscard]] EditorPageState copyWith(const Patch& patch) const
    {
        return EditorPageState{
            .settings = patch.settings.value_or(settings),
            .source = patch.source.value_or(source),
            .image = patch.image.value_or(image),
            .pictureSource = patch.pictureSource.value_or(pictureSource),
            .picture = patch.picture.value_or(picture),
            .annotations = patch.annotations.value_or(annotations),
            .shots = patch.shots.value_or(shots),
            .shotIndex = patch.shotIndex.value_or(shotIndex),
            .burning = patch.burning.value_or(burning),
            .busy = patch.busy.value_or(busy),
            .canUndo = patch.canUndo.value_or(canUndo),
            .canRedo = patch.canRedo.value_or(canRedo),
            .undoName = patch.undoName.value_or(undoName),
            .redoName = patch.redoName.value_or(redoName),
            .error = patch.error.value_or(error),
            .message = patch.message.value_or(message),
            .savedFile = patch.savedFile.value_or(patch.message ? QString() : savedFile),
            .notKept = patch.notKept.value_or(notKept),
        };
    }

    // How many images the composition shows.
    [[nodiscard]] int shotCount() const { return int(shots.size()); }

    friend bool operator==(const EditorPageState&, const EditorPageState&) = default;
};

}  // namespace pexiltrove
