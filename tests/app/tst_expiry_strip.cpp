/*
 * Tests the launcher's expiry strip, the four counts of expired and expiring medical certificates
 * and membership cards. Each test gets its own program fixture dated kToday, writes a member
 * archive of whole records, and opens the launcher. It then waits for the strip to finish counting
 * and reads each line as the strip shows it, joining its visible labels and buttons. The first
 * test covers the strip's texts for several archive states, and the second covers the list each
 * count opens. The last two follow a listed member into the member card, and one of them saves a
 * renewed date and waits for the strip to count again.
 */
#include "app/Avvio.h"
#include "app/ExpiryStrip.h"
#include "app/WindowSet.h"
#include "members/CertScaduti.h"
#include "members/MemberFiles.h"
#include "members/TessereScadute.h"
#include "members/Tiratori.h"
#include "storage/SchedaIscritto.h"
#include "support/ResultLists.h"
#include "support/TestSeams.h"
#include "support/WindowControls.h"
#include "support/WindowSetFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Thirty days on from this today is 29 February.
const QDate kToday(2024, 1, 30);

// A member with every field that Save requires filled, so the two expiry dates are all that sets
// members apart for the strip. The card number is built from the name so that no two members share
// one.
TSchedaIscritto member(const QString& name, const QString& certificate, const QString& card)
{
    TSchedaIscritto m;
    m.Nominativo = name;
    m.Cellulare = QStringLiteral("3331234567");
    m.Sport = QStringLiteral("Nuoto");
    m.Tessera = QStringLiteral("T-") + name;
    m.Quota = QStringLiteral("35,00");
    m.RilascioTessera = QStringLiteral("01/01/2023");
    m.ScadenzaCertificato = certificate;
    m.ScadenzaTessera = card;
    return m;
}

// Truncate makes each call replace the whole archive, so writeMembers({}) leaves a file that
// exists but holds no record. The "empty" row needs that, as distinct from the "missing" row.
// Records are the fixed-size bytes of toBytes laid end to end in list order, which is the order
// the lists are expected to show.
void writeMembers(const QList<TSchedaIscritto>& members)
{
    QFile file(memberArchivePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const TSchedaIscritto& m : members)
        file.write(m.toBytes());
}

// Each certificate and card is expired, expiring within the thirty days, or
// later; Dario's dates do not read. Certificates: 2 expired, 3 expiring;
// cards: 3 expired, 4 expiring.
void writeDesk()
{
    // Today is 30/01/2024 and the limit is 29/02/2024. A date before today counts as expired, and
    // a date from today up to the limit counts as expiring. So Bruno's certificate of 30/01 and
    // Ivo's card of 30/01 are expiring, not expired. Carla's 29/02 certificate and Anna's 29/02
    // card are counted, while Elena's certificate and Bruno's card of 01/03 are not. Dario's empty
    // certificate and his 31/02 card fall in no count.
    writeMembers({
        member(QStringLiteral("Anna"), QStringLiteral("29/01/2024"), QStringLiteral("29/02/2024")),
        member(QStringLiteral("Bruno"), QStringLiteral("30/01/2024"), QStringLiteral("01/03/2024")),
        member(QStringLiteral("Carla"), QStringLiteral("29/02/2024"), QStringLiteral("01/01/2023")),
        member(QStringLiteral("Dario"), QString(), QStringLiteral("31/02/2024")),
        member(QStringLiteral("Elena"), QStringLiteral("01/03/2024"), QStringLiteral("31/12/2030")),
        member(QStringLiteral("Fabio"), QStringLiteral("10/10/2020"), QStringLiteral("15/02/2024")),
        member(QStringLiteral("Gina"), QStringLiteral("05/02/2024"), QStringLiteral("10/02/2024")),
        member(QStringLiteral("Hugo"), QStringLiteral("31/12/2030"), QStringLiteral("20/01/2024")),
        member(QStringLiteral("Ivo"), QStringLiteral("31/12/2030"), QStringLiteral("30/01/2024")),
        member(QStringLiteral("Luca"), QStringLiteral("31/12/2030"), QStringLiteral("29/01/2024")),
    });
}

// The names at the head of the lines of a list.
QStringList namesIn(const QListView* list)
{
    // Each line is cut where its first double blank begins. A line with no double blank gives
    // indexOf -1, and left(-1) keeps the whole line.
    QStringList names;
    for (const QString& line : shownLines(list))
        names.append(line.left(line.indexOf(QLatin1String("  "))));
    return names;
}

}  // namespace

