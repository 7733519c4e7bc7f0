// Line hole pattern (Form5): a row of equally spaced holes along a line
// that leaves the work origin at the direction angle; the first hole lies
// on the work origin. Every hole is drilled by the peck sequence.

#include "cycles/drilling/peck.h"
#include "cycles/forms.h"
#include "frame/messages.h"

#include <cmath>

namespace kavro {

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

    const double degree = 3.14159265 / 180;
    const double angle = v[Angle];
    const double spacing = v[Spacing];
    // The count need not be whole and its sign changes nothing: a hole is
    // drilled while its index is below the count's magnitude. Both stay
    // doubles, so a huge count only runs into the program's line bound.
    const double holes = std::fabs(v[Count]);
    for (double index = 0; index < holes; index += 1) {
        const double distance = index * spacing;
        const double first = std::cos(angle * degree) * distance;
        const double second = std::sin(angle * degree) * distance;
        peck.drill(first, second);
    }
}

} // namespace

const FormDescription& lineHolesForm()
{
    static const FormDescription form = [] {
        FormDescription f;
        f.name = "Form5";
        f.caption = "ÇİZGİDE DELİK DELME";
        f.diagramName = "Picture1";
        f.panels = {"plan_line_holes", "side_view_drill", "holes_row", "tool_drill"};
        f.paneX = 10800;
        f.kodX = 10800;
        f.backX = 12480;
        f.backCaption = "DELME İŞLEMLERİ";
        f.returnsTo = "Form17";
        // Read order: Text7, Text5, Text4, Text2, Text3, Text9, Text6, Text8,
        // every one of them placed on the diagram.
        f.boxes = {
            {StartLevel, "BAŞLAMA MESAFESİ", "", {7320, 1320, 855, 375}},
            {FinalDepth, "DELİK BOYU", "-", {9240, 2160, 735, 375}},
            {DepthStep, "GAGA MİKTARI", "1", {8520, 960, 735, 375}},
            {Spacing, "İKİ DELİK ARASINDAKİ MESAFE", "", {1920, 3360, 975, 375}},
            {Angle, "AÇI", "0", {3240, 1680, 855, 375}},
            {Count, "DELİNECEK DELİK SAYISI", "", {5160, 3600, 855, 375}},
            {Feed, "İLERLEME", "2000", {7080, 3960, 855, 375}},
            {PlungeFeed, "DELME İLERLEMESİ", "10", {8400, 4800, 495, 375}},
        };
        f.hasCutDirection = false;
        f.chain = {
            checks::zero(Spacing, "DELİKLER ARASI MESAFE 0 OLAMAZ"),
            checks::zero(Count, msg::kHoleCountZero),
            checks::zero(FinalDepth, msg::kDepthZero),
            checks::positive(FinalDepth, msg::kDepthAboveZero),
            checks::zero(DepthStep, msg::kDepthStepZero),
            checks::zero(Feed, msg::kFeedZero),
            checks::zero(PlungeFeed, msg::kDrillFeedZero),
            checks::plane(),
        };
        f.footer = Footer::Full;
        f.path = lineHolesPath;
        f.extraRefusal = lineHolesRefusal;
        return f;
    }();
    return form;
}

} // namespace kavro
