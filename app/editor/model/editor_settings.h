#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace pexiltrove {

// The twenty settings of one composition. A plain value: it neither clamps nor
// validates; whoever builds it from outside input keeps the ranges.
struct EditorSettings {
    static constexpr qsizetype kMaxFrameTitleUnits = 100;

    std::int64_t width = 1600;          // canvas pixels, 256..4096
    std::int64_t height = 1200;         // canvas pixels, 256..4096
    std::int64_t colorA = 0xFFDCE7FF;   // opaque ARGB
    std::int64_t colorB = 0xFF5D7DFF;   // opaque ARGB
    bool gradient = true;
    bool transparent = false;           // wins over gradient
    double angle = 135.0;               // degrees, 0..360, clockwise on screen
    double padding = 0.12;              // fraction of the shorter side, 0..0.3
    double radius = 0.025;              // fraction of the shorter side, 0..0.12
    double shadow = 0.35;               // strength, 0..1
    bool browserFrame = false;
    QString frameTitle = QStringLiteral("Made with care");  // at most 100 UTF-16 units
    double cropLeft = 0.0;              // fractions of the source, 0..0.45 each
    double cropTop = 0.0;
    double cropRight = 0.0;
    double cropBottom = 0.0;
    std::int64_t rotation = 0;          // clockwise quarter turns, 0..3
    bool fill = false;
    double alignX = 0.0;                // -1 left .. 1 right
    double alignY = 0.0;                // -1 top .. 1 bottom

    // Replacements for copyWith; a field left empty keeps its current value.
    // (The {} initialisers keep g++ from warning about fields a designated
    // initialiser leaves out.)
    struct Patch {
        std::optional<std::int64_t> width{};
        std::optional<std::int64_t> height{};
        std::optional<std::int64_t> colorA{};
        std::optional<std::int64_t> colorB{};
        std::optional<bool> gradient{};
        std::optional<bool> transparent{};
        std::optional<double> angle{};
        std::optional<double> padding{};
        std::optional<double> radius{};
        std::optional<double> shadow{};
        std::optional<bool> browserFrame{};
        std::optional<QString> frameTitle{};
        std::optional<double> cropLeft{};
        std::optional<double> cropTop{};
        std::optional<double> cropRight{};
        std::optional<double> cropBottom{};
        std::optional<std::int64_t> rotation{};
        std::optional<bool> fill{};
        std::optional<double> alignX{};
        std::optional<double> alignY{};
    };

    [[nodiscard]] EditorSettings copyWith(const Patch& patch) const;

    friend bool operator==(const EditorSettings&, const EditorSettings&) = default;
};

}  // namespace pexiltrove

template <>
struct std::hash<pexiltrove::EditorSettings> {
    std::size_t operator()(const pexiltrove::EditorSettings& settings) const noexcept;
};
