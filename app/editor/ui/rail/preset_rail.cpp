/*
 * Draws the side column of looks and turns clicks, menu commands and drops into calls on the
 * settings sink and the editor actions. It keeps copies of the last editor state and the last list
 * of styles, and its tiles are worked out from those two. A new state updates check marks, colours
 * and the source card, while a new list of styles rebuilds the style tiles only when what they
 * show has changed. Both paths end by asking for thumbnails of the tiles in view, as do scrolling
 * and resizing. Style commands are handed over as closures that find a style by its path.
 */
#include "editor/ui/rail/preset_rail.h"

#include "editor/state/shot_cards.h"

#include "editor/ui/rail/style_name_dialog.h"

#include "app_core/file_kinds.h"
#include "editor/model/style_presets.h"
#include "editor/state/editor_actions.h"
#include "editor/state/settings_sink.h"
#include "editor/ui/rail/source_card.h"
#include "editor/ui/rail/thumbnail_cache.h"
#include "theme/app_theme.h"
#include "theme/brand_mark.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace pexiltrove {
namespace {

constexpr double kTileRatio = 0.94;  // width : height
// The gap and padding feed both the layouts and the sums in tileSize() and the constructor, so a
// margin changed in only one of these places would make the tiles miss their columns.
constexpr int kColumnGap = 10;
constexpr int kRowGap = 12;
constexpr int kSidePadding = 14;

// rebuildStyleTiles() casts the style grid's layout back to QGridLayout without a check, so this
// has to go on installing that type.
QGridLayout* tileGrid(QWidget* owner)
{
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kColumnGap);
    grid->setVerticalSpacing(kRowGap);
    return grid;
}

// Remote URLs are turned down because the import takes a local path. The dot is part of the
// comparison, so a name that merely ends in the extension's letters does not count.
bool isStyleFile(const QUrl& url)
{
    return url.isLocalFile() && url.toLocalFile().endsWith(QLatin1Char('.') + FileKinds::styleExtension(), Qt::CaseInsensitive);
}


}  // namespace

// Both colours have to match exactly and in order: a preset with its two colours swapped, or one
// channel off by one, gives no selection. The first match wins if two presets share their colours.
std::optional<int> selectedPreset(const EditorSettings& s)
{
    if (s.transparent || !s.gradient || BackdropKind(s.backdrop) != BackdropKind::Colours) return std::nullopt;
    for (std::size_t i = 0; i < kColorPresets.size(); ++i) {
        if (s.colorA == kColorPresets[i].colorA && s.colorB == kColorPresets[i].colorB) return int(i);
    }
    return std::nullopt;
}

