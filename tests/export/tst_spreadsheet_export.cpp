/*
 * Tests the export without any window: loadArchiveTable reads a file of fixed-size records into an
 * ArchiveTable, ArchiveTableModel shows and edits it as a grid, and writeSpreadsheet or
 * exportSpreadsheet write the HTML table, whose text is one byte a character in windows-1252.
 * Results are compared with hand-written fixture files, mostly through the bodyRows and cell
 * helpers. WriteRecorder and FullDevice take the writer's output to show how it splits its writes
 * and stops on the first failure. exportCellMustBeText is tested on its own as the rule for which
 * cells are written as text cells.
 */
#include "ExportTestSupport.h"

#include "export/ArchiveExport.h"
#include "export/ArchiveTable.h"
#include "export/ArchiveTableModel.h"
#include "export/ExportCellRule.h"
#include "export/SpreadsheetWriter.h"
#include "storage/Ansi.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace reports_test;
using namespace Qt::StringLiterals;

namespace {

// A device that keeps what it is given and the largest single write.
class WriteRecorder : public QIODevice {
public:
    // Opens itself for writing, so a writer can use it straight away.
    WriteRecorder() { open(QIODevice::WriteOnly); }
    QByteArray written;
    qint64 largestWrite = 0;
    int writes = 0;

protected:
    // Nothing can be read back through the device; tests read the written field instead.
    qint64 readData(char*, qint64) override { return -1; }
    // Keeps every byte accepted and the size of each write, so tests can see how the output was
    // split.
    qint64 writeData(const char* data, qint64 size) override
    {
        written.append(data, size);
        largestWrite = qMax(largestWrite, size);
        ++writes;
        return size;
    }
};

// A device that takes `room` bytes and then refuses every write, as a full
// disk does.
class FullDevice : public WriteRecorder {
public:
    // The number of bytes accepted before the device starts refusing.
    explicit FullDevice(qint64 room) : m_room(room) {}
    int refusedWrites = 0;

protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        // A write that would go past the room is refused whole and none of its bytes are kept:
        // with room 10 and 8 bytes written, a write of 3 is refused and `written` stays at 8.
        if (written.size() + size > m_room) {
            ++refusedWrites;
            // -1 is how a device reports a failed write to QIODevice::write.
            return -1;
        }
        return WriteRecorder::writeData(data, size);
    }

private:
    qint64 m_room;
};

// Writes to an in-memory buffer; a failed write there ends the test program, since no buffer limit
// is expected to be reached.
QByteArray exported(const ArchiveExport& archive, const ArchiveTable& table)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (!writeSpreadsheet(out, archive, table))
        qFatal("writing to a buffer failed");
    return out.data();
}

}

class TestSpreadsheetExport : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Files live in a temporary directory removed with the test object.
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

