/*
 * Tests the report engine from template loading to printed PDF. A list report is built from text
 * lines, prepared into pages of placed objects, then painted to a QPdfWriter and read back word by
 * word. Each test that builds a list holds a FixedClock set to kPrinted, so the list report's date
 * line has a known text. The data-driven split test checks page layout numerically, while the PDF
 * tests check what is actually drawn, down to word positions in millimetres.
 */
#include "lists/ListReport.h"
#include "report/Report.h"
#include "report/ReportPages.h"
#include "report/ReportPainter.h"
#include "support/FixedClock.h"
#include "support/PdfText.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

using LineRanges = QList<QPair<int, int>>;

namespace {

// Moment that each FixedClock in this file is set to; the date line checks expect it formatted
// into the footer text.
const QDateTime kPrinted(QDate(2025, 6, 15), QTime(10, 5, 7));

// Builds count lines with a three-digit, zero-padded number, so 7 gives "Riga007", plus trailing
// spaces that must survive; the PDF test relies on the padding to match each line by its first
// word.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("Riga%1 Rossi Anna  Tel. 06%1   ").arg(i, 3, 10, QLatin1Char('0')));
    return lines;
}

// The list lines a prepared page shows, as [first, first + count).
LineRanges lineRanges(const PreparedReport& prepared)
{
    LineRanges ranges;
    for (const PreparedPage& page : prepared.pages) {
        for (const PlacedObject& placed : page.objects) {
            // Each placement of "txtRiepilogo" adds one pair, so an empty list still gives {0, 0}
            // when the object is placed with no lines.
            if (prepared.objectOf(placed).name == QLatin1String("txtRiepilogo"))
                ranges.append({placed.firstLine, placed.lineCount});
        }
    }
    return ranges;
}

}  // namespace

