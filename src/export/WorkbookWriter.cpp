#include "export/WorkbookWriter.h"

#include "export/WorkbookCells.h"
#include "storage/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cstdio>

namespace {

// The copy onto the destination goes in pieces of this size.
constexpr qint64 kCopyPiece = 1024 * 1024;

// A spreadsheet opening the workbook does not grow a row to show a cell's
// line breaks (LibreOffice Calc showed only the last line of a note), so a
// row holding several lines is given their height: one line of the default
// font is the default row height, and a row can be at most 409 points tall.
constexpr double kMaxRowHeight = 409;

double rowHeightForLines(qsizetype lines)
{
    return qMin(kMaxRowHeight, LXW_DEF_ROW_HEIGHT * double(lines));
}

// The cell formats of the sheet, made once per workbook.
struct Formats {
    lxw_format* header;
    lxw_format* text;
    lxw_format* multiline;
    lxw_format* date;
    lxw_format* time;
    lxw_format* fee;
    lxw_format* count;

    explicit Formats(lxw_workbook* book)
    {
        header = workbook_add_format(book);
        format_set_bold(header);
        // A text cell keeps the text format, so that a postcode retyped in the
        // spreadsheet stays text too.
        text = workbook_add_format(book);
        format_set_num_format(text, "@");
        multiline = workbook_add_format(book);
        format_set_num_format(multiline, "@");
        format_set_text_wrap(multiline);
        date = workbook_add_format(book);
        format_set_num_format(date, "dd/mm/yyyy");
        time = workbook_add_format(book);
        format_set_num_format(time, "hh:mm");
        fee = workbook_add_format(book);
        format_set_num_format(fee, "0.00");
        count = workbook_add_format(book);
        format_set_num_format(count, "0");
        // A row grown for a note's lines reads along its top line, not
        // along the bottom where a spreadsheet puts a cell by default.
        for (lxw_format* cells : {text, multiline, date, time, fee, count})
            format_set_align(cells, LXW_ALIGN_VERTICAL_TOP);
    }

