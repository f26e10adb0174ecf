/*
 * Drives the five result-list windows through their widgets: the member and lesson searches, the
 * lessons to confirm, and the lists of expired certificates and expired cards. Before each test,
 * init gives a fresh TempProgramFolder and a FixedClock set to 15 June 2025, and cleanup drops
 * both. Members are written to the archive the windows read, so a window shows them in its list
 * once shown. Messages are caught by a MessageRecorder, and the print dialog is answered by a
 * PrintAnswer writing a PDF, whose pages readPdfPages reads back as text. The static asserts fix
 * the callbacks that hand a loaded record on with its 64-bit position.
 */
#include "lessons/DaConfermare.h"
#include "lessons/TrovaLezioni.h"
#include "lists/ListPrint.h"
#include "lists/ResultList.h"
#include "members/CertScaduti.h"
#include "members/MemberFiles.h"
#include "members/TessereScadute.h"
#include "members/TrovaTiratori.h"
#include "report/PrintWarnings.h"
#include "report/ReportOutput.h"
#include "storage/SchedaIscritto.h"
#include "support/FixedClock.h"
#include "support/PdfText.h"
#include "support/ResultLists.h"
#include "support/TestSeams.h"
#include "support/WindowControls.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleHints>
#include <QtTest>

#include <functional>
#include <memory>
#include <type_traits>

// The record behind a chosen line reaches the card, whose save writes at its
// position, in 64 bits all the way: a record past 2^31 is never taken for
// another. Checked on the types, since walking a file to such a record, even
// a sparse one, takes hours.
static_assert(std::is_same_v<decltype(&ResultList::actOnSelectedLine),
                             void (ResultList::*)(const QString&, LineKind,
                                                  const std::function<void(QByteArrayView, qint64)>&) const>);
using LoadsMember = std::function<void(const TSchedaIscritto&, qint64)>;
using LoadsLesson = std::function<void(const TSchedaLezione&, qint64)>;
// Each window hands a chosen member or lesson on already decoded, with the same 64-bit position.
static_assert(std::is_same_v<decltype(&TfrmTrovaTiratori::setOnLoadMember), void (TfrmTrovaTiratori::*)(LoadsMember)>);
static_assert(std::is_same_v<decltype(&TfrmCertScaduti::setOnLoadMember), void (TfrmCertScaduti::*)(LoadsMember)>);
static_assert(
    std::is_same_v<decltype(&TfrmTessereScadute::setOnLoadMember), void (TfrmTessereScadute::*)(LoadsMember)>);
static_assert(std::is_same_v<decltype(&TfrmTrovaLezioni::setOnLoadLesson), void (TfrmTrovaLezioni::*)(LoadsLesson)>);
static_assert(std::is_same_v<decltype(&TfrmDaConfermare::setOnLoadLesson), void (TfrmDaConfermare::*)(LoadsLesson)>);

