#pragma once

#include <QString>

// The check digit of an Italian VAT number (partita IVA): eleven digits, the
// last of which closes a Luhn sum over the first ten. True only for exactly
// eleven digits 0-9 ending with the right one.
bool ControllaPartitaIva(const QString& number);

// The VAT office that issued a number, from its digits 8 to 10 ("001" is
// Torino); empty when the code is not one of the table's.
QString vatOfficeName(const QString& officeCode);

// The office code of a number: its digits 8 to 10.
QString vatOfficeCode(const QString& number);

// Whether the tax-code field of a member card holds a VAT number instead:
// not empty and made of the digits 0-9 only.
bool looksLikeVatNumber(const QString& text);
