#pragma once

#include "frame/plane.h"
#include "frame/program.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kavro {

// The machine fields every operation form has in the strip under its
// diagram (the cut direction only where the form's cycle uses it).
enum MachineField : int {
    CutDirection = 11, // Text11
    SpindleDirection = 12, // Text12
    SpindleSpeed = 13, // Text13
    Coolant = 14, // Text14
};

// The converted values of one click: box number n holds the number read
// from TextN, and the plane code of the selected plane button (0: none).
struct Values {
    std::array<double, 17> box{};
    int planeCode = 0;
    double operator[](int textNumber) const { return box.at(static_cast<std::size_t>(textNumber)); }
};

// A place in twips: left, top, width, height.
struct Place {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Rgb {
    int r, g, b;
};

// The tooltip of a box that shows none on purpose; an empty tooltip
// written any other way is taken for one left out by mistake.
inline constexpr char kNoTooltip[] = "";

// One parameter box laid over the diagram.
struct BoxDesc {
    int number = 0; // N of TextN
    const char* tooltip = "";
    const char* defaultText = "";
    Place place;
    // Whether the place is measured from the diagram's corner rather than
    // from the window's client area.
    bool onDiagram = true;
};

// One check of a validation chain: the message it shows and the condition
// under which it refuses the click.
struct Check {
    std::string message;
    std::function<bool(const Values&)> refuses;
};

// The checks a chain is written with, each named by what it refuses.
namespace checks {
Check refuseZero(int box, std::string message); // the box holds exactly 0
Check refuseAboveZero(int box, std::string message); // the box holds more than 0
Check refuseGreater(int a, int b, std::string message); // box a holds more than box b
Check refuseEqual(int a, int b, std::string message); // boxes a and b hold the same
Check refuseValue(int box, double value, std::string message); // the box holds exactly `value`
Check refuseNoPlane(); // no plane button is selected
// The machine fields, on the forms that restrict them.
Check refuseCutDirectionCode(); // cut direction neither 0 nor 1
Check refuseCoolantCode(); // coolant switch neither 0 nor 1
Check refuseSpindleDirectionCode(); // spindle direction neither 0 nor 1
Check refuseSpeedOutOfRange(); // spindle speed not strictly between 100 and 2000
Check refuseSpeedZero(); // spindle speed exactly 0
} // namespace checks

// A size (a length, a diameter, a step across) is never negative: after the
// chain, a negative value in the box is refused with the message.
struct NegativeSize {
    int box;
    const char* message;
};

// Writes what stands between the program header and the footer.
using CyclePath = void (*)(const Values&, const PlaneSetup&, Program&);
// A refusal beyond the validation chain and the sizes (a message), or none.
using Refusal = std::optional<std::string> (*)(const Values&);

enum class Border { Fixed, Sizable };
enum class Footer { Short, Full };

// Where the window opens on the screen.
struct Opening {
    enum class Where { Centred, WindowSystem, FixedPlace };
    Where where = Where::Centred;
    int x = 0, y = 0; // twips from the screen's top left corner, for FixedPlace

    static constexpr Opening centred() { return {}; }
    static constexpr Opening windowSystem() { return {Where::WindowSystem}; }
    static constexpr Opening at(int x, int y) { return {Where::FixedPlace, x, y}; }
};

// The parameter diagram: a picture box of four panels, each an SVG
// resource, on a white ground. The panels meet at a horizontal divider and
// at one vertical divider in each row, placed so that every box stands in
// the panel whose dimension it names.
inline constexpr Place kDiagramPlace{120, 120, 10455, 5415};

struct DiagramPanels {
    // Top left, top right, bottom left, bottom right.
    std::array<const char*, 4> names{};
    int upperDivider = kDiagramPlace.w / 2; // twips from the diagram's left edge
    int lowerDivider = kDiagramPlace.w / 2;
    int middle = kDiagramPlace.h / 2; // twips from the diagram's top edge
};

// The first frame of the machine-field strip under the diagram.
enum class FirstFieldFrame {
    CutDirectionAndCoolant, // the cut direction above the coolant switch
    Coolant, // the coolant switch alone, in the upper of two rows
    CoolantOneRow, // the coolant switch alone, in a frame one row high
};

// An option button besides the five plane buttons, in their group:
// selecting it clears the plane choice.
struct PlaneGroupOption {
    const char* name;
    const char* caption;
    Place place; // on the window's client area
};

// How an operation form's window looks: everything but the boxes.
struct FormWindow {
    const char* caption = "";
    int width = 14790, height = 6615; // outer size in twips
    Border border = Border::Sizable;
    Opening opening;
    // The window's background; none: the system's button face.
    std::optional<Rgb> background = Rgb{255, 255, 128};
    const char* diagramName = "Picture1";
    DiagramPanels panels;
    int paneX = 10800; // output pane Text1, twips from the left
    int kodX = 10800; // generate button
    int backX = 12600; // back button
    const char* backCaption = "";
    const char* returnsTo = ""; // the category menu of the back button
    FirstFieldFrame firstFields = FirstFieldFrame::CutDirectionAndCoolant;
    std::optional<PlaneGroupOption> planeGroupOption;
};

// Everything that makes one operation form: its window, its boxes in read
// order, its validation chain and refusals, its tool path and footer.
struct FormDescription {
    const char* name = ""; // "Form8"
    FormWindow window;
    std::vector<BoxDesc> boxes; // parameter boxes in read order
    std::vector<Check> chain;
    std::vector<NegativeSize> negativeSizes;
    // Refuses what the chain lets through but the cycle cannot use.
    Refusal refusal = nullptr;
    CyclePath path = nullptr;
    Footer footer = Footer::Full;

    bool hasCutDirection() const { return window.firstFields == FirstFieldFrame::CutDirectionAndCoolant; }
    const BoxDesc* findBox(int number) const;
    // Parameter boxes, then the machine fields this form has, in read order.
    std::vector<int> readOrder() const;
    // The text a box shows when the form opens.
    std::string defaultText(int number) const;
};

} // namespace kavro
