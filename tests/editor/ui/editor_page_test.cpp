#include "editor/model/style_presets.h"
#include "editor/ui/canvas/canvas_stage.h"
#include "editor/ui/canvas/editor_canvas.h"
#include "editor/ui/controls/elided_label.h"
#include "editor/state/style_shelf.h"
#include "editor/ui/editor_commands.h"
#include "editor/ui/editor_page.h"
#include "editor/ui/inspector/editor_inspector.h"
#include "editor/ui/palette_strip.h"
#include "editor/ui/rail/preset_rail.h"
#include "editor/ui/status_bar.h"
#include "editor/ui/toolbar.h"
#include "support/editor_fixture.h"
#include "theme/app_theme.h"

#include <QAccessible>
#include <QAction>
#include <QSlider>
#include <QDialog>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace pexiltrove {
namespace {

// Compared with QImage::pixel(), which returns the alpha in the top byte, so the FF has to be part
// of the constant.
constexpr QRgb kHairline = 0xFFE0E6F0;

// Returns the first visible top-level dialog, or null when there is none. Top-level widgets are
// searched because a dialog is a window of its own even when it has a parent. Tests use the null
// both to show that nothing opened and to wait until a dialog has closed.
QDialog* visibleDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

// Owns the page and the messenger it talks through. The page is not built in SetUp, so a test can
// first choose the size, paste an image or give the cubit a style shelf.
class EditorPageTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // Stands at the other end of the window channel: it notes the argument of each call and
        // answers with success. It must be set before showPage(), as the page sends its first
        // title when shown.
        messenger.setHandler(QStringLiteral("app.pexiltrove/window"), [this](const MethodCall& call) -> MethodReply {
            titles.append(call.argument.toString());
            return MethodSuccess{};
        });
    }

    void TearDown() override
    {
        // A test that stops early at a failed ASSERT can leave a paste waiting at the gate;
        // opening it lets that paste go on before the page and the fixture are taken down.
        if (media->pasteGate) media->pasteGate->open();
        // The page was built on *cubit, so it is destroyed before the base fixture tears down.
        page.reset();
        EditorFixture::TearDown();
    }

    // The default width of 1320 is above the 1120 switch, so the preset rail is shown and the
    // palette strip hidden; tests of the strip pass a smaller width.
    void showPage(QSize size = {1320, 850})
    {
        page = std::make_unique<EditorPage>(
            *cubit, DesktopWindowController(MethodChannel(messenger, QStringLiteral("app.pexiltrove/window"))));
        page->resize(size);
        page->show();
        // An ASSERT needs a void function and returns from this helper alone, which is why the
        // page is left in a member and not returned.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }

    void paste(const QString& name, QSize size = {40, 30})
    {
        media->clipboard = ImageSource{.name = name, .bytes = testimages::encoded(size)};
        await(cubit->paste());
    }

    // Starts a paste that stays busy until the gate opens.
    void holdBusy()
    {
        // The gate has to exist before paste() is called, or the paste would run through without
        // stopping.
        media->pasteGate = std::make_shared<Gate>();
        // Awaiting this task here would never end, because the test itself opens the gate later
        // on.
        auto pasting = cubit->paste();
        (void)pasting;
        ASSERT_TRUE(state().busy);
    }

    // Sends the keys to the focused widget, or to the page when nothing has the focus, so a test
    // about focus must set it first. The one processEvents() call delivers what is already queued;
    // results that take longer need qWaitFor.
    void press(QKeySequence keys) const
    {
        QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : page.get(), keys);
        QCoreApplication::processEvents();
    }

    // Paints the page into an image whose pixels the tests address with widget coordinates, which
    // takes one image pixel for each logical pixel.
    [[nodiscard]] QImage shot() const { return page->grab().toImage(); }

    // Declared before the page: members are destroyed in reverse order, so the messenger outlives
    // the page that sends through it.
    Messenger messenger;
    // The titles in the order they were sent; the count matters as much as the text, since it
    // shows that nothing was sent twice.
    QStringList titles;
    std::unique_ptr<EditorPage> page;
};

