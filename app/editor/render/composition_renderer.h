#pragma once

#include "app_core/image/decoded_image.h"
#include "editor/model/annotation.h"
#include "editor/model/editor_settings.h"
#include "editor/model/shot.h"

#include "editor/render/composition_layout.h"

#include <QSizeF>

#include <vector>

class QPainter;

// The one place where the look of a composition is defined: the preview, the
// thumbnails, the export dialog and the export (composition_export.h) all
// paint through here.
namespace pexiltrove::CompositionRenderer {

// How a shrunken image is sampled: `Fast` bilinearly from the nearest mip level
// (for frames during a drag); `Fine` with an area filter onto the device's
// pixel grid, from the mip level that still gives each device pixel two of
// its pixels a side (the preview once it settles, the export dialog's);
// `Export` with the same filter from the full image: a plain box filter,
// sharper on fine texture than the filter's two stages, for files.
enum class Quality { Fast, Fine, Export };

// One image of a composition of several, framed on its own (the settings'
// crop and turns are not used for it), with the objects over it.
struct Card {
    ImageHandle image;
    ShotFrame frame{};
    AnnotationsHandle annotations{};

    friend bool operator==(const Card&, const Card&) = default;
};
using Cards = std::vector<Card>;
// The shapes the layout places for these cards.
std::vector<CompositionLayout::Shape> shapesOf(const Cards& cards);

// Draws into (0, 0, size) of `painter`; its transform and clip are the same
// afterwards. `picture`: the backdrop picture, when the settings ask for one.
// `annotations`: the objects over the picture, clipped to it, under the frame.
// `cards`: two or more, and they are drawn instead of `image` and its objects,
// arranged by the settings (a blurred backdrop is made from the first).
void paint(QPainter& painter, QSizeF size, const DecodedImage& image, const EditorSettings& settings,
           Quality quality = Quality::Fast, const DecodedImage* picture = nullptr,
           const Annotations* annotations = nullptr, const Cards* cards = nullptr);

}  // namespace pexiltrove::CompositionRenderer
