#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace pexiltrove {

// A titled white card grouping the controls of one topic: the heading row
// (semi-bold title, then an optional trailing control), an optional Muted
// description, and the controls one below the other.
class StudioSection final : public QFrame {
public:
    explicit StudioSection(const QString& title, const QString& description = {}, QWidget* trailing = nullptr,
                           QWidget* parent = nullptr);

    // Adds a control (or a row of them) under the heading.
    void add(QWidget* child);
    [[nodiscard]] QString title() const { return title_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString title_;
    QVBoxLayout* children_ = nullptr;
};

// Small Muted text, wrapped: the notes and descriptions of the inspector.
QLabel* mutedNote(const QString& text, QWidget* parent = nullptr);

// A small button with a Material icon, named for screen readers and in its
// tooltip: it fits the narrowest inspector in any language.
QToolButton* iconButton(const char* icon, const QString& name);

}  // namespace pexiltrove