namespace {

// The date the clock reports in every test; the expiries written below fall on the day before it.
const QDate kToday(2025, 6, 15);

// Members whose card expired yesterday, in an order the list sorts.
void writeExpiredMembers(const QStringList& names)
{
    // Writes to the archive path of the temporary program folder, replacing whatever it held.
    QFile file(memberArchivePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    int k = 0;
    for (const QString& name : names) {
        TSchedaIscritto m;
        m.Nominativo = name;
        // k counts from 1 across the names, so each member gets its own phones and card: 061, 3331
        // and T1 for the first. Both expiries are set to the day before kToday.
        m.TelCasa = QStringLiteral("06%1").arg(++k);
        m.Cellulare = QStringLiteral("333%1").arg(k);
        m.Tessera = QStringLiteral("T%1").arg(k);
        m.ScadenzaTessera = QStringLiteral("14/06/2025");
        m.ScadenzaCertificato = QStringLiteral("14/06/2025");
        m.Quota = QStringLiteral("35,00");
        file.write(m.toBytes());
    }
}

// Builds a window from its object name; any name not listed falls through to the expired-cards
// window.
std::unique_ptr<QDialog> makeWindow(const QString& name)
{
    if (name == QLatin1String("frmTrovaTiratori"))
        return std::make_unique<TfrmTrovaTiratori>();
    if (name == QLatin1String("frmTrovaLezioni"))
        return std::make_unique<TfrmTrovaLezioni>();
    if (name == QLatin1String("frmDaConfermare"))
        return std::make_unique<TfrmDaConfermare>();
    if (name == QLatin1String("frmCertScaduti"))
        return std::make_unique<TfrmCertScaduti>();
    return std::make_unique<TfrmTessereScadute>();
}

// The order in which Tab visits `widgets`.
QStringList tabOrderOf(QWidget* window, const QStringList& names)
{
    QStringList order;
    // Starts at the first named widget, which must exist. It follows nextInFocusChain around the
    // whole ring until it returns there, keeping only named widgets, so the result is their Tab
    // order with every other widget ignored.
    QWidget* first = window->findChild<QWidget*>(names.first());
    QWidget* w = first;
    do {
        if (names.contains(w->objectName()))
            order.append(w->objectName());
        w = w->nextInFocusChain();
    } while (w != first);
    return order;
}

}  // namespace

class TestResultLists : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<FixedClock> m_clock;

private Q_SLOTS:
    void init()
    {
        // Runs before each test slot, so every test starts with an empty program folder and the
        // clock at kToday.
        m_folder = std::make_unique<TempProgramFolder>();
        m_clock = std::make_unique<FixedClock>(kToday);
    }

    void cleanup()
    {
        // Released in the reverse order of creation.
        m_clock.reset();
        m_folder.reset();
    }

