// Rectangular pocket (Form8): rectangular rings that grow outward from the
// pocket's centre at the work origin, a half-circle lead-out arc toward the
// centre, a lift and a return to the centre on every level.

#include "cycles/forms.h"
#include "frame/messages.h"
#include "frame/tool_path.h"

#include <algorithm>
#include <cmath>

namespace kavro {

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

const FormDescription& rectangularPocketForm()
{
    static const FormDescription form = [] {
        FormDescription f;
        f.name = "Form8";
        f.caption = "DÖRTGEN HAVUZ BOŞALTMA";
        f.width = 14790;
        f.height = 6615;
        f.diagramName = "Picture2";
        f.panels = {"plan_pocket", "side_view", "feed_sidestep", "tool_endmill"};
        f.paneX = 10800;
        f.kodX = 10920;
        f.backX = 12600;
        f.backCaption = "DÖRTGEN İŞLEMLERİ";
        f.returnsTo = "Form16";
        // Read order: Text5, Text4, Text2, Text3, Text9, Text7, Text6, Text8.
        // Text2 and Text3 are placed on the diagram, the others on the window.
        f.boxes = {
            {FinalDepth, "DERİNLİK", "-", {9600, 1560, 735, 375}, false},
            {DepthStep, "DALMA ADIMI", "1", {8640, 480, 855, 375}, false},
            {Length, "HAVUZUN  BOYU", "", {2400, 2280, 1215, 375}, true, true},
            {Width, "HAVUZUN ENİ", "", {5280, 960, 975, 375}, true, true},
            {Tool, "TAKIM ÇAPI", "", {6840, 3600, 975, 375}, false, true},
            {SideStep, "YANA ADIM", "", {4680, 4440, 855, 375}, false, true},
            {Feed, "İLERLEME", "500", {2640, 4080, 855, 375}, false},
            {PlungeFeed, "DALMA İLERLEME", "10", {8280, 4920, 975, 375}, false},
        };
        f.chain = {
            checks::zero(Length, msg::kLengthZero),
            checks::zero(Width, msg::kWidthZero),
            checks::zero(FinalDepth, msg::kDepthZero),
            checks::positive(FinalDepth, msg::kDepthAboveZero),
            checks::zero(DepthStep, msg::kDepthStepZero),
            checks::zero(Tool, msg::kToolZero),
            checks::zero(SideStep, msg::kSideStepZero),
            checks::greater(SideStep, Tool, msg::kSideStepOverTool),
            checks::zero(Feed, msg::kFeedZero),
            checks::zero(PlungeFeed, msg::kPlungeFeedZero),
            checks::plane(),
            checks::greater(Tool, Length, msg::kToolOverLength),
            checks::greater(Tool, Width, msg::kToolOverWidth),
            checks::equal(Tool, Length, msg::kToolEqualsLength),
            checks::equal(Tool, Width, msg::kToolEqualsWidth),
        };
        f.footer = Footer::Full;
        f.path = pocketPath;
        return f;
    }();
    return form;
}

} // namespace kavro
