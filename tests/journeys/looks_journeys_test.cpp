// Journeys through the looks beyond colours: a picture chosen through the real
// dialog behind the card, exported and kept in the session; the image's own
// colours; the blurred image.
#include "editor/render/composition_export.h"
#include "editor/state/editor_page_cubit.h"
#include "editor/ui/editor_page.h"
#include "editor/ui/export/export_dialog.h"
#include "editor/ui/inspector/editor_inspector.h"
#include "journeys/journey.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>

namespace pexiltrove {
namespace {

using LooksJourneys = JourneyTest;

TEST_F(LooksJourneys, APictureBehindTheCard_ChosenExportedAndKept_ThenTheBlurredImage)
{
    const QString poster = imageFile("poster.png", {120, 80});
    QImage meadow(90, 60, QImage::Format_RGB32);
    meadow.fill(QColor(40, 170, 90));
    ASSERT_TRUE(meadow.save(path("meadow.png")));
    ASSERT_TRUE(QDir(path("")).mkpath("out"));
    launch({poster});
    run([&, this]() -> QCoro::Task<> {
        co_await until([this] { return state().source && !state().busy; }, "the poster");
        co_await idle();

        // "Picture" asks for one first; cancelling changes nothing.
        click(button(page().inspector(), "Picture"));
        pressEscape(co_await fileDialog());
        co_await idle();
        EXPECT_EQ(state().settings.backdrop, 0);

        click(button(page().inspector(), "Picture"));
        QFileDialog* dialog = co_await fileDialog();
        choose(dialog, path("meadow.png"));
        co_await until([this] { return bool(state().picture); }, "the picture");
        co_await idle();
        EXPECT_EQ(state().settings.backdrop, 1);
        EXPECT_EQ(statusText(), "Backdrop · meadow.png · 90 × 60");
        EXPECT_TRUE(button(page().inspector(), "Choose picture…")->isVisible());

        co_await key(QKeySequence(Qt::CTRL | Qt::Key_E));
        click(button(co_await exportDialog(), "Save image"));
        choose(co_await fileDialog(), path("out/card.png"));
        co_await idle();
        const QImage card(path("out/card.png"));
        EXPECT_EQ(card.size(), QSize(1600, 1200));
        EXPECT_EQ(card.pixel(3, 3), qRgb(40, 170, 90));
        EXPECT_EQ(card, QImage::fromData(CompositionExport::renderAndEncode(*state().image, state().settings, ExportFormat::Png,
                                                                           state().picture.get())));

        // The image's own colours: the poster is one flat colour, so a solid of it.
        click(button(page().inspector(), "Colors"));
        click(button(page().inspector(), "Colors from image"));
        co_await idle();
        EXPECT_EQ(state().settings.backdrop, 0);
        EXPECT_FALSE(state().settings.gradient);
        // The blurred image behind.
        click(button(page().inspector(), "Blurred"));
        co_await idle();
        EXPECT_EQ(state().settings.backdrop, 2);
        quit();
    });
    const std::optional<EditorProject> kept = session();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->settings.backdrop, 2);
    QFile meadowFile(path("meadow.png"));
    ASSERT_TRUE(meadowFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept->picture, meadowFile.readAll());  // the picture stays in the work, as it came
}

}  // namespace
}  // namespace pexiltrove
