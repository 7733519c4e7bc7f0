/*
 * Checks that the slot form's operation window has a fixed size, fills its own background with
 * pale yellow and labels its back button.
 */
#include "cycles/forms.h"
#include "frame/window/operation_window.h"
#include "scripted_services.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace kavro::test {
namespace {

TEST(SlotWindow, FixedSizeOnAPalerYellow)
{
    ScriptedServices services;
    OperationWindow w(rectangular::slotForm());
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("DÜZ KANAL"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_TRUE(w.autoFillBackground());
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_EQ(w.findChild<QPushButton*>("ANAMENU")->text(), QString::fromUtf8("KANAL İŞLEMLERİ"));
}

} // namespace
} // namespace kavro::test
