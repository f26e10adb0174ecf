/*
 * Tests exporting record archives to a spreadsheet file. loadArchiveTable reads fixed-size records
 * into an ArchiveTable, ArchiveTableModel shows and edits it as a grid, and writeSpreadsheet or
 * exportSpreadsheet write it as an HTML table in windows-1252. Output is compared byte for byte
 * with hand-written fixtures, and QIODevice subclasses record how the writer writes and how it
 * reacts to a refused write. Covered edge cases include partial records, empty or unreadable
 * archives, counts too large for an int and a full device.
 */
#include "ReportTestSupport.h"

#include "reports/ArchiveExport.h"
#include "reports/ArchiveTable.h"
#include "reports/ArchiveTableModel.h"
#include "reports/SpreadsheetWriter.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace reports_test;

namespace {

// A device that keeps what it is given and the largest single write.
class WriteRecorder : public QIODevice {
public:
    // Opens itself for writing at once, since QIODevice refuses writes to a device that is not
    // open.
    WriteRecorder() { open(QIODevice::WriteOnly); }
    QByteArray written;
    qint64 largestWrite = 0;
    int writes = 0;

protected:
    // Write-only: any read fails.
    qint64 readData(char*, qint64) override { return -1; }
    // Accepts every byte, keeping the total, the largest single write and the number of writes.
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
    // room is the byte budget; the failure test gives 1536 * 1024 bytes.
    explicit FullDevice(qint64 room) : m_room(room) {}
    int refusedWrites = 0;

protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        // A write that would pass the budget is refused whole, even if part of it would fit, and
        // counted.
        if (written.size() + size > m_room) {
            ++refusedWrites;
            return -1;
        }
        return WriteRecorder::writeData(data, size);
    }

private:
    qint64 m_room;
};

