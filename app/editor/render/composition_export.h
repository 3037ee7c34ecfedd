#pragma once

#include "app_core/image/decoded_image.h"
#include "editor/model/editor_settings.h"
#include "editor/model/export_format.h"

#include <QByteArray>
#include <QCoroTask>

// The full-size export: the composition drawn in bands on one thread while
// another encodes the finished ones, into a few reused buffers.
namespace pexiltrove::CompositionExport {

// The composition at exactly width x height, encoded as PNG (straight
// alpha) or as JPEG on a white base. Rendering and encoding run on a worker.
// `picture`: the backdrop picture, if there is one.
QCoro::Task<QByteArray> exportImage(ImageHandle image, EditorSettings settings, ExportFormat format,
                                    ImageHandle picture = {});

// What exportImage does on its worker; blocking.
QByteArray renderAndEncode(const DecodedImage& image, const EditorSettings& settings, ExportFormat format,
                           const DecodedImage* picture = nullptr);

}  // namespace pexiltrove::CompositionExport
