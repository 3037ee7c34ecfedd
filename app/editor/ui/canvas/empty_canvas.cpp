#include "editor/ui/canvas/empty_canvas.h"

#include "app_core/file_kinds.h"
#include "theme/app_theme.h"
#include "theme/brand_mark.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QVBoxLayout>

namespace pexiltrove {
namespace {

// The brand icon at 106 on a soft radial glow of Blue tint.
class GlowingIcon final : public QWidget {
public:
    static constexpr int kSide = 106;
    static constexpr int kGlow = 220;

    explicit GlowingIcon(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(kGlow, kGlow * 3 / 4);
        auto* icon = new BrandIcon(kSide, this);
        icon->move((width() - icon->width()) / 2, (height() - icon->height()) / 2);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QPointF centre(width() / 2.0, height() / 2.0);
        QRadialGradient glow(centre, width() / 2.0);
        QColor tint = AppTheme::color(AppTheme::BlueTint);
        glow.setColorAt(0.0, tint);
        tint.setAlpha(0);
        glow.setColorAt(1.0, tint);
        painter.fillRect(rect(), glow);
    }
};


}  // namespace

EmptyCanvas::EmptyCanvas(std::function<void()> onChoose, std::function<void()> onSample, QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("empty-canvas"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);

    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(new GlowingIcon(column), 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    layout->addWidget(AppTheme::label(QStringLiteral("Make every image\nworth sharing."), 30, QFont::ExtraBold, AppTheme::Ink, column));
    layout->addSpacing(12);
    layout->addWidget(AppTheme::label(QStringLiteral("Drop a screenshot or photo to get started."), 14, QFont::Normal, AppTheme::Muted, column));
    layout->addSpacing(24);

    choose_ = new QPushButton(AppTheme::icon(QStringLiteral("add"), AppTheme::color(AppTheme::White)),
                              QStringLiteral("Choose an image"), column);
    choose_->setProperty("variant", QStringLiteral("filled"));
    choose_->setCursor(Qt::PointingHandCursor);
    layout->addWidget(choose_, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    sample_ = new QPushButton(QStringLiteral("Explore with a sample"), column);
    sample_->setProperty("variant", QStringLiteral("text"));
    sample_->setCursor(Qt::PointingHandCursor);
    layout->addWidget(sample_, 0, Qt::AlignHCenter);
    layout->addSpacing(22);
    layout->addWidget(AppTheme::label(FileKinds::imagesAccepted(), 11, QFont::Medium, AppTheme::Muted, column));
    layout->addStretch(1);
    setWidget(column);
    column->setAutoFillBackground(false);  // setWidget turned it on: the stage shows through

    connect(choose_, &QPushButton::clicked, this, [onChoose = std::move(onChoose)] { onChoose(); });
    connect(sample_, &QPushButton::clicked, this, [onSample = std::move(onSample)] { onSample(); });
}

}  // namespace pexiltrove
