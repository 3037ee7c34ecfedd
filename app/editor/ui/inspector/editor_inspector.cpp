/*
 * Builds the tabbed side panel and keeps its sections in step with the editor. A static table
 * lists the tabs and the makers of their sections; the constructor runs it once, putting each
 * tab's cards in a scrolling list of their own on a stack. Settings, objects and shots come in
 * through the setters, which pass them to every section, also those on hidden tabs. Edits go out
 * through the sink in the context shared by the sections. Switching tabs first settles whatever
 * edit is open.
 */
#include "editor/ui/inspector/editor_inspector.h"

#include "editor/state/settings_sink.h"
#include "editor/ui/controls/selectable_button.h"
#include "editor/ui/controls/studio_section.h"
#include "theme/app_theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace pexiltrove {
namespace {

// A tab: icon and name; the open one filled with Brand blue.
class InspectorTab final : public SelectableButton {
public:
    // Tabs share the bar's width and keep a fixed height, so a long name has to be fitted when
    // painting.
    InspectorTab(const QString& name, const QString& icon, QWidget* parent) : SelectableButton(parent), icon_(icon)
    {
        setText(name);
        setAccessibleName(name);
        setAccessibleRole(QAccessible::PageTab);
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
        }
        // Drawn after the fill so that it stays visible on the open tab, whose state it is told.
        if (hasFocus()) AppTheme::paintFocusRing(painter, QRectF(rect()).adjusted(1, 1, -1, -1), 9, open);
        const QColor colour = open ? AppTheme::color(AppTheme::White) : AppTheme::color(AppTheme::Muted);
        QFont font = AppTheme::font(AppTheme::Type::Tab);
        if (open) font.setWeight(QFont::DemiBold);
        constexpr int kIcon = 16;
        constexpr int kGap = 6;
        constexpr int kPadding = 12;
        // A longer name first drops the icon, then steps down a size or two, before it is cut.
        const auto fits = [this](const QFont& f, int room) {
            // A name fits when eliding it to the room leaves it unchanged.
            return QFontMetrics(f).elidedText(text(), Qt::ElideRight, room) == text();
        };
        // At a width of 100 the name has 66 pixels beside the icon and 88 without it. The result
        // is 22 or 0, and the 0 also tells the code below that the icon is dropped.
        const int iconRoom = fits(font, width() - kIcon - kGap - kPadding) ? kIcon + kGap : 0;
        // Runs only once the icon is gone. The test looks at the font set by the previous turn, so
        // it stops at the first size that fits: from 13 pixels it tries 12, 11 and 10, and after
        // that the name is cut.
        for (int pixels = QFontInfo(font).pixelSize() - 1; iconRoom == 0 && pixels >= 10 && !fits(font, width() - kPadding);
             --pixels)
            font.setPixelSize(pixels);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        const QString name = metrics.elidedText(text(), Qt::ElideRight, std::max(0, width() - iconRoom - kPadding));
        // Layout checks look for text cut short against the designer's intent.
        setProperty("textCut", name != text());
        const int textWidth = metrics.horizontalAdvance(name);
        // Centres icon and name as one group: with a width of 100, 22 for the icon and 40 for the
        // text, it starts at 19.
        const int left = (width() - iconRoom - textWidth) / 2;
        // Placed left to right, then mirrored for a right-to-left layout: the icon leads either way.
        const QRect iconArea = QStyle::visualRect(layoutDirection(), rect(), QRect(left, (height() - kIcon) / 2, kIcon, kIcon));
        const QRect textArea =
            QStyle::visualRect(layoutDirection(), rect(), QRect(left + iconRoom, 0, textWidth + 1, height()));
        if (iconRoom > 0) painter.drawPixmap(iconArea.topLeft(), AppTheme::icon(icon_, colour, kIcon).pixmap(kIcon, kIcon));
        painter.setPen(colour);
        painter.drawText(textArea, Qt::AlignCenter, name);
    }

private:
    QString icon_;
};

// Used by the list's margins and by the scroll bar's correction, which must agree.
constexpr int kListMargin = 14;

