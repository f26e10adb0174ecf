#pragma once

#include <QString>

// The fee as the member record keeps it: digits, a comma and two decimals
// ("0,00", "35,50"). Takes whatever the user left in the fee field and gives
// that form back:
// - blank text gives "0,00";
// - the amount is read with the decimal comma (blanks around it, a sign and an
//   exponent accepted, no thousands separator) and rounded to cents by adding
//   half a cent and dropping the rest, on the double value (so 12,345 gives
//   12,35 but 0,285 gives 0,28);
// - it is written back in the shortest general form of up to 15 significant
//   digits, which turns 16 or more integer digits into exponent form
//   ("1E15,00");
// - the decimals are padded to two;
// - text that is not a number gives "0,00", and so does a negative amount:
//   a fee paid is never below zero, and truncating toward zero would round
//   negative amounts the wrong way.
QString normaliseFee(const QString& text);
