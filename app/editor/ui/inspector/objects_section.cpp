/*
 * Lists the objects drawn over the picture and turns list actions into edits of them. A row's
 * number is the object's index in the annotations, and selection, reordering and deletion all rely
 * on that match. refreshObjects() fills the list from a handle and keeps it in shown_; move() and
 * removeCurrent() edit a copy of what it holds and pass the result to setAnnotations. Row changes
 * go out through selectObject, except while quiet_ marks a refill.
 */
#include "editor/objects/object_kind.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/inspector/inspector_section.h"
#include "theme/app_theme.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <utility>

namespace pexiltrove {
namespace {

// The objects over the picture, listed in drawing order (the last on top),
// each named by kind and text: selected, reordered and deleted from here
// with the keyboard or a screen reader as well as on the canvas.
class ObjectsSection final : public InspectorSection {
    Q_DECLARE_TR_FUNCTIONS(ObjectsSection)

public:
    explicit ObjectsSection(const InspectorContext& context) : context_(context)
    {
        card_ = new StudioSection(tr("Objects"), tr("Drawn over the picture, in order: the last is on top."));
        empty_ = AppTheme::label(tr("Nothing drawn yet: pick a tool beside the picture."), AppTheme::Type::Caption,
                                 AppTheme::Muted);
        empty_->setWordWrap(true);
        card_->add(empty_);
        list_ = new QListWidget;
        list_->setObjectName(QStringLiteral("objects-list"));
        list_->setAccessibleName(tr("Objects"));
        list_->setFixedHeight(140);
        card_->add(list_);
        forward_ = iconButton("flip_to_front", tr("Bring forward"));
        back_ = iconButton("flip_to_back", tr("Send back"));
        remove_ = iconButton("delete", tr("Delete"));
        auto* buttons = new QWidget;
        auto* row = new QHBoxLayout(buttons);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        row->addWidget(forward_);
        row->addWidget(back_);
        row->addStretch(1);
        row->addWidget(remove_);
        card_->add(buttons);
        buttons_ = buttons;

        // The buttons follow every row change, even during a refill; only the report is held back.
        // Row -1 means no current row and is reported as nullopt.
        QObject::connect(list_, &QListWidget::currentRowChanged, list_, [this](int row) {
            enableButtons();
            if (!quiet_ && context_.selectObject) {
                context_.selectObject(row < 0 ? std::nullopt : std::optional<std::size_t>(std::size_t(row)));
            }
        });
        QObject::connect(forward_, &QToolButton::clicked, forward_, [this] { move(+1); });
        QObject::connect(back_, &QToolButton::clicked, back_, [this] { move(-1); });
        QObject::connect(remove_, &QToolButton::clicked, remove_, [this] { removeCurrent(); });
        // Delete in the list removes the object it is on.
        auto* deleteKey = new QAction(list_);
        deleteKey->setShortcut(QKeySequence::Delete);
        // The key acts only while the list itself has focus, so Delete pressed in another widget
        // does not remove an object.
        deleteKey->setShortcutContext(Qt::WidgetShortcut);
        list_->addAction(deleteKey);
        QObject::connect(deleteKey, &QAction::triggered, list_, [this] { removeCurrent(); });
        refreshObjects(nullptr);
    }

    void refresh(const EditorSettings&) override {}

    void refreshObjects(const AnnotationsHandle& annotations) override
    {
        if (annotations == shown_ && list_->count() == int(annotations ? annotations->size() : 0)) return;
        shown_ = annotations;
        const Annotations objects = annotations ? *annotations : Annotations{};
        // Read before clear(), which resets the current row to -1.
        const int row = list_->currentRow();
        // Both clear() and setCurrentRow() emit currentRowChanged; without this flag a refill
        // would be reported as the user's selection.
        quiet_ = true;
        list_->clear();
        const std::vector<std::optional<int>> numbers = stepNumbers(objects);
        for (std::size_t i = 0; i < objects.size(); ++i) list_->addItem(objectKind(objects[i].kind).describe(objects[i], numbers[i]));
        // Restored by position, not by object: row 2 is not restored when only two objects remain.
        if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
        quiet_ = false;
        empty_->setVisible(objects.empty());
        list_->setVisible(!objects.empty());
        buttons_->setVisible(!objects.empty());
        enableButtons();
    }

private:
    // Returns a copy, so callers can edit it without touching the shared annotations; a null
    // handle gives an empty list.
    [[nodiscard]] Annotations objects() const { return shown_ ? *shown_ : Annotations{}; }

    void enableButtons()
    {
        const int row = list_->currentRow();
        // With three rows, row 0 can only go forward and row 2 only back. The row >= 0 test
        // matters because -1 + 1 would pass the second one.
        forward_->setEnabled(row >= 0 && row + 1 < list_->count());
        back_->setEnabled(row > 0);
        remove_->setEnabled(row >= 0);
    }

    void move(int by)
    {
        Annotations next = objects();
        const int row = list_->currentRow();
        const int to = row + by;
        // Without a current row, a step of +1 would give 0, a valid index, so row is tested as
        // well as to.
        if (row < 0 || to < 0 || to >= int(next.size()) || !context_.setAnnotations) return;
        std::swap(next[std::size_t(row)], next[std::size_t(to)]);
        context_.setAnnotations(std::move(next));
        // The current row goes along with the moved object; quiet_ is off here, so a change of row
        // is reported.
        list_->setCurrentRow(to);
    }

    void removeCurrent()
    {
        Annotations next = objects();
        const int row = list_->currentRow();
        if (row < 0 || row >= int(next.size()) || !context_.setAnnotations) return;
        next.erase(next.begin() + row);
        context_.setAnnotations(std::move(next));
        // Stays at the same position, or at the last row if that is gone: after row 2, with two
        // rows left, min(2, 1) gives 1.
        if (list_->count() > 0) list_->setCurrentRow(std::min(row, list_->count() - 1));
    }

    // Held by reference, so hooks assigned to the context after construction are seen here; the
    // context must outlive the section.
    const InspectorContext& context_;
    AnnotationsHandle shown_;
    QLabel* empty_ = nullptr;
    QListWidget* list_ = nullptr;
    QWidget* buttons_ = nullptr;
    QToolButton* forward_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* remove_ = nullptr;
    bool quiet_ = false;  // the list refilled: no selection reported
};

}  // namespace

std::unique_ptr<InspectorSection> makeObjectsSection(const InspectorContext& context)
{
    return std::make_unique<ObjectsSection>(context);
}

}  // namespace pexiltrove
