#include "cycles/forms.h"
#include "support.h"

#include <string>
#include <vector>

namespace kavro::test {
namespace {

const FormDescription& strip() { return rectangular::stripFacingForm(); }

// A strip 80 long faced 4 deep in steps of 1 with a tool of 12, feeds 500
// and 10, coolant on, spindle right at 1000: the boxes each case changes.
BoxTexts strip80(const Changes& changes = {})
{
    return changed(boxes({{5, "-4"}, {4, "1"}, {2, "80"}, {9, "12"}, {6, "500"}, {8, "10"}, {11, "0"}, {14, "1"},
                          {12, "0"}, {13, "1000"}}),
                   changes);
}

TEST(StripFacing, ProgramsByteForByte)
{
    expectPrograms(strip(), strip80(), {
        {"strip 80", 1, {},
         "G17 M08 M03 S1000 G0X-6Y0 Z0 G1Z-1F10 G1X86F500 G1Z-2F10 G1X-6F500 G1Z-3F10 G1X86F500 G1Z-4F10 "
         "G1X-6F500 G0Z0.5 G0X-6Y0 M09 M05 M30 %"},
        // An odd number of levels ends at the pass end.
        {"final depth -3", 1, {{5, "-3"}},
         "G17 M08 M03 S1000 G0X-6Y0 Z0 G1Z-1F10 G1X86F500 G1Z-2F10 G1X-6F500 G1Z-3F10 G1X86F500 "
         "G0Z0.5 G0X-6Y0 M09 M05 M30 %"},
        // The last level is clamped to the final depth and runs back.
        {"final depth -3.5", 1, {{5, "-3.5"}},
         "G17 M08 M03 S1000 G0X-6Y0 Z0 G1Z-1F10 G1X86F500 G1Z-2F10 G1X-6F500 G1Z-3F10 G1X86F500 G1Z-3.5F10 "
         "G1X-6F500 G0Z0.5 G0X-6Y0 M09 M05 M30 %"},
        {"plane code 5", 5, {},
         "G19 M08 M03 S1000 G0Z-6Y0 X0 G1X1F10 G1Z86F500 G1X2F10 G1Z-6F500 G1X3F10 G1Z86F500 G1X4F10 G1Z-6F500 "
         "G0X-0.5 G0Z-6Y0 M09 M05 M30 %"},
        {"plane code 4, other machine fields", 4, {{5, "-1"}, {14, "0"}, {12, "1"}, {13, "1500"}},
         "G19 M09 M04 S1500 G0Z-6Y0 X0 G1X-1F10 G1Z86F500 G0X0.5 G0Z-6Y0 M09 M05 M30 %"},
        // A step deeper than the final depth gives one level at the final
        // depth; its sign does not matter. The cut direction changes nothing.
        {"one level", 1, {{4, "-5"}, {11, "7"}},
         "G17 M08 M03 S1000 G0X-6Y0 Z0 G1Z-4F10 G1X86F500 G0Z0.5 G0X-6Y0 M09 M05 M30 %"},
        // Coordinates pass rounding; feeds do not.
        {"rounded ends", 1, {{5, "-1"}, {2, "80.0004"}, {9, "12.7"}, {6, "333.3333"}, {8, "2.5"}, {13, ""}},
         "G17 M08 M03 S0 G0X-6.35Y0 Z0 G1Z-1F2.5 G1X86.35F333.3333 G0Z0.5 G0X-6.35Y0 M09 M05 M30 %"},
    });
}

TEST(StripFacing, RefusalsInChainOrderLeaveEverythingAsItWas)
{
    static const std::string huge(400, '9'); // overflows a double
    expectRefusals(strip(), strip80(), {
        // A fresh form: every box at its default.
        {{{2, ""}, {9, ""}, {5, "-"}, {4, "1"}, {6, "500"}, {8, "10"}, {13, ""}}, 0, Outcome::Invalid, "BOY 0 OLAMAZ"},
        {{{2, "80"}, {5, "-"}, {9, ""}}, 0, Outcome::Invalid, "DERİNLİK DEĞERİ 0 OLAMAZ"},
        {{{5, "2"}}, 1, Outcome::Invalid, "DERİNLİK DEĞERİ EKSİ İŞARETLİ OLMALIDIR"},
        {{{4, "-0"}}, 1, Outcome::Invalid, "DERİNLİK ADIMI 0 OLAMAZ"},
        {{{9, ""}, {6, "0"}}, 1, Outcome::Invalid, "TAKIM ÇAPI 0 OLAMAZ"},
        {{{6, "x"}}, 1, Outcome::Invalid, "İLERLEME DEĞERİ 0 OLAMAZ"},
        {{{8, "0"}}, 1, Outcome::Invalid, "DALMA İLERLEME DEĞERİ 0 OLAMAZ"},
        // The plane check comes before the tool's size against the strip.
        {{{9, "100"}}, 0, Outcome::Invalid, "İŞLEME YAPACAĞINIZ DÜZLEMİ SEÇİN !"},
        {{{9, "100"}}, 1, Outcome::Invalid, "TAKIM ÇAPI BOYDAN BÜYÜK OLAMAZ"},
        {{{9, "80"}}, 1, Outcome::Invalid, "TAKIM ÇAPI BOYA EŞİT OLAMAZ"},
        // Passing the chain but harmful: a negative tool would start and
        // end its passes on the strip, plunging into it.
        {{{9, "-12"}}, 1, Outcome::Harmful, "TAKIM ÇAPI EKSİ OLAMAZ"},
        {{{2, "-5"}, {9, "-12"}}, 1, Outcome::Harmful, "BOY EKSİ OLAMAZ"},
        {{{4, "0.000001"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{2, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ"},
    });
}

} // namespace
} // namespace kavro::test
