/*
 * Supplies the helpers from which inspector sections make controls bound to members of
 * EditorSettings. Each helper gives its control a callback that sends edits out through the
 * context or its sink, and registers a refresher that writes the setting back into the control.
 * refresh runs the refreshers in the order they were registered, so a callback that a section adds
 * after its controls finds them already up to date. The helpers leave placing the controls to the
 * section.
 */
#include "editor/ui/inspector/bound_section.h"

#include "editor/model/editor_settings_fields.h"
#include "editor/ui/controls/studio_adjust.h"
#include "editor/ui/controls/studio_field.h"
#include "editor/ui/controls/studio_section.h"
#include "editor/ui/controls/studio_switch.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace pexiltrove {

// The context is kept by reference and must outlive the section. card_ is inherited, so it is
// assigned in the body and cannot stand in the initializer list.
BoundSection::BoundSection(const InspectorContext& context, StudioSection* card) : context_(context)
{
    card_ = card;
}

void BoundSection::refresh(const EditorSettings& settings)
{
    for (const auto& refresher : refreshers_) refresher(settings);
}

// Refreshers are never removed, so whatever they capture must stay valid for as long as refresh
// can be called.
void BoundSection::onRefresh(std::function<void(const EditorSettings&)> refresher)
{
    refreshers_.push_back(std::move(refresher));
}

// The layout makes the widgets children of the new row. The row itself has no parent until the
// caller places it.
QWidget* BoundSection::row(std::initializer_list<QWidget*> widgets, int spacing)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets) layout->addWidget(widget);
    return row;
}

// One member pointer serves the range lookup, the write and the read. With a scale of 100, a field
// range of 0 to 0.5 becomes a slider from 0 to 50; a value of 25 is stored as 0.25 and shown as 25
// again. The scale must not be 0, since edits are divided by it.
StudioAdjust* BoundSection::adjust(const QString& label, double EditorSettings::*member, Shown shown)
{
    const EditorSettingsField& field = fieldOf(member);
    auto* control = new StudioAdjust(
        {.label = label, .suffix = shown.suffix, .min = field.min * shown.scale, .max = field.max * shown.scale,
         .decimals = shown.decimals},
        context_.sink, [this, member, scale = shown.scale](double value) { context_.set(member, value / scale); });
    onRefresh([control, member, scale = shown.scale](const EditorSettings& s) { control->setValue(s.*member * scale); });
    return control;
}

// Asks memberOf again at each edit and each refresh, because the answer can change with the
// settings. The range is looked up once, with default settings, so the members that memberOf can
// return need to share one range.
StudioAdjust* BoundSection::adjust(const QString& label, MemberOf memberOf, Shown shown)
{
    const EditorSettingsField& field = fieldOf(memberOf(EditorSettings{}));
    auto* control = new StudioAdjust(
        {.label = label, .suffix = shown.suffix, .min = field.min * shown.scale, .max = field.max * shown.scale,
         .decimals = shown.decimals},
        context_.sink, [this, memberOf, scale = shown.scale](double value) { context_.set(memberOf(context_.built), value / scale); });
    onRefresh([control, memberOf, scale = shown.scale](const EditorSettings& s) { control->setValue(s.*memberOf(s) * scale); });
    return control;
}

// Going through quint32 keeps the stored value positive: 0xFF000000 is stored as 4278190080, where
// a signed 32-bit integer would make it negative.
ColorField* BoundSection::colour(const QString& label, std::int64_t EditorSettings::*member)
{
    auto* field = new ColorField(label, [this, member](quint32 argb) { context_.set(member, std::int64_t(argb)); });
    onRefresh([field, member](const EditorSettings& s) { field->setValue(quint32(s.*member)); });
    return field;
}

StudioField* BoundSection::side(const QString& label, std::int64_t EditorSettings::*member)
{
    const EditorSettingsField& range = fieldOf(member);
    auto* field = new StudioField({.label = label,
                                   .mode = StudioField::Mode::Size,
                                   .onCommit = [this, member, range](const QString& text) {
                                       // When the text yields no value, nothing is sent and the
                                       // settings stay as they are.
                                       if (const auto value = parseWholeNumber(text, int(range.min), int(range.max))) {
                                           // A side typed in is a canvas of its own: it no longer follows the picture.
                                           EditorSettings next = context_.current();
                                           // Committing the number already there must not count as
                                           // an edit. Otherwise, passing through the field with
                                           // originalSize on would turn it off without any change
                                           // of size.
                                           if (next.*member == *value) return;
                                           next.*member = std::int64_t(*value);
                                           next.originalSize = false;
                                           context_.sink.update(next);
                                       }
                                   },
                                   .onFocus = {},
                                   .onBlur = {},
                                   .range = {int(range.min), int(range.max)}});
    onRefresh([field, member](const EditorSettings& s) { field->setValue(QString::number(s.*member)); });
    return field;
}

// Unlike side, it checks nothing: each text the field commits is passed on as it is, including an
// empty one.
StudioField* BoundSection::liveText(const QString& label, QString EditorSettings::*member)
{
    auto* field = new StudioField({.label = label,
                                   .mode = StudioField::Mode::LiveText,
                                   .onCommit = [this, member](const QString& text) { context_.setCurrent(member, text); },
                                   .onFocus = [this] { context_.sink.beginGesture(); },
                                   .onBlur = [this] { context_.sink.endGesture(); },
                                   .range = {}});
    onRefresh([field, member](const EditorSettings& s) { field->setValue(s.*member); });
    return field;
}

StudioSwitch* BoundSection::toggle(const QString& name, bool EditorSettings::*member)
{
    auto* control = new StudioSwitch(name);
    // Listens to clicked and not toggled, because setChecked in the refresher below can emit
    // toggled and would send the refreshed value back as an edit.
    QObject::connect(control, &QAbstractButton::clicked, control, [this, member](bool on) { context_.set(member, on); });
    onRefresh([control, member](const EditorSettings& s) { control->setChecked(s.*member); });
    return control;
}

}  // namespace pexiltrove
