#pragma once

#include "app_core/image/decoded_image.h"
#include "editor/model/annotation.h"
#include "editor/model/editor_settings.h"
#include "editor/model/export_format.h"
#include "editor/render/composition_renderer.h"

#include <QString>

class QMimeData;
class QWidget;

namespace pexiltrove {

struct EditorPageState;

// Dragging the finished picture out of the app, to a chat, a document or the
// file manager: it is rendered as a PNG when the drag starts (a busy cursor
// meanwhile) and offered both as a file — named like an export, in a folder
// of its own under the temporary folder, removed when the app ends — and as
// image/png data.
namespace ExportDrag {

// The drag's data: the rendered PNG written to a new temporary file, whose
// link and bytes it carries. Throws when it cannot be rendered or written.
QMimeData* renderedData(const DecodedImage& image, const EditorSettings& settings, const DecodedImage* picture,
                        const QString& sourceName, ExportOptions options = {}, const Annotations* annotations = nullptr,
                        const CompositionRenderer::Cards* cards = nullptr);

// The same for the editor's picture as it stands: every image with its own
// objects, the backdrop picture, the name of the image being edited.
QMimeData* renderedData(const EditorPageState& state);

// Renders and runs the drag from `source` (returns when it is dropped or
// abandoned); true when something took it. A failure to render ends it quietly.
bool start(QWidget* source, const ImageHandle& image, const EditorSettings& settings, const ImageHandle& picture,
           const QString& sourceName, ExportOptions options = {}, const AnnotationsHandle& annotations = {},
           const CompositionRenderer::Cards& cards = {});

// The folders of drags whose process has ended without removing them (it
// was killed): each names its process, and is removed once that is gone.
// Returns how many went.
int removeAbandonedFolders(const QString& temporaryFolder);

// The editor's picture as it stands, dragged from `source`.
bool start(QWidget* source, const EditorPageState& state);

}  // namespace ExportDrag
}  // namespace pexiltrove
