/*
 * Computes new annotation lists and leaves the caller's own untouched, since inputs come by value
 * or const reference. Redactions can be filtered out of a list in order, then merged pairwise
 * until they fit a given room. Separately, one object's geometry can be rounded, or selected
 * objects moved one step in drawing order with their indices updated.
 */
#include "editor/model/annotation.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace pexiltrove {

bool hasRedactions(const Annotations& annotations)
{
    return std::any_of(annotations.begin(), annotations.end(),
                       [](const Annotation& a) { return a.kind == Annotation::Kind::Redact; });
}

Annotations redactionsOf(const Annotations& annotations)
{
    Annotations redactions;
    std::copy_if(annotations.begin(), annotations.end(), std::back_inserter(redactions),
                 [](const Annotation& a) { return a.kind == Annotation::Kind::Redact; });
    return redactions;
}

Annotations joinedToFit(Annotations redactions, std::size_t room)
{
    if (redactions.size() <= room) return redactions;
    // With no room, joining could never get below one box and the loop below would not end.
    if (room == 0) return {};
    std::stable_sort(redactions.begin(), redactions.end(), [](const Annotation& a, const Annotation& b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
    });
    const auto oneLine = [](const QRectF& a, const QRectF& b) { return a.top() < b.bottom() && b.top() < a.bottom(); };
    // Each pass joins neighbours in pairs, and stops once they fit.
    for (bool acrossLines = false; redactions.size() > room;) {
        Annotations joined;
        // Each join removes one box, so this is the number of joins still needed and the result
        // never drops below the room. Four boxes on one line with room for one go 4, 2, 1.
        std::size_t excess = redactions.size() - room;
        bool any = false;
        for (std::size_t i = 0; i < redactions.size(); ++i) {
            Annotation next = redactions[i];
            if (excess > 0 && i + 1 < redactions.size() && (acrossLines || oneLine(next.rect, redactions[i + 1].rect))) {
                // The union also covers the gap between both boxes. Advancing the index consumes
                // the partner, so a joined box can only grow again in a later pass.
                next.rect |= redactions[++i].rect;
                --excess;
                any = true;
            }
            joined.push_back(std::move(next));
        }
        redactions = std::move(joined);
        // At least two boxes remain here, so once lines may be crossed every pass joins a pair and
        // the loop ends.
        if (!any) acrossLines = true;
    }
    return redactions;
}

Annotation snapped(Annotation annotation)
{
    const auto snap = [](double v) { return std::round(v * 100) / 100; };
    const auto snapPoint = [&](QPointF& p) { p = QPointF(snap(p.x()), snap(p.y())); };
    snapPoint(annotation.from);
    snapPoint(annotation.to);
    snapPoint(annotation.at);
    annotation.rect = QRectF(snap(annotation.rect.x()), snap(annotation.rect.y()), snap(annotation.rect.width()),
                             snap(annotation.rect.height()));
    for (QPointF& p : annotation.points) snapPoint(p);
    annotation.size = snap(annotation.size);
    annotation.width = snap(annotation.width);
    annotation.dim = snap(annotation.dim);
    annotation.zoom = snap(annotation.zoom);
    return annotation;
}

Restacked restacked(const Annotations& annotations, const Selection& selection, int by)
{
    const std::size_t count = annotations.size();
    std::vector<bool> picked(count, false);
    for (std::size_t i : selection) {
        // Stale indices are dropped, and duplicates or unsorted ones do no harm.
        if (i < count) picked[i] = true;
    }
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    // Each picked object swaps with its neighbour on that side when the
    // neighbour is not picked: walking from that side, a run of picked ones
    // moves as one and never passes itself.
    if (by > 0) {
        // With four objects and 1 and 2 picked, the order becomes 0, 3, 1, 2 and the selection 2,
        // 3.
        for (std::size_t i = count; i-- > 1;) {
            if (picked[order[i - 1]] && !picked[order[i]]) std::swap(order[i - 1], order[i]);
        }
    } else if (by < 0) {
        for (std::size_t i = 1; i < count; ++i) {
            if (picked[order[i]] && !picked[order[i - 1]]) std::swap(order[i - 1], order[i]);
        }
    }
    Restacked result;
    result.annotations.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        result.annotations.push_back(annotations[order[i]]);
        if (picked[order[i]]) result.selection.push_back(i);
    }
    return result;
}

}  // namespace pexiltrove
