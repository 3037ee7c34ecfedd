#pragma once

#include "app_core/image/colour_conversion.h"
#include "app_core/image/decoded_image.h"
#include "editor/model/annotation.h"
#include "editor/model/editor_settings.h"
#include "editor/model/export_format.h"
#include "editor/render/composition_renderer.h"

#include <QByteArray>
#include <QCoroTask>

// The full-size export: the composition drawn in bands on one thread while
// another encodes the finished ones, into a few reused buffers.
namespace pexiltrove::CompositionExport {

// The composition at exactly width x height times the options' scale,
// encoded as PNG (straight alpha), as JPEG on a white base, or as WebP
// (straight alpha; lossless at quality 100). Rendering and encoding run on a
// worker. `picture`: the backdrop picture, if there is one. A FormatError
// when the options ask for more than the format can take. `cards`: two or
// more images drawn instead of `image` and its objects (always in sRGB), each
// with its redactions burned in here too.
QCoro::Task<QByteArray> exportImage(ImageHandle image, EditorSettings settings, ExportFormat format,
                                    ImageHandle picture = {}, ExportOptions options = {}, Annotations annotations = {},
                                    CompositionRenderer::Cards cards = {});

// What exportImage does on its worker; blocking.
QByteArray renderAndEncode(const DecodedImage& image, const EditorSettings& settings, ExportFormat format,
                           const DecodedImage* picture = nullptr, ExportOptions options = {},
                           const Annotations* annotations = nullptr, const CompositionRenderer::Cards* cards = nullptr);

// About how many bytes the export would be: the export itself up to
// kEstimatePixels, else the same look drawn at that many pixels and counted up
// by area. Blocking; throws as renderAndEncode does.
inline constexpr double kEstimatePixels = 2.1e6;
qint64 estimatedBytes(const DecodedImage& image, const EditorSettings& settings, ExportFormat format,
                      const DecodedImage* picture = nullptr, ExportOptions options = {},
                      const Annotations* annotations = nullptr, const CompositionRenderer::Cards* cards = nullptr);

// The settings an export at `scale` draws: the same look on a canvas that
// many times larger, so that every edge is drawn at the export's own pixels.
EditorSettings scaledSettings(const EditorSettings& settings, int scale);

// Output pixels per image pixel where an export of `settings` draws an
// image of `imageSize`.
double imageScale(const EditorSettings& settings, QSize imageSize, ExportOptions options = {});

// A one-off export's image, decoded from `bytes` no larger than an export of
// `settings` needs: a JPEG that it shrinks at 1/2, 1/4 or 1/8 of its size
// (ImageLoader::reductionFor), anything else whole; levels are built when a
// draw samples them; in the space exportSpace() says. The checks and errors
// are ImageLoader::loadNow's.
ImageHandle loadForExport(const QByteArray& bytes, const EditorSettings& settings, ExportOptions options = {});

// The space an export of a picture of these bytes is drawn in: Display P3
// when the options keep wide colour and the picture has colours sRGB cannot
// show, else sRGB.
ColourConversion::Space exportSpace(const QByteArray& bytes, ExportOptions options);

// Why these options cannot be exported in this format, or empty.
QString refusal(const EditorSettings& settings, ExportFormat format, ExportOptions options);

}  // namespace pexiltrove::CompositionExport
