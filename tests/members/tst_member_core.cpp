/*
 * Tests member-archive logic that needs no window: expiry verdicts and standing from stored
 * day/month/year dates, counts and lists of expired or expiring members read from an archive file
 * built with TSchedaIscritto::toBytes, attached file names, fee text, position text and photo
 * paths, and photo reading and writing. Tests that touch files first create a TempProgramFolder,
 * which the expected paths show memberArchivePath and photoPathFor resolve into. Expiry tests fix
 * today at 15/06/2025 with '/' as the date separator.
 */
#include "members/Attachments.h"
#include "members/ExpiredMembers.h"
#include "members/ExpiryCounts.h"
#include "members/FeeText.h"
#include "members/MemberFiles.h"
#include "storage/SchedaIscritto.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtTest>

#include <type_traits>

// A count of the archive's records, which may pass 2^31; checked on the type,
// since scanning that many records takes hours.
static_assert(std::is_same_v<decltype(ExpiryList::unreadableDates), qint64>);

// Registering the enums lets them serve as QTest columns and QFETCH targets.
Q_DECLARE_METATYPE(ExpiryVerdict)
Q_DECLARE_METATYPE(ExpiryStanding)

namespace {
// Builds a QStringList from UTF-8 literals so the data rows can hold accented or empty texts.
QStringList texts(std::initializer_list<const char*> words)
{
    QStringList list;
    for (const char* word : words)
        list.append(QString::fromUtf8(word));
    return list;
}
}

