#include "editor/ui/canvas/composition_painter.h"

#include "editor/render/composition_renderer.h"

namespace pexiltrove {

void CompositionPainter::paint(QPainter& painter, QSizeF size) const
{
    if (image_) CompositionRenderer::paint(painter, size, *image_, settings_);
}

}  // namespace pexiltrove
