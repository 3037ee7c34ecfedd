/*
 * Builds the renderer's cards from the page state, putting the edited image back among the others.
 * The layout and canvas functions both start from cardsOf() and use the single-image calls when it
 * returns nothing. The edited card is framed by the settings passed in, not by those in the state.
 */
#include "editor/state/shot_cards.h"

namespace pexiltrove {

CompositionRenderer::Cards cardsOf(const EditorPageState& state, const EditorSettings& settings)
{
    if (state.others.empty() || !state.image) return {};
    CompositionRenderer::Cards cards;
    for (const OtherShot& other : state.others) cards.push_back({other.image, other.frame, other.annotations});
    // With two others, a shotIndex of 5 is clamped to 2, which places the edited image last.
    const auto at = std::clamp<std::ptrdiff_t>(state.shotIndex, 0, std::ptrdiff_t(cards.size()));
    cards.insert(cards.begin() + at, {state.image, ShotFrame::of(settings), state.annotations});
    return cards;
}

CompositionLayout editedLayout(QSizeF canvas, const EditorPageState& state, const EditorSettings& settings)
{
    const CompositionRenderer::Cards cards = cardsOf(state, settings);
    if (cards.empty()) return CompositionLayout::compute(canvas, QSizeF(state.image ? state.image->size() : QSize()), settings);
    const std::vector<CompositionLayout> layouts =
        CompositionLayout::computeCards(canvas, CompositionRenderer::shapesOf(cards), settings);
    // Clamped like the insertion in cardsOf(), so an index out of range still picks the edited
    // image's layout: 5 becomes 2 among three.
    return layouts[std::size_t(std::clamp(state.shotIndex, 0, int(layouts.size()) - 1))];
}

EditorSettings followingShots(const EditorSettings& settings, const EditorPageState& state, double density)
{
    if (!settings.originalSize || !state.image) return settings;
    const CompositionRenderer::Cards cards = cardsOf(state, settings);
    if (cards.empty()) return CompositionLayout::followingPicture(settings, QSizeF(state.image->size()), density);
    return CompositionLayout::followingPicture(settings, CompositionRenderer::shapesOf(cards), density);
}

}  // namespace pexiltrove
