#pragma once

#include "editor/model/editor_settings.h"
#include "editor/ui/controls/studio_segments.h"
#include "editor/ui/inspector/inspector_section.h"
#include "editor/ui/number_text.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QLabel;

namespace pexiltrove {

class ColorField;
class StudioAdjust;
class StudioField;
class StudioSwitch;

// How a setting's number is shown on its slider: times `scale`, with
// `decimals` and a suffix.
struct ShownNumber {
    double scale = 1;
    int decimals = 0;
    QString suffix{};
};

// A section made of bindings: each control is one line that takes its
// setting's range from the fields table, sends the user's edits through the
// context and registers how it follows the settings of each new state. The
// controls are returned for the section to place.
class BoundSection : public InspectorSection {
public:
    void refresh(const EditorSettings& settings) final;

protected:
    BoundSection(const InspectorContext& context, StudioSection* card);

    using Shown = ShownNumber;
    static Shown percent(int decimals = 0) { return {.scale = 100, .decimals = decimals, .suffix = percentSuffix()}; }

    StudioAdjust* adjust(const QString& label, double EditorSettings::*member, Shown shown = {});
    // A slider whose setting depends on the others (a crop edge named as shown, whatever the turns).
    using MemberOf = std::function<double EditorSettings::*(const EditorSettings&)>;
    StudioAdjust* adjust(const QString& label, MemberOf memberOf, Shown shown = {});
    ColorField* colour(const QString& label, std::int64_t EditorSettings::*member);
    // A canvas side typed in, checked against its range, taken on Enter or when focus leaves.
    StudioField* side(const QString& label, std::int64_t EditorSettings::*member);
    // A text passed on as it is typed: one gesture from focus to blur.
    StudioField* liveText(const QString& label, QString EditorSettings::*member);
    StudioSwitch* toggle(const QString& name, bool EditorSettings::*member);
    // A choice among values, read from and written to the settings as given.
    template <typename T>
    StudioSegments<T>* segments(std::vector<std::pair<T, QString>> options, std::function<T(const EditorSettings&)> read,
                                std::function<void(const T&)> write)
    {
        auto* strip = new StudioSegments<T>(std::move(options), std::move(write));
        onRefresh([strip, read = std::move(read)](const EditorSettings& s) { strip->setSelected(read(s)); });
        return strip;
    }
    template <typename T>
    StudioSegments<T>* segments(std::vector<std::pair<T, QString>> options, T EditorSettings::*member)
    {
        return segments<T>(
            std::move(options), [member](const EditorSettings& s) { return s.*member; },
            [this, member](const T& value) { context_.set(member, value); });
    }

    // Controls side by side, sharing the width.
    static QWidget* row(std::initializer_list<QWidget*> widgets, int spacing = 10);

    // What else follows the settings: visibility, notes.
    void onRefresh(std::function<void(const EditorSettings&)> refresher);

    const InspectorContext& context_;

private:
    std::vector<std::function<void(const EditorSettings&)>> refreshers_;
};

}  // namespace pexiltrove