private Q_SLOTS:
    void exportMatchesTheHandWrittenFile_data()
    {
        QTest::addColumn<bool>("lessons");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("fixture");
        QTest::newRow("a course of one lesson") << true << fixtureLesson().toBytes() << "corso_una_lezione.xls";
        QTest::newRow("an archive of one member") << false << fixtureMember().toBytes() << "iscritti_uno.xls";
        QTest::newRow("an empty member archive") << false << QByteArray() << "iscritti_vuoto.xls";
    }
    void exportMatchesTheHandWrittenFile()
    {
        QFETCH(bool, lessons);
        QFETCH(QByteArray, record);
        QFETCH(QString, fixture);
        const ArchiveExport& archive = lessons ? lessonExport() : memberExport();
        const QString archivePath = path("archivio");
        // An empty record stands for an archive file with no records at all.
        writeRecords(archivePath, record.isEmpty() ? std::vector<QByteArray>{} : std::vector<QByteArray>{record});
        const QString target = dir.filePath(archive.fileName);
        QString error;
        // On failure the writer's error text is printed with the check.
        QVERIFY2(exportSpreadsheet(target, archive, loadArchiveTable(archivePath, archive), &error), qPrintable(error));
        QCOMPARE(fileBytes(target), reports_test::fixture(qPrintable(fixture)));
    }

    // The third record is only 100 bytes: the rows count only whole records, and column 0 numbers
    // them from 1.
    void loadingNumbersTheRecordsAndIgnoresAPartialTail()
    {
        TSchedaLezione second = fixtureLesson();
        second.Tipo = QStringLiteral("Yoga");
        QByteArray tail = fixtureLesson().toBytes().left(100);
        writeRecords(path("corso.gym"), {fixtureLesson().toBytes(), second.toBytes(), tail});
        ArchiveTableModel model(lessonExport());
        model.setTable(loadArchiveTable(path("corso.gym"), lessonExport()));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("1"));
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("2"));
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("Ginnastica dolce"));
        QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("Yoga"));
        QCOMPARE(model.index(0, 7).data().toString(), QStringLiteral("Palestra Città"));
    }

    void anArchiveWithoutRecordsShowsTenEmptyRows_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<bool>("created");
        // A missing archive, one shorter than a record, a directory in place of the file, and no
        // file name; only the missing one is created.
        QTest::newRow("missing: created empty") << "Archivio_Iscritti.pro" << true;
        QTest::newRow("only a partial record") << "parziale.pro" << false;
        QTest::newRow("cannot be opened") << "cartella" << false;
        QTest::newRow("no file named") << "" << false;
    }
    void anArchiveWithoutRecordsShowsTenEmptyRows()
    {
        QFETCH(QString, archive);
        QFETCH(bool, created);
        // The directory used by the row that cannot be opened.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cartella")));
        // One byte short of a record, so the file holds no whole record.
        writeRecords(path("parziale.pro"), {fixtureMember().toBytes().left(TSchedaIscritto::Size - 1)});
        const QString file = archive.isEmpty() ? QString() : dir.filePath(archive);
        ArchiveTableModel model(memberExport());
        model.setTable(loadArchiveTable(file, memberExport()));
        QCOMPARE(model.rowCount(), 10);
        // The member grid has 26 columns, the row number included, and every cell of the ten rows
        // is empty.
        QCOMPARE(model.columnCount(), 26);
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 26; ++column)
                QCOMPARE(model.index(row, column).data().toString(), QString());
        }
        // Only a named, missing archive is created, and with no bytes in it.
        if (created)
            QCOMPARE(QFileInfo(file).size(), 0);
    }

    void cellsAreEscaped()
    {
        TSchedaIscritto member = fixtureMember();
        member.Nominativo = QStringLiteral("Bar <Sport> & Caffè");
        writeRecords(path("iscritti.pro"), {member.toBytes()});
        const ArchiveTable table = loadArchiveTable(path("iscritti.pro"), memberExport());
        // The table keeps the text as read; escaping happens only when writing.
        QCOMPARE(table.text(0, 0), QStringLiteral("Bar <Sport> & Caffè"));
        const QByteArray rows = bodyRows(exported(memberExport(), table));
        // Markup characters are escaped and the accented letter is written as its single
        // windows-1252 byte; the member row starts with the name, then the date of birth.
        QVERIFY(rows.startsWith(QByteArray("<tr>" + cell("Bar &lt;Sport&gt; &amp; Caff\xE8") + cell("01/02/1980"))));
    }

    // A text that a spreadsheet would take for a formula reaches it as a text
    // cell with its text unchanged; every other cell of the file stays as it
    // was. Each row puts one text into the hand-written export's record, or
    // types it into the grid, in place of the cell named.
    void formulaLookingCellsAreWrittenAsText_data()
    {
        QTest::addColumn<bool>("lessons");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("typedInTheGrid");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written");
        // Row builders: the member rows use the member export, the lesson rows the lesson export.
        const auto member = [](const char* row, const char* column, bool typed, const QString& text, const QByteArray& written) {
            QTest::newRow(row) << false << QString::fromLatin1(column) << typed << text << written;
        };
        const auto lesson = [](const char* row, const char* column, bool typed, const QString& text, const QByteArray& written) {
            QTest::newRow(row) << true << QString::fromLatin1(column) << typed << text << written;
        };
        member("member name computing a number", "colTiratore", false, u"=2*21"_s, textCell("=2*21"));
        member("member name that is a link", "colTiratore", false,
               u"=HYPERLINK(\"http://example.com/x\";\"Rossi Mario\")"_s,
               textCell("=HYPERLINK(\"http://example.com/x\";\"Rossi Mario\")"));
        member("notes calling another program", "colNote", false, u"=cmd|' /C calc'!A0"_s,
               textCell("=cmd|' /C calc'!A0"));
        // A minus at the start marks a cell as text even when it reads as a number.
        member("notes holding a negative number", "colNote", false, u"-5"_s, textCell("-5"));
        member("notes starting with minus", "colNote", false, u"-2+3"_s, textCell("-2+3"));
        member("home telephone with the plus", "colTelCasa", false, u"+39 0547 000000"_s, textCell("+39 0547 000000"));
        member("card number starting with at", "colTessera", false, u"@SUM(1+1)"_s, textCell("@SUM(1+1)"));
        member("escaped as any other cell", "colTessera", false, u"=1<2 & 3>2"_s, textCell("=1&lt;2 &amp; 3&gt;2"));
        // The text cell keeps the one-byte form of the accented letter, as any other cell does.
        member("accented letters stay one byte each", "colNote", false, u"=Città"_s, textCell("=Citt\xE0"));
        // Blanks before the sign are trimmed from the written cell, and the trimmed text starts
        // with the sign, so it is written as text.
        member("blanks before the sign are trimmed first", "colNote", false, u" \t =2*21"_s, textCell("=2*21"));
        member("fee from a record anyone wrote", "colQuota", false, u"=1+1"_s, textCell("=1+1"));
        member("fee typed into the grid", "colQuota", true, u"-5,00"_s, textCell("-5,00"));
        member("e-mail typed into the grid", "colEmail", true, u"=2*21"_s, textCell("=2*21"));
        // Cells that are not affected keep their bytes.
        member("fee as the card keeps it", "colQuota", false, u"120,50"_s, cell("120,50"));
        member("signs inside the text", "colNote", false, u"5 - 2 = 3 @ casa"_s, cell("5 - 2 = 3 @ casa"));
        // A no-break space is not trimmed, so the sign is not first and the cell stays ordinary.
        member("no-break space before the sign", "colNote", false, u"\u00A0=2*21"_s, cell("\xA0=2*21"));
        lesson("lesson type computing a number", "colTipo", false, u"=2*21"_s, textCell("=2*21"));
        lesson("instructor starting with at", "colIstruttore", false, u"@Marta"_s, textCell("@Marta"));
        lesson("lesson notes holding a negative number", "colNote", false, u"-5"_s, textCell("-5"));
        lesson("location starting with plus", "colLocation", false, u"+1"_s, textCell("+1"));
        lesson("lesson notes typed into the grid", "colNote", true, u"=HYPERLINK(\"http://example.com\")"_s,
               textCell("=HYPERLINK(\"http://example.com\")"));
        lesson("lesson notes with a minus inside", "colNote", false, u"Portare -5 euro"_s, cell("Portare -5 euro"));
    }
    void formulaLookingCellsAreWrittenAsText()
    {
        QFETCH(bool, lessons);
        QFETCH(QString, column);
        QFETCH(bool, typedInTheGrid);
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        const ArchiveExport& archive = lessons ? lessonExport() : memberExport();
        ArchiveTableModel model(archive);
        // Grid column 0 is the row number, so the archive column, and its record field, is one
        // less than the grid column.
        const int gridColumn = model.columnNamed(column);
        const int field = archive.columns.at(gridColumn - 1).field;
        TSchedaLezione lesson = fixtureLesson();
        TSchedaIscritto member = fixtureMember();
        // The fixture's own value, trimmed as the writer writes it, is what the hand-written file
        // holds for that cell.
        const QString before = (lessons ? lesson.at(field) : member.at(field)).trimmed();
        if (!typedInTheGrid)
            (lessons ? lesson.at(field) : member.at(field)) = text;
        writeRecords(path("archivio"), {lessons ? lesson.toBytes() : member.toBytes()});
        model.setTable(loadArchiveTable(path("archivio"), archive));
        if (typedInTheGrid)
            QVERIFY(model.setData(model.index(0, gridColumn), text));

        QByteArray expected = reports_test::fixture(lessons ? "corso_una_lezione.xls" : "iscritti_uno.xls");
        const QByteArray cellBefore = cell(toAnsi(before));
        // The original cell must occur exactly once, so the replacement below touches only that
        // cell; e.g. if two columns shared a value the case could not tell which one changed.
        QCOMPARE(expected.count(cellBefore), 1);
        // The expected file is the fixture with just that one cell swapped, so every other byte
        // must come out unchanged.
        expected.replace(cellBefore, written);
        QCOMPARE(exported(archive, model.table()), expected);
    }

    // The rule itself, for every writer: only the first character counts.
    void theCellRuleLooksAtTheFirstCharacter_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("asText");
        // The first byte being equals, plus, minus, at, tab or carriage return makes a text cell;
        // a space, line feed, letter, digit or high byte first does not.
        QTest::newRow("equals") << QByteArray("=A1") << true;
        QTest::newRow("plus") << QByteArray("+A1") << true;
        QTest::newRow("minus") << QByteArray("-A1") << true;
        QTest::newRow("at") << QByteArray("@A1") << true;
        QTest::newRow("tab") << QByteArray("\t=A1") << true;
        QTest::newRow("carriage return") << QByteArray("\r=A1") << true;
        QTest::newRow("the sign alone") << QByteArray("=") << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("a letter") << QByteArray("A=1") << false;
        QTest::newRow("a digit") << QByteArray("5-2") << false;
        QTest::newRow("a fee") << QByteArray("35,00") << false;
        QTest::newRow("a space") << QByteArray(" =A1") << false;
        QTest::newRow("a line feed") << QByteArray("\n=A1") << false;
        QTest::newRow("windows-1252 letter") << QByteArray("\xE8=1") << false;
    }
    void theCellRuleLooksAtTheFirstCharacter()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, asText);
        // The rule works on bytes, as the writer has them after conversion.
        QCOMPARE(exportCellMustBeText(text), asText);
    }

    void editedCellsAreExportedAsEdited()
    {
        writeRecords(path("corso.gym"), {fixtureLesson().toBytes()});
        ArchiveTableModel model(lessonExport());
        model.setTable(loadArchiveTable(path("corso.gym"), lessonExport()));
        const int tipo = model.columnNamed(QStringLiteral("colTipo"));
        const int note = model.columnNamed(QStringLiteral("colNote"));
        // The model keeps the edit as typed, blanks and line break included; the export writes it
        // trimmed and escaped.
        QVERIFY(model.setData(model.index(0, tipo), QStringLiteral("\t Pilates <avanzato> \r\n")));
        // A character windows-1252 cannot hold becomes a question mark.
        QVERIFY(model.setData(model.index(0, note), QStringLiteral("Sala Łódź")));
        QCOMPARE(model.index(0, tipo).data().toString(), QStringLiteral("\t Pilates <avanzato> \r\n"));
        const QByteArray rows = bodyRows(exported(lessonExport(), model.table()));
        QVERIFY(rows.startsWith(QByteArray("<tr>" + cell("Pilates &lt;avanzato&gt;") + cell("12/03/2026"))));
        // The literal is split after \xF3 because a hex escape would otherwise take the following
        // "d" into the same character; the notes cell sits between location and confirmation.
        QVERIFY(rows.contains(QByteArray(cell("Palestra Citt\xE0") + cell("Sala ?\xF3" "d?") + cell("S\xEC"))));
        // The archive is not changed by an edit.
        QCOMPARE(fileBytes(path("corso.gym")), fixtureLesson().toBytes());
    }

    void readOnlyColumnsRefuseEdits_data()
    {
        QTest::addColumn<bool>("lessons");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("editable");
        QTest::newRow("row number") << true << "colNum" << false;
        QTest::newRow("lesson date") << true << "colData" << false;
        QTest::newRow("lesson confirmed") << true << "colConfermata" << false;
        QTest::newRow("lesson notes") << true << "colNote" << true;
        QTest::newRow("member name") << false << "colTiratore" << false;
        QTest::newRow("member e-mail") << false << "colEmail" << true;
    }
    void readOnlyColumnsRefuseEdits()
    {
        QFETCH(bool, lessons);
        QFETCH(QString, column);
        QFETCH(bool, editable);
        ArchiveTableModel model(lessons ? lessonExport() : memberExport());
        // Row 3 is one of the ten empty rows shown before anything is loaded.
        const QModelIndex index = model.index(3, model.columnNamed(column));
        QCOMPARE(bool(model.flags(index) & Qt::ItemIsEditable), editable);
        // A read-only cell refuses the value and stays empty; an editable one takes it.
        QCOMPARE(model.setData(index, QStringLiteral("nuovo")), editable);
        QCOMPARE(index.data().toString(), editable ? QStringLiteral("nuovo") : QString());
    }

    void editsOfEmptyRowsAreExported()
    {
        // The grid's 10 empty rows can be typed into, and every row is written.
        ArchiveTableModel model(memberExport());
        // Row 9 is the last of the ten empty rows.
        QVERIFY(model.setData(model.index(9, model.columnNamed(QStringLiteral("colCitta"))), QStringLiteral("Città")));
        // Typing into an empty row does not give it a row number.
        QCOMPARE(model.index(9, 0).data().toString(), QString());
        const QByteArray rows = bodyRows(exported(memberExport(), model.table()));
        QCOMPARE(rows.count("<tr>"), 10);
        // All ten rows are written, the last ending with the typed cell followed by 19 empty ones.
        QVERIFY(rows.endsWith(QByteArray(cell("") + cell("Citt\xE0") + cell("").repeated(19) + "</tr>")));
    }

    void anArchiveTooLargeForTheGridIsNotExported_data()
    {
        QTest::addColumn<qint64>("records");
        QTest::addColumn<int>("tail");
        // A grid numbers its rows with an int: these counts do not fit one,
        // and a 32-bit count would read them as negative, or as 3.
        QTest::newRow("2^31 records") << (qint64(1) << 31) << 0;
        // 2^31 + 4 would read as negative in a 32-bit signed count.
        QTest::newRow("2^31 + 4 records") << (qint64(1) << 31) + 4 << 0;
        QTest::newRow("2^32 + 3 records and a partial one") << (qint64(1) << 32) + 3 << 100;
    }
    void anArchiveTooLargeForTheGridIsNotExported()
    {
        QFETCH(qint64, records);
        QFETCH(int, tail);
        const QString archivePath = path("grandissimo.pro");
        {
            // Sparse: the size says so many records, the disk holds almost nothing.
            QFile sparse(archivePath);
            QVERIFY(sparse.open(QIODevice::WriteOnly));
            // The size claims that many records while the disk stores almost nothing; a partial
            // record may follow.
            if (!sparse.resize(records * TSchedaIscritto::Size + tail))
                QSKIP("The file system cannot hold a sparse file this large");
        }
        const QString target = path("Archivio_Iscritti.xls");
        writeRecords(target, {QByteArray("earlier export")});

        ArchiveTableModel model(memberExport());
        model.setTable(loadArchiveTable(archivePath, memberExport()));
        // Removed right after loading, so the large file does not stay on disk.
        QFile::remove(archivePath);
        // The grid shows nothing of it, and the export is refused rather than
        // written with some of the records and called a success.
        QCOMPARE(model.rowCount(), 10);
        for (int row = 0; row < 10; ++row)
            QCOMPARE(model.index(row, 0).data().toString(), QString());
        QString error;
        // The export is refused with an error text, and the earlier file is kept.
        QVERIFY(!exportSpreadsheet(target, memberExport(), model.table(), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(fileBytes(target), QByteArray("earlier export"));
        WriteRecorder out;
        // The writer refuses before writing a single byte.
        QVERIFY(!writeSpreadsheet(out, memberExport(), model.table()));
        QCOMPARE(out.written, QByteArray());
    }

    void aLargeArchiveIsWrittenInPieces()
    {
        // Each row is written as it is built: no single write holds the file.
        std::vector<QByteArray> records(3000, fixtureMember().toBytes());
        writeRecords(path("grande.pro"), records);
        const ArchiveTable table = loadArchiveTable(path("grande.pro"), memberExport());
        QCOMPARE(table.rowCount(), 3000);
        WriteRecorder out;
        QVERIFY(writeSpreadsheet(out, memberExport(), table));
        // Over three million bytes for 3000 members, enough to show the splitting.
        QVERIFY2(out.written.size() > 3'000'000, qPrintable(QString::number(out.written.size())));
        QVERIFY(out.writes >= 3);
        // No single write reaches half of the output, so the file is never built whole before
        // writing.
        QVERIFY2(out.largestWrite * 2 < out.written.size(), qPrintable(QString::number(out.largestWrite)));
        const QByteArray oneMember = bodyRows(reports_test::fixture("iscritti_uno.xls"));
        // The body is the one-member fixture's body repeated once per record.
        QCOMPARE(bodyRows(out.written), oneMember.repeated(3000));
        QVERIFY(out.written.endsWith("</tr></table></body></html>"));
    }

    void aWriteThatFailsEndsTheExport()
    {
        std::vector<QByteArray> records(3000, fixtureMember().toBytes());
        writeRecords(path("grande.pro"), records);
        const ArchiveTable table = loadArchiveTable(path("grande.pro"), memberExport());
        // Room for 1,572,864 bytes, about half of the full output, so the refusal comes in the
        // middle of the rows.
        FullDevice out(1536 * 1024);
        QVERIFY(!writeSpreadsheet(out, memberExport(), table));
        // Nothing is written after the first refusal, and what went before stays.
        QCOMPARE(out.refusedWrites, 1);
        QVERIFY(!out.written.isEmpty());
        // The bytes accepted before the refusal stay, but the closing tags never arrive.
        QVERIFY(!out.written.endsWith("</html>"));
    }
};

// No application window is needed: only models and devices are used.
QTEST_GUILESS_MAIN(TestSpreadsheetExport)
#include "tst_spreadsheet_export.moc"
