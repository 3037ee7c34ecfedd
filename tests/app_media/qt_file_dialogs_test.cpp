#include "app_media/qt_file_dialogs.h"
#include "app_media/qt_file_drop.h"
#include "support/await.h"

#include <QApplication>
#include <QFileDialog>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

namespace pexiltrove {

namespace {

QFileDialog* openDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

TEST(QtFileDialogs, NameFiltersListEveryExtension)
{
    EXPECT_EQ(QtFileDialogs::nameFilters({{"Images", {"png", "jpg"}, {}}, {"PNG", {"png"}, {}}}),
              (QStringList{"Images (*.png *.jpg)", "PNG (*.png)"}));
}

TEST(QtFileDialogs, DialogsAreAwaited_AcceptYieldsThePath_CancelYieldsNothing)
{
    QWidget window;
    QtFileDialogs dialogs(&window);

    auto saving = dialogs.saveFile({{"PNG", {"png"}, {}}}, QStringLiteral("shot-zephon.png"));
    QFileDialog* save = openDialog();
    ASSERT_TRUE(save);  // shown before the first wait, without a nested event loop
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->defaultSuffix(), "png");
    EXPECT_EQ(save->nameFilters(), QStringList{"PNG (*.png)"});
    save->reject();
    EXPECT_FALSE(await(saving));

    auto opening = dialogs.openFile({{"Images", {"png"}, {}}});
    QFileDialog* open = openDialog();
    ASSERT_TRUE(open);
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    const QString path = QCoreApplication::applicationFilePath();
    open->selectFile(path);
    QMetaObject::invokeMethod(open, "accept");
    EXPECT_EQ(await(opening), path);
}

TEST(QtFileDrop, TakesOnlyLocalFiles)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/tmp/a.png"), QUrl("https://example.invalid/b.png"), QUrl::fromLocalFile("/tmp/c d.jpg")});
    EXPECT_EQ(QtFileDrop::localPaths(&data), (QStringList{"/tmp/a.png", "/tmp/c d.jpg"}));
    QMimeData text;
    text.setText("no files");
    EXPECT_TRUE(QtFileDrop::localPaths(&text).isEmpty());
}

}  // namespace

}  // namespace pexiltrove
