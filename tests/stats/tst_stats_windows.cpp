// The two statistics windows, opened from their cards as a user does: the
// counts in their tables and charts, the period, the member card behind a
// name, and the printed page read back.

#include "StatsFixtures.h"
#include "app/WindowSet.h"
#include "lessons/Corsi.h"
#include "members/MemberFiles.h"
#include "members/Tiratori.h"
#include "shell/FormatSettings.h"
#include "stats/PresenzeIscritto.h"
#include "stats/StatisticheCorso.h"
#include "storage/ProgramFolder.h"
#include "support/PdfText.h"
#include "support/ResultLists.h"
#include "support/TestSeams.h"
#include "support/WindowControls.h"
#include "support/WindowSetFixture.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCalendarWidget>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QProgressBar>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Today is 15/03/2026: the windows open on 01/04/2025 - 15/03/2026, whose
// last 30 days start on 14/02/2026.
const QDate kToday(2026, 3, 15);

// Lesson rows for Yoga.gym, read by the tests as date, type, instructor, a count, attendees joined
// by "+", a yes/no flag and a time. The expected counts take the count where it is set (4, 6) and
// count names where it is empty (2 on 20/02). 31/02/2026 is the one unreadable date the status
// line reports, 10/03/2025 falls before the 01/04/2025 start, and the single "No" row matches the
// one lesson left to confirm.
const QStringList kYoga = {
    u"10/01/2026;Yoga;Anna;4;Rossi Mario (cel. 111)+Verdi Ugo;Sì;18:00"_s,
    u"20/02/2026;Pilates;Marco;;Bianchi Eva (cel. 333)+Verdi Ugo;No;09:30"_s,
    u"10/03/2026;Yoga;anna;6;Verdi Ugo+rossi mario;Sì;18:00"_s,
    u"31/02/2026;Yoga;Anna;3;Rossi Mario (cel. 111);Sì"_s,
    u"10/03/2025;Yoga;Anna;9;Rossi Mario (cel. 111);Sì"_s,
};
// A lesson held in a different course file. It never reaches the Yoga statistics, but it does
// appear among Rossi Mario's attendances, as Pilates / Pilates avanzato at 20:00.
const QStringList kPilates = {u"12/02/2026;Pilates avanzato;Marco;5;Rossi Mario (cel. 111);Sì;20:00"_s};

// Waits until the window's count has finished and its busy bar is gone.
bool countDone(QWidget* window)
{
    // The wait gives up after 20000 ms and returns false, so a count that never ends fails the
    // QVERIFY instead of hanging the test.
    return QTest::qWaitFor([&] { return !ui<QProgressBar>(window, "prgConteggio")->isVisible(); }, 20000);
}

// Flattens a table into one string per row, cells joined by '|'. A missing item becomes an empty
// cell, so holes still show in the comparison.
QStringList rowsOf(QTableWidget* grid)
{
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells.append(grid->item(r, c) ? grid->item(r, c)->text() : QString());
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

// Returns the values of the first bar set with this label across the chart's bar series. An absent
// label gives an empty list, so the comparison fails rather than crashing.
QList<qreal> barValues(QChartView* view, const QString& label)
{
    for (QAbstractSeries* series : view->chart()->series()) {
        if (auto* bars = qobject_cast<QBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets()) {
                if (set->label() == label) {
                    QList<qreal> values;
                    for (int i = 0; i < set->count(); ++i)
                        values.append(set->at(i));
                    return values;
                }
            }
        }
    }
    return {};
}

// Returns the points of the line series with this name, or an empty list when there is none.
QList<QPointF> linePoints(QChartView* view, const QString& name)
{
    for (QAbstractSeries* series : view->chart()->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series); line && line->name() == name)
            return line->points();
    }
    return {};
}

// Twelve months, from apr 2025 to mar 2026, zero but the last three.
QList<qreal> lastThree(qreal jan, qreal feb, qreal mar)
{
    // Nine leading zeros for apr-dec 2025, then jan, feb and mar, giving the twelve bars of the
    // default period.
    QList<qreal> values(9, 0.0);
    values << jan << feb << mar;
    return values;
}