// init builds a new fixture for every test and cleanup drops it, so no window, archive or count
// carries over from one test to the next.
class TestExpiryStrip : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSetFixture> m_program;

    // The strip is looked up on the launcher by object name at each call, so it always belongs to
    // the current fixture's launcher.
    static ExpiryStrip* strip() { return ui<ExpiryStrip>(frmAvvio(), "panScadenze"); }

    // The launcher on screen, once its counts are ready.
    static void openLauncher()
    {
        QVERIFY(WindowSetFixture::open(frmAvvio()));
        // The counts are made after the launcher shows, so reading the strip before counting()
        // turns false would find it unfinished. QTRY_VERIFY runs the event loop until it does.
        QTRY_VERIFY(!strip()->counting());
    }

    // A line of the strip as it reads: its visible parts, one blank apart.
    static QString line(std::initializer_list<const char*> parts)
    {
        QStringList shown;
        for (const char* name : parts) {
            // Hidden parts are skipped. When the archive cannot be read and no part shows, the
            // line comes out as an empty string, which the unreadable row expects.
            auto* part = ui<QWidget>(strip(), name);
            if (!part->isVisible())
                continue;
            // Every part is either a label or a push button, and the text of whichever it is goes
            // into the line.
            if (auto* label = qobject_cast<QLabel*>(part))
                shown.append(label->text());
            else
                shown.append(qobject_cast<QPushButton*>(part)->text());
        }
        return shown.join(QLatin1Char(' '));
    }
    static QString certificatesLine()
    {
        return line({"lblCertScaduti", "btnCertScaduti", "lblCertInScadenza", "btnCertInScadenza"});
    }
    static QString cardsLine()
    {
        return line({"lblTessereScadute", "btnTessereScadute", "lblTessereInScadenza", "btnTessereInScadenza"});
    }

