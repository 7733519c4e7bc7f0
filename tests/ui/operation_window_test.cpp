/*
 * Tests the operation window built from the rectangular pocket form. Values are typed key by key
 * into numbered boxes, and a click on KOD fills the pane, writes the program file to
 * services.drive() and starts the viewer, recorded in services.started. Refusals and a missing
 * viewer show up as services.messages. The window's names, tooltips and defaults are checked as
 * built. Finally, for every registered form, each diagram drawing among the resources must match
 * the size of the panel that shows it.
 */
#include "cycles/forms.h"
#include "frame/window/operation_window.h"
#include "scripted_services.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace kavro::test {
namespace {

void type(OperationWindow& w, int box, const char* text)
{
    QLineEdit* edit = w.box(box);
    ASSERT_NE(edit, nullptr) << box;
    // Without the clear, a box holding a default such as "-" in Text5 would become "--3" when "-3"
    // is typed.
    edit->clear();
    QTest::keyClicks(edit, QString::fromUtf8(text));
}

void click(QWidget& w, const char* name)
{
    auto* button = w.findChild<QAbstractButton*>(QString::fromUtf8(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// A 40 x 30 pocket, tool 10, side step 8, depth -3, speed 800, on G17.
void typePocket40x30(OperationWindow& w)
{
    // Box 4 is left alone here. The first test types 2 into it, while the missing-viewer test
    // keeps its default.
    type(w, 2, "40");
    type(w, 3, "30");
    type(w, 9, "10");
    type(w, 7, "8");
    type(w, 5, "-3");
    type(w, 13, "800");
    click(w, "G17");
}

TEST(OperationWindow, Pocket40x30TypedIntoTheForm)
{
    ScriptedServices services;
    OperationWindow w(rectangular::pocketForm());
    w.show();
    typePocket40x30(w);
    type(w, 4, "2");
    click(w, "KOD");

    EXPECT_TRUE(services.messages.isEmpty()) << services.messages.join(" | ").toStdString();
    const QString pane = w.paneText();
    EXPECT_TRUE(pane.startsWith("G17\r\nM08\r\nM03\r\nS800\r\nG0X0Y0\r\nZ0\r\nG1Z-2F10\r\nG1X7.5F500\r\n")) << pane.toStdString();
    EXPECT_TRUE(pane.endsWith("G0Z0\r\nM09\r\nM05\r\nM30\r\n%\r\n"));
    // The recorded start is a three-item command whose last item is the program file's path.
    EXPECT_EQ(services.started, (std::vector<std::string>{"wine", "NCPlot.exe", "C:\\ALANTEMIZLEME.TXT"}));
}

TEST(OperationWindow, MissingViewerIsOneMessageAfterThePaneIsFilled)
{
    ScriptedServices services;
    // With the viewer file removed, KOD must still fill the pane and write the file. It then shows
    // exactly one message naming the viewer's path and starts nothing.
    std::filesystem::remove(services.viewer());
    OperationWindow w(rectangular::pocketForm());
    w.show();
    typePocket40x30(w);
    click(w, "KOD");

    EXPECT_EQ(services.messages,
              QStringList{QString::fromUtf8("GÖRÜNTÜLEYİCİ BULUNAMADI: ") + QString::fromStdString(services.viewer().string())});
    EXPECT_TRUE(services.started.empty());
    EXPECT_TRUE(w.paneText().startsWith("G17\r\nM08\r\nM03\r\nS800\r\n")) << w.paneText().toStdString();
    QFile program(QString::fromStdString((services.drive() / "ALANTEMIZLEME.TXT").string()));
    ASSERT_TRUE(program.open(QIODevice::ReadOnly));
    // The file is read as Latin-1 and holds the pane text plus one trailing "\r\n".
    EXPECT_EQ(QString::fromLatin1(program.readAll()), w.paneText() + "\r\n");
}

TEST(OperationWindow, FreshFormRefusesWithTheFirstCheck)
{
    ScriptedServices services;
    OperationWindow w(rectangular::pocketForm());
    w.show();
    // A fresh form has no plane picked.
    EXPECT_EQ(w.planeCode(), 0);
    click(w, "KOD");
    // A fresh form is refused with a single message from its first check, leaving the pane empty
    // and writing no file.
    EXPECT_EQ(services.messages, QStringList{QString::fromUtf8("HAVUZ BOYU 0 OLAMAZ")});
    EXPECT_TRUE(w.paneText().isEmpty());
    EXPECT_FALSE(std::filesystem::exists(services.drive() / "ALANTEMIZLEME.TXT"));
}

TEST(OperationWindow, ControlsCarryTheirNamesTooltipsAndDefaults)
{
    ScriptedServices services;
    OperationWindow w(rectangular::pocketForm());
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("DÖRTGEN HAVUZ BOŞALTMA"));
    const struct {
        const char* name;
        const char* tooltip;
        const char* text;
    } boxes[] = {
        {"Text2", "HAVUZUN  BOYU", ""}, {"Text5", "DERİNLİK", "-"},       {"Text4", "DALMA ADIMI", "1"},
        {"Text6", "İLERLEME", "500"},   {"Text8", "DALMA İLERLEME", "10"}, {"Text11", "0=SAĞ ,1=SOL", "0"},
        {"Text14", "1=SU AÇ", "1"},     {"Text12", "0=SAĞ DÖN , 1=SOLA DÖN", "0"},
        {"Text13", "S = 100 ~ 2000", ""},
    };
    for (const auto& b : boxes) {
        auto* edit = w.findChild<QLineEdit*>(b.name);
        ASSERT_NE(edit, nullptr) << b.name;
        EXPECT_EQ(edit->toolTip(), QString::fromUtf8(b.tooltip)) << b.name;
        EXPECT_EQ(edit->text(), QString::fromUtf8(b.text)) << b.name;
    }
    for (const char* plane : {"G17", "G18ARTI", "G18EKSİ", "G19ARTI", "G19EKSİ"}) {
        auto* radio = w.findChild<QRadioButton*>(QString::fromUtf8(plane));
        ASSERT_NE(radio, nullptr) << plane;
        // No plane radio is checked at first, which matches planeCode 0 on a fresh form.
        EXPECT_FALSE(radio->isChecked());
    }
    EXPECT_EQ(w.findChild<QPushButton*>("ANAMENU")->text(), QString::fromUtf8("DÖRTGEN İŞLEMLERİ"));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
}

// Every registered form's diagram panels are drawings among the resources,
// each drawn at the size of the panel that shows it (in pixels, one over
// its dividers), so that no drawing is stretched off the boxes laid over
// it. A drawing shown by two forms fits both.
TEST(OperationWindow, EveryFormsPanelsAreDrawingsOfTheirSize)
{
    for (const FormDescription* form : operationForms()) {
        const DiagramPanels& d = form->window.panels;
        const double w = kDiagramPlace.w / 15.0, h = kDiagramPlace.h / 15.0;
        // Each dividing value is divided by 15 to give pixels. upperDivider splits the upper row,
        // lowerDivider splits the lower row, and middle separates the two rows.
        const double upper = d.upperDivider / 15.0, lower = d.lowerDivider / 15.0, middle = d.middle / 15.0;
        // The four panels are upper-left, upper-right, lower-left and lower-right, each one pixel
        // larger than its span. For example, an upperDivider of 1500 gives an upper-left panel
        // 1500/15+1 = 101 pixels wide.
        const QSizeF sizes[4] = {
            {upper + 1, middle + 1},
            {w - upper + 1, middle + 1},
            {lower + 1, h - middle + 1},
            {w - lower + 1, h - middle + 1},
        };
        for (int i = 0; i < 4; ++i) {
            const QString name = QString::fromUtf8(d.names[static_cast<std::size_t>(i)]);
            // The drawing is looked up by its panel name among the resources. If it is missing or
            // cannot be read it is invalid, and the ASSERT ends the test.
            QSvgRenderer drawing(QStringLiteral(":/diagrams/%1.svg").arg(name));
            ASSERT_TRUE(drawing.isValid()) << form->name << " " << name.toStdString();
            const QSize size = drawing.defaultSize();
            // defaultSize is whole pixels, and a panel size may be fractional, so up to 1.5 pixels
            // either way is allowed. For a panel 101.5 wide, drawings 100 to 103 wide pass.
            EXPECT_TRUE(std::abs(size.width() - sizes[i].width()) <= 1.5 &&
                        std::abs(size.height() - sizes[i].height()) <= 1.5)
                << form->name << " shows " << name.toStdString() << " (" << size.width() << " x " << size.height()
                << " px) in a panel of " << sizes[i].width() << " x " << sizes[i].height() << " px";
        }
    }
}

} // namespace
} // namespace kavro::test
