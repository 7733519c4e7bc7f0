#include "frame/form.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace kavro {
namespace {

struct FieldCheck {
    const char* name;
    Check check;
    int field; // the machine field it reads
    std::vector<double> refused;
    std::vector<double> passed;
    const char* message;
};

// Each check reads its own field only: it refuses its values whatever the
// other fields hold, and passes its values with every other field wrong.
TEST(MachineFieldChecks, RefuseExactlyPastTheirEdges)
{
    const double infinity = std::numeric_limits<double>::infinity();
    using namespace checks;
    const FieldCheck table[] = {
        {"speed range", refuseSpeedOutOfRange(), SpindleSpeed, {99.9, 100, 2000, 2000.1, 0, -500, infinity},
         {100.5, 1999, 1999.99}, "İŞ MİLİ DEVİRİ 100 İLE 2000 ARASINDA OLMALIDIR"},
        {"speed zero", refuseSpeedZero(), SpindleSpeed, {0}, {0.001, -1, 2000.1}, "İŞ MİLİ DEVİRİ 0 OLAMAZ"},
        {"spindle direction", refuseSpindleDirectionCode(), SpindleDirection, {2, 0.5, -1, 1.0001}, {0, 1},
         "İŞ MİLİ KOMUTU O VEYA 1 OLMALIDIR. 0=M03 , 1=M04"},
        {"coolant", refuseCoolantCode(), Coolant, {2, 0.5, -1, 1.0001}, {0, 1},
         "SU AÇ 0 VEYA 1 OLMALIDIR. 0=M09 , 1=M08"},
        {"cut direction", refuseCutDirectionCode(), CutDirection, {2, 0.5, -1, 1.0001}, {0, 1},
         "KESME YÖNÜ 0 VEYA 1 OLMALIDIR"},
    };
    Values right; // every machine field as every check wants it
    right.box[CutDirection] = 0;
    right.box[Coolant] = 1;
    right.box[SpindleDirection] = 0;
    right.box[SpindleSpeed] = 500;
    right.planeCode = 1;
    Values wrong; // every machine field as no check wants it
    for (int field : {CutDirection, Coolant, SpindleDirection, SpindleSpeed})
        wrong.box[field] = field == SpindleSpeed ? 0 : 7;

    for (const FieldCheck& c : table) {
        EXPECT_EQ(c.check.message, c.message) << c.name;
        for (double value : c.refused) {
            Values v = right;
            v.box[c.field] = value;
            EXPECT_TRUE(c.check.refuses(v)) << c.name << " " << value;
        }
        for (double value : c.passed) {
            Values v = wrong;
            v.box[c.field] = value;
            EXPECT_FALSE(c.check.refuses(v)) << c.name << " " << value;
        }
    }
}

} // namespace
} // namespace kavro
