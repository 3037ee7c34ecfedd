/*
 * Shows the composition's images as a list of numbered thumbnails, with controls to add, remove,
 * reorder and arrange them. The list never changes itself: clicks, keys and drags only call hooks
 * in the context, and the new order comes back through refreshShots, which rebuilds the items.
 * While it rebuilds, quiet_ keeps the selection from being reported as the user's choice.
 * Visibility depends on both the number of images and the arrangement, which arrive by separate
 * refreshes, so each is remembered and showArrangement combines them.
 */
#include "editor/model/shot.h"
#include "editor/ui/controls/studio_adjust.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/inspector/bound_section.h"
#include "theme/app_theme.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace pexiltrove {
namespace {

constexpr int kThumbnail = 48;
// Each image's place in the list: its picture over its number.
constexpr QSize kCell(66, 72);

// The image small, on its level nearest the size, for the list.
QIcon thumbnailOf(const ImageHandle& image)
{
    // The tile is always the full square, whatever the image's shape, so all items line up.
    QPixmap tile(kThumbnail, kThumbnail);
    tile.fill(Qt::transparent);
    // A missing or empty image gives a blank tile; going on would divide by zero in the scale.
    if (!image || image->size().isEmpty()) return QIcon(tile);
    // The longer side decides: 1920 × 1080 gives 48 / 1920 = 0.025. Starting from a level near
    // that size spares scaling the full image.
    const double scale = double(kThumbnail) / std::max(image->width(), image->height());
    const QImage& level = image->levelFor(scale);
    const QImage shrunk = level.scaled(QSize(kThumbnail, kThumbnail), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&tile);
    // Centred in the square: 1920 × 1080 shrinks to 48 × 27 and is drawn 10 pixels down.
    painter.drawImage((kThumbnail - shrunk.width()) / 2, (kThumbnail - shrunk.height()) / 2, shrunk);
    return QIcon(tile);
}

// An image dragged over another in the list takes its place: reported as
// (from, to) when the button is let go there. The list itself stays still
// until the editor's new order comes back.
class DragToReorder final : public QObject {
public:
    // The list is the parent and deletes this object, so the caller needn't keep the pointer.
    DragToReorder(QListWidget* list, std::function<void(int, int)> move) : QObject(list), list_(list), move_(std::move(move))
    {
        // Mouse events in a scroll area go to its viewport, so a filter on the list itself would
        // miss them.
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (!mouse) return false;
        const QModelIndex at = list_->indexAt(mouse->position().toPoint());
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A press between items or with another button leaves from_ as it is, normally -1, so
            // no drag begins.
            if (mouse->button() == Qt::LeftButton && at.isValid()) {
                from_ = at.row();
                pressedAt_ = mouse->position();
            }
            // Passed on, so the list still selects the pressed image.
            return false;
        case QEvent::MouseMove:
            // Small movements during a click are not a drag. Below the platform's distance the
            // move goes on to the list; beyond it, the list no longer sees it.
            if (from_ >= 0 && (mouse->position() - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
                list_->viewport()->setCursor(Qt::ClosedHandCursor);
                dragging_ = true;
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease: {
            // The state is copied and cleared before move_ is called, because the call can lead to
            // the list being rebuilt and this object must then be ready for a new press.
            const bool dragged = dragging_;
            const int from = from_;
            from_ = -1;
            dragging_ = false;
            list_->viewport()->unsetCursor();
            // Letting go outside the items, or on the image's own place, moves nothing.
            if (dragged && at.isValid() && at.row() != from && move_) move_(from, at.row());
            // The release that ends a drag is kept from the list; a plain click goes through.
            return dragged;
        }
        default:
            return false;
        }
    }

private:
    QListWidget* list_;
    std::function<void(int, int)> move_;
    // The row where the press began, or -1 when there is none.
    int from_ = -1;
    QPointF pressedAt_;
    bool dragging_ = false;
};

// The images of the composition: which one is being edited (its crop, turns
// and objects), their order, one more or one fewer; and with several, how
// they stand: in a row, a column or a grid, how far apart, lined up how.
class ImagesSection final : public BoundSection {
    Q_DECLARE_TR_FUNCTIONS(ImagesSection)

public:
    explicit ImagesSection(const InspectorContext& context)
        : BoundSection(context, new StudioSection(tr("Images"), tr("Up to six images side by side, each its own card.")))
    {
        list_ = new QListWidget;
        list_->setObjectName(QStringLiteral("images-list"));
        list_->setAccessibleName(tr("Images"));
        list_->setViewMode(QListView::IconMode);
        list_->setFlow(QListView::LeftToRight);
        // In rows, as many as it takes: six images never need a scroll bar.
        list_->setWrapping(true);
        list_->setResizeMode(QListView::Adjust);
        list_->setMovement(QListView::Static);
        list_->setIconSize(QSize(kThumbnail, kThumbnail));
        list_->setGridSize(kCell);
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // No images yet: this gives the list the height of one row.
        fitRows(0);
        card_->add(list_);
        new DragToReorder(list_, [this](int from, int to) {
            if (context_.moveShot) context_.moveShot(from, to);
        });
        list_->setToolTip(tr("Drag an image onto another's place to move it there"));

        add_ = new QPushButton(AppTheme::icon(QStringLiteral("add_photo_alternate"), AppTheme::color(AppTheme::Ink), 18),
                               tr("Add image…"));
        add_->setObjectName(QStringLiteral("images-add"));
        add_->setCursor(Qt::PointingHandCursor);
        earlier_ = iconButton("arrow_back", tr("Move earlier"));
        later_ = iconButton("arrow_forward", tr("Move later"));
        remove_ = iconButton("delete", tr("Remove image"));
        earlier_->setObjectName(QStringLiteral("images-earlier"));
        later_->setObjectName(QStringLiteral("images-later"));
        remove_->setObjectName(QStringLiteral("images-remove"));
        // The chosen image's moves under the list; adding, on a line of its own (long in some languages).
        moves_ = new QWidget;
        auto* line = new QHBoxLayout(moves_);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(4);
        line->addWidget(earlier_);
        line->addWidget(later_);
        line->addStretch(1);
        line->addWidget(remove_);
        card_->add(moves_);
        card_->add(add_);

        arrangement_ = segments<std::int64_t>({{std::int64_t(Arrangement::Row), tr("Row")},
                                               {std::int64_t(Arrangement::Column), tr("Column")},
                                               {std::int64_t(Arrangement::Grid), tr("Grid")}},
                                              &EditorSettings::arrangement);
        arrangement_->setObjectName(QStringLiteral("images-arrangement"));
        card_->add(arrangement_);
        gap_ = adjust(tr("Gap"), &EditorSettings::gap, percent(1));
        gap_->setObjectName(QStringLiteral("images-gap"));
        card_->add(gap_);
        // Lined up along the arrangement's other axis: its words follow it.
        const auto aligned = [this](const QString& start, const QString& middle, const QString& end) {
            // All three strips write the same cardAlign and differ only in their words.
            // showArrangement shows the one that suits the arrangement.
            auto* strip = segments<double>({{-1.0, start}, {0.0, middle}, {1.0, end}}, &EditorSettings::cardAlign);
            card_->add(strip);
            return strip;
        };
        alignRow_ = aligned(tr("Top"), tr("Middle"), tr("Bottom"));
        alignColumn_ = aligned(tr("Left"), tr("Centre"), tr("Right"));
        alignGrid_ = aligned(tr("Start"), tr("Centre"), tr("End"));
        note_ = mutedNote(tr("Pick an image to crop, turn or draw on it."));
        card_->add(note_);
        onRefresh([this](const EditorSettings& s) {
            // Remembered because refreshShots has to choose the visible strip too, and it is given
            // no settings.
            arrangement_value_ = Arrangement(s.arrangement);
            showArrangement();
        });

        QObject::connect(list_, &QListWidget::currentRowChanged, list_, [this](int row) {
            enableButtons();
            // The row is -1 while the list is empty, and quiet_ is set while refreshShots fills
            // it; neither is a choice by the user.
            if (!quiet_ && row >= 0 && context_.selectShot) context_.selectShot(row);
        });
        QObject::connect(add_, &QPushButton::clicked, add_, [this] {
            if (context_.addImage) context_.addImage();
        });
        QObject::connect(earlier_, &QToolButton::clicked, earlier_, [this] { move(-1); });
        QObject::connect(later_, &QToolButton::clicked, later_, [this] { move(+1); });
        QObject::connect(remove_, &QToolButton::clicked, remove_, [this] {
            if (context_.removeShot && list_->currentRow() >= 0) context_.removeShot(list_->currentRow());
        });
        auto* deleteKey = new QAction(list_);
        deleteKey->setShortcut(QKeySequence::Delete);
        deleteKey->setShortcutContext(Qt::WidgetShortcut);
        list_->addAction(deleteKey);
        QObject::connect(deleteKey, &QAction::triggered, list_, [this] {
            // The key needs its own check for more than one image. The button gets by without it
            // because enableButtons hides its whole line when just one is left.
            if (context_.removeShot && list_->currentRow() >= 0 && list_->count() > 1) context_.removeShot(list_->currentRow());
        });
        refreshShots({});
    }

