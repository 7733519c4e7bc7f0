#include "frame/window/program_pane.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace kavro::test {
namespace {

// A shown pane with the focus, as the operator meets it.
class ProgramPaneTest : public testing::Test {
protected:
    void SetUp() override
    {
        pane.resize(260, 360);
        pane.show();
        QApplication::setActiveWindow(&pane);
        pane.setFocus();
    }

    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(&pane, k, mods); }
    void type(const char* text) { QTest::keyClicks(&pane, QString::fromUtf8(text)); }
    // The point of a line's start in the viewport (the view at the top).
    QPoint lineStart(int row) const
    {
        return {2, 4 + row * pane.fontMetrics().lineSpacing() + pane.fontMetrics().lineSpacing() / 2};
    }

    ProgramPane pane;
};

TEST_F(ProgramPaneTest, ShowsTheWritersLinesAndGivesThemBackWithCrLf)
{
    const struct {
        const char* set;
        const char* text; // what text() gives back
        int lines;
    } cases[] = {
        {"", "", 1},
        {"\r\n", "", 1},
        {"G17\r\nM08\r\nM30\r\n%\r\n", "G17\r\nM08\r\nM30\r\n%\r\n", 4},
        {"G17\r\n\r\n", "G17\r\n\r\n", 2}, // an empty last line stays
        {"G17\r\nM30", "G17\r\nM30\r\n", 2}, // a last line without its end gets one
        {"G1\rX5\r\nY2\n", "G1X5\r\nY2\r\n", 2}, // a stray CR is dropped, a bare LF ends a line
        {"İŞ MİLİ\r\n", "İŞ MİLİ\r\n", 1},
    };
    for (const auto& c : cases) {
        pane.setProgramText(c.set);
        EXPECT_EQ(pane.text(), QString::fromUtf8(c.text)) << c.set;
        EXPECT_EQ(pane.lineCount(), c.lines) << c.set;
        EXPECT_EQ(pane.caretLine(), 0);
        EXPECT_EQ(pane.caretColumn(), 0);
    }
    pane.setProgramText("G17\r\nM30\r\n");
    pane.clear();
    EXPECT_EQ(pane.text(), QString());
    EXPECT_EQ(pane.lineCount(), 1);
}

TEST_F(ProgramPaneTest, TypingBackspaceEnterAndDeleteEditTheLines)
{
    pane.setProgramText("G17\r\nM08\r\nM30\r\n");
    type("N1");
    EXPECT_EQ(pane.text(), "N1G17\r\nM08\r\nM30\r\n");

    // Backspace at a line's start joins it to the line above.
    key(Qt::Key_Down);
    key(Qt::Key_Home);
    key(Qt::Key_Backspace);
    EXPECT_EQ(pane.text(), "N1G17M08\r\nM30\r\n");
    EXPECT_EQ(pane.caretLine(), 0);
    EXPECT_EQ(pane.caretColumn(), 5);

    // Enter splits it again, the caret at the new line's start.
    key(Qt::Key_Return);
    EXPECT_EQ(pane.text(), "N1G17\r\nM08\r\nM30\r\n");
    EXPECT_EQ(pane.caretLine(), 1);
    EXPECT_EQ(pane.caretColumn(), 0);

    // A selection over a line end goes first, whole, on Delete; then Delete
    // and Backspace remove one character.
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(pane.selectedText(), "M08\nM");
    key(Qt::Key_Delete);
    EXPECT_EQ(pane.text(), "N1G17\r\n30\r\n");
    key(Qt::Key_Delete);
    key(Qt::Key_End);
    key(Qt::Key_Backspace);
    EXPECT_EQ(pane.text(), "N1G17\r\n\r\n");

    // Typing replaces a selection; a click places the caret.
    QTest::mouseClick(pane.viewport(), Qt::LeftButton, Qt::NoModifier, lineStart(0));
    EXPECT_EQ(pane.caretLine(), 0);
    EXPECT_EQ(pane.caretColumn(), 0);
    key(Qt::Key_End, Qt::ShiftModifier);
    type("G18");
    EXPECT_EQ(pane.text(), "G18\r\n\r\n");
}

TEST_F(ProgramPaneTest, SelectAllCopyCutAndPasteGoThroughTheClipboard)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    pane.setProgramText("G17\r\nM08\r\nM30\r\n");
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "G17\nM08\nM30");

    // A mouse drag selects; Ctrl+Insert copies too.
    clipboard->clear();
    QTest::mousePress(pane.viewport(), Qt::LeftButton, Qt::NoModifier, lineStart(1));
    QTest::mouseMove(pane.viewport(), lineStart(2));
    QTest::mouseRelease(pane.viewport(), Qt::LeftButton, Qt::NoModifier, lineStart(2));
    key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "M08\n");

    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(pane.text(), "G17\r\nM30\r\n");
    key(Qt::Key_End, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pane.text(), "G17\r\nM30M08\r\n\r\n");
    EXPECT_EQ(pane.caretLine(), 2);
}

TEST_F(ProgramPaneTest, MillionLineProgramIsHeldAndItsLastLineReached)
{
    constexpr int kLines = 1'000'000;
    std::string program;
    program.reserve(kLines * 10);
    for (int i = 1; i <= kLines; ++i)
        program.append("N").append(std::to_string(i)).append("\r\n");
    pane.setProgramText(program);
    EXPECT_EQ(pane.lineCount(), kLines);
    EXPECT_EQ(pane.line(kLines - 1), "N1000000");

    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(pane.caretLine(), kLines - 1);
    EXPECT_EQ(pane.caretColumn(), 8);
    QScrollBar* v = pane.verticalScrollBar();
    EXPECT_EQ(v->value(), v->maximum());
    EXPECT_TRUE(pane.viewport()->rect().contains(pane.cursorRect())) << pane.cursorRect().y();

    // An edit at the end reaches the text; Ctrl+Home goes back to the top.
    type("M30");
    const QString text = pane.text();
    EXPECT_EQ(text.size(), static_cast<qsizetype>(program.size()) + 3);
    EXPECT_TRUE(text.endsWith("N999999\r\nN1000000M30\r\n"));
    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(pane.caretLine(), 0);
    EXPECT_EQ(v->value(), 0);
}

} // namespace
} // namespace kavro::test
