// Rectangle outline (Form12): the outside of a rectangle centred on the
// work origin, machined from a larger rough stock centred on it too. Each
// level plunges beside the rough stock on the first axis, cuts rectangular
// rings that shrink from the rough size toward the finished size, a final
// ring at the finished size, then lifts and returns to its start point.

#include "cycles/forms.h"
#include "cycles/rectangular/diagram.h"
#include "frame/messages.h"
#include "frame/tool_path.h"

#include <cmath>
#include <optional>
#include <string>

namespace kavro::rectangular {

namespace {

enum Box : int {
    Length = 2,
    Width = 3,
    DepthStep = 4,
    FinalDepth = 5,
    Feed = 6,
    SideStep = 7,
    PlungeFeed = 8,
    Tool = 9,
    RoughLength = 10,
    RoughWidth = 15,
};

// One ring at a half-length and half-width of the tool centre: the
// step-over along the first axis to (half-length, 0), then four sides,
// clockwise seen from +Z for cut direction 0, counter-clockwise for 1, and
// none for any other value.
void ring(const Values& v, const PlaneSetup& ps, Program& p, double halfLength, double halfWidth)
{
    p.add("G1", ps.a1, r(halfLength), ps.a2, 0.0, "F", v[Feed]);
    const double cut = v[CutDirection];
    if (cut != 0 && cut != 1)
        return;
    const double side = cut == 0 ? -r(halfWidth) : r(halfWidth);
    p.add("G1", ps.a2, side);
    p.add("G1", ps.a1, -r(halfLength));
    p.add("G1", ps.a2, -side);
    p.add("G1", ps.a1, r(halfLength));
    p.add("G1", ps.a2, r(0));
}

void outlinePath(const Values& v, const PlaneSetup& ps, Program& p)
{
    // Tool-centre half sizes: at the start the tool's edge touches the
    // rough stock, at the end the finished rectangle.
    const double startLength = v[RoughLength] / 2 + v[Tool] / 2;
    const double startWidth = v[RoughWidth] / 2 + v[Tool] / 2;
    const double finalLength = v[Length] / 2 + v[Tool] / 2;
    const double finalWidth = v[Width] / 2 + v[Tool] / 2;

    p.add("G0", ps.a1, startLength, ps.a2, 0.0);
    p.add(ps.a3, ps.s * 0.0);

    const double lengthAllowance = startLength - finalLength;
    const double widthAllowance = startWidth - finalWidth;
    // The spacings come out at the side step itself, not at an even
    // division of the allowance.
    const double lengthSpacing = lengthAllowance / (lengthAllowance / v[SideStep]);
    const double widthSpacing = widthAllowance / (widthAllowance / v[SideStep]);

    cutLevels(0.0, v[DepthStep], v[FinalDepth], [&](double level) {
        p.add("G1", ps.a3, ps.s * r(level), "F", v[PlungeFeed]);

        // Each ring runs at the half-length tracker - spacing and the
        // half-width of the moment; the first touches the rough stock's
        // sides along the first axis.
        double tracker = startLength;
        double halfWidth = startWidth;
        for (;;) {
            // A ring never runs inside the finished length, also where the
            // length allowance is smaller than one spacing.
            const double halfLength = tracker - lengthSpacing;
            ring(v, ps, p, halfLength < finalLength ? finalLength : halfLength, halfWidth);
            tracker -= lengthSpacing;
            halfWidth -= widthSpacing;
            if (lengthAllowance > widthAllowance) {
                // The width is done first and stays at its final size.
                if (halfWidth < finalWidth)
                    halfWidth = finalWidth;
                if (tracker - lengthSpacing < finalLength)
                    break;
            } else if (lengthAllowance < widthAllowance) {
                // The length is done first and stays at its final size.
                if (halfWidth < finalWidth)
                    break;
                if (tracker - lengthSpacing < finalLength)
                    tracker = finalLength + lengthSpacing;
            } else if (tracker - lengthSpacing < finalLength) {
                break;
            }
        }
        ring(v, ps, p, finalLength, finalWidth);

        p.add("G0", ps.a3, ps.s * r(level + kRetractClearance));
        p.add("G0", ps.a1, startLength, ps.a2, 0.0);
    });

    p.add("G0", ps.a3, ps.s * 0.0);
}

// Rough stock no larger than the rectangle would put the rings inside the
// part, or leave no allowance to divide.
std::optional<std::string> outlineRefusal(const Values& v)
{
    if (v[RoughLength] <= v[Length])
        return "KABA BOY DÖRTGENİN BOYUNDAN BÜYÜK OLMALIDIR";
    if (v[RoughWidth] <= v[Width])
        return "KABA EN DÖRTGENİN ENİNDEN BÜYÜK OLMALIDIR";
    return std::nullopt;
}

} // namespace

const FormDescription& outlineForm()
{
    using namespace checks;
    static const FormDescription form{
        .name = "Form12",
        .window = {
            .caption = "DÖRTGEN ÇEVRE TEMİZLEME",
            .diagramName = "Picture2",
            .panels = widePlanPanels("plan_outline", "side_view_narrow", 6300),
            .backX = 12480,
            .backCaption = "DÖRTGEN İŞLEMLERİ",
            .returnsTo = "Form16",
        },
        .boxes = {
            {FinalDepth, kNoTooltip, "-1", {9480, 1440, 735, 375}},
            {DepthStep, kNoTooltip, "1", {8760, 360, 735, 375}},
            {Length, "DÖRTGENİN  BOYU", "", {2880, 2280, 975, 375}},
            {Width, "DÖRTGENİN ENİ", "", {5160, 1320, 975, 375}},
            {Tool, kNoTooltip, "", {6960, 3600, 735, 375}},
            {SideStep, kNoTooltip, "", {4680, 4440, 975, 375}},
            {Feed, kNoTooltip, "500", {2520, 3960, 735, 375}},
            {PlungeFeed, kNoTooltip, "10", {8400, 4800, 735, 375}},
            {RoughLength, "KABA BOY", "", {2880, 480, 975, 375}},
            {RoughWidth, "KABA EN", "", {1080, 1320, 855, 375}},
        },
        .chain = {
            refuseZero(Length, msg::kLengthZero),
            refuseZero(Width, msg::kWidthZero),
            refuseZero(FinalDepth, msg::kDepthZero),
            refuseAboveZero(FinalDepth, msg::kDepthAboveZero),
            refuseZero(DepthStep, msg::kDepthStepZero),
            refuseZero(Tool, msg::kToolZero),
            refuseZero(SideStep, msg::kSideStepZero),
            refuseGreater(SideStep, Tool, msg::kSideStepOverTool),
            refuseZero(Feed, msg::kFeedZero),
            refuseZero(PlungeFeed, msg::kPlungeFeedZero),
            refuseNoPlane(),
            refuseGreater(Tool, Length, msg::kToolOverLength),
            refuseGreater(Tool, Width, msg::kToolOverWidth),
            refuseEqual(Tool, Length, msg::kToolEqualsLength),
            refuseEqual(Tool, Width, msg::kToolEqualsWidth),
            refuseSpeedZero(),
            refuseGreater(Width, Length, "DÖRTGENİN ENİ BOYUNDAN BÜYÜK OLAMAZ"),
        },
        .negativeSizes = {
            {Length, msg::kLengthNegative},
            {Width, msg::kWidthNegative},
            {Tool, msg::kToolNegative},
            {SideStep, msg::kSideStepNegative},
            {RoughLength, "KABA BOY EKSİ OLAMAZ"},
            {RoughWidth, "KABA EN EKSİ OLAMAZ"},
        },
        .refusal = outlineRefusal,
        .path = outlinePath,
    };
    return form;
}

} // namespace kavro::rectangular
