/*
 * Lets the user choose how a finished composition leaves the editor. The setters for options,
 * annotations and cards store their value and call refresh(), which rewrites the labels, disables
 * saving when the format refuses the size, and restarts a timer. When the timer fires, estimate()
 * works out the file size on a worker thread and adds it to the size line, unless something
 * changed meanwhile. The preview paints from its own handles, so annotations and cards are passed
 * on to it as well as kept in the dialog. The buttons only record a target and close the dialog;
 * the caller then reads choice() and options().
 */
#include "editor/ui/export/export_dialog.h"

#include "editor/ui/controls/studio_switch.h"

#include "editor/render/composition_export.h"
#include "editor/render/composition_layout.h"
#include "editor/ui/export/export_drag.h"

#include "editor/render/composition_renderer.h"
#include "editor/ui/controls/studio_segments.h"
#include "theme/app_theme.h"
#include "theme/brand_mark.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <cmath>

namespace pexiltrove {
namespace {

// The band with the finished composition, aspect-fitted and rounded, on the
// Field fill ground (no checkerboard: a transparent background shows the ground).
// The composition is drawn as the export draws it — into an image of its own
// on the screen's pixel grid, the picture shrunk with the area filter — and
// that image is shown 1:1: the export's look, scaled down smoothly.
class ExportPreview final : public QWidget {
public:
    ExportPreview(ImageHandle image, EditorSettings settings, ImageHandle picture, QWidget* parent)
        : QWidget(parent), image_(std::move(image)), settings_(std::move(settings)), picture_(std::move(picture))
    {
        setObjectName(QStringLiteral("export-preview"));
        setFixedHeight(ExportDialog::kPreviewHeight);
    }

    // In widget coordinates, and shared by painting and the press test, so a press on the empty
    // band beside the picture starts no drag.
    [[nodiscard]] QRectF box() const
    {
        return ExportDialog::fittedPreview(QSizeF(size()), QSizeF(settings_.width, settings_.height));
    }

    // A drag from the picture takes it out of the app, as the dialog would save it.
    std::function<void()> onDragOut;

