// Line hole pattern (Form5): a row of equally spaced holes along a line
// that leaves the work origin at the direction angle; the first hole lies
// on the work origin. Every hole is drilled by the peck sequence.

#include "cycles/drilling/peck.h"
#include "cycles/forms.h"
#include "frame/messages.h"

#include <cmath>

namespace kavro::drilling {

namespace {

enum Box : int {
    Spacing = 2,
    Angle = 3,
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

std::optional<std::string> lineHolesRefusal(const Values& v)
{
    return refusePeckInputs(peckInputs(v));
}

void lineHolesPath(const Values& v, const PlaneSetup& ps, Program& p)
{
    PeckSequence peck(peckInputs(v), ps, p);
    peck.start();

    const double angle = v[Angle];
    const double spacing = v[Spacing];
    // The count need not be whole and its sign changes nothing: a hole is
    // drilled while its index is below the count's magnitude. Both stay
    // doubles, so a huge count only runs into the program's line bound.
    const double holes = std::fabs(v[Count]);
    for (double index = 0; index < holes; index += 1) {
        const double distance = index * spacing;
        const double first = std::cos(angle * kDegree) * distance;
        const double second = std::sin(angle * kDegree) * distance;
        peck.drill(first, second);
    }
}

} // namespace

const FormDescription& lineHolesForm()
{
    using namespace checks;
    static const FormDescription form{
        .name = "Form5",
        .window = {
            .caption = "ÇİZGİDE DELİK DELME",
            .panels = {.names = {"plan_line_holes", "side_view_drill", "holes_row", "tool_drill"},
                       .lowerDivider = kDrillFeedDivider},
            .backX = 12480,
            .backCaption = "DELME İŞLEMLERİ",
            .returnsTo = "Form17",
            .firstFields = FirstFieldFrame::Coolant,
        },
        .boxes = {
            {StartLevel, "BAŞLAMA MESAFESİ", "", {7320, 1320, 855, 375}},
            {FinalDepth, "DELİK BOYU", "-", {9240, 2160, 735, 375}},
            {DepthStep, "GAGA MİKTARI", "1", {8520, 960, 735, 375}},
            {Spacing, "İKİ DELİK ARASINDAKİ MESAFE", "", {1920, 3360, 975, 375}},
            {Angle, "AÇI", "0", {3240, 1680, 855, 375}},
            {Count, "DELİNECEK DELİK SAYISI", "", {5160, 3600, 855, 375}},
            {Feed, "İLERLEME", "2000", {7080, 3960, 855, 375}},
            {PlungeFeed, "DELME İLERLEMESİ", "10", {8400, 4800, 495, 375}},
        },
        .chain = {
            refuseZero(Spacing, "DELİKLER ARASI MESAFE 0 OLAMAZ"),
            refuseZero(Count, msg::kHoleCountZero),
            refuseZero(FinalDepth, msg::kDepthZero),
            refuseAboveZero(FinalDepth, msg::kDepthAboveZero),
            refuseZero(DepthStep, msg::kDepthStepZero),
            refuseZero(Feed, msg::kFeedZero),
            refuseZero(PlungeFeed, msg::kDrillFeedZero),
            refuseNoPlane(),
        },
        .refusal = lineHolesRefusal,
        .path = lineHolesPath,
    };
    return form;
}

} // namespace kavro::drilling
