/*
 * Maps a plane code from the plane buttons to its fixed header word, axis and centre letters and
 * depth sign.
 */
#include "frame/plane.h"

#include <stdexcept>

namespace kavro {

const PlaneSetup& planeSetup(int planeCode)
{
    // Codes 2 and 3, like 4 and 5, differ only in the depth sign.
    static const PlaneSetup table[] = {
        {"G17", "X", "Y", "Z", "I", "J", +1.0},
        {"G18", "X", "Z", "Y", "I", "K", +1.0},
        {"G18", "X", "Z", "Y", "I", "K", -1.0},
        {"G19", "Z", "Y", "X", "K", "J", +1.0},
        {"G19", "Z", "Y", "X", "K", "J", -1.0},
    };
    // Any code outside 1 to 5, including 0 for no selected button, throws instead of indexing past
    // the table.
    if (planeCode < 1 || planeCode > 5)
        throw std::out_of_range("plane code");
    return table[planeCode - 1];
}

} // namespace kavro
