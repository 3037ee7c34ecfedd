/*
 * Lays out the editor page and carries state between the cubit and the views. The toolbar is on
 * top, the status bar at the bottom, and between them the preset rail, the palette strip over the
 * canvas, and the inspector. Each state the cubit reports goes through setState to the parts,
 * while edits travel back through the callbacks and hooks set in the constructor. The page's width
 * picks a layout; a hidden rail or strip is left out of state updates and catches up in
 * applyLayout when it returns. The document name is kept from the start but sent to the window
 * only from the first show on.
 */
#include "editor/ui/editor_page.h"

#include "app_media/show_in_folder.h"
#include "editor/state/editor_page_cubit.h"
#include "editor/state/editor_styles.h"
#include "editor/state/style_shelf.h"
#include "editor/ui/canvas/annotation_layer.h"
#include "editor/ui/controls/accessible_role.h"
#include "editor/ui/canvas/editor_canvas.h"
#include "editor/ui/editor_commands.h"
#include "editor/ui/inspector/editor_inspector.h"
#include "editor/ui/palette_strip.h"
#include "editor/ui/rail/preset_rail.h"
#include "editor/ui/status_bar.h"
#include "editor/ui/toolbar.h"
#include "theme/app_theme.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCoroTask>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pexiltrove {
namespace {

// The inspector with the hairline on its left, at the width the body allows.
class InspectorColumn final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Paints only the leftmost pixel column. The layout's left margin of 1 keeps the inspector off
    // it, so the inspector is one pixel narrower than the column's fixed width.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, 1, height()), AppTheme::color(AppTheme::Hairline));
    }
};

// Both parameters are taken by value, so the coroutine holds its own copies while it is suspended,
// whatever happens to the page. Failures end here, since the caller drops the task and could not
// catch them.
QCoro::Task<> setTitle(DesktopWindowController controller, std::optional<QString> name)
{
    try {
        co_await controller.setDocumentName(std::move(name));
    } catch (const std::exception& error) {
        // A title that did not change is no reason to bother the user.
        qWarning("Could not set the window title: %s", error.what());
    }
}

}  // namespace

