#pragma once

#include <QByteArrayView>

// The export's cell rule, the same for every spreadsheet the program writes.
//
// A spreadsheet takes a cell that starts with "=" for a formula, and some
// also one that starts with "+", "-" or "@", or with a tab or a carriage
// return before such a start. Any text typed on a card can start so: a name
// "=HYPERLINK(...)" would become a live link in the member list, and
// "=cmd|'...'!A0" a call to another program. Such a cell is written as a
// text cell, its text unchanged, so that the spreadsheet shows it as it was
// typed and evaluates nothing. No other cell is touched: a fee, digits and a
// comma, never starts with these characters.
//
// `text` is the cell's text as written, in any code page that keeps ASCII as
// it is (windows-1252 for the HTML table, UTF-8 for a workbook).
bool exportCellMustBeText(QByteArrayView text);
