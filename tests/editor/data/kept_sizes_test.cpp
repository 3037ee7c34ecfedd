/*
 * Follows a list of named canvas sizes through its whole life: keep() returns a new list or a
 * problem text, write() puts the list into an ini file, and read() drops entries that do not pass
 * its checks. The list is handed from call to call, so each step builds on the one before.
 */
#include "editor/data/kept_sizes.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

TEST(KeptSizes, KeptByName_ReadBackChecked_AtMostTwelve)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("kept.ini")), QSettings::IniFormat);
    KeptSizes::Kept kept = KeptSizes::keep({}, {.name = QStringLiteral("  Team   banner "), .width = 1500, .height = 500});
    ASSERT_TRUE(kept.problem.isEmpty());
    kept = KeptSizes::keep(kept.sizes, {.name = QStringLiteral("Docs"), .width = 1000, .height = 700});
    // Names are matched without regard to case or extra spaces, so this replaces the first entry,
    // and its own spelling is the one kept.
    kept = KeptSizes::keep(kept.sizes, {.name = QStringLiteral("team banner"), .width = 1600, .height = 500});
    ASSERT_EQ(kept.sizes.size(), 2) << "a name already kept is replaced in its place";
    EXPECT_EQ(kept.sizes[0], (KeptSize{.name = QStringLiteral("team banner"), .width = 1600, .height = 500}));
    KeptSizes::write(settings, kept.sizes);
    EXPECT_EQ(KeptSizes::read(settings), kept.sizes);

    // What another hand wrote into the file is checked as it is read.
    settings.beginWriteArray(QStringLiteral("keptCanvasSizes"));
    // Fine and Tall show that 256 and 4096 are both allowed, while 255 and 4097 are one step
    // outside. The others fail on an empty name and on a width that is no number.
    const struct {
        const char* name;
        QVariant width;
        QVariant height;
    } rows[] = {{"Fine", 300, 4096}, {"", 800, 600}, {"Small", 255, 600}, {"Big", 800, 4097}, {"Words", "wide", 600},
                {"Tall", 256, 4096}};
    // These six rows overwrite the two entries written above.
    for (int i = 0; i < 6; ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("name"), QString::fromLatin1(rows[i].name));
        settings.setValue(QStringLiteral("width"), rows[i].width);
        settings.setValue(QStringLiteral("height"), rows[i].height);
    }
    settings.endArray();
    const QList<KeptSize> read = KeptSizes::read(settings);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].name, QStringLiteral("Fine"));
    EXPECT_EQ(read[1].name, QStringLiteral("Tall"));

    EXPECT_EQ(KeptSizes::keep({}, {.name = QStringLiteral("   "), .width = 800, .height = 600}).problem, QStringLiteral("A size needs a name."));
    EXPECT_FALSE(KeptSizes::keep({}, {.name = QString(41, QLatin1Char('x')), .width = 800, .height = 600}).problem.isEmpty());
    QList<KeptSize> twelve;
    // Fills the list to its limit, with the names 0 to 11.
    for (int i = 0; i < KeptSizes::kMaxSizes; ++i) twelve.append({.name = QString::number(i), .width = 800, .height = 600});
    EXPECT_EQ(KeptSizes::keep(twelve, {.name = QStringLiteral("More"), .width = 800, .height = 600}).problem,
              QStringLiteral("Up to 12 sizes can be kept: remove one first."));
    // The name 3 is already in the full list, so the count stays at twelve.
    EXPECT_TRUE(KeptSizes::keep(twelve, {.name = QStringLiteral("3"), .width = 900, .height = 600}).problem.isEmpty())
        << "replacing one is no new one";
}

}  // namespace
}  // namespace pexiltrove
