#pragma once

#include "editor/ui/canvas/style_choice.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>

namespace pexiltrove {

struct ObjectKind;

// Below the picture while drawing or with objects picked up: the colours,
// and what the kind in hand says it shows (stroke widths, text sizes, a
// fill, a cover, its own toggles, a slider for what it sizes).
class StyleBar final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(StyleBar)

public:
    explicit StyleBar(QWidget* parent);

    // What `kind` shows, as `shown` has it; nothing is reported back.
    void showFor(const ObjectKind& kind, const StyleChoice& shown);

    // A choice the user made, and a slider held and let go (the choices
    // between are one step to undo).
    std::function<void(const StyleChoice&)> onChoice;
    std::function<void()> onBeginChoosing;
    std::function<void()> onEndChoosing;
    // The colour the chooser starts from.
    std::function<QRgb()> shownColour;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void choose(const StyleChoice& choice)
    {
        if (onChoice) onChoice(choice);
    }
    bool showing_ = false;
};

}  // namespace pexiltrove
