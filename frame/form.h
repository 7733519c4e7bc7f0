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
    int x, y, w, h;
};

struct Rgb {
    int r, g, b;
};

// One parameter box laid over the diagram.
struct BoxDesc {
    int number; // N of TextN
    const char* tooltip;
    const char* defaultText;
    Place place;
    // Whether the place is measured from the diagram's corner rather than
    // from the window's client area.
    bool onDiagram = true;
    // A size (a length, a diameter, a step across) is never negative: such a
    // value is refused after the chain with its zero check's message, "0
    // OLAMAZ" becoming "EKSİ OLAMAZ".
    bool size = false;
};

// One check of a validation chain: the message it shows and the condition
// under which it fails. A zero check names its box so that the negative
// refusal of a size can borrow its message.
struct Check {
    std::string message;
    std::function<bool(const Values&)> fails;
    int zeroBox = 0;
};

namespace checks {
Check zero(int box, std::string message); // fails at exactly 0
Check positive(int box, std::string message); // fails above 0
Check greater(int a, int b, std::string message); // fails when a > b
Check equal(int a, int b, std::string message); // fails when a == b
Check plane(); // fails when no plane button is selected
// The machine field checks of the forms that restrict them.
Check cutDirectionCode();
Check coolantCode();
Check spindleDirectionCode();
Check speedRange();
Check speedZero();
} // namespace checks

enum class Border { Fixed, Sizable };
enum class Opening { Centred, WindowSystem, Fixed };
enum class Footer { Short, Full };

// Writes what stands between the program header and the footer.
using CyclePath = void (*)(const Values&, const PlaneSetup&, Program&);
// A refusal beyond the validation chain and the sizes (a message), or none.
using ExtraRefusal = std::optional<std::string> (*)(const Values&);

// Everything that makes one operation form: its window, its diagram, its
// boxes in read order, its validation chain, its tool path and footer.
struct FormDescription {
    std::string name; // "Form8"
    std::string caption;
    int width = 14790, height = 6615; // outer size in twips
    Border border = Border::Sizable;
    Opening opening = Opening::Centred;
    int openX = 0, openY = 0; // twips, for Opening::Fixed
    Rgb background{255, 255, 128};
    std::string diagramName = "Picture1";
    // Panel resources, top left, top right, bottom left, bottom right.
    std::array<std::string, 4> panels;
    int paneX = 10800; // output pane Text1, twips from the left
    int kodX = 10800; // generate button
    int backX = 12600; // back button
    std::string backCaption;
    std::string returnsTo; // the category menu of the back button
    std::vector<BoxDesc> boxes; // parameter boxes in read order
    bool hasCutDirection = true;
    bool oneRowFieldFrame = false;
    std::vector<Check> chain;
    Footer footer = Footer::Full;
    CyclePath path = nullptr;
    ExtraRefusal extraRefusal = nullptr;

    const BoxDesc* findBox(int number) const;
    // Parameter boxes, then the machine fields this form has, in read order.
    std::vector<int> readOrder() const;
    // The text a box shows when the form opens.
    std::string defaultText(int number) const;
};

} // namespace kavro