// The callback reads both tile lists when it runs, not when it is made, so it also reaches style
// tiles rebuilt later.
PresetRail::PresetRail(SettingsSink& sink, EditorActions& actions, QWidget* parent)
    : QWidget(parent), sink_(sink), actions_(actions), thumbnails_(std::make_unique<ThumbnailCache>([this] {
          for (PresetTile* tile : tiles_) tile->update();
          for (StyleTile* tile : styleTiles_) tile->update();
      }))
{
    setObjectName(QStringLiteral("preset-rail"));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    // The right margin of 1 keeps the children off the hairline that paintEvent() draws in the
    // last pixel column. The same pixel is the "- 1" in the width sums.
    column->setContentsMargins(0, 16, 1, 12);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(kSidePadding, 0, kSidePadding, 0);
    header->setSpacing(8);
    const QColor blue = AppTheme::color(AppTheme::BrandBlue);
    header->addWidget(new BrandMark(19, blue, blue, this));
    header->addWidget(AppTheme::label(tr("Style library"), AppTheme::Type::SectionTitle, AppTheme::Ink, this), 1);
    column->addLayout(header);
    auto* subtitle = AppTheme::label(tr("Find your finishing touch."), AppTheme::Type::Caption, AppTheme::Muted, this);
    subtitle->setContentsMargins(kSidePadding, 4, kSidePadding, 10);
    column->addWidget(subtitle);

    list_ = new QScrollArea(this);
    list_->setObjectName(QStringLiteral("preset-list"));
    // The tiles take the focus, not the list around them.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setAccessibleName(tr("Style library"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setWidgetResizable(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_ = new QWidget;
    auto* sections = new QVBoxLayout(grid_);
    sections->setContentsMargins(kSidePadding, 2, kSidePadding, 8);
    sections->setSpacing(0);

    // The user's own styles first: hidden until the editor has them.
    stylesGroup_ = new QWidget(grid_);
    stylesGroup_->setObjectName(QStringLiteral("your-styles"));
    auto* group = new QVBoxLayout(stylesGroup_);
    group->setContentsMargins(0, 0, 0, 14);
    group->setSpacing(8);
    // A plain QBoxLayout, not a QHBoxLayout, because the direction may be turned to vertical
    // below.
    auto* groupHeader = new QBoxLayout(QBoxLayout::LeftToRight);
    groupHeader->setSpacing(6);
    QLabel* groupTitle = AppTheme::label(tr("Your styles"), AppTheme::Type::GroupTitle, AppTheme::Ink, stylesGroup_);
    groupHeader->addWidget(groupTitle, 1);
    saveStyle_ = new QPushButton(AppTheme::icon(QStringLiteral("add"), AppTheme::color(AppTheme::Ink), 14),
                                 tr("Save style…"), stylesGroup_);
    saveStyle_->setObjectName(QStringLiteral("save-style"));
    saveStyle_->setToolTip(tr("Save the current look as a style"));
    connect(saveStyle_, &QPushButton::clicked, this, [this] { askToSaveStyle(); });
    groupHeader->addWidget(saveStyle_);
    // Where the two do not fit side by side (a language with longer words),
    // the button goes under the title.
    const int room = kWidth - 1 - 2 * kSidePadding - list_->verticalScrollBar()->sizeHint().width();
    // With 216 wide, 1 for the hairline and 28 of padding, 187 is left before the scroll bar. If
    // that takes 14, a title of 80, the spacing of 6 and a button of 95 make 181, which is over
    // 173, so the button moves down.
    if (groupTitle->sizeHint().width() + groupHeader->spacing() + saveStyle_->sizeHint().width() > room) {
        groupHeader->setDirection(QBoxLayout::TopToBottom);
        groupHeader->setAlignment(saveStyle_, Qt::AlignLeading);
    }
    group->addLayout(groupHeader);
    stylesHint_ = AppTheme::label(tr("Save a look to use it again on any image. Drop a style file here to add it."),
                                  AppTheme::Type::Caption, AppTheme::Muted, stylesGroup_);
    stylesHint_->setWordWrap(true);
    group->addWidget(stylesHint_);
    styleGrid_ = new QWidget(stylesGroup_);
    tileGrid(styleGrid_);
    group->addWidget(styleGrid_);
    presetsCaption_ = AppTheme::label(tr("Presets"), AppTheme::Type::GroupTitle, AppTheme::Ink, grid_);
    presetsCaption_->setContentsMargins(0, 0, 0, 8);
    // The group's hidden flag doubles as the record that no styles have arrived yet: setStyles()
    // and dragEnterEvent() both test it.
    stylesGroup_->hide();
    presetsCaption_->hide();
    sections->addWidget(stylesGroup_);
    sections->addWidget(presetsCaption_);

    auto* presets = new QWidget(grid_);
    auto* grid = tileGrid(presets);
    sections->addWidget(presets);
    sections->addStretch(1);
    for (int i = 0; i < int(kColorPresets.size()); ++i) {
        auto* tile = new PresetTile(i, *thumbnails_, presets);
        // Two columns filled row by row: preset 5 lands in row 2, column 1.
        grid->addWidget(tile, i / 2, i % 2);
        // The preset is laid over the settings as they are at the click, since state_ is read
        // inside the lambda. Only the index is captured.
        connect(tile, &QAbstractButton::clicked, this, [this, i] {
            sink_.update(kColorPresets[std::size_t(i)].appliedTo(state_.settings));
        });
        tiles_.push_back(tile);
    }
    // The scroll area takes ownership of the widget, and wants its layout in place before this
    // call.
    list_->setWidget(grid_);
    // setWidget() switches this flag on, so it has to be cleared afterwards for the rail's own
    // white to show through.
    grid_->setAutoFillBackground(false);
    list_->viewport()->setAutoFillBackground(false);
    // Scrolling brings tiles into view that earlier requests left out.
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { requestThumbnails(); });
    column->addWidget(list_, 1);

    sourceCard_ = new SourceCard([this] { actions_.importImage(); }, this);
    auto* cardHolder = new QHBoxLayout;
    cardHolder->setContentsMargins(kSidePadding, 10, kSidePadding, 10);
    cardHolder->addWidget(sourceCard_);
    column->addLayout(cardHolder);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(kSidePadding, 6, kSidePadding, 0);
    footer->setSpacing(6);
    auto* lock = new QLabel(this);
    lock->setPixmap(AppTheme::icon(QStringLiteral("lock"), AppTheme::color(AppTheme::Muted), 12).pixmap(12, 12));
    footer->addWidget(lock);
    footer->addWidget(AppTheme::label(tr("Private by design"), AppTheme::Type::Small, AppTheme::Muted, this), 1);
    column->addLayout(footer);

    setAcceptDrops(true);
    // Takes the same path as every later state, and stays last because it uses the tiles, the list
    // and the source card made above.
    setState(EditorPageState{});
}

