// Rectangle area facing (Form2): straight passes along the first axis over
// a rectangle whose corner is the work origin, in serpentine order two at a
// time, stepping over along the second axis outside the area; an approach
// and a plunge at the pass start, a lift and a return to the entry point on
// every level.

#include "cycles/forms.h"
#include "cycles/rectangular/diagram.h"
#include "frame/messages.h"
#include "frame/tool_path.h"

#include <cmath>
#include <optional>
#include <string>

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

// How far the tool's edge runs out beyond the area at each end of a pass.
constexpr double kRunOut = 5;
// The approach stops this far above the level before.
constexpr double kApproachClearance = 0.1;
// The lift above the surface after each level.
constexpr double kLevelRetract = 5;
// A pass pair is cut while its return pass lies less than this beyond the
// area width, so that repeated addition still reaches the width.
constexpr double kPassTolerance = 0.0001;

double passCount(const Values& v)
{
    return std::trunc(v[Width] / v[SideStep]) + 1;
}

void areaFacingPath(const Values& v, const PlaneSetup& ps, Program& p)
{
    const double passStart = -(v[Tool] / 2 + kRunOut);
    const double passEnd = v[Length] + v[Tool] / 2 + kRunOut;

    p.add("G0", ps.a1, r(passStart), ps.a2, 0.0);
    p.add(ps.a3, ps.s * 0.0);

    // The passes lie at whole multiples of the spacing, from 0 to the width.
    const double count = passCount(v);
    const double spacing = v[Width] / count;
    // Passes go in pairs, a forward and a return pass; with an even count
    // the last step-over ends on the width with no pass along it yet, so
    // one more forward pass cuts the strip there.
    const bool lastPassAlone = std::fmod(count, 2) == 0;
    const double step = std::fabs(v[DepthStep]);

    cutLevels(0.0, v[DepthStep], v[FinalDepth], [&](double level) {
        p.add("G0", ps.a3, ps.s * r(level + step + kApproachClearance));
        p.add("G1", ps.a3, ps.s * r(level), "F", v[PlungeFeed]);

        double position = spacing; // of the pair's return pass
        while (position - v[Width] < kPassTolerance) {
            p.add("G1", ps.a1, r(passEnd), "F", v[Feed]);
            p.add(ps.a2, r(position));
            p.add(ps.a1, r(passStart));
            position += spacing;
            p.add(ps.a2, r(position));
            position += spacing;
        }
        if (lastPassAlone)
            p.add("G1", ps.a1, r(passEnd), "F", v[Feed]);

        p.add("G0", ps.a3, ps.s * (0.0 + kLevelRetract));
        p.add("G0", ps.a1, r(passStart), ps.a2, r(0));
    });
}

// A width too large for a number leaves no pass spacing to step by.
std::optional<std::string> areaFacingRefusal(const Values& v)
{
    if (!std::isfinite(v[Width] / passCount(v)))
        return kNotComputableMessage;
    return std::nullopt;
}

} // namespace

const FormDescription& areaFacingForm()
{
    using namespace checks;
    static const FormDescription form{
        .name = "Form2",
        .window = {
            .caption = "DÖRTGEN ALAN TEMİZLEME",
            .width = 14820,
            .height = 6645,
            .border = Border::Fixed,
            .panels = widePlanPanels("plan_area_facing", "side_view_area_facing", 6600),
            .paneX = 10680,
            .backX = 12480,
            .backCaption = "DÖRTGEN İŞLEMLERİ",
            .returnsTo = "Form16",
        },
        .boxes = {
            {FinalDepth, "DERİNLİK", "-", {9480, 1440, 735, 375}},
            {DepthStep, "DALMA ADIMI", "1", {8640, 480, 855, 375}},
            {Length, "TEMİZLENECEK ALANIN BOYU", "", {2400, 2160, 1215, 375}},
            {Width, "TEMİZLENECEK ALANIN ENİ", "", {5280, 960, 975, 375}},
            {Tool, "TAKIM ÇAPI", "", {6840, 3600, 975, 375}},
            {SideStep, "YANA ADIM", "", {4680, 4440, 855, 375}},
            {Feed, "İLERLEME", "500", {2520, 3960, 855, 375}},
            {PlungeFeed, "DALMA İLERLEME", "10", {8160, 4800, 975, 375}},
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
        .refusal = areaFacingRefusal,
        .path = areaFacingPath,
        .footer = Footer::Short,
    };
    return form;
}

} // namespace kavro::rectangular
