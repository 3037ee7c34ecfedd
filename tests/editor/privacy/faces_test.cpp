/*
 * Checks that Privacy::findFaces() finds the one face of a test photo and covers it, alone or
 * pasted into a drawn chat window at several scales. Expected places come from kFace, measured in
 * the photo and mapped to where it was pasted. Other tests expect nothing from text, unusable
 * pictures or a finder without a model, and equal results from searches run at once.
 */
#include "editor/privacy/faces.h"

#include "support/private_screens.h"
#include "support/secret_screens.h"

#include <QPainter>
#include <QTemporaryFile>
#include <QtConcurrent>

#include <gtest/gtest.h>

using namespace pexiltrove;

namespace {

// 160 x 160, public domain: see data/README.md.
QImage photo()
{
    // The macro must be a string literal, as it is joined with the file name at compile time. If
    // loading fails, the check below records it but the null image is still returned.
    const QImage image(QStringLiteral(PEXILTROVE_TEST_DATA "/astronaut_face.jpg"));
    EXPECT_FALSE(image.isNull());
    return image;
}

// In the photo, from the brows to the chin: what must be hidden.
const QRect kFace(45, 52, 76, 82);

// The share of the face's area that lies under the box, from 0 when they are apart to 1 when it is
// all covered. For the 76 by 82 face, a box that misses 3 columns gives 73 / 76 = 0.96 and passes
// the 0.95 asked for below; missing 4 gives 0.947 and fails.
double coveredShare(const QRect& face, const QRect& box)
{
    const QRect common = face & box;
    return double(common.width()) * common.height() / (double(face.width()) * face.height());
}

// A chat window with the photo as someone's avatar or a shared picture.
QImage screenWith(const QImage& picture, QPoint at, double scale)
{
    QImage image(1600, 900, QImage::Format_RGB32);
    image.fill(QColor(246, 247, 249));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 1600, 40), QColor(52, 56, 70));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(40, 42, 50));
    for (int row = 0; row < 24; ++row) {
        painter.drawText(QPoint(24, 80 + row * 32), QStringLiteral("Anna: the build is green again, see the log at 10:%1").arg(row + 10));
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A null picture paints nothing here, which leaves a page of text alone; NoneInScreensOfText
    // makes use of that.
    painter.drawImage(QRectF(at, picture.size() * scale), picture);
    return image;
}

// Without a model a finder reports no faces, so the tests that expect none would pass without
// having searched. This one shows that the model is loaded.
TEST(Faces, TheSystemsModelIsThere) { EXPECT_TRUE(Privacy::faceFinderAvailable()); }

// At the photo's own size, smaller and larger, within a screen: the face's
// middle and nearly all of it under its box, and nothing else found.
TEST(Faces, FoundAtAnyScale_TheBoxOverTheWholeFace)
{
    const QImage face = photo();
    const struct {
        const char* name;
        QImage image;
        QPoint at;
        double scale;
    } cases[] = {
        {"the photo alone", face, {0, 0}, 1.0},
        {"in a screen", screenWith(face, {900, 300}, 1.0), {900, 300}, 1.0},
        {"in a screen, smaller", screenWith(face, {1200, 120}, 0.6), {1200, 120}, 0.6},
        {"in a screen, larger", screenWith(face, {700, 200}, 2.5), {700, 200}, 2.5},
    };
    for (const auto& c : cases) {
        // Scaled first, then moved, just as screenWith() paints it. At 0.6 and (1200, 120) the
        // face is 46 by 49 pixels at (1227, 151).
        const QRect truth = QTransform::fromScale(c.scale, c.scale).mapRect(kFace).translated(c.at);
        const std::vector<QRect> faces = Privacy::findFaces(c.image);
        // Exactly one: a second box would be a false find in the photo or the page around it, and
        // with none front() would be undefined.
        ASSERT_EQ(faces.size(), 1u) << c.name;
        EXPECT_TRUE(faces.front().contains(truth.center())) << c.name;
        EXPECT_GE(coveredShare(truth, faces.front()), 0.95) << c.name << ": " << ::testing::PrintToString(faces.front()) << " over " << ::testing::PrintToString(truth);
        EXPECT_TRUE(c.image.rect().contains(faces.front())) << c.name;
    }
}

