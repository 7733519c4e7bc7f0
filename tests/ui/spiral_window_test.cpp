/*
 * Checks the spiral form's window: it keeps the style's window colour and can be resized, lacks
 * the Text11 box and Label1, sets Text14 and Label4 on one row inside the Shape2 frame, and puts
 * eight numbered boxes on the Picture2 diagram.
 */
#include "cycles/forms.h"
#include "frame/window/operation_window.h"
#include "scripted_services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kavro::test {
namespace {

TEST(SpiralWindow, ButtonFaceAndAOneRowFieldFrameWithoutCutDirection)
{
    ScriptedServices services;
    OperationWindow w(circular::spiralForm());
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("SPİRAL BOŞALTMA"));
    EXPECT_FALSE(w.autoFillBackground()); // the style's own window colour
    EXPECT_NE(w.minimumSize(), w.maximumSize()); // sizable
    // findChild searches all descendants, so a child with either name anywhere in the window fails
    // these checks.
    EXPECT_EQ(w.findChild<QLineEdit*>("Text11"), nullptr);
    EXPECT_EQ(w.findChild<QLabel*>("Label1"), nullptr);
    auto* coolant = w.findChild<QLineEdit*>("Text14");
    auto* label = w.findChild<QLabel*>("Label4");
    ASSERT_NE(coolant, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(coolant->geometry().topLeft(), QPoint(px(4920), px(5760)));
    EXPECT_EQ(label->geometry().topLeft(), QPoint(px(3600), px(5760)));
    auto* frame = w.findChild<QWidget*>("Shape2");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->geometry(), QRect(px(3480), px(5640), px(2655), px(495)));
    // Both rows sit at 5760, which is 120 below the frame's top of 5640.
    EXPECT_TRUE(frame->geometry().contains(coolant->geometry()));
    auto* diagram = w.findChild<QWidget*>("Picture2");
    ASSERT_NE(diagram, nullptr);
    for (int n : {5, 4, 2, 9, 7, 3, 6, 8})
        EXPECT_EQ(w.box(n)->parentWidget(), diagram) << n;
    EXPECT_EQ(w.findChild<QPushButton*>("ANAMENU")->text(), QString::fromUtf8("DAİRE İŞLEMLERİ"));
}

} // namespace
} // namespace kavro::test