QByteArray exported(const ArchiveExport& archive, const ArchiveTable& table)
{
    // An in-memory buffer, so a failure can only come from the writer; qFatal then stops the whole
    // run.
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
        // lessons picks the course export, otherwise the member export.
        const ArchiveExport& archive = lessons ? lessonExport() : memberExport();
        const QString archivePath = path("archivio");
        // An empty record means an archive file with no records at all, not one holding an empty
        // record.
        writeRecords(archivePath, record.isEmpty() ? std::vector<QByteArray>{} : std::vector<QByteArray>{record});
        const QString target = dir.filePath(archive.fileName);
        QString error;
        QVERIFY2(exportSpreadsheet(target, archive, loadArchiveTable(archivePath, archive), &error), qPrintable(error));
        // Byte-for-byte comparison, so any change to escaping, encoding or layout shows here.
        QCOMPARE(fileBytes(target), reports_test::fixture(qPrintable(fixture)));
    }

    void loadingNumbersTheRecordsAndIgnoresAPartialTail()
    {
        TSchedaLezione second = fixtureLesson();
        second.Tipo = QStringLiteral("Yoga");
        // Only the first 100 bytes of a third record, so the file ends mid-record.
        QByteArray tail = fixtureLesson().toBytes().left(100);
        writeRecords(path("corso.gym"), {fixtureLesson().toBytes(), second.toBytes(), tail});
        ArchiveTableModel model(lessonExport());
        model.setTable(loadArchiveTable(path("corso.gym"), lessonExport()));
        // The cut-off tail adds no row.
        QCOMPARE(model.rowCount(), 2);
        // Column 0 numbers the rows from 1.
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
        // Only the missing archive is expected to be created, with size 0.
        QTest::newRow("missing: created empty") << "Archivio_Iscritti.pro" << true;
        QTest::newRow("only a partial record") << "parziale.pro" << false;
        QTest::newRow("cannot be opened") << "cartella" << false;
        QTest::newRow("no file named") << "" << false;
    }
    void anArchiveWithoutRecordsShowsTenEmptyRows()
    {
        QFETCH(QString, archive);
        QFETCH(bool, created);
        // "cartella" is a directory, so opening it as an archive fails.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cartella")));
        // One byte short of a record, so the file holds no whole record.
        writeRecords(path("parziale.pro"), {fixtureMember().toBytes().left(TSchedaIscritto::Size - 1)});
        const QString file = archive.isEmpty() ? QString() : dir.filePath(archive);
        ArchiveTableModel model(memberExport());
        model.setTable(loadArchiveTable(file, memberExport()));
        // Every case shows the same 10 empty rows of 26 columns.
        QCOMPARE(model.rowCount(), 10);
        QCOMPARE(model.columnCount(), 26);
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 26; ++column)
                QCOMPARE(model.index(row, column).data().toString(), QString());
        }
        if (created)
            QCOMPARE(QFileInfo(file).size(), 0);
    }

    void cellsAreEscaped()
    {
        TSchedaIscritto member = fixtureMember();
        member.Nominativo = QStringLiteral("Bar <Sport> & Caffè");
        writeRecords(path("iscritti.pro"), {member.toBytes()});
        const ArchiveTable table = loadArchiveTable(path("iscritti.pro"), memberExport());
        // The table keeps the raw text; escaping happens only when written.
        QCOMPARE(table.text(0, 0), QStringLiteral("Bar <Sport> & Caffè"));
        const QByteArray rows = bodyRows(exported(memberExport(), table));
        // <, > and & become entities and è is a single windows-1252 byte, followed directly by the
        // next column's cell.
        QVERIFY(rows.startsWith(QByteArray("<tr>" + cell("Bar &lt;Sport&gt; &amp; Caff\xE8") + cell("01/02/1980"))));
    }

    void editedCellsAreExportedAsEdited()
    {
        writeRecords(path("corso.gym"), {fixtureLesson().toBytes()});
        ArchiveTableModel model(lessonExport());
        model.setTable(loadArchiveTable(path("corso.gym"), lessonExport()));
        const int tipo = model.columnNamed(QStringLiteral("colTipo"));
        const int note = model.columnNamed(QStringLiteral("colNote"));
        // The surrounding tab, spaces and CRLF stay in the model but are trimmed on export, as the
        // check below shows.
        QVERIFY(model.setData(model.index(0, tipo), QStringLiteral("\t Pilates <avanzato> \r\n")));
        // A character windows-1252 cannot hold becomes a question mark.
        QVERIFY(model.setData(model.index(0, note), QStringLiteral("Sala Łódź")));
        QCOMPARE(model.index(0, tipo).data().toString(), QStringLiteral("\t Pilates <avanzato> \r\n"));
        const QByteArray rows = bodyRows(exported(lessonExport(), model.table()));
        QVERIFY(rows.startsWith(QByteArray("<tr>" + cell("Pilates &lt;avanzato&gt;") + cell("12/03/2026"))));
        // Ł and ź become '?' while ó keeps its windows-1252 byte; the literal is split so the hex
        // escape ends before "d", which would otherwise be read as another hex digit.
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
        // Row 3 is one of the ten empty rows of a model with no table loaded.
        const QModelIndex index = model.index(3, model.columnNamed(column));
        QCOMPARE(bool(model.flags(index) & Qt::ItemIsEditable), editable);
        // setData's result must match the editable flag, and a refused edit leaves the cell empty.
        QCOMPARE(model.setData(index, QStringLiteral("nuovo")), editable);
        QCOMPARE(index.data().toString(), editable ? QStringLiteral("nuovo") : QString());
    }

    void editsOfEmptyRowsAreExported()
    {
        // The grid's 10 empty rows can be typed into, and every row is written.
        ArchiveTableModel model(memberExport());
        QVERIFY(model.setData(model.index(9, model.columnNamed(QStringLiteral("colCitta"))), QStringLiteral("Città")));
        // The row-number column stays empty for a row with no record, even after an edit.
        QCOMPARE(model.index(9, 0).data().toString(), QString());
        const QByteArray rows = bodyRows(exported(memberExport(), model.table()));
        QCOMPARE(rows.count("<tr>"), 10);
        // Città has an empty cell before it and 19 empty cells after it, closing the tenth row.
        QVERIFY(rows.endsWith(QByteArray(cell("") + cell("Citt\xE0") + cell("").repeated(19) + "</tr>")));
    }

    void anArchiveTooLargeForTheGridIsNotExported_data()
    {
        QTest::addColumn<qint64>("records");
        QTest::addColumn<int>("tail");
        // A grid numbers its rows with an int: these counts do not fit one,
        // and a 32-bit count would read them as negative, or as 3.
        QTest::newRow("2^31 records") << (qint64(1) << 31) << 0;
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
            // A file system that cannot take this size skips the test rather than failing it.
            if (!sparse.resize(records * TSchedaIscritto::Size + tail))
                QSKIP("The file system cannot hold a sparse file this large");
        }
        const QString target = path("Archivio_Iscritti.xls");
        // Earlier content in the target shows that a refused export leaves it as it was.
        writeRecords(target, {QByteArray("earlier export")});

        ArchiveTableModel model(memberExport());
        model.setTable(loadArchiveTable(archivePath, memberExport()));
        // Removed right after loading, before any check can return early and leave the huge file
        // behind.
        QFile::remove(archivePath);
        // The grid shows nothing of it, and the export is refused rather than
        // written with some of the records and called a success.
        QCOMPARE(model.rowCount(), 10);
        for (int row = 0; row < 10; ++row)
            QCOMPARE(model.index(row, 0).data().toString(), QString());
        QString error;
        // The export is refused with a non-empty error, and the target keeps its bytes.
        QVERIFY(!exportSpreadsheet(target, memberExport(), model.table(), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(fileBytes(target), QByteArray("earlier export"));
        WriteRecorder out;
        QVERIFY(!writeSpreadsheet(out, memberExport(), model.table()));
        // writeSpreadsheet refuses before writing a single byte.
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
        // Over 3,000,000 bytes, about 1000 per row.
        QVERIFY2(out.written.size() > 3'000'000, qPrintable(QString::number(out.written.size())));
        QVERIFY(out.writes >= 3);
        // With at least three writes and the largest under half the total, the body cannot have
        // gone out in one or two blocks.
        QVERIFY2(out.largestWrite * 2 < out.written.size(), qPrintable(QString::number(out.largestWrite)));
        const QByteArray oneMember = bodyRows(reports_test::fixture("iscritti_uno.xls"));
        // The body equals the one-member fixture's rows repeated 3000 times, so writing in pieces
        // changes no byte.
        QCOMPARE(bodyRows(out.written), oneMember.repeated(3000));
        QVERIFY(out.written.endsWith("</tr></table></body></html>"));
    }

    void aWriteThatFailsEndsTheExport()
    {
        std::vector<QByteArray> records(3000, fixtureMember().toBytes());
        writeRecords(path("grande.pro"), records);
        const ArchiveTable table = loadArchiveTable(path("grande.pro"), memberExport());
        // 1,572,864 bytes of room, about half of what the full export needs, so a write is refused
        // partway through the rows.
        FullDevice out(1536 * 1024);
        QVERIFY(!writeSpreadsheet(out, memberExport(), table));
        // Nothing is written after the first refusal, and what went before stays.
        QCOMPARE(out.refusedWrites, 1);
        QVERIFY(!out.written.isEmpty());
        // The document end was never reached.
        QVERIFY(!out.written.endsWith("</html>"));
    }
};

// No GUI is needed, so a core application runs the tests.
QTEST_GUILESS_MAIN(TestSpreadsheetExport)
#include "tst_spreadsheet_export.moc"