    void refreshShots(const ShotsShown& shots) override
    {
        // Equal shots leave the items alone, which saves drawing the thumbnails again.
        if (shots == shown_) return;
        shown_ = shots;
        // clear() and setCurrentRow() below both emit currentRowChanged. Without this flag the
        // editor would be told to select an image it has just reported as selected.
        quiet_ = true;
        list_->clear();
        for (std::size_t i = 0; i < shots.images.size(); ++i) {
            const ImageHandle& image = shots.images[i];
            auto* item = new QListWidgetItem(thumbnailOf(image), QString::number(i + 1));
            // Images count from 1 for the user, and a missing one reads as 0 × 0.
            item->setToolTip(tr("Image %1 · %2 × %3").arg(i + 1).arg(image ? image->width() : 0).arg(image ? image->height() : 0));
            list_->addItem(item);
        }
        // Keeps the index inside the list: with three images, 5 selects row 2 and -1 selects row
        // 0. The empty case is left out because std::clamp must not get an upper bound of -1 below
        // its lower bound of 0.
        if (!shots.images.empty()) list_->setCurrentRow(std::clamp(shots.edited, 0, int(shots.images.size()) - 1));
        quiet_ = false;
        list_->setVisible(shots.images.size() > 1);
        fitRows(int(shots.images.size()));
        add_->setEnabled(int(shots.images.size()) < kMaxShots);
        // Comes after shown_ is stored, since the number of images decides what is visible.
        showArrangement();
        enableButtons();
    }

private:
    // Tall enough for every row of `count` images at the list's width.
    void fitRows(int count)
    {
        // Before the first layout the viewport has no useful width, so three cells are assumed.
        const int width = list_->viewport()->width() > kCell.width() ? list_->viewport()->width() : 3 * kCell.width();
        const int perRow = std::max(1, width / kCell.width());
        // Rounds up: at a width of 290, four cells fit, and six images need (6 + 3) / 4 = 2 rows.
        // An empty list still counts as one row.
        const int rows = std::max(1, (count + perRow - 1) / perRow);
        list_->setFixedHeight(rows * kCell.height() + 2 * list_->frameWidth() + 4);
    }

