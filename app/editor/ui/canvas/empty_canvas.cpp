/*
 * Lays out the start screen as one column inside a scroll area: a painted glow behind the icon, a
 * heading, a hint, two buttons and the accepted file kinds. The whole column is built once in the
 * constructor, with nothing to refresh afterwards. Control leaves through the two callbacks handed
 * in, each run by its button's click.
 */
#include "editor/ui/canvas/empty_canvas.h"

#include "app_core/file_kinds.h"
#include "theme/app_theme.h"
#include "theme/brand_mark.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QVBoxLayout>

namespace pexiltrove {
namespace {

// The brand icon at 106 on a soft radial glow of Brand blue, fading out
// within the widget (so that it never ends in an edge).
class GlowingIcon final : public QWidget {
public:
    static constexpr int kSide = 106;
    static constexpr int kGlowWidth = 240;
    static constexpr int kGlowHeight = 150;

    explicit GlowingIcon(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(kGlowWidth, kGlowHeight);
        auto* icon = new BrandIcon(kSide, this);
        // Offsets come from the icon's actual size, not kSide, so it stays centred whatever size
        // it takes. At 106 square it would sit at (67, 22).
        icon->move((width() - icon->width()) / 2, (height() - icon->height()) / 2);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(width() / 2.0, height() / 2.0);
        // An ellipse: the gradient drawn in a circle, then squeezed to the widget's shape.
        painter.translate(centre);
        // The scale is 150 / 240 = 0.625, so the circle of radius 120 reaches 75 up and down,
        // exactly the half height. Moving the origin to the centre first keeps the squeeze
        // symmetrical.
        painter.scale(1.0, double(height()) / width());
        QRadialGradient glow(QPointF(0, 0), width() / 2.0);
        QColor tint = AppTheme::color(AppTheme::BrandBlue);
        tint.setAlpha(46);
        glow.setColorAt(0.0, tint);
        tint.setAlpha(20);
        glow.setColorAt(0.55, tint);
        tint.setAlpha(0);
        glow.setColorAt(1.0, tint);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(QPointF(0, 0), width() / 2.0, width() / 2.0);
    }
};

// Centres the lines of text inside the label, which the two-line heading needs; the layout's own
// alignment only places the label as a whole. Returns its argument so that calls can nest.
QLabel* centred(QLabel* label)
{
    label->setAlignment(Qt::AlignHCenter);
    return label;
}


}  // namespace

EmptyCanvas::EmptyCanvas(std::function<void()> onChoose, std::function<void()> onSample, QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("empty-canvas"));
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    // Lets the column grow with the viewport, so the equal stretches at its top and bottom can
    // centre the content.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);

    // Needs no parent here: setWidget below hands it to the scroll area, which then owns it.
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(24, 12, 24, 12);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(new GlowingIcon(column), 0, Qt::AlignHCenter);
    layout->addSpacing(4);
    layout->addWidget(centred(AppTheme::label(tr("Make every image\nworth sharing."),
                                              AppTheme::Type::Display, AppTheme::Ink, column)),
                      0, Qt::AlignHCenter);
    layout->addSpacing(10);
    layout->addWidget(centred(AppTheme::label(tr("Drop a screenshot or photo to get started."), AppTheme::Type::Lead,
                                              AppTheme::Muted, column)),
                      0, Qt::AlignHCenter);
    layout->addSpacing(20);

    choose_ = new QPushButton(AppTheme::icon(QStringLiteral("add"), AppTheme::color(AppTheme::White)),
                              tr("Choose an image"), column);
    choose_->setProperty("variant", QStringLiteral("filled"));
    choose_->setCursor(Qt::PointingHandCursor);
    layout->addWidget(choose_, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    sample_ = new QPushButton(tr("Explore with a sample"), column);
    sample_->setProperty("variant", QStringLiteral("text"));
    sample_->setCursor(Qt::PointingHandCursor);
    layout->addWidget(sample_, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addWidget(centred(AppTheme::label(FileKinds::imagesAccepted(),
                                              AppTheme::Type::FieldLabel, AppTheme::Muted, column)), 0,
                      Qt::AlignHCenter);
    layout->addStretch(1);
    setWidget(column);
    column->setAutoFillBackground(false);  // setWidget turned it on: the stage shows through

    // Both callbacks are called unchecked, so neither may be empty: calling an empty std::function
    // throws.
    connect(choose_, &QPushButton::clicked, this, [onChoose = std::move(onChoose)] { onChoose(); });
    connect(sample_, &QPushButton::clicked, this, [onSample = std::move(onSample)] { onSample(); });
}

}  // namespace pexiltrove