// Defined here, where ThumbnailCache is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
PresetRail::~PresetRail() = default;

QPushButton* PresetRail::replaceButton() const
{
    return sourceCard_->replaceButton();
}

void PresetRail::setState(const EditorPageState& state)
{
    // Stored before anything else, because updateStyleTiles() and requestThumbnails() read the
    // member and not the argument.
    state_ = state;
    const std::optional<int> selected = selectedPreset(state.settings);
    for (PresetTile* tile : tiles_) {
        // An empty optional equals no index, so every preset is unchecked when the composition
        // matches none.
        tile->setChecked(selected == tile->preset());
        tile->setShowsImage(bool(state.image));
    }
    sourceCard_->setState(state);
    updateStyleTiles();
    requestThumbnails();
}

void PresetRail::setStyles(const StyleShelfState& styles)
{
    // isHidden() tells whether the group itself was hidden. isVisible() would also be false while
    // the window is not on screen yet, and would force a rebuild on each call.
    const bool shown = !stylesGroup_->isHidden();
    // What the tiles show: the same files, names, problems and default keep the tiles as they are.
    const auto layout = [](const StyleShelfState& state) {
        QStringList lines{state.defaultFile};
        for (const auto& e : state.entries) lines.append(e.path + QLatin1Char('\n') + (e.style ? e.style->name : QString()) + QLatin1Char('\n') + e.problem);
        return lines;
    };
    // Has to be worked out before styles_ is overwritten. A style's settings are not compared, so
    // a style updated in place keeps its tile and only gets new colours, check mark and thumbnail.
    const bool same = shown && layout(styles) == layout(styles_);
    styles_ = styles;
    if (same) {
        updateStyleTiles();
        requestThumbnails();
        return;
    }
    stylesGroup_->show();
    presetsCaption_->show();
    rebuildStyleTiles();
    // Showing the group pushes the presets down, so the layout is run again and thumbnails are
    // asked for at the new positions. The handler ignores its event, which is why null will do.
    if (!shown) resizeEvent(nullptr);
}

