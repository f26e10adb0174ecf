#pragma once

#include <QString>

#include <optional>

// The body-mass index and the weight classes it falls into.

enum class BmiTable { Women, Men };

// Weight in kilograms over the square of the height in metres, the height
// being given in centimetres.
double bodyMassIndex(double weightKg, double heightCm);

// The index as shown: rounded to two decimals with half-way values going up
// (the whole part of index × 100 + 0.5, over 100), in the general number form
// with the decimal comma ("22,86", "17,5", "25"). Nothing for an index too
// large to be rounded so, which only pasted weights far beyond any person's
// can give.
std::optional<QString> bodyMassIndexText(double index);

// The text of the class that the unrounded index falls into in the table of
// women or of men. A class starts at its lower bound, inclusive.
QString weightClassText(double index, BmiTable table);

// Whether the index reaches the bound of tenths / 10 as the class tables
// compare them: the index, widened exactly, against the 80-bit extended value
// (64-bit mantissa) nearest to the bound. For a bound with a fraction this
// differs from comparing doubles: the double nearest to 32.3 lies below the
// extended 32.3, the double nearest to 19.1 above it. Worked out with whole
// numbers, so the answer is the same where long double is a plain double.
// The bound must be at least 1 (tenths >= 10).
bool reachesBound(double index, int tenths);