    void windowLayout_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("instructions");
        QTest::addColumn<QString>("doubleClickHint");
        QTest::addColumn<QStringList>("tabOrder");
        // The search windows say 'sulla voce' and the list windows say 'su una voce'.
        const QString onTheLine = QStringLiteral("Fare doppio clic sulla voce in elenco per richiamare la scheda");
        const QString onALine = QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda");
        // The search windows put btnTrova right after txtTrova; the list windows reach it only
        // after btnStampa.
        const QStringList searchTabs = {QStringLiteral("txtTrova"), QStringLiteral("btnTrova"), QStringLiteral("lstRecords"),
                                        QStringLiteral("btnStampa"), QStringLiteral("btnChiudi")};
        const QStringList listTabs = {QStringLiteral("txtTrova"), QStringLiteral("lstRecords"), QStringLiteral("btnStampa"),
                                      QStringLiteral("btnTrova"), QStringLiteral("btnChiudi")};
        // Each caption begins with a blank, and the instructions label is named icoIstruzioni01 in
        // the search windows only.
        QTest::newRow("member search") << "frmTrovaTiratori"
                                       << " Trova schede iscritti in archivio"
                                       << "icoIstruzioni01"
                                       << onTheLine << searchTabs;
        QTest::newRow("lesson search") << "frmTrovaLezioni"
                                       << " Trova lezioni in archivio"
                                       << "icoIstruzioni01"
                                       << onTheLine << searchTabs;
        QTest::newRow("lessons to confirm") << "frmDaConfermare"
                                            << " Riepilogo lezioni da confermare"
                                            << "icoIstruzioni"
                                            << onALine << listTabs;
        QTest::newRow("expired certificates") << "frmCertScaduti"
                                              << " Riepilogo certificati medici scaduti"
                                              << "icoIstruzioni" << onALine << listTabs;
        QTest::newRow("expired cards") << "frmTessereScadute"
                                       << " Riepilogo tessere scadute"
                                       << "icoIstruzioni" << onALine
                                       << listTabs;
    }
    void windowLayout()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, instructions);
        QFETCH(QString, doubleClickHint);
        QFETCH(QStringList, tabOrder);
        std::unique_ptr<QDialog> w = makeWindow(window);
        QCOMPARE(w->objectName(), window);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->size(), QSize(862, 560));
        // A minimum equal to the maximum keeps the window fixed at 862 by 560.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        auto* panel = w->findChild<QWidget*>(QStringLiteral("panContainer"));
        QCOMPARE(panel->size(), QSize(833, 529));
        QVERIFY(w->findChild<QLabel*>(instructions));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblRigo03"))->text(), doubleClickHint);
        // Only windows named frmTrova… have the lblTrovate count, which starts at 0 schede.
        const bool search = window.startsWith(QLatin1String("frmTrova"));
        auto* count = w->findChild<QLabel*>(QStringLiteral("lblTrovate"));
        QCOMPARE(count != nullptr, search);
        if (count)
            QCOMPARE(count->text(), QStringLiteral("Il presente riepilogo contiene 0 schede"));
        // All three buttons carry the same text, Verdana and the pointing hand in every window.
        for (const auto& [name, text] : {std::pair{"btnTrova", "Trova"}, {"btnChiudi", "Chiudi"}, {"btnStampa", "Stampa"}}) {
            auto* button = w->findChild<QPushButton*>(QString::fromLatin1(name));
            QCOMPARE(button->text(), QString::fromLatin1(text));
            QCOMPARE(button->font().family(), QStringLiteral("Verdana"));
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        }
        auto* find = w->findChild<QLineEdit*>(QStringLiteral("txtTrova"));
        QCOMPARE(find->font().family(), QStringLiteral("Verdana"));
        QVERIFY(find->font().bold());
        // The Tab order is compared among the named widgets only.
        QCOMPARE(tabOrderOf(w.get(), tabOrder), tabOrder);
    }

    void linesAreCourierItemsWiderThanTheList()
    {
        writeExpiredMembers({QStringLiteral("Rossi Anna")});
        TfrmTessereScadute w;
        w.show();
        QCOMPARE(ui<QListView>(w, "lstRecords")->model()->rowCount(), 1);
        const QModelIndex item = ui<QListView>(w, "lstRecords")->model()->index(0, 0);
        const QFont font = item.data(Qt::FontRole).value<QFont>();
        QCOMPARE(font.family(), QStringLiteral("Courier New"));
        QCOMPARE(font.pointSize(), 12);
        // Opaque black: alpha FF and red, green and blue all zero.
        QCOMPARE(item.data(Qt::ForegroundRole).value<QBrush>().color().rgba(), 0xFF000000u);
        // A size hint 1600 wide makes each line wider than the list, so the horizontal scroll bar
        // gets a range once the window is exposed. QTRY_VERIFY waits until the layout reaches it.
        QCOMPARE(item.data(Qt::SizeHintRole).toSize().width(), 1600);
        QVERIFY(ui<QListView>(w, "lstRecords")->uniformItemSizes());
        QCOMPARE(ui<QListView>(w, "lstRecords")->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(ui<QListView>(w, "lstRecords")->horizontalScrollBar()->maximum() > 0);
    }

    void findWalksThroughTheLinesAndWraps()
    {
        // Written out of order; the list sorts them to Bianchi, Rossi and Verdi in rows 0 to 2.
        writeExpiredMembers({QStringLiteral("Verdi Carla"), QStringLiteral("Bianchi Luca"), QStringLiteral("Rossi Anna")});
        MessageRecorder messages;
        TfrmTessereScadute w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The find field holds focus when the window opens, and no line is selected.
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtTrova"));
        QCOMPARE(selectedRow(ui<QListView>(w, "lstRecords")), -1);

        // Every member line holds "  Tel. ".
        QTest::keyClicks(ui<QLineEdit>(w, "txtTrova"), QStringLiteral("tel."));
        QList<int> walk;
        // Four presses of the same text walk rows 0, 1 and 2 and wrap to 0.
        for (int press = 0; press < 4; ++press) {
            ui<QPushButton>(w, "btnTrova")->click();
            walk.append(selectedRow(ui<QListView>(w, "lstRecords")));
        }
        QCOMPARE(walk, (QList<int>{0, 1, 2, 0}));

        // A changed text starts again from the first line, whichever is
        // selected ("a" is on every line).
        ui<QListView>(w, "lstRecords")->setCurrentIndex(ui<QListView>(w, "lstRecords")->model()->index(1, 0));
        ui<QLineEdit>(w, "txtTrova")->setText(QStringLiteral("A"));
        ui<QPushButton>(w, "btnTrova")->click();
        QCOMPARE(selectedRow(ui<QListView>(w, "lstRecords")), 0);
        // The same text again steps from row 0 to row 1.
        ui<QPushButton>(w, "btnTrova")->click();
        QCOMPARE(selectedRow(ui<QListView>(w, "lstRecords")), 1);
        ui<QLineEdit>(w, "txtTrova")->setText(QStringLiteral("verdi"));
        // A new text restarts from row 0 and finds Verdi at row 2.
        ui<QPushButton>(w, "btnTrova")->click();
        QCOMPARE(selectedRow(ui<QListView>(w, "lstRecords")), 2);

        // A text no line holds moves nothing and says nothing.
        ui<QLineEdit>(w, "txtTrova")->setText(QStringLiteral("nessuno"));
        ui<QPushButton>(w, "btnTrova")->click();
        QCOMPARE(selectedRow(ui<QListView>(w, "lstRecords")), 2);
        QVERIFY(messages.shown.isEmpty());

        // Enter in the find field moves to the find command; Enter there runs it.
        ui<QLineEdit>(w, "txtTrova")->setText(QStringLiteral("bianchi"));
        ui<QLineEdit>(w, "txtTrova")->setFocus();
        QTest::keyClick(ui<QLineEdit>(w, "txtTrova"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ui<QPushButton>(w, "btnTrova"));
        // Enter only moved focus to btnTrova, so the selection is still row 2. Enter on the button
        // then runs the search and finds Bianchi at row 0.
        QCOMPARE(selectedRow(ui<QListView>(w, "lstRecords")), 2);
        QTest::keyClick(ui<QPushButton>(w, "btnTrova"), Qt::Key_Return);
        QCOMPARE(selectedRow(ui<QListView>(w, "lstRecords")), 0);

        // Enter in the list presses no button: it does what a double-click
        // on the selected line does, and the list closes.
        ui<QListView>(w, "lstRecords")->setFocus();
        QTest::keyClick(ui<QListView>(w, "lstRecords"), Qt::Key_Return);
        QVERIFY(!w.isVisible());
        QVERIFY(messages.shown.isEmpty());
    }

    void findInAnEmptyList()
    {
        MessageRecorder messages;
        TfrmCertScaduti w;
        w.show();
        // No archive was written, so the list is empty.
        QCOMPARE(ui<QListView>(w, "lstRecords")->model()->rowCount(), 0);
        ui<QLineEdit>(w, "txtTrova")->setText(QStringLiteral("rossi"));
        ui<QPushButton>(w, "btnTrova")->click();
        // Unlike a text with no match, Trova on an empty list shows one plain message.
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Plain);
        QCOMPARE(messages.lastText(), QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        // A missing archive is created empty.
        QVERIFY(QFile::exists(memberArchivePath()));
        QCOMPARE(QFileInfo(memberArchivePath()).size(), 0);
    }

    void doubleClickWithoutASelectedLineOnlyCloses()
    {
        writeExpiredMembers({QStringLiteral("Rossi Anna")});
        int loaded = 0;
        TfrmCertScaduti w;
        w.setOnLoadMember([&](const TSchedaIscritto&, qint64) { ++loaded; });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(selectedRow(ui<QListView>(w, "lstRecords")), -1);
        // A double-click below the lines finds no selected line to load.
        doubleClickBelowTheLines(ui<QListView>(w, "lstRecords"));
        QVERIFY(!w.isVisible());
        // The load callback is never called, and closing empties the list.
        QCOMPARE(loaded, 0);
        QCOMPARE(ui<QListView>(w, "lstRecords")->model()->rowCount(), 0);
    }

    // "Stampa" prints the list under the window's title, with the date line.
    void printTitlesPerWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("document");
        QTest::newRow("member search") << "frmTrovaTiratori"
                                       << "Riepilogo schede iscritti"
                                       << "Riepilogo dati";
        QTest::newRow("lesson search") << "frmTrovaLezioni"
                                       << "Riepilogo lezioni programmate"
                                       << "Riepilogo dati";
        QTest::newRow("lessons to confirm") << "frmDaConfermare"
                                            << "Lezioni da confermare per Yoga"
                                            << "Riepilogo lezioni da confermare";
        QTest::newRow("expired certificates") << "frmCertScaduti"
                                              << "Riepilogo certificati medici scaduti"
                                              << "Riepilogo dati";
        QTest::newRow("expired cards") << "frmTessereScadute"
                                       << "Riepilogo tessere scadute"
                                       << "Riepilogo dati";
    }
    void printTitlesPerWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(QString, document);
        writeExpiredMembers({QStringLiteral("Verdi Carla"), QStringLiteral("Bianchi Luca")});
        // This clock adds a time of day, which the date line prints as 18:30:05.
        FixedClock clock(QDateTime(kToday, QTime(18, 30, 5)));
        MessageRecorder messages;
        const QString pdf = m_folder->path(QStringLiteral("lista.pdf"));
        PrintAnswer printer(pdf);
        std::unique_ptr<QDialog> w = makeWindow(window);
        // The lessons-to-confirm window takes its title from the course name.
        if (auto* toConfirm = dynamic_cast<TfrmDaConfermare*>(w.get()))
            toConfirm->setCourseName(QStringLiteral("Yoga"));
        w->show();
        // The lines are read from the list before printing, as they should appear on the page.
        const QStringList lines = shownLines(w->findChild<QListView*>(QStringLiteral("lstRecords")));
        w->findChild<QPushButton*>(QStringLiteral("btnStampa"))->click();

        QCOMPARE(printer.documents, QStringList{document});
        QVERIFY(messages.shown.isEmpty());
        const QList<PdfPage> pages = readPdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        QStringList expected = {title};
        for (const QString& line : lines)
            expected.append(line.simplified());
        expected.append(QStringLiteral("Stampa eseguita in data 15/06/2025 alle ore 18:30:05"));
        // One page holds the title, each line and the date line, joined by single blanks.
        QCOMPARE(pages[0].text(), expected.join(QLatin1Char(' ')));
        // Printing leaves the window open.
        QVERIFY(w->isVisible());
    }

    // "Stampa" lies where "Cerca" was: the second click of a double-click on
    // "Cerca" falls on it once the search has run, and prints nothing. A
    // click there after the platform's double-click interval prints.
    void aDoubleClickOnCercaDoesNotPrint_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("member search") << "frmTrovaTiratori";
        QTest::newRow("lesson search") << "frmTrovaLezioni";
    }
    void aDoubleClickOnCercaDoesNotPrint()
    {
        QFETCH(QString, window);
        writeExpiredMembers({QStringLiteral("Rossi Anna")});
        MessageRecorder messages;
        PrintAnswer printer(m_folder->path(QStringLiteral("lista.pdf")));
        std::unique_ptr<QDialog> w = makeWindow(window);
        // The lesson search is pointed at a course file inside the temporary folder.
        if (auto* lessons = dynamic_cast<TfrmTrovaLezioni*>(w.get()))
            lessons->setCourseFile(m_folder->path(QStringLiteral("Yoga.gym")));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto* cerca = w->findChild<QPushButton*>(QStringLiteral("btnCerca"));
        auto* stampa = w->findChild<QPushButton*>(QStringLiteral("btnStampa"));
        // The centre of Cerca in window coordinates; after the search, Stampa is checked to lie at
        // the same point.
        const QPoint at = cerca->mapTo(w.get(), cerca->rect().center());

        // Both clicks go through the platform, which makes the second a double-click.
        QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, at);
        // The first click ran the search, which shows panContainer.
        QVERIFY(w->findChild<QWidget*>(QStringLiteral("panContainer"))->isVisible());
        QCOMPARE(w->childAt(at), stampa);
        // The second click landed on Stampa but printed nothing.
        QCOMPARE(printer.documents, QStringList());
        QVERIFY(w->isVisible());

        // A single click delayed by the full double-click interval is not paired with the earlier
        // one, so Stampa prints.
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at,
                          QGuiApplication::styleHints()->mouseDoubleClickInterval());
        QCOMPARE(printer.documents, QStringList{QStringLiteral("Riepilogo dati")});
        QVERIFY(messages.shown.isEmpty());
    }

    void printCancelledOrFailed()
    {
        writeExpiredMembers({QStringLiteral("Rossi Anna")});
        MessageRecorder messages;
        TfrmTessereScadute w;
        w.show();
        {
            // Cancelling the print dialog prints nothing and says nothing.
            PrintAnswer cancel{QString()};
            ui<QPushButton>(w, "btnStampa")->click();
            // A PrintAnswer with an empty path cancels the dialog, which was still asked for one
            // document.
            QCOMPARE(cancel.documents.size(), 1);
            QVERIFY(messages.shown.isEmpty());
        }
        {
            // A file that cannot be written is an error of the printer.
            PrintAnswer broken(m_folder->path(QStringLiteral("nessuna/cartella/lista.pdf")));
            // A path under folders that do not exist cannot be written, so the print ends with the
            // printer error.
            ui<QPushButton>(w, "btnStampa")->click();
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.lastKind(), MessageKind::Error);
            QCOMPARE(messages.lastText(), kPrintFailedCheckPrinter);
        }
        // Neither outcome closes the window.
        QVERIFY(w.isVisible());
    }

    // "Annulla" in the progress of a long print leaves an earlier file with
    // the same name as it was.
    void cancelledPrintLeavesTheOldFile()
    {
        QStringList names;
        // 300 members, with three-digit zero-padded names, give enough lines for the print to
        // reach a third page.
        for (int i = 0; i < 300; ++i)
            names.append(QStringLiteral("Socio %1").arg(i, 3, 10, QLatin1Char('0')));
        writeExpiredMembers(names);
        const QString pdf = m_folder->path(QStringLiteral("lista.pdf"));
        {
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // The content of an earlier print under the same name, compared byte for byte
            // afterwards.
            old.write("stampa di ieri");
        }
        MessageRecorder messages;
        PrintAnswer printer(pdf);
        QList<int> pagesDone;
        // Records each page done and returns false once 3 pages are done, which cancels the print.
        setPrintProgressHandler([&](int done, int) {
            pagesDone.append(done);
            return done < 3;
        });
        TfrmTessereScadute w;
        w.show();
        ui<QPushButton>(w, "btnStampa")->click();
        // Cleared at once, since the handler refers to locals of this test.
        setPrintProgressHandler({});
        QCOMPARE(pagesDone, (QList<int>{1, 2, 3}));
        QVERIFY(messages.shown.isEmpty());
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("stampa di ieri"));
        // Besides the old PDF, no other file holding 'lista', hidden ones included, is left in the
        // folder.
        QCOMPARE(QDir(m_folder->dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("lista")),
                 QStringList{QStringLiteral("lista.pdf")});
    }

    void closeEmptiesTheList()
    {
        writeExpiredMembers({QStringLiteral("Rossi Anna")});
        TfrmTessereScadute w;
        w.show();
        QCOMPARE(ui<QListView>(w, "lstRecords")->model()->rowCount(), 1);
        ui<QPushButton>(w, "btnChiudi")->click();
        QVERIFY(!w.isVisible());
        // Chiudi rejects the dialog, and its list is emptied.
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QCOMPARE(ui<QListView>(w, "lstRecords")->model()->rowCount(), 0);
    }
};

// QTEST_MAIN builds a QApplication, which the windows need.
QTEST_MAIN(TestResultLists)
#include "tst_result_lists.moc"
