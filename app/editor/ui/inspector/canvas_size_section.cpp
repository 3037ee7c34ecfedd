/*
 * Builds the inspector card for the canvas size, offering preset tiles, named destinations, typed
 * sides, a swap and the sizes the user has kept. Each way of picking sends width, height and the
 * original-size flag through the shared context, and the check marks are then set from the
 * settings that come back. Tiles and destinations are fixed once built, while the kept rows are
 * thrown away and rebuilt whenever one is added or forgotten. For that reason the code looks kept
 * rows up when needed and does not hold on to them.
 */
#include "editor/state/kept_canvas_sizes.h"
#include "editor/model/editor_settings_fields.h"
#include "editor/model/style_presets.h"
#include "editor/ui/controls/studio_field.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/inspector/bound_section.h"
#include "editor/ui/inspector/canvas_preset_tile.h"
#include "theme/app_theme.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QAction>
#include <QInputDialog>
#include <QSettings>
#include <QVBoxLayout>

namespace pexiltrove {
namespace {

// The six sizes, the two typed sides, swapping them.
class CanvasSizeSection final : public BoundSection {
    Q_DECLARE_TR_FUNCTIONS(CanvasSizeSection)

public:
    explicit CanvasSizeSection(const InspectorContext& context)
        : BoundSection(context, new StudioSection(tr("Canvas size"), tr("A format for wherever you share.")))
    {
        auto* tiles = new QWidget;
        auto* grid = new QGridLayout(tiles);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(8);
        for (std::size_t i = 0; i <= kCanvasPresets.size(); ++i) {
            // The loop runs one past the presets, and that last turn stands for the original size.
            const CanvasPreset& preset = i < kCanvasPresets.size() ? kCanvasPresets[i] : kOriginalCanvas;
            auto* tile = new CanvasPresetTile(preset);
            // Three to a line: tile 4 lands in the second line, second column.
            grid->addWidget(tile, int(i / 3), int(i % 3));
            addSizeTile(tile);
        }
        card_->add(tiles);

        // Named for where the picture goes.
        auto* forPlaces = new QLabel(tr("For where it goes"));
        forPlaces->setFont(AppTheme::font(AppTheme::Type::ControlLabel));
        card_->add(forPlaces);
        auto* places = new QWidget;
        places->setObjectName(QStringLiteral("canvas-destinations"));
        auto* placesColumn = new QVBoxLayout(places);
        placesColumn->setContentsMargins(0, 0, 0, 0);
        placesColumn->setSpacing(6);
        for (const CanvasPreset& preset : kDestinationPresets) {
            // The table holds the untranslated name, which is looked up here under the context it
            // was marked with.
            auto* line = new CanvasSizeRow(QCoreApplication::translate("StylePresets", preset.name), preset.width, preset.height);
            placesColumn->addWidget(line);
            // The original-size flag must be cleared along with the sides, as a row does not match
            // while it is set.
            QObject::connect(line, &QAbstractButton::clicked, line, [this, line] {
                context_.change({.width = line->canvasWidth(), .height = line->canvasHeight(), .originalSize = false});
            });
            // Rows and tiles are compared with the settings independently, so a destination with
            // the same pixels as a tile is checked together with it.
            onRefresh([line](const EditorSettings& s) { line->setChecked(line->matches(s)); });
        }
        card_->add(places);

        auto* sides = new QWidget;
        auto* row = new QHBoxLayout(sides);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        auto* width = side(tr("Width"), &EditorSettings::width);
        auto* height = side(tr("Height"), &EditorSettings::height);
        width->setObjectName(QStringLiteral("canvas-width"));
        height->setObjectName(QStringLiteral("canvas-height"));
        auto* times = mutedNote(QStringLiteral("×"));
        // Top-aligned: a message under one field does not move the other.
        row->addWidget(width, 1, Qt::AlignTop);
        row->addWidget(times, 0, Qt::AlignTop);
        row->addWidget(height, 1, Qt::AlignTop);
        // Pushes the sign down from the top edge, to which the whole row is aligned.
        times->setContentsMargins(0, 30, 0, 0);
        card_->add(sides);

        auto* swap = new QPushButton(AppTheme::icon(QStringLiteral("swap_horiz"), AppTheme::color(AppTheme::Ink)),
                                     tr("Swap dimensions"));
        // A canvas of 1920×1080 becomes 1080×1920. Both sides are read before the change, and the
        // flag is cleared because the result is a size of its own.
        QObject::connect(swap, &QPushButton::clicked, swap,
                         [this] { context_.change({.width = context_.built.height, .height = context_.built.width, .originalSize = false}); });
        card_->add(swap);

        // The user's own sizes, named: kept in the app's settings, listed like the others.
        yours_ = new QLabel(tr("Your sizes"));
        yours_->setFont(AppTheme::font(AppTheme::Type::ControlLabel));
        card_->add(yours_);
        keptRows_ = new QWidget;
        keptRows_->setObjectName(QStringLiteral("canvas-kept-sizes"));
        auto* keptColumn = new QVBoxLayout(keptRows_);
        keptColumn->setContentsMargins(0, 0, 0, 0);
        keptColumn->setSpacing(6);
        card_->add(keptRows_);
        auto* keep = new QPushButton(AppTheme::icon(QStringLiteral("bookmark_add"), AppTheme::color(AppTheme::Ink)),
                                     tr("Keep this size…"));
        keep->setObjectName(QStringLiteral("canvas-keep-size"));
        QObject::connect(keep, &QPushButton::clicked, keep, [this, keep] { askName(keep); });
        card_->add(keep);
        keptProblem_ = mutedNote(QString());
        keptProblem_->setObjectName(QStringLiteral("canvas-keep-problem"));
        keptProblem_->hide();
        card_->add(keptProblem_);
        // Has to follow the creation of the heading, the rows' widget and its layout, all of which
        // it uses.
        showKept();
        // Looks the rows up on each refresh. A refresher for each row, as the destinations have,
        // would be left with a dangling pointer once showKept deletes that row.
        onRefresh([this](const EditorSettings& s) {
            for (CanvasSizeRow* row : keptRows_->findChildren<CanvasSizeRow*>(Qt::FindDirectChildrenOnly)) row->setChecked(row->matches(s));
        });
        // The width's range is shown for both sides.
        const EditorSettingsField& range = fieldOf(&EditorSettings::width);
        card_->add(mutedNote(tr("Pixels · %1 to %2 per side").arg(range.min).arg(range.max)));
    }

private:
    // Asks for a name and returns at once; the size is kept later, from the dialog's signal, if
    // the user accepts.
    void askName(QWidget* from)
    {
        auto* dialog = new QInputDialog(from->window());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setObjectName(QStringLiteral("keep-size-dialog"));
        AppTheme::makeSmallDialog(dialog);
        dialog->setWindowTitle(tr("Keep this size"));
        dialog->setLabelText(tr("Name the size:"));
        dialog->setOkButtonText(tr("Keep"));
        const EditorSettings& s = context_.built;
        dialog->setTextValue(QStringLiteral("%1 × %2").arg(s.width).arg(s.height));
        // Copied now, so the size kept is the one on the canvas when the dialog was opened,
        // whatever the settings are when the name is accepted.
        const int width = int(s.width);
        const int height = int(s.height);
        // Tied to the rows' widget: if the card is destroyed while the dialog is open, the
        // connection goes with it and the captured section is not touched.
        QObject::connect(dialog, &QInputDialog::textValueSelected, keptRows_, [this, width, height](const QString& name) {
            // An empty answer means the size was kept. Otherwise the answer is the message to
            // show, and the rows stay as they are. A success also clears and hides the message of
            // an earlier failure.
            const QString problem = context_.keptSizes->keep({name, width, height});
            keptProblem_->setText(problem);
            keptProblem_->setVisible(!problem.isEmpty());
            if (problem.isEmpty()) showKept();
        });
        dialog->open();
    }

