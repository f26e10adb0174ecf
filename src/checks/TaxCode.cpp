#include "checks/TaxCode.h"

#include <array>

namespace {
constexpr int kCodeLength = 16;

// Values indexed from '0' to 'Z'. A digit weighs the same as the letter in
// its place of the alphabet (0 as A, 9 as J); the seven signs between '9'
// and 'A' (":;<=>?@") lie inside the range and weigh nothing.
constexpr int kFirst = '0';
constexpr int kLast = 'Z';
using WeightTable = std::array<int, kLast - kFirst + 1>;

constexpr WeightTable weights(const std::array<int, 26>& letterValues)
{
    WeightTable table{};
    for (int c = kFirst; c <= kLast; ++c) {
        if (c <= '9')
            table[c - kFirst] = letterValues[c - '0'];
        else if (c >= 'A')
            table[c - kFirst] = letterValues[c - 'A'];
    }
    return table;
}

// A to Z at the odd positions (1st, 3rd, ... 15th) and at the even ones.
constexpr WeightTable kOdd = weights({1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10,
                                      22, 25, 24, 23});
constexpr WeightTable kEven = weights({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                       22, 23, 24, 25});
}

bool ControllaCodFisc(const QString& code)
{
    if (code.size() != kCodeLength)
        return false;
    int sum = 0;
    for (int position = 1; position < kCodeLength; ++position) {
        const char16_t c = code.at(position - 1).unicode();
        if (c < kFirst || c > kLast)
            return false;
        sum += (position % 2 == 1 ? kOdd : kEven)[c - kFirst];
    }
    return code.at(kCodeLength - 1) == QLatin1Char(char('A' + sum % 26));
}