    void setAnnotations(AnnotationsHandle annotations)
    {
        annotations_ = std::move(annotations);
        // frame() compares only size and pixel ratio and cannot notice new contents, so the cached
        // frame is dropped by hand; setCards() does the same.
        frame_ = QImage();
        update();
    }
    void setCards(CompositionRenderer::Cards cards)
    {
        cards_ = std::move(cards);
        frame_ = QImage();
        update();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && box().contains(event->position())) pressedAt_ = event->position();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!pressedAt_ || (event->position() - *pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
        // Cleared before the callback, which blocks until the drop: the drag takes the mouse
        // release, so a press left here could start a second drag on the next move.
        pressedAt_.reset();
        if (onDragOut) onDragOut();
    }
    void mouseReleaseEvent(QMouseEvent*) override { pressedAt_.reset(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // On the pixel grid, so that the frame's pixels are the screen's.
        const double ratio = devicePixelRatioF();
        const QRectF fitted = box();
        // Only the corner is snapped: a left edge of 45.33 at ratio 2 is 90.67 device pixels,
        // rounded to 91, which is 45.5 in widget coordinates.
        const QRectF area(QPointF(std::round(fitted.left() * ratio) / ratio, std::round(fitted.top() * ratio) / ratio),
                          fitted.size());
        QPainterPath rounded;
        rounded.addRoundedRect(area, 8, 8);
        painter.setClipPath(rounded);
        painter.fillRect(area, AppTheme::color(AppTheme::FieldFill));
        const QImage& frame = this->frame(area);
        if (!frame.isNull()) painter.drawImage(area.topLeft(), frame);
    }

private:
    // The composition at the box's size in device pixels, drawn once per size.
    const QImage& frame(const QRectF& area)
    {
        const double ratio = devicePixelRatioF();
        const QSize pixels(int(std::lround(area.width() * ratio)), int(std::lround(area.height() * ratio)));
        // The ratio is compared as well as the size, because it decides how large the frame
        // appears when drawn. Without an image the frame stays null and only the ground shows.
        if (!image_ || pixels.isEmpty() || (frame_.size() == pixels && frame_.devicePixelRatio() == ratio)) return frame_;
        frame_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        frame_.fill(Qt::transparent);
        QPainter painter(&frame_);
        CompositionRenderer::paint(painter, QSizeF(pixels), *image_, settings_, CompositionRenderer::Quality::Fine,
                                   picture_.get(), annotations_.get(), &cards_);
        // Painting ends before the ratio is set: set earlier, it would scale the painter, while
        // paint() is given its size in device pixels.
        painter.end();
        frame_.setDevicePixelRatio(ratio);
        return frame_;
    }

    ImageHandle image_;
    EditorSettings settings_;
    ImageHandle picture_;
    AnnotationsHandle annotations_;
    CompositionRenderer::Cards cards_;
    QImage frame_;
    std::optional<QPointF> pressedAt_;
};

}  // namespace

QRectF ExportDialog::fittedPreview(QSizeF band, QSizeF canvas)
{
    QSizeF fitted = canvas;
    // Grows a small canvas as well as shrinking a large one, until one side meets the band. For a
    // band of 384 × 165 and a canvas of 1600 × 900 the height is the limit: about 293.3 × 165,
    // with 45.3 free on the left and right.
    fitted.scale(band, Qt::KeepAspectRatio);
    return QRectF(QPointF((band.width() - fitted.width()) / 2, (band.height() - fitted.height()) / 2), fitted);
}

// The settings are a snapshot for the dialog's whole life. A null image is allowed: the preview
// shows its bare ground, nothing is estimated and a drag does nothing.
ExportDialog::ExportDialog(ImageHandle image, EditorSettings settings, ImageHandle picture, QWidget* parent)
    : QDialog(parent), settings_(settings)
{
    setObjectName(QStringLiteral("export-dialog"));
    setWindowTitle(tr("Export image"));
    setFixedWidth(kWidth);
    AppTheme::makeSmallDialog(this);  // fixed width: nothing to maximise
    setModal(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(new BrandIcon(37, this));
    auto* title = AppTheme::label(tr("Ready to share."), AppTheme::Type::DialogTitle, AppTheme::Ink, this);
    header->addWidget(title, 1);
    auto* close = new QToolButton(this);
    close->setIcon(AppTheme::icon(QStringLiteral("close")));
    close->setIconSize(QSize(18, 18));
    close->setToolTip(tr("Close"));
    close->setAccessibleName(tr("Close"));
    close->setObjectName(QStringLiteral("export-close"));
    header->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(header);
    column->addSpacing(8);
    column->addWidget(AppTheme::label(tr("Your image, finished beautifully. Full resolution."),
                                      AppTheme::Type::Caption, AppTheme::Muted, this));
    column->addSpacing(18);

    auto* preview = new ExportPreview(image, settings, picture, this);
    // Kept as a plain QWidget because ExportPreview is local to this file; setAnnotations() and
    // setCards() cast it back.
    preview_ = preview;
    preview->setCursor(Qt::OpenHandCursor);
    preview->setToolTip(tr("Drag the picture to another app or a folder"));
    // The image, settings and picture are fixed copies, but the name, options, annotations and
    // cards are read from the dialog when the drag starts, so it follows the scale shown. The drag
    // carries a PNG whatever format is selected.
    preview->onDragOut = [this, preview, image, settings, picture] {
        ExportDrag::start(preview, image, settings, picture, sourceName_, options_, annotations_, cards_);
    };
    column->addWidget(preview);
    column->addSpacing(14);

    auto* sizeLine = new QHBoxLayout;
    sizeLine->setSpacing(6);
    sizeLine->addStretch(1);
    auto* ratio = new QLabel(this);
    ratio->setPixmap(AppTheme::icon(QStringLiteral("aspect_ratio"), AppTheme::color(AppTheme::Muted), 14).pixmap(14, 14));
    sizeLine->addWidget(ratio);
    pixels_ = AppTheme::label(QString(), AppTheme::Type::Caption, AppTheme::Muted, this);
    pixels_->setObjectName(QStringLiteral("export-size"));
    sizeLine->addWidget(pixels_);
    sizeLine->addStretch(1);
    column->addLayout(sizeLine);
    // Said where the size is chosen: a picture drawn larger than it is comes out soft.
    enlarged_ = AppTheme::label(QString(), AppTheme::Type::Caption, AppTheme::Ink, this);
    enlarged_->setObjectName(QStringLiteral("export-enlarged"));
    enlarged_->setAlignment(Qt::AlignCenter);
    enlarged_->setWordWrap(true);
    column->addSpacing(4);
    column->addWidget(enlarged_);
    column->addSpacing(14);

    // Sharp on high-density screens: the composition drawn at 2x or 3x, never upscaled.
    auto* scales = new StudioSegments<int>({{1, QStringLiteral("1×")}, {2, QStringLiteral("2×")}, {3, QStringLiteral("3×")}},
                                           [this](const int& scale) { setScale(scale); }, this);
    scales->setAccessibleName(tr("Scale"));
    // Stored by its base type; setScale() casts it back to StudioSegments<int>, so the template
    // argument must match there. The same goes for formats_ and setFormat().
    scales_ = scales;
    column->addWidget(scales);
    column->addSpacing(10);
    auto* formats = new StudioSegments<ExportFormat>({{ExportFormat::Png, QStringLiteral("PNG")},
                                                      {ExportFormat::Jpeg, QStringLiteral("JPEG")},
                                                      {ExportFormat::WebP, QStringLiteral("WebP")}},
                                                     [this](const ExportFormat& format) { setFormat(format); }, this);
    formats->setAccessibleName(tr("Format"));
    formats_ = formats;
    formats->setSelected(ExportFormat::Png);
    column->addWidget(formats);
    column->addSpacing(10);
    qualityRow_ = new QWidget(this);
    auto* qualityLine = new QHBoxLayout(qualityRow_);
    qualityLine->setContentsMargins(0, 0, 0, 8);
    qualityLine->addWidget(AppTheme::label(tr("Quality"), AppTheme::Type::Caption, AppTheme::Ink, qualityRow_));
    quality_ = new QSlider(Qt::Horizontal, qualityRow_);
    quality_->setObjectName(QStringLiteral("export-quality"));
    quality_->setRange(50, ExportOptions::kLossless);
    // Set before the signal is connected: its handler ends in refresh(), which uses labels and a
    // button that do not exist yet.
    quality_->setValue(ExportOptions::kLossless);
    qualityLine->addWidget(quality_, 1);
    qualityValue_ = AppTheme::label(QString(), AppTheme::Type::CaptionStrong, AppTheme::Ink, qualityRow_);
    qualityValue_->setMinimumWidth(56);
    qualityValue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    qualityLine->addWidget(qualityValue_);
    // The format decides which option the slider writes, so JPEG and WebP each keep their own
    // quality when the user switches between them.
    connect(quality_, &QSlider::valueChanged, this, [this](int value) {
        if (format_ == ExportFormat::Jpeg) setJpegQuality(value);
        else setWebPQuality(value);
    });
    // Hidden for PNG, its room kept: the dialog does not jump as the format changes.
    QSizePolicy keepsRoom = qualityRow_->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    qualityRow_->setSizePolicy(keepsRoom);
    column->addWidget(qualityRow_);
    description_ = AppTheme::label(QString(), AppTheme::Type::Caption, AppTheme::Muted, this);
    description_->setObjectName(QStringLiteral("export-description"));
    description_->setWordWrap(true);
    // Room for two lines, the longest description's: no jump between formats.
    description_->setMinimumHeight(2 * description_->fontMetrics().lineSpacing());
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(description_);
    // Offered only for a picture whose own colours reach beyond sRGB.
    wideRow_ = new QWidget(this);
    auto* wideLine = new QHBoxLayout(wideRow_);
    wideLine->setContentsMargins(0, 10, 0, 0);
    auto* wideLabel = AppTheme::label(tr("Keep wide colour"), AppTheme::Type::Caption, AppTheme::Ink, wideRow_);
    wideLine->addWidget(wideLabel, 1);
    wide_ = new StudioSwitch(tr("Keep wide colour"), wideRow_);
    wide_->setObjectName(QStringLiteral("export-wide-colour"));
    wide_->setToolTip(tr("The picture has colours sRGB cannot show: save it in Display P3, its colour profile in the "
                         "file. Copy PNG stays sRGB."));
    wideLabel->setToolTip(wide_->toolTip());
    wideLine->addWidget(wide_);
    // Connected to clicked, not toggled: the setChecked() in setKeepWideColour() does not emit
    // clicked, so the switch cannot call back into itself.
    connect(wide_, &QAbstractButton::clicked, this, [this](bool on) { setKeepWideColour(on); });
    wideRow_->setVisible(image && image->colour().wide);
    column->addWidget(wideRow_);
    column->addSpacing(22);

    auto* actions = new QHBoxLayout;
    auto* copy = new QPushButton(AppTheme::icon(QStringLiteral("content_copy"), AppTheme::color(AppTheme::Muted), 15),
                                 tr("Copy PNG"), this);
    copy->setProperty("variant", QStringLiteral("text"));
    auto* save = new QPushButton(AppTheme::icon(QStringLiteral("download"), AppTheme::color(AppTheme::White), 17),
                                 tr("Save image"), this);
    save_ = save;
    save->setProperty("variant", QStringLiteral("filled"));
    save->setDefault(true);
    actions->addWidget(copy);
    actions->addStretch(1);
    actions->addWidget(save);
    column->addLayout(actions);

    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    connect(copy, &QPushButton::clicked, this, [this] { choose(ExportTarget::Copy); });
    connect(save, &QPushButton::clicked, this, [this] { choose(fileTargetOf(format_)); });
    imageSize_ = image ? image->size() : QSize();
    image_ = image;
    picture_ = picture;
    estimating_.setSingleShot(true);
    estimating_.setInterval(250);
    connect(&estimating_, &QTimer::timeout, this, &ExportDialog::estimate);
    // These come last because both run refresh(), which needs the labels, the slider, the Save
    // button and the timer in place.
    setScale(1);
    setFormat(ExportFormat::Png);
    // Enter saves: the focus starts on the default button, not on the ×.
    save->setFocus(Qt::OtherFocusReason);
    setTabOrder(save, close);
}

void ExportDialog::setAnnotations(AnnotationsHandle annotations)
{
    annotations_ = std::move(annotations);
    static_cast<ExportPreview*>(preview_)->setAnnotations(annotations_);
    refresh();
}

void ExportDialog::setCards(CompositionRenderer::Cards cards)
{
    // An empty set leaves the row as the constructor decided; nothing here shows it again once
    // hidden.
    cards_ = std::move(cards);
    static_cast<ExportPreview*>(preview_)->setCards(cards_);
    // Several images are saved in sRGB.
    if (!cards_.empty()) wideRow_->setVisible(false);
    refresh();
}

void ExportDialog::setFormat(ExportFormat format)
{
    format_ = format;
    static_cast<StudioSegments<ExportFormat>*>(formats_)->setSelected(format);
    refresh();
}

void ExportDialog::setScale(int scale)
{
    options_.scale = scale;
    static_cast<StudioSegments<int>*>(scales_)->setSelected(scale);
    refresh();
}

void ExportDialog::setWebPQuality(int quality)
{
    // Stored whichever format is selected, so a remembered quality can be set while PNG is chosen;
    // the slider takes it up when WebP is.
    options_.webpQuality = quality;
    refresh();
}

void ExportDialog::setKeepWideColour(bool keep)
{
    options_.keepWideColour = keep;
    wide_->setChecked(keep);
    refresh();
}

void ExportDialog::setJpegQuality(int quality)
{
    options_.jpegQuality = quality;
    refresh();
}

void ExportDialog::refresh()
{
    pixels_->setText(tr("%1 × %2 pixels").arg(settings_.width * options_.scale).arg(settings_.height * options_.scale));
    // Raised at the change itself, not when the next estimate starts, so a result that arrives
    // during the timer's wait is already out of date.
    ++estimates_;  // one still running is for other options
    estimated_.reset();
    // Starting a running timer begins its wait again, so a burst of changes leads to one estimate,
    // 250 ms after the last.
    estimating_.start();
    // With several images there is no single image size to compare against, so no note is given.
    enlarged_->setText(cards_.empty() ? enlargementNote(settings_, imageSize_, options_) : QString());
    enlarged_->setVisible(!enlarged_->text().isEmpty());
    // One slider, for the format chosen: JPEG from 1, WebP from 50 to lossless.
    const bool jpeg = format_ == ExportFormat::Jpeg;
    qualityRow_->setVisible(format_ != ExportFormat::Png);
    const int quality = jpeg ? options_.jpegQuality : options_.webpQuality;
    {
        // Both calls below can emit valueChanged. Going from JPEG at 30 to WebP, the new range
        // lifts the slider to 50, and the handler would store that as the WebP quality and enter
        // refresh() again.
        const QSignalBlocker quiet(quality_);
        quality_->setRange(jpeg ? 1 : 50, ExportOptions::kLossless);
        quality_->setValue(quality);
    }
    quality_->setAccessibleName(jpeg ? tr("JPEG quality") : tr("WebP quality"));
    // Only WebP treats the top value as lossless; JPEG shows the number there too.
    qualityValue_->setText(!jpeg && quality >= ExportOptions::kLossless ? tr("Lossless") : QString::number(quality));
    // Too large for the format: said before the user tries, and not offered.
    const QString refused = CompositionExport::refusal(settings_, format_, options_);
    // The refusal takes the description's place, in the room already kept for two lines.
    description_->setText(refused.isEmpty() ? description() : refused);
    save_->setEnabled(refused.isEmpty());
}

void ExportDialog::estimate()
{
    if (!image_ || !CompositionExport::refusal(settings_, format_, options_).isEmpty()) return;
    // Remembers which state this run belongs to. If it starts at 7 and the user moves the slider,
    // refresh() makes the count 8, and the result for 7 is dropped when it arrives.
    const int number = estimates_;
    // A child of the dialog, so closing and destroying the dialog also ends the connection, and
    // the handler cannot run on a dead object.
    auto* watcher = new QFutureWatcher<qint64>(this);
    connect(watcher, &QFutureWatcher<qint64>::finished, this, [this, watcher, number] {
        watcher->deleteLater();
        // The result count is checked before result() is read, since a future without a result has
        // nothing to return. A negative size is the worker's sign for a failed render.
        if (number != estimates_ || watcher->future().resultCount() == 0 || watcher->result() < 0) return;
        estimated_ = watcher->result();
        pixels_->setText(tr("%1 × %2 pixels · about %3")
                             .arg(settings_.width * options_.scale)
                             .arg(settings_.height * options_.scale)
                             .arg(QLocale().formattedDataSize(*estimated_, 1, QLocale::DataSizeSIFormat)));
    });
    // Set after the connection, so a quick finish is not missed. The worker holds its own handles
    // and values and does not touch the dialog, which may change or be destroyed while it runs.
    watcher->setFuture(QtConcurrent::run([image = image_, picture = picture_, settings = settings_, format = format_,
                                          options = options_, annotations = annotations_, cards = cards_]() -> qint64 {
        try {
            return CompositionExport::estimatedBytes(*image, settings, format, picture.get(), options, annotations.get(), &cards);
        } catch (...) {
            return -1;  // the export itself will say what is wrong
        }
    }));
}

QString ExportDialog::enlargementNote(const EditorSettings& settings, QSize imageSize, ExportOptions options)
{
    if (imageSize.isEmpty()) return {};
    // Asks for the enlargement at another scale with all other options unchanged.
    const auto enlargement = [&](int scale) {
        ExportOptions at = options;
        at.scale = scale;
        return CompositionExport::imageScale(settings, imageSize, at);
    };
    // A hair over is drawn one to one anyway.
    constexpr double kSharp = 1.0 + CompositionLayout::kOneToOneTolerance;
    const double now = enlargement(options.scale);
    if (now <= kSharp) return {};
    const QString times = QLocale().toString(now, 'f', 1);
    // While the original size is off, turning it on is the advice given, and lower scales are not
    // tried.
    if (!settings.originalSize) return tr("Enlarged %1× — Original size keeps it sharp").arg(times);
    // Counts down, so the largest sharp scale is the one suggested. If imageScale() gives 1.5 at
    // scale 3 and 1.0 at scale 2, the note names 1.5× and recommends 2×. At scale 1 the loop does
    // not run and the plain note follows.
    for (int scale = options.scale - 1; scale >= 1; --scale) {
        if (enlargement(scale) <= kSharp) return tr("Enlarged %1× — %2× keeps it sharp").arg(times).arg(scale);
    }
    return tr("Enlarged %1×").arg(times);
}

QString ExportDialog::description() const
{
    switch (format_) {
    case ExportFormat::Jpeg: return tr("Smaller file. High quality, with a white transparency base.");
    case ExportFormat::WebP:
        return options_.webpQuality >= ExportOptions::kLossless
                   ? tr("Lossless and smaller than PNG. Preserves transparent backgrounds.")
                   : tr("Smallest file for the web. Preserves transparent backgrounds.");
    case ExportFormat::Png: break;
    }
    return tr("Lossless quality. Preserves transparent backgrounds.");
}

void ExportDialog::choose(ExportTarget target)
{
    // Set before accept(), which emits finished: whoever waits for that signal reads choice()
    // next.
    choice_ = target;
    accept();
}

}  // namespace pexiltrove