// Wraps one tab's cards in a scroll area. The cards become children of its column, so the widgets
// are destroyed with the list.
QScrollArea* sectionList(int index, const std::vector<StudioSection*>& cards)
{
    auto* list = new QScrollArea;
    // Its scroll position lives as long as the inspector, per tab.
    list->setObjectName(QStringLiteral("inspector-%1").arg(index));
    list->setFocusPolicy(Qt::NoFocus);
    list->setFrameShape(QFrame::NoFrame);
    list->setWidgetResizable(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(kListMargin, 4, kListMargin, 16);
    layout->setSpacing(12);
    for (StudioSection* card : cards) layout->addWidget(card);
    layout->addStretch(1);
    list->setWidget(column);
    // The scroll bar takes its width from the right margin, not from the
    // cards: they keep their width whether it shows or not.
    QScrollBar* bar = list->verticalScrollBar();
    QObject::connect(bar, &QScrollBar::rangeChanged, layout, [layout, bar](int, int maximum) {
        const QMargins margins = layout->contentsMargins();
        // A scroll bar 10 pixels wide leaves a margin of 4, and one wider than 14 leaves none.
        // When there is nothing to scroll the maximum is 0 and the full margin returns.
        const int right = maximum > 0 ? std::max(0, kListMargin - bar->sizeHint().width()) : kListMargin;
        // Set only when it differs, as new margins lay the column out again, which may change the
        // range and come back here.
        if (margins.right() != right) layout->setContentsMargins(margins.left(), margins.top(), right, margins.bottom());
    });
    QPalette palette = column->palette();
    palette.setColor(QPalette::Window, AppTheme::color(AppTheme::Page));
    column->setPalette(palette);
    return list;
}

// The tabs, each with its icon and its cards, top to bottom.
struct TabSpec {
    // Marked for translation in the table and translated when the tab is built, so the static
    // table does not fix a language.
    const char* name;
    const char* icon;
    std::vector<SectionMaker> sections;
};

// The order here is the order on screen, and a tab's place is its index in the lists of the
// inspector. Adding a section takes only its maker in this table.
const std::vector<TabSpec>& tabTable()
{
    static const std::vector<TabSpec> tabs{
        {QT_TRANSLATE_NOOP("EditorInspector", "Style"), "tune",
         {makeBackgroundSection, makeAppearanceSection, makeBorderSection, makeWindowFrameSection}},
        {QT_TRANSLATE_NOOP("EditorInspector", "Image"), "crop", {makeImagesSection, makeImageLayoutSection, makeCropSection, makeObjectsSection}},
        {QT_TRANSLATE_NOOP("EditorInspector", "Canvas"), "aspect_ratio", {makeCanvasSizeSection, makeExportQualitySection}},
    };
    return tabs;
}

}  // namespace

// The context must be complete enough for the makers before the loop runs: the canvas section
// reads the kept sizes while it is being built. Bound sections hold a reference to this context,
// not a copy, so the callbacks left empty here reach them when they are filled in later.
EditorInspector::EditorInspector(SettingsSink& sink, std::function<EditorSettings()> current, QWidget* parent)
    : QWidget(parent), sink_(sink), context_{.sink = sink, .current = std::move(current), .built = {}, .image = {}, .pictureName = {}, .choosePicture = {}, .cropOnCanvas = {}, .setAnnotations = {}, .selectObject = {}, .addImage = {}, .selectShot = {}, .moveShot = {}, .removeShot = {}, .keptSizes = std::make_shared<KeptCanvasSizes>()}
{
    setObjectName(QStringLiteral("editor-inspector"));
    setAccessibleName(QCoreApplication::translate("EditorInspector", "Inspector"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QWidget(this);
    auto* tabs = new QHBoxLayout(bar);
    tabs->setContentsMargins(14, 14, 14, 10);
    tabs->setSpacing(4);
    stack_ = new QStackedWidget(this);
    for (const TabSpec& spec : tabTable()) {
        // Taken before the tab is added, so it equals the tab's position in tabs_, lists_ and the
        // stack alike. The click handler relies on that.
        const int index = int(tabs_.size());
        auto* tab = new InspectorTab(QCoreApplication::translate("EditorInspector", spec.name), QString::fromLatin1(spec.icon), bar);
        tabs->addWidget(tab, 1);
        connect(tab, &QAbstractButton::clicked, this, [this, index] { tapTab(index); });
        tabs_.push_back(tab);
        std::vector<StudioSection*> cards;
        for (SectionMaker make : spec.sections) {
            // The section object is kept here, while its card goes into the tab's layout; later
            // refreshes go through this list.
            sections_.push_back(make(context_));
            cards.push_back(sections_.back()->card());
        }
        lists_.push_back(sectionList(index, cards));
        stack_->addWidget(lists_.back());
    }
    column->addWidget(bar);
    column->addWidget(stack_, 1);

    // Set directly and not through tapTab, since there is no edit to settle yet and the stack
    // already shows its first page.
    tabs_[0]->setChecked(true);
    // A first refresh with default settings gives the controls their values and visibility before
    // any real state arrives.
    setSettings(EditorSettings{});
}

EditorInspector::~EditorInspector() = default;

void EditorInspector::setSettings(const EditorSettings& settings)
{
    // Stored before the sections refresh, because buttons such as swapping the sides or reversing
    // the gradient start from these settings when clicked.
    context_.built = settings;
    for (const auto& section : sections_) section->refresh(settings);
}

void EditorInspector::setObjects(const AnnotationsHandle& annotations)
{
    for (const auto& section : sections_) section->refreshObjects(annotations);
}

void EditorInspector::setShots(const ShotsShown& shots)
{
    for (const auto& section : sections_) section->refreshShots(shots);
}

// The order matters: clearing the focus can itself commit a typed value, and that edit has to
// arrive before the gesture is ended.
void EditorInspector::tapTab(int index)
{
    // 1. A focused field commits its text or ends its gesture.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) focused->clearFocus();
    // 2. No gesture stays open across the switch.
    sink_.endGesture();
    // 3. The tab opens, also when it already is.
    tab_ = index;
    // Each mark is set from the index, so exactly one tab is checked whatever the click did to the
    // button's own state.
    for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i]->setChecked(int(i) == index);
    stack_->setCurrentIndex(index);
}

}  // namespace pexiltrove
