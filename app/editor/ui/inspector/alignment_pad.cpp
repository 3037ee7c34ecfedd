/*
 * Builds a three by three grid of small dot buttons and turns a click on one of them into an x and
 * a y, each -1, 0 or 1. The click goes out through the callback given at construction, and the
 * mark comes back in through setAlignment, which compares each cell with the position it is given.
 * Both directions depend on the same row-major index, row * 3 + column, into cells_.
 */
#include "editor/ui/inspector/alignment_pad.h"

#include "editor/ui/controls/selectable_button.h"
#include "theme/app_theme.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGridLayout>
#include <QPainter>

namespace pexiltrove {
namespace {

// Paints everything itself without calling the base class: the tint when checked, then the dot,
// then the focus ring last so that it lies on top.
class PadCell final : public SelectableButton {
public:
    explicit PadCell(const QString& name, QWidget* parent) : SelectableButton(parent)
    {
        setAccessibleName(name);
        setToolTip(name);
        setFixedSize(22, 22);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        if (isChecked()) {
            painter.setBrush(AppTheme::color(AppTheme::BlueTint));
            painter.drawRoundedRect(QRectF(rect()), 5, 5);
        }
        painter.setBrush(AppTheme::color(isChecked() ? AppTheme::BrandBlue : AppTheme::Muted));
        painter.drawEllipse(QRectF(rect()).center(), 2.5, 2.5);
        if (hasFocus()) AppTheme::paintFocusRing(painter, QRectF(rect()), 5);
    }
};

}  // namespace

// The table is indexed by column first, while cells_ is row first: cellName(2, 0) gives "Align
// right top", and that cell sits at index 2. Both arguments index the table directly, so they must
// be 0 to 2.
QString AlignmentPad::cellName(int column, int row)
{
    // Whole phrases, so that a language can order the words its own way.
    static const char* const names[3][3] = {
        {QT_TRANSLATE_NOOP("AlignmentPad", "Align left top"), QT_TRANSLATE_NOOP("AlignmentPad", "Align left middle"),
         QT_TRANSLATE_NOOP("AlignmentPad", "Align left bottom")},
        {QT_TRANSLATE_NOOP("AlignmentPad", "Align center top"), QT_TRANSLATE_NOOP("AlignmentPad", "Align center middle"),
         QT_TRANSLATE_NOOP("AlignmentPad", "Align center bottom")},
        {QT_TRANSLATE_NOOP("AlignmentPad", "Align right top"), QT_TRANSLATE_NOOP("AlignmentPad", "Align right middle"),
         QT_TRANSLATE_NOOP("AlignmentPad", "Align right bottom")},
    };
    // QT_TRANSLATE_NOOP just marks the phrases for extraction; the lookup happens here, on each
    // call, and has to use the same context name.
    return QCoreApplication::translate("AlignmentPad", names[column][row]);
}

AlignmentPad::AlignmentPad(std::function<void(double x, double y)> onPicked, QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            auto* cell = new PadCell(cellName(column, row), this);
            grid->addWidget(cell, row, column);
            cells_[std::size_t(row * 3 + column)] = cell;
            // Subtracting 1 turns grid positions into anchors: the top right cell, column 2 and
            // row 0, reports (1, -1). Each cell holds its own copy of onPicked, which must not be
            // empty, since calling an empty std::function throws.
            QObject::connect(cell, &QAbstractButton::clicked, this,
                             [onPicked, column, row] { onPicked(double(column - 1), double(row - 1)); });
        }
    }
}

void AlignmentPad::setAlignment(double x, double y)
{
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Exact comparison works because -1, 0 and 1 have exact double values; an x of 0.5
            // equals none of them and clears all nine. setChecked does not emit clicked, so
            // marking a cell never calls onPicked.
            cells_[std::size_t(row * 3 + column)]->setChecked(x == column - 1 && y == row - 1);
        }
    }
}

}  // namespace pexiltrove