private Q_SLOTS:
    void init() { m_program = std::make_unique<WindowSetFixture>(kToday); }
    void cleanup() { m_program.reset(); }

    void stripTexts_data()
    {
        QTest::addColumn<QString>("archive");  // "desk", "later", "empty", "missing" or "unreadable"
        QTest::addColumn<QString>("certificates");
        QTest::addColumn<QString>("cards");
        QTest::addColumn<bool>("available");
        QTest::newRow("desk") << "desk"
                              << "Certificati medici scaduti: 2 — in scadenza nei prossimi 30 giorni: 3"
                              << "Tessere scadute: 3 — in scadenza nei prossimi 30 giorni: 4" << true;
        // A count of zero reads "nessuno", in both the expired and the expiring part of a line.
        const QString noCertificates = QStringLiteral("Certificati medici scaduti: nessuno — in scadenza nei prossimi 30 giorni: nessuno");
        const QString noCards = QStringLiteral("Tessere scadute: nessuno — in scadenza nei prossimi 30 giorni: nessuno");
        // Elena's only record falls on 01/03/2024, one day past the limit, so neither of her dates
        // is counted.
        QTest::newRow("nothing due") << "later" << noCertificates << noCards << true;
        QTest::newRow("empty archive") << "empty" << noCertificates << noCards << true;
        QTest::newRow("missing archive") << "missing" << noCertificates << noCards << true;
        // With an unreadable archive both lines show nothing, and only the not-available label is
        // visible.
        QTest::newRow("unreadable archive") << "unreadable" << QString() << QString() << false;
    }
    void stripTexts()
    {
        QFETCH(QString, archive);
        QFETCH(QString, certificates);
        QFETCH(QString, cards);
        QFETCH(bool, available);
        if (archive == QLatin1String("desk"))
            writeDesk();
        else if (archive == QLatin1String("later"))
            writeMembers({member(QStringLiteral("Elena"), QStringLiteral("01/03/2024"), QStringLiteral("01/03/2024"))});
        else if (archive == QLatin1String("empty"))
            writeMembers({});
        else if (archive == QLatin1String("unreadable"))
            QVERIFY(QDir().mkpath(memberArchivePath()));
        MessageRecorder messages;
        openLauncher();
        QCOMPARE(certificatesLine(), certificates);
        QCOMPARE(cardsLine(), cards);
        // The label keeps its wording whether or not it shows. Only its visibility follows the
        // row's availability.
        QCOMPARE(ui<QLabel>(strip(), "lblNonDisponibili")->isVisible(), !available);
        QCOMPARE(ui<QLabel>(strip(), "lblNonDisponibili")->text(), QStringLiteral("Scadenze non disponibili"));
        // A count of none has no list to open.
        for (const char* count : {"btnCertScaduti", "btnCertInScadenza", "btnTessereScadute", "btnTessereInScadenza"}) {
            auto* button = ui<QPushButton>(strip(), count);
            // A button reading "nessuno" must be disabled, and a button with a count must be
            // enabled.
            QCOMPARE(button->isEnabled(), button->text() != QLatin1String("nessuno"));
        }
        // The strip only looks: it says nothing and creates no archive.
        QVERIFY(messages.shown.isEmpty());
        // Only the missing row ends with nothing at the archive path.
        QCOMPARE(QFileInfo::exists(memberArchivePath()), archive != QLatin1String("missing"));
    }

    void countOpensItsList_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("listed");
        // The titles start with a blank, and the expiring ones name the limit date, which is
        // 29/02/2024 for this today. Each row's names are in archive order, as writeDesk traced
        // them.
        QTest::newRow("expired certificates") << "btnCertScaduti"
                                              << " Riepilogo certificati medici scaduti"
                                              << QStringList{QStringLiteral("Anna"), QStringLiteral("Fabio")};
        QTest::newRow("expiring certificates") << "btnCertInScadenza"
                                               << " Certificati in scadenza entro il 29/02/2024"
                                               << QStringList{QStringLiteral("Bruno"), QStringLiteral("Carla"), QStringLiteral("Gina")};
        QTest::newRow("expired cards") << "btnTessereScadute"
                                       << " Riepilogo tessere scadute"
                                       << QStringList{QStringLiteral("Carla"), QStringLiteral("Hugo"), QStringLiteral("Luca")};
        QTest::newRow("expiring cards") << "btnTessereInScadenza"
                                        << " Tessere in scadenza entro il 29/02/2024"
                                        << QStringList{QStringLiteral("Anna"), QStringLiteral("Fabio"), QStringLiteral("Gina"),
                                                       QStringLiteral("Ivo")};
    }
    void countOpensItsList()
    {
        QFETCH(QString, count);
        QFETCH(QString, title);
        QFETCH(QStringList, listed);
        writeDesk();
        openLauncher();
        // Buttons named btnCert... are the certificate counts and the rest are card counts. Each
        // must open its own dialog class and never the other.
        const bool certificates = count.startsWith(QLatin1String("btnCert"));
        operateDialog<QDialog>(frmAvvio(), ui<QPushButton>(strip(), qPrintable(count)), [&](QDialog* w) {
            QCOMPARE(certificates, dynamic_cast<TfrmCertScaduti*>(w) != nullptr);
            QCOMPARE(!certificates, dynamic_cast<TfrmTessereScadute*>(w) != nullptr);
            QCOMPARE(w->windowTitle(), title);
            // Every line must also carry the label of its own kind, so a list of the wrong kind
            // fails even when its names happen to match.
            const QStringList lines = shownLines(ui<QListView>(w, "lstRecords"));
            QCOMPARE(namesIn(ui<QListView>(w, "lstRecords")), listed);
            // The lines of the list's own kind: certificates show the
            // certificate's expiry, cards the fee.
            for (const QString& shown : lines)
                QVERIFY2(shown.contains(certificates ? QLatin1String("Scad. certificato") : QLatin1String("Quota")),
                         qPrintable(shown));
            w->close();
        });
        // Once the list is closed, the launcher must be on screen again.
        QVERIFY(frmAvvio()->isVisible());
    }

    void chosenMemberOpensTheCard()
    {
        writeDesk();
        openLauncher();
        operateDialog<TfrmCertScaduti>(frmAvvio(), ui<QPushButton>(strip(), "btnCertInScadenza"), [&](TfrmCertScaduti* w) {
            doubleClickLine(ui<QListView>(w, "lstRecords"), 1);
            QVERIFY(!w->isVisible());
        });
        TfrmTiratori* card = frmTiratori();
        // The card must be the only visible window, with the launcher hidden while it is open.
        QCOMPARE(visibleWindows(), QList<QWidget*>{card});
        QCOMPARE(ui<QLineEdit>(card, "txtTiratore")->text(), QStringLiteral("Carla"));
        QCOMPARE(ui<QLineEdit>(card, "txtStudio")->text(), QStringLiteral("29/02/2024"));
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QStringLiteral("3"));
    }

    void renewedCertificateIsNoLongerCounted()
    {
        writeDesk();
        openLauncher();
        QCOMPARE(certificatesLine(), QStringLiteral("Certificati medici scaduti: 2 — in scadenza nei prossimi 30 giorni: 3"));
        operateDialog<TfrmCertScaduti>(frmAvvio(), ui<QPushButton>(strip(), "btnCertScaduti"), [&](TfrmCertScaduti* w) {
            doubleClickLine(ui<QListView>(w, "lstRecords"), 0);
        });
        TfrmTiratori* card = frmTiratori();
        QCOMPARE(ui<QLineEdit>(card, "txtTiratore")->text(), QStringLiteral("Anna"));
        MessageRecorder messages;
        // 29/01/2025 lies beyond the limit, so after the save the expired count must drop from 2
        // to 1 while the expiring count stays at 3.
        ui<QLineEdit>(card, "txtStudio")->setText(QStringLiteral("29/01/2025"));
        ui<QToolButton>(card, "cmdSalva")->click();
        QFile archive(memberArchivePath());
        QVERIFY(archive.open(QIODevice::ReadOnly));
        // Reading the first Size bytes gives Anna's record as Save wrote it.
        QCOMPARE(TSchedaIscritto::fromBytes(archive.read(TSchedaIscritto::Size)).ScadenzaCertificato,
                 QStringLiteral("29/01/2025"));
        card->close();
        QVERIFY(frmAvvio()->isVisible());
        // QTRY_COMPARE waits while the strip counts again after the card closes. The card counts,
        // which the save did not change, must still be 3 and 4.
        QTRY_COMPARE(certificatesLine(), QStringLiteral("Certificati medici scaduti: 1 — in scadenza nei prossimi 30 giorni: 3"));
        QCOMPARE(cardsLine(), QStringLiteral("Tessere scadute: 3 — in scadenza nei prossimi 30 giorni: 4"));
    }
};

QTEST_MAIN(TestExpiryStrip)
#include "tst_expiry_strip.moc"
