#include "editor/model/style_presets.h"
#include "editor/ui/controls/studio_field.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/inspector/canvas_preset_tile.h"
#include "editor/ui/inspector/inspector_section.h"
#include "theme/app_theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <vector>

namespace pexiltrove {
namespace {

// The six sizes, the two typed sides, swapping them.
class CanvasSizeSection final : public InspectorSection {
public:
    explicit CanvasSizeSection(const InspectorContext& context) : context_(context)
    {
        card_ = new StudioSection(QStringLiteral("Canvas size"), QStringLiteral("A format for wherever you share."));
        auto* tiles = new QWidget;
        auto* grid = new QGridLayout(tiles);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(8);
        for (std::size_t i = 0; i < kCanvasPresets.size(); ++i) {
            auto* tile = new CanvasPresetTile(kCanvasPresets[i]);
            grid->addWidget(tile, int(i / 3), int(i % 3));
            QObject::connect(tile, &QAbstractButton::clicked, tile, [this, preset = kCanvasPresets[i]] {
                context_.change({.width = preset.width, .height = preset.height});
            });
            tiles_.push_back(tile);
        }
        card_->add(tiles);

        auto* sides = new QWidget;
        auto* row = new QHBoxLayout(sides);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        width_ = new StudioField({.label = QStringLiteral("Width"),
                                  .mode = StudioField::Mode::Size,
                                  .onCommit = [this](const QString& text) {
                                      if (const auto side = parseCanvasSide(text)) context_.changeCurrent({.width = *side});
                                  },
                                  .onFocus = {},
                                  .onBlur = {}});
        height_ = new StudioField({.label = QStringLiteral("Height"),
                                   .mode = StudioField::Mode::Size,
                                   .onCommit = [this](const QString& text) {
                                       if (const auto side = parseCanvasSide(text)) context_.changeCurrent({.height = *side});
                                   },
                                   .onFocus = {},
                                   .onBlur = {}});
        width_->setObjectName(QStringLiteral("canvas-width"));
        height_->setObjectName(QStringLiteral("canvas-height"));
        auto* times = mutedNote(QStringLiteral("×"));
        // Top-aligned: a message under one field does not move the other.
        row->addWidget(width_, 1, Qt::AlignTop);
        row->addWidget(times, 0, Qt::AlignTop);
        row->addWidget(height_, 1, Qt::AlignTop);
        times->setContentsMargins(0, 30, 0, 0);
        card_->add(sides);

        auto* swap = new QPushButton(AppTheme::icon(QStringLiteral("swap_horiz"), AppTheme::color(AppTheme::Ink)),
                                     QStringLiteral("Swap dimensions"));
        QObject::connect(swap, &QPushButton::clicked, swap,
                         [this] { context_.change({.width = context_.built.height, .height = context_.built.width}); });
        card_->add(swap);
        card_->add(mutedNote(QStringLiteral("Pixels · 256 to 4096 per side")));
    }

    void refresh(const EditorSettings& s) override
    {
        for (CanvasPresetTile* tile : tiles_) tile->setChecked(tile->matches(s.width, s.height));
        width_->setValue(QString::number(s.width));
        height_->setValue(QString::number(s.height));
    }

private:
    const InspectorContext& context_;
    std::vector<CanvasPresetTile*> tiles_;
    StudioField* width_ = nullptr;
    StudioField* height_ = nullptr;
};

// No controls: what an export is.
class ExportQualitySection final : public InspectorSection {
public:
    ExportQualitySection()
    {
        card_ = new StudioSection(QStringLiteral("Export quality"));
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        auto* icon = new QLabel;
        icon->setPixmap(AppTheme::icon(QStringLiteral("high_quality"), AppTheme::color(AppTheme::BrandBlue), 20).pixmap(20, 20));
        layout->addWidget(icon);
        auto* line = new QLabel(QStringLiteral("Full resolution, every time"));
        QFont font = line->font();
        font.setPixelSize(12);
        font.setWeight(QFont::Medium);
        line->setFont(font);
        layout->addWidget(line, 1);
        card_->add(row);
        card_->add(mutedNote(QStringLiteral("Exports use your chosen canvas size, regardless of preview zoom. "
                                            "PNG preserves transparency. JPEG uses a white base.")));
    }

    void refresh(const EditorSettings&) override {}
};

}  // namespace

std::unique_ptr<InspectorSection> makeCanvasSizeSection(const InspectorContext& context)
{
    return std::make_unique<CanvasSizeSection>(context);
}

std::unique_ptr<InspectorSection> makeExportQualitySection()
{
    return std::make_unique<ExportQualitySection>();
}

}  // namespace pexiltrove
