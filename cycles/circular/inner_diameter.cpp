// Inner diameter machining (Form4): widens a round opening about the work
// origin from its start diameter to the hole diameter with concentric full
// circles running outward from the start radius, a half-circle lead-out arc
// off the finished wall, a lift and a return to the entry point on every
// level.

#include "cycles/panels.h"
#include "cycles/circular/ring.h"
#include "cycles/forms.h"
#include "frame/messages.h"

#include <optional>
#include <string>

namespace kavro::circular {

namespace {

enum Box : int {
    HoleDiameter = 2,
    StartDiameter = 3,
    DepthStep = 4,
    FinalDepth = 5,
    Feed = 6,
    SideStep = 7,
    PlungeFeed = 8,
    Tool = 9,
    ArcFeed = 10,
};

// The tool-centre radius at which the tool's edge touches the opening.
double startRadius(const Values& v)
{
    return v[StartDiameter] / 2 - v[Tool] / 2;
}

// The tool-centre radius of the last ring, the tool's edge on the wall.
double finalRadius(const Values& v)
{
    return v[HoleDiameter] / 2 - v[Tool] / 2;
}

void innerDiameterPath(const Values& v, const PlaneSetup& ps, Program& p)
{
    const RingInputs in{
        .way = RingWay::Outward,
        .startRadius = startRadius(v),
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

// An opening as wide as the hole leaves nothing to widen: the rings would
// be spaced 0 apart and never reach the wall.
std::optional<std::string> nothingToWiden(const Values& v)
{
    if (finalRadius(v) - startRadius(v) <= 0)
        return "BAŞLANGIÇ DAİRESİNİN ÇAPI,DELİK ÇAPINA EŞİT OLAMAZ";
    return std::nullopt;
}

} // namespace

const FormDescription& innerDiameterForm()
{
    using namespace checks;
    static const FormDescription form{
        .name = "Form4",
        .window = {
            .caption = "İÇ ÇAP İŞLEME",
            .panels = millingPanels("plan_inner_diameter"),
            .paneX = 10680,
            .backX = 12480,
            .backCaption = "DAİRE İŞLEMLERİ",
            .returnsTo = "Form15",
        },
        .boxes = {
            {FinalDepth, "DERİNLİK", "-", {9480, 1440, 735, 375}},
            {DepthStep, "DERİNLİK ADIMI", "1", {8640, 480, 855, 375}},
            {HoleDiameter, "DELİK ÇAPI", "", {2760, 2280, 975, 375}},
            {StartDiameter, "BAŞLAMA ÇAPI", "", {840, 960, 975, 375}},
            {Tool, "TAKIM ÇAPI", "", {7320, 3600, 975, 405}},
            {SideStep, "YANA ADIM", "", {4680, 4440, 855, 375}},
            {Feed, "İLERLEME", "100", {2520, 3840, 855, 375}},
            {PlungeFeed, "DALMA İLERLEME", "10", {8520, 4800, 975, 375}},
            {ArcFeed, "DAİREDE İLERLEME", "500", {5160, 240, 975, 375}},
        },
        .chain = {
            refuseGreater(Tool, StartDiameter, "BAŞLAMA ÇAPI TAKIM ÇAPINDAN KÜÇÜK OLAMAZ"),
            refuseZero(StartDiameter, "BAŞLANGIÇ DAİRESİNİN ÇAPI 0 OLAMAZ"),
            refuseGreater(StartDiameter, HoleDiameter, "BAŞLANGIÇ DAİRESİNİN ÇAPI,DELİK ÇAPINDAN BÜYÜK OLAMAZ"),
            refuseZero(HoleDiameter, msg::kDiameterZero),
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
            {StartDiameter, "BAŞLANGIÇ DAİRESİNİN ÇAPI EKSİ OLAMAZ"},
            {HoleDiameter, msg::kDiameterNegative},
            {Tool, msg::kToolNegative},
            {SideStep, msg::kSideStepNegative},
        },
        .refusal = nothingToWiden,
        .path = innerDiameterPath,
    };
    return form;
}

} // namespace kavro::circular
