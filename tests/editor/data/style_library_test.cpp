/*
 * Runs StyleLibrary on a temporary folder, where each style is a file and the order of the list is
 * kept in order.json. One long test builds up state step by step: it adds three styles, renames
 * one, sets an order, damages files and finally looks styles up. Later expectations depend on the
 * earlier steps, so their order matters.
 */
#include "editor/data/style_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

QStringList names(const std::vector<StyleLibrary::Entry>& entries)
{
    QStringList out;
    // An entry without a style is one that could not be read; it is shown by its file name so that
    // it can appear in the expected lists.
    for (const auto& entry : entries) out.append(entry.style ? entry.style->name : QStringLiteral("damaged ") + QFileInfo(entry.path).fileName());
    return out;
}

StyleCodec::EditorStyle style(const QString& name, double padding = 0.1)
{
    return {.name = name, .settings = {.padding = padding}};
}

TEST(StyleLibrary, AddedStylesGetFilesNamedAfterThem_RenamingKeepsTheFile_TheUsersOrderHolds)
{
    QTemporaryDir home;
    const QString folder = home.filePath("data/styles");  // made on the first add
    const QString dark = StyleLibrary::add(folder, style("Docs — Dark!"));
    // Reduces to the same docs-dark as the name before it, so the file gets the suffix -2 instead
    // of overwriting the first.
    const QString again = StyleLibrary::add(folder, style("docs dark"));
    const QString odd = StyleLibrary::add(folder, style("☀︎"));
    EXPECT_EQ(QFileInfo(dark).fileName(), "docs-dark.pexiltrove-style");
    EXPECT_EQ(QFileInfo(again).fileName(), "docs-dark-2.pexiltrove-style");
    EXPECT_EQ(QFileInfo(odd).fileName(), "style.pexiltrove-style");
    // The second file comes first because "docs-dark-2." and "docs-dark." differ at '-' against
    // '.', and '-' sorts lower.
    EXPECT_EQ(names(StyleLibrary::list(folder)), (QStringList{"docs dark", "Docs — Dark!", "☀︎"}));  // by file name

    StyleLibrary::replace(again, style("Light", 0.2));
    EXPECT_TRUE(QFile::exists(again));
    EXPECT_EQ(StyleLibrary::readFile(again).settings.padding, 0.2);

    StyleLibrary::setOrder(folder, {"style.pexiltrove-style", "docs-dark-2.pexiltrove-style"});
    EXPECT_EQ(names(StyleLibrary::list(folder)), (QStringList{"☀︎", "Light", "Docs — Dark!"}));  // the unnamed one last

    // A damaged file is listed as such and kept; a damaged order counts as none.
    QFile broken(QDir(folder).filePath("broken.pexiltrove-style"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\"format\":");
    // Flushes the bytes to disk, so that list() reads them.
    broken.close();
    QFile order(QDir(folder).filePath("order.json"));
    ASSERT_TRUE(order.open(QIODevice::WriteOnly));
    order.write("[\"style.pexil");
    order.close();
    const auto entries = StyleLibrary::list(folder);
    // Back to file name order: broken, docs-dark-2 (now Light), docs-dark, style.
    EXPECT_EQ(names(entries), (QStringList{"damaged broken.pexiltrove-style", "Light", "Docs — Dark!", "☀︎"}));
    EXPECT_EQ(entries[0].problem, "This style is damaged or has invalid settings.");
    EXPECT_TRUE(QFile::exists(broken.fileName()));

    // Found by its own name in any case, or by its file's name.
    EXPECT_EQ(StyleLibrary::resolve("LIGHT", folder)->settings.padding, 0.2);
    EXPECT_EQ(StyleLibrary::resolve("docs-dark", folder)->name, "Docs — Dark!");
    EXPECT_FALSE(StyleLibrary::resolve("nothing", folder));
}

}  // namespace
}  // namespace pexiltrove
