#include "cycles/forms.h"
#include "frame/window/operation_window.h"
#include "scripted_services.h"

#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kavro::test {
namespace {

QRadioButton* radio(OperationWindow& w, const char* name)
{
    return w.findChild<QRadioButton*>(QString::fromUtf8(name));
}

// The outer diameter form shown, with its option button beside the plane
// buttons.
class OuterDiameterWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.show();
        option = radio(w, "Option1");
        ASSERT_NE(option, nullptr);
    }

    ScriptedServices services;
    OperationWindow w{circular::outerDiameterForm()};
    QRadioButton* option = nullptr;
};

// The sixth option button stands in the plane buttons' group: choosing it
// takes the plane choice away, and a plane button takes it back.
TEST_F(OuterDiameterWindow, Option1ClearsThePlaneChoiceAndIsClearedByIt)
{
    EXPECT_EQ(option->text(), QString::fromUtf8("KESME YÖNÜ SOL"));
    EXPECT_EQ(option->parentWidget(), &w);
    EXPECT_EQ(option->geometry(), QRect(px(960), px(5040), px(1815), px(255)));
    EXPECT_FALSE(option->isChecked());

    for (auto [n, text] : {std::pair{3, "8"}, {2, "30"}, {9, "10"}, {7, "5"}, {5, "-2"}, {13, "800"}})
        w.box(n)->setText(QString::fromUtf8(text));
    QTest::mouseClick(radio(w, "G18EKSİ"), Qt::LeftButton);
    EXPECT_EQ(w.planeCode(), 3);

    QTest::mouseClick(option, Qt::LeftButton);
    EXPECT_TRUE(option->isChecked());
    EXPECT_EQ(w.planeCode(), 0);
    QTest::mouseClick(w.findChild<QAbstractButton*>("KOD"), Qt::LeftButton);
    EXPECT_EQ(services.messages, QStringList{QString::fromUtf8("İŞLEME YAPACAĞINIZ DÜZLEMİ SEÇİN !")});
    EXPECT_TRUE(w.paneText().isEmpty());

    QTest::mouseClick(radio(w, "G17"), Qt::LeftButton);
    EXPECT_FALSE(option->isChecked());
    EXPECT_EQ(w.planeCode(), 1);
    QTest::mouseClick(w.findChild<QAbstractButton*>("KOD"), Qt::LeftButton);
    EXPECT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(w.paneText().startsWith("G17\r\nM08\r\nM03\r\nS800\r\nG0X28Y0\r\nZ0\r\n")) << w.paneText().toStdString();
}

// In the default colours an option button covers its place with the
// button face: the feed sketch under Option1 (the tool's grey base, its
// outline, the white ground) does not show through around the caption.
TEST_F(OuterDiameterWindow, Option1CoversTheDiagramWithTheButtonFace)
{
    const QImage shot = w.grab().toImage();
    const QRect r = option->geometry();
    const std::string face = QGuiApplication::palette().color(QPalette::Button).name().toStdString();
    // The top and the bottom row, above and below the caption and the
    // indicator.
    for (int y : {r.top(), r.bottom()})
        for (int x = r.left(); x <= r.right(); ++x)
            ASSERT_EQ(shot.pixelColor(x, y).name().toStdString(), face) << "at " << x << "," << y;
}

} // namespace
} // namespace kavro::test