void PresetRail::rebuildStyleTiles()
{
    // Rebuilt from the files each time: a handful of tiles, and the focus kept on the same style.
    const auto* focused = dynamic_cast<StyleTile*>(QApplication::focusWidget());
    const QString focusedPath = focused ? focused->path() : QString();
    // Deletion waits for the event loop, so a rebuild that starts inside a tile's own click or
    // drag does not destroy the tile while its handler is still running.
    for (StyleTile* tile : styleTiles_) tile->deleteLater();
    styleTiles_.clear();
    auto* grid = static_cast<QGridLayout*>(styleGrid_->layout());
    for (const StyleLibrary::Entry& entry : styles_.entries) {
        // An entry without a readable style is named after its file, up to the last dot:
        // "Dusk.v2.ext" shows as "Dusk.v2".
        const QString name = entry.style ? entry.style->name : QFileInfo(entry.path).completeBaseName();
        auto* tile = new StyleTile(entry.path, name, *thumbnails_, styleGrid_);
        tile->setFixedSize(tileSize());
        tile->setDamaged(entry.problem);
        // The default is kept as a bare file name, so only that part of the path is compared.
        tile->setDefault(QFileInfo(entry.path).fileName() == styles_.defaultFile);
        const int index = int(styleTiles_.size());
        // In the presets' columns, also when a row holds one tile.
        grid->addWidget(tile, index / 2, index % 2, Qt::AlignLeft | Qt::AlignTop);
        // The path is captured by value, because the entry belongs to styles_, which the next
        // setStyles() replaces.
        connect(tile, &QAbstractButton::clicked, this, [this, path = entry.path] { actions_.applyStyle(path); });
        tile->onMenu = [this, tile](QPoint at) { styleMenu(tile)->popup(at); };
        styleTiles_.push_back(tile);
        // A new child counts as hidden until it is shown, and requestThumbnails() at the end of
        // this method skips hidden tiles.
        tile->show();
        if (entry.path == focusedPath) tile->setFocus(Qt::OtherFocusReason);
    }
    // Without a minimum, an empty second column would shrink and a lone tile's row would not line
    // up with the presets.
    grid->setColumnMinimumWidth(0, tileSize().width());
    grid->setColumnMinimumWidth(1, tileSize().width());
    // The grid and the hint take turns: the hint stands in only while there are no styles.
    styleGrid_->setVisible(!styleTiles_.empty());
    stylesHint_->setVisible(styleTiles_.empty());
    // Tab goes through the saved styles before the presets, as they are shown.
    QWidget* previous = saveStyle_;
    for (StyleTile* tile : styleTiles_) {
        setTabOrder(previous, tile);
        previous = tile;
    }
    // Links the chain to the first preset. The presets were made in order and keep their own
    // sequence after it.
    setTabOrder(previous, tiles_.front());
    // New tiles have no check mark, colours or image flag of their own yet, so they get them from
    // the stored state here.
    updateStyleTiles();
    requestThumbnails();
}

// Brings each style tile in line with state_ and styles_ without making new ones. Tiles are
// matched to entries by path, and a tile whose entry is gone or unreadable is only unchecked.
void PresetRail::updateStyleTiles()
{
    for (StyleTile* tile : styleTiles_) {
        const StyleLibrary::Entry* entry = nullptr;
        for (const auto& e : styles_.entries) {
            if (e.path == tile->path()) entry = &e;
        }
        if (!entry || !entry->style) {
            tile->setChecked(false);
            continue;
        }
        const EditorSettings look = StyleCodec::applied(state_.settings, entry->style->settings);
        // A style is checked when applying it would change nothing. Two styles with the same look
        // are therefore both checked, and one changed setting that the style covers clears the
        // mark.
        tile->setChecked(look == state_.settings);
        tile->setShowsImage(bool(state_.image));
        const QColor a = QColor::fromRgba(QRgb(look.colorA));
        // Without a gradient both ends get the first colour, which makes the preview flat.
        tile->setColours(a, look.gradient ? QColor::fromRgba(QRgb(look.colorB)) : a);
    }
}

