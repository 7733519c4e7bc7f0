#include "cycles/forms.h"
#include "frame/window/operation_window.h"
#include "scripted_services.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace kavro::test {
namespace {

// The circular pocket's window opens at its own fixed place on the screen,
// not in the middle, and cannot be resized.
TEST(CircularPocketWindow, OpensAtItsFixedPlaceWithAFixedSize)
{
    ScriptedServices services;
    OperationWindow w(circular::circularPocketForm());
    w.show();
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("DAİRE HAVUZ BOŞALTMA"));
    EXPECT_EQ(w.pos(), QPoint(px(2250), px(1830)));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_NE(w.findChild<QWidget*>("Picture2"), nullptr);
    EXPECT_EQ(w.findChild<QPushButton*>("KOD")->geometry().topLeft(), QPoint(px(10920), px(5760)));
    EXPECT_EQ(w.findChild<QPushButton*>("ANAMENU")->text(), QString::fromUtf8("DAİRE İŞLEMLERİ"));
}

} // namespace
} // namespace kavro::test
