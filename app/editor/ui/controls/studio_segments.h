#pragma once

#include <QAbstractButton>
#include <QStringList>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace pexiltrove {

// The strip behind StudioSegments: equal-width options, the selected one
// raised (white, a faint shadow, a semi-bold Brand blue label), the raise
// sliding to a new selection over 120 ms. Options are buttons: Tab reaches
// them, Space or Enter picks one, and accessibility sees a checked button.
class SegmentStrip : public QWidget {
public:
    explicit SegmentStrip(const QStringList& labels, QWidget* parent = nullptr);

    // Shows `index` as selected; reports nothing.
    void setSelectedIndex(int index);
    [[nodiscard]] QAbstractButton* option(int index) const { return options_[std::size_t(index)]; }
    [[nodiscard]] int count() const { return int(options_.size()); }

    // Called with the tapped option, also when it is the selected one.
    std::function<void(int)> onPicked;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    [[nodiscard]] QRectF optionRect(double position) const;

    std::vector<QAbstractButton*> options_;
    int selected_ = -1;
    QVariantAnimation slide_;
};

// A segmented choice among a few labelled values of type T.
template <typename T>
class StudioSegments final : public SegmentStrip {
public:
    StudioSegments(std::vector<std::pair<T, QString>> options, std::function<void(const T&)> onChanged,
                   QWidget* parent = nullptr)
        : SegmentStrip(labelsOf(options), parent), values_(valuesOf(options)), onChanged_(std::move(onChanged))
    {
        onPicked = [this](int index) { onChanged_(values_[std::size_t(index)]); };
    }

    void setSelected(const T& value)
    {
        for (std::size_t i = 0; i < values_.size(); ++i) {
            if (values_[i] == value) return setSelectedIndex(int(i));
        }
        setSelectedIndex(-1);
    }

private:
    static QStringList labelsOf(const std::vector<std::pair<T, QString>>& options)
    {
        QStringList labels;
        for (const auto& option : options) labels.append(option.second);
        return labels;
    }
    static std::vector<T> valuesOf(const std::vector<std::pair<T, QString>>& options)
    {
        std::vector<T> values;
        for (const auto& option : options) values.push_back(option.first);
        return values;
    }

    std::vector<T> values_;
    std::function<void(const T&)> onChanged_;
};

}  // namespace pexiltrove
