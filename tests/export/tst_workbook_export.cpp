// The typed workbook written beside the export: what it holds, read back
// with openpyxl (python3-openpyxl, read_workbook.py), how its cells' types
// are decided, and what a failed write leaves.
#include "ExportTestSupport.h"
#include "support/FileSizeLimit.h"

#include "export/ArchiveExport.h"
#include "export/ArchiveTable.h"
#include "export/WorkbookCells.h"
#include "export/WorkbookWriter.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace reports_test;
using namespace Qt::StringLiterals;

namespace {

// The interpreter and the reader script both come from build-time macros; readBack runs the script
// with this interpreter.
const QString kPython = QStringLiteral(ZEFIRANO_PYTHON3);
const QString kReader = QStringLiteral(ZEFIRANO_WORKBOOK_READER);

// The workbook column of a record field.
template <typename Record>
int columnOf(const ArchiveExport& archive, const char* field)
{
    // fieldIndex turns the field's name into the record's field number, and the export's columns
    // are matched on that number. If several columns show the field, the first one found wins.
    const int index = Record::fieldIndex(field);
    for (size_t column = 0; column < archive.columns.size(); ++column) {
        if (archive.columns[column].field == index)
            return int(column);
    }
    // qFatal ends the whole run, so a field that the export does not show is never answered with a
    // made-up column.
    qFatal("no column for %s", field);
}

int memberColumn(const char* field)
{
    // Column numbers are counted the same way in the table and in the read-back rows, so they
    // serve for both.
    return columnOf<TSchedaIscritto>(memberExport(), field);
}

int lessonColumn(const char* field)
{
    return columnOf<TSchedaLezione>(lessonExport(), field);
}

// The members of the fixture: leading zeros, accents, "&", "<", a note with
// line breaks, an unreadable date, an unreadable fee, a text that looks like
// a formula; then a plain member with a fee and an empty date.
std::vector<QByteArray> fixtureMembers()
{
    // The first member carries every hard case, and the second stays close to fixtureMember. Their
    // order fixes which workbook row each case lands in: row 1 for the first member, row 2 for the
    // second, with row 0 as the header.
    TSchedaIscritto first = fixtureMember();
    first.Nominativo = u"Niccolò D'Amico & Figli <srl>"_s;
    first.LuogoNascita = u"Forlì"_s;
    first.Cap = u"00184"_s;
    first.CodiceFiscale = u"00000000018"_s;
    first.TelCasa = u"0612345678"_s;
    first.Cellulare = u"0039333123456"_s;
    first.Tessera = u"000042"_s;
    first.Note = u"Prima riga\r\nSeconda riga\r\nTerza riga"_s;
    // There is no 31 February, so this date must come back as the text that was typed.
    first.ScadenzaCertificato = u"31/02/2026"_s;
    first.Quota = u"trenta euro"_s;
    // This must come back as a string cell, never as a formula.
    first.Praticante = u"=HYPERLINK(\"http://example.it\")"_s;
    TSchedaIscritto second = fixtureMember();
    // A comma decimal is the form a fee reads in, giving 35.5.
    second.Quota = u"35,50"_s;
    // A cleared field must become an empty cell, not an empty string.
    second.DataNascitaPraticante.clear();
    return {first.toBytes(), second.toBytes()};
}

}  // namespace

