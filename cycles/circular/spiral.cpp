// Spiral clearing (Form20): clears the ring between a start and an end
// diameter about the work origin with a spiral of clockwise half circles,
// whose centres lie alternately on either side of the work origin, then two
// full circles on the final radius; a lift and a return to the start radius
// end every level.

#include "cycles/forms.h"
#include "frame/messages.h"
#include "frame/tool_path.h"

#include <cmath>
#include <optional>
#include <string>

namespace kavro::circular {

namespace {

enum Box : int {
    EndDiameter = 2,
    Turns = 3,
    DepthStep = 4,
    FinalDepth = 5,
    Feed = 6,
    StartDiameter = 7,
    PlungeFeed = 8,
    Tool = 9,
};

// What the spiral takes from the boxes, each as converted.
struct SpiralInputs {
    double finalDepth;
    double depthStep; // used through its absolute value
    double startDiameter; // the tool's outer edge at the first half circle
    double endDiameter; // the tool's outer edge on the closing circles
    double toolDiameter;
    double turns; // revolutions, two half circles each: 1, 1.5, 2 ...
    double feed;
    double plungeFeed;
};

SpiralInputs spiralInputs(const Values& v)
{
    return {
        .finalDepth = v[FinalDepth],
        .depthStep = v[DepthStep],
        .startDiameter = v[StartDiameter],
        .endDiameter = v[EndDiameter],
        .toolDiameter = v[Tool],
        .turns = v[Turns],
        .feed = v[Feed],
        .plungeFeed = v[PlungeFeed],
    };
}

void spiralPath(const Values& v, const PlaneSetup& ps, Program& p)
{
    const SpiralInputs in = spiralInputs(v);
    const double surface = 0;
    const double perTurn = (in.startDiameter - in.endDiameter) / in.turns;
    const double q = perTurn * 0.25; // the crossing radius shrinks by this per half circle
    const double halfQ = perTurn * 0.125; // the centres' distance from the work origin
    const double startRadius = (in.startDiameter - in.toolDiameter) / 2;
    // The feed at the tool's centre that gives the feed at its outer edge on
    // the end diameter, cut down to hundredths.
    const double feed =
        std::trunc(in.feed * (in.endDiameter + in.toolDiameter) / in.endDiameter * 100) / 100;
    const char* word = "G2"; // the spiral always turns clockwise

    p.add("G0", ps.a1, startRadius, ps.a2, 0.0);
    p.add("G1", ps.a3, ps.s * surface, "F", in.plungeFeed);

    // The closing circles: two full circles about the work origin from the
    // point where the spiral ended (`offset` points from it to the centre),
    // then the lift and the return to the start radius.
    auto close = [&](double offset) {
        for (int circle = 0; circle < 2; ++circle)
            p.add(word, ps.c1, r(offset), ps.c2, "0", "F", feed);
        p.add("G0", ps.a3, ps.s * r(surface + kRetractClearance));
        p.add("G0", ps.a1, r(startRadius), ps.a2, 0.0);
    };

    double previous = surface;
    cutLevels(surface, in.depthStep, in.finalDepth, [&](double level) {
        p.add("G0", ps.a3, ps.s * r(previous));
        p.add("G1", ps.a3, ps.s * r(level), "F", in.plungeFeed);
        p.add("G1", ps.a1, startRadius, ps.a2, 0.0, "F", feed);

        double crossing = startRadius;
        double halfCircle = startRadius;
        double halfTurns = 0.5;
        // The opening half circle, from the positive to the negative side.
        p.add(word, ps.a1, r(-(crossing - q)), ps.c1, r(-(halfCircle - halfQ)), ps.c2, "0", "F", feed);
        crossing -= q;
        halfCircle -= halfQ;
        // Half circles in pairs until the counter reaches the turn count; the
        // form lets only a whole multiple of 0.5, at least 1, through, so the
        // counter meets it exactly.
        for (;;) {
            p.add(word, ps.a1, r(crossing - q), ps.c1, r(halfCircle - q), ps.c2, "0", "F", feed);
            crossing -= q;
            halfCircle -= q;
            halfTurns += 0.5;
            if (halfTurns == in.turns) {
                close(-(halfCircle - halfQ));
                break;
            }
            p.add(word, ps.a1, r(-(crossing - q)), ps.c1, r(-(halfCircle - q)), ps.c2, "0", "F", feed);
            crossing -= q;
            halfCircle -= q;
            halfTurns += 0.5;
            if (halfTurns == in.turns) {
                close(halfCircle - halfQ);
                break;
            }
        }
        previous = level;
    });
}

// The turn count must be met by a counter that starts at 1 and grows by 0.5:
// 0 would divide by zero, and 0.5, a negative count or one between the
// halves would never be met, so the spiral would not end. The end diameter
// must leave room for the tool: the closing circles would cut beyond it.
std::optional<std::string> spiralRefusal(const Values& v)
{
    const SpiralInputs in = spiralInputs(v);
    if (in.endDiameter < in.toolDiameter)
        return "TAKIM ÇAPI BİTİŞ ÇAPINDAN BÜYÜK OLAMAZ";
    const double halves = 2 * in.turns;
    if (!(in.turns >= 1 && std::isfinite(halves) && std::trunc(halves) == halves))
        return "GEÇİŞ SAYISI 1, 1.5, 2, 2.5 ... OLMALIDIR";
    return std::nullopt;
}

} // namespace

const FormDescription& spiralForm()
{
    using namespace checks;
    static const FormDescription form{
        .name = "Form20",
        .window = {
            .caption = "SPİRAL BOŞALTMA",
            .opening = Opening::windowSystem(),
            .background = std::nullopt,
            .diagramName = "Picture2",
            // The end diameter's box stands low in the plan view, on the
            // dimension under the disc: the rows meet far enough below it to
            // leave it clear of their divider. The turn count's box stands
            // past the lower row's middle.
            .panels = {.names = {"plan_spiral", "side_view_spiral", "feed_turns", "tool_endmill_spiral"},
                       .lowerDivider = 5700,
                       .middle = 2880},
            .backCaption = "DAİRE İŞLEMLERİ",
            .returnsTo = "Form15",
            .firstFields = FirstFieldFrame::CoolantOneRow,
        },
        .boxes = {
            {FinalDepth, "DERİNLİK", "-", {9480, 1440, 735, 375}},
            {DepthStep, "DALMA ADIMI", "1", {8640, 480, 855, 375}},
            {EndDiameter, "BİTİŞ ÇAPI", "", {1800, 2400, 1215, 375}},
            {Tool, "TAKIM ÇAPI", "", {7200, 3480, 855, 375}},
            {StartDiameter, "BAŞLAMA ÇAPI", "", {3600, 960, 855, 375}},
            {Turns, "GEÇİŞ SAYISI", "", {4680, 4560, 975, 375}},
            {Feed, "İLERLEME", "100", {2520, 3960, 855, 375}},
            {PlungeFeed, "DALMA İLERLEME", "10", {8400, 4680, 975, 375}},
        },
        .chain = {
            refuseZero(EndDiameter, "BİTİŞ ÇAPI 0 OLAMAZ"),
            refuseZero(FinalDepth, msg::kDepthZero),
            refuseAboveZero(FinalDepth, msg::kDepthAboveZero),
            refuseZero(DepthStep, msg::kDepthStepZero),
            refuseZero(Tool, msg::kToolZero),
            refuseZero(Feed, msg::kFeedZero),
            refuseZero(PlungeFeed, msg::kPlungeFeedZero),
            refuseNoPlane(),
            refuseCoolantCode(),
            refuseSpindleDirectionCode(),
            refuseSpeedOutOfRange(),
        },
        .negativeSizes = {
            {EndDiameter, "BİTİŞ ÇAPI EKSİ OLAMAZ"},
            {StartDiameter, "BAŞLAMA ÇAPI EKSİ OLAMAZ"},
            {Tool, msg::kToolNegative},
        },
        .refusal = spiralRefusal,
        .path = spiralPath,
    };
    return form;
}

} // namespace kavro::circular
