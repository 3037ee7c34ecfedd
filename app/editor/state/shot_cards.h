#pragma once

#include "editor/render/composition_layout.h"
#include "editor/render/composition_renderer.h"
#include "editor/state/editor_page_state.h"

namespace pexiltrove {

// The images the state shows, in order, as the renderer's cards, the one
// being edited framed by `settings`: none while there is only one image.
CompositionRenderer::Cards cardsOf(const EditorPageState& state, const EditorSettings& settings);

// Where the image being edited lies on a canvas of `canvas`, as the
// renderer places it among the others (`settings`: those shown).
CompositionLayout editedLayout(QSizeF canvas, const EditorPageState& state, const EditorSettings& settings);

// The settings with the canvas following every image while "Original size"
// is on (the first image's density counts); as they are otherwise.
EditorSettings followingShots(const EditorSettings& settings, const EditorPageState& state, double density);

}  // namespace pexiltrove
