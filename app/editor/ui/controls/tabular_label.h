#pragma once

#include <QString>
#include <QWidget>

namespace pexiltrove {

// A one-line label whose digits all take the same width (tabular figures),
// so that a number changing under the pointer does not make its neighbours
// jump. Qt 6.4 has no font-feature switch, so the digits are set in cells of
// the widest digit's advance.
class TabularLabel final : public QWidget {
public:
    explicit TabularLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    [[nodiscard]] QString text() const { return text_; }
    void setColor(QColor color);
    void setAlignment(Qt::Alignment alignment);

    // The width `text` takes with tabular digits in `font`.
    static double tabularWidth(const QFont& font, const QString& text);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
    QColor color_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};

}  // namespace pexiltrove