// Builds a fresh menu for the tile's present state. The rail owns it, and the next call deletes
// it, so a caller must not keep the pointer. An unreadable style gets only the move and delete
// commands.
QMenu* PresetRail::styleMenu(StyleTile* tile)
{
    delete menu_;
    menu_ = new QMenu(this);
    const QString path = tile->path();
    const StyleLibrary::Entry* entry = nullptr;
    for (const auto& e : styles_.entries) {
        if (e.path == path) entry = &e;
    }
    const bool readable = entry && entry->style;
    const QString name = tile->text();
    if (readable) {
        //: In a saved style's menu: give the current image this style.
        menu_->addAction(tr("Apply"), this, [this, path] { actions_.applyStyle(path); });
        menu_->addAction(tr("Rename…"), this, [this, path] { askToRename(path); });
        //: In a saved style's menu: the style takes the look the editor shows now.
        QAction* update = menu_->addAction(tr("Update to current look"), this, [this, path, name] {
            // The settings are copied when the command is chosen, not when the menu is built, so
            // the style takes the look shown at that moment.
            actions_.changeStyles([path, settings = state_.settings](StyleShelf& styles) { styles.update(path, settings); },
                                  tr("Style updated · %1").arg(name));
        });
        // Follows the save button, which code outside the rail can reach through
        // saveStyleButton(): when a look cannot be saved, it cannot update a style either.
        update->setEnabled(saveStyle_ && saveStyle_->isEnabled());
        menu_->addAction(tr("Duplicate"), this, [this, path, name] {
            actions_.changeStyles([path](StyleShelf& styles) { styles.duplicate(path); }, tr("Style duplicated · %1").arg(name));
        });
        //: In a saved style's menu: save the style as a file to share.
        menu_->addAction(tr("Export…"), this, [this, path] { actions_.exportStyle(path); });
        menu_->addSeparator();
        QAction* byDefault = menu_->addAction(tr("Use as default for new images"));
        byDefault->setCheckable(true);
        // Set before the signal is connected; the other way round, opening the menu of the default
        // style would already count as a change.
        byDefault->setChecked(tile->isDefault());
        connect(byDefault, &QAction::toggled, this, [this, path, name](bool on) {
            actions_.changeStyles([path, on](StyleShelf& styles) { styles.setDefault(on ? path : QString()); },
                                  on ? tr("New images start from “%1”").arg(name)
                                     : tr("New images keep the current look"));
        });
    }
    // The tile's position, fixed while the menu is built, gives the targets of both moves. With
    // three tiles the last has index 2, and 2 + 1 is not below 3, so "Move later" is disabled.
    const auto index = std::find(styleTiles_.begin(), styleTiles_.end(), tile) - styleTiles_.begin();
    //: In a saved style's menu: move it one place up the list.
    QAction* earlier = menu_->addAction(tr("Move earlier"), this, [this, path, index] {
        actions_.changeStyles([path, index](StyleShelf& styles) { styles.move(path, int(index) - 1); }, {});
    });
    earlier->setEnabled(index > 0);
    QAction* later = menu_->addAction(tr("Move later"), this, [this, path, index] {
        actions_.changeStyles([path, index](StyleShelf& styles) { styles.move(path, int(index) + 1); }, {});
    });
    later->setEnabled(index + 1 < qsizetype(styleTiles_.size()));
    menu_->addSeparator();
    menu_->addAction(tr("Delete…"), this, [this, path] { askToDelete(path); });
    return menu_;
}

void PresetRail::askToSaveStyle()
{
    askStyleName(window(), qsizetype(styles_.entries.size()), [this](const QString& name) { actions_.saveStyle(name); });
}