// Appends one member record to the archive. Records land in write order, so the second call is the
// member at position 2. The result is true only when exactly TSchedaIscritto::Size bytes were
// written.
bool writeMember(const QString& name, const QString& cellular)
{
    TSchedaIscritto member;
    member.Nominativo = name;
    member.Cellulare = cellular;
    QFile archive(memberArchivePath());
    return archive.open(QIODevice::Append) && archive.write(member.toBytes()) == TSchedaIscritto::Size;
}
}  // namespace

// Each slot runs on a fresh WindowSetFixture whose day is kToday. Every slot drives a statistics
// window through its card and checks what it shows.
class TestStatsWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSetFixture> m_program;

    // Points the lesson card at Yoga.gym and returns null if the card fails to open, which the
    // callers turn into a failed QVERIFY.
    TfrmCorsi* openCourse()
    {
        TfrmCorsi* card = frmCorsi();
        card->setCourse(programFolder() + u"Yoga.gym"_s, u"Yoga"_s);
        return WindowSetFixture::open(card) ? card : nullptr;
    }

private Q_SLOTS:
    // Both course files are rewritten before every slot, so a slot that overwrites Yoga.gym leaves
    // nothing behind for the next one.
    void init()
    {
        m_program = std::make_unique<WindowSetFixture>(kToday);
        QVERIFY(stats_test::writeCourse(programFolder() + u"Yoga.gym"_s, kYoga));
        QVERIFY(stats_test::writeCourse(programFolder() + u"Pilates.gym"_s, kPilates));
    }

    // Destroying the fixture here closes the program's windows before the next init builds a new
    // one.
    void cleanup() { m_program.reset(); }

    void courseStatisticsFromTheLessonCard()
    {
        TfrmCorsi* card = openCourse();
        QVERIFY(card);
        operateDialog<TfrmStatisticheCorso>(card, ui<QToolButton>(card, "cmdStatistiche"), [&](TfrmStatisticheCorso* w) {
            QCOMPARE(w->objectName(), u"frmStatisticheCorso"_s);
            QCOMPARE(w->windowTitle().trimmed(), u"Statistiche del corso Yoga"_s);
            QCOMPARE(ui<QLineEdit>(w, "txtDal")->text(), dateToText(QDate(2025, 4, 1)));
            QCOMPARE(ui<QLineEdit>(w, "txtAl")->text(), dateToText(kToday));
            QVERIFY(countDone(w));
            // Yoga holds 10/01 (4) and 10/03 (6): 2 lessons, 10 present, mean 5, top 6. Pilates
            // holds 20/02 with 2 names.
            QCOMPARE(rowsOf(ui<QTableWidget>(w, "grdTipi")), (QStringList{u"Pilates|1|2|2|2"_s, u"Yoga|2|10|5|6"_s}));
            QCOMPARE(rowsOf(ui<QTableWidget>(w, "grdIstruttori")), (QStringList{u"Anna|2|10|5|6"_s, u"Marco|1|2|2|2"_s}));
            // Rossi Mario, typed by hand on 10/03, is the one Rossi Mario there is.
            QCOMPARE(rowsOf(ui<QTableWidget>(w, "grdRichiamare")), QStringList{});
            // The text is compared whole, so a change in wording breaks the test.
            QCOMPARE(ui<QLabel>(w, "lblDaConfermare")->text(), u"Lezioni da confermare nel periodo: 1"_s);
            QVERIFY(ui<QLabel>(w, "lblStato")->text().contains(u"1 lezione con data non leggibile esclusa"_s));

            auto* chart = ui<QChartView>(w, "chtPresenze");
            QCOMPARE(barValues(chart, u"Lezioni"_s), lastThree(1, 1, 1));
            QCOMPARE(barValues(chart, u"Presenti"_s), lastThree(4, 2, 6));
            const QList<QPointF> average = linePoints(chart, u"Media presenti per lezione"_s);
            QCOMPARE(average.size(), 12);
            // Point 10 is February: 1 lesson with 2 present gives an average of 2.
            QCOMPARE(average.at(10), QPointF(10, 2));

            // A shorter period, picked from the calendar, counts again.
            {
                // Answers the modal calendar that the Space key in txtDal opens: it picks
                // 01/02/2026 and confirms with the import button.
                ModalAnswerer pick([](QDialog* picker) {
                    ui<QCalendarWidget>(picker, "calAppuntamenti")->setSelectedDate(QDate(2026, 2, 1));
                    ui<QPushButton>(picker, "btnImportaData")->click();
                    return picker->result();
                });
                QTest::keyClick(ui<QLineEdit>(w, "txtDal"), Qt::Key_Space);
            }
            QCOMPARE(ui<QLineEdit>(w, "txtDal")->text(), dateToText(QDate(2026, 2, 1)));
            QVERIFY(countDone(w));
            // From 01/02, Yoga keeps only 10/03 (6 present). The chart narrows to two months,
            // February with 2 and March with 6.
            QCOMPARE(rowsOf(ui<QTableWidget>(w, "grdTipi")), (QStringList{u"Pilates|1|2|2|2"_s, u"Yoga|1|6|6|6"_s}));
            QCOMPARE(barValues(chart, u"Presenti"_s), (QList<qreal>{2, 6}));
            ui<QPushButton>(w, "btnChiudi")->click();
        });
    }

    void stoppedComingOpensTheMemberCard()
    {
        // Two members share the name; the one who stopped coming is the second.
        QVERIFY(writeMember(u"Rossi Mario"_s, u"222"_s));
        QVERIFY(writeMember(u"ROSSI MARIO"_s, u"111"_s));
        // Only the 10/01 and 20/02 lessons remain. Verdi Ugo and Bianchi Eva came on 20/02, after
        // 14/02, while Rossi Mario last came on 10/01, so he alone is listed.
        QVERIFY(stats_test::writeCourse(programFolder() + u"Yoga.gym"_s, kYoga.mid(0, 2)));
        TfrmCorsi* card = openCourse();
        QVERIFY(card);
        operateDialog<TfrmStatisticheCorso>(card, ui<QToolButton>(card, "cmdStatistiche"), [&](TfrmStatisticheCorso* w) {
            QVERIFY(countDone(w));
            auto* grid = ui<QTableWidget>(w, "grdRichiamare");
            // The row carries the lesson's spelling of the name, while the cellular number 111
            // ties it to the second archive record.
            QCOMPARE(rowsOf(grid), QStringList{u"Rossi Mario|111|10/01/2026"_s});
            const QPoint cell = grid->visualItemRect(grid->item(0, 0)).center();
            // A single click selects the cell before the double click, and the double click on it
            // opens the member card.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
            QVERIFY(!w->isVisible());
        });
        TfrmTiratori* member = frmTiratori();
        QVERIFY(QTest::qWaitFor([&] { return member->isVisible(); }));
        // The lesson card is hidden as well, leaving only the member card in view.
        QVERIFY(!card->isVisible());
        // The card shows the archive's own spelling and position, which proves the 111 record was
        // chosen over the first "Rossi Mario".
        QCOMPARE(ui<QLineEdit>(member, "txtTiratore")->text(), u"ROSSI MARIO"_s);
        QCOMPARE(ui<QLabel>(member, "lblPosizione")->text(), u"2"_s);
    }

    void memberAttendanceFromTheMemberCard()
    {
        TfrmTiratori* card = frmTiratori();
        QVERIFY(WindowSetFixture::open(card));
        ui<QLineEdit>(card, "txtTiratore")->setText(u"Rossi Mario"_s);
        ui<QLineEdit>(card, "txtCel")->setText(u"111"_s);
        operateDialog<TfrmPresenzeIscritto>(card, ui<QToolButton>(card, "cmdPresenze"), [&](TfrmPresenzeIscritto* w) {
            QCOMPARE(w->objectName(), u"frmPresenzeIscritto"_s);
            QCOMPARE(w->windowTitle().trimmed(), u"Presenze dell'iscritto Rossi Mario"_s);
            QVERIFY(countDone(w));
            // Lowercase "rossi mario" on 10/03 and the Pilates.gym lesson both match. The rows
            // come out in date order across the two course files.
            QCOMPARE(rowsOf(ui<QTableWidget>(w, "grdLezioni")),
                     (QStringList{u"10/01/2026|Yoga|Yoga|18:00"_s, u"12/02/2026|Pilates|Pilates avanzato|20:00"_s,
                                  u"10/03/2026|Yoga|Yoga|18:00"_s}));
            QCOMPARE(barValues(ui<QChartView>(w, "chtPresenze"), u"Lezioni frequentate"_s), lastThree(1, 1, 1));
            QVERIFY(ui<QLabel>(w, "lblStato")->text().contains(u"ultima lezione frequentata: 10/03/2026"_s));
            QVERIFY(ui<QLabel>(w, "lblStato")->text().contains(u"1 lezione con data non leggibile esclusa"_s));
            ui<QPushButton>(w, "btnChiudi")->click();
        });

        // Without a name there is nobody to look for.
        MessageRecorder messages;
        // Counts every modal dialog that appears. A blank name must raise only the warning and
        // never open the attendance window.
        int opened = 0;
        ModalAnswerer count([&](QDialog*) {
            ++opened;
            return int(QDialog::Rejected);
        });
        ui<QLineEdit>(card, "txtTiratore")->setText(u"  "_s);
        ui<QToolButton>(card, "cmdPresenze")->click();
        QCOMPARE(opened, 0);
        QCOMPARE(messages.lastKind(), MessageKind::Warning);
    }

    void printedAndExportedStatistics()
    {
        TfrmCorsi* card = openCourse();
        QVERIFY(card);
        const QString pdf = programFolder() + u"statistiche.pdf"_s;
        operateDialog<TfrmStatisticheCorso>(card, ui<QToolButton>(card, "cmdStatistiche"), [&](TfrmStatisticheCorso* w) {
            QVERIFY(countDone(w));
            // Ending the period on 28/02 drops the 10/03 lesson, which leaves Yoga with one lesson
            // of 4 and makes 10/01 Rossi Mario's last lesson.
            ui<QLineEdit>(w, "txtAl")->setText(dateToText(QDate(2026, 2, 28)));
            QVERIFY(countDone(w));
            PrintAnswer answer(pdf);
            ui<QPushButton>(w, "btnStampa")->click();
            QCOMPARE(answer.documents, QStringList{u"Statistiche del corso Yoga"_s});

            MessageRecorder messages;
            messages.confirmAnswer = false;  // not opened
            ui<QPushButton>(w, "btnEsporta")->click();
            ui<QPushButton>(w, "btnChiudi")->click();
        });
        // The PDF text is read after the window closes, with every page joined into one string so
        // each row can be searched for.
        const QList<PdfPage> pages = readPdfPages(pdf);
        QVERIFY(!pages.isEmpty());
        QString text;
        for (const PdfPage& page : pages)
            text += page.text() + QLatin1Char(' ');
        QVERIFY2(text.contains(u"Statistiche del corso Yoga"_s), qPrintable(text));
        QVERIFY2(text.contains(u"Yoga 1 4 4 4"_s), qPrintable(text));
        QVERIFY2(text.contains(u"Marco 1 2 2 2"_s), qPrintable(text));
        QVERIFY2(text.contains(u"Rossi Mario 111 10/01/2026"_s), qPrintable(text));
        // The tables stand below the chart's picture.
        const PdfWord* tables = pages.first().find(u"Lezioni"_s);
        QVERIFY(tables);
        QVERIFY2(tables->box.top() > 100, qPrintable(QString::number(tables->box.top())));

        // The export is checked only for cell text bounded by '>' and '<' within the written file.
        QFile sheet(programFolder() + u"Statistiche_Corso.xls"_s);
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        const QByteArray written = sheet.readAll();
        QVERIFY(written.contains(">Rossi Mario<"));
        QVERIFY(written.contains(">Pilates<"));
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestStatsWindows)
#include "tst_stats_windows.moc"
