#include "cycles/forms.h"
#include "support.h"

#include <string>
#include <vector>

namespace kavro::test {
namespace {

const FormDescription& area() { return rectangular::areaFacingForm(); }

// An area 100 x 36 faced 2 deep in steps of 1, tool 10, side step 8, feeds
// 500 and 10, coolant on, spindle right at 1000: the boxes each case changes.
BoxTexts area100x36(const Changes& changes = {})
{
    return changed(boxes({{5, "-2"}, {4, "1"}, {2, "100"}, {3, "36"}, {9, "10"}, {7, "8"}, {6, "500"}, {8, "10"},
                          {11, "0"}, {14, "1"}, {12, "0"}, {13, "1000"}}),
                   changes);
}

TEST(AreaFacing, ProgramsByteForByte)
{
    expectPrograms(area(), area100x36(), {
        // Width 36, side step 8: five spacings of 7.2, passes up to 36, the
        // last step-over beyond the area.
        {"area 100 x 36", 1, {},
         "G17 M08 M03 S1000 G0X-10Y0 Z0 "
         "G0Z0.1 G1Z-1F10 G1X110F500 Y7.2 X-10 Y14.4 G1X110F500 Y21.6 X-10 Y28.8 G1X110F500 Y36 X-10 Y43.2 "
         "G0Z5 G0X-10Y0 "
         "G0Z-0.9 G1Z-2F10 G1X110F500 Y7.2 X-10 Y14.4 G1X110F500 Y21.6 X-10 Y28.8 G1X110F500 Y36 X-10 Y43.2 "
         "G0Z5 G0X-10Y0 M30 %"},
        {"plane code 3", 3, {},
         "G18 M08 M03 S1000 G0X-10Z0 Y0 "
         "G0Y-0.1 G1Y1F10 G1X110F500 Z7.2 X-10 Z14.4 G1X110F500 Z21.6 X-10 Z28.8 G1X110F500 Z36 X-10 Z43.2 "
         "G0Y-5 G0X-10Z0 "
         "G0Y0.9 G1Y2F10 G1X110F500 Z7.2 X-10 Z14.4 G1X110F500 Z21.6 X-10 Z28.8 G1X110F500 Z36 X-10 Z43.2 "
         "G0Y-5 G0X-10Z0 M30 %"},
        // An exact multiple of the side step: one spacing more, six passes.
        {"width 32", 1, {{3, "32"}, {5, "-1"}},
         "G17 M08 M03 S1000 G0X-10Y0 Z0 G0Z0.1 G1Z-1F10 G1X110F500 Y6.4 X-10 Y12.8 G1X110F500 Y19.2 X-10 Y25.6 "
         "G1X110F500 Y32 X-10 Y38.4 G0Z5 G0X-10Y0 M30 %"},
        // A step deeper than the final depth: one level at the final depth,
        // approached from above the surface. Neither its sign nor the cut
        // direction changes anything; the footer is the short one whatever
        // the header wrote.
        {"one level", 1, {{4, "-5"}, {11, "7"}, {14, "0"}, {12, "1"}},
         "G17 M09 M04 S1000 G0X-10Y0 Z0 G0Z3.1 G1Z-2F10 G1X110F500 Y7.2 X-10 Y14.4 G1X110F500 Y21.6 X-10 Y28.8 "
         "G1X110F500 Y36 X-10 Y43.2 G0Z5 G0X-10Y0 M30 %"},
        {"plane code 4, empty speed", 4, {{5, "-1"}, {3, "12"}, {7, "10"}, {13, ""}},
         "G19 M08 M03 S0 G0Z-10Y0 X0 G0X0.1 G1X-1F10 G1Z110F500 Y6 Z-10 Y12 G1Z110F500 G0X5 G0Z-10Y0 M30 %"},
    });
}

// With an even pass count the pairs end on the area width at the pass
// start, with no pass along it: one more forward pass cuts that strip
// before the lift, on every level.
TEST(AreaFacing, EvenPassCountEndsWithAForwardPassAlongTheWidth)
{
    expectPrograms(area(), area100x36(), {
        // Width 30, side step 8: four spacings of 7.5.
        {"width 30", 1, {{3, "30"}},
         "G17 M08 M03 S1000 G0X-10Y0 Z0 "
         "G0Z0.1 G1Z-1F10 G1X110F500 Y7.5 X-10 Y15 G1X110F500 Y22.5 X-10 Y30 G1X110F500 G0Z5 G0X-10Y0 "
         "G0Z-0.9 G1Z-2F10 G1X110F500 Y7.5 X-10 Y15 G1X110F500 Y22.5 X-10 Y30 G1X110F500 G0Z5 G0X-10Y0 M30 %"},
        // Four spacings of 3.125 on levels -0.3 and -0.5 (clamped), with a
        // tool whose ends need their decimals.
        {"width 12.5", 1, {{2, "45.75"}, {3, "12.5"}, {9, "6.35"}, {7, "4"}, {5, "-0.5"}, {4, "0.3"}},
         "G17 M08 M03 S1000 G0X-8.175Y0 Z0 "
         "G0Z0.1 G1Z-0.3F10 G1X53.925F500 Y3.125 X-8.175 Y6.25 G1X53.925F500 Y9.375 X-8.175 Y12.5 "
         "G1X53.925F500 G0Z5 G0X-8.175Y0 "
         "G0Z-0.1 G1Z-0.5F10 G1X53.925F500 Y3.125 X-8.175 Y6.25 G1X53.925F500 Y9.375 X-8.175 Y12.5 "
         "G1X53.925F500 G0Z5 G0X-8.175Y0 M30 %"},
    });
}

TEST(AreaFacing, RefusalsInChainOrderLeaveEverythingAsItWas)
{
    static const std::string huge(400, '9'); // overflows a double
    expectRefusals(area(), area100x36(), {
        // A fresh form: every box at its default.
        {{{2, ""}, {3, ""}, {9, ""}, {7, ""}, {5, "-"}, {4, "1"}, {6, "500"}, {8, "10"}, {13, ""}},
         0, Outcome::Invalid, "HAVUZ BOYU 0 OLAMAZ"},
        {{{3, ""}, {5, "-"}}, 1, Outcome::Invalid, "HAVUZ ENİ 0 OLAMAZ"},
        {{{5, "-"}}, 1, Outcome::Invalid, "DERİNLİK DEĞERİ 0 OLAMAZ"},
        {{{5, "3"}}, 1, Outcome::Invalid, "DERİNLİK DEĞERİ EKSİ İŞARETLİ OLMALIDIR"},
        {{{4, "-0"}}, 1, Outcome::Invalid, "DERİNLİK ADIMI 0 OLAMAZ"},
        {{{9, ""}, {7, ""}}, 1, Outcome::Invalid, "TAKIM ÇAPI 0 OLAMAZ"},
        {{{7, ""}}, 1, Outcome::Invalid, "YANA ADIM DEĞERİ 0 OLAMAZ"},
        {{{7, "10.5"}}, 1, Outcome::Invalid, "YANA ADIM DEĞERİ TAKIM ÇAPINDAN BÜYÜK OLAMAZ"},
        {{{6, "0"}}, 1, Outcome::Invalid, "İLERLEME DEĞERİ 0 OLAMAZ"},
        {{{8, "0"}}, 1, Outcome::Invalid, "DALMA İLERLEME DEĞERİ 0 OLAMAZ"},
        // The plane check comes before the tool's size against the area.
        {{{9, "120"}}, 0, Outcome::Invalid, "İŞLEME YAPACAĞINIZ DÜZLEMİ SEÇİN !"},
        {{{9, "120"}}, 1, Outcome::Invalid, "TAKIM ÇAPI HAVUZ BOYUNDAN BÜYÜK OLAMAZ"},
        {{{9, "40"}}, 1, Outcome::Invalid, "TAKIM ÇAPI HAVUZ ENİNDEN BÜYÜK OLAMAZ"},
        {{{9, "100"}, {3, "100"}}, 1, Outcome::Invalid, "TAKIM ÇAPI HAVUZ BOYUNA EŞİT OLAMAZ"},
        {{{9, "36"}}, 1, Outcome::Invalid, "TAKIM ÇAPI HAVUZ ENİNE EŞİT OLAMAZ"},
        // Passing the chain but harmful: a negative side step would make
        // the pass spacing negative and the pass loop endless.
        {{{7, "-8"}}, 1, Outcome::Harmful, "YANA ADIM DEĞERİ EKSİ OLAMAZ"},
        {{{2, "-100"}, {9, "-110"}, {7, "-120"}}, 1, Outcome::Harmful, "HAVUZ BOYU EKSİ OLAMAZ"},
        {{{3, "-36"}, {9, "-40"}, {7, "-50"}}, 1, Outcome::Harmful, "HAVUZ ENİ EKSİ OLAMAZ"},
        {{{9, "-10"}, {7, "-20"}}, 1, Outcome::Harmful, "TAKIM ÇAPI EKSİ OLAMAZ"},
        {{{4, "0.000001"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{7, "0.0001"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{3, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ"},
        {{{2, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ"},
    });
}

} // namespace
} // namespace kavro::test
