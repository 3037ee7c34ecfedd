/*
 * Shows one checkable button per tool and reports the tool picked, by click or by key, through
 * onTool. The buttons, shortcuts and key list come from the same rows, which are the select tool
 * followed by the table of object kinds, so a new kind turns up in each of them. Picking does not
 * change the strip's state beyond the clicked button; the owner answers with setTool() to settle
 * the marks. flow() rearranges the existing buttons when the available height changes.
 */
#include "editor/ui/canvas/tool_strip.h"

#include "editor/objects/object_kind.h"
#include "editor/ui/canvas/pill.h"

#include <QAction>
#include <QGridLayout>
#include <QKeySequence>
#include <QToolButton>

namespace pexiltrove {

namespace {

// One tool as the strip needs it; an empty `tool` is the select tool.
struct Row {
    ToolStrip::Tool tool;
    const char* icon;
    QString name;
    Qt::Key key;
};

// Built afresh at each call, with names in the language installed at that moment.
std::vector<Row> rows()
{
    std::vector<Row> all{{std::nullopt, "near_me", ToolStrip::tr("Select"), Qt::Key_V}};
    for (const ObjectKind* kind : objectKinds()) all.push_back({kind->kind, kind->icon, translatedKindText(kind->toolName), kind->toolKey});
    return all;
}

}  // namespace

ToolStrip::ToolStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tool-strip"));
    setAccessibleName(tr("Drawing tools"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setSpacing(2);
    for (const Row& row : rows()) {
        const QString tip = QStringLiteral("%1 (%2)").arg(row.name, QKeySequence(row.key).toString(QKeySequence::NativeText));
        auto* button = iconButton(QString::fromLatin1(row.icon), tip, this);
        button->setObjectName(QStringLiteral("tool-") + QString::fromLatin1(row.icon));
        button->setAccessibleName(row.name);
        button->setCheckable(true);
        // Select starts in hand, being the row without a kind.
        button->setChecked(!row.tool);
        connect(button, &QToolButton::clicked, this, [this, tool = row.tool] {
            if (onTool) onTool(tool);
        });
        buttons_.emplace_back(row.tool, button);
    }
    // The buttons are not in the grid yet. This first call places them, in one column, since
    // columns_ is still 0 and differs from any result.
    flow(QWIDGETSIZE_MAX);
}

void ToolStrip::setTool(Tool tool)
{
    // Two empty optionals compare equal, so an empty tool marks Select. Every button is set, which
    // also restores one that a second click had unchecked.
    for (const auto& [own, button] : buttons_) button->setChecked(own == tool);
}

// The actions belong to `owner`, but the connections end with the strip. An empty `enabled` means
// no restriction; otherwise it is asked at each key press.
void ToolStrip::addKeysTo(QWidget* owner, std::function<bool()> enabled)
{
    for (const Row& row : rows()) {
        auto* key = new QAction(row.name, owner);
        key->setShortcut(QKeySequence(row.key));
        key->setShortcutContext(Qt::WindowShortcut);
        connect(key, &QAction::triggered, this, [this, enabled, tool = row.tool] {
            if (enabled && !enabled()) return;
            if (onTool) onTool(tool);
        });
        owner->addAction(key);
    }
}

void ToolStrip::flow(int height)
{
    if (buttons_.empty()) return;
    auto* grid = static_cast<QGridLayout*>(layout());
    const QMargins margins = grid->contentsMargins();
    // The first button's height stands for that of the others.
    const int step = buttons_.front().second->sizeHint().height() + grid->spacing();
    const int count = int(buttons_.size());
    // The last button has no gap below it, hence the spacing added back. With a step of 30,
    // margins of 8 and a spacing of 2, a height of 200 fits 186 / 30 = 6. At least one is assumed,
    // so the division below holds for tiny heights.
    const int fit = std::max(1, (height - margins.top() - margins.bottom() + grid->spacing()) / std::max(step, 1));
    const int columns = (count + fit - 1) / fit;
    if (columns == columns_) return;
    columns_ = columns;
    // Spreads the buttons evenly instead of filling the first column: ten buttons with room for
    // six make two columns of five.
    const int perColumn = (count + columns - 1) / columns;
    // Taken out of their old cells first; the buttons themselves remain children of the strip.
    for (const auto& [tool, button] : buttons_) grid->removeWidget(button);
    // Fills column by column: with five to a column, button 7 lands in row 2 of column 1, counted
    // from 0.
    for (int i = 0; i < count; ++i) grid->addWidget(buttons_[std::size_t(i)].second, i % perColumn, i / perColumn);
    grid->invalidate();
    // The layout is brought up to date now so that adjustSize() works from the new arrangement.
    grid->activate();
    adjustSize();
}

std::vector<std::pair<ToolStrip::Tool, int>> ToolStrip::keys()
{
    std::vector<std::pair<Tool, int>> all;
    for (const Row& row : rows()) all.emplace_back(row.tool, int(row.key));
    return all;
}

QString ToolStrip::keysMarkdown()
{
    // Select is written by hand because the table of kinds does not hold it. Names stay
    // untranslated and keys are in portable form, so the text is the same in every language.
    QString table = QStringLiteral("| Key | Tool |\n|---|---|\n| V | Select |\n");
    for (const ObjectKind* kind : objectKinds()) {
        table += QStringLiteral("| %1 | %2 |\n").arg(QKeySequence(kind->toolKey).toString(QKeySequence::PortableText), QLatin1String(kind->toolName));
    }
    return table;
}

void ToolStrip::paintEvent(QPaintEvent*)
{
    paintPill(this, AppTheme::White);
}

}  // namespace pexiltrove
