// Outer diameter machining (Form11): cuts a round boss about the work origin
// from the outside in: concentric full circles from a start distance
// outside the finished size inward, a finishing circle on the final radius
// and a straight exit move outward, a lift and a return to the entry point
// on every level; the chain also restricts the machine fields.

#include "cycles/panels.h"
#include "cycles/circular/ring.h"
#include "cycles/forms.h"
#include "frame/messages.h"

namespace kavro::circular {

namespace {

enum Box : int {
    Diameter = 2,
    StartDistance = 3,
    DepthStep = 4,
    FinalDepth = 5,
    Feed = 6,
    SideStep = 7,
    PlungeFeed = 8,
    Tool = 9,
    ArcFeed = 10,
};

void outerDiameterPath(const Values& v, const PlaneSetup& ps, Program& p)
{
    // The finishing circle puts the tool's edge on the boss.
    const double finalRadius = v[Diameter] / 2 + v[Tool] / 2;
    const RingInputs in{
        .way = RingWay::Inward,
        .startRadius = finalRadius + v[StartDistance],
        .finalRadius = finalRadius,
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

} // namespace

const FormDescription& outerDiameterForm()
{
    using namespace checks;
    static const FormDescription form{
        .name = "Form11",
        .window = {
            .caption = "DIŞ ÇAP İŞLEME",
            .border = Border::Fixed,
            .panels = millingPanels("plan_outer_diameter"),
            .backCaption = "DAİRE İŞLEMLERİ",
            .returnsTo = "Form15",
            .planeGroupOption = PlaneGroupOption{"Option1", "KESME YÖNÜ SOL", {960, 5040, 1815, 255}},
        },
        .boxes = {
            {FinalDepth, "DERİNLİK", "-", {9480, 1440, 735, 375}},
            {DepthStep, "DALMA ADIMI", "1", {8640, 480, 855, 375}},
            {StartDistance, "BAŞLAMA MESAFESİ", "", {3960, 2400, 975, 405}},
            {Diameter, "DAİRE ÇAPI", "", {1320, 2400, 1215, 375}},
            {Tool, "TAKIM ÇAPI", "", {7200, 3480, 855, 375}},
            {SideStep, "YANA ADIM", "", {4680, 4440, 855, 375}},
            {Feed, "İLERLEME", "100", {2520, 3960, 855, 375}},
            {PlungeFeed, "DALMA İLERLEME", "10", {8400, 4680, 975, 375}},
            {ArcFeed, "DAİREDE İLERLEME", "500", {5040, 360, 975, 375}},
        },
        .chain = {
            refuseZero(StartDistance, "BAŞLAMA MESAFESİ 0 OLAMAZ"),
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
        // A start distance below 0 would plunge inside the boss and cut out
        // through it.
        .negativeSizes = {
            {StartDistance, "BAŞLAMA MESAFESİ EKSİ OLAMAZ"},
            {Diameter, msg::kDiameterNegative},
            {Tool, msg::kToolNegative},
            {SideStep, msg::kSideStepNegative},
        },
        .path = outerDiameterPath,
    };
    return form;
}

} // namespace kavro::circular
