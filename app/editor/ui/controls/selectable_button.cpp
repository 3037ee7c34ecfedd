/*
 * Gives painted buttons arrow-key movement and a screen reader's view of them. The first
 * constructor installs an accessibility factory, which wraps a SelectableButton in an adapter that
 * reads role, name and checked state live from the button. The adapter's press action and the
 * Return and Enter keys both end in click(), so listeners to clicked() need not tell them apart.
 * Arrow keys choose a target by geometry among the direct siblings and move only the focus.
 */
#include "editor/ui/controls/selectable_button.h"

#include <QAccessibleWidget>
#include <QKeyEvent>

#include <cmath>
#include <limits>

namespace pexiltrove {
namespace {

// A choice as a screen reader reads it: its role, its name, whether it is
// checked, and the press that chooses it.
class SelectableButtonAccessible final : public QAccessibleWidget {
public:
    explicit SelectableButtonAccessible(SelectableButton* button)
        : QAccessibleWidget(button, button->accessibleRole())
    {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    // Read each time: the interface may be made before a subclass sets its role.
    QAccessible::Role role() const override { return button()->accessibleRole(); }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }
    QString text(QAccessible::Text kind) const override
    {
        // A button with no accessible name of its own is read by its visible text.
        if (kind == QAccessible::Name && button()->accessibleName().isEmpty()) return button()->text();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && button()->isEnabled()) button()->click();
    }

private:
    [[nodiscard]] SelectableButton* button() const { return static_cast<SelectableButton*>(widget()); }
};

QAccessibleInterface* selectableButtonAccessible(const QString&, QObject* object)
{
    if (auto* button = dynamic_cast<SelectableButton*>(object)) return new SelectableButtonAccessible(button);
    return nullptr;
}

}  // namespace

SelectableButton::SelectableButton(QWidget* parent) : QAbstractButton(parent)
{
    // The static's initialiser runs once, so many buttons still register a single factory.
    static const bool installed = [] {
        QAccessible::installFactory(&selectableButtonAccessible);
        return true;
    }();
    (void)installed;
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

// Scores the centres of visible, enabled siblings and keeps the lowest. For Key_Right, one 100 to
// the right and level scores 100, while one 60 right and 30 down scores 60 + 2 * 30 = 120 and
// loses. On a tie the first found stays.
SelectableButton* SelectableButton::neighbour(int key) const
{
    if (!parentWidget()) return nullptr;
    const QPointF here = QRectF(geometry()).center();
    SelectableButton* best = nullptr;
    double bestScore = std::numeric_limits<double>::max();
    for (auto* other : parentWidget()->findChildren<SelectableButton*>(Qt::FindDirectChildrenOnly)) {
        if (other == this || !other->isVisible() || !other->isEnabled()) continue;
        const QPointF there = QRectF(other->geometry()).center();
        const double dx = there.x() - here.x();
        const double dy = there.y() - here.y();
        // Distance along the arrow counts once, across it twice: the next in
        // the row or column wins over a diagonal one.
        double along = 0;
        double across = 0;
        switch (key) {
        case Qt::Key_Left: along = -dx, across = dy; break;
        case Qt::Key_Right: along = dx, across = dy; break;
        case Qt::Key_Up: along = -dy, across = dx; break;
        case Qt::Key_Down: along = dy, across = dx; break;
        default: return nullptr;
        }
        // Drops buttons behind or level with this one. Centres fall on half pixels, so the margin
        // also ignores an offset of 0.5 between buttons whose sizes differ by one pixel.
        if (along <= 0.5) continue;
        const double score = along + 2 * std::abs(across);
        if (score < bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

void SelectableButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // At the edge the key is still consumed, so neither the base class nor a parent moves
        // something else with it.
        if (SelectableButton* next = neighbour(event->key())) next->setFocus(Qt::TabFocusReason);
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

}  // namespace pexiltrove
