// Circle area facing (Form3): concentric full circles about the work origin
// out to a final radius at which the tool's edge passes one eighth of the
// tool diameter beyond the circle, a half-circle lead-out arc, a lift and a
// return to the centre on every level.

#include "cycles/circular/ring.h"
#include "cycles/forms.h"
#include "frame/messages.h"

#include <optional>
#include <string>

namespace kavro {

namespace {

using namespace circular;

// The tool-centre radius of the last ring.
double finalRadius(const Values& v)
{
    const double facingDiameter = v[Diameter] + v[Tool] / 4;
    return facingDiameter / 2 - v[Tool] / 2;
}

void circleFacingPath(const Values& v, const PlaneSetup& ps, Program& p)
{
    centredRingsPath(v, ps, p, finalRadius(v));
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
    static const FormDescription form = [] {
        FormDescription f;
        f.name = "Form3";
        f.caption = "DAİRE ALAN TEMİZLEME";
        f.width = 14790;
        f.height = 6615;
        f.border = Border::Sizable;
        f.opening = Opening::Centred;
        f.diagramName = "Picture1";
        f.panels = {"plan_circle_facing", "side_view", "feed_sidestep", "tool_endmill"};
        f.paneX = 10680;
        f.kodX = 10800;
        f.backX = 12480;
        f.backCaption = "DAİRE İŞLEMLERİ";
        f.returnsTo = "Form15";
        // Read order: Text5, Text4, Text2, Text9, Text7, Text6, Text8, Text10,
        // all placed on the diagram.
        f.boxes = {
            {FinalDepth, "DERİNLİK", "-", {9480, 1440, 735, 375}},
            {DepthStep, "DALMA ADIMI", "1", {8640, 480, 855, 375}},
            {Diameter, "TEMİZLENECEK DAİRE ÇAPI", "", {2400, 2280, 1215, 375}, true, true},
            {Tool, "TAKIM ÇAPI", "", {7200, 3480, 855, 375}, true, true},
            {SideStep, "YANA ADIM", "", {4680, 4440, 855, 375}, true, true},
            {Feed, "İLERLEME", "100", {2520, 3960, 855, 375}},
            {PlungeFeed, "DALMA İLERLEME", "10", {8400, 4680, 975, 375}},
            {ArcFeed, "DAİREDE İLERLEME", "500", {5040, 360, 975, 375}},
        };
        f.chain = {
            checks::zero(Diameter, msg::kDiameterZero),
            checks::zero(FinalDepth, msg::kDepthZero),
            checks::positive(FinalDepth, msg::kDepthAboveZero),
            checks::zero(DepthStep, msg::kDepthStepZero),
            checks::zero(Tool, msg::kToolZero),
            checks::zero(SideStep, msg::kSideStepZero),
            checks::greater(SideStep, Tool, msg::kSideStepOverTool),
            checks::zero(Feed, msg::kFeedZero),
            checks::zero(PlungeFeed, msg::kPlungeFeedZero),
            checks::plane(),
        };
        f.footer = Footer::Full;
        f.path = circleFacingPath;
        f.extraRefusal = toolTooLarge;
        return f;
    }();
    return form;
}

} // namespace kavro
