/*
 * Drives the menu windows through Desktop, which starts a WindowRegistry and counts quit requests.
 * Each test, and each pass of a table loop, builds a fresh Desktop, so no earlier click's state
 * carries over. The tests cover the start state and a table of every menu control with the window
 * it opens. They also cover the reloading of discarded windows and the back buttons. Finally they
 * check that the form and menu descriptions agree with each other, and that exit deletes every
 * window and stops later shows.
 */
#include "app/window/menus.h"
#include "cycles/forms.h"
#include "desktop.h"
#include "frame/window/operation_window.h"

#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace kavro::test {
namespace {

bool enabled(QWidget* window, const char* control)
{
    // A missing control counts as disabled, so an EXPECT_FALSE on it holds whether the control is
    // absent or merely disabled.
    auto* c = window->findChild<QWidget*>(QString::fromUtf8(control));
    return c && c->isEnabled();
}

// Tiles of the main menu that open nothing. They are expected to be disabled at start and again
// each time the menu is loaded afresh.
const char* const kBlanksOfMainMenu[] = {"Picture5", "Picture6", "Picture7", "Picture8"};

TEST(Menus, StartLandsOnTheMainMenuWithItsBlankTilesDisabled)
{
    Desktop p;
    EXPECT_TRUE(p.shown("Form14"));
    // Form1 is loaded at start but stays hidden. It is still the menu whose own rows below keep it
    // loaded.
    EXPECT_TRUE(p.hidden("Form1")); // loaded, never seen
    // loaded() gives names in this order, so a differently ordered list fails the comparison.
    EXPECT_EQ(p.windows.loaded(), (std::vector<std::string>{"Form1", "Form14"}));
    QWidget* main = p.window("Form14");
    EXPECT_EQ(main->windowTitle(), QString::fromUtf8("KAVRO-FREZE V1.3"));
    // None of the window manager's close, system-menu, minimize or maximize hints may be set on
    // the main menu.
    EXPECT_FALSE(main->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                                        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    for (const char* blank : kBlanksOfMainMenu)
        EXPECT_FALSE(enabled(main, blank)) << blank;
    for (const char* picture : {"Picture1", "Picture2", "Picture3", "Picture4"})
        EXPECT_TRUE(enabled(main, picture)) << picture;

    // A click on a disabled tile leaves the same window object visible and the loaded list
    // unchanged.
    p.click("Form14", "Picture5");
    EXPECT_EQ(p.window("Form14"), main);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(p.windows.loaded(), (std::vector<std::string>{"Form1", "Form14"}));
}

// Every picture and button of the menus with the window it opens (nullptr:
// a blank tile, no handler) and whether the menu stays loaded, hidden.
struct Row {
    const char* menu;
    const char* control;
    const char* opens;
    // True when the menu is hidden but kept as the same object after the click, false when it is
    // deleted.
    bool menuStaysLoaded;
};
// Form1 and Form16 keep the menu loaded for each target, while the other category menus are
// deleted when they open a form. The Command2 rows are the back buttons to Form14, and the nullptr
// rows are blank tiles.
const Row kNavigation[] = {
    {"Form1", "DAİREHAVUZ", "Form10", true},     {"Form1", "DAIREALAN", "Form3", true},
    {"Form1", "ICCAP", "Form4", true},           {"Form1", "DISCAP", "Form11", true},
    {"Form1", "DORTGENHAVZ", "Form8", true},     {"Form1", "DORTGEN", "Form2", true},
    {"Form1", "TKCAPYZYTMZ", "Form9", true},     {"Form1", "KAREDIS", "Form12", true},
    {"Form1", "CIZGIDELIK", "Form5", true},      {"Form1", "DAIREDELIK", "Form6", true},
    {"Form1", "IZGARADELIK", "Form7", true},     {"Form1", "YAYDELİK", "Form13", true},
    {"Form14", "Picture1", "Form16", false},     {"Form14", "Picture2", "Form15", false},
    {"Form14", "Picture3", "Form17", false},     {"Form14", "Picture4", "Form18", false},
    {"Form15", "DAİREHAVUZ", "Form10", false},   {"Form15", "DAIREALAN", "Form3", false},
    {"Form15", "ICCAP", "Form4", false},         {"Form15", "DISCAP", "Form11", false},
    {"Form15", "SPİRAL", "Form20", false},       {"Form16", "DORTGENHAVZ", "Form8", true},
    {"Form16", "DORTGEN", "Form2", true},        {"Form16", "TKCAPYZYTMZ", "Form9", true},
    {"Form16", "KAREDIS", "Form12", true},       {"Form17", "CIZGIDELIK", "Form5", false},
    {"Form17", "DAIREDELIK", "Form6", false},    {"Form17", "IZGARADELIK", "Form7", false},
    {"Form17", "YAYDELİK", "Form13", false},     {"Form18", "Picture4", "Form19", false},
    {"Form15", "Command2", "Form14", false},     {"Form16", "Command2", "Form14", true},
    {"Form17", "Command2", "Form14", false},     {"Form18", "Command2", "Form14", false},
    {"Form15", "Picture4", nullptr, true},       {"Form15", "Picture3", nullptr, true},
    {"Form15", "Picture1", nullptr, true},       {"Form16", "Picture3", nullptr, true},
    {"Form16", "Picture4", nullptr, true},       {"Form16", "Picture2", nullptr, true},
    {"Form16", "Picture1", nullptr, true},       {"Form17", "Picture3", nullptr, true},
    {"Form17", "Picture4", nullptr, true},       {"Form17", "Picture2", nullptr, true},
    {"Form17", "Picture1", nullptr, true},
};

TEST(Menus, EveryPictureAndButtonOpensItsWindow)
{
    for (const Row& row : kNavigation) {
        SCOPED_TRACE(std::string(row.menu) + " " + row.control);
        Desktop p;
        // Form14 is the visible window at start, so any other menu is shown only after Form14 is
        // hidden, leaving one window on screen.
        if (std::string_view(row.menu) != "Form14") {
            p.windows.hide("Form14");
            p.windows.show(row.menu);
        }
        // A QPointer goes null when the menu is deleted, which is how a discarded menu is told
        // apart from a hidden one.
        QPointer<QWidget> menu = p.window(row.menu);
        ASSERT_TRUE(menu && menu->isVisible());
        p.click(row.menu, row.control);

        // A blank tile, or an operation form not built yet: nothing happens.
        if (!row.opens || !WindowRegistry::knows(row.opens)) {
            EXPECT_TRUE(menu && menu->isVisible() && p.window(row.menu) == menu);
            if (row.opens) {
                EXPECT_EQ(p.window(row.opens), nullptr);
            }
            continue;
        }
        EXPECT_TRUE(p.shown(row.opens));
        if (row.menuStaysLoaded) {
            EXPECT_TRUE(p.hidden(row.menu));
            EXPECT_EQ(p.window(row.menu), menu.data());
        } else {
            EXPECT_EQ(p.window(row.menu), nullptr);
            EXPECT_TRUE(menu.isNull()); // discarded
        }
    }
}

TEST(Menus, MainMenuIsLoadedAfreshWithItsBlankTilesDisabledAgain)
{
    Desktop p;
    // The first main menu and the first circle menu are both deleted on the way out, so the Form14
    // shown later is a new object. Its blank tiles must be disabled again, and Picture8 must still
    // do nothing.
    QPointer<QWidget> firstMain = p.window("Form14");
    p.click("Form14", "Picture2");
    QPointer<QWidget> firstCircle = p.window("Form15");
    ASSERT_TRUE(p.shown("Form15"));
    EXPECT_TRUE(firstMain.isNull());

    p.click("Form15", "Command2");
    ASSERT_TRUE(p.shown("Form14"));
    EXPECT_TRUE(firstCircle.isNull());
    for (const char* blank : kBlanksOfMainMenu)
        EXPECT_FALSE(enabled(p.window("Form14"), blank)) << blank;
    p.click("Form14", "Picture8");
    EXPECT_TRUE(p.shown("Form14"));
    EXPECT_EQ(p.windows.loaded(), (std::vector<std::string>{"Form1", "Form14"}));

    p.click("Form14", "Picture2");
    EXPECT_TRUE(p.shown("Form15"));
}

// The rectangle menu Form16 survives the trip into the pocket form and back as the same object.
// The pocket form is deleted by its back button, so reopening it builds a new window.
TEST(Menus, RectangleMenuIsTheSameWindowAfterThePocketFormAndItsDefaultsComeBack)
{
    Desktop p;
    p.click("Form14", "Picture1");
    QPointer<QWidget> rectangle = p.window("Form16");
    ASSERT_TRUE(rectangle);

    p.click("Form16", "DORTGENHAVZ");
    auto* pocket = qobject_cast<OperationWindow*>(p.window("Form8"));
    ASSERT_NE(pocket, nullptr);
    pocket->box(2)->setText("40");
    pocket->box(6)->setText("750");
    pocket->findChild<QRadioButton*>("G17")->setChecked(true);
    QPointer<QWidget> firstPocket = pocket;

    p.click("Form8", "ANAMENU");
    EXPECT_TRUE(firstPocket.isNull());
    EXPECT_EQ(p.window("Form8"), nullptr);
    EXPECT_TRUE(p.shown("Form16"));
    EXPECT_EQ(p.window("Form16"), rectangle.data());

    p.click("Form16", "DORTGENHAVZ");
    pocket = qobject_cast<OperationWindow*>(p.window("Form8"));
    ASSERT_NE(pocket, nullptr);
    // Every box in the form's read order must show its default text again, with an empty pane and
    // no plane picked (planeCode 0).
    for (int number : pocket->form().readOrder())
        EXPECT_EQ(pocket->box(number)->text().toStdString(), pocket->form().defaultText(number)) << number;
    EXPECT_TRUE(pocket->paneText().isEmpty());
    EXPECT_EQ(pocket->planeCode(), 0);
}

// Each operation form's back button and the menu it returns to.
TEST(Menus, BackButtonOfEveryBuiltFormReturnsToItsMenu)
{
    const struct {
        const char* form;
        const char* menu;
    } forms[] = {
        {"Form2", "Form16"},  {"Form8", "Form16"},  {"Form9", "Form16"},  {"Form12", "Form16"},
        {"Form3", "Form15"},  {"Form4", "Form15"},  {"Form10", "Form15"}, {"Form11", "Form15"},
        {"Form20", "Form15"}, {"Form5", "Form17"},  {"Form6", "Form17"},  {"Form7", "Form17"},
        {"Form13", "Form17"}, {"Form19", "Form18"},
    };
    for (const auto& f : forms) {
        // Forms without a description are skipped rather than failed.
        if (!findForm(f.form))
            continue; // not built yet
        SCOPED_TRACE(f.form);
        Desktop p;
        // The form is shown straight away, without passing through its menu. At start only Form1
        // and Form14 are loaded, so for most forms the back button has to load the menu itself.
        p.windows.hide("Form14");
        p.windows.show(f.form);
        ASSERT_TRUE(p.shown(f.form));
        p.click(f.form, "ANAMENU");
        EXPECT_EQ(p.window(f.form), nullptr);
        EXPECT_TRUE(p.shown(f.menu));
    }
}

// Every registered form, also one added later: its back button carries the
// title of the category menu it returns to, and that menu has its tile.
TEST(Menus, EveryFormReturnsToTheCategoryMenuThatOpensIt)
{
    // Works on the descriptions alone and builds no window, so a newly registered form is covered
    // without editing this list.
    for (const FormDescription* form : operationForms()) {
        SCOPED_TRACE(form->name);
        const MenuDescription* menu = findMenu(form->window.returnsTo);
        ASSERT_NE(menu, nullptr) << form->window.returnsTo;
        EXPECT_EQ(menu->caption, form->window.backCaption);
        // Blank tiles have a null opens, so it is tested before the names are compared.
        EXPECT_TRUE(std::any_of(menu->tiles.begin(), menu->tiles.end(),
                                [&](const TileDesc& t) { return t.opens && std::string_view(t.opens) == form->name; }))
            << menu->name << " has no tile that opens " << form->name;
    }
}

TEST(Menus, ExitClosesEveryWindowAlsoTheHiddenOnes)
{
    Desktop p;
    p.click("Form14", "Picture1");
    p.click("Form16", "Command2");
    // Form1 and Form16 are loaded but hidden here, so exit must also delete windows that are not
    // on screen.
    ASSERT_TRUE(p.hidden("Form1"));
    ASSERT_TRUE(p.hidden("Form16"));
    ASSERT_TRUE(p.shown("Form14"));
    const QPointer<QWidget> windows[] = {p.window("Form1"), p.window("Form14"), p.window("Form16")};

    p.click("Form14", "Command1");
    // Exactly one quit request, an empty loaded list, and all three windows deleted, the hidden
    // ones included.
    EXPECT_EQ(p.quits, 1);
    EXPECT_TRUE(p.windows.loaded().empty());
    for (const QPointer<QWidget>& w : windows)
        EXPECT_TRUE(w.isNull());
    // Nothing opens any more.
    p.windows.show("Form14");
    // After exit the registry ignores show, so no window of that name is loaded again.
    EXPECT_EQ(p.window("Form14"), nullptr);
}

} // namespace
} // namespace kavro::test
