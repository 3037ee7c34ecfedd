/*
 * Shows a fixed card that tells the user what an export contains. It sends no changes and reads no
 * settings, which is why it derives from InspectorSection directly and not from BoundSection like
 * the other cards here.
 */
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/inspector/inspector_section.h"
#include "theme/app_theme.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace pexiltrove {
namespace {

// No controls: what an export is.
class ExportQualitySection final : public InspectorSection {
    Q_DECLARE_TR_FUNCTIONS(ExportQualitySection)

public:
    ExportQualitySection()
    {
        // The base class hands this card to the inspector, so it has to exist by the end of the
        // constructor.
        card_ = new StudioSection(tr("Export quality"));
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        auto* icon = new QLabel;
        icon->setPixmap(AppTheme::icon(QStringLiteral("high_quality"), AppTheme::color(AppTheme::BrandBlue), 20).pixmap(20, 20));
        layout->addWidget(icon);
        auto* line = new QLabel(tr("Full resolution, every time"));
        line->setFont(AppTheme::font(AppTheme::Type::ControlLabel));
        layout->addWidget(line, 1);
        card_->add(row);
        card_->add(mutedNote(tr("Exports use your chosen canvas size, regardless of preview zoom. "
                                            "PNG preserves transparency. JPEG uses a white base.")));
    }

    // Required by the base class, but the words hold for all settings, so there is nothing to
    // update.
    void refresh(const EditorSettings&) override {}
};

}  // namespace

// Takes the context only to match the other makers in the inspector's tab table.
std::unique_ptr<InspectorSection> makeExportQualitySection(const InspectorContext&)
{
    return std::make_unique<ExportQualitySection>();
}

}  // namespace pexiltrove
