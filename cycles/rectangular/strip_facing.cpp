// Strip facing (Form9): one pass per level along a strip one tool diameter
// wide that runs from the work origin, at the middle of its near end, along
// the first axis. The passes alternate in direction from level to level;
// the tool plunges beside the strip where the last pass ended, with no lift
// between levels, and retracts and returns to the entry point at the end.

#include "cycles/forms.h"
#include "frame/messages.h"
#include "frame/tool_path.h"

namespace kavro::rectangular {

namespace {

enum Box : int {
    Length = 2,
    DepthStep = 4,
    FinalDepth = 5,
    Feed = 6,
    PlungeFeed = 8,
    Tool = 9,
};

// The lift above the surface after the last level.
constexpr double kFinalClearance = 0.5;

void stripFacingPath(const Values& v, const PlaneSetup& ps, Program& p)
{
    // The tool's edge touches the strip's near end from outside at the pass
    // start and has just left the far end at the pass end.
    const double passStart = -(v[Tool] / 2);
    const double passEnd = v[Length] + v[Tool] / 2;

    p.add("G0", ps.a1, r(passStart), ps.a2, 0.0);
    p.add(ps.a3, ps.s * 0.0);

    // Odd levels run forward from the pass start, even levels back from the
    // pass end; each plunges where the pass before it ended.
    bool forward = true;
    cutLevels(0.0, v[DepthStep], v[FinalDepth], [&](double level) {
        p.add("G1", ps.a3, ps.s * r(level), "F", v[PlungeFeed]);
        p.add("G1", ps.a1, r(forward ? passEnd : passStart), "F", v[Feed]);
        forward = !forward;
    });

    p.add("G0", ps.a3, ps.s * (0.0 + kFinalClearance));
    p.add("G0", ps.a1, r(passStart), ps.a2, 0.0);
}

} // namespace

const FormDescription& stripFacingForm()
{
    using namespace checks;
    static const FormDescription form{
        .name = "Form9",
        .window = {
            .caption = "TAKIM ÇAPINDA YÜZEY TEMİZLEME",
            .panels = {.names = {"plan_strip", "side_view", "feed", "tool_endmill"}},
            .kodX = 10920,
            .backCaption = "DÖRTGEN İŞLEMLERİ",
            .returnsTo = "Form16",
        },
        .boxes = {
            {FinalDepth, "DERİNLİK", "-", {9480, 1440, 735, 405}},
            {DepthStep, "DALMA ADIMI", "1", {8520, 360, 855, 375}},
            {Length, "TEMİZLENECEK BOY", "", {2880, 2040, 975, 375}},
            {Tool, "TAKIM ÇAPI", "", {6720, 3480, 975, 375}},
            {Feed, "İLERLEME", "500", {3480, 3960, 855, 375}},
            {PlungeFeed, "DALMA İLERLEME", "10", {8160, 4680, 975, 375}},
        },
        .chain = {
            refuseZero(Length, "BOY 0 OLAMAZ"),
            refuseZero(FinalDepth, msg::kDepthZero),
            refuseAboveZero(FinalDepth, msg::kDepthAboveZero),
            refuseZero(DepthStep, msg::kDepthStepZero),
            refuseZero(Tool, msg::kToolZero),
            refuseZero(Feed, msg::kFeedZero),
            refuseZero(PlungeFeed, msg::kPlungeFeedZero),
            refuseNoPlane(),
            refuseGreater(Tool, Length, "TAKIM ÇAPI BOYDAN BÜYÜK OLAMAZ"),
            refuseEqual(Tool, Length, "TAKIM ÇAPI BOYA EŞİT OLAMAZ"),
        },
        .negativeSizes = {
            {Length, "BOY EKSİ OLAMAZ"},
            {Tool, msg::kToolNegative},
        },
        .path = stripFacingPath,
    };
    return form;
}

} // namespace kavro::rectangular
