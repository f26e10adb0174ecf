#include "export/SpreadsheetWriter.h"

#include "export/ExportCellRule.h"
#include "storage/Ansi.h"
#include "storage/WholeFile.h"

#include <QIODevice>

#include <cstring>
#include <future>
#include <utility>

namespace {

constexpr QByteArrayView kHeadBefore =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>";

constexpr QByteArrayView kHeadAfter =
    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
    "</xml><![endif]--></head><body><table x:str>";

constexpr QByteArrayView kEnd = "</table></body></html>";

constexpr QByteArrayView kHeaderCellOpen = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr QByteArrayView kCellOpen = "<td style=\"text-align: left;\">";
// A cell that the export's cell rule keeps as text carries the text number
// format twice: LibreOffice's (sdnum, "@"), which its HTML import honours,
// and Excel's (mso-number-format), which LibreOffice ignores. An apostrophe in
// front would not do: LibreOffice's HTML import keeps it in sight.
constexpr QByteArrayView kTextCellOpen =
    "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
constexpr QByteArrayView kCellClose = "</td>";
constexpr QByteArrayView kRowOpen = "<tr>";
constexpr QByteArrayView kRowClose = "</tr>";

// The file is gathered into pieces of about this size, each written whole, so
// that a large archive costs neither a write per cell nor the whole file in
// memory.
constexpr qsizetype kPieceSize = 1024 * 1024;

// A piece of the file being gathered. Appending goes straight into a buffer
// kept for the whole export: with millions of cells, the cost of each append
// is the cost of the export. A full piece is written on a thread of its own
// while the next one is gathered, so the export takes about as long as the
// writing alone; at most two pieces are in memory.
class PieceWriter {
public:
    explicit PieceWriter(QIODevice& out)
        : m_out(out), m_buffer(2 * kPieceSize, Qt::Uninitialized), m_writing(2 * kPieceSize, Qt::Uninitialized)
    {
    }

    // The device must not be left with a write still going on.
    ~PieceWriter() { waitForWrite(); }

    PieceWriter(const PieceWriter&) = delete;
    PieceWriter& operator=(const PieceWriter&) = delete;

    void put(QByteArrayView bytes)
    {
        if (bytes.isEmpty())
            return;  // an empty cell's view may point nowhere
        if (m_used + bytes.size() > m_buffer.size())
            m_buffer.resize(qMax(2 * m_buffer.size(), m_used + bytes.size()));
        std::memcpy(m_buffer.data() + m_used, bytes.data(), bytes.size());
        m_used += bytes.size();
    }

    // A cell's text with "&", "<" and ">" escaped, so that a name holding them
    // reaches the spreadsheet as typed instead of breaking its row.
    void putEscaped(QByteArrayView text)
    {
        qsizetype plainFrom = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char* entity = entityFor(text[i]);
            if (!entity)
                continue;
            put(text.sliced(plainFrom, i - plainFrom));
            put(entity);
            plainFrom = i + 1;
        }
        put(text.sliced(plainFrom));
    }

    // Hands what was gathered to the writing thread once it makes a piece.
    bool writeFullPiece()
    {
        if (m_used < kPieceSize)
            return true;
        if (!waitForWrite())
            return false;
        std::swap(m_buffer, m_writing);
        const qsizetype size = std::exchange(m_used, 0);
        m_write = std::async(std::launch::async,
                             [this, size] { return m_out.write(m_writing.constData(), size) == size; });
        return true;
    }

    // Writes what was gathered, whatever its size, after the piece before it.
    bool writeRest()
    {
        if (!waitForWrite())
            return false;
        const qsizetype size = std::exchange(m_used, 0);
        return m_out.write(m_buffer.constData(), size) == size;
    }

private:
    static const char* entityFor(char c)
    {
        switch (c) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        default: return nullptr;
        }
    }

    // False once any piece failed to be written.
    bool waitForWrite()
    {
        if (m_write.valid() && !m_write.get())
            m_failed = true;
        return !m_failed;
    }

    QIODevice& m_out;
    QByteArray m_buffer;
    QByteArray m_writing;  // the piece being written; untouched here meanwhile
    qsizetype m_used = 0;
    std::future<bool> m_write;
    bool m_failed = false;
};

void putHead(PieceWriter& out, const ArchiveExport& archive)
{
    out.put(kHeadBefore);
    out.put("<x:Name>");
    out.putEscaped(toAnsi(archive.worksheetName));
    out.put("</x:Name>");
    out.put(kHeadAfter);
    out.put(kRowOpen);
    for (const ExportColumn& column : archive.columns) {
        out.put(kHeaderCellOpen);
        out.put(QByteArray::number(column.exportWidth));
        out.put(">");
        out.putEscaped(toAnsi(column.header));
        out.put(kCellClose);
    }
    out.put(kRowClose);
}

}  // namespace

bool writeSpreadsheet(QIODevice& out, const ArchiveExport& archive, const ArchiveTable& table)
{
    if (table.archiveTooLarge())
        return false;
    PieceWriter piece(out);
    putHead(piece, archive);
    QByteArray edited;
    for (int row = 0; row < table.rowCount(); ++row) {
        piece.put(kRowOpen);
        for (int column = 0; column < table.columnCount(); ++column) {
            const QByteArrayView text = table.exportText(row, column, edited);
            piece.put(exportCellMustBeText(text) ? kTextCellOpen : kCellOpen);
            piece.putEscaped(text);
            piece.put(kCellClose);
        }
        piece.put(kRowClose);
        if (!piece.writeFullPiece())
            return false;
    }
    piece.put(kEnd);
    return piece.writeRest();
}

bool exportSpreadsheet(const QString& path, const ArchiveExport& archive, const ArchiveTable& table,
                       QString* error)
{
    if (table.archiveTooLarge()) {
        if (error)
            *error = QStringLiteral("The archive has more records than the grid can hold");
        return false;
    }
    return writeWholeFile(path, [&](QIODevice& out) { return writeSpreadsheet(out, archive, table); }, error);
}
