/*
 * Lays out the top bar and ties its buttons to the editor's QActions. The actions are the single
 * source of truth: bind() sends a click to the action and copies its enabled state back, so a
 * button and the menu entry for the same command cannot disagree. The EditorCommands object is
 * used only while the constructor runs; the connections hold on to the actions themselves. After
 * that setState() has just the document title to update.
 */
#include "editor/ui/toolbar.h"

#include "editor/ui/controls/elided_label.h"
#include "editor/ui/editor_commands.h"
#include "editor/ui/page_view_state.h"
#include "theme/app_theme.h"
#include "theme/brand_mark.h"

#include <QAction>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace pexiltrove {
namespace {

QWidget* hairline(int height, QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setFixedSize(1, height);
    // A plain QWidget does not paint its palette's window colour unless it is told to fill its
    // background.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, AppTheme::color(AppTheme::Hairline));
    line->setPalette(palette);
    return line;
}

// A button that runs `action` and takes input exactly when it is enabled.
void bind(QAbstractButton* button, QAction* action)
{
    // The changed signal reports later changes only, so the present state has to be copied once by
    // hand. The button is the connection's context object, which ends the connection when the
    // button is deleted.
    button->setEnabled(action->isEnabled());
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
}

QString iconOf(Command command)
{
    return QString::fromLatin1(commandRow(command).icon);
}

QToolButton* iconButton(const EditorCommands& commands, Command command, QWidget* parent)
{
    QAction* action = commands.action(command);
    auto* button = new QToolButton(parent);
    button->setIcon(AppTheme::icon(iconOf(command), AppTheme::color(AppTheme::Ink), 20));
    button->setIconSize({20, 20});
    button->setFixedSize(34, 34);
    button->setToolTip(action->toolTip());
    button->setAccessibleName(action->text());
    button->setCursor(Qt::PointingHandCursor);
    bind(button, action);
    // Undo and Redo name what they would change.
    QObject::connect(action, &QAction::changed, button, [button, action] {
        button->setToolTip(action->toolTip());
        button->setAccessibleName(action->text());
    });
    return button;
}

}  // namespace

Toolbar::Toolbar(const EditorCommands& commands, QWidget* parent) : QWidget(parent)
{
    setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(this);
    // The one pixel at the bottom keeps the row clear of the hairline that paintEvent() draws
    // there.
    row->setContentsMargins(20, 0, 20, 1);
    row->setSpacing(10);

    row->addWidget(new BrandWordmark(this));
    row->addSpacing(6);
    row->addWidget(hairline(25, this));
    row->addSpacing(6);

    auto* heading = new QVBoxLayout;
    heading->setSpacing(1);
    heading->addStretch();
    title_ = new ElidedLabel(this);
    title_->setFont(AppTheme::font(AppTheme::Type::ControlLabel));
    title_->setForegroundRole(QPalette::WindowText);
    title_->setAccessibleName(tr("Document title"));
    heading->addWidget(title_);
    heading->addWidget(AppTheme::label(tr("IMAGE STUDIO"), AppTheme::Type::Badge, AppTheme::Muted, this));
    heading->addStretch();
    // The heading takes all the spare width, which pushes the buttons to the right end. The
    // stretches above and below its two lines centre them in the bar's height.
    row->addLayout(heading, 1);

    import_ = new QPushButton(AppTheme::icon(iconOf(Command::ImportImage), AppTheme::color(AppTheme::Ink), 16),
                              commandButtonText(commandRow(Command::ImportImage)), this);
    import_->setCursor(Qt::PointingHandCursor);
    bind(import_, commands.action(Command::ImportImage));
    row->addWidget(import_);

    options_ = new QToolButton(this);
    options_->setIcon(AppTheme::icon(QStringLiteral("expand_more"), AppTheme::color(AppTheme::Ink), 20));
    options_->setIconSize({20, 20});
    options_->setFixedSize(34, 34);
    options_->setToolTip(tr("Image and project options"));
    options_->setAccessibleName(tr("Image and project options"));
    // The button has no click of its own: pressing it opens the menu at once.
    options_->setPopupMode(QToolButton::InstantPopup);
    // The icon is already an arrow, so the style's own menu indicator is hidden.
    options_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    options_->setCursor(Qt::PointingHandCursor);
    auto* menu = new QMenu(options_);
    // The button under a popup gets no leave event: it would keep its hover tint.
    connect(menu, &QMenu::aboutToHide, options_, [this] {
        // The hover flag is set from where the pointer really is. If the menu closes with the
        // pointer still on the button, the tint stays, otherwise it goes.
        options_->setAttribute(Qt::WA_UnderMouse, options_->rect().contains(options_->mapFromGlobal(QCursor::pos())));
        options_->update();
    });
    using C = Command;
    // The order of this list is the order of the entries. They are the shared actions, so their
    // text and enabled state need no upkeep here.
    for (C command : {C::CopyImage, C::Paste, C::Screenshot, C::OpenProject, C::ImportStyle, C::Batch, C::Sample}) {
        menu->addAction(commands.action(command));
    }
    // Looked at once, during construction: making the action visible later does not add the
    // submenu.
    if (commands.action(C::SaveStyle)->isVisible()) menu->addMenu(commands.stylesMenu(menu));
    menu->addSeparator();
    menu->addAction(commands.action(C::Reset));
    options_->setMenu(menu);
    // The menu's entries are enabled by the same rule as the button.
    QAction* paste = commands.action(C::Paste);
    options_->setEnabled(paste->isEnabled());
    QObject::connect(paste, &QAction::changed, options_, [this, paste] { options_->setEnabled(paste->isEnabled()); });
    row->addWidget(options_);

    row->addWidget(hairline(23, this));
    undo_ = iconButton(commands, Command::Undo, this);
    redo_ = iconButton(commands, Command::Redo, this);
    save_ = iconButton(commands, Command::SaveProject, this);
    row->addWidget(undo_);
    row->addWidget(redo_);
    row->addWidget(save_);
    row->addSpacing(4);

    // Disabled, the button turns grey: its icon takes the grey's text colour.
    export_ = new QPushButton(AppTheme::icon(iconOf(Command::ExportImage), AppTheme::color(AppTheme::White), 16,
                                             AppTheme::color(AppTheme::Muted)),
                              commandButtonText(commandRow(Command::ExportImage)), this);
    export_->setProperty("variant", "filled");
    export_->setCursor(Qt::PointingHandCursor);
    bind(export_, commands.action(Command::ExportImage));
    row->addWidget(export_);
}

void Toolbar::setState(const EditorPageState& state)
{
    const QString title = documentTitle(state);
    // An unchanged title leaves the label alone, so frequent state changes cause no needless
    // repaint.
    if (title_->text() == title) return;
    title_->setText(title);
    // The full title, for when the label has to shorten it.
    title_->setToolTip(title);
}

void Toolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), AppTheme::color(AppTheme::White));
    // The last row of pixels, y = height() - 1: in a bar 60 high that would be row 59.
    painter.fillRect(QRect(0, height() - 1, width(), 1), AppTheme::color(AppTheme::Hairline));
}

}  // namespace pexiltrove
