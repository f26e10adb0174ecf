#!/usr/bin/env python3
"""Reads a workbook back with openpyxl and prints what a spreadsheet sees in
it, as JSON, for the export test to check: the sheet names; of the first
sheet its frozen cell, its filter, the width of each column in characters, the
height in points of each row given one (by row number); and every cell, row by row, with its value, type, number format, bold, wrap and vertical alignment.

    read_workbook.py WORKBOOK
    read_workbook.py --rows WORKBOOK    (only the first sheet's row count, fast)
"""
import datetime
import json
import sys

import openpyxl
from openpyxl.utils import get_column_letter


def value_of(value):
    if value is None:
        return None, "empty"
    if isinstance(value, bool):
        return value, "bool"
    if isinstance(value, datetime.datetime):
        return value.isoformat(), "datetime"
    if isinstance(value, datetime.date):
        return value.isoformat(), "date"
    if isinstance(value, datetime.time):
        return value.isoformat(), "time"
    if isinstance(value, (int, float)):
        return value, "number"
    return value, type(value).__name__


def main():
    if sys.argv[1] == "--rows":
        sheet = openpyxl.load_workbook(sys.argv[2], read_only=True).worksheets[0]
        json.dump({"row_count": sum(1 for _ in sheet.iter_rows(values_only=True))}, sys.stdout)
        return
    book = openpyxl.load_workbook(sys.argv[1])
    sheet = book.worksheets[0]
    rows = []
    for row in sheet.iter_rows():
        cells = []
        for cell in row:
            value, kind = value_of(cell.value)
            cells.append({
                "value": value,
                "type": kind,
                "data_type": cell.data_type,
                "format": cell.number_format,
                "bold": bool(cell.font.b),
                "wrap": bool(cell.alignment.wrap_text),
                "vertical": cell.alignment.vertical,
            })
        rows.append(cells)
    widths = [sheet.column_dimensions[get_column_letter(c)].width for c in range(1, sheet.max_column + 1)]
    json.dump({
        "sheets": book.sheetnames,
        "frozen": sheet.freeze_panes,
        "filter": sheet.auto_filter.ref,
        "widths": widths,
        "heights": {str(number): row.height for number, row in sheet.row_dimensions.items()
                    if row.height is not None},
        "rows": rows,
    }, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
