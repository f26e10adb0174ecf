#include "checks/BodyMassIndex.h"

#include "shell/FormatSettings.h"

#include <cmath>
#include <cstdint>

namespace {
struct WeightClass {
    int fromTenths;  // the lower bound in tenths; 0 for the first class
    const char16_t* text;
};

constexpr WeightClass kWomen[] = {
    {0, u"SEI ANORESSICA!"},
    {175, u"SEI SOTTOPESO!"},
    {191, u"IL TUO PESO E' NELLA NORMA!"},
    {258, u"SEI LEGGERMENTE SOVRAPPESO!"},
    {273, u"SEI SOVRAPPESO!"},
    {323, u"SEI OBESA!"},
    {350, u"SEI GRAVEMENTE OBESA!"},
    {400, u"SEI PATOLOGICAMENTE OBESA!"},
    {500, u"SEI SUPER-OBESA!"},
    {600, u"LA TUA OBESITA' E' GRAVISSIMA!"},
};

constexpr WeightClass kMen[] = {
    {0, u"SEI ANORESSICO!"},
    {175, u"SEI SOTTOPESO!"},
    {207, u"IL TUO PESO E' NELLA NORMA!"},
    {264, u"SEI LEGGERMENTE SOVRAPPESO!"},
    {278, u"SEI SOVRAPPESO!"},
    {311, u"SEI OBESO!"},
    {350, u"SEI GRAVEMENTE OBESO!"},
    {400, u"SEI PATOLOGICAMENTE OBESO!"},
    {500, u"SEI SUPER-OBESO!"},
    {600, u"LA TUA OBESITA' E' GRAVISSIMA!"},
};

// A positive number as mantissa × 2^(exponent − 63), the mantissa's top bit
// set: the form of the 80-bit extended format.
struct Extended {
    std::uint64_t mantissa;
    int exponent;
};

// The extended value nearest to tenths / 10, ties to even.
Extended nearestExtended(int tenths)
{
    int exponent = 0;  // 2^exponent <= tenths / 10 < 2^(exponent + 1)
    while (std::int64_t(10) << (exponent + 1) <= tenths)
        ++exponent;
    // tenths × 2^(63 − exponent) / 10 by long division, one bit at a time, so
    // that nothing outgrows 64 bits: the quotient stays below 2^64.
    std::uint64_t quotient = std::uint64_t(tenths / 10);
    int remainder = tenths % 10;
    for (int bit = 0; bit < 63 - exponent; ++bit) {
        remainder *= 2;
        quotient *= 2;
        if (remainder >= 10) {
            remainder -= 10;
            ++quotient;
        }
    }
    if (remainder > 5 || (remainder == 5 && (quotient & 1) != 0))
        ++quotient;
    return {quotient, exponent};
}
}

double bodyMassIndex(double weightKg, double heightCm)
{
    const double heightM = heightCm / 100;
    return weightKg / (heightM * heightM);
}

std::optional<QString> bodyMassIndexText(double index)
{
    const double rounded = std::trunc(index * 100 + 0.5) / 100;
    if (!std::isfinite(rounded))
        return std::nullopt;
    return generalNumberText(rounded);
}

bool reachesBound(double index, int tenths)
{
    if (std::isnan(index))
        return false;
    if (std::isinf(index) || index <= 0)
        return index > 0;
    const Extended bound = nearestExtended(tenths);
    int binaryExponent = 0;
    const double fraction = std::frexp(index, &binaryExponent);  // index = fraction × 2^binaryExponent
    const int exponent = binaryExponent - 1;
    if (exponent != bound.exponent)
        return exponent > bound.exponent;
    // fraction × 2^64 is the index's 53-bit mantissa followed by eleven zero
    // bits: exact, and below 2^64.
    const auto mantissa = std::uint64_t(std::ldexp(fraction, 64));
    return mantissa >= bound.mantissa;
}

QString weightClassText(double index, BmiTable table)
{
    const auto& classes = table == BmiTable::Women ? kWomen : kMen;
    const WeightClass* reached = &classes[0];
    for (const WeightClass& weightClass : classes) {
        if (weightClass.fromTenths > 0 && reachesBound(index, weightClass.fromTenths))
            reached = &weightClass;
    }
    return QString::fromUtf16(reached->text);
}
