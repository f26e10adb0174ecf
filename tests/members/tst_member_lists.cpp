/*
 * Drives the members card and the lists it opens, checking what each list shows and what a chosen
 * line loads back into the card. Each case starts a fresh WindowSetFixture dated kToday and opens
 * the card. It writes the member archive with writeMembers, presses a card command, and works the
 * dialog that opens through whenOpened. The expiry lists and the search window are compared by the
 * names at the head of their lines, so namesIn's cut at the first double space is the shared
 * reading rule. A double-click on a line closes the list and fills the card with that record, its
 * position and its photo.
 */
#include "MemberTestSupport.h"
#include "support/WindowControls.h"

#include "app/WindowSet.h"
#include "lists/ListLines.h"
#include "members/CertScaduti.h"
#include "members/TessereScadute.h"
#include "members/Tiratori.h"
#include "members/TrovaTiratori.h"
#include "support/ResultLists.h"
#include "support/TestSeams.h"
#include "support/WindowSetFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <functional>
#include <memory>

using namespace members_test;

namespace {

// The fixed day every expiry list is measured against: with it, 14/06/2025 counts as past, while
// 15/06/2025 and later do not, as expiryLists shows.
const QDate kToday(2025, 6, 15);
// The message the search must show when the archive cannot be opened; the escape pairs are
// compared exactly as they stand.
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// Builds one archive record. Tessera takes the name's first letter and Note reads "note di " plus
// the name, so a loaded card can be matched to the record it came from; the two expiry dates are
// the fields the cases vary.
TSchedaIscritto person(const QString& name, const QString& certificate, const QString& card)
{
    TSchedaIscritto m;
    m.Nominativo = name;
    m.Cellulare = QStringLiteral("3331234567");
    m.CodiceFiscale = QStringLiteral("RSSMRA80A01H501U");
    m.Sport = QStringLiteral("Nuoto");
    m.TelCasa = QStringLiteral("061234");
    m.Tessera = QStringLiteral("T-") + name.left(1);
    m.Quota = QStringLiteral("35,00");
    m.ScadenzaCertificato = certificate;
    m.ScadenzaTessera = card;
    m.Note = QStringLiteral("note di ") + name;
    return m;
}

// Truncate makes each case replace the whole archive. Records are written in the given order, so
// record 1 is the first element, and that order is what positions and photo numbers refer to.
void writeMembers(const QList<TSchedaIscritto>& members)
{
    QFile file(memberArchivePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const TSchedaIscritto& m : members)
        file.write(m.toBytes());
}

// The names at the head of the lines of a list.
QStringList namesIn(const QListView* list)
{
    QStringList names;
    // If a line has no double space, indexOf gives -1 and left(-1) keeps the whole line.
    for (const QString& line : shownLines(list))
        names.append(line.left(line.indexOf(QLatin1String("  "))));
    return names;
}

}  // namespace

class TestMemberLists : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSetFixture> m_program;
    // The members card, taken fresh in each init; whenOpened clicks its commands.
    TfrmTiratori* card = nullptr;

    // Clicks a command on the card and runs operate on the Dialog it opens; all checks on a list
    // go inside operate, where the dialog is reachable.
    template <typename Dialog>
    void whenOpened(QAbstractButton* command, const std::function<void(Dialog*)>& operate)
    {
        operateDialog<Dialog>(card, command, operate);
    }

    // Fills every given filter field and then presses btnCerca once, so the search runs on all of
    // them together; an empty list searches with the fields as they stood.
    void search(TfrmTrovaTiratori* w, const QList<QPair<QLineEdit*, QString>>& typed)
    {
        for (const auto& [field, text] : typed)
            field->setText(text);
        QTest::mouseClick(ui<QPushButton>(w, "btnCerca"), Qt::LeftButton);
    }

