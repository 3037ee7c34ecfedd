#pragma once

#include "app_core/image/decoded_image.h"
#include "editor/model/annotation.h"
#include "editor/render/composition_renderer.h"
#include "editor/model/editor_settings.h"
#include "editor/state/export_target.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

#include <optional>

class QAbstractButton;
class QLabel;
class QPushButton;
class QSlider;

namespace pexiltrove {

class SegmentStrip;

// "Ready to share.": a preview of the finished composition, its scale and
// size, PNG, JPEG or WebP (with their quality), and the two ways out. It only
// chooses; the editor exports.
class ExportDialog final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(ExportDialog)

public:
    static constexpr int kWidth = 440;
    static constexpr int kPadding = 28;
    static constexpr int kPreviewHeight = 165;

    ExportDialog(ImageHandle image, EditorSettings settings, ImageHandle picture = {}, QWidget* parent = nullptr);

    // What the user chose; nothing when the dialog was closed any other way.
    [[nodiscard]] std::optional<ExportTarget> choice() const { return choice_; }
    // PNG, JPEG or WebP: what "Save image" would write.
    [[nodiscard]] ExportFormat format() const { return format_; }
    // The scale and WebP quality chosen (a copy uses the scale too).
    [[nodiscard]] ExportOptions options() const { return options_; }
    [[nodiscard]] QString description() const;
    void setScale(int scale);
    // The image's name, for the file a drag out of the preview makes.
    void setSourceName(const QString& name) { sourceName_ = name; }
    void setWebPQuality(int quality);
    void setJpegQuality(int quality);
    // Whether "Save image" keeps a wide-gamut picture's colours (Display P3);
    // the switch shows only for such a picture.
    void setKeepWideColour(bool keep);
    // The objects over the picture, drawn in the preview, the drag and the estimate.
    void setAnnotations(AnnotationsHandle annotations);
    // Several images: drawn in the preview, the drag and the estimate instead of the one.
    void setCards(CompositionRenderer::Cards cards);
    // The file's size for the options shown, once estimated.
    [[nodiscard]] std::optional<qint64> estimatedBytes() const { return estimated_; }

    // What to say when the export would draw the picture larger than it is,
    // and what keeps it sharp; empty when it does not.
    static QString enlargementNote(const EditorSettings& settings, QSize imageSize, ExportOptions options);

    // The largest rectangle of the canvas's aspect that fits `band`, centred in it.
    static QRectF fittedPreview(QSizeF band, QSizeF canvas);

private:
    void choose(ExportTarget target);
    void setFormat(ExportFormat format);

    void refresh();
    // Starts estimating the file's size for the options shown, on a worker.
    void estimate();

    std::optional<ExportTarget> choice_;
    ExportFormat format_ = ExportFormat::Png;
    ExportOptions options_;
    QString sourceName_;
    EditorSettings settings_;
    QLabel* description_ = nullptr;
    QLabel* pixels_ = nullptr;
    QLabel* enlarged_ = nullptr;
    QSize imageSize_;
    QLabel* qualityValue_ = nullptr;
    QWidget* qualityRow_ = nullptr;
    QSlider* quality_ = nullptr;
    QWidget* wideRow_ = nullptr;
    QAbstractButton* wide_ = nullptr;
    SegmentStrip* formats_ = nullptr;
    SegmentStrip* scales_ = nullptr;
    QPushButton* save_ = nullptr;
    ImageHandle image_;
    ImageHandle picture_;
    AnnotationsHandle annotations_;
    CompositionRenderer::Cards cards_;
    QWidget* preview_ = nullptr;
    // A moment after the last change: a dragged quality slider estimates once.
    QTimer estimating_;
    int estimates_ = 0;  // counts the estimates started: only the newest is shown
    std::optional<qint64> estimated_;
};

}  // namespace pexiltrove