EditorPage::EditorPage(EditorPageCubit& editor, DesktopWindowController windowController, QWidget* parent)
    : QWidget(parent), editor_(editor), windowController_(std::move(windowController))
{
    // Comes before the accessible name and description, as setting those can already make Qt
    // create the page's interface, which would then keep the default role.
    useAccessibleRole<EditorPage, QAccessible::Pane>();
    // Holds the focus when no control does, so the window's keys work from the start.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Editor"));
    setAccessibleDescription(
        tr("F6 moves between the toolbar, the style library, the preview, the inspector and the status bar."));
    // Made before the views, because the toolbar takes the commands and the rail and canvas take
    // their actions. The two callbacks that need the canvas are filled in once it exists.
    commands_ = std::make_unique<EditorCommands>(editor, this);
    EditorActions& actions = commands_->actions();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    toolbar_ = new Toolbar(*commands_, this);
    column->addWidget(toolbar_);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    rail_ = new PresetRail(editor, actions, this);
    body->addWidget(rail_);
    auto* centre = new QVBoxLayout;
    centre->setSpacing(0);
    strip_ = new PaletteStrip(editor, this);
    centre->addWidget(strip_);
    canvas_ = new EditorCanvas(actions, this);
    canvas_->setSettingsSink(&editor);
    canvas_->onAnnotationsChanged = [&editor](Annotations next) { editor.setAnnotations(std::move(next)); };
    canvas_->onPickShot = [&editor](int index) { editor.shots().select(index); };
    commands_->onCrop = [this] { canvas_->setCropping(true); };
    commands_->selectedArea = [this, &editor]() -> QRectF {
        // One box picked up (a rectangle, a highlight or a redaction): its text alone.
        const Selection& picked = canvas_->annotationLayer()->selection();
        const AnnotationsHandle& objects = editor.state().annotations;
        // The selection lives in the annotation layer and the objects in the editor's state, so an
        // index may lie past the end: with two objects, index 2 gives an empty rectangle instead
        // of a bad read.
        if (picked.size() != 1 || !objects || picked.front() >= objects->size()) return {};
        const Annotation& box = (*objects)[picked.front()];
        const bool boxed = box.kind == Annotation::Kind::Rect || box.kind == Annotation::Kind::Highlight;
        return boxed ? box.rect : QRectF();
    };
    canvas_->onManyDropped = [this](const QStringList& paths) { commands_->applyToImages(paths); };
    centre->addWidget(canvas_, 1);
    body->addLayout(centre, 1);
    inspectorColumn_ = new InspectorColumn(this);
    auto* inspectorLayout = new QHBoxLayout(inspectorColumn_);
    inspectorLayout->setContentsMargins(1, 0, 0, 0);
    // The inspector gets functions rather than values here and in the hooks below, so each call
    // reads the editor's state of that moment.
    inspector_ = new EditorInspector(editor, [&editor] { return editor.state().settings; }, inspectorColumn_);
    inspector_->setEditorHooks(
        [&editor] { return editor.state().image; },
        [&editor] { return editor.state().pictureSource ? editor.state().pictureSource->name : QString(); },
        [&actions] { actions.choosePicture(); }, [this] { canvas_->setCropping(true); }, [&editor] { return editor.burnedImage(); });
    inspector_->setObjectHooks([&editor](Annotations next) { editor.setAnnotations(std::move(next)); },
                               [this](std::optional<std::size_t> index) { canvas_->annotationLayer()->select(index); });
    inspector_->setShotHooks(
        [&editor] {
            auto adding = editor.shots().addImage();
            (void)adding;
        },
        [&editor](int index) { editor.shots().select(index); }, [&editor](int from, int to) { editor.shots().move(from, to); },
        [&editor](int index) { editor.shots().remove(index); });
    inspectorLayout->addWidget(inspector_);
    body->addWidget(inspectorColumn_);
    column->addLayout(body, 1);

    status_ = new StatusBar(this);
    status_->onShowInFolder = [](const QString& file) { showInFolder(file); };
    column->addWidget(status_);

    for (const auto& [key, step] : {std::pair{QKeySequence(Qt::Key_F6), 1}, std::pair{QKeySequence(Qt::SHIFT | Qt::Key_F6), -1}}) {
        auto* region = new QAction(this);
        region->setShortcut(key);
        region->setShortcutContext(Qt::WindowShortcut);
        connect(region, &QAction::triggered, this, [this, step = step] { focusRegion(step); });
        addAction(region);
    }

    // Focus moved by arrows or F6 brings its control into view, as Tab does.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The signal covers the whole application: focus that is lost, or goes to a widget outside
        // the page, is ignored.
        if (!now || !isAncestorOf(now)) return;
        for (QWidget* up = now->parentWidget(); up && up != this; up = up->parentWidget()) {
            // Only the innermost scroll area around the control is scrolled, with 8 pixels kept
            // free above and below it.
            if (auto* list = qobject_cast<QScrollArea*>(up)) {
                list->ensureWidgetVisible(now, 0, 8);
                return;
            }
        }
    });

    // The order matters: the layout decides which of the rail and the strip setState feeds, and
    // the stored name keeps that first call from seeing a change.
    applyLayout(pexiltrove::bodyLayout(width()));
    documentName_ = documentName(editor.state());
    setState(editor.state());
    subscription_ = editor.listen([this](const EditorPageState& state) { setState(state); });
    if (EditorStyles* styles = editor.styles()) {
        rail_->setStyles(styles->shelf().state());
        stylesFollowed_ = styles->shelf().listen([this](const StyleShelfState& state) { rail_->setStyles(state); });
    }
}

EditorPage::~EditorPage() = default;

