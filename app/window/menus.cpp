#include "app/window/menus.h"

#include <initializer_list>

namespace kavro {

namespace {

constexpr Rgb kLightCyan{192, 255, 255};
constexpr Rgb kLightGreen{192, 255, 192};
constexpr Rgb kLightRed{255, 128, 128};
constexpr Rgb kPaleRed{255, 192, 192};

// The left edges of the four tile columns, twips.
constexpr int kColumns[4] = {120, 2760, 5400, 8040};
constexpr int kWideColumns[4] = {240, 2880, 5520, 8160}; // the circle menu's

// Every exit button is Command1 with the Exit action, so its opens stays nullptr; only the colour
// and the place differ between the start window and the main menu.
MenuButtonDesc exitButton(Rgb colour, int x, int y)
{
    return {"Command1", "ÇIKIŞ", colour, {x, y, 2415, 495}, ButtonAction::Exit};
}

// Every submenu's button opens Form14, the main menu.
MenuButtonDesc mainMenuButton(int x, int y)
{
    return {"Command2", "ANA MENU", kPaleRed, {x, y, 2055, 495}, ButtonAction::Open, "Form14"};
}

// The cycle tiles, each opening its operation form.
struct Cycle {
    const char* name;
    const char* tile;
    const char* opens;
};
constexpr Cycle kCirclePocket{"DAİREHAVUZ", "daire_havuz", "Form10"};
constexpr Cycle kCircleFacing{"DAIREALAN", "daire_alan", "Form3"};
constexpr Cycle kInnerDiameter{"ICCAP", "ic_cap", "Form4"};
constexpr Cycle kOuterDiameter{"DISCAP", "dis_cap", "Form11"};
constexpr Cycle kSpiral{"SPİRAL", "spiral", "Form20"};
constexpr Cycle kRectanglePocket{"DORTGENHAVZ", "dortgen_havuz", "Form8"};
constexpr Cycle kRectangleFacing{"DORTGEN", "dortgen_alan", "Form2"};
constexpr Cycle kStripFacing{"TKCAPYZYTMZ", "takim_capinda", "Form9"};
constexpr Cycle kRectangleOutline{"KAREDIS", "kare_dis", "Form12"};
constexpr Cycle kLineHoles{"CIZGIDELIK", "cizgi_delik", "Form5"};
constexpr Cycle kCircleHoles{"DAIREDELIK", "daire_delik", "Form6"};
constexpr Cycle kGridHoles{"IZGARADELIK", "izgara_delik", "Form7"};
constexpr Cycle kArcHoles{"YAYDELİK", "yay_delik", "Form13"};

// Cycle tiles in a row at the given top edge, from the first column on.
void addRow(std::vector<TileDesc>& tiles, const int (&columns)[4], int top, std::initializer_list<Cycle> row)
{
    // Tiles take the columns in the order given, starting from the first column. A row of one,
    // such as the spiral's, fills only column 0, which is x 240 in the wide grid.
    int i = 0;
    for (const Cycle& c : row)
        tiles.push_back({c.name, c.tile, columns[i++], top, c.opens});
}

// Blank tiles in a row, from `firstColumn` on: no title, no drawing, no
// handler.
void addBlankRow(std::vector<TileDesc>& tiles, const int (&columns)[4], int top,
                 std::initializer_list<const char*> names, int firstColumn = 0)
{
    // Four-member initialisation leaves opens at nullptr, so these tiles get no click handler.
    // Starting at a later column lets blanks finish a row that addRow began: in the circle menu
    // the spiral takes column 0 and three blanks take columns 1 to 3.
    int i = firstColumn;
    for (const char* name : names)
        tiles.push_back({name, "blank", columns[i++], top});
}

std::vector<MenuDescription> build()
{
    std::vector<MenuDescription> menus;

    // Rows sit 3000 twips apart, a 2940-twip tile and 60 twips of gap, giving tops of 120, 3120
    // and 6120. Its Load names Form14, so loading the start window hides it and shows the main
    // menu, and Leaving::Hide keeps it loaded.
    MenuDescription start{"Form1", "KAVRO-V1.1", kLightCyan, 10635, 9750, {},
                          exitButton(kLightRed, 3840, 9120), Leaving::Hide, {}, "Form14"};
    addRow(start.tiles, kColumns, 120, {kCirclePocket, kCircleFacing, kInnerDiameter, kOuterDiameter});
    addRow(start.tiles, kColumns, 3120, {kRectanglePocket, kRectangleFacing, kStripFacing, kRectangleOutline});
    addRow(start.tiles, kColumns, 6120, {kLineHoles, kCircleHoles, kGridHoles, kArcHoles});
    menus.push_back(start);

    // Leaving Form14 unloads it, so each return builds it again and its Load disables the four
    // blank pictures again.
    MenuDescription main{"Form14", "KAVRO-FREZE V1.3", kLightCyan, 10665, 6780, {},
                         exitButton(kPaleRed, 4200, 6120), Leaving::Unload,
                         {"Picture5", "Picture6", "Picture7", "Picture8"}, ""};
    main.tiles = {
        {"Picture2", "menu_daire", kColumns[0], 120, "Form15"},
        {"Picture1", "menu_dortgen", kColumns[1], 120, "Form16"},
        {"Picture3", "menu_delme", kColumns[2], 120, "Form17"},
        {"Picture4", "menu_kanal", kColumns[3], 120, "Form18"},
    };
    addBlankRow(main.tiles, kColumns, 3120, {"Picture5", "Picture6", "Picture7", "Picture8"});
    menus.push_back(main);

    // The circle menu uses the wide grid, and its second row starts at 3360 instead of 3120.
    MenuDescription circle{"Form15", "DAİRE İŞLEMLERİ", kLightGreen, 10980, 7320, {},
                           mainMenuButton(4440, 6600), Leaving::Unload, {}, ""};
    addRow(circle.tiles, kWideColumns, 240, {kCirclePocket, kCircleFacing, kInnerDiameter, kOuterDiameter});
    addRow(circle.tiles, kWideColumns, 3360, {kSpiral});
    addBlankRow(circle.tiles, kWideColumns, 3360, {"Picture4", "Picture3", "Picture1"}, 1);
    menus.push_back(circle);

    MenuDescription rectangle{"Form16", "DÖRTGEN İŞLEMLERİ", kLightGreen, 10605, 7005, {},
                              mainMenuButton(4200, 6360), Leaving::Hide, {}, ""};
    addRow(rectangle.tiles, kColumns, 120, {kRectanglePocket, kRectangleFacing, kStripFacing, kRectangleOutline});
    addBlankRow(rectangle.tiles, kColumns, 3240, {"Picture3", "Picture4", "Picture2", "Picture1"});
    menus.push_back(rectangle);

    MenuDescription drilling{"Form17", "DELME İŞLEMLERİ", kLightGreen, 10620, 6990, {},
                             mainMenuButton(4320, 6360), Leaving::Unload, {}, ""};
    addRow(drilling.tiles, kColumns, 120, {kLineHoles, kCircleHoles, kGridHoles, kArcHoles});
    addBlankRow(drilling.tiles, kColumns, 3240, {"Picture3", "Picture4", "Picture2", "Picture1"});
    menus.push_back(drilling);

    // A single tile fills the slot menu: 120 + 2475 = 2595 twips of its 2745 width.
    MenuDescription slot{"Form18", "KANAL İŞLEMLERİ", kLightGreen, 2745, 4185, {},
                         mainMenuButton(360, 3480), Leaving::Unload, {}, ""};
    slot.tiles = {{"Picture4", "duz_kanal", 120, 120, "Form19"}};
    menus.push_back(slot);

    return menus;
}

} // namespace

const std::vector<MenuDescription>& menuDescriptions()
{
    // A function-local static is built once, even when first calls come concurrently, and never
    // moves afterwards. The references MenuWindow keeps and the pointers findMenu returns
    // therefore stay valid for the program's life.
    static const std::vector<MenuDescription> menus = build();
    return menus;
}

const MenuDescription* findMenu(std::string_view name)
{
    // This is a linear search by exact name, returning nullptr when nothing matches;
    // WindowRegistry::knows uses that nullptr to tell menus from other names.
    for (const MenuDescription& menu : menuDescriptions())
        if (menu.name == name)
            return &menu;
    return nullptr;
}

} // namespace kavro
