/*
 * Shows the about dialog once and checks, on the live window, its texts in order, its one filled
 * button, where that button sits and that clicking it accepts the dialog.
 */
#include "host/about_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

TEST(AboutDialog, NameVersionPromiseAndOneButton_EvenlySpaced)
{
    // Set before the dialog is built, as its version line is expected to show this number.
    QApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    AboutDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) texts.append(label->text());
    }
    EXPECT_EQ(texts, (QStringList{"Pexiltrove — Image Studio", "Version 0.1.0", "Images stay on this device."}));
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->property("variant").toString(), "filled");
    const QRect ok = buttons.front()->geometry();
    EXPECT_NEAR(ok.center().x(), dialog.width() / 2, 1) << "centred";
    // QRect::bottom() is the last row inside the button, so height - 1 - bottom counts the rows
    // below it: 200 - 1 - 175 leaves 24.
    EXPECT_EQ(dialog.height() - 1 - ok.bottom(), AboutDialog::kMargin) << "the same margin below as around";

    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::mouseClick(buttons.front(), Qt::LeftButton);
    EXPECT_EQ(accepted.count(), 1);
}

}  // namespace
}  // namespace pexiltrove