// Finds the region that holds the focus, then walks from it in the direction of step, past regions
// with nothing to focus, and wraps round at the ends.
void EditorPage::focusRegion(int step)
{
    std::vector<QWidget*> regions{toolbar_};
    // The rail and the strip share the second place, so there are five regions in either layout.
    regions.push_back(layout_.rail ? static_cast<QWidget*>(rail_) : strip_);
    regions.insert(regions.end(), {canvas_, inspectorColumn_, status_});
    const auto takes = [this](QWidget* widget) {
        return widget->isVisibleTo(this) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
    };
    // The first control of a region in Tab order; the region itself when it takes the focus.
    const auto first = [&takes](QWidget* region) -> QWidget* {
        // The focus chain is a ring that also passes through widgets outside the region, hence the
        // ancestor test; coming back to the region ends the search.
        for (QWidget* widget = region->nextInFocusChain(); widget != region; widget = widget->nextInFocusChain()) {
            if (region->isAncestorOf(widget) && takes(widget)) return widget;
        }
        return takes(region) ? region : nullptr;
    };
    const QWidget* focused = QApplication::focusWidget();
    int current = -1;
    for (int i = 0; i < int(regions.size()); ++i) {
        if (focused && (regions[std::size_t(i)] == focused || regions[std::size_t(i)]->isAncestorOf(focused))) current = i;
    }
    const int count = int(regions.size());
    for (int tried = 1; tried <= count; ++tried) {
        // With five regions, F6 from the last one gives (4 + 1 + 10) % 5 = 0, the toolbar. With no
        // region focused, F6 starts at (-1 + 1 + 10) % 5 = 0 and Shift+F6 at (0 - 1 + 10) % 5 = 4,
        // the status bar. Adding count * 2 keeps the sum from going negative, where % would give a
        // negative index. The last try lands on the current region itself.
        const int index = ((current < 0 ? (step > 0 ? -1 : 0) : current) + step * tried + count * 2) % count;
        if (QWidget* target = first(regions[std::size_t(index)])) {
            target->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

void EditorPage::setState(const EditorPageState& state)
{
    commands_->setState(state);
    toolbar_->setState(state);
    if (layout_.rail) rail_->setState(state);
    if (layout_.paletteStrip) strip_->setState(state);
    canvas_->setState(state);
    inspector_->setSettings(state.settings);
    inspector_->setObjects(state.annotations);
    ShotsShown shots{.images = {}, .edited = state.shotIndex};
    for (const Shot& shot : state.shots) shots.images.push_back(shot.image);
    inspector_->setShots(shots);
    status_->setState(state);
    // While a command runs the rail, the strip and the inspector take no pointer input.
    for (QWidget* part : {static_cast<QWidget*>(rail_), static_cast<QWidget*>(strip_), inspectorColumn_}) {
        // Unlike disabling the parts, this leaves the keyboard focus where it is.
        part->setAttribute(Qt::WA_TransparentForMouseEvents, state.busy);
    }
    std::optional<QString> name = documentName(state);
    if (name != documentName_) {
        documentName_ = name;
        // Before the first show the name is only stored; showEvent sends the latest one.
        if (shown_) sendDocumentName(std::move(name));
    }
}

void EditorPage::applyLayout(const BodyLayout& layout)
{
    // Each resize comes through here, so an unchanged layout stops at once. layoutApplied_ lets
    // the first call through even if the layout equals the initial layout_.
    if (layoutApplied_ && layout == layout_) return;
    // Read before layout_ is overwritten. On the first call the rail counts as shown, because the
    // constructor runs setState for the whole page right after.
    const bool railShown = !layoutApplied_ || layout_.rail;
    layout_ = layout;
    layoutApplied_ = true;
    rail_->setVisible(layout.rail);
    strip_->setVisible(layout.paletteStrip);
    inspectorColumn_->setFixedWidth(layout.inspectorWidth);
    // A part that was hidden missed the states meanwhile.
    if (layout.rail && !railShown) rail_->setState(editor_.state());
    // Unlike the rail, the strip gets the state on each change of layout that shows it, even if it
    // was visible before.
    if (layout.paletteStrip) strip_->setState(editor_.state());
}

void EditorPage::showEvent(QShowEvent*)
{
    // A widget can be shown many times; only the first show takes the focus and sends the name, so
    // a later one does not pull the focus from a control.
    if (shown_) return;
    shown_ = true;
    setFocus(Qt::OtherFocusReason);
    sendDocumentName(documentName_);
}

void EditorPage::resizeEvent(QResizeEvent*)
{
    applyLayout(pexiltrove::bodyLayout(width()));
}

void EditorPage::sendDocumentName(std::optional<QString> name) const
{
    // A QCoro task starts when called and runs on after its handle is dropped, so nothing waits
    // for the title here.
    auto sending = setTitle(windowController_, std::move(name));
    (void)sending;
}

}  // namespace pexiltrove
