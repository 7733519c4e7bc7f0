// Circle hole pattern (Form6): holes on a full circle about the work origin,
// the count dividing the turn into equal angular steps from the first-hole
// angle. Every hole is drilled by the peck sequence.

#include "cycles/drilling/peck.h"
#include "cycles/forms.h"
#include "frame/messages.h"

#include <cmath>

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
};

PeckInputs peckInputs(const Values& v)
{
    return {v[StartLevel], v[FinalDepth], v[DepthStep], v[Feed], v[PlungeFeed]};
}

// The angular step keeps the count's sign: a negative count runs the holes
// the other way round.
double angularStep(const Values& v)
{
    return 360 / v[Count];
}

std::optional<std::string> circleHolesRefusal(const Values& v)
{
    if (auto message = refusePeckInputs(peckInputs(v)))
        return message;
    // A count so near 0 that 360 over it overflows leaves no hole a place.
    if (!std::isfinite(angularStep(v)))
        return kNotComputableMessage;
    return std::nullopt;
}

void circleHolesPath(const Values& v, const PlaneSetup& ps, Program& p)
{
    PeckSequence peck(peckInputs(v), ps, p);
    peck.start();
    drillOnCircle(peck, v[Count], v[FirstAngle], angularStep(v), v[Radius]);
}

} // namespace

const FormDescription& circleHolesForm()
{
    using namespace checks;
    static const FormDescription form{
        .name = "Form6",
        .window = {
            .caption = "DAİREDE DELİK DELME",
            .panels = {.names = {"plan_circle_holes", "side_view_drill", "holes_circle", "tool_drill"},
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
        },
        .chain = {
            refuseZero(Count, msg::kHoleCountZero),
            refuseZero(FinalDepth, msg::kDepthZero),
            refuseAboveZero(FinalDepth, msg::kDepthAboveZero),
            refuseZero(Feed, msg::kFeedZero),
            refuseZero(PlungeFeed, msg::kDrillFeedZero),
            refuseZero(DepthStep, msg::kPeckStepZero),
            refuseNoPlane(),
        },
        .refusal = circleHolesRefusal,
        .path = circleHolesPath,
    };
    return form;
}

} // namespace kavro::drilling
