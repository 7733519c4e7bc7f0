// Grid hole pattern (Form7): rows of holes along the first axis, one Y hole
// spacing apart along the second, drilled in serpentine order from the work
// origin. Every hole is drilled by the peck sequence.

#include "cycles/drilling/peck.h"
#include "cycles/forms.h"
#include "frame/messages.h"

#include <cmath>

namespace kavro::drilling {

namespace {

// This form numbers its boxes its own way: the start level is Text9 and
// the feed Text10.
enum Box : int {
    XSpacing = 2,
    YSpacing = 3,
    DepthStep = 4,
    FinalDepth = 5,
    YCount = 6,
    XCount = 7,
    PlungeFeed = 8,
    StartLevel = 9,
    Feed = 10,
};

PeckInputs peckInputs(const Values& v)
{
    return {v[StartLevel], v[FinalDepth], v[DepthStep], v[Feed], v[PlungeFeed]};
}

std::optional<std::string> gridHolesRefusal(const Values& v)
{
    return refusePeckInputs(peckInputs(v));
}

void gridHolesPath(const Values& v, const PlaneSetup& ps, Program& p)
{
    PeckSequence peck(peckInputs(v), ps, p);
    peck.start();

    // The counts need not be whole and their signs change nothing; they and
    // the indices stay doubles, so huge counts, whose product no int could
    // hold, only run into the program's line bound. Every row drills at
    // least one hole, since the chain refuses a count of 0.
    const double columns = std::fabs(v[XCount]);
    const double rows = std::fabs(v[YCount]);
    // The hole position is a running sum of the steps, hole by hole and row
    // by row. Each row starts opposite the last hole of the row before it
    // and runs back the other way.
    double first = 0;
    double second = 0;
    double columnStep = v[XSpacing];
    for (double row = 0; row < rows; row += 1) {
        for (double column = 0; column < columns; column += 1) {
            peck.drill(first, second);
            first += columnStep;
        }
        second += v[YSpacing];
        first -= columnStep;
        columnStep = -columnStep;
    }
}

} // namespace

const FormDescription& gridHolesForm()
{
    using namespace checks;
    static const FormDescription form{
        .name = "Form7",
        .window = {
            .caption = "IZGARADA DELİK DELME",
            // The feed sketch of the other patterns with the feed mark beside
            // the downward arrow as well.
            .panels = {.names = {"plan_grid_holes", "side_view_drill", "holes_grid", "tool_drill_grid"},
                       .lowerDivider = kDrillFeedDivider},
            .kodX = 10920,
            .backCaption = "DELME İŞLEMLERİ",
            .returnsTo = "Form17",
            .firstFields = FirstFieldFrame::Coolant,
        },
        .boxes = {
            {StartLevel, "BAŞLAMA MESAFESİ", "", {7320, 1410, 855, 285}},
            {FinalDepth, "DERİNLİK", "-", {9240, 2160, 735, 375}},
            {DepthStep, "DALMA ADIMI", "1", {8520, 1170, 855, 285}},
            {XSpacing, "X EKSENİNDE İKİ DELİK ARASI MESAFE", "", {3360, 240, 975, 375}},
            {YSpacing, "Y EKSENİNDE İKİ DELİK ARASI", "", {120, 1440, 975, 375}},
            {XCount, "X EKSENİNDEKİ DELİK SAYISI", "", {3600, 3000, 855, 375}},
            {YCount, "Y EKSENİNDEKİ DELİK SAYISI", "", {5040, 4800, 855, 375}},
            {Feed, "İLERLEME", "2000", {6600, 3600, 975, 375}},
            {PlungeFeed, "DELME İLERLEME", "10", {8160, 4800, 975, 375}},
        },
        .chain = {
            // The first two messages begin with a blank.
            refuseZero(XSpacing, " X YÖNÜNDE DELİKLER ARASI MESAFE 0 OLAMAZ"),
            refuseZero(YSpacing, " Y YÖNÜNDE DELİKLER ARASI MESAFE 0 OLAMAZ"),
            refuseZero(XCount, "X YÖNÜNDE DELİK SAYISI 0 OLAMAZ"),
            refuseZero(YCount, "Y YÖNÜNDE DELİK SAYISI 0 OLAMAZ"),
            refuseZero(FinalDepth, msg::kDepthZero),
            refuseAboveZero(FinalDepth, msg::kDepthAboveZero),
            refuseZero(DepthStep, msg::kDepthStepZero),
            refuseZero(Feed, msg::kFeedZero),
            refuseZero(PlungeFeed, msg::kDrillFeedZero),
            refuseNoPlane(),
        },
        .refusal = gridHolesRefusal,
        .path = gridHolesPath,
    };
    return form;
}

} // namespace kavro::drilling