void PresetRail::askToRename(const QString& path)
{
    const StyleLibrary::Entry* entry = nullptr;
    for (const auto& e : styles_.entries) {
        if (e.path == path) entry = &e;
    }
    // The style may have gone or become unreadable since the menu was built; then no dialog opens.
    if (!entry || !entry->style) return;
    auto* dialog = new QInputDialog(window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    AppTheme::makeSmallDialog(dialog);
    dialog->setWindowTitle(tr("Rename style"));
    dialog->setLabelText(tr("New name:"));
    dialog->setOkButtonText(tr("Rename"));
    dialog->setTextValue(entry->style->name);
    // Sent only when the dialog is accepted. open() returns at once, so the lambda holds its own
    // copy of the path, and having the rail as context drops the connection if the rail goes
    // first.
    connect(dialog, &QInputDialog::textValueSelected, this, [this, path](const QString& name) {
        actions_.changeStyles([path, name](StyleShelf& styles) { styles.rename(path, name); },
                              tr("Style renamed · %1").arg(name.trimmed()));
    });
    dialog->open();
}

void PresetRail::askToDelete(const QString& path)
{
    const StyleLibrary::Entry* entry = nullptr;
    for (const auto& e : styles_.entries) {
        if (e.path == path) entry = &e;
    }
    // Damaged styles can be deleted too, and are then named by their full file name.
    const QString name = entry && entry->style ? entry->style->name : QFileInfo(path).fileName();
    auto* box = new QMessageBox(QMessageBox::Question, tr("Delete style"),
                                tr("Delete the style “%1”?").arg(name), QMessageBox::NoButton, window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    AppTheme::makeSmallDialog(box);
    box->setIconPixmap(AppTheme::icon(QStringLiteral("delete_outline"), AppTheme::color(AppTheme::Error), 40).pixmap(40));
    box->setInformativeText(tr("Its file goes to the trash, where you can get it back."));
    QPushButton* remove = box->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    box->addButton(QMessageBox::Cancel);
    // Enter cancels, so deleting takes a deliberate press of the other button.
    box->setDefaultButton(QMessageBox::Cancel);
    connect(remove, &QPushButton::clicked, this, [this, path, name] {
        actions_.changeStyles([path](StyleShelf& styles) { styles.remove(path); }, tr("Style deleted · %1").arg(name));
    });
    box->open();
}

// Gives an insertion place from 0 to the number of tiles, counted with the dragged tile still in
// the list. With tiles 88 wide and a gap of 10, the centres lie near x = 43 and x = 141, so a
// point at x = 60 in the first row gives 1. A point in the gap between two rows goes before the
// next row, and one below all tiles goes to the end.
int PresetRail::dropIndex(QPoint point) const
{
    // Before the first tile whose centre comes after the point, reading row by row.
    for (std::size_t i = 0; i < styleTiles_.size(); ++i) {
        const QRect box = styleTiles_[i]->geometry();
        const bool rowAfter = point.y() < box.top();
        const bool sameRowAfter = point.y() <= box.bottom() && point.x() < box.center().x();
        if (rowAfter || sameRowAfter) return int(i);
    }
    return int(styleTiles_.size());
}

void PresetRail::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    const bool tile = data->hasFormat(QString::fromLatin1(StyleTile::kDragFormat)) && !stylesGroup_->isHidden();
    // Kept in a variable because both iterators have to come from the same list, and urls()
    // returns a new one each time.
    const QList<QUrl> urls = data->urls();
    const bool files = !stylesGroup_->isHidden() && std::any_of(urls.begin(), urls.end(), isStyleFile);
    if (tile || files) event->acceptProposedAction();
}

// The contents were checked on entry and do not change during a drag, so any position over the
// rail will do.
void PresetRail::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void PresetRail::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    // Checked before the URLs, so a dragged tile is moved within the list and not imported as a
    // file.
    if (data->hasFormat(QString::fromLatin1(StyleTile::kDragFormat))) {
        const QString path = QString::fromUtf8(data->data(QString::fromLatin1(StyleTile::kDragFormat)));
        // Tile geometry is relative to the style grid, so the drop point is converted to its
        // coordinates first.
        int index = dropIndex(styleGrid_->mapFrom(this, event->position().toPoint()));
        // Its own place counts once: dropping after itself moves it one less.
        for (std::size_t i = 0; i < styleTiles_.size(); ++i) {
            // With A, B and C, dropping A just after B gives 2. A stands at 0, before that, so the
            // index becomes 1 and the order B, A, C. Dropping A on either side of itself gives 0
            // and leaves the order alone.
            if (styleTiles_[i]->path() == path && int(i) < index) --index;
        }
        actions_.changeStyles([path, index](StyleShelf& styles) { styles.move(path, index); }, {});
        event->acceptProposedAction();
        return;
    }
    QStringList paths;
    for (const QUrl& url : data->urls()) {
        if (isStyleFile(url)) paths.append(url.toLocalFile());
    }
    // A drop may mix style files with others; the others are skipped, and with no style file at
    // all the event is left unaccepted.
    if (paths.isEmpty()) return;
    // All the files go in one change, so there is one message for the whole drop.
    actions_.changeStyles([paths](StyleShelf& styles) {
        for (const QString& path : paths) styles.importFile(path);
    }, paths.size() == 1 ? tr("Style added · %1").arg(QFileInfo(paths.front()).fileName())
                         : tr("%n styles added", "", int(paths.size())));
    event->acceptProposedAction();
}