    lxw_format* numberFormat(const WorkbookCell& cell) const
    {
        switch (cell.type) {
        case WorkbookCell::Type::Date: return date;
        case WorkbookCell::Type::Time: return time;
        default: return cell.kind == CellKind::Fee ? fee : count;
        }
    }
};

bool failed(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

bool failed(QString* error, const QString& step, lxw_error code)
{
    return failed(error, step + QStringLiteral(": ") + QString::fromUtf8(lxw_strerror(code)));
}

// The sheet's rows, header first. Stops at the first cell the library refuses.
lxw_error writeRows(lxw_worksheet* sheet, const Formats& formats, const ArchiveExport& archive,
                    const ArchiveTable& table)
{
    lxw_error result = LXW_NO_ERROR;
    for (lxw_col_t column = 0; column < archive.columns.size(); ++column) {
        const ExportColumn& exported = archive.columns[column];
        result = worksheet_set_column_pixels(sheet, column, column, uint32_t(exported.exportWidth), nullptr);
        if (result != LXW_NO_ERROR)
            return result;
        result = worksheet_write_string(sheet, 0, column, exported.header.toUtf8().constData(), formats.header);
        if (result != LXW_NO_ERROR)
            return result;
    }
    QByteArray converted;
    QByteArray changed;
    QByteArray terminated;
    for (int row = 0; row < table.rowCount(); ++row) {
        const lxw_row_t sheetRow = lxw_row_t(row) + 1;
        qsizetype rowLines = 1;
        for (int column = 0; column < table.columnCount(); ++column) {
            const WorkbookCell cell = workbookCell(archive.columns[size_t(column)].kind,
                                                   table.workbookText(row, column, converted), changed);
            switch (cell.type) {
            case WorkbookCell::Type::Empty:
                continue;
            case WorkbookCell::Type::Text:
                // The library takes a terminated string.
                terminated.resize(0);  // keeps its room for the next cell
                terminated.append(cell.text.data(), cell.text.size());
                if (cell.multiline)
                    rowLines = qMax(rowLines, cell.text.count('\n') + 1);
                result = worksheet_write_string(sheet, sheetRow, lxw_col_t(column), terminated.constData(),
                                                cell.multiline ? formats.multiline : formats.text);
                break;
            default:
                result = worksheet_write_number(sheet, sheetRow, lxw_col_t(column), cell.number,
                                                formats.numberFormat(cell));
                break;
            }
            if (result != LXW_NO_ERROR)
                return result;
        }
        // The row is still the library's current one, written out only when
        // the next row begins, so its height can be set after its cells.
        if (rowLines > 1) {
            result = worksheet_set_row(sheet, sheetRow, rowHeightForLines(rowLines), nullptr);
            if (result != LXW_NO_ERROR)
                return result;
        }
    }
    return LXW_NO_ERROR;
}

// In constant-memory mode the library writes each finished row to a temporary
// file, and checks none of those writes: a disk that fills there would leave
// the sheet cut short inside a workbook that closes without complaint. So the
// last row is written out now (the library's own step, which closing then
// finds done), the file flushed, and its error state read before closing.
bool rowsReachedTheDisk(lxw_worksheet* sheet)
{
    FILE* rows = sheet->optimize_tmpfile;
    if (!rows)
        return true;  // not written through a temporary file
    lxw_worksheet_write_single_row(sheet);
    return std::fflush(rows) == 0 && !std::ferror(rows);
}

// Writes the whole workbook into the file `scratch`, which the library
// creates anew.
bool writeWorkbook(const QString& scratch, const ArchiveExport& archive, const ArchiveTable& table,
                   QString* error)
{
    QByteArray temporaryFolder = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = temporaryFolder.data();
    lxw_workbook* book = workbook_new_opt(QFile::encodeName(scratch).constData(), &options);
    if (!book)
        return failed(error, QStringLiteral("Cannot create the workbook ") + scratch);

    const Formats formats(book);
    lxw_worksheet* sheet = workbook_add_worksheet(book, archive.worksheetName.toUtf8().constData());
    lxw_error result = LXW_NO_ERROR;
    if (!sheet)
        result = LXW_ERROR_CREATING_TMPFILE;
    if (result == LXW_NO_ERROR) {
        worksheet_freeze_panes(sheet, 1, 0);
        const lxw_row_t lastRow = lxw_row_t(table.rowCount());
        const lxw_col_t lastColumn = lxw_col_t(archive.columns.size() - 1);
        result = worksheet_autofilter(sheet, 0, 0, lastRow, lastColumn);
    }
    if (result == LXW_NO_ERROR)
        result = writeRows(sheet, formats, archive, table);
    const bool rowsWritten = result == LXW_NO_ERROR && rowsReachedTheDisk(sheet);
    // Closing frees the workbook whatever happened before.
    const lxw_error closed = workbook_close(book);
    if (result != LXW_NO_ERROR)
        return failed(error, QStringLiteral("Cannot write the sheet"), result);
    if (!rowsWritten)
        return failed(error, QStringLiteral("Cannot write the sheet's rows to a temporary file"));
    if (closed != LXW_NO_ERROR)
        return failed(error, QStringLiteral("Cannot close the workbook"), closed);
    return true;
}

// Copies the file `from` onto `out` whole.
bool copyFile(const QString& from, QIODevice& out)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray piece(kCopyPiece, Qt::Uninitialized);
    for (;;) {
        const qint64 read = in.read(piece.data(), kCopyPiece);
        if (read < 0)
            return false;
        if (read == 0)
            return in.atEnd();
        if (out.write(piece.constData(), read) != read)
            return false;
    }
}

}  // namespace

bool exportWorkbook(const QString& path, const ArchiveExport& archive, const ArchiveTable& table,
                    QString* error)
{
    if (table.archiveTooLarge())
        return failed(error, QStringLiteral("The archive has more records than the grid can hold"));
    if (table.rowCount() >= kWorkbookMaxRows)
        return failed(error, QStringLiteral("The archive has more records than a worksheet can hold"));

    // The library writes the workbook to a file it opens by name: it is made
    // in a temporary file of its own, then copied onto `path` through the same
    // write-then-replace as every file the program writes.
    QTemporaryFile scratch(QDir::tempPath() + QLatin1Char('/') + QFileInfo(path).fileName()
                           + QStringLiteral(".XXXXXX"));
    if (!scratch.open())
        return failed(error, QStringLiteral("Cannot create a temporary file: ") + scratch.errorString());
    scratch.close();  // kept until `scratch` goes; the library opens it anew
    if (!writeWorkbook(scratch.fileName(), archive, table, error))
        return false;
    return writeWholeFile(
        path, [&](QIODevice& out) { return copyFile(scratch.fileName(), out); }, error);
}
