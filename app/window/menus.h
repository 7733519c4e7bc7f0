#pragma once

#include "frame/form.h"

#include <string>
#include <string_view>
#include <vector>

namespace kavro {

// One picture box of a menu: the tile it shows and the window a click on
// it opens. A blank tile opens nothing.
struct TileDesc {
    const char* name; // the picture box, "DAİREHAVUZ" or "Picture5"
    const char* tile; // the picture, :/tiles/NAME.svg
    int x, y; // twips from the client area's corner
    const char* opens = nullptr; // "Form10"; nullptr: no handler
};

enum class ButtonAction {
    Exit, // ends the program
    Open, // opens `opens`
};

struct MenuButtonDesc {
    const char* name; // "Command1"
    const char* caption;
    Rgb colour;
    Place place; // twips
    ButtonAction action;
    const char* opens = nullptr;
};

// What a menu does with itself when one of its pictures or its button
// opens another window.
enum class Leaving {
    Hide, // stays loaded; a later return shows the same window
    Unload, // discarded; a later return loads it afresh
};

// A menu window: its design and its handlers, as data.
struct MenuDescription {
    std::string name; // "Form14"
    std::string caption;
    Rgb background;
    int width, height; // twips
    std::vector<TileDesc> tiles;
    MenuButtonDesc button;
    Leaving leaving;
    // The Load: pictures it disables, in this order.
    std::vector<std::string> disabledOnLoad;
    // The Load: hide the window and show this one instead ("" for none).
    std::string shownOnLoad;
};

// The start window and the five menus.
const std::vector<MenuDescription>& menuDescriptions();
const MenuDescription* findMenu(std::string_view name);

// The window the program starts with.
inline constexpr const char* kStartWindow = "Form1";

} // namespace kavro
