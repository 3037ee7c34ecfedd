#pragma once

#include "app_core/image/decoded_image.h"
#include "editor/model/editor_settings.h"
#include "editor/model/export_format.h"

#include <QByteArray>
#include <QCoroTask>
#include <QSizeF>

class QPainter;

// The one place where the look of a composition is defined: the preview, the
// thumbnails, the export dialog and the export all paint through here.
namespace pexiltrove::CompositionRenderer {

// How a shrunken image is sampled: `Fast` bilinearly from the nearest mip level
// (for frames during a drag), `Fine` with an area filter from the full image
// onto the device's pixel grid (exports, and the preview once it settles).
enum class Quality { Fast, Fine };

// Draws into (0, 0, size) of `painter`; its transform and clip are the same afterwards.
void paint(QPainter& painter, QSizeF size, const DecodedImage& image, const EditorSettings& settings,
           Quality quality = Quality::Fast);

// The composition at exactly width x height, encoded as PNG (straight
// alpha) or as JPEG on a white base. Rendering and encoding run on a worker.
QCoro::Task<QByteArray> exportImage(ImageHandle image, EditorSettings settings, ExportFormat format);

// What exportImage does on its worker; blocking.
QByteArray renderAndEncode(const DecodedImage& image, const EditorSettings& settings, ExportFormat format);

}  // namespace pexiltrove::CompositionRenderer