TEST_F(EditorPageTest, NoImage_TitleUntitled_SaveAndExportDisabled_TheirKeysDoNothing)
{
    showPage();
    Toolbar& toolbar = *page->toolbar();
    EXPECT_EQ(toolbar.title()->text(), "Untitled composition");
    EXPECT_TRUE(toolbar.importButton()->isEnabled());
    EXPECT_TRUE(toolbar.optionsButton()->isEnabled());
    EXPECT_FALSE(toolbar.saveButton()->isEnabled());
    EXPECT_FALSE(toolbar.exportButton()->isEnabled());
    EXPECT_FALSE(toolbar.undoButton()->isEnabled());
    EXPECT_FALSE(toolbar.redoButton()->isEnabled());

    // Grey buttons alone do not prove that the shortcuts are off, so the keys are pressed too and
    // must leave no saved file and no dialog.
    press(QKeySequence(Qt::CTRL | Qt::Key_S));
    press(QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_TRUE(media->saved.empty());
    EXPECT_EQ(visibleDialog(), nullptr) << "no export dialog";
}

TEST_F(EditorPageTest, Busy_DisablesEveryControl_BlocksPointerInput_KeysAreNoOps)
{
    showPage();
    paste(QStringLiteral("shot.png"));
    // Makes one undo step. Without it undo would be disabled for want of history, and the checks
    // below would not show that being busy disables it.
    cubit->update(withWidth(1200));
    holdBusy();

    Toolbar& toolbar = *page->toolbar();
    for (QWidget* control : std::initializer_list<QWidget*>{toolbar.importButton(), toolbar.optionsButton(),
                                                            toolbar.undoButton(), toolbar.redoButton(),
                                                            toolbar.saveButton(), toolbar.exportButton()}) {
        EXPECT_FALSE(control->isEnabled()) << control->accessibleName().toStdString();
    }
    // These parts are checked for letting the mouse through instead of for being disabled. The
    // cast gives the list one element type, as the three pointers have different classes.
    for (QWidget* part : {static_cast<QWidget*>(page->rail()), static_cast<QWidget*>(page->paletteStrip()),
                          page->inspectorColumn()}) {
        EXPECT_TRUE(part->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    // Undo would take the width back from 1200 and tile 7 would change the colours, so unchanged
    // settings show that neither had an effect.
    const EditorSettings before = state().settings;
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QTest::mouseClick(page->rail()->tile(7), Qt::LeftButton);
    EXPECT_EQ(state().settings, before);

    // Once the paste ends, the controls must come back by themselves; the undo button is enabled
    // again because the width step is still in the history.
    media->pasteGate->open();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !state().busy; }));
    EXPECT_TRUE(toolbar.undoButton()->isEnabled());
    EXPECT_FALSE(page->inspectorColumn()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(EditorPageTest, TitleDropsOnlyTheLastExtension)
{
    showPage();
    // The second name has two dots: cutting at the last one gives "archive.tar", while cutting at
    // the first would give "archive".
    for (const auto& [name, title] : {std::pair{"Clipboard.png", "Clipboard"}, std::pair{"archive.tar.gz", "archive.tar"}}) {
        paste(QString::fromUtf8(name));
        EXPECT_EQ(page->toolbar()->title()->text(), title);
    }
}

TEST_F(EditorPageTest, WindowTitle_SentWhenShownAndWhenTheNameChanges_Only)
{
    showPage();
    // The first title may arrive after the page is exposed, so it is waited for. With no image it
    // is the application's own title.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !titles.isEmpty(); }));
    EXPECT_EQ(titles, QStringList{"Pexiltrove — Image Studio"});

    paste(QStringLiteral("first.png"));
    EXPECT_EQ(titles.size(), 2);
    EXPECT_EQ(titles.last(), "first — Pexiltrove");

    cubit->update(withWidth(1000));
    // The picture differs in size but has the same name, so this is a real change of image that
    // still must not send a title.
    paste(QStringLiteral("first.png"), {20, 20});
    EXPECT_EQ(titles.size(), 2) << "a settings change and the same name again send nothing";

    paste(QStringLiteral("second.jpg"));
    EXPECT_EQ(titles.last(), "second — Pexiltrove");
    EXPECT_EQ(titles.size(), 3);
}

TEST_F(EditorPageTest, BodySwitchesRailAndStripAt1120_InspectorWidthAt1000)
{
    showPage();
    // Widths on both sides of each switch: 1120 keeps the rail and 1119 swaps it for the strip,
    // 1000 keeps the inspector at 320 and 999 narrows it to 296. One page is resized through them
    // in turn, so the layout has to follow live.
    const struct {
        int width;
        bool rail;
        int inspector;
    } cases[] = {{1320, true, 320}, {1120, true, 320}, {1119, false, 320}, {1000, false, 320}, {999, false, 296}};
    for (const auto& c : cases) {
        page->resize(c.width, 850);
        QCoreApplication::processEvents();
        EXPECT_EQ(page->rail()->isVisible(), c.rail) << c.width;
        EXPECT_EQ(page->paletteStrip()->isVisible(), !c.rail) << c.width;
        EXPECT_EQ(page->inspectorColumn()->width(), c.inspector) << c.width;
    }
    // Back to a width where the strip and the wide inspector show together, as the checks below
    // need both.
    page->resize(1000, 850);
    QCoreApplication::processEvents();
    const QImage image = shot();
    // The column's left edge, 100 pixels down, in the page's coordinates, because the image covers
    // the whole page.
    const QPoint inspectorLeft = page->inspectorColumn()->mapTo(page.get(), QPoint(0, 100));
    EXPECT_EQ(image.pixel(inspectorLeft), kHairline) << "a hairline on the inspector's left";
    EXPECT_EQ(page->paletteStrip()->height(), PaletteStrip::kHeight);
    // QRect::bottom() is the last row inside the rectangle, so the canvas starts one row after it,
    // with no gap and no overlap.
    EXPECT_EQ(page->canvas()->geometry().top(), page->paletteStrip()->geometry().bottom() + 1);
}

TEST_F(EditorPageTest, ToolbarAndStatusBar_SizesAndColours)
{
    showPage();
    const QImage image = shot();
    EXPECT_EQ(page->toolbar()->height(), Toolbar::kHeight);
    // The samples at x 600 count on no control or text being painted there at the default page
    // width.
    EXPECT_EQ(image.pixel(600, 10), AppTheme::White);
    EXPECT_EQ(image.pixel(600, Toolbar::kHeight - 1), kHairline);
    const QRect status = page->statusBar()->geometry();
    EXPECT_GE(status.height(), StatusBar::kMinimumHeight);
    // The last row of the page is height() - 1, again because bottom() is inclusive.
    EXPECT_EQ(status.bottom(), page->height() - 1);
    EXPECT_EQ(image.pixel(600, status.top()), kHairline);
    EXPECT_EQ(image.pixel(600, status.top() + 5), AppTheme::White);

    EXPECT_EQ(page->toolbar()->undoButton()->toolTip(), "Undo (Ctrl+Z)");
    EXPECT_EQ(page->toolbar()->redoButton()->toolTip(), "Redo (Ctrl+Shift+Z)");
    EXPECT_EQ(page->toolbar()->saveButton()->toolTip(), "Save project (Ctrl+S)");
    EXPECT_EQ(page->toolbar()->optionsButton()->toolTip(), "Image and project options");
    // A change of padding alone gives the history step its name, which the tooltip and the menu
    // entry then carry.
    cubit->update(state().settings.copyWith({.padding = 0.2}));
    EXPECT_EQ(page->toolbar()->undoButton()->toolTip(), "Undo Padding (Ctrl+Z)");
    EXPECT_EQ(page->commands().action(Command::Undo)->text(), "Undo Padding") << "the Edit menu's entry";
    // Undo moves the named step to the redo side: the undo button falls back to its plain tooltip
    // and the redo button takes the name.
    cubit->undo();
    EXPECT_EQ(page->toolbar()->undoButton()->toolTip(), "Undo (Ctrl+Z)");
    EXPECT_EQ(page->toolbar()->redoButton()->toolTip(), "Redo Padding (Ctrl+Shift+Z)");

    QStringList entries;
    for (QAction* action : page->toolbar()->optionsButton()->menu()->actions()) {
        // Hidden actions are skipped, so the list is what a user would see; a dash stands for each
        // separator to check the grouping too.
        if (action->isVisible()) entries.append(action->isSeparator() ? QStringLiteral("—") : action->text());
    }
    EXPECT_EQ(entries, (QStringList{"Copy image", "Paste image", "Take screenshot…", "Open project…", "Apply to images…", "Open sample image", "—",
                           "Reset all styling"})) << "no styles without a shelf";
}

TEST_F(EditorPageTest, OptionsMenuRunsItsCommands)
{
    showPage();
    const EditorCommands& commands = page->commands();
    commands.action(Command::Sample)->trigger();
    // The sample loads after trigger() has returned, so the source can be read only once the image
    // is there.
    ASSERT_TRUE(QTest::qWaitFor([this] { return bool(state().image); }));
    EXPECT_TRUE(state().source->name.endsWith("sample.png"));
    cubit->update(withWidth(1000));
    commands.action(Command::Reset)->trigger();
    EXPECT_EQ(state().settings, EditorSettings{});
    EXPECT_TRUE(state().canUndo) << "reset can be undone";
    media->clipboard = ImageSource{.name = QStringLiteral("pasted.png"), .bytes = testimages::encoded({10, 10})};
    commands.action(Command::Paste)->trigger();
    // Waits for the new name and not for an image, because the sample has already filled
    // state().image.
    ASSERT_TRUE(QTest::qWaitFor([this] { return state().source->name == "pasted.png"; }));
}

// The saved styles are reachable from a menu too (the options menu and the
// menu bar), however narrow the window: each applies from there.
TEST_F(EditorPageTest, TheStylesMenu_SavesAndListsTheStyles_AndAppliesOne)
{
    QTemporaryDir home;
    // On Linux Qt takes the user's data directory from this variable, so lookups made from here on
    // land in the temporary directory.
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    auto shelf = std::make_shared<StyleShelf>(home.filePath("styles"));
    // The shelf is what brings the styles into the options menu; without one that menu lists no
    // styles, as the test of the toolbar shows.
    cubit->setStyles(shelf);
    // At 960 the rail is hidden, which leaves the menu as the way to the styles.
    showPage({960, 700});
    paste(QStringLiteral("shot.png"));
    cubit->update(state().settings.copyWith({.padding = 0.25}));
    const EditorCommands& commands = page->commands();
    QMenu* styles = nullptr;
    for (QAction* action : page->toolbar()->optionsButton()->menu()->actions()) {
        if (action->menu() && action->menu()->objectName() == QStringLiteral("styles-menu")) styles = action->menu();
    }
    ASSERT_TRUE(styles) << "in the options menu";
    // Emits aboutToShow by hand so that the menu can bring its entries up to date without being
    // opened, then lists them. Call it before using styles->actions(), or the entries may be from
    // an earlier moment.
    const auto texts = [styles] {
        emit styles->aboutToShow();
        QStringList entries;
        for (QAction* action : styles->actions()) entries.append(action->isSeparator() ? QStringLiteral("—") : action->text());
        return entries;
    };
    EXPECT_EQ(texts(), (QStringList{"Save style…", "Import style…"}));

    // "Save style…" asks for a name, as the rail does.
    commands.action(Command::SaveStyle)->trigger();
    QInputDialog* asking = nullptr;
    // The assignment inside the condition keeps the dialog once it is found. trigger() has to
    // return while the dialog is still open, or the test could never fill in the name.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (asking = page->window()->findChild<QInputDialog*>("save-style-dialog")); }));
    asking->setTextValue(QStringLiteral("Roomy"));
    asking->accept();
    // Accepting the dialog starts the save but does not finish it, so the shelf is polled until
    // the entry is there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shelf->state().entries.size() == 1u; }, 5'000));
    EXPECT_EQ(texts(), (QStringList{"Save style…", "Import style…", "—", "Roomy"}));

    // Moves the padding away from the stored 0.25; otherwise applying the style would change
    // nothing and the last check would prove nothing.
    cubit->update(state().settings.copyWith({.padding = 0.05}));
    // The last entry is "Roomy", as the list just read confirms.
    styles->actions().last()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !state().busy; }, 5'000));
    EXPECT_DOUBLE_EQ(state().settings.padding, 0.25);
}

TEST_F(EditorPageTest, ErrorShowsUntilTheNextChange_ThenTheMessageReturns)
{
    showPage();
    paste(QStringLiteral("shot.png"));
    StatusBar& status = *page->statusBar();
    // Kept so that the very same message can be looked for after the error has gone.
    const QString message = status.messageLabel()->text();
    ASSERT_FALSE(message.isEmpty());

    // Makes the next paste fail. The command is triggered directly because the paste() helper
    // would await the cubit's own task.
    media->failure = std::make_exception_ptr(std::runtime_error("clipboard broke"));
    page->commands().action(Command::Paste)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return state().error.hasValue(); }));
    EXPECT_TRUE(status.errorLabel()->isVisible());
    EXPECT_FALSE(status.messageLabel()->isVisible());
    EXPECT_TRUE(status.errorLabel()->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(status.errorLabel()->wordWrap());
    const QImage icon = status.statusIcon()->grab().toImage();
    // One clearly red pixel is enough: red above 150 with blue below 90 leaves room for the
    // softened edges of the mark.
    bool red = false;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) red = red || (icon.pixelColor(x, y).red() > 150 && icon.pixelColor(x, y).blue() < 90);
    EXPECT_TRUE(red) << "the error mark is in the error colour";

    media->failure = nullptr;
    // An ordinary settings change clears the error; no new paste is needed. The width does not
    // appear in the message, so the old text must come back unchanged.
    cubit->update(withWidth(1300));
    EXPECT_FALSE(status.errorLabel()->isVisible());
    EXPECT_TRUE(status.messageLabel()->isVisible());
    EXPECT_EQ(status.messageLabel()->text(), message);
}

