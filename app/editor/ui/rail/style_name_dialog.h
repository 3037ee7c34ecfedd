#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace pexiltrove {

// "Save style": asks for a new style's name (offering "Style N+1" after `count`
// styles) over `parent`, and hands the name over when the user saves.
void askStyleName(QWidget* parent, qsizetype count, std::function<void(const QString& name)> save);

}  // namespace pexiltrove
