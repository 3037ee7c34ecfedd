/*
 * Shows a small card for the image in use and keeps it in step with the editor's state. The
 * constructor builds the widgets once and leaves the card hidden. From then on setState() decides
 * whether it shows, fills in the name and pixel size, and has coverThumbnail() redraw the picture
 * when the image handle differs from the one kept in image_.
 */
#include "editor/ui/rail/source_card.h"

#include "theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pexiltrove {
namespace {

// The source image covering a 38 × 38 square, corners rounded 5.
QPixmap coverThumbnail(const DecodedImage& image, double ratio)
{
    constexpr int kSide = 38;
    QPixmap pixmap(QSize(kSide, kSide) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, kSide, kSide), 5, 5);
    painter.setClipPath(rounded);
    const QSizeF source(image.size());
    // The shorter side fills the square and the longer one hangs over. A 1600 × 900 image gets 38
    // / 900 ≈ 0.042, so it covers about 67.6 × 38 and is drawn from x ≈ -14.8, cut evenly left and
    // right by the clip.
    const double scale = kSide / std::min(source.width(), source.height());
    const QSizeF covered = source * scale;
    const QImage& level = image.levelFor(scale * ratio);
    painter.drawImage(QRectF(QPointF((kSide - covered.width()) / 2, (kSide - covered.height()) / 2), covered), level);
    return pixmap;
}

}  // namespace

SourceCard::SourceCard(std::function<void()> onReplace, QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("source-card"));
    // The rule selects by object name because QLabel is a QFrame too: a rule for the type would
    // put the border around the labels as well.
    setStyleSheet(QStringLiteral("#source-card { background: %1; border: 1px solid %2; border-radius: 10px; }")
                      .arg(AppTheme::color(AppTheme::White).name(), AppTheme::color(AppTheme::Hairline).name()));
    auto* card = new QVBoxLayout(this);
    card->setContentsMargins(12, 10, 12, 12);
    card->setSpacing(8);
    card->addWidget(AppTheme::label(tr("SOURCE IMAGE"), AppTheme::Type::Eyebrow, AppTheme::Muted, this));
    auto* row = new QHBoxLayout;
    row->setSpacing(9);
    thumbnail_ = new QLabel(this);
    thumbnail_->setFixedSize(38, 38);
    row->addWidget(thumbnail_);
    auto* words = new QVBoxLayout;
    words->setSpacing(2);
    name_ = AppTheme::label(QString(), AppTheme::Type::SmallLabel, AppTheme::Ink, this);
    name_->setObjectName(QStringLiteral("source-name"));
    size_ = AppTheme::label(QString(), AppTheme::Type::Fine, AppTheme::Muted, this);
    size_->setObjectName(QStringLiteral("source-size"));
    words->addWidget(name_);
    words->addWidget(size_);
    row->addLayout(words, 1);
    card->addLayout(row);
    replace_ = new QPushButton(tr("Replace image"), this);
    connect(replace_, &QPushButton::clicked, this, [onReplace = std::move(onReplace)] { onReplace(); });
    card->addWidget(replace_);
    hide();
}

void SourceCard::setState(const EditorPageState& state)
{
    setVisible(bool(state.source) && bool(state.image));
    // Comes before the early return, so the button follows `busy` even while the card is hidden.
    replace_->setEnabled(!state.busy);
    if (!state.source || !state.image) return;
    name_->setText(name_->fontMetrics().elidedText(state.source->name, Qt::ElideRight, 120));
    name_->setToolTip(state.source->name);
    size_->setText(QStringLiteral("%1 × %2").arg(state.image->width()).arg(state.image->height()));
    // A state change that keeps the image refreshes only the texts; the scaled picture is reused.
    if (state.image != image_) thumbnail_->setPixmap(coverThumbnail(*state.image, devicePixelRatioF()));
    image_ = state.image;
}

}  // namespace pexiltrove