// Collects the looks of the tiles in view, saved styles first, and hands them to the cache as one
// request. It relies on current tile positions, so the layout has to be up to date before the
// call.
void PresetRail::requestThumbnails()
{
    if (!state_.image || tiles_.empty()) return;
    // Only the tiles the list shows are worth a render.
    const QRect shown(QPoint(0, list_->verticalScrollBar()->value()), list_->viewport()->size());
    const auto visible = [&](const LookTile* tile) {
        return QRect(tile->mapTo(grid_, QPoint(0, 0)), tile->size()).intersects(shown) && !tile->isHidden();
    };
    std::vector<ThumbnailCache::Look> looks;
    for (const StyleTile* tile : styleTiles_) {
        const StyleLibrary::Entry* entry = nullptr;
        for (const auto& e : styles_.entries) {
            if (e.path == tile->path()) entry = &e;
        }
        if (!entry || !entry->style || !visible(tile)) continue;
        // The style is laid over the current settings just as in updateStyleTiles(), so the
        // preview and the check mark are based on the same look.
        looks.push_back({tile->key(), ThumbnailCache::thumbnailSettings(StyleCodec::applied(state_.settings, entry->style->settings))});
    }
    for (const PresetTile* tile : tiles_) {
        if (visible(tile)) looks.push_back({tile->key(), ThumbnailCache::thumbnailSettings(state_.settings, tile->preset())});
    }
    if (looks.empty()) return;
    // One size serves all looks, because tileSize() gives preset and style tiles the same size and
    // previewArea() is shared by both.
    const QSize size = tiles_.front()->previewArea().size().toSize();
    thumbnails_->request(state_.image, size, devicePixelRatioF(), std::move(looks), state_.annotations,
                         cardsOf(state_, state_.settings));
}

// Works from constants alone, so it can be used before any layout has run: 216 - 1 - 28 - 10
// leaves 177, halved to 88 with the odd pixel dropped, and 88 / 0.94 rounds to a height of 94.
QSize PresetRail::tileSize() const
{
    // Tiles keep their 0.94 ratio at the width the two columns leave them.
    const int tileWidth = (kWidth - 1 - 2 * kSidePadding - kColumnGap) / 2;
    return {tileWidth, int(std::round(tileWidth / kTileRatio))};
}

// The preset tiles get their size only here. The event is not used, and setStyles() passes null.
void PresetRail::resizeEvent(QResizeEvent*)
{
    for (PresetTile* tile : tiles_) tile->setFixedSize(tileSize());
    for (StyleTile* tile : styleTiles_) tile->setFixedSize(tileSize());
    // Laid out before the visible tiles are worked out.
    grid_->layout()->activate();
    requestThumbnails();
}

void PresetRail::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), AppTheme::color(AppTheme::White));
    painter.fillRect(QRect(width() - 1, 0, 1, height()), AppTheme::color(AppTheme::Hairline));
}

}  // namespace pexiltrove