class TestMemberCore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void expiry_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<ExpiryVerdict>("verdict");
        QTest::newRow("day before today") << "14/06/2025" << ExpiryVerdict::Expired;
        QTest::newRow("today") << "15/06/2025" << ExpiryVerdict::NotYet;
        QTest::newRow("day after today") << "16/06/2025" << ExpiryVerdict::NotYet;
        QTest::newRow("years ago") << "31/12/1999" << ExpiryVerdict::Expired;
        QTest::newRow("empty does not read") << "" << ExpiryVerdict::Unreadable;
        QTest::newRow("not a date does not read") << "giugno" << ExpiryVerdict::Unreadable;
        QTest::newRow("no such day does not read") << "31/02/2020" << ExpiryVerdict::Unreadable;
    }
    void expiry()
    {
        QFETCH(QString, stored);
        QFETCH(ExpiryVerdict, verdict);
        // The same stored text is checked in both expiry fields of a record.
        for (QString TSchedaIscritto::*field : {&TSchedaIscritto::ScadenzaCertificato, &TSchedaIscritto::ScadenzaTessera}) {
            TSchedaIscritto m;
            m.*field = stored;
            int index = 0;
            // The field's index is found by matching the member pointer in fields(); the loop
            // relies on both fields being listed there.
            while (TSchedaIscritto::fields()[index].member != field)
                ++index;
            // A date equal to today is NotYet; only earlier dates are Expired, and empty, non-date
            // or impossible days such as 31/02 are Unreadable.
            QCOMPARE(expiryVerdict(m.toBytes(), index, QDate(2025, 6, 15), QLatin1Char('/')), verdict);
        }
    }

    // The notice is kExpiryNoticeDays long: from today to thirty days on,
    // both included, across a month end and a leap day.
    void expiryStandingAroundToday_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("expiry");
        QTest::addColumn<ExpiryStanding>("standing");
        const QDate today(2025, 6, 15);
        QTest::newRow("yesterday") << today << QDate(2025, 6, 14) << ExpiryStanding::Expired;
        QTest::newRow("today") << today << today << ExpiryStanding::ExpiringSoon;
        QTest::newRow("tomorrow") << today << QDate(2025, 6, 16) << ExpiryStanding::ExpiringSoon;
        QTest::newRow("30 days ahead") << today << QDate(2025, 7, 15) << ExpiryStanding::ExpiringSoon;
        QTest::newRow("31 days ahead") << today << QDate(2025, 7, 16) << ExpiryStanding::Later;
        // 30 January plus 30 days lands on 29 February 2024, still inside the notice; 1 March is
        // one day past it.
        QTest::newRow("29 February, 30 days ahead") << QDate(2024, 1, 30) << QDate(2024, 2, 29) << ExpiryStanding::ExpiringSoon;
        QTest::newRow("1 March, 31 days ahead") << QDate(2024, 1, 30) << QDate(2024, 3, 1) << ExpiryStanding::Later;
        QTest::newRow("today 29 February, yesterday") << QDate(2024, 2, 29) << QDate(2024, 2, 28) << ExpiryStanding::Expired;
        QTest::newRow("today 29 February, 30 days ahead") << QDate(2024, 2, 29) << QDate(2024, 3, 30) << ExpiryStanding::ExpiringSoon;
        QTest::newRow("today 29 February, 31 days ahead") << QDate(2024, 2, 29) << QDate(2024, 3, 31) << ExpiryStanding::Later;
    }
    void expiryStandingAroundToday()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, expiry);
        QFETCH(ExpiryStanding, standing);
        // The rows above are worked out for a 30-day notice.
        QCOMPARE(kExpiryNoticeDays, 30);
        QCOMPARE(expiryStanding(expiry, today), standing);
    }

    // Each member's certificate and card dates, counted at 15/06/2025.
    void expiryCounts_data()
    {
        QTest::addColumn<QStringList>("certificates");
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<QList<qint64>>("counts");  // certificates expired, expiring; cards expired, expiring
        QTest::newRow("empty archive") << QStringList() << QStringList() << QList<qint64>{0, 0, 0, 0};
        // Certificates: 14/06 and 2020 expired, 15/06 and 15/07 expiring, 16/07 later gives 2, 2;
        // cards: 14/06 expired, 15/07 and 15/06 expiring gives 1, 2.
        QTest::newRow("around today")
            << texts({"14/06/2025", "15/06/2025", "15/07/2025", "16/07/2025", "01/01/2020"})
            << texts({"16/07/2025", "16/07/2025", "14/06/2025", "15/07/2025", "15/06/2025"}) << QList<qint64>{2, 2, 1, 2};
        // 29/02/2025 is no day, and "2025-06-14" has the wrong separator, so only 14/06 expired
        // and 30/06 expiring are counted.
        QTest::newRow("dates that do not read are counted nowhere")
            << texts({"", "giugno", "31/02/2025", "29/02/2025", "14/06/2025"})
            << texts({"14/06/2025", "00/00/0000", "2025-06-14", " ", "30/06/2025"}) << QList<qint64>{1, 0, 1, 1};
        // 29/02/2024 is a real day and already past; 29/02/2028 is real but beyond the notice, so
        // it counts nowhere.
        QTest::newRow("29 February of a leap year") << texts({"29/02/2024"}) << texts({"29/02/2028"}) << QList<qint64>{1, 0, 0, 0};
    }
    void expiryCounts()
    {
        QFETCH(QStringList, certificates);
        QFETCH(QStringList, cards);
        QFETCH(QList<qint64>, counts);
        TempProgramFolder folder;
        QFile file(memberArchivePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (qsizetype k = 0; k < certificates.size(); ++k) {
            TSchedaIscritto member;
            member.Nominativo = QStringLiteral("Socio %1").arg(k + 1);
            member.ScadenzaCertificato = certificates.at(k);
            member.ScadenzaTessera = cards.at(k);
            file.write(member.toBytes());
        }
        // A record cut short at the end is no record.
        file.write(QByteArray(100, 'x'));
        file.close();
        // Empty optional means the archive could not be read, as opposed to zero counts.
        const std::optional<ExpiryCounts> counted = countExpiries(memberArchivePath(), QDate(2025, 6, 15), QLatin1Char('/'));
        QVERIFY(counted);
        QCOMPARE((QList<qint64>{counted->certificates.expired, counted->certificates.expiringSoon,
                                counted->cards.expired, counted->cards.expiringSoon}),
                 counts);
    }

    void expiryCountsOfNoArchive()
    {
        TempProgramFolder folder;
        // A missing archive counts nothing, and stays missing.
        QVERIFY(countExpiries(memberArchivePath(), QDate(2025, 6, 15), QLatin1Char('/')) == ExpiryCounts{});
        QVERIFY(!QFileInfo::exists(memberArchivePath()));
        // One that cannot be opened is no count at all.
        QVERIFY(QDir().mkpath(memberArchivePath()));
        QVERIFY(!countExpiries(memberArchivePath(), QDate(2025, 6, 15), QLatin1Char('/')));
    }

    // A count and the list behind it agree, record by record.
    void expiringSoonList()
    {
        using M = TSchedaIscritto;
        TempProgramFolder folder;
        QFile file(memberArchivePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QStringList dates = texts({"14/06/2025", "15/06/2025", "", "15/07/2025", "16/07/2025"});
        for (qsizetype k = 0; k < dates.size(); ++k) {
            M member;
            member.Nominativo = QStringLiteral("Socio %1").arg(k + 1);
            member.ScadenzaCertificato = dates.at(k);
            file.write(member.toBytes());
        }
        file.close();
        // ExpiringSoon lists Socio 2 (today) and Socio 4 (15/07); Socio 1 is already expired,
        // Socio 5 falls after the notice, and Socio 3's empty date is counted as unreadable.
        const ExpiryList list = expiredMembers(memberArchivePath(), LineKind::Certificate,
                                               M::fieldIndex(&M::ScadenzaCertificato), ExpiryScope::ExpiringSoon,
                                               QDate(2025, 6, 15), QLatin1Char('/'));
        QStringList names;
        for (const QString& line : list.lines.toStringList())
            names.append(line.left(line.indexOf(QLatin1String("  "))));
        QCOMPARE(names, texts({"Socio 2", "Socio 4"}));
        QCOMPARE(list.unreadableDates, qint64(1));
        // The notice ends 30 days after today, both ends included.
        QCOMPARE(expiryNoticeEnd(QDate(2025, 6, 15)), QDate(2025, 7, 15));
    }

    void expiryListPassesOverDatesThatDoNotRead_data()
    {
        QTest::addColumn<QStringList>("dates");   // of "Socio 1", "Socio 2", ... in file order
        QTest::addColumn<QStringList>("listed");  // in file order
        QTest::addColumn<int>("unreadable");
        QTest::addColumn<QString>("countLine");
        QTest::newRow("every date reads") << texts({"01/01/2025", "16/06/2025", "14/06/2025"})
                                          << texts({"Socio 1", "Socio 3"}) << 0 << "";
        QTest::newRow("an empty date in the middle")
            << texts({"01/01/2025", "", "14/06/2025", "31/12/2026"}) << texts({"Socio 1", "Socio 3"}) << 1
            << "Il presente riepilogo contiene 2 schede (1 scheda con data non leggibile esclusa)";
        QTest::newRow("no such day first") << texts({"31/02/2020", "01/01/2025"}) << texts({"Socio 2"}) << 1
                                           << "Il presente riepilogo contiene 1 scheda (1 scheda con data non leggibile esclusa)";
        QTest::newRow("several that do not read")
            << texts({"", "giugno", "31/02/2020", "01/01/2024", "2020-01-01"}) << texts({"Socio 4"}) << 4
            << "Il presente riepilogo contiene 1 scheda (4 schede con data non leggibile escluse)";
        QTest::newRow("none that reads") << texts({"", "00/00/0000"}) << QStringList() << 2
                                         << "Il presente riepilogo contiene 0 schede (2 schede con data non leggibile escluse)";
    }
    void expiryListPassesOverDatesThatDoNotRead()
    {
        QFETCH(QStringList, dates);
        QFETCH(QStringList, listed);
        QFETCH(int, unreadable);
        QFETCH(QString, countLine);
        using M = TSchedaIscritto;
        TempProgramFolder folder;
        // The same dates are checked in the certificate field and the card field, each with its
        // own line kind; the archive is rewritten on each pass.
        for (const auto& [field, kind] : {std::pair{&M::ScadenzaCertificato, LineKind::Certificate},
                                          std::pair{&M::ScadenzaTessera, LineKind::Member}}) {
            QByteArray archive;
            for (int k = 0; k < dates.size(); ++k) {
                M member;
                member.Nominativo = QStringLiteral("Socio %1").arg(k + 1);
                member.*field = dates.at(k);
                archive += member.toBytes();
            }
            QFile file(memberArchivePath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(archive), archive.size());
            file.close();

            // Expired scope: in the first row 01/01/2025 and 14/06/2025 are before today, while
            // 16/06/2025 is not.
            const ExpiryList list = expiredMembers(memberArchivePath(), kind, M::fieldIndex(field), ExpiryScope::Expired, QDate(2025, 6, 15),
                                                   QLatin1Char('/'));
            QStringList names;
            for (const QString& line : list.lines.toStringList())
                names.append(line.left(line.indexOf(QLatin1String("  "))));
            QCOMPARE(names, listed);
            QCOMPARE(list.unreadableDates, qint64(unreadable));
            // With no unreadable date the count line is empty; otherwise "scheda"/"schede" and
            // "esclusa"/"escluse" follow the numbers, and zero takes the plural.
            QCOMPARE(expiryCountLine(list), countLine);
        }
    }

    void attachedName_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("kept");
        QTest::newRow("Polish letter") << QStringLiteral("Łukasz certificato.pdf") << "_ukasz certificato.pdf";
        QTest::newRow("Romanian letter") << QStringLiteral("Popescu Ștefan.pdf") << "Popescu _tefan.pdf";
        // The emoji is two UTF-16 units yet becomes a single '_'.
        QTest::newRow("emoji is one character") << QStringLiteral("referto 😀.pdf") << "referto _.pdf";
        QTest::newRow("Italian letters and the euro stay") << QStringLiteral("Ricevuta quota 35€ è già pagata.pdf")
                                                           << QStringLiteral("Ricevuta quota 35€ è già pagata.pdf");
        QTest::newRow("blanks at both ends go") << " referto.pdf " << "referto.pdf";
        // Names longer than 250 characters are cut to 250.
        QTest::newRow("cut to the record's width") << QString(260, QLatin1Char('a')) << QString(250, QLatin1Char('a'));
        // 1 + 248 + 5 characters cut to 250 leaves "_", 248 letters and a blank, which is then
        // dropped, giving 249.
        QTest::newRow("a blank left last by the cut goes")
            << QStringLiteral("Ł") + QString(248, QLatin1Char('a')) + QStringLiteral(" .pdf")
            << QStringLiteral("_") + QString(248, QLatin1Char('a'));
    }
    void attachedName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, kept);
        QCOMPARE(attachedNameFor(chosen), kept);
        // Stored in any of a record's three file fields and read back, the
        // name comes back as it is.
        for (QString TSchedaIscritto::*field : {&TSchedaIscritto::File01, &TSchedaIscritto::File02, &TSchedaIscritto::File03}) {
            TSchedaIscritto record;
            record.*field = kept;
            // A round trip through a record's bytes must keep the name, so 250 characters fit each
            // file field.
            QCOMPARE(TSchedaIscritto::fromBytes(record.toBytes()).*field, kept);
        }
    }

    void fee_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Input that cannot be read, such as empty text, two commas, a point as separator, letters
        // or overflow, becomes "0,00" rather than an error.
        QTest::newRow("empty") << "" << "0,00";
        QTest::newRow("blanks only") << "   " << "0,00";
        QTest::newRow("whole") << "35" << "35,00";
        QTest::newRow("one decimal") << "35,5" << "35,50";
        QTest::newRow("comma first") << ",5" << "0,50";
        QTest::newRow("leading zeros") << "007" << "7,00";
        QTest::newRow("two commas") << "1,2,3" << "0,00";
        // The two rows with a third decimal of 5 fix different rounding directions, so both must
        // keep passing.
        QTest::newRow("third decimal 5 up") << "12,345" << "12,35";
        QTest::newRow("third decimal 5 down") << "0,285" << "0,28";
        QTest::newRow("exact half cent") << "0,125" << "0,13";
        // From 16 digits the integer part turns into exponent form; 15 digits still print in full.
        QTest::newRow("sixteen digits") << "1000000000000000" << "1E15,00";
        QTest::newRow("fifteen digits stay fixed") << "999999999999999" << "999999999999999,00";
        QTest::newRow("blanks around") << "  35,5 " << "35,50";
        QTest::newRow("trailing comma") << "35," << "35,00";
        QTest::newRow("comma alone") << "," << "0,00";
        QTest::newRow("plus sign") << "+4" << "4,00";
        QTest::newRow("exponent") << "1,5e2" << "150,00";
        QTest::newRow("already normal") << "35,50" << "35,50";
        QTest::newRow("zero") << "0" << "0,00";
        QTest::newRow("rounds to zero") << "0,004" << "0,00";
        QTest::newRow("point is not the separator") << "35.5" << "0,00";
        QTest::newRow("thousands separator") << "1.000" << "0,00";
        QTest::newRow("letters") << "dieci" << "0,00";
        QTest::newRow("overflow") << "1e400" << "0,00";
        // A fee is never below zero: a pasted negative amount counts as no amount.
        QTest::newRow("negative") << "-12,5" << "0,00";
        QTest::newRow("negative cents") << "-0,004" << "0,00";
    }
    void fee()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(normaliseFee(typed), stored);
    }

    void position_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<qlonglong>("position");  // 0: no position
        // Only plain ASCII digits with no sign and no leading zero, from 1 up to 18 digits, give a
        // position.
        QTest::newRow("one") << "1" << 1LL;
        QTest::newRow("blanks around") << " 27 " << 27LL;
        QTest::newRow("past 2^31") << "2147483648" << 2147483648LL;
        QTest::newRow("eighteen digits") << "999999999999999999" << 999999999999999999LL;
        QTest::newRow("empty") << "" << 0LL;
        QTest::newRow("zero") << "0" << 0LL;
        QTest::newRow("leading zero") << "07" << 0LL;
        QTest::newRow("negative") << "-3" << 0LL;
        QTest::newRow("plus") << "+3" << 0LL;
        QTest::newRow("path") << "../x" << 0LL;
        QTest::newRow("separator inside") << "1/2" << 0LL;
        QTest::newRow("letters") << "4a" << 0LL;
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0664") << 0LL;
        QTest::newRow("nineteen digits, past any file") << "9999999999999999999" << 0LL;
    }
    void position()
    {
        QFETCH(QString, label);
        QFETCH(qlonglong, position);
        TempProgramFolder folder;
        // photoPathFor yields no path for each text that positionFromText rejects.
        const std::optional<QString> path = photoPathFor(label);
        if (position == 0) {
            QVERIFY(!positionFromText(label));
            QVERIFY(!path);
            return;
        }
        QCOMPARE(positionFromText(label), std::optional<qint64>(position));
        // The photo for position n is Anagrafica/Scheda_Iscritto_n.jpg under the program folder.
        QCOMPARE(QDir::cleanPath(*path),
                 QDir::cleanPath(folder.path(QStringLiteral("Anagrafica/Scheda_Iscritto_%1.jpg").arg(position))));
    }

    void photoWriteCreatesTheFolderAndReadsBack()
    {
        TempProgramFolder folder;
        QImage photo(40, 50, QImage::Format_RGB32);
        photo.fill(Qt::red);
        const QString path = *photoPathFor(QStringLiteral("3"));
        // The Anagrafica folder does not exist yet in a fresh TempProgramFolder, so writePhoto
        // must create it.
        QVERIFY(writePhoto(photoBytes(photo, nullptr), path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(3).startsWith("\xFF\xD8\xFF"));  // a JPEG, whatever the picture was
        const std::optional<QImage> back = readPicture(path);
        QVERIFY(back);
        QCOMPARE(back->size(), photo.size());
        // A missing file reads as no picture.
        QVERIFY(!readPicture(folder.path(QStringLiteral("missing.jpg"))));
    }

    void anUnchangedPhotoKeepsItsBytes()
    {
        TempProgramFolder folder;
        const QString path = *photoPathFor(QStringLiteral("1"));
        QImage picture(40, 50, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(writePhoto(photoBytes(picture, nullptr), path));
        const std::optional<PhotoFile> read = readPhoto(path);
        QVERIFY(read);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // readPhoto keeps the file's bytes alongside the decoded picture.
        QCOMPARE(read->jpeg, file.readAll());

        // The picture as read, and any copy of it, gives the file's bytes back.
        const QImage shown = read->picture;
        QCOMPARE(photoBytes(shown, &*read), read->jpeg);
        // A changed picture, or another one, is encoded afresh.
        QImage changed = shown;
        changed.setPixel(0, 0, qRgb(255, 0, 0));
        QImage other(40, 50, QImage::Format_RGB32);
        other.fill(Qt::magenta);
        for (const QImage& fresh : {changed, other}) {
            // A picture differing from the one read, even by one pixel, gets new JPEG bytes of the
            // same size.
            const QByteArray encoded = photoBytes(fresh, &*read);
            QVERIFY(encoded.startsWith("\xFF\xD8\xFF"));
            QVERIFY(encoded != read->jpeg);
            QCOMPARE(QImage::fromData(encoded).size(), fresh.size());
        }
        // A null picture encodes to nothing.
        QVERIFY(photoBytes(QImage(), &*read).isEmpty());
    }

    void aPhotoFileThatIsNoJpegIsEncodedAfresh()
    {
        TempProgramFolder folder;
        const QString path = *photoPathFor(QStringLiteral("2"));
        // QImage::save does not create folders, so the photo folder is made first.
        QVERIFY(QDir().mkpath(photoFolder()));
        QImage picture(30, 30, QImage::Format_RGB32);
        picture.fill(Qt::yellow);
        QVERIFY(picture.save(path, "PNG"));
        const std::optional<PhotoFile> read = readPhoto(path);
        QVERIFY(read);
        // A non-JPEG file still decodes, but keeps no bytes, so photoBytes must encode it as JPEG.
        QVERIFY(read->jpeg.isEmpty());
        QVERIFY(photoBytes(read->picture, &*read).startsWith("\xFF\xD8\xFF"));
        QVERIFY(!readPhoto(folder.path(QStringLiteral("missing.jpg"))));
    }

    void exportNeedsAKnownFormat()
    {
        TempProgramFolder folder;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // The suffix picks the format: .bmp writes a BMP file, and an unknown .txt fails and
        // leaves no file.
        QVERIFY(writePictureAs(picture, folder.path(QStringLiteral("a.bmp"))));
        QCOMPARE(QImageReader(folder.path(QStringLiteral("a.bmp"))).format(), QByteArray("bmp"));
        QVERIFY(!writePictureAs(picture, folder.path(QStringLiteral("a.txt"))));
        QVERIFY(!QFile::exists(folder.path(QStringLiteral("a.txt"))));
    }
};

QTEST_MAIN(TestMemberCore)
#include "tst_member_core.moc"
