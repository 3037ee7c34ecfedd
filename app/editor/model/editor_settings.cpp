/*
 * Makes changed copies of the settings and hashes them. Both walk the one settings list by macro,
 * so a setting added there joins in without an edit here.
 */
#include "editor/model/editor_settings.h"

#include <QHash>

namespace pexiltrove {

EditorSettings EditorSettings::copyWith(const Patch& patch) const
{
    EditorSettings next = *this;
// The test is whether the optional is filled, not what it holds: false, 0 or an empty text still
// replaces.
#define PEXILTROVE_REPLACE(type, name, ...) \
    if (patch.name) next.name = *patch.name;
    PEXILTROVE_EDITOR_SETTINGS(PEXILTROVE_REPLACE)
#undef PEXILTROVE_REPLACE
    return next;
}

namespace {

void combine(std::size_t& seed, std::size_t value)
{
    // Shifting the running seed in makes the order of the settings count, so swapped values hash
    // differently.
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

std::size_t hashOf(std::int64_t value)
{
    return std::hash<std::int64_t>{}(value);
}

std::size_t hashOf(bool value)
{
    return std::hash<bool>{}(value);
}

std::size_t hashOf(double value)
{
    // Equality is numeric, so -0.0 must hash like 0.0.
    return std::hash<double>{}(value == 0.0 ? 0.0 : value);
}

std::size_t hashOf(const QString& value)
{
    return qHash(value);
}

}  // namespace

}  // namespace pexiltrove

std::size_t std::hash<pexiltrove::EditorSettings>::operator()(const pexiltrove::EditorSettings& s) const noexcept
{
    using namespace pexiltrove;
    std::size_t seed = 0;
#define PEXILTROVE_HASH(type, name, ...) combine(seed, hashOf(s.name));
    PEXILTROVE_EDITOR_SETTINGS(PEXILTROVE_HASH)
#undef PEXILTROVE_HASH
    return seed;
}
