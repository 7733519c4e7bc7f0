// Circular pocket (Form10): the rings of the circle area facing, from one
// pass spacing about the work origin out to the final radius at which the
// tool's edge reaches the pocket wall, a half-circle lead-out arc, a lift
// and a return to the centre on every level; the chain also restricts the
// machine fields.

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

// The tool-centre radius of the last ring, the tool's edge on the wall.
double finalRadius(const Values& v)
{
    return v[Diameter] / 2 - v[Tool] / 2;
}

void circularPocketPath(const Values& v, const PlaneSetup& ps, Program& p)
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

// A pocket no wider than the tool leaves no ring to cut: the rings would
// never grow.
std::optional<std::string> toolTooLarge(const Values& v)
{
    if (finalRadius(v) <= 0)
        return "TAKIM ÇAPI DAİRE ÇAPINDAN KÜÇÜK OLMALIDIR";
    return std::nullopt;
}

} // namespace

const FormDescription& circularPocketForm()
{
    using namespace checks;
    static const FormDescription form{
        .name = "Form10",
        .window = {
            .caption = "DAİRE HAVUZ BOŞALTMA",
            .width = 14820,
            .height = 6645,
            .border = Border::Fixed,
            .opening = Opening::at(2250, 1830),
            .diagramName = "Picture2",
            .panels = millingPanels("plan_circular_pocket"),
            .kodX = 10920,
            .backCaption = "DAİRE İŞLEMLERİ",
            .returnsTo = "Form15",
        },
        .boxes = {
            {FinalDepth, "DERİNLİK", "-", {9480, 1440, 735, 375}},
            {DepthStep, "DALMA ADIMI", "1", {8640, 480, 855, 375}},
            {Diameter, "DAİRE ÇAPI", "", {1800, 2400, 1215, 375}},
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
            refuseCutDirectionCode(),
            refuseCoolantCode(),
            refuseSpindleDirectionCode(),
            refuseSpeedOutOfRange(),
        },
        .negativeSizes = {
            {Diameter, msg::kDiameterNegative},
            {Tool, msg::kToolNegative},
            {SideStep, msg::kSideStepNegative},
        },
        .refusal = toolTooLarge,
        .path = circularPocketPath,
    };
    return form;
}

} // namespace kavro::circular
