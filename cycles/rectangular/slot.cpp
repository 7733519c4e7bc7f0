// Straight slot (Form19): a slot with two rounded ends whose centre line
// leaves the work origin at the direction angle. Level by level the tool
// centre goes once round the slot loop (two straight sides one path offset
// from the centre line, joined by half circles about the ends' centres),
// starting and ending at the entry point, with no retract between levels.

#include "cycles/forms.h"
#include "frame/messages.h"
#include "frame/tool_path.h"

#include <cmath>
#include <optional>
#include <string>

namespace kavro::rectangular {

namespace {

enum Box : int {
    Length = 2,
    Angle = 3,
    DepthStep = 4,
    FinalDepth = 5,
    Feed = 6,
    StartLevel = 7,
    PlungeFeed = 8,
    Width = 9,
    Tool = 10,
};

// A point in the plane: first and second axis.
struct Point {
    double first, second;
};

// The point at `distance` from `from` in the direction `degrees`, with pi
// taken as 3.14: the slot is laid out with that factor, so at 0 degrees the
// start points lie 0.0008 x offset along the first axis, not on the second
// axis. The cosine and the sine are each taken from their own argument.
Point along(Point from, double distance, double degrees)
{
    const double k = 3.14 / 180;
    return {from.first + distance * std::cos(k * degrees), from.second + distance * std::sin(k * degrees)};
}

// The end arcs' words: the forward word for cut direction 0, the reverse
// one for 1. In the G17 view the forward loop runs clockwise; on the other
// planes the words swap so that every end arc passes round the outer end
// of the slot.
const char* forwardArc(int planeCode) { return planeCode == 1 ? "G2" : "G3"; }
const char* reverseArc(int planeCode) { return planeCode == 1 ? "G3" : "G2"; }

void slotPath(const Values& v, const PlaneSetup& ps, Program& p)
{
    const double angle = v[Angle];
    const double offset = v[Width] / 2 - v[Tool] / 2; // tool centre from the centre line; the end arcs' radius
    const Point origin{0, 0}; // the slot's start centre
    const Point leftStart = along(origin, offset, angle + 90);
    const Point rightStart = along(origin, offset, angle - 90);
    const Point endCentre = along(origin, v[Length], angle);
    const Point leftEnd = along(endCentre, offset, angle + 90);
    const Point rightEnd = along(endCentre, offset, angle - 90);

    // Cut direction 0 runs the loop from the left start point, 1 from the
    // right one the other way round; the chain lets no other value through.
    const bool reverse = v[CutDirection] == 1;
    const Point& start = reverse ? rightStart : leftStart;
    const Point& farEnd = reverse ? rightEnd : leftEnd;
    const Point& farReturn = reverse ? leftEnd : rightEnd;
    const Point& nearReturn = reverse ? leftStart : rightStart;
    const char* word = reverse ? reverseArc(v.planeCode) : forwardArc(v.planeCode);
    const double startLevel = v[StartLevel];

    // The entry of the reverse loop and its plunges are written unrounded.
    if (reverse) {
        p.add("G0", ps.a1, start.first, ps.a2, start.second);
        p.add(ps.a3, ps.s * startLevel);
    } else {
        p.add("G0", ps.a1, r(start.first), ps.a2, r(start.second));
        p.add(ps.a3, r(ps.s * startLevel));
    }

    // The depth step keeps its sign here.
    cutLevelsBy(startLevel, v[DepthStep], v[FinalDepth], [&](double level) {
        if (reverse)
            p.add("G1", ps.a3, ps.s * level, "F", v[PlungeFeed]);
        else
            p.add("G1", ps.a3, ps.s * r(level), "F", v[PlungeFeed]);
        // Each centre offset comes from the unrounded points, rounded on
        // its own.
        p.add("G1", ps.a1, r(farEnd.first), ps.a2, r(farEnd.second), "F", v[Feed]);
        p.add(word, ps.a1, r(farReturn.first), ps.a2, r(farReturn.second), ps.c1, r(endCentre.first - farEnd.first),
              ps.c2, r(endCentre.second - farEnd.second), "F", v[Feed]);
        p.add("G1", ps.a1, r(nearReturn.first), ps.a2, r(nearReturn.second), "F", v[Feed]);
        p.add(word, ps.a1, r(start.first), ps.a2, r(start.second), ps.c1, r(origin.first - nearReturn.first), ps.c2,
              r(origin.second - nearReturn.second), "F", v[Feed]);
    });

    p.add("G0", ps.a3, r(ps.s * startLevel));
}

// A start level below the slot's bottom would send the entry and the final
// retract at rapid into the work piece.
std::optional<std::string> startBelowDepth(const Values& v)
{
    return refuseStartBelowDepth(v[StartLevel], v[FinalDepth]);
}

} // namespace

const FormDescription& slotForm()
{
    using namespace checks;
    static const FormDescription form{
        .name = "Form19",
        .window = {
            .caption = "DÜZ KANAL",
            .border = Border::Fixed,
            .opening = Opening::windowSystem(),
            .background = Rgb{255, 255, 192},
            // The slot width's box reaches past the middle of the lower row.
            .panels = {.names = {"plan_slot", "side_view_slot", "slot_sketch", "tool_slot"}, .lowerDivider = 6000},
            .backCaption = "KANAL İŞLEMLERİ",
            .returnsTo = "Form18",
        },
        .boxes = {
            {StartLevel, "BAŞLAMA MESAFESİ", "", {7320, 1320, 855, 375}},
            {FinalDepth, "DELİK BOYU", "-", {9240, 2160, 735, 375}},
            {DepthStep, "GAGA MİKTARI", "1", {8520, 960, 735, 375}},
            {Angle, "AÇI", "0", {3240, 1680, 855, 375}},
            {Length, "KANALIN BOYU", "", {2040, 4560, 975, 375}},
            {Tool, "TAKIM ÇAPI", "", {7080, 3360, 735, 375}},
            {Feed, "İLERLEME", "2000", {7080, 3960, 855, 375}},
            {PlungeFeed, "DALMA İLERLEMESİ", "10", {8400, 4800, 495, 375}},
            {Width, "KANALIN ENİ", "", {4920, 3840, 855, 375}},
        },
        .chain = {
            refuseZero(Length, "KANALIN BOYU 0 OLAMAZ"),
            refuseZero(Width, "KANALIN ENİ 0 OLAMAZ"),
            refuseZero(FinalDepth, msg::kDepthZero),
            refuseAboveZero(FinalDepth, msg::kDepthAboveZero),
            refuseZero(DepthStep, msg::kDepthStepZero),
            refuseZero(Tool, msg::kToolZero),
            refuseGreater(Tool, Length, "TAKIM ÇAPI KANAL BOYUNDAN BÜYÜK OLAMAZ"),
            refuseGreater(Tool, Width, "TAKIM ÇAPI KANAL ENİNDEN BÜYÜK OLAMAZ"),
            refuseZero(Feed, msg::kFeedZero),
            refuseZero(PlungeFeed, msg::kPlungeFeedZero),
            refuseNoPlane(),
            refuseCutDirectionCode(),
            refuseCoolantCode(),
            refuseSpindleDirectionCode(),
            refuseSpeedOutOfRange(),
        },
        .negativeSizes = {
            {Length, "KANALIN BOYU EKSİ OLAMAZ"},
            {Width, "KANALIN ENİ EKSİ OLAMAZ"},
            {Tool, msg::kToolNegative},
        },
        .refusal = startBelowDepth,
        .path = slotPath,
    };
    return form;
}

} // namespace kavro::rectangular