TEST_F(EditorPageTest, PaletteStrip_OutlinesByFirstColour_TapKeepsTheAngle)
{
    showPage({1100, 850});
    // A plain fill with the first colour of preset 7 but neither its gradient nor its angle: the
    // swatch must still be outlined, as the first colour alone decides.
    const EditorSettings solidMidnight = EditorSettings{}.copyWith({.colorA = 0xFF55556F, .gradient = false, .angle = 40});
    paste(QStringLiteral("shot.png"));
    cubit->update(solidMidnight);
    const auto& swatches = page->paletteStrip()->swatches();
    ASSERT_EQ(swatches.size(), kColorPresets.size());
    for (std::size_t i = 0; i < swatches.size(); ++i) EXPECT_EQ(swatches[i]->isChecked(), i == 7) << i;
    EXPECT_EQ(swatches[7]->toolTip(), "Midnight");

    // The tap brings in both colours and turns the gradient on, but leaves the angle of 40 set
    // above.
    QTest::mouseClick(swatches[2], Qt::LeftButton);
    const EditorSettings& now = state().settings;
    EXPECT_EQ(now.colorA, kColorPresets[2].colorA);
    EXPECT_EQ(now.colorB, kColorPresets[2].colorB);
    EXPECT_TRUE(now.gradient);
    EXPECT_FALSE(now.transparent);
    EXPECT_EQ(now.angle, 40) << "the strip keeps the angle";
    EXPECT_TRUE(swatches[2]->isChecked());

    const QImage image = swatches[2]->grab().toImage();
    // Sampled in the middle of the top edge, where a checked swatch draws its outline.
    EXPECT_EQ(image.pixel(PaletteSwatch::kSide / 2, 0), AppTheme::BrandBlue) << "the outline";
}