private Q_SLOTS:
    void init()
    {
        // A new fixture per case keeps archives and windows from carrying over between cases; the
        // card must be open before any of its commands is clicked.
        m_program = std::make_unique<WindowSetFixture>(kToday);
        card = frmTiratori();
        QVERIFY(WindowSetFixture::open(card));
    }

    void cleanup()
    {
        // Releases the fixture made by init, so each case owns exactly one.
        m_program.reset();
    }

    // Both expiry commands share one check; the label column is the text every line must carry,
    // which tells the certificate list from the card-fee list.
    void expiryLists_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("label");
        QTest::newRow("certificates") << "cmdScadCert" << QStringList{QStringLiteral("Anna"), QStringLiteral("Elena")}
                                      << "  Scad. certificato: ";
        QTest::newRow("cards") << "cmdScadute" << QStringList{QStringLiteral("Bruno"), QStringLiteral("Elena")}
                               << "  Quota: € ";
    }
    void expiryLists()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, listed);
        QFETCH(QString, label);
        // Against kToday, Elena's dates are over a year past, and Anna's certificate and Bruno's
        // card end the day before, so each is listed. Carla ends on the day itself and Dario the
        // day after, and neither is listed. Names come back sorted, Anna before Elena, though
        // Elena is written first.
        writeMembers({
            person(QStringLiteral("Elena"), QStringLiteral("01/01/2024"), QStringLiteral("01/01/2024")),
            person(QStringLiteral("Anna"), QStringLiteral("14/06/2025"), QStringLiteral("31/12/2025")),
            person(QStringLiteral("Bruno"), QStringLiteral("31/12/2025"), QStringLiteral("14/06/2025")),
            person(QStringLiteral("Carla"), QStringLiteral("15/06/2025"), QStringLiteral("15/06/2025")),
            person(QStringLiteral("Dario"), QStringLiteral("16/06/2025"), QStringLiteral("16/06/2025")),
        });
        auto* button = card->findChild<QAbstractButton*>(command);
        whenOpened<QDialog>(button, [&](QDialog* w) {
            auto* list = w->findChild<QListView*>(QStringLiteral("lstRecords"));
            QCOMPARE(namesIn(list), listed);
            for (const QString& line : shownLines(list))
                QVERIFY2(line.contains(label), qPrintable(line));
            // Every date read: the list is the whole archive, and no line says otherwise.
            auto* left = w->findChild<QLabel*>(QStringLiteral("lblEscluse"));
            QVERIFY(left);
            QVERIFY(!left->isVisible());
            // Once the list opens, the focus must be on its find field.
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtTrova"));
            w->close();
        });
    }

    // Each row spoils only the third member's date, in the list under test: empty text, words, or
    // a day the calendar lacks.
    void expiryListsPassOverDatesThatDoNotRead_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("third");  // the third member's expiry date
        QTest::newRow("certificates, empty") << "cmdScadCert"
                                             << "";
        QTest::newRow("certificates, no such day") << "cmdScadCert"
                                                   << "31/02/2020";
        QTest::newRow("cards, words") << "cmdScadute"
                                      << "giugno";
        QTest::newRow("cards, no such day") << "cmdScadute"
                                            << "31/02/2020";
    }
    void expiryListsPassOverDatesThatDoNotRead()
    {
        QFETCH(QString, command);
        QFETCH(QString, third);
        MessageRecorder messages;
        // Which field the row spoils depends on the command. expiring puts the tested date in the
        // matching field and a date after kToday in the other.
        const bool certificates = command == QLatin1String("cmdScadCert");
        const QString future = QStringLiteral("31/12/2026");
        const auto expiring = [&](const QString& name, const QString& date) {
            return certificates ? person(name, date, future) : person(name, future, date);
        };
        writeMembers({
            expiring(QStringLiteral("Zeno"), QStringLiteral("01/01/2025")),
            expiring(QStringLiteral("Anna"), QStringLiteral("01/01/2025")),
            expiring(QStringLiteral("Bruno"), third),
            expiring(QStringLiteral("Carla"), QStringLiteral("01/01/2025")),
        });
        // Bruno, whose date does not read, is left out with no message, and the rest come sorted
        // though Zeno is written first. lblEscluse shows only in this case and counts both the
        // listed records and the skipped one.
        whenOpened<QDialog>(card->findChild<QAbstractButton*>(command), [&](QDialog* w) {
            QCOMPARE(namesIn(w->findChild<QListView*>(QStringLiteral("lstRecords"))),
                     (QStringList{QStringLiteral("Anna"), QStringLiteral("Carla"), QStringLiteral("Zeno")}));
            auto* left = w->findChild<QLabel*>(QStringLiteral("lblEscluse"));
            QVERIFY(left);
            QVERIFY(left->isVisible());
            QCOMPARE(left->text(),
                     QStringLiteral("Il presente riepilogo contiene 3 schede (1 scheda con data non leggibile esclusa)"));
            w->close();
        });
        QVERIFY(messages.shown.isEmpty());
    }

    void expiredMemberLoadsIntoTheCard()
    {
        writeMembers({
            person(QStringLiteral("Anna"), QStringLiteral("31/12/2025"), QStringLiteral("01/06/2025")),
            person(QStringLiteral("Bruno"), QStringLiteral("31/12/2025"), QStringLiteral("02/06/2025")),
        });
        putPhotoFile(2, filled(Qt::green));
        whenOpened<TfrmTessereScadute>(ui<QToolButton>(card, "cmdScadute"), [&](TfrmTessereScadute* w) {
            doubleClickLine(ui<QListView>(w, "lstRecords"), 1);
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(ui<QLineEdit>(card, "txtTiratore")->text(), QStringLiteral("Bruno"));
        QCOMPARE(ui<QLineEdit>(card, "txtNote")->text(), QStringLiteral("note di Bruno"));
        QCOMPARE(ui<QLineEdit>(card, "txtFineTes")->text(), QStringLiteral("02/06/2025"));
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QStringLiteral("2"));
        QVERIFY(similar(ui<PictureBox>(card, "imgFoto")->bitmap(), filled(Qt::green)));
    }

    void searchOpensOnTheFilters()
    {
        // The search opens on its filter panel, with the results panel and the wait label hidden
        // and lblMemory reading "tiratori"; only the first field's frame shows.
        whenOpened<TfrmTrovaTiratori>(ui<QToolButton>(card, "cmdTrova"), [&](TfrmTrovaTiratori* w) {
            QCOMPARE(ui<QLabel>(w, "lblMemory")->text(), QStringLiteral("tiratori"));
            QVERIFY(ui<QWidget>(w, "panAvvio")->isVisible());
            QVERIFY(!ui<QWidget>(w, "panContainer")->isVisible());
            QVERIFY(!ui<QLabel>(w, "lblAttendere")->isVisible());
            QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtTiratore"));
            QVERIFY(ui<QFrame>(w, "effCampo01")->isVisible());
            QVERIFY(!ui<QFrame>(w, "effCampo02")->isVisible());
            ui<QPushButton>(w, "btnAnnulla")->click();
            QVERIFY(!w->isVisible());
        });
    }

    void enterWalksTheFiltersWithTheirFrames()
    {
        // Built directly rather than from the card so its ten fields can be walked. Focus and key
        // clicks reach it only after it is the active window, hence the wait.
        TfrmTrovaTiratori w(card);
        w.show();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }));
        const auto fields = w.filterFields();
        // Return does not follow the frame numbers: the i-th field lights the i-th name in frames,
        // so fields and frames are paired by their place in these two lists.
        const QStringList order = QStringLiteral("txtTiratore txtDataNasc txtCittadinanza txtLuogoNasc txtCodFisc "
                                                 "txtCel txtTessera txtArmi txtEnte txtNote")
                                      .split(QLatin1Char(' '));
        const QStringList frames = QStringLiteral("effCampo01 effCampo02 effCampo09 effCampo10 effCampo05 "
                                                  "effCampo06 effCampo07 effCampo08 effCampo03 effCampo04")
                                       .split(QLatin1Char(' '));
        for (int i = 0; i < order.size(); ++i) {
            QCOMPARE(QApplication::focusWidget()->objectName(), order.at(i));
            QCOMPARE(fields[i]->objectName(), order.at(i));
            for (int j = 0; j < frames.size(); ++j)
                QCOMPARE(w.findChild<QWidget*>(frames.at(j))->isVisible(), i == j);
            // Return on the last field wraps to the first, as the check after the loop confirms.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtTiratore"));
    }

    void searchListsTheMatchingMembers()
    {
        writeMembers({
            person(QStringLiteral("Rossi Anna"), QStringLiteral("01/01/2026"), QStringLiteral("01/01/2026")),
            person(QStringLiteral("Bianchi Luca"), QStringLiteral("01/01/2026"), QStringLiteral("01/01/2026")),
            person(QStringLiteral("Grossi Ugo"), QStringLiteral("01/01/2026"), QStringLiteral("01/01/2026")),
        });
        whenOpened<TfrmTrovaTiratori>(ui<QToolButton>(card, "cmdTrova"), [&](TfrmTrovaTiratori* w) {
            // "ROSS" matches Rossi Anna and Grossi Ugo whatever the case and wherever it stands in
            // the name, but not Bianchi Luca; "nuoto" matches the Sport that every record carries.
            search(w, {{ui<QLineEdit>(w, "txtTiratore"), QStringLiteral("ROSS")}, {ui<QLineEdit>(w, "txtEnte"), QStringLiteral("nuoto")}});
            // lblConta is not the number of results. It reads 0 with three results in
            // searchWithoutFiltersListsEveryone, and here its 2 matches the two filled filters.
            QCOMPARE(ui<QLabel>(w, "lblConta")->text(), QStringLiteral("2"));
            QCOMPARE(namesIn(ui<QListView>(w, "lstRecords")), (QStringList{QStringLiteral("Grossi Ugo"), QStringLiteral("Rossi Anna")}));
            QCOMPARE(ui<QLabel>(w, "lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene 2 schede"));
            QVERIFY(ui<QWidget>(w, "panContainer")->isVisible());
            QVERIFY(!ui<QWidget>(w, "panAvvio")->isVisible());
            QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtTrova"));
            ui<QPushButton>(w, "btnChiudi")->click();
        });
    }

    // A filter of blanks counts as no filter: the search lists the whole archive, and an empty
    // archive still shows the count line with 0.
    void searchWithoutFiltersListsEveryone_data()
    {
        QTest::addColumn<int>("members");
        QTest::addColumn<QString>("count");
        QTest::newRow("three") << 3 << "Il presente riepilogo contiene 3 schede";
        QTest::newRow("empty archive") << 0 << "Il presente riepilogo contiene 0 schede";
    }
    void searchWithoutFiltersListsEveryone()
    {
        QFETCH(int, members);
        QFETCH(QString, count);
        QList<TSchedaIscritto> all;
        // Three records, "verdi" in lower case, come back as Bianchi, Rossi, verdi; mid(0,
        // members) keeps none of them for the empty row.
        for (const char* name : {"verdi", "Bianchi", "Rossi"})
            all.append(person(QString::fromLatin1(name), QString(), QString()));
        writeMembers(all.mid(0, members));
        whenOpened<TfrmTrovaTiratori>(ui<QToolButton>(card, "cmdTrova"), [&](TfrmTrovaTiratori* w) {
            search(w, {{ui<QLineEdit>(w, "txtNote"), QStringLiteral("   ")}});
            QCOMPARE(ui<QLabel>(w, "lblConta")->text(), QStringLiteral("0"));
            QCOMPARE(ui<QLabel>(w, "lblTrovate")->text(), count);
            QCOMPARE(namesIn(ui<QListView>(w, "lstRecords")), QStringList({QStringLiteral("Bianchi"), QStringLiteral("Rossi"), QStringLiteral("verdi")}).mid(0, members == 0 ? 0 : 3));
            ui<QPushButton>(w, "btnChiudi")->click();
        });
    }

    void searchThatCannotReadTheArchiveStaysOnTheFilters()
    {
        MessageRecorder messages;
        // A folder at the archive's path makes the archive file impossible to open as a file, so
        // the search meets its read failure.
        QVERIFY(QDir().mkpath(memberArchivePath()));
        whenOpened<TfrmTrovaTiratori>(ui<QToolButton>(card, "cmdTrova"), [&](TfrmTrovaTiratori* w) {
            search(w, {{ui<QLineEdit>(w, "txtTiratore"), QStringLiteral("rossi")}});
            // Exactly one plain message with kAccess, and the window stays on the filter panel
            // with the wait label still showing.
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.lastKind(), MessageKind::Plain);
            QCOMPARE(messages.lastText(), kAccess);
            QVERIFY(ui<QWidget>(w, "panAvvio")->isVisible());
            QVERIFY(ui<QLabel>(w, "lblAttendere")->isVisible());
            QVERIFY(!ui<QWidget>(w, "panContainer")->isVisible());
            ui<QPushButton>(w, "btnAnnulla")->click();
        });
    }

    void chosenMemberLoadsWithPositionAndPhoto()
    {
        // Two members give the same line: the card ends on the later one.
        TSchedaIscritto twin = person(QStringLiteral("Rossi Anna"), QString(), QStringLiteral("01/01/2026"));
        TSchedaIscritto laterTwin = twin;
        laterTwin.Note = QStringLiteral("la seconda");
        writeMembers({person(QStringLiteral("Bianchi Luca"), QString(), QString()), twin, laterTwin});
        // The photo goes under number 3, the later twin's place, so it shows only if that record
        // is the one loaded.
        putPhotoFile(3, filled(Qt::blue));
        whenOpened<TfrmTrovaTiratori>(ui<QToolButton>(card, "cmdTrova"), [&](TfrmTrovaTiratori* w) {
            search(w, {{ui<QLineEdit>(w, "txtTiratore"), QStringLiteral("rossi")}});
            QCOMPARE(shownLines(ui<QListView>(w, "lstRecords")).size(), 2);
            doubleClickLine(ui<QListView>(w, "lstRecords"), 0);
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(ui<QLineEdit>(card, "txtTiratore")->text(), QStringLiteral("Rossi Anna"));
        QCOMPARE(ui<QLineEdit>(card, "txtNote")->text(), QStringLiteral("la seconda"));
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QStringLiteral("3"));
        QVERIFY(similar(ui<PictureBox>(card, "imgFoto")->bitmap(), filled(Qt::blue)));
    }

    void unknownModeActsOnNothing()
    {
        writeMembers({person(QStringLiteral("Rossi Anna"), QString(), QString())});
        int acted = 0;
        TfrmTrovaTiratori w(card);
        // A mode the window does not know: after the search and a double-click, neither the load
        // callback nor the import callback runs, yet the window still closes.
        ui<QLabel>(w, "lblMemory")->setText(QStringLiteral("altro"));
        w.setOnLoadMember([&](const TSchedaIscritto&, qint64) { ++acted; });
        w.setOnImportParticipant([&](const TSchedaIscritto&) { ++acted; });
        w.show();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }));
        // With no fields to fill, search only presses btnCerca.
        search(&w, {});
        doubleClickLine(ui<QListView>(w, "lstRecords"), 0);
        QVERIFY(!w.isVisible());
        QCOMPARE(acted, 0);
    }
};

QTEST_MAIN(TestMemberLists)
#include "tst_member_lists.moc"
