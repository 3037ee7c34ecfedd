/*
 * Passes the held image, settings and extras to the renderer; without an image, nothing is
 * painted.
 */
#include "editor/ui/canvas/composition_painter.h"

namespace pexiltrove {

void CompositionPainter::paint(QPainter& painter, QSizeF size, CompositionRenderer::Quality quality) const
{
    if (image_) CompositionRenderer::paint(painter, size, *image_, settings_, quality, picture_.get(), annotations_.get(), &cards_);
}

}  // namespace pexiltrove