TEST_F(EditorPageTest, ShortcutsRunTheirCommands_WithTheStandardAlternates)
{
    showPage();
    paste(QStringLiteral("shot.png"));
    cubit->update(withWidth(1000));
    // Gives the keys a definite receiver inside the page; the shortcuts must work from there and
    // not just from the toolbar.
    page->canvas()->setFocus();
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(state().settings.width, EditorSettings{}.width);
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(state().settings.width, 1000);

    const QList<QKeySequence> redo = page->commands().action(Command::Redo)->shortcuts();
    // The first shortcut is the one QAction treats as its main one, so the alternates have to come
    // after it.
    EXPECT_EQ(redo.first(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // The standard redo keys differ between platforms, so Qt is asked for them instead of listing
    // them here.
    for (const QKeySequence& standard : QKeySequence::keyBindings(QKeySequence::Redo)) EXPECT_TRUE(redo.contains(standard));

    press(QKeySequence(Qt::CTRL | Qt::Key_E));
    QDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return (dialog = visibleDialog()) != nullptr; }));
    dialog->reject();
    ASSERT_TRUE(QTest::qWaitFor([] { return visibleDialog() == nullptr; }));
    // Shortcuts work in the active window. After the dialog closes the page must be active again,
    // or Ctrl+S would go nowhere.
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));

    // Answers the question of where to save, so it has to be set before the key is pressed.
    media->saveAnswer = QStringLiteral("/tmp/kept.pexiltrove");
    press(QKeySequence(Qt::CTRL | Qt::Key_S));
    ASSERT_TRUE(QTest::qWaitFor([this] { return media->saved.size() == 1; }));
    EXPECT_EQ(media->saved.front().extension, "pexiltrove");
}

}  // namespace
}  // namespace pexiltrove

