#include "editor/model/editor_settings.h"

#include <QHash>

namespace pexiltrove {

EditorSettings EditorSettings::copyWith(const Patch& patch) const
{
    return EditorSettings{
        .width = patch.width.value_or(width),
        .height = patch.height.value_or(height),
        .colorA = patch.colorA.value_or(colorA),
        .colorB = patch.colorB.value_or(colorB),
        .gradient = patch.gradient.value_or(gradient),
        .transparent = patch.transparent.value_or(transparent),
        .angle = patch.angle.value_or(angle),
        .padding = patch.padding.value_or(padding),
        .radius = patch.radius.value_or(radius),
        .shadow = patch.shadow.value_or(shadow),
        .browserFrame = patch.browserFrame.value_or(browserFrame),
        .frameTitle = patch.frameTitle.value_or(frameTitle),
        .cropLeft = patch.cropLeft.value_or(cropLeft),
        .cropTop = patch.cropTop.value_or(cropTop),
        .cropRight = patch.cropRight.value_or(cropRight),
        .cropBottom = patch.cropBottom.value_or(cropBottom),
        .rotation = patch.rotation.value_or(rotation),
        .fill = patch.fill.value_or(fill),
        .alignX = patch.alignX.value_or(alignX),
        .alignY = patch.alignY.value_or(alignY),
    };
}

namespace {

void combine(std::size_t& seed, std::size_t value)
{
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

std::size_t hashDouble(double value)
{
    // Equality is numeric, so -0.0 must hash like 0.0.
    return std::hash<double>{}(value == 0.0 ? 0.0 : value);
}

}  // namespace

}  // namespace pexiltrove

std::size_t std::hash<pexiltrove::EditorSettings>::operator()(const pexiltrove::EditorSettings& s) const noexcept
{
    using namespace pexiltrove;
    std::size_t seed = 0;
    const std::hash<std::int64_t> hashInt;
    const std::hash<bool> hashBool;
    combine(seed, hashInt(s.width));
    combine(seed, hashInt(s.height));
    combine(seed, hashInt(s.colorA));
    combine(seed, hashInt(s.colorB));
    combine(seed, hashBool(s.gradient));
    combine(seed, hashBool(s.transparent));
    combine(seed, hashDouble(s.angle));
    combine(seed, hashDouble(s.padding));
    combine(seed, hashDouble(s.radius));
    combine(seed, hashDouble(s.shadow));
    combine(seed, hashBool(s.browserFrame));
    combine(seed, qHash(s.frameTitle));
    combine(seed, hashDouble(s.cropLeft));
    combine(seed, hashDouble(s.cropTop));
    combine(seed, hashDouble(s.cropRight));
    combine(seed, hashDouble(s.cropBottom));
    combine(seed, hashInt(s.rotation));
    combine(seed, hashBool(s.fill));
    combine(seed, hashDouble(s.alignX));
    combine(seed, hashDouble(s.alignY));
    return seed;
}