    void forget(const QString& name)
    {
        context_.keptSizes->forget(name);
        showKept();
    }

    // The kept sizes as rows: picked like the others; Delete or the context menu forgets one.
    void showKept()
    {
        const QList<KeptSize> sizes = context_.keptSizes->sizes();
        // Deleted at once and not later, so that a lookup of the children, here or in a refresh,
        // finds only current rows. Each takes its action and its connections with it.
        for (CanvasSizeRow* row : keptRows_->findChildren<CanvasSizeRow*>(Qt::FindDirectChildrenOnly)) delete row;
        for (const KeptSize& size : sizes) {
            auto* line = new CanvasSizeRow(size.name, size.width, size.height, keptRows_);
            keptRows_->layout()->addWidget(line);
            // A new row has missed the last refresh, so its check mark is set here from the
            // settings last shown.
            line->setChecked(line->matches(context_.built));
            QObject::connect(line, &QAbstractButton::clicked, line, [this, line] {
                context_.change({.width = line->canvasWidth(), .height = line->canvasHeight(), .originalSize = false});
            });
            line->setContextMenuPolicy(Qt::ActionsContextMenu);
            auto* remove = new QAction(tr("Remove"), line);
            remove->setShortcut(QKeySequence::Delete);
            // Delete acts only on the row that has the focus. Every row carries the same key, and
            // a wider context would make it ambiguous.
            remove->setShortcutContext(Qt::WidgetShortcut);
            line->addAction(remove);
            // The name is copied, because the row and its action are destroyed while the list is
            // rebuilt. The receiver is the rows' widget, which outlives them.
            QObject::connect(remove, &QAction::triggered, keptRows_, [this, name = size.name] {
                // After the menu or the key is done with the row that goes.
                QMetaObject::invokeMethod(keptRows_, [this, name] { forget(name); }, Qt::QueuedConnection);
            });
        }
        yours_->setVisible(!sizes.isEmpty());
        keptRows_->setVisible(!sizes.isEmpty());
    }

    // A tile that sets its size when picked and shows whether the canvas is it.
    void addSizeTile(CanvasPresetTile* tile)
    {
        QObject::connect(tile, &QAbstractButton::clicked, tile, [this, tile] {
            const CanvasPreset& preset = tile->preset();
            // Width 0 marks the original size. Only the flag is sent then, since the preset has no
            // pixels of its own to set.
            if (preset.width == 0) context_.change({.originalSize = true});
            else context_.change({.width = preset.width, .height = preset.height, .originalSize = false});
        });
        onRefresh([tile](const EditorSettings& s) {
            tile->setChecked(tile->matches(s));
            // With the original size active at 1600×900 the tile is given 1600 and 900; with
            // another size active it is given a width of 0.
            if (tile->original()) tile->setPixels(s.originalSize ? s.width : 0, s.height);
        });
    }

    // These belong to the card's widgets; the section only points to them, to update them after it
    // is built.
    QLabel* yours_ = nullptr;
    QWidget* keptRows_ = nullptr;
    QLabel* keptProblem_ = nullptr;
};

}  // namespace

std::unique_ptr<InspectorSection> makeCanvasSizeSection(const InspectorContext& context)
{
    return std::make_unique<CanvasSizeSection>(context);
}

}  // namespace pexiltrove