namespace pexiltrove {
namespace {

// The keyboard alone: F6 between the regions, arrows inside a group (moving
// the focus, choosing nothing), the canvas's zoom keys.
TEST_F(EditorPageTest, Keyboard_F6VisitsTheRegions_ArrowsMoveInsideAGroup_TheCanvasZooms)
{
    paste(QStringLiteral("shot.png"));
    showPage();
    // QApplication::focusWidget() is null while no window is active, so every focus check below
    // depends on this.
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    // A known start for the round that F6 makes: toolbar, rail, canvas, inspector, status bar and
    // back to the toolbar.
    page->toolbar()->importButton()->setFocus();

    // True when the focus is on the region itself or on a widget inside it, so the test need not
    // know which child F6 picks.
    const auto focusedIn = [](QWidget* region) {
        QWidget* focused = QApplication::focusWidget();
        return focused && (focused == region || region->isAncestorOf(focused));
    };
    press(QKeySequence(Qt::Key_F6));
    EXPECT_TRUE(focusedIn(page->rail()));
    QWidget* firstTile = QApplication::focusWidget();
    // The tiles stand in two columns: Right goes from 0 to 1, Down from 1 to 3, Left from 3 to 2.
    // A second Left stays at 2 and does not wrap round to 1.
    press(QKeySequence(Qt::Key_Right));
    EXPECT_EQ(QApplication::focusWidget(), page->rail()->tile(1));
    press(QKeySequence(Qt::Key_Down));
    EXPECT_EQ(QApplication::focusWidget(), page->rail()->tile(3));
    press(QKeySequence(Qt::Key_Left));
    press(QKeySequence(Qt::Key_Left));  // the edge: the focus stays
    EXPECT_EQ(QApplication::focusWidget(), page->rail()->tile(2));
    EXPECT_EQ(state().settings, EditorSettings{}) << "moving chose nothing";
    press(QKeySequence(Qt::Key_Space));
    EXPECT_EQ(state().settings.colorA, kColorPresets[2].colorA) << "Space chose it";
    EXPECT_NE(firstTile, nullptr);

    press(QKeySequence(Qt::Key_F6));
    EXPECT_TRUE(focusedIn(page->canvas()));
    const double fit = page->canvas()->zoom();
    press(QKeySequence(Qt::Key_Plus));
    EXPECT_GT(page->canvas()->zoom(), fit);
    press(QKeySequence(Qt::Key_1));
    EXPECT_EQ(page->canvas()->viewport().readout(), QStringLiteral("100%"));
    // The fitted view is the identity transform, so 0 must return exactly to it, and the arrow
    // afterwards must move away from it.
    press(QKeySequence(Qt::Key_0));
    EXPECT_TRUE(page->canvas()->viewport().transform().isIdentity());
    press(QKeySequence(Qt::Key_Left));
    EXPECT_FALSE(page->canvas()->viewport().transform().isIdentity()) << "an arrow pans";

    press(QKeySequence(Qt::Key_F6));
    EXPECT_TRUE(focusedIn(page->inspectorColumn()));
    press(QKeySequence(Qt::Key_F6));
    EXPECT_EQ(QApplication::focusWidget(), page->statusBar());
    press(QKeySequence(Qt::Key_F6));
    EXPECT_TRUE(focusedIn(page->toolbar())) << "round again";
    press(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    EXPECT_EQ(QApplication::focusWidget(), page->statusBar()) << "and back";
}

// What a screen reader meets: choices as radio buttons that say whether they
// are chosen, a slider whose value it can set, the preview as an image with a
// description, and the status line as the status bar's name.
TEST_F(EditorPageTest, Accessibility_RolesStatesValuesAndDescriptions)
{
    paste(QStringLiteral("shot.png"));
    showPage();
    QAccessibleInterface* tile = QAccessible::queryAccessibleInterface(page->rail()->tile(0));
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->role(), QAccessible::RadioButton);
    EXPECT_EQ(tile->text(QAccessible::Name), QStringLiteral("Cobalt background"));
    // The default settings match the first preset, so tile 0 is checked before anything has been
    // chosen.
    EXPECT_TRUE(tile->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(page->rail()->tile(1))->state().checked);

    QSlider* padding = nullptr;
    // The inspector has several sliders; the accessible name picks the right one and is itself
    // part of what is tested.
    for (auto* slider : page->inspector()->findChildren<QSlider*>()) {
        if (slider->accessibleName() == QStringLiteral("Padding")) padding = slider;
    }
    ASSERT_TRUE(padding);
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(padding)->valueInterface();
    ASSERT_TRUE(value);
    // The accessible value is in percent while the setting is a fraction: 20 becomes 0.2. Setting
    // it must reach the cubit just as dragging would.
    value->setCurrentValue(20.0);
    EXPECT_DOUBLE_EQ(state().settings.padding, 0.2);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(padding)->text(QAccessible::Value), QStringLiteral("Padding 20%"));

    QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(page->canvas()->stage());
    EXPECT_EQ(preview->role(), QAccessible::Graphic);
    EXPECT_EQ(preview->text(QAccessible::Name), QStringLiteral("Preview"));
    EXPECT_TRUE(preview->text(QAccessible::Description).startsWith(QStringLiteral("shot.png on a 1600 × 1200 canvas")));
    // The padding set through the slider above must show up in the preview's description, so the
    // order of these checks matters.
    EXPECT_TRUE(preview->text(QAccessible::Description).contains(QStringLiteral("padding 20%")));

    EXPECT_EQ(QAccessible::queryAccessibleInterface(page->statusBar())->text(QAccessible::Name),
              QStringLiteral("shot.png · 40 × 30"));

    // Every control the keyboard reaches has a name.
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        // Leaves out widgets hidden at this width, such as the palette strip, and those that Tab
        // does not stop at.
        if (!widget->isVisibleTo(page.get()) || !(widget->focusPolicy() & Qt::TabFocus)) continue;
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        ASSERT_TRUE(control) << widget->metaObject()->className();
        EXPECT_FALSE(control->text(QAccessible::Name).isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
}

}  // namespace
}  // namespace pexiltrove
