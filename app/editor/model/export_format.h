#pragma once

#include <QString>

#include <optional>

namespace pexiltrove {

// The file formats an export writes.
enum class ExportFormat { Png, Jpeg, WebP };

// How an export is drawn beyond its settings: `scale` device pixels per
// canvas pixel (the composition drawn that much larger, never upscaled), the
// WebP quality (100: lossless) and the JPEG quality.
struct ExportOptions {
    static constexpr int kMaxScale = 3;
    static constexpr int kLossless = 100;
    // WebP goes through an encoder that takes the whole picture at once and
    // needs about 28 bytes a pixel (473 MiB at 4096², 1.7 GiB at 8192²): at
    // most this many pixels a side, where PNG and JPEG are written in bands.
    static constexpr int kMaxWebPSide = 4096;

    static constexpr int kDefaultJpegQuality = 95;

    int scale = 1;
    int webpQuality = kLossless;
    int jpegQuality = kDefaultJpegQuality;
    // Keep a picture's colours wider than sRGB: the export drawn and tagged in
    // Display P3. Only a picture whose own space is wider takes it.
    bool keepWideColour = false;

    friend bool operator==(const ExportOptions&, const ExportOptions&) = default;
};

// "png", "jpg" or "webp": the extension an export gets.
QString extensionOf(ExportFormat format);
// The format for a file's suffix, any case: png; jpg or jpeg; webp. Nothing for others.
std::optional<ExportFormat> exportFormatForSuffix(const QString& suffix);
// "shot.png" as JPEG: "shot-zephon.jpg" (the last extension of the source dropped).
QString suggestedExportName(const QString& sourceName, ExportFormat format);

}  // namespace pexiltrove
