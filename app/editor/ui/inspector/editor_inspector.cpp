#include "editor/ui/inspector/editor_inspector.h"

#include "editor/state/settings_sink.h"
#include "editor/ui/controls/selectable_button.h"
#include "editor/ui/controls/studio_section.h"
#include "theme/app_theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace pexiltrove {
namespace {

// A tab: icon and name; the open one filled with Brand blue.
class InspectorTab final : public SelectableButton {
public:
    InspectorTab(const QString& name, const QString& icon, QWidget* parent) : SelectableButton(parent), icon_(icon)
    {
        setText(name);
        setAccessibleName(name);
        setFixedHeight(36);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool open = isChecked();
        if (open) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(AppTheme::color(AppTheme::BrandBlue));
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 9, 9);
        } else if (hasFocus()) {
            painter.setPen(QPen(AppTheme::color(AppTheme::BrandBlue), 1.5));
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 9, 9);
        }
        const QColor colour = open ? AppTheme::color(AppTheme::White) : AppTheme::color(AppTheme::Muted);
        QFont font = this->font();
        font.setPixelSize(12);
        font.setWeight(open ? QFont::DemiBold : QFont::Normal);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        constexpr int kIcon = 16;
        constexpr int kGap = 6;
        const QString name = metrics.elidedText(text(), Qt::ElideRight, std::max(0, width() - kIcon - kGap - 12));
        const int total = kIcon + kGap + metrics.horizontalAdvance(name);
        const int left = (width() - total) / 2;
        painter.drawPixmap(left, (height() - kIcon) / 2, AppTheme::icon(icon_, colour, kIcon).pixmap(kIcon, kIcon));
        painter.setPen(colour);
        painter.drawText(QRect(left + kIcon + kGap, 0, width(), height()), Qt::AlignVCenter | Qt::AlignLeft, name);
    }

private:
    QString icon_;
};

QScrollArea* sectionList(int index, const std::vector<StudioSection*>& cards)
{
    auto* list = new QScrollArea;
    // Its scroll position lives as long as the inspector, per tab.
    list->setObjectName(QStringLiteral("inspector-%1").arg(index));
    list->setFrameShape(QFrame::NoFrame);
    list->setWidgetResizable(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(14, 4, 14, 16);
    layout->setSpacing(12);
    for (StudioSection* card : cards) layout->addWidget(card);
    layout->addStretch(1);
    list->setWidget(column);
    QPalette palette = column->palette();
    palette.setColor(QPalette::Window, AppTheme::color(AppTheme::Page));
    column->setPalette(palette);
    return list;
}

}  // namespace

EditorInspector::EditorInspector(SettingsSink& sink, std::function<EditorSettings()> current, QWidget* parent)
    : QWidget(parent), sink_(sink), context_{.sink = sink, .current = std::move(current), .built = {}}
{
    setObjectName(QStringLiteral("editor-inspector"));
    setAccessibleName(QStringLiteral("Inspector"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QWidget(this);
    auto* tabs = new QHBoxLayout(bar);
    tabs->setContentsMargins(14, 14, 14, 10);
    tabs->setSpacing(4);
    const struct {
        const char* name;
        const char* icon;
    } tabTable[] = {{"Style", "tune"}, {"Image", "crop"}, {"Canvas", "aspect_ratio"}};
    for (int i = 0; i < 3; ++i) {
        auto* tab = new InspectorTab(QString::fromLatin1(tabTable[i].name), QString::fromLatin1(tabTable[i].icon), bar);
        tabs->addWidget(tab, 1);
        connect(tab, &QAbstractButton::clicked, this, [this, i] { tapTab(i); });
        tabs_[std::size_t(i)] = tab;
    }
    column->addWidget(bar);

    sections_.push_back(makeBackgroundSection(context_));
    sections_.push_back(makeAppearanceSection(context_));
    sections_.push_back(makeWindowFrameSection(context_));
    sections_.push_back(makeImageLayoutSection(context_));
    sections_.push_back(makeCropSection(context_));
    sections_.push_back(makeCanvasSizeSection(context_));
    sections_.push_back(makeExportQualitySection());
    auto cards = [this](std::size_t first, std::size_t end) {
        std::vector<StudioSection*> cards;
        for (std::size_t i = first; i < end; ++i) cards.push_back(sections_[i]->card());
        return cards;
    };
    stack_ = new QStackedWidget(this);
    lists_ = {sectionList(0, cards(0, 3)), sectionList(1, cards(3, 5)), sectionList(2, cards(5, 7))};
    for (QScrollArea* list : lists_) stack_->addWidget(list);
    column->addWidget(stack_, 1);

    tabs_[0]->setChecked(true);
    setSettings(EditorSettings{});
}

EditorInspector::~EditorInspector() = default;

void EditorInspector::setSettings(const EditorSettings& settings)
{
    context_.built = settings;
    for (const auto& section : sections_) section->refresh(settings);
}

void EditorInspector::tapTab(int index)
{
    // 1. A focused field commits its text or ends its gesture.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) focused->clearFocus();
    // 2. No gesture stays open across the switch.
    sink_.endGesture();
    // 3. The tab opens, also when it already is.
    tab_ = index;
    for (int i = 0; i < 3; ++i) tabs_[std::size_t(i)]->setChecked(i == index);
    stack_->setCurrentIndex(index);
}

}  // namespace pexiltrove
