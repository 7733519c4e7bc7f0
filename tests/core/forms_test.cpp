/*
 * Runs each check over every form that operationForms() registers, one form at a time, and reports
 * each failure with a label from where(). The helpers work out what the forms only imply:
 * zeroMessage finds a box's zero check by feeding the chain made-up values, and onWindow, panels
 * and within turn box places into window or diagram coordinates so that inside and overlap can
 * compare them. The tests share no state and can run in any order.
 */
#include "cycles/forms.h"
#include "frame/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Checks on the description of every registered operation form: what a
// slip in a form's data would break. A form added to the registry is
// checked here without a line of its own.

namespace kavro {
namespace {

// The plane check is found by this exact text, so a plane check worded any other way counts as
// missing.
constexpr std::string_view kPlaneMessage = "İŞLEME YAPACAĞINIZ DÜZLEMİ SEÇİN !";

// Box 0 stands for the form as a whole; any other number adds the box, giving a label such as
// "Form15 Text4".
std::string where(const FormDescription& form, int box = 0)
{
    std::string s = form.name;
    if (box)
        s += " Text" + std::to_string(box);
    return s;
}

TEST(EveryForm, HasAUniqueNameAPathAndTheCategoryMenuItReturnsTo)
{
    std::set<std::string> names;
    const std::set<std::string> menus = {"Form15", "Form16", "Form17", "Form18"};
    for (const FormDescription* form : operationForms()) {
        EXPECT_TRUE(names.insert(form->name).second) << where(*form) << " is registered twice";
        // The lookup by name must return the registered object itself; an equal copy at another
        // address fails.
        EXPECT_EQ(findForm(form->name), form) << where(*form);
        EXPECT_NE(form->path, nullptr) << where(*form) << " has no tool path";
        EXPECT_TRUE(menus.count(form->window.returnsTo))
            << where(*form) << "'s back button returns to \"" << form->window.returnsTo
            << "\", not to a category menu";
        EXPECT_NE(std::string_view(form->window.backCaption), "") << where(*form);
        EXPECT_NE(std::string_view(form->window.caption), "") << where(*form);
    }
}

TEST(EveryForm, ChainHoldsThePlaneCheckExactlyOnce)
{
    for (const FormDescription* form : operationForms()) {
        int planeChecks = 0;
        for (const Check& check : form->chain) {
            if (check.message != kPlaneMessage)
                continue;
            ++planeChecks;
            Values v;
            // A default Values carries no plane, so the check must refuse it, and it must then
            // pass each plane code from 1 to 5.
            EXPECT_TRUE(check.refuses(v)) << where(*form) << ": the plane check passes without a plane";
            for (int plane = 1; plane <= 5; ++plane) {
                v.planeCode = plane;
                EXPECT_FALSE(check.refuses(v)) << where(*form) << ": the plane check refuses plane code " << plane;
            }
        }
        EXPECT_EQ(planeChecks, 1) << where(*form) << "'s chain holds the plane check " << planeChecks << " times";
    }
}

TEST(EveryForm, ReadsEveryBoxOnceAndTheMachineFieldsAfterThem)
{
    for (const FormDescription* form : operationForms()) {
        std::vector<int> expected;
        for (const BoxDesc& b : form->boxes) {
            // Text1 is the output pane and Text11 to Text14 the machine fields.
            EXPECT_TRUE(b.number >= 2 && b.number < static_cast<int>(Values{}.box.size()) &&
                        (b.number < CutDirection || b.number > Coolant))
                << where(*form, b.number) << " cannot be a parameter box";
            if (b.tooltip != kNoTooltip) {
                EXPECT_NE(std::string_view(b.tooltip), "") << where(*form, b.number) << " has no tooltip";
            }
            expected.push_back(b.number);
        }
        // The read order this test expects is the form's boxes in the order they are described,
        // then the cut direction only when the form has one, then coolant, spindle direction and
        // speed.
        if (form->hasCutDirection())
            expected.push_back(CutDirection);
        expected.insert(expected.end(), {Coolant, SpindleDirection, SpindleSpeed});

        const std::vector<int> order = form->readOrder();
        EXPECT_EQ(order, expected) << where(*form);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // After sorting, any duplicate sits next to its twin, so adjacent_find points at the
        // number that is read twice.
        const auto twice = std::adjacent_find(sorted.begin(), sorted.end());
        EXPECT_EQ(twice, sorted.end()) << where(*form, twice == sorted.end() ? 0 : *twice) << " is read twice";
    }
}

bool endsWith(std::string_view s, std::string_view end)
{
    // An ending longer than the string never matches, and the size test keeps substr from going
    // out of range.
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

constexpr std::string_view kZeroEnd = " 0 OLAMAZ";

// The zero check of a box: the chain's check "... 0 OLAMAZ" that refuses
// when the box alone is 0, the other boxes holding distinct positive numbers.
std::optional<std::string> zeroMessage(const FormDescription& form, int box)
{
    // Each box gets 1000 + 7 × its number, for example 1014 for box 2 and 1063 for box 9, so the
    // boxes hold distinct positive values; plane code 1 lets the plane check pass.
    Values base;
    for (const BoxDesc& b : form.boxes)
        base.box[static_cast<std::size_t>(b.number)] = 1000 + 7 * b.number;
    base.planeCode = 1;
    Values zero = base;
    zero.box[static_cast<std::size_t>(box)] = 0;
    // A check counts only if it refuses the zeroed box and passes the base values, so checks that
    // fail for other reasons are skipped; the first such check in chain order wins.
    for (const Check& check : form.chain)
        if (check.refuses(zero) && !check.refuses(base) && endsWith(check.message, kZeroEnd))
            return check.message;
    return std::nullopt;
}

// A size (a length, a width, a diameter, a side step) is never negative.
// The sizes the forms share, by the message of their zero check: a box
// checked with one of these is a size.
constexpr const char* kSharedSizes[] = {
    msg::kLengthZero, msg::kWidthZero, msg::kDiameterZero, msg::kToolZero, msg::kSideStepZero,
};

TEST(EveryForm, RefusesEveryNegativeSizeWithAMessageNamingIt)
{
    for (const FormDescription* form : operationForms()) {
        std::set<int> sizes;
        std::set<std::string> messages;
        for (const NegativeSize& size : form->negativeSizes) {
            const std::string at = where(*form, size.box);
            EXPECT_NE(form->findBox(size.box), nullptr) << at << " is a size but not a box of the form";
            EXPECT_TRUE(sizes.insert(size.box).second) << at << " is listed twice as a size";
            EXPECT_TRUE(messages.insert(size.message).second) << at << " shares its message \"" << size.message << "\"";
            EXPECT_TRUE(endsWith(size.message, " EKSİ OLAMAZ")) << at << ": \"" << size.message << "\"";
            // The negative refusal names what the zero check names.
            const std::optional<std::string> zero = zeroMessage(*form, size.box);
            if (zero) {
                // The zero message loses " 0 OLAMAZ" and gains " EKSİ OLAMAZ": "TAKIM ÇAPI 0
                // OLAMAZ" becomes "TAKIM ÇAPI EKSİ OLAMAZ".
                EXPECT_EQ(std::string(size.message), zero->substr(0, zero->size() - kZeroEnd.size()) + " EKSİ OLAMAZ")
                    << at << "'s negative refusal names another box than its zero check \"" << *zero << "\"";
            }
        }
        // This is the other direction: a box whose zero check uses a shared size message must also
        // appear in negativeSizes. A box with no zero check (nullopt) equals no shared message.
        for (const BoxDesc& b : form->boxes) {
            const std::optional<std::string> zero = zeroMessage(*form, b.number);
            for (const char* shared : kSharedSizes) {
                if (zero != shared)
                    continue;
                const auto listed = std::find_if(form->negativeSizes.begin(), form->negativeSizes.end(),
                                                 [&](const NegativeSize& s) { return s.box == b.number; });
                EXPECT_TRUE(listed != form->negativeSizes.end())
                    << where(*form, b.number) << " is a size (\"" << shared << "\") but not refused when negative";
            }
        }
    }
}

// A place in twips on the window's client area.
Place onWindow(const BoxDesc& b)
{
    Place p = b.place;
    // Places of diagram boxes are measured from the diagram's corner, so the diagram's own offset
    // is added to reach window coordinates.
    if (b.onDiagram) {
        p.x += kDiagramPlace.x;
        p.y += kDiagramPlace.y;
    }
    return p;
}

bool inside(const Place& p, const Place& area)
{
    // A box may touch the area's edge, because the comparisons allow equality.
    return p.x >= area.x && p.y >= area.y && p.x + p.w <= area.x + area.w && p.y + p.h <= area.y + area.h;
}

bool overlap(const Place& a, const Place& b)
{
    // The comparisons are strict, so two boxes that only share an edge do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string text(const Place& p)
{
    return std::to_string(p.x) + "," + std::to_string(p.y) + " " + std::to_string(p.w) + "x" + std::to_string(p.h);
}

TEST(EveryForm, BoxesLieInsideTheWindowAndApart)
{
    for (const FormDescription* form : operationForms()) {
        // The window area starts at the origin and uses the form's own width and height.
        const Place window{0, 0, form->window.width, form->window.height};
        for (std::size_t i = 0; i < form->boxes.size(); ++i) {
            const BoxDesc& a = form->boxes[i];
            EXPECT_TRUE(a.place.w > 0 && a.place.h > 0) << where(*form, a.number) << " has no size";
            EXPECT_TRUE(inside(onWindow(a), window))
                << where(*form, a.number) << " at " << text(onWindow(a)) << " on the window lies outside it";
            for (std::size_t j = i + 1; j < form->boxes.size(); ++j) {
                const BoxDesc& b = form->boxes[j];
                EXPECT_FALSE(overlap(onWindow(a), onWindow(b)))
                    << where(*form, a.number) << " at " << text(onWindow(a)) << " overlaps Text" << b.number << " at "
                    << text(onWindow(b)) << " (on the window)";
            }
        }
    }
}

// The four panels in twips from the diagram's corner: top left, top right,
// bottom left, bottom right.
std::array<Place, 4> panels(const DiagramPanels& d)
{
    const int w = kDiagramPlace.w, h = kDiagramPlace.h;
    // The upper divider splits the top row and the lower divider the bottom row, while middle
    // splits the rows; with upperDivider 3000 and middle 2000 the top-left panel is {0, 0, 3000,
    // 2000}.
    return {{
        {0, 0, d.upperDivider, d.middle},
        {d.upperDivider, 0, w - d.upperDivider, d.middle},
        {0, d.middle, d.lowerDivider, h - d.middle},
        {d.lowerDivider, d.middle, w - d.lowerDivider, h - d.middle},
    }};
}

// How near a box may come to a panel's edge: the blue border, two pixels
// wide, straddles each divider, so a box nearer than two pixels to it
// touches the line.
constexpr int kBorderClearance = 2 * 15;

Place within(const Place& panel, int margin)
{
    // The margin is taken off every side, so a panel 3000 wide with the 30-twip clearance leaves
    // 2940.
    return {panel.x + margin, panel.y + margin, panel.w - 2 * margin, panel.h - 2 * margin};
}

TEST(EveryForm, BoxesLieEachInsideOneDiagramPanelClearOfItsBorder)
{
    for (const FormDescription* form : operationForms()) {
        const DiagramPanels& d = form->window.panels;
        // Each divider must lie strictly inside the diagram; otherwise a panel would have no size
        // or a negative one.
        EXPECT_TRUE(d.upperDivider > 0 && d.upperDivider < kDiagramPlace.w && d.lowerDivider > 0 &&
                    d.lowerDivider < kDiagramPlace.w && d.middle > 0 && d.middle < kDiagramPlace.h)
            << where(*form) << "'s dividers lie outside the diagram";
        for (const char* name : d.names)
            EXPECT_TRUE(name && *name) << where(*form) << " leaves a diagram panel without a drawing";
        for (const BoxDesc& b : form->boxes) {
            // Every box is moved back to the diagram's frame, including boxes that are not on the
            // diagram, so any box outside every panel fails.
            Place p = onWindow(b); // measured from the diagram's corner
            p.x -= kDiagramPlace.x;
            p.y -= kDiagramPlace.y;
            const auto four = panels(d);
            // The panels do not overlap, so a box that fits inside one shrunk panel lies in
            // exactly one.
            EXPECT_TRUE(std::any_of(four.begin(), four.end(),
                                    [&](const Place& panel) { return inside(p, within(panel, kBorderClearance)); }))
                << where(*form, b.number) << " at " << text(p)
                << " on the diagram crosses or touches a panel's border (dividers: upper " << d.upperDivider
                << ", lower " << d.lowerDivider << ", middle " << d.middle << ")";
        }
    }
}

} // namespace
} // namespace kavro
