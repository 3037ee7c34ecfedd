#pragma once

#include "app_core/image/decoded_image.h"
#include "editor/render/composition_renderer.h"
#include "editor/model/editor_settings.h"

#include <QSizeF>

class QPainter;

namespace pexiltrove {

// The canvas's adapter to the composition renderer: the image, settings and
// backdrop picture to paint, and whether a new one differs from the last.
class CompositionPainter {
public:
    CompositionPainter() = default;
    CompositionPainter(ImageHandle image, EditorSettings settings, ImageHandle picture = {}, AnnotationsHandle annotations = {},
                       CompositionRenderer::Cards cards = {})
        : image_(std::move(image)), settings_(std::move(settings)), picture_(std::move(picture)),
          annotations_(std::move(annotations)), cards_(std::move(cards)) {}

    // The composition into (0, 0, size) of `painter`.
    void paint(QPainter& painter, QSizeF size,
               CompositionRenderer::Quality quality = CompositionRenderer::Quality::Fast) const;

    // Another image object, or settings that differ by value.
    [[nodiscard]] bool shouldRepaint(const CompositionPainter& previous) const
    {
        return previous.image_ != image_ || previous.settings_ != settings_ || previous.picture_ != picture_ ||
               previous.annotations_ != annotations_ || previous.cards_ != cards_;
    }

    [[nodiscard]] const ImageHandle& image() const { return image_; }
    [[nodiscard]] const EditorSettings& settings() const { return settings_; }
    [[nodiscard]] const ImageHandle& picture() const { return picture_; }
    [[nodiscard]] const AnnotationsHandle& annotations() const { return annotations_; }
    // Two or more with several images; none with one.
    [[nodiscard]] const CompositionRenderer::Cards& cards() const { return cards_; }

private:
    ImageHandle image_;
    EditorSettings settings_;
    ImageHandle picture_;  // the backdrop picture, if any
    AnnotationsHandle annotations_;
    CompositionRenderer::Cards cards_;
};

}  // namespace pexiltrove
