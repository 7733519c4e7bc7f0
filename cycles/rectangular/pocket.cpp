// Rectangular pocket (Form8): rectangular rings that grow outward from the
// pocket's centre at the work origin, a half-circle lead-out arc toward the
// centre, a lift and a return to the centre on every level.

#include "cycles/forms.h"
#include "cycles/panels.h"
#include "frame/messages.h"
#include "frame/tool_path.h"

#include <algorithm>
#include <cmath>

namespace kavro::rectangular {

namespace {

enum Box : int {
    Length = 2,
    Width = 3,
    DepthStep = 4,
    FinalDepth = 5,
    Feed = 6,
    SideStep = 7,
    PlungeFeed = 8,
    Tool = 9,
};

void pocketPath(const Values& v, const PlaneSetup& ps, Program& p)
{
    p.add("G0", ps.a1, 0.0, ps.a2, 0.0);
    p.add(ps.a3, ps.s * 0.0);

    const double halfLength = v[Length] / 2 - v[Tool] / 2; // tool centre at the last ring
    const double halfWidth = v[Width] / 2 - v[Tool] / 2;
    // The pass count comes from the larger half, so that neither spacing
    // exceeds the side step and no island is left on the floor.
    const double passCount = std::trunc(std::max(halfLength, halfWidth) / v[SideStep]) + 1;
    const double lengthSpacing = halfLength / passCount;
    const double widthSpacing = halfWidth / passCount;
    // The lead-out half circle stays inside a narrow pocket.
    const double arcRadius = std::min(lengthSpacing / 2, halfWidth);
    const double cut = v[CutDirection];
    const char* word = arcWord(cut);

    cutLevels(0.0, v[DepthStep], v[FinalDepth], [&](double level) {
        p.add("G1", ps.a3, ps.s * r(level), "F", v[PlungeFeed]);

        double ringLength = lengthSpacing;
        double ringWidth = widthSpacing;
        while (ringLength - halfLength < 0.0001) {
            p.add("G1", ps.a1, r(ringLength), "F", v[Feed]);
            if (cut == 0 || cut == 1) {
                // Cut direction 0 turns clockwise seen from +Z (first side
                // toward -A2), 1 counter-clockwise; any other value cuts
                // no ring sides.
                const double side = cut == 0 ? -ringWidth : ringWidth;
                p.add(ps.a2, r(side));
                p.add(ps.a1, r(-ringLength));
                p.add(ps.a2, r(-side));
                p.add(ps.a1, r(ringLength));
                p.add(ps.a2, r(0));
            }
            ringLength += lengthSpacing;
            ringWidth += widthSpacing;
        }
        p.add(word, ps.a1, r(halfLength - 2 * arcRadius), ps.c1, r(-arcRadius), ps.c2, "0");
        p.add("G0", ps.a3, ps.s * r(level + kRetractClearance));
        p.add("G0", ps.a1, r(0), ps.a2, r(0));
    });

    p.add("G0", ps.a3, ps.s * 0.0);
}

} // namespace

const FormDescription& pocketForm()
{
    using namespace checks;
    // Text2 and Text3 stand on the diagram, the other boxes on the window.
    static const FormDescription form{
        .name = "Form8",
        .window = {
            .caption = "DÖRTGEN HAVUZ BOŞALTMA",
            .diagramName = "Picture2",
            .panels = millingPanels("plan_pocket"),
            .kodX = 10920,
            .backCaption = "DÖRTGEN İŞLEMLERİ",
            .returnsTo = "Form16",
        },
        .boxes = {
            {FinalDepth, "DERİNLİK", "-", {9600, 1560, 735, 375}, false},
            {DepthStep, "DALMA ADIMI", "1", {8640, 480, 855, 375}, false},
            {Length, "HAVUZUN  BOYU", "", {2400, 2280, 1215, 375}},
            {Width, "HAVUZUN ENİ", "", {5280, 960, 975, 375}},
            {Tool, "TAKIM ÇAPI", "", {6840, 3600, 975, 375}, false},
            {SideStep, "YANA ADIM", "", {4680, 4440, 855, 375}, false},
            {Feed, "İLERLEME", "500", {2640, 4080, 855, 375}, false},
            {PlungeFeed, "DALMA İLERLEME", "10", {8280, 4920, 975, 375}, false},
        },
        .chain = {
            refuseZero(Length, msg::kLengthZero),
            refuseZero(Width, msg::kWidthZero),
            refuseZero(FinalDepth, msg::kDepthZero),
            refuseAboveZero(FinalDepth, msg::kDepthAboveZero),
            refuseZero(DepthStep, msg::kDepthStepZero),
            refuseZero(Tool, msg::kToolZero),
            refuseZero(SideStep, msg::kSideStepZero),
            refuseGreater(SideStep, Tool, msg::kSideStepOverTool),
            refuseZero(Feed, msg::kFeedZero),
            refuseZero(PlungeFeed, msg::kPlungeFeedZero),
            refuseNoPlane(),
            refuseGreater(Tool, Length, msg::kToolOverLength),
            refuseGreater(Tool, Width, msg::kToolOverWidth),
            refuseEqual(Tool, Length, msg::kToolEqualsLength),
            refuseEqual(Tool, Width, msg::kToolEqualsWidth),
        },
        .negativeSizes = {
            {Length, msg::kLengthNegative},
            {Width, msg::kWidthNegative},
            {Tool, msg::kToolNegative},
            {SideStep, msg::kSideStepNegative},
        },
        .path = pocketPath,
    };
    return form;
}

} // namespace kavro::rectangular