// Every test writes into m_dir, which lasts as long as the object. Tests that inspect a folder's
// contents therefore make their own folder.
class TestWorkbookExport : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString inFolder(const QString& name) const { return m_dir.filePath(name); }

    // The records are written to disk first and then loaded back, so the export reads them the
    // same way an archive file is read.
    ArchiveTable loadedTable(const ArchiveExport& archive, const QString& archiveName,
                             const std::vector<QByteArray>& records)
    {
        writeRecords(inFolder(archiveName), records);
        return loadArchiveTable(inFolder(archiveName), archive);
    }

    // The workbook at `path` as openpyxl reads it; with `rowsOnly`, only
    // its row count.
    static QJsonObject readBack(const QString& path, bool rowsOnly = false)
    {
        QProcess reader;
        // "--rows" asks the reader for the row count only, which the 3001-row workbook of the disk
        // test needs.
        reader.start(kPython, rowsOnly ? QStringList{kReader, u"--rows"_s, path} : QStringList{kReader, path});
        // A timeout, a crash or a non-zero exit prints the reader's stderr and yields an empty
        // object, which callers check with isEmpty.
        if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
            qWarning("%s", reader.readAllStandardError().constData());
            return {};
        }
        // Output that is not a JSON object also gives an empty object.
        return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    }

    // Row 0 is the header, so the first record sits at row 1.
    static QJsonObject cellOf(const QJsonObject& workbook, int row, int column)
    {
        return workbook[u"rows"_s].toArray()[row].toArray()[column].toObject();
    }

    static QStringList folderEntries(const QString& path)
    {
        // Hidden entries are listed too, so a leftover dot-file would show up in the comparison.
        return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private Q_SLOTS:
    // Without the folder, every later write would fail.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void cellsTakeTheTypeOfTheirField_data()
    {
        // Each row gives the cell kind, the input text, the expected cell type and, for numbers,
        // dates and times, the expected value.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("number");
        const auto row = [](const char* name, CellKind kind, const QString& text, WorkbookCell::Type type,
                            double number = 0) {
            QTest::newRow(name) << int(kind) << text << int(type) << number;
        };
        using T = WorkbookCell::Type;
        row("empty", CellKind::Date, QString(), T::Empty);
        row("a postcode of digits", CellKind::Text, u"00184"_s, T::Text);
        // The spreadsheet 1900 date system counts 1 January 1900 as 1 and includes a 29 February
        // 1900 that never existed. That makes 1 March day 61 (31 + 28 + 1 + 1) and 1 February 1980
        // day 29252.
        row("a date", CellKind::Date, u"01/02/1980"_s, T::Date, 29252);
        row("a date of one-digit day and month", CellKind::Date, u"1/2/1980"_s, T::Date, 29252);
        row("the first of March 1900", CellKind::Date, u"01/03/1900"_s, T::Date, 61);
        row("the first day a spreadsheet has", CellKind::Date, u"01/01/1900"_s, T::Date, 1);
        // A date before the first serial day cannot be a number, so it stays text.
        row("a day before 1900", CellKind::Date, u"31/12/1899"_s, T::Text);
        row("a day the calendar lacks", CellKind::Date, u"31/02/2026"_s, T::Text);
        row("a date in words", CellKind::Date, u"presto"_s, T::Text);
        // A time is a fraction of a day: 18:30 is 1110 minutes, and 1110 / 1440 ≈ 0.770833.
        row("a time", CellKind::Time, u"18:30"_s, T::Time, (18 * 60 + 30) / 1440.0);
        row("a time of one-digit hour", CellKind::Time, u"8:05"_s, T::Time, (8 * 60 + 5) / 1440.0);
        // With seconds the divisor is 86400, so 08:05:30 is 29130 / 86400.
        row("a time with seconds", CellKind::Time, u"08:05:30"_s, T::Time, (8 * 3600 + 5 * 60 + 30) / 86400.0);
        // 24:00 falls outside the day, so it stays text.
        row("an hour past the day", CellKind::Time, u"24:00"_s, T::Text);
        row("a time with a dot", CellKind::Time, u"18.30"_s, T::Text);
        row("a fee", CellKind::Fee, u"35,50"_s, T::Number, 35.5);
        row("a fee without decimals", CellKind::Fee, u"35"_s, T::Number, 35);
        row("a fee in words", CellKind::Fee, u"trenta euro"_s, T::Text);
        // Only a comma is read as the decimal mark, so "35.50" stays as typed.
        row("a fee with a point", CellKind::Fee, u"35.50"_s, T::Text);
        // A leading minus keeps the fee as text.
        row("a negative fee, which looks like a formula", CellKind::Fee, u"-5,00"_s, T::Text);
        row("a count", CellKind::Count, u"12"_s, T::Number, 12);
        row("a count in words", CellKind::Count, u"dodici"_s, T::Text);
        // A sign, even "+", keeps a count as text.
        row("a count with a sign", CellKind::Count, u"+12"_s, T::Text);
        row("a formula in a date column", CellKind::Date, u"=TODAY()"_s, T::Text);
    }
    void cellsTakeTheTypeOfTheirField()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(int, type);
        QFETCH(double, number);
        const QByteArray utf8 = text.toUtf8();
        QByteArray buffer;
        const WorkbookCell cell = workbookCell(CellKind(kind), utf8, buffer);
        // The type is compared as an int because the data column holds ints.
        QCOMPARE(int(cell.type), type);
        // A text cell must hold exactly the bytes it was given.
        if (cell.type == WorkbookCell::Type::Text)
            QCOMPARE(cell.text.toByteArray(), utf8);
        else if (cell.type != WorkbookCell::Type::Empty)
            QVERIFY2(std::abs(cell.number - number) < 1e-9, qPrintable(QString::number(cell.number, 'g', 17)));
    }

    void lineBreaksAreKeptAsTheWorkbookKeepsThem()
    {
        QByteArray buffer;
        const QByteArray text = "Prima\r\nSeconda\rTerza\nQuarta";
        const WorkbookCell cell = workbookCell(CellKind::Text, text, buffer);
        // CRLF, a lone CR and a lone LF all become a single LF.
        QCOMPARE(cell.text.toByteArray(), QByteArray("Prima\nSeconda\nTerza\nQuarta"));
        QVERIFY(cell.multiline);
        // The same buffer is reused. A line with no break must not be flagged multiline.
        QVERIFY(!workbookCell(CellKind::Text, "Una riga", buffer).multiline);
    }

    void theMemberWorkbookReadsBackWithItsTypes()
    {
        const ArchiveExport& archive = memberExport();
        ArchiveTable table = loadedTable(archive, u"Archivio_Iscritti.pro"_s, fixtureMembers());
        // Table row 1 is the second member, which is workbook row 2.
        QCOMPARE(table.rowCount(), 2);
        // An edit that windows-1252 cannot hold, blanks around it.
        table.setText(1, memberColumn("Nominativo"), u"  Łukasz Żółw ✓ "_s);
        const QString path = inFolder(archive.workbookFileName);
        QString error;
        QVERIFY2(exportWorkbook(path, archive, table, &error), qPrintable(error));

        const QJsonObject book = readBack(path);
        QVERIFY2(!book.isEmpty(), "openpyxl could not read the workbook");
        QCOMPARE(book[u"sheets"_s].toArray(), QJsonArray{u"Riepilogo Iscritti"_s});
        QCOMPARE(book[u"frozen"_s].toString(), u"A2"_s);
        // Y is the 25th column, and row 3 is the header plus the two members.
        QCOMPARE(book[u"filter"_s].toString(), u"A1:Y3"_s);
        const QJsonArray rows = book[u"rows"_s].toArray();
        QCOMPARE(rows.size(), 3);

        // The header: bold text, the export's widths.
        const QJsonArray widths = book[u"widths"_s].toArray();
        QCOMPARE(widths.size(), qsizetype(archive.columns.size()));
        for (size_t column = 0; column < archive.columns.size(); ++column) {
            const QJsonObject header = cellOf(book, 0, int(column));
            QCOMPARE(header[u"value"_s].toString(), archive.columns[column].header);
            QVERIFY(header[u"bold"_s].toBool());
            // A column's width as stored: in characters of the default
            // font's 7-pixel digits, its 5 pixels of padding included, to
            // 1/256 of a character.
            const double characters = archive.columns[column].exportWidth / 7.0;
            QVERIFY2(std::abs(widths[qsizetype(column)].toDouble() - characters) < 1 / 256.0,
                     qPrintable(archive.columns[column].header));
        }
        // Only the header row is bold.
        QVERIFY(!cellOf(book, 1, 0)[u"bold"_s].toBool());

        // Text cells must carry the "@" text format so a spreadsheet does not re-read them as
        // numbers or dates. Only multi-line cells are wrapped.
        const auto expectText = [&](int row, const char* field, const QString& text, bool wrapped = false) {
            const QJsonObject cell = cellOf(book, row, memberColumn(field));
            QCOMPARE(cell[u"type"_s].toString(), u"str"_s);
            QCOMPARE(cell[u"data_type"_s].toString(), u"s"_s);
            QCOMPARE(cell[u"value"_s].toString(), text);
            QCOMPARE(cell[u"format"_s].toString(), u"@"_s);
            QCOMPARE(cell[u"wrap"_s].toBool(), wrapped);
        };
        // A date is stored as a datetime at midnight and shown as dd/mm/yyyy.
        const auto expectDate = [&](int row, const char* field, const QString& iso) {
            const QJsonObject cell = cellOf(book, row, memberColumn(field));
            QCOMPARE(cell[u"type"_s].toString(), u"datetime"_s);
            QCOMPARE(cell[u"value"_s].toString(), iso + u"T00:00:00"_s);
            QCOMPARE(cell[u"format"_s].toString(), u"dd/mm/yyyy"_s);
        };
        // Identifiers of digits stay text, leading zeros and all.
        expectText(1, "Cap", u"00184"_s);
        expectText(1, "Tessera", u"000042"_s);
        expectText(1, "TelCasa", u"0612345678"_s);
        expectText(1, "Cellulare", u"0039333123456"_s);
        expectText(1, "CodiceFiscale", u"00000000018"_s);
        // A tax code of letters also stays text, here the second member's.
        expectText(2, "CodiceFiscale", u"RSSMRA80B01D704X"_s);
        // Accents, "&", "<", as typed; the line breaks kept, the cell wrapped.
        expectText(1, "Nominativo", u"Niccolò D'Amico & Figli <srl>"_s);
        expectText(1, "LuogoNascita", u"Forlì"_s);
        // The CRLFs typed in fixtureMembers come back as LF, and this is the one wrapped cell.
        expectText(1, "Note", u"Prima riga\nSeconda riga\nTerza riga"_s, true);
        // A text that looks like a formula is a text cell, not a formula.
        expectText(1, "Praticante", u"=HYPERLINK(\"http://example.it\")"_s);
        // The user's edit, trimmed, in Unicode.
        expectText(2, "Nominativo", u"Łukasz Żółw ✓"_s);
        // Dates, and a date that does not read, unchanged.
        expectDate(1, "DataNascita", u"1980-02-01"_s);
        // These dates come from fixtureMember, since fixtureMembers leaves them as they are.
        expectDate(1, "RilascioTessera", u"2026-01-01"_s);
        expectDate(1, "ScadenzaTessera", u"2026-12-31"_s);
        expectDate(1, "DataNascitaPraticante", u"2012-06-05"_s);
        // The impossible day set in fixtureMembers stays text.
        expectText(1, "ScadenzaCertificato", u"31/02/2026"_s);
        // The same field reads as a date for the second member, whose certificate date is real.
        expectDate(2, "ScadenzaCertificato", u"2026-12-31"_s);
        // The fee: a number with two decimals, or text when it does not read.
        expectText(1, "Quota", u"trenta euro"_s);
        // "35,50" from fixtureMembers comes back as 35.5 in a two-decimal format.
        const QJsonObject fee = cellOf(book, 2, memberColumn("Quota"));
        QCOMPARE(fee[u"type"_s].toString(), u"number"_s);
        QCOMPARE(fee[u"value"_s].toDouble(), 35.5);
        QCOMPARE(fee[u"format"_s].toString(), u"0.00"_s);
        // Weight and height are text, as typed.
        expectText(2, "Peso", u"80"_s);
        // An empty field is an empty cell.
        QCOMPARE(cellOf(book, 2, memberColumn("DataNascitaPraticante"))[u"type"_s].toString(), u"empty"_s);
    }

    void theLessonWorkbookReadsBackWithItsTypes()
    {
        const ArchiveExport& archive = lessonExport();
        const ArchiveTable table = loadedTable(archive, u"Yoga base.gym"_s, {fixtureLesson().toBytes()});
        const QString path = inFolder(archive.workbookFileName);
        QString error;
        QVERIFY2(exportWorkbook(path, archive, table, &error), qPrintable(error));

        const QJsonObject book = readBack(path);
        QVERIFY2(!book.isEmpty(), "openpyxl could not read the workbook");
        QCOMPARE(book[u"sheets"_s].toArray(), QJsonArray{u"Archivio Lezioni Corso"_s});
        QCOMPARE(book[u"frozen"_s].toString(), u"A2"_s);
        QCOMPARE(book[u"filter"_s].toString(), u"A1:I2"_s);
        QCOMPARE(cellOf(book, 1, lessonColumn("Tipo"))[u"value"_s].toString(), u"Ginnastica dolce"_s);
        QCOMPARE(cellOf(book, 1, lessonColumn("Location"))[u"value"_s].toString(), u"Palestra Città"_s);
        // The accented values show that non-ASCII text read from the archive survives into the
        // workbook.
        QCOMPARE(cellOf(book, 1, lessonColumn("Confermata"))[u"value"_s].toString(), u"Sì"_s);
        const QJsonObject date = cellOf(book, 1, lessonColumn("Data"));
        QCOMPARE(date[u"type"_s].toString(), u"datetime"_s);
        QCOMPARE(date[u"value"_s].toString(), u"2026-03-12T00:00:00"_s);
        QCOMPARE(date[u"format"_s].toString(), u"dd/mm/yyyy"_s);
        // The reader reports a time as "HH:MM:SS", while the hh:mm format hides the seconds.
        for (const auto& [field, time] : {std::pair{"OraInizio", u"18:30:00"_s}, std::pair{"OraFine", u"19:30:00"_s}}) {
            const QJsonObject cell = cellOf(book, 1, lessonColumn(field));
            QCOMPARE(cell[u"type"_s].toString(), u"time"_s);
            QCOMPARE(cell[u"value"_s].toString(), time);
            QCOMPARE(cell[u"format"_s].toString(), u"hh:mm"_s);
        }
        const QJsonObject count = cellOf(book, 1, lessonColumn("Totale"));
        QCOMPARE(count[u"type"_s].toString(), u"number"_s);
        QCOMPARE(count[u"value"_s].toDouble(), 12.0);
        // A count is an integer shown with no decimals.
        QCOMPARE(count[u"format"_s].toString(), u"0"_s);
    }

    // A row is as tall as the most lines one of its cells holds, up to the
    // tallest row a spreadsheet allows; a row of single lines keeps the
    // default height.
    void rowsAreTallAsTheirLines()
    {
        // The records become workbook rows 2, 3 and 4 in this order, below the header in row 1.
        const ArchiveExport& archive = lessonExport();
        TSchedaLezione oneLine = fixtureLesson();
        oneLine.Note = u"Una riga sola"_s;
        TSchedaLezione threeLines = fixtureLesson();
        threeLines.Note = u"Portare:\r\nasciugamano\r\nacqua"_s;
        TSchedaLezione fortyLines = fixtureLesson();
        QStringList lines;
        for (int k = 1; k <= 40; ++k)
            lines << u"Riga %1"_s.arg(k);
        fortyLines.Note = lines.join(u"\r\n"_s);
        const ArchiveTable table = loadedTable(archive, u"Righe.gym"_s,
                                               {oneLine.toBytes(), threeLines.toBytes(), fortyLines.toBytes()});
        const QString path = inFolder(u"righe.xlsx"_s);
        QString error;
        QVERIFY2(exportWorkbook(path, archive, table, &error), qPrintable(error));

        const QJsonObject book = readBack(path);
        QVERIFY2(!book.isEmpty(), "openpyxl could not read the workbook");
        const QJsonObject heights = book[u"heights"_s].toObject();
        // Only rows 3 and 4 get a height. Row 2, a single line, keeps the default because it is
        // missing from the map.
        QCOMPARE(heights.keys(), (QStringList{u"3"_s, u"4"_s}));
        // Three lines at 15 points each make 45 points.
        QCOMPARE(heights[u"3"_s].toDouble(), 45.0);
        // Forty lines would need 600 points, but the height stops at 409, the tallest row a
        // spreadsheet allows.
        QCOMPARE(heights[u"4"_s].toDouble(), 409.0);
        // Every cell of a tall row reads along its top line.
        for (const char* field : {"Tipo", "Data", "OraInizio", "Totale", "Note"})
            QCOMPARE(cellOf(book, 2, lessonColumn(field))[u"vertical"_s].toString(), u"top"_s);
        // JSON row 3 is the forty-line lesson, with its CRLFs turned into LF.
        QCOMPARE(cellOf(book, 3, lessonColumn("Note"))[u"value"_s].toString(), lines.join(u'\n'));
    }

    void anEmptyGridGivesItsEmptyRows()
    {
        const ArchiveExport& archive = memberExport();
        // The table is built directly, with the export's column count and kEmptyGridRows rows, and
        // no archive file behind it.
        const ArchiveTable table(int(archive.columns.size()), kEmptyGridRows);
        const QString path = inFolder(u"vuoto.xlsx"_s);
        QString error;
        QVERIFY2(exportWorkbook(path, archive, table, &error), qPrintable(error));
        const QJsonObject book = readBack(path);
        // The filter still reaches row 11, ten rows below the header, even though none of those
        // rows holds a value.
        QCOMPARE(book[u"filter"_s].toString(), u"A1:Y11"_s);
        QCOMPARE(book[u"rows"_s].toArray().size(), 1);  // the header; the rows hold nothing
    }

    void anArchiveTooLargeForTheGridIsNotWritten()
    {
        const QString path = inFolder(u"troppo.xlsx"_s);
        // A file already at the path must survive the refused export byte for byte.
        writeRecords(path, {QByteArray("earlier workbook")});
        QString error;
        QVERIFY(!exportWorkbook(path, memberExport(), ArchiveTable::tooLargeForGrid(25), &error));
        // A refusal must always come with a message.
        QVERIFY(!error.isEmpty());
        QCOMPARE(fileBytes(path), QByteArray("earlier workbook"));
    }

    void aDiskThatFillsLeavesTheEarlierWorkbook_data()
    {
        // The limit is the largest file size in bytes that the process may write while it is held.
        QTest::addColumn<int>("limit");
        // Nothing fits: the library reports the packing that fails.
        QTest::newRow("at once") << 1000;
        // The rows' own temporary file (about 4 MB) fills while the packed
        // workbook (a few kB) would fit: the library does not check the
        // rows' writes, the writer does.
        QTest::newRow("while the rows are written") << 512 * 1024;
    }
    void aDiskThatFillsLeavesTheEarlierWorkbook()
    {
        QFETCH(int, limit);
        const ArchiveExport& archive = memberExport();
        std::vector<QByteArray> records;
        // Three thousand records make the rows' temporary file large enough to hit the second
        // limit.
        for (int k = 0; k < 3000; ++k) {
            TSchedaIscritto member = fixtureMember();
            member.Nominativo = u"Rossi Mario %1"_s.arg(k);
            records.push_back(member.toBytes());
        }
        const ArchiveTable table = loadedTable(archive, u"Archivio_Iscritti.pro"_s, records);
        // A separate folder ensures that the entry check sees only this test's files.
        QTemporaryDir folder;
        const QString path = folder.filePath(archive.workbookFileName);
        writeRecords(path, {QByteArray("earlier workbook")});

        QString error;
        bool written = false;
        {
            // The limit is held only within this block, so the retry below runs without it.
            FileSizeLimit full{rlim_t(limit)};
            // Where the limit cannot be set, the test is skipped instead of passing without a full
            // disk.
            if (!full.held())
                QSKIP("the file size limit cannot be set here");
            written = exportWorkbook(path, archive, table, &error);
        }
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(fileBytes(path), QByteArray("earlier workbook"));
        // No temporary or partial file may be left beside the earlier workbook.
        QCOMPARE(folderEntries(folder.path()), QStringList{archive.workbookFileName});

        // With room again, the same export is written whole.
        QVERIFY2(exportWorkbook(path, archive, table, &error), qPrintable(error));
        // 3001 is the header plus the 3000 members.
        QCOMPARE(readBack(path, true)[u"row_count"_s].toInt(), 3001);
    }
};

// No widget is used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestWorkbookExport)
#include "tst_workbook_export.moc"
