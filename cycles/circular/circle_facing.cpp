// Circle area facing (Form3): concentric full circles about the work origin
// out to a final radius at which the tool's edge passes one eighth of the
// tool diameter beyond the circle, a half-circle lead-out arc, a lift and a
// return to the centre on every level.

#include "cycles/panels.h"
#include "cycles/circular/ring.h"
#include "cycles/forms.h"
#include "frame/messages.h"

#include <optional>
#include <string>

namespace kavro::circular {

namespace {

enum Box : int {
    Diameter = 2,
    DepthStep = 4,
    FinalDepth = 5,
    Feed = 6,
    SideStep = 7,
    PlungeFeed = 8,
    Tool = 9,
    ArcFeed = 10,
};

// The tool-centre radius of the last ring.
double finalRadius(const Values& v)
{
    const double facingDiameter = v[Diameter] + v[Tool] / 4;
    return facingDiameter / 2 - v[Tool] / 2;
}

void circleFacingPath(const Values& v, const PlaneSetup& ps, Program& p)
{
    const RingInputs in{
        .finalRadius = finalRadius(v),
        .finalDepth = v[FinalDepth],
        .depthStep = v[DepthStep],
        .sideStep = v[SideStep],
        .feed = v[Feed],
        .plungeFeed = v[PlungeFeed],
        .arcFeed = v[ArcFeed],
        .cutDirection = v[CutDirection],
    };
    ringsPath(in, ps, p);
}

// A circle no wider than three quarters of the tool leaves no ring to cut:
// the rings would never grow.
std::optional<std::string> toolTooLarge(const Values& v)
{
    if (finalRadius(v) <= 0)
        return "TAKIM ÇAPI DAİRE ÇAPINA GÖRE ÇOK BÜYÜK";
    return std::nullopt;
}

} // namespace

const FormDescription& circleFacingForm()
{
    using namespace checks;
    static const FormDescription form{
        .name = "Form3",
        .window = {
            .caption = "DAİRE ALAN TEMİZLEME",
            .panels = millingPanels("plan_circle_facing"),
            .paneX = 10680,
            .backX = 12480,
            .backCaption = "DAİRE İŞLEMLERİ",
            .returnsTo = "Form15",
        },
        .boxes = {
            {FinalDepth, "DERİNLİK", "-", {9480, 1440, 735, 375}},
            {DepthStep, "DALMA ADIMI", "1", {8640, 480, 855, 375}},
            {Diameter, "TEMİZLENECEK DAİRE ÇAPI", "", {2400, 2280, 1215, 375}},
            {Tool, "TAKIM ÇAPI", "", {7200, 3480, 855, 375}},
            {SideStep, "YANA ADIM", "", {4680, 4440, 855, 375}},
            {Feed, "İLERLEME", "100", {2520, 3960, 855, 375}},
            {PlungeFeed, "DALMA İLERLEME", "10", {8400, 4680, 975, 375}},
            {ArcFeed, "DAİREDE İLERLEME", "500", {5040, 360, 975, 375}},
        },
        .chain = {
            refuseZero(Diameter, msg::kDiameterZero),
            refuseZero(FinalDepth, msg::kDepthZero),
            refuseAboveZero(FinalDepth, msg::kDepthAboveZero),
            refuseZero(DepthStep, msg::kDepthStepZero),
            refuseZero(Tool, msg::kToolZero),
            refuseZero(SideStep, msg::kSideStepZero),
            refuseGreater(SideStep, Tool, msg::kSideStepOverTool),
            refuseZero(Feed, msg::kFeedZero),
            refuseZero(PlungeFeed, msg::kPlungeFeedZero),
            refuseNoPlane(),
        },
        .negativeSizes = {
            {Diameter, msg::kDiameterNegative},
            {Tool, msg::kToolNegative},
            {SideStep, msg::kSideStepNegative},
        },
        .refusal = toolTooLarge,
        .path = circleFacingPath,
    };
    return form;
}

} // namespace kavro::circular