class TestReportEngine : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void templatesLoadWithTheirObjects()
    {
        Report report = Report::load(QStringLiteral(":/reports/riepilogo.json"));
        // Landscape gives a 297 by 210 mm sheet, and a 10 mm margin on each side leaves the 277 by
        // 190 mm printable area; the page splits tested below divide this 190 mm height.
        QVERIFY(report.landscape);
        QCOMPARE(report.sheetSize(), QSizeF(297, 210));
        QCOMPARE(report.printableArea(), QRectF(10, 10, 277, 190));
        const ReportObject& title = report.textObject(QStringLiteral("txtTitolo"));
        QCOMPARE(title.box, QRectF(2, 1, 273, 5));
        QCOMPARE(title.fontFamily, QStringLiteral("Verdana"));
        QVERIFY(title.bold);
        QCOMPARE(title.fill, QColor(0x70, 0x80, 0x90));
        QCOMPARE(report.band(QStringLiteral("MasterData")).height, 28.0);
        // The bracketed placeholder is still in the loaded text; listLinesGoInUnchanged shows
        // prepareListReport replacing it.
        QCOMPARE(report.textObject(QStringLiteral("txtPagina")).text(), QStringLiteral("Stampa eseguita in data [DATE]"));
    }

    void missingTemplatesAndObjectsRaise()
    {
        // Each failed lookup surfaces as ReportError rather than as an empty or default object.
        QVERIFY_THROWS_EXCEPTION(ReportError, Report::load(QStringLiteral(":/reports/nessuno.json")));
        Report report = Report::load(QStringLiteral(":/reports/riepilogo.json"));
        QVERIFY_THROWS_EXCEPTION(ReportError, report.textObject(QStringLiteral("txtNessuno")));
        QVERIFY_THROWS_EXCEPTION(ReportError, report.band(QStringLiteral("PageHeader")));
        // A text object is not a picture.
        QVERIFY_THROWS_EXCEPTION(ReportError, report.pictureObject(QStringLiteral("txtTitolo")));
    }

    void setTextKeepsBracketsAndBreaksLines()
    {
        ReportObject text;
        // CRLF, a lone CR and a lone LF each end one line, giving four lines, and the bracketed
        // field is left as typed.
        text.setText(QStringLiteral("[Nome]\r\nsecondo\rterzo\nquarto"));
        QCOMPARE(text.lines, QStringLiteral("[Nome]|secondo|terzo|quarto").split(QLatin1Char('|')));
        Report report = Report::load(QStringLiteral(":/reports/riepilogo.json"));
        // The tab, spaces and control characters at both ends go, but the double space inside the
        // name stays.
        report.setTrimmedText(QStringLiteral("txtTitolo"), QStringLiteral("\t \x01 Rossi  Anna \r\n\x1f"));
        QCOMPARE(report.textObject(QStringLiteral("txtTitolo")).text(), QStringLiteral("Rossi  Anna"));
    }

    // The list splits between whole lines: 53 under the title on the first
    // A4 landscape page, 56 on each further page, and the date line after
    // the last.
    void listLinesSplitOverPages_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<LineRanges>("ranges");
        QTest::addColumn<int>("pages");
        QTest::addColumn<double>("footerTop");  // sheet millimetres, on the last page
        // One list line is 12.822 pixels at 96 per inch, about 3.3925 mm; below is the 10 pixel
        // gap left under the lines, about 2.6458 mm.
        const double line = 12.822 * 25.4 / 96;
        const double below = 10 * 25.4 / 96;
        // No lines: the footer sits under the 8 mm title bar and the gap, at 10 + 8 + 2.6458 =
        // 20.6458 mm from the sheet top.
        QTest::newRow("empty") << 0 << LineRanges{{0, 0}} << 1 << 10 + 8 + below;
        QTest::newRow("one page") << 50 << LineRanges{{0, 50}} << 1 << 10 + 8 + 50 * line + below;
        // The lines fill the first page; what is left of the band below them
        // and the date line go on a second.
        QTest::newRow("full first page") << 53 << LineRanges{{0, 53}} << 2 << 10 + (8 + 53 * line + below - 190);
        // 53 lines fit in 190 - 8 = 182 mm and 56 lines take 189.98 mm of a full page, so 200 = 53
        // + 56 + 56 + 35; the footer lands at 10 + 35 * 3.3925 + 2.6458, about 131.38 mm.
        QTest::newRow("200 lines") << 200 << LineRanges{{0, 53}, {53, 56}, {109, 56}, {165, 35}} << 4
                                   << 10 + 35 * line + below;
    }
    void listLinesSplitOverPages()
    {
        QFETCH(int, lines);
        QFETCH(LineRanges, ranges);
        QFETCH(int, pages);
        QFETCH(double, footerTop);
        // The clock must exist before prepareListReport runs, since that call fills in the date
        // line.
        FixedClock clock(kPrinted);
        const PreparedReport prepared =
            prepareReport(prepareListReport(QStringLiteral("Riepilogo dati"), QStringLiteral("Titolo"), numberedLines(lines)));
        QCOMPARE(lineRanges(prepared), ranges);
        QCOMPARE(prepared.pages.size(), pages);
        for (int i = 0; i < prepared.pages.size(); ++i) {
            bool hasTitle = false;
            bool hasFooter = false;
            for (const PlacedObject& placed : prepared.pages.at(i).objects) {
                const QString name = prepared.objectOf(placed).name;
                hasTitle = hasTitle || name == QLatin1String("txtTitolo");
                if (name == QLatin1String("txtPagina")) {
                    hasFooter = true;
                    // The date line object is expected 2 mm below footerTop, within a thousandth
                    // of a millimetre.
                    QVERIFY(qAbs(placed.topLeft.y() - (footerTop + 2)) < 1e-3);
                }
            }
            // Only the first page carries the title and only the last carries the date line.
            QCOMPARE(hasTitle, i == 0);
            QCOMPARE(hasFooter, i == prepared.pages.size() - 1);
        }
    }

    void listLinesGoInUnchanged()
    {
        FixedClock clock(kPrinted);
        // An empty line, surrounding spaces and a bracketed field must all reach the list object
        // untouched.
        const QStringList lines = {QStringLiteral("Rossi   "), QString(), QStringLiteral("  Quota: € [Quota]  ")};
        Report report = prepareListReport(QStringLiteral("Riepilogo dati"), QStringLiteral("Titolo"), lines);
        QCOMPARE(report.textObject(QStringLiteral("txtRiepilogo")).lines, lines);
        // Three lines make a 10.1775 mm text box; the band adds the 10 pixel gap: (38.466 + 10) *
        // 25.4 / 96, about 12.823 mm.
        QCOMPARE(report.textObject(QStringLiteral("txtRiepilogo")).box.height(), 3 * 12.822 * 25.4 / 96);
        QCOMPARE(report.band(QStringLiteral("MasterData")).height, (3 * 12.822 + 10) * 25.4 / 96);
        QCOMPARE(report.textObject(QStringLiteral("txtPagina")).text(),
                 QStringLiteral("Stampa eseguita in data 15/06/2025 alle ore 10:05:07"));
    }

    // What a reader of the printed pages sees.
    void printedListReadsBackPageByPage()
    {
        FixedClock clock(kPrinted);
        QStringList lines = numberedLines(200);
        // Index 120 is the 121st line, inside the third page's range [109, 165), hence the check
        // on pages[2]; its bracketed text must print literally.
        lines[120] = QStringLiteral("Riga121 [Quota] € 35,00");
        const QString path = m_dir.filePath(QStringLiteral("lista.pdf"));
        {
            QPdfWriter writer(path);
            QVERIFY(paintReport(prepareReport(prepareListReport(QStringLiteral("Riepilogo dati"),
                                                                QStringLiteral("Riepilogo tessere scadute"), lines)),
                                writer));
        }
        const QList<PdfPage> pages = readPdfPages(path);
        QCOMPARE(pages.size(), 4);
        QVERIFY(qAbs(pages.first().size.width() - 297) < 0.5);
        QVERIFY(qAbs(pages.first().size.height() - 210) < 0.5);

        // The title text comes first on page one, followed directly by the first list line.
        QVERIFY(pages[0].text().startsWith(QStringLiteral("Riepilogo tessere scadute Riga001")));
        for (int p = 1; p < pages.size(); ++p)
            QVERIFY(!pages[p].text().contains(QStringLiteral("tessere scadute")));

        // Every line once, in order, each under the one before.
        int next = 1;
        for (const PdfPage& page : pages) {
            double lastTop = 0;
            // Words not starting with "Riga" are the rest of each line, the title or the footer,
            // and are skipped.
            for (const PdfWord& word : page.words) {
                if (!word.text.startsWith(QLatin1String("Riga")))
                    continue;
                QCOMPARE(word.text, QStringLiteral("Riga%1").arg(next++, 3, 10, QLatin1Char('0')));
                // lastTop restarts at 0 on each page, so tops must grow down every page
                // separately.
                QVERIFY(word.box.top() > lastTop);
                // 200.5 allows half a millimetre past the printable bottom at 10 + 190 mm.
                QVERIFY(word.box.bottom() < 200.5);
                lastTop = word.box.top();
                QVERIFY(qAbs(word.box.left() - 13) < 0.5);
            }
        }
        // next ends one past the last number, so 201 proves all 200 lines were seen once each.
        QCOMPARE(next, 201);
        QVERIFY(pages[2].text().contains(QStringLiteral("Riga121 [Quota] € 35,00")));

        // The date line after the last line.
        const PdfPage& last = pages.last();
        const PdfWord* stamp = last.find(QStringLiteral("eseguita"));
        const PdfWord* lastLine = last.find(QStringLiteral("Riga200"));
        QVERIFY(stamp && lastLine);
        QVERIFY(stamp->box.top() > lastLine->box.bottom());
        QVERIFY(last.text().endsWith(QStringLiteral("Stampa eseguita in data 15/06/2025 alle ore 10:05:07")));
    }

    void printedEmptyListHasTitleAndDateLine()
    {
        FixedClock clock(kPrinted);
        const QString path = m_dir.filePath(QStringLiteral("vuota.pdf"));
        {
            QPdfWriter writer(path);
            QVERIFY(paintReport(
                prepareReport(prepareListReport(QStringLiteral("Riepilogo dati"), QStringLiteral("Riepilogo"), {})), writer));
        }
        const QList<PdfPage> pages = readPdfPages(path);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0].text(), QStringLiteral("Riepilogo Stampa eseguita in data 15/06/2025 alle ore 10:05:07"));
        // Title bar at the top, the empty band, then the date line.
        const PdfWord* title = pages[0].find(QStringLiteral("Riepilogo"));
        const PdfWord* stamp = pages[0].find(QStringLiteral("Stampa"));
        // The title words must lie inside the 8 mm title bar that starts at the 10 mm margin.
        QVERIFY(title->box.top() > 11 && title->box.bottom() < 16.5);
        // The date line must start below title bar, band gap and its 2 mm offset, 22.6 mm, and end
        // by about 28.2 mm.
        QVERIFY(stamp->box.top() > 10 + 8 + 2.6 + 2 && stamp->box.bottom() < 10 + 8 + 2.7 + 7.5);
    }

    void paintingStopsWhenProgressSaysSo()
    {
        FixedClock clock(kPrinted);
        const PreparedReport prepared = prepareReport(
            prepareListReport(QStringLiteral("Riepilogo dati"), QStringLiteral("Riepilogo"), numberedLines(200)));
        QList<int> seen;
        QPdfWriter writer(m_dir.filePath(QStringLiteral("fermata.pdf")));
        // Called after each painted page with pages done and total; it returns true after page 1
        // and false after page 2, so painting stops, paintReport returns false and seen holds only
        // 1 and 2.
        QVERIFY(!paintReport(prepared, writer, [&](int done, int total) {
            seen.append(done);
            return total == 4 && done < 2;
        }));
        QCOMPARE(seen, (QList<int>{1, 2}));
    }
};

QTEST_MAIN(TestReportEngine)
#include "tst_report_engine.moc"
