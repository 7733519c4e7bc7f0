/*
 * Checks the line-holes drilling form built from drilling::lineHolesForm(), first by its layout
 * and then by a full run. The layout test looks at which boxes and labels exist, where the coolant
 * box and its label sit, and whether the parameter boxes are children of the diagram picture. The
 * run types values key by key, picks G17 and clicks KOD, then compares the start and end of the
 * pane text. ScriptedServices is declared first, so it is built before the window and destroyed
 * after it.
 */
#include "cycles/forms.h"
#include "frame/window/operation_window.h"
#include "scripted_services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kavro::test {
namespace {

TEST(LineHolesWindow, FieldStripHasNoCutDirectionAndCoolantInTheUpperRow)
{
    ScriptedServices services;
    OperationWindow w(drilling::lineHolesForm());
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("ÇİZGİDE DELİK DELME"));
    // Text11 and Label1, the cut-direction box and its label in other forms, must not be built
    // here at all.
    EXPECT_EQ(w.findChild<QLineEdit*>("Text11"), nullptr);
    EXPECT_EQ(w.findChild<QLabel*>("Label1"), nullptr);
    auto* coolant = w.findChild<QLineEdit*>("Text14");
    auto* label = w.findChild<QLabel*>("Label4");
    ASSERT_NE(coolant, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8("SU AÇ"));
    // The label and the coolant box share one y, with the label to the left of the box.
    EXPECT_EQ(coolant->geometry().topLeft(), QPoint(px(4920), px(5760)));
    EXPECT_EQ(label->geometry().topLeft(), QPoint(px(3600), px(5760)));
    EXPECT_EQ(w.findChild<QPushButton*>("ANAMENU")->text(), QString::fromUtf8("DELME İŞLEMLERİ"));
    // Every parameter box lies on the diagram.
    auto* diagram = w.findChild<QWidget*>("Picture1");
    ASSERT_NE(diagram, nullptr);
    // Box 13 is typed in the run below but is not checked here as lying on the diagram.
    for (int n : {7, 5, 4, 2, 3, 9, 6, 8})
        EXPECT_EQ(w.box(n)->parentWidget(), diagram) << n;
}

TEST(LineHolesWindow, ThreeHolesTypedIntoTheForm)
{
    ScriptedServices services;
    OperationWindow w(drilling::lineHolesForm());
    w.show();
    for (auto [n, text] : {std::pair{7, "2"}, {5, "-3"}, {4, "2"}, {2, "20"}, {3, "30"}, {9, "3"}, {13, "800"}}) {
        // Clearing first makes the typed keys replace a box's default text instead of adding to
        // it.
        w.box(n)->clear();
        QTest::keyClicks(w.box(n), QString::fromUtf8(text));
    }
    QTest::mouseClick(w.findChild<QAbstractButton*>("G17"), Qt::LeftButton);
    QTest::mouseClick(w.findChild<QAbstractButton*>("KOD"), Qt::LeftButton);
    EXPECT_TRUE(services.messages.isEmpty()) << services.messages.join(" | ").toStdString();
    const QString pane = w.paneText();
    EXPECT_TRUE(pane.startsWith("G17\r\nM08\r\nM03\r\nS800\r\nG0Z2\r\nG1X0Y0F2000\r\nG1Z0F10\r\n")) << pane.toStdString();
    // X34.641 Y20 is 40 at 30° from the first hole's X0 Y0. The last hole is then cut in two
    // pecks, to Z-2 and to the typed depth Z-3, each followed by a G0 retract 0.5 above it.
    EXPECT_TRUE(pane.endsWith("G1X34.641Y20F2000\r\nG1Z0F10\r\nG0Z0.5\r\nG1Z-2F10\r\nG0Z-1.5\r\nG1Z-3F10\r\nG0Z-2.5\r\n"
                              "G0Z2\r\nM09\r\nM05\r\nM30\r\n%\r\n"))
        << pane.toStdString();
}

} // namespace
} // namespace kavro::test