TEST(Faces, NoneInScreensOfText)
{
    for (const testimages::SecretScreen& shot : testimages::secretScreens()) {
        EXPECT_TRUE(Privacy::findFaces(shot.image).empty()) << shot.name.toStdString();
    }
    for (int pixels : {11, 13, 16}) {
        for (int variant : {0, 1}) {
            EXPECT_TRUE(Privacy::findFaces(testimages::privateScreen(pixels, variant).image).empty()) << pixels << " " << variant;
        }
    }
    EXPECT_TRUE(Privacy::findFaces(screenWith(QImage(), {}, 1)).empty());
}

// A face at the picture's edge: its grown box stops at the edge.
TEST(Faces, BoxAtTheEdge_WithinThePicture)
{
    const QImage face = photo();
    // Without the top 30 rows the brows lie at y = 52 - 30 = 22, close enough to the edge for the
    // grown box to be cut off at 0.
    const QImage cut = face.copy(0, 30, 160, 130);
    const std::vector<QRect> faces = Privacy::findFaces(cut);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_TRUE(cut.rect().contains(faces.front()));
    EXPECT_EQ(faces.front().top(), 0);
}

TEST(Faces, WithoutItsModel_NothingFound_NoCrash)
{
    // Has to outlive the loop, as its destructor deletes the file. Closing it writes out the
    // contents and keeps the name valid.
    QTemporaryFile damaged;
    ASSERT_TRUE(damaged.open());
    damaged.write("<?xml version=\"1.0\"?><opencv_storage><cascade>not a model");
    damaged.close();
    // A missing file, one that begins like a model but breaks off, and an empty name.
    for (const QString& file : {QStringLiteral("/nonexistent/faces.xml"), damaged.fileName(), QString()}) {
        const Privacy::FaceFinder finder(file);
        EXPECT_FALSE(finder.available()) << file.toStdString();
        EXPECT_TRUE(finder.find(photo()).empty()) << file.toStdString();
    }
}

TEST(Faces, AnyPictureFormat_FoundOrSafelyNothing)
{
    const QImage face = photo();
    QImage transparent(face.size(), QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    // The photo fills the whole image, so this case is about the ARGB32 layout and leaves no
    // transparent pixel.
    QPainter(&transparent).drawImage(0, 0, face);
    const struct {
        const char* name;
        QImage image;
        size_t faces;
    } pictures[] = {
        {"null", QImage(), 0},
        {"0x0", QImage(0, 0, QImage::Format_RGB32), 0},
        {"1x1", QImage(1, 1, QImage::Format_RGB32), 0},
        {"grey 16", face.convertToFormat(QImage::Format_Grayscale16), 1},
        {"indexed", face.convertToFormat(QImage::Format_Indexed8), 1},
        {"ARGB32", transparent, 1},
    };
    for (const auto& picture : pictures) EXPECT_EQ(Privacy::findFaces(picture.image).size(), picture.faces) << picture.name;
}

// Searches on several threads at once share the one model.
TEST(Faces, SearchesOnThreadsAtOnce_AgreeWithOne)
{
    const QImage shot = screenWith(photo(), {300, 200}, 1.5);
    const std::vector<QRect> alone = Privacy::findFaces(shot);
    ASSERT_EQ(alone.size(), 1u);
    // The six zeros just set the number of searches; the lambda ignores them. The call waits for
    // all of them, so capturing shot by reference is sound.
    const QList<std::vector<QRect>> together =
        QtConcurrent::blockingMapped(QList<int>(6, 0), [&](int) { return Privacy::findFaces(shot); });
    // Compares the exact boxes, not just their number.
    for (const std::vector<QRect>& faces : together) EXPECT_EQ(faces, alone);
}

}  // namespace
