/*
 * Builds the checks a form lists and answers questions about a form's boxes. Each check pairs an
 * operator message with a test over the entered Values that is true for input to refuse. readOrder
 * and defaultText add, after the form's own boxes, cut direction (only when the form has one),
 * coolant, spindle direction and spindle speed.
 */
#include "frame/form.h"

#include <utility>

namespace kavro {

namespace checks {

Check refuseZero(int box, std::string message)
{
    // Exact comparison: 0.0001 passes, -0.0 counts as zero.
    return refuseValue(box, 0, std::move(message));
}

Check refuseAboveZero(int box, std::string message)
{
    // Only values strictly above zero are refused; zero itself is left to refuseZero.
    return {std::move(message), [box](const Values& v) { return v[box] > 0; }};
}

Check refuseGreater(int a, int b, std::string message)
{
    // Equal values pass here; refuseEqual covers them.
    return {std::move(message), [a, b](const Values& v) { return v[a] > v[b]; }};
}

Check refuseEqual(int a, int b, std::string message)
{
    return {std::move(message), [a, b](const Values& v) { return v[a] == v[b]; }};
}

Check refuseValue(int box, double value, std::string message)
{
    return {std::move(message), [box, value](const Values& v) { return v[box] == value; }};
}

Check refuseNoPlane()
{
    return {"İŞLEME YAPACAĞINIZ DÜZLEMİ SEÇİN !", [](const Values& v) { return v.planeCode == 0; }};
}

namespace {
// Exact comparison: 0.5 and 2 are refused, -0.0 passes as 0.
bool notZeroOrOne(double value) { return value != 0 && value != 1; }
} // namespace

Check refuseCutDirectionCode()
{
    return {"KESME YÖNÜ 0 VEYA 1 OLMALIDIR", [](const Values& v) { return notZeroOrOne(v[CutDirection]); }};
}

Check refuseCoolantCode()
{
    return {"SU AÇ 0 VEYA 1 OLMALIDIR. 0=M09 , 1=M08", [](const Values& v) { return notZeroOrOne(v[Coolant]); }};
}

Check refuseSpindleDirectionCode()
{
    return {"İŞ MİLİ KOMUTU O VEYA 1 OLMALIDIR. 0=M03 , 1=M04",
            [](const Values& v) { return notZeroOrOne(v[SpindleDirection]); }};
}

Check refuseSpeedOutOfRange()
{
    // Both ends are excluded, so 100 and 2000 are refused while 101 passes; a NaN speed is refused
    // too.
    return {"İŞ MİLİ DEVİRİ 100 İLE 2000 ARASINDA OLMALIDIR",
            [](const Values& v) { return !(v[SpindleSpeed] > 100 && v[SpindleSpeed] < 2000); }};
}

Check refuseSpeedZero()
{
    return refuseZero(SpindleSpeed, "İŞ MİLİ DEVİRİ 0 OLAMAZ");
}

} // namespace checks

// The first box with that number wins; nullptr when the form has none.
const BoxDesc* FormDescription::findBox(int number) const
{
    for (const auto& b : boxes)
        if (b.number == number)
            return &b;
    return nullptr;
}

std::vector<int> FormDescription::readOrder() const
{
    std::vector<int> order;
    for (const auto& b : boxes)
        order.push_back(b.number);
    if (hasCutDirection())
        order.push_back(CutDirection);
    order.push_back(Coolant);
    order.push_back(SpindleDirection);
    order.push_back(SpindleSpeed);
    return order;
}

std::string FormDescription::defaultText(int number) const
{
    // A listed box with a null default gives ""; numbers not on the form fall through to the fixed
    // defaults, e.g. Coolant gives "1".
    if (const BoxDesc* b = findBox(number))
        return b->defaultText ? b->defaultText : "";
    switch (number) {
    case CutDirection:
    case SpindleDirection:
        return "0";
    case Coolant:
        return "1";
    default:
        return "";
    }
}

} // namespace kavro
