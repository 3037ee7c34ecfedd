#include "shell/entry.h"

#include "app_core/image/decoded_image.h"
#include "editor/render/composition_renderer.h"
#include "editor/render/sample_image.h"
#include "theme/app_theme.h"

#include <QMainWindow>
#include <QPainter>
#include <QWidget>

namespace pexiltrove {

namespace {

// Until the editor screen lands: the sample composed with the default look,
// at the window's size, so the window shows what the product makes.
class SamplePreview final : public QWidget {
public:
    explicit SamplePreview(QWidget* parent) : QWidget(parent), sample_(drawSamplePoster()) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const EditorSettings settings;
        // The default canvas's 4:3, as large as fits with a margin.
        const QSizeF room = QSizeF(size()) * 0.86;
        QSizeF canvas(settings.width, settings.height);
        canvas.scale(room, Qt::KeepAspectRatio);
        painter.translate((width() - canvas.width()) / 2.0, (height() - canvas.height()) / 2.0 - 12);
        CompositionRenderer::paint(painter, canvas, sample_, settings);
        painter.resetTransform();
        painter.setPen(AppTheme::color(AppTheme::Muted));
        painter.drawText(QRect(0, height() - 36, width(), 24), Qt::AlignCenter,
                         QStringLiteral("Images stay on this device."));
    }

private:
    DecodedImage sample_;
};

}  // namespace

void runPexiltrove(QMainWindow& window, Messenger& messenger, const PluginRegistry& plugins)
{
    (void)messenger;  // the editor's media and title controllers take it
    (void)plugins;
    window.setCentralWidget(new SamplePreview(&window));
}

}  // namespace pexiltrove