    // Called from both refreshes, as either one can change the result. With a single image there
    // is nothing to arrange and all of it is hidden.
    void showArrangement()
    {
        const bool several = shown_.images.size() > 1;
        arrangement_->setVisible(several);
        gap_->setVisible(several);
        note_->setVisible(several);
        alignRow_->setVisible(several && arrangement_value_ == Arrangement::Row);
        alignColumn_->setVisible(several && arrangement_value_ == Arrangement::Column);
        alignGrid_->setVisible(several && arrangement_value_ == Arrangement::Grid);
    }

    void enableButtons()
    {
        const int row = list_->currentRow();
        moves_->setVisible(list_->count() > 1);
        earlier_->setEnabled(row > 0);
        // The last image can't move later: with three images and row 2, 3 < 3 is false. An empty
        // selection, row -1, is ruled out first.
        later_->setEnabled(row >= 0 && row + 1 < list_->count());
        remove_->setEnabled(row >= 0);
    }

    // Asks the editor to move the chosen image one place. Nothing in the list changes here; the
    // new order arrives through refreshShots.
    void move(int by)
    {
        const int row = list_->currentRow();
        const int to = row + by;
        // The disabled buttons already prevent most of these cases; the check also covers a
        // missing hook.
        if (row < 0 || to < 0 || to >= list_->count() || !context_.moveShot) return;
        context_.moveShot(row, to);
    }

    QListWidget* list_ = nullptr;
    QPushButton* add_ = nullptr;
    QWidget* moves_ = nullptr;
    QToolButton* earlier_ = nullptr;
    QToolButton* later_ = nullptr;
    QToolButton* remove_ = nullptr;
    SegmentStrip* arrangement_ = nullptr;
    StudioAdjust* gap_ = nullptr;
    SegmentStrip* alignRow_ = nullptr;
    SegmentStrip* alignColumn_ = nullptr;
    SegmentStrip* alignGrid_ = nullptr;
    QLabel* note_ = nullptr;
    ShotsShown shown_{{}, -1};
    Arrangement arrangement_value_ = Arrangement::Row;
    // True only while refreshShots rebuilds the list, so that selection changes made by the code
    // are not sent to the editor.
    bool quiet_ = false;
};

}  // namespace

std::unique_ptr<InspectorSection> makeImagesSection(const InspectorContext& context)
{
    return std::make_unique<ImagesSection>(context);
}

}  // namespace pexiltrove
