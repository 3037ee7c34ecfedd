/*
 * Builds the renderer's cards from the page state and derives the edited image's layout and the
 * canvas-following settings from them, taking a single-picture path when cardsOf() returns none.
 */
#include "editor/state/shot_cards.h"

namespace pexiltrove {

CompositionRenderer::Cards cardsOf(const EditorPageState& state, const EditorSettings& settings)
{
    if (state.shots.size() < 2 || !state.image) return {};
    CompositionRenderer::Cards cards;
    for (const Shot& shot : state.shots) cards.push_back({shot.image, shot.frame, shot.annotations});
    // The one being edited as `settings` frame it (a preview's, say).
    CompositionRenderer::Card& edited = cards[std::size_t(std::clamp(state.shotIndex, 0, int(cards.size()) - 1))];
    // The index is clamped: with three shots, 5 replaces the last card and -1 the first.
    edited = {state.image, ShotFrame::of(settings), state.annotations};
    return cards;
}

CompositionLayout editedLayout(QSizeF canvas, const EditorPageState& state, const EditorSettings& settings)
{
    const CompositionRenderer::Cards cards = cardsOf(state, settings);
    // Without an image the size passed is the invalid -1 by -1 of an empty QSize.
    if (cards.empty()) return CompositionLayout::compute(canvas, QSizeF(state.image ? state.image->size() : QSize()), settings);
    const std::vector<CompositionLayout> layouts =
        CompositionLayout::computeCards(canvas, CompositionRenderer::shapesOf(cards), settings);
    // Clamped as in cardsOf(), so the layout taken belongs to the card replaced there.
    return layouts[std::size_t(std::clamp(state.shotIndex, 0, int(layouts.size()) - 1))];
}

EditorSettings followingShots(const EditorSettings& settings, const EditorPageState& state, double density)
{
    // The image check also guards the dereference in the single-picture case below.
    if (!settings.originalSize || !state.image) return settings;
    const CompositionRenderer::Cards cards = cardsOf(state, settings);
    if (cards.empty()) return CompositionLayout::followingPicture(settings, QSizeF(state.image->size()), density);
    return CompositionLayout::followingPicture(settings, CompositionRenderer::shapesOf(cards), density);
}

}  // namespace pexiltrove
