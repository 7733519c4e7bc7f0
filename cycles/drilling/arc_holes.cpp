// Arc hole pattern (Form13): holes along an arc about the work origin, the
// first at the first-hole angle and each further one the typed angle
// between holes on; past a full turn they go round again. Every hole is
// drilled by the peck sequence.

#include "cycles/drilling/peck.h"
#include "cycles/forms.h"
#include "frame/messages.h"

namespace kavro::drilling {

namespace {

enum Box : int {
    Radius = 2,
    FirstAngle = 3,
    DepthStep = 4,
    FinalDepth = 5,
    Feed = 6,
    StartLevel = 7,
    PlungeFeed = 8,
    Count = 9,
    AngleBetween = 16,
};

PeckInputs peckInputs(const Values& v)
{
    return {v[StartLevel], v[FinalDepth], v[DepthStep], v[Feed], v[PlungeFeed]};
}

std::optional<std::string> arcHolesRefusal(const Values& v)
{
    return refusePeckInputs(peckInputs(v));
}

void arcHolesPath(const Values& v, const PlaneSetup& ps, Program& p)
{
    PeckSequence peck(peckInputs(v), ps, p);
    peck.start();
    drillOnCircle(peck, v[Count], v[FirstAngle], v[AngleBetween], v[Radius]);
}

} // namespace

const FormDescription& arcHolesForm()
{
    using namespace checks;
    static const FormDescription form{
        .name = "Form13",
        .window = {
            .caption = "YAY ÜZERİNDE DELİK DELME",
            .panels = {.names = {"plan_arc_holes", "side_view_drill", "holes_arc", "tool_drill"},
                       .lowerDivider = kDrillFeedDivider},
            .backCaption = "DELME İŞLEMLERİ",
            .returnsTo = "Form17",
            .firstFields = FirstFieldFrame::Coolant,
        },
        .boxes = {
            {StartLevel, "BAŞLAMA MESAFESİ", "", {7320, 1320, 855, 375}},
            {FinalDepth, "DERİNLİK", "-", {9240, 2160, 735, 375}},
            {DepthStep, "GAGA MİKTARI", "1", {8520, 960, 735, 375}},
            {Radius, "YARI ÇAP", "", {5160, 4680, 975, 375}},
            {FirstAngle, "AÇI", "0", {3720, 1080, 975, 375}},
            {Count, "DAİREDEKİ DELİK SAYISI", "", {4560, 3360, 855, 375}},
            {Feed, "İLERLEME", "2000", {6960, 3600, 975, 375}},
            {PlungeFeed, "DELME İLERLEME", "10", {8160, 4680, 975, 375}},
            {AngleBetween, "İKİ DELİK ARASINDAKİ AÇI", "15", {2280, 360, 975, 375}},
        },
        .chain = {
            refuseZero(Count, msg::kHoleCountZero),
            refuseZero(FinalDepth, msg::kDepthZero),
            refuseAboveZero(FinalDepth, msg::kDepthAboveZero),
            refuseZero(Feed, msg::kFeedZero),
            refuseZero(PlungeFeed, msg::kDrillFeedZero),
            refuseZero(DepthStep, msg::kPeckStepZero),
            refuseNoPlane(),
            // Only exactly 0 and exactly 360: 720 or -360 drill every hole
            // on the place of the first, as typed.
            refuseZero(AngleBetween, "İKİ DELİK ARASINDAKİ AÇI 0 OLAMAZ"),
            refuseValue(AngleBetween, 360, "İKİ DELİK ARASINDAKİ AÇI 360 OLAMAZ"),
        },
        .refusal = arcHolesRefusal,
        .path = arcHolesPath,
    };
    return form;
}

} // namespace kavro::drilling
