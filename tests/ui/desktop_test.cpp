// The windows under a window manager: its close, double clicks, Qt's own
// texts in Turkish, the output pane's menu and Enter on a button. Input goes
// through the window-system window, as the desktop's does.

#include "cycles/forms.h"
#include "desktop.h"
#include "frame/window/operation_window.h"
#include "frame/window/program_pane.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QWindow>

#include <memory>
#include <string_view>
#include <utility>

namespace kavro::test {
namespace {

// Sets the desktop's double-click interval while it lives.
class DoubleClickInterval {
public:
    explicit DoubleClickInterval(int ms) : saved_(hints()->mouseDoubleClickInterval()) { set(ms); }
    ~DoubleClickInterval() { set(saved_); }
    void set(int ms) { hints()->setMouseDoubleClickInterval(ms); }

private:
    static QStyleHints* hints() { return QGuiApplication::styleHints(); }
    int saved_;
};

// Long enough for any click a test makes right after a window appears; and
// a short interval with a wait longer than it, for a window that has been
// there a while.
constexpr int kLongInterval = 60'000;
constexpr int kShortInterval = 50;
void outwait() { QTest::qWait(2 * kShortInterval); }

QWidget* control(QWidget* window, const char* name)
{
    return window ? window->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
}

// A click on a control, delivered to its window as the mouse's is.
void clickThroughWindow(QWidget* window, const char* name, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* c = control(window, name);
    ASSERT_NE(c, nullptr) << name;
    ASSERT_NE(window->windowHandle(), nullptr) << name;
    QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, c->mapTo(window, c->rect().center()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window manager's close: the close box, Alt+F4.
void closeFromWindowManager(QWidget* window)
{
    ASSERT_NE(window->windowHandle(), nullptr);
    window->windowHandle()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shows one window of a fresh program as the only one on screen.
void showAlone(Desktop& p, const char* name)
{
    if (std::string_view(name) != "Form14")
        p.windows.hide("Form14");
    p.windows.show(name);
}

TEST(OnDesktop, WindowManagersCloseTakesTheWindowsOwnWayOut)
{
    const struct {
        const char* closed;
        const char* opens; // nullptr: the program ends
        bool closedStaysLoaded;
    } cases[] = {
        {"Form14", nullptr, false}, // "ÇIKIŞ"
        {"Form15", "Form14", false}, // "ANA MENU"
        {"Form16", "Form14", true},  {"Form17", "Form14", false}, {"Form18", "Form14", false},
        {"Form8", "Form16", false}, // the back button
        {"Form3", "Form15", false},  {"Form5", "Form17", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closed);
        Desktop p;
        showAlone(p, c.closed);
        QPointer<QWidget> closed = p.window(c.closed);
        ASSERT_TRUE(closed && closed->isVisible());
        closeFromWindowManager(closed);

        if (!c.opens) {
            EXPECT_EQ(p.quits, 1);
            EXPECT_TRUE(p.windows.loaded().empty());
            EXPECT_TRUE(closed.isNull());
            continue;
        }
        EXPECT_EQ(p.quits, 0);
        EXPECT_TRUE(p.shown(c.opens));
        if (c.closedStaysLoaded) {
            EXPECT_TRUE(p.hidden(c.closed));
            EXPECT_EQ(p.window(c.closed), closed.data());
        } else {
            EXPECT_EQ(p.window(c.closed), nullptr);
            EXPECT_TRUE(closed.isNull());
        }
    }
}

// A double click on a picture or a button: the first click opens a window
// under the pointer, the second lands on that window right after it
// appeared and must do nothing; a click a while later works.
TEST(OnDesktop, SecondClickOfADoubleClickDoesNotFallThroughToTheNewWindow)
{
    const struct {
        const char* first; // the window clicked first, and its control
        const char* control;
        const char* opened; // the window it opens, and the control there
        const char* second;
        const char* later; // what a later click on it shows; nullptr: the end
    } cases[] = {
        {"Form15", "Command2", "Form14", "Command1", nullptr},
        {"Form16", "Command2", "Form14", "Command1", nullptr},
        {"Form17", "Command2", "Form14", "Command1", nullptr},
        {"Form18", "Command2", "Form14", "Command1", nullptr},
        {"Form14", "Picture1", "Form16", "DORTGENHAVZ", "Form8"},
        {"Form14", "Picture2", "Form15", "DAIREALAN", "Form3"},
        {"Form14", "Picture3", "Form17", "CIZGIDELIK", "Form5"},
        {"Form16", "DORTGENHAVZ", "Form8", "ANAMENU", "Form16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.control);
        DoubleClickInterval interval(kShortInterval);
        Desktop p;
        showAlone(p, c.first);
        outwait();
        clickThroughWindow(p.window(c.first), c.control);
        ASSERT_TRUE(p.shown(c.opened));
        QPointer<QWidget> opened = p.window(c.opened);
        const std::vector<std::string> loaded = p.windows.loaded();

        interval.set(kLongInterval);
        clickThroughWindow(opened, c.second);
        EXPECT_EQ(p.quits, 0);
        EXPECT_TRUE(opened && opened->isVisible());
        EXPECT_EQ(p.windows.loaded(), loaded);

        interval.set(kShortInterval);
        outwait();
        clickThroughWindow(opened, c.second);
        if (c.later) {
            EXPECT_TRUE(p.shown(c.later));
            EXPECT_FALSE(opened && opened->isVisible());
        } else {
            EXPECT_EQ(p.quits, 1);
        }
    }
}

// The pocket form with its feed box and its output pane.
class PocketFormOnDesktop : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(box && pane);
    }

    ScriptedServices services;
    OperationWindow w{*findForm("Form8")};
    QLineEdit* box = w.findChild<QLineEdit*>("Text6");
    ProgramPane* pane = w.findChild<ProgramPane*>("Text1");
};

// The entries of a context menu with their enabled state, separators left out.
std::vector<std::pair<QString, bool>> entries(QMenu& menu)
{
    std::vector<std::pair<QString, bool>> list;
    for (QAction* a : menu.actions())
        if (!a->isSeparator())
            list.emplace_back(a->text(), a->isEnabled());
    return list;
}

TEST_F(PocketFormOnDesktop, QtsOwnTextsAreTurkishAndThePaneMenuMatchesTheBoxes)
{
    QGuiApplication::clipboard()->setText("G18");

    const struct {
        const char* boxText;
        const char* paneText;
        bool selectAll;
    } cases[] = {
        {"", "", false}, // nothing to cut, copy, delete or select
        {"500", "G17\r\nM30\r\n", false}, // something to select, nothing selected
        {"500", "G17\r\nM30\r\n", true}, // all selected
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paneText);
        box->setText(c.boxText);
        box->deselect();
        pane->setProgramText(c.paneText);
        if (c.selectAll) {
            box->selectAll();
            pane->selectAll();
        }
        std::unique_ptr<QMenu> boxMenu(box->createStandardContextMenu());
        std::unique_ptr<QMenu> paneMenu(pane->createStandardContextMenu());
        auto boxEntries = entries(*boxMenu);
        ASSERT_EQ(boxEntries.size(), 7u); // undo, redo, cut, copy, paste, delete, select all
        EXPECT_TRUE(boxEntries[3].first.startsWith(QString::fromUtf8("&Kopyala")));
        EXPECT_TRUE(boxEntries[6].first.startsWith(QString::fromUtf8("Tümünü Seç")));
        // The pane has no undo: the rest alike, to the letter.
        boxEntries.erase(boxEntries.begin(), boxEntries.begin() + 2);
        EXPECT_EQ(entries(*paneMenu), boxEntries);
    }

    QMessageBox message(QMessageBox::NoIcon, QStringLiteral("KAVRO"), QStringLiteral("x"), QMessageBox::Ok);
    EXPECT_EQ(message.button(QMessageBox::Ok)->text(), QString::fromUtf8("Tamam"));
}

TEST_F(PocketFormOnDesktop, RightClickOnThePaneOpensItsMenuWhoseEntriesWork)
{
    DoubleClickInterval interval(kShortInterval);
    pane->setProgramText("G17\r\nM30\r\n");
    w.show();
    outwait();
    QGuiApplication::clipboard()->clear();

    clickThroughWindow(&w, "Text1", Qt::RightButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const auto find = [&menu](const char* text) {
        const QString label = QCoreApplication::translate("QLineEdit", text);
        for (QAction* a : menu->actions())
            if (a->text().startsWith(label))
                return a;
        return static_cast<QAction*>(nullptr);
    };
    QAction* selectAll = find("Select All");
    ASSERT_NE(selectAll, nullptr);
    EXPECT_FALSE(find("&Copy")->isEnabled());
    selectAll->trigger();
    menu->close();
    EXPECT_EQ(pane->selectedText(), "G17\nM30");

    clickThroughWindow(&w, "Text1", Qt::RightButton);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(find("&Copy")->isEnabled());
    find("&Copy")->trigger();
    menu->close();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "G17\nM30");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The colour of a control's frame, half-way down its left edge.
QRgb leftEdge(QWidget* c)
{
    return c->grab().toImage().pixel(0, c->height() / 2);
}

TEST_F(PocketFormOnDesktop, PaneShowsTheBoxesFocusFrameWhileItHasTheFocus)
{
    w.show();
    QApplication::setActiveWindow(&w);

    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    const QRgb boxFocused = leftEdge(box), paneBlurred = leftEdge(pane);
    pane->setFocus();
    ASSERT_TRUE(pane->hasFocus());
    const QRgb paneFocused = leftEdge(pane), boxBlurred = leftEdge(box);

    EXPECT_NE(paneFocused, paneBlurred);
    EXPECT_EQ(paneFocused, boxFocused);
    EXPECT_EQ(paneBlurred, boxBlurred);
}

// Keys as the desktop delivers them: to the focused control of the window.
void press(QWidget& window, const char* focused, Qt::Key key)
{
    QWidget* c = control(&window, focused);
    ASSERT_NE(c, nullptr) << focused;
    c->setFocus();
    ASSERT_TRUE(c->hasFocus()) << focused;
    QTest::keyClick(window.windowHandle(), key);
}

TEST_F(PocketFormOnDesktop, EnterPressesTheFocusedButtonAndSpaceStillTakesAPlane)
{
    w.show();
    QApplication::setActiveWindow(&w);
    const std::pair<int, const char*> texts[] = {{2, "40"}, {3, "30"}, {9, "10"}, {7, "8"},
                                                 {5, "-3"}, {4, "2"},  {13, "800"}};
    for (const auto& [number, text] : texts)
        w.box(number)->setText(QString::fromUtf8(text));

    press(w, "G18EKSİ", Qt::Key_Space);
    EXPECT_EQ(w.planeCode(), 3);
    press(w, "G17", Qt::Key_Space);
    EXPECT_EQ(w.planeCode(), 1);

    press(w, "KOD", Qt::Key_Return);
    EXPECT_TRUE(services.messages.isEmpty()) << services.messages.join(" | ").toStdString();
    EXPECT_TRUE(w.paneText().startsWith("G17\r\nM08\r\nM03\r\nS800\r\n")) << w.paneText().left(40).toStdString();

    // The keypad's Enter as well, on the back button.
    QSignalSpy back(&w, &OperationWindow::backRequested);
    press(w, "ANAMENU", Qt::Key_Enter);
    EXPECT_EQ(back.count(), 1);
}

} // namespace
} // namespace kavro::test
