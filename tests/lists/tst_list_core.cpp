/*
 * Checks the list core without any window: the fixed-column line built from a member, certificate
 * or lesson record, the list order and sort, the Trova finder over a table of lines, the field
 * filters of RecordSearch, and the walks over a record file that collect lines or act on the
 * records behind one line. Records are filled as TSchedaIscritto or TSchedaLezione and turned into
 * bytes with toBytes. Those bytes either go straight to the function under test or are written one
 * after another to a file in the test's temporary folder and read back by the scans. Most checks
 * are data-driven: each _data slot adds columns and rows, which the slot of the same name reads
 * with QFETCH.
 */
#include "lists/ListFinder.h"
#include "lists/ListLines.h"
#include "lists/ListOrder.h"
#include "lists/ListScan.h"
#include "lists/RecordSearch.h"
#include "storage/Ansi.h"
#include "storage/RecordFile.h"
#include "storage/SchedaIscritto.h"
#include "storage/SchedaLezione.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <type_traits>
#include <vector>

// The position of the record behind a line goes to the card, whose save
// writes there: it is handed on in 64 bits, so that a record past 2^31 is
// never taken for another. Checked here on the types, since walking a file
// to such a record, even a sparse one, takes hours.
static_assert(std::is_same_v<decltype(&actOnRecordsBehindLine),
                             void (*)(const QString&, LineKind, const QString&,
                                      const std::function<void(QByteArrayView, qint64)>&)>,
              "the record behind a line is handed on with a 64-bit position");

// Both types travel in QTest data columns, and addColumn and QFETCH can only carry types
// registered as metatypes.
Q_DECLARE_METATYPE(TSchedaIscritto)
Q_DECLARE_METATYPE(std::vector<FilterText>)

namespace {

// Decodes a UTF-8 literal, so an accented letter typed in the source reaches a filter as one
// character.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Decodes a list of names in the given order, used as the expected result of a filter row.
QStringList names(std::initializer_list<const char*> utf8)
{
    QStringList list;
    for (const char* name : utf8)
        list.append(QString::fromUtf8(name));
    return list;
}

// The lines as a result list keeps them.
LineTable tableOf(const QStringList& lines)
{
    LineTable table;
    for (const QString& line : lines)
        table.append(toAnsi(line));
    return table;
}

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

TSchedaIscritto member(const QString& name, const QString& tel, const QString& cel, const QString& card,
                       const QString& expiry, const QString& fee)
{
    // Sets only the six fields a member line shows; every other field keeps its default.
    TSchedaIscritto m;
    m.Nominativo = name;
    m.TelCasa = tel;
    m.Cellulare = cel;
    m.Tessera = card;
    m.ScadenzaTessera = expiry;
    m.Quota = fee;
    return m;
}

TSchedaLezione lesson(const QString& type, const QString& date, const QString& start, const QString& instructor,
                      const QString& total)
{
    // The end time is fixed at 19:00 for every lesson built here, and lessonLine expects it on the
    // line.
    TSchedaLezione l;
    l.Tipo = type;
    l.Data = date;
    l.OraInizio = start;
    l.OraFine = QStringLiteral("19:00");
    l.Istruttore = instructor;
    l.Totale = total;
    return l;
}

// Finds a field's index by comparing member pointers against the record's field table, so rows
// name a field by its member and follow the table's order. A member missing from the table ends
// the whole run through qFatal.
template <typename Record>
int fieldOf(QString Record::*member)
{
    for (int i = 0; i < Record::FieldCount; ++i) {
        if (Record::fields()[i].member == member)
            return i;
    }
    qFatal("no such field");
}

void writeFile(const QString& path, const QList<QByteArray>& records)
{
    QFile file(path);
    // Truncate, so that a file written again under the same name holds only these records. QVERIFY
    // inside a helper returns from the helper alone, after recording the failure.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Records go back to back with no separator, each as the bytes toBytes gave.
    for (const QByteArray& record : records)
        file.write(record);
}

// Which of a few member records a search lists, by their names.
QStringList listedBy(const std::vector<FilterText>& filters, const QList<TSchedaIscritto>& members)
{
    // storedText is passed as the way to read a field out of a record's raw bytes by its index.
    const RecordSearch search(&TSchedaIscritto::storedText, filters);
    QStringList listed;
    for (const TSchedaIscritto& m : members) {
        if (search.accepts(m.toBytes()))
            listed.append(m.Nominativo);
    }
    return listed;
}

}  // namespace

class TestListCore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Every file a test names lands in the temporary folder. That folder lives as long as the test
    // object, so all slots and rows share it.
    QString path(const QString& name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void memberLine_data()
    {
        QTest::addColumn<TSchedaIscritto>("record");
        QTest::addColumn<QString>("line");
        // Worked columns: the name fills 30 (11 letters and 19 blanks), the empty home phone still
        // fills 16, the cellular 16, the card 24 (3 and 21 blanks) and the expiry 10; the fee is
        // not padded.
        QTest::newRow("padded columns")
            << member(QStringLiteral("Rossi Mario"), QString(), QStringLiteral("3331234567"), QStringLiteral("T-1"),
                      QStringLiteral("31/12/2026"), QStringLiteral("35,00"))
            << QStringLiteral("Rossi Mario") + blanks(19) + QStringLiteral("  Tel. ") + blanks(16)
                + QStringLiteral("  Cel. 3331234567") + blanks(6) + QStringLiteral("  Tessera n. T-1") + blanks(21)
                + QStringLiteral("  Scad. 31/12/2026  Quota: € 35,00");
        // Values longer than their column are cut to it: 40 N become 30, 20 digits become 16, and
        // 30 T become 24. The 40 nines of the fee stay whole at the end of the line.
        QTest::newRow("long values cut, fee whole")
            << member(QString(40, QLatin1Char('N')), QString(20, QLatin1Char('1')), QString(20, QLatin1Char('3')),
                      QString(30, QLatin1Char('T')), QStringLiteral("01/01/2025"), QString(40, QLatin1Char('9')))
            << QString(30, QLatin1Char('N')) + QStringLiteral("  Tel. ") + QString(16, QLatin1Char('1'))
                + QStringLiteral("  Cel. ") + QString(16, QLatin1Char('3')) + QStringLiteral("  Tessera n. ")
                + QString(24, QLatin1Char('T')) + QStringLiteral("  Scad. 01/01/2025  Quota: € ")
                + QString(40, QLatin1Char('9'));
        // With every field empty, the line still carries all columns as blanks and stops right
        // after the blank of the fee label.
        QTest::newRow("empty fee ends on the label's blank")
            << member(QStringLiteral("È"), QString(), QString(), QString(), QString(), QString())
            << QStringLiteral("È") + blanks(29) + QStringLiteral("  Tel. ") + blanks(16) + QStringLiteral("  Cel. ")
                + blanks(16) + QStringLiteral("  Tessera n. ") + blanks(24) + QStringLiteral("  Scad. ") + blanks(10)
                + QStringLiteral("  Quota: € ");
    }
    void memberLine()
    {
        QFETCH(TSchedaIscritto, record);
        QFETCH(QString, line);
        const QString built = listLine(LineKind::Member, record.toBytes());
        QCOMPARE(built, line);
        // The fee starts at column 142. The label begins at 30 + 7 + 16 + 7 + 16 + 13 + 24 + 8 +
        // 10 = 131 and is 11 characters long, so any width change moves this number.
        QCOMPARE(built.indexOf(QStringLiteral("  Quota: € ")) + 11, 142);
    }

    void certificateLine()
    {
        // Name cut to 32, cellular padded to 20, tax code, sport padded to 32, then the
        // certificate expiry. The home phone is set only to show that it is left off this line.
        TSchedaIscritto m;
        m.Nominativo = QString(40, QLatin1Char('B'));
        m.Cellulare = QStringLiteral("3479876543");
        m.CodiceFiscale = QStringLiteral("RSSMRA80A01H501U");
        m.Sport = QStringLiteral("Nuoto");
        m.ScadenzaCertificato = QStringLiteral("14/06/2025");
        m.TelCasa = QStringLiteral("not shown");
        const QString line = listLine(LineKind::Certificate, m.toBytes());
        QCOMPARE(line, QString(32, QLatin1Char('B')) + QStringLiteral("  Cel. 3479876543") + blanks(10) + QStringLiteral("  C.F. RSSMRA80A01H501U  Sport: Nuoto") + blanks(27) + QStringLiteral("  Scad. certificato: 14/06/2025"));
        // The expiry starts at column 144. The label begins at 32 + 7 + 20 + 7 + 16 + 9 + 32 = 123
        // and is 21 characters long.
        QCOMPARE(line.indexOf(QStringLiteral("  Scad. certificato: ")) + 21, 144);
    }

    void lessonLine()
    {
        // Lesson fields are read up to their first NUL, blanks kept.
        const TSchedaLezione l = lesson(QString(40, QLatin1Char('P')), QStringLiteral("01/04/2025"),
                                        QStringLiteral("9:30"), QStringLiteral(" Giulia"), QStringLiteral("12"));
        // Type cut to 34. The start time '9:30' takes a 5-wide column with one trailing blank. The
        // instructor ' Giulia' keeps its leading blank and is padded to 30.
        const QString line = listLine(LineKind::Lesson, l.toBytes());
        QCOMPARE(line, QString(34, QLatin1Char('P')) + QStringLiteral("  Data: 01/04/2025  Ora inizio: 9:30 ") + QStringLiteral("  Ora fine: 19:00  Istruttore:  Giulia") + blanks(23) + QStringLiteral("  Tot. presenti: 12"));
        // The total starts at column 149. The label begins at 34 + 8 + 10 + 14 + 5 + 12 + 5 + 14 +
        // 30 = 132 and is 17 characters long.
        QCOMPARE(line.indexOf(QStringLiteral("  Tot. presenti: ")) + 17, 149);
        // An empty lesson gives a line of exactly 149, so it too ends on the blank of the last
        // label.
        QCOMPARE(listLine(LineKind::Lesson, TSchedaLezione().toBytes()).size(), 149);
    }

    void listOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("before");
        // Only a to z are compared without regard to case, so lower-case 'bianchi' comes before
        // 'Rossi'.
        QTest::newRow("a-z as A-Z") << "bianchi"
                                    << "Rossi" << true;
        // The two are equal under the fold, so neither comes first: comesBefore is strict.
        QTest::newRow("case alone differs") << "rossi"
                                            << "ROSSI" << false;
        // È is not folded and sorts after every letter from a to z and from A to Z.
        QTest::newRow("accented capital after z") << "zeta"
                                                  << "Èlia" << true;
        QTest::newRow("accented capital after Z") << "Èlia"
                                                  << "Zeta" << false;
        QTest::newRow("accented small not folded") << "èlia"
                                                   << "Èlia" << false;
        // '[' follows the letters once they are compared as capitals, which shows that the fold
        // goes to upper case, not to lower.
        QTest::newRow("bracket after folded letters") << "abc"
                                                      << "[abc" << true;
        // A text that is a prefix of another comes before the longer text.
        QTest::newRow("prefix first") << "Ross"
                                      << "Rossi" << true;
        // Dates inside text are compared as characters, day first, so 01/04 precedes 02/03.
        QTest::newRow("date text day first") << "Yoga 01/04"
                                             << "Yoga 02/03" << true;
    }
    void listOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, before);
        QCOMPARE(comesBefore(a, b), before);
    }

    void sortKeepsFoldedCaseTogether()
    {
        QStringList lines = {QStringLiteral("Èrica"), QStringLiteral("verdi"), QStringLiteral("Bianchi"),
                             QStringLiteral("rossi"), QStringLiteral("Rossa"), QStringLiteral("ROSSI")};
        // rossi and ROSSI compare equal, so the sort may leave them in either order. Only their
        // shared places 2 and 3 are checked, and Èrica goes last, after verdi.
        sortLines(lines);
        QCOMPARE(lines.first(), QStringLiteral("Bianchi"));
        QCOMPARE(lines.at(1), QStringLiteral("Rossa"));
        QCOMPARE(QStringList(lines.mid(2, 2)).count(QStringLiteral("rossi")), 1);
        QCOMPARE(QStringList(lines.mid(2, 2)).count(QStringLiteral("ROSSI")), 1);
        QCOMPARE(lines.mid(4), (QStringList{QStringLiteral("verdi"), QStringLiteral("Èrica")}));
    }

    // Presses of "Trova": each row gives the text typed and the row selected
    // before the press; the rows selected after the presses are compared.
    void find_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("selectedBefore");
        QTest::addColumn<QList<int>>("selectedAfter");
        const QStringList telLines = {QStringLiteral("Anna  Tel. 1"), QStringLiteral("Bruno  Tel. 2"),
                                      QStringLiteral("Carla  Tel. 3")};
        // The same text pressed four times walks from no selection through each line and wraps
        // back to the first.
        QTest::newRow("tel. walks and wraps")
            << telLines << QStringList(4, QStringLiteral("tel.")) << QList<int>{-1, 0, 1, 2} << QList<int>{0, 1, 2, 0};
        QTest::newRow("upper case typed finds lower")
            << telLines << QStringList{QStringLiteral("BRUNO")} << QList<int>{-1} << QList<int>{1};
        // A text with no match and no selection still selects the first line.
        QTest::newRow("no match, nothing selected: first line")
            << telLines << QStringList{QStringLiteral("zzz")} << QList<int>{-1} << QList<int>{0};
        QTest::newRow("no match keeps the selection")
            << telLines << QStringList{QStringLiteral("zzz")} << QList<int>{2} << QList<int>{2};
        // The trailing blank makes 'tel. ' a new text, so the search restarts at row 0 even though
        // row 2 was selected.
        QTest::newRow("new text restarts at the first line")
            << telLines << QStringList{QStringLiteral("tel."), QStringLiteral("tel. ")} << QList<int>{-1, 2}
            << QList<int>{0, 0};
        // A repeated search whose only match is the selected line finds that line again and stays
        // on it.
        QTest::newRow("same text with the only match selected stays")
            << telLines << QStringList(2, QStringLiteral("carla")) << QList<int>{-1, 2} << QList<int>{2, 2};
        // The second 'a' steps on from row 0. 'Bruno  Tel. 2' holds no a, so the search lands on
        // Carla at row 2.
        QTest::newRow("search again skips the selected line until last")
            << telLines << QStringList{QStringLiteral("a"), QStringLiteral("a")} << QList<int>{-1, 0}
            << QList<int>{0, 2};
        // An empty text leaves the given selection, row 1, as the result.
        QTest::newRow("empty text matches nothing")
            << telLines << QStringList{QString()} << QList<int>{1} << QList<int>{1};
        QTest::newRow("blank is looked for as typed")
            << QStringList{QStringLiteral("AnnaRossi"), QStringLiteral("Anna Rossi")}
            << QStringList{QStringLiteral("a r")} << QList<int>{-1} << QList<int>{1};
        QTest::newRow("accents are not folded")
            << QStringList{QStringLiteral("Èrica"), QStringLiteral("èrica")} << QStringList{QStringLiteral("è")}
            << QList<int>{-1} << QList<int>{1};
        // Ω has no place in the code page. It must not be turned into a '?' that would match
        // 'Chi?', so the selection at 0 stays.
        QTest::newRow("a character outside the code page is not a '?'")
            << QStringList{QStringLiteral("Anna"), QStringLiteral("Chi? Bruno")} << QStringList{QStringLiteral("\u03A9")}
            << QList<int>{0} << QList<int>{0};
        // The euro sign is in the code page and is found as itself on the second line.
        QTest::newRow("the euro sign finds itself")
            << QStringList{QStringLiteral("Quota: 35"), QStringLiteral("Quota: \u20AC 35")}
            << QStringList{QStringLiteral("\u20AC")} << QList<int>{-1} << QList<int>{1};
    }
    void find()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, selectedBefore);
        QFETCH(QList<int>, selectedAfter);
        ListFinder finder;
        QList<int> after;
        for (int i = 0; i < texts.size(); ++i)
            after.append(finder.find(tableOf(lines), selectedBefore.at(i), texts.at(i)).value_or(-99));
        QCOMPARE(after, selectedAfter);
    }

    void findOnAnEmptyListKeepsTheLastText()
    {
        ListFinder finder;
        const LineTable lines = tableOf({QStringLiteral("uno"), QStringLiteral("due uno")});
        QCOMPARE(finder.find(lines, -1, QStringLiteral("uno")), std::optional<int>(0));
        // An empty table gives nullopt, yet the finder keeps 'uno' from the first call as its last
        // text, not 'altro'.
        QCOMPARE(finder.find(LineTable(), -1, QStringLiteral("altro")), std::nullopt);
        // Still a search again: it steps on from the selection.
        QCOMPARE(finder.find(lines, 0, QStringLiteral("uno")), std::optional<int>(1));
        // reset forgets the last text, so the same 'uno' counts as new and restarts at row 0
        // instead of stepping past row 1.
        finder.reset();
        QCOMPARE(finder.find(lines, 1, QStringLiteral("uno")), std::optional<int>(0));
    }

    void memberFilters_data()
    {
        QTest::addColumn<std::vector<FilterText>>("filters");
        QTest::addColumn<QStringList>("listed");
        // Field indexes are looked up by member, so these rows follow the record's field table.
        const int name = fieldOf(&TSchedaIscritto::Nominativo);
        const int sport = fieldOf(&TSchedaIscritto::Sport);
        const int born = fieldOf(&TSchedaIscritto::DataNascita);
        const int cel = fieldOf(&TSchedaIscritto::Cellulare);
        const int notes = fieldOf(&TSchedaIscritto::Note);
        // Empty filter texts are not filled, so all five members pass.
        QTest::newRow("no filter lists everyone")
            << std::vector<FilterText>{{name, QString()}, {sport, QString()}}
            << names({"Rossi Anna", "ROSSINI Bruno", "Verdi Carla", "Èrcole Rossi", "Bianchi Dario"});
        // Two filled filters must both match. Èrcole Rossi holds ross but plays Tennis, so it is
        // not listed.
        QTest::newRow("ross and nuoto in any case of a-z")
            << std::vector<FilterText>{{name, text("ross")}, {sport, text("nuoto")}} << names({"Rossi Anna", "ROSSINI Bruno"});
        // The small è is not folded to È, and no member holds a small è.
        QTest::newRow("è does not find È") << std::vector<FilterText>{{name, text("è")}} << QStringList();
        QTest::newRow("È finds itself") << std::vector<FilterText>{{name, text("È")}} << names({"Èrcole Rossi"});
        // A filter matches anywhere in the field: 1985 ends the dates of birth of two members.
        QTest::newRow("1985 in the date of birth")
            << std::vector<FilterText>{{born, text("1985")}} << names({"Rossi Anna", "Verdi Carla"});
        QTest::newRow("333 anywhere in the cellular")
            << std::vector<FilterText>{{cel, text("333")}} << names({"Rossi Anna", "Bianchi Dario"});
        // The trailing blank of 'rossi ' counts. 'Rossi Anna' has a blank after Rossi, while in
        // 'Èrcole Rossi' the name ends there.
        QTest::newRow("a trailing blank must match") << std::vector<FilterText>{{name, text("rossi ")}}
                                                     << names({"Rossi Anna"});
        // The notes filter of three blanks is not filled. Even so, Verdi Carla, whose notes hold
        // three blanks in a row, is listed beside the three names holding ross, and Bianchi Dario
        // is not.
        QTest::newRow("blanks alone: not filled, but a match")
            << std::vector<FilterText>{{name, text("ross")}, {notes, text("   ")}}
            << names({"Rossi Anna", "ROSSINI Bruno", "Verdi Carla", "Èrcole Rossi"});
        // Ω is outside the code page and must not become a '?' that would match the end of Verdi
        // Carla's notes.
        QTest::newRow("a character outside the code page finds nothing, not '?'")
            << std::vector<FilterText>{{notes, QStringLiteral("\u03A9")}} << QStringList();
    }
    void memberFilters()
    {
        QFETCH(std::vector<FilterText>, filters);
        QFETCH(QStringList, listed);
        QList<TSchedaIscritto> members;
        // Only the five fields these rows filter on are set, each decoded from UTF-8 so that È
        // stays one character.
        auto add = [&](const char* name, const char* sport, const char* born, const char* cel, const char* notes) {
            TSchedaIscritto m;
            m.Nominativo = QString::fromUtf8(name);
            m.Sport = QString::fromUtf8(sport);
            m.DataNascita = QString::fromUtf8(born);
            m.Cellulare = QString::fromUtf8(cel);
            m.Note = QString::fromUtf8(notes);
            members.append(m);
        };
        add("Rossi Anna", "Nuoto libero", "12/05/1985", "3331112222", "");
        add("ROSSINI Bruno", "NUOTO", "01/01/1990", "3401234567", "");
        add("Verdi Carla", "Tennis", "30/11/1985", "3471239999", "ha   tre blank ?");
        add("Èrcole Rossi", "Tennis", "07/07/1970", "3201234567", "");
        add("Bianchi Dario", "Pallavolo", "03/03/2001", "3289333000", "");
        QCOMPARE(listedBy(filters, members), listed);
    }

    void filledCount()
    {
        // Only texts with a character other than blank count. 'a' and ' b ' make 2, while two
        // blanks and an empty text do not.
        const RecordSearch search(&TSchedaIscritto::storedText,
                                  {{0, QStringLiteral("a")}, {1, QStringLiteral("  ")}, {2, QString()}, {3, QStringLiteral(" b ")}});
        QCOMPARE(search.filledCount(), 2);
    }

    void lessonFilters_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        // '/03/' matches a month, not a day. Spinning on 03/04 holds '03/' only with '04' after
        // it.
        QTest::newRow("/03/ finds March") << fieldOf(&TSchedaLezione::Data) << "/03/" << names({"Pilates", "Yoga"});
        // '18:' in the start time takes 18:30 and 18:00, not 9:00.
        QTest::newRow("18: finds 18:00 to 18:59") << fieldOf(&TSchedaLezione::OraInizio) << "18:"
                                                  << names({"Pilates", "Spinning"});
        // Upper case typed finds lower case. A name on a later line of the participants, after CR
        // LF pairs, is found too.
        QTest::newRow("a participant's name") << fieldOf(&TSchedaLezione::Partecipanti) << "BIANCHI"
                                              << names({"Yoga", "Spinning"});
    }
    void lessonFilters()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        QList<TSchedaLezione> lessons = {
            lesson(QStringLiteral("Pilates"), QStringLiteral("03/03/2025"), QStringLiteral("18:30"), QStringLiteral("M"), QStringLiteral("1")),
            lesson(QStringLiteral("Yoga"), QStringLiteral("10/03/2024"), QStringLiteral("9:00"), QStringLiteral("M"), QStringLiteral("1")),
            lesson(QStringLiteral("Spinning"), QStringLiteral("03/04/2025"), QStringLiteral("18:00"), QStringLiteral("M"), QStringLiteral("1")),
        };
        lessons[0].Partecipanti = QStringLiteral("Rossi Anna (cel. 333)");
        lessons[1].Partecipanti = QStringLiteral("Rossi Anna (cel. 333)\r\n\r\nBianchi Luca (cel. 340)");
        lessons[2].Partecipanti = QStringLiteral("bianchi luca (cel. 340)");
        // One filter on the chosen field, using the index the data row looked up by member.
        const RecordSearch search(&TSchedaLezione::storedText, {{field, typed}});
        QStringList found;
        for (const TSchedaLezione& l : lessons) {
            if (search.accepts(l.toBytes()))
                found.append(l.Tipo);
        }
        QCOMPARE(found, listed);
    }

    void collectStopsAtTheVerdict()
    {
        const QString file = path(QStringLiteral("collect.pro"));
        QList<QByteArray> records;
        // Four members named only; their order in the file is the order in which the walk meets
        // them.
        for (const char* name : {"Anna", "Bruno", "Carla", "Dario"}) {
            TSchedaIscritto m;
            m.Nominativo = QString::fromLatin1(name);
            records.append(m.toBytes());
        }
        writeFile(file, records);
        LineTable lines;
        // Anna is listed, Bruno is skipped and Carla stops the walk. Dario is never reached, so
        // exactly one line is collected.
        collectLines(
            file, LineKind::Member, [](QByteArrayView record) {
                // Field 0 is compared to 'Carla' as it stands, so the test relies on the stored
                // text coming back without padding.
                const QByteArrayView name = TSchedaIscritto::storedText(record, 0);
                if (name == "Carla")
                    return ListVerdict::Stop;
                return name == "Bruno" ? ListVerdict::Skip : ListVerdict::List;
            },
            lines);
        QCOMPARE(lines.size(), 1);
        // The line starts with the name followed by its column padding.
        QVERIFY(lines.at(0).startsWith(QStringLiteral("Anna ")));
    }

    // A file of some megabytes is walked in two halves at once: the lines
    // still come in file order, and a Stop in either half ends the list
    // where a single walk would have ended it.
    void aLargeFileIsCollectedInFileOrder_data()
    {
        QTest::addColumn<int>("stopAt");  // 0: no Stop
        QTest::addColumn<bool>("oddOnly");
        QTest::newRow("every record") << 0 << false;
        QTest::newRow("every other record") << 0 << true;
        QTest::newRow("a Stop in the first half") << 1000 << false;
        QTest::newRow("a Stop in the second half") << 2500 << true;
    }
    void aLargeFileIsCollectedInFileOrder()
    {
        QFETCH(int, stopAt);
        QFETCH(bool, oddOnly);
        constexpr int Count = 3000;  // about 9 MB of members
        const QString file = path(QStringLiteral("grande.pro"));
        // The file is written once and reused for every row, since the temporary folder lives as
        // long as the test object.
        if (!QFile::exists(file)) {
            QList<QByteArray> records;
            for (int k = 1; k <= Count; ++k) {
                TSchedaIscritto m;
                // The number is zero-padded to four digits after the six characters of 'Socio ',
                // which the verdict below slices off.
                m.Nominativo = QStringLiteral("Socio %1").arg(k, 4, 10, QLatin1Char('0'));
                records.append(m.toBytes());
            }
            writeFile(file, records);
        }
        LineTable lines;
        collectLines(
            file, LineKind::Member, [&](QByteArrayView record) {
                // sliced(6) drops 'Socio ' and toInt reads the four digits. A stopAt of 0 never
                // matches, since k starts at 1.
                const int k = QByteArrayView(TSchedaIscritto::storedText(record, 0)).sliced(6).toInt();
                if (k == stopAt)
                    return ListVerdict::Stop;
                return oddOnly && k % 2 == 0 ? ListVerdict::Skip : ListVerdict::List;
            },
            lines);
        QStringList expected;
        // The expected lines are those before the Stop. For a Stop at 2500 with odd records only,
        // that is records 1, 3, …, 2499, or 1250 lines.
        for (int k = 1; k <= (stopAt ? stopAt - 1 : Count); ++k) {
            if (!oddOnly || k % 2 == 1)
                expected.append(QStringLiteral("Socio %1").arg(k, 4, 10, QLatin1Char('0')));
        }
        QCOMPARE(lines.size(), expected.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Checking each line by its name plus a blank catches a line out of file order, not
            // only a wrong count.
            if (!lines.at(i).startsWith(expected.at(i) + QLatin1Char(' ')))
                QFAIL(qPrintable(QStringLiteral("line %1 is %2").arg(i).arg(lines.at(i))));
        }
    }

    void collectCreatesAMissingFile()
    {
        const QString file = path(QStringLiteral("nuovo.gym"));
        LineTable lines;
        // A missing file yields no lines, and the walk leaves an empty file behind.
        collectLines(
            file, LineKind::Lesson, [](QByteArrayView) { return ListVerdict::List; }, lines);
        QVERIFY(lines.isEmpty());
        QVERIFY(QFile::exists(file));
    }

    void everyRecordBehindALineIsActedUpon()
    {
        const QString file = path(QStringLiteral("behind.pro"));
        // twin and twinWithNotes give the same line, since notes are not shown on it; other
        // differs by its name.
        TSchedaIscritto twin = member(QStringLiteral("Rossi Anna"), QString(), QStringLiteral("333"),
                                      QStringLiteral("T1"), QStringLiteral("01/01/2026"), QString());
        TSchedaIscritto other = twin;
        other.Nominativo = QStringLiteral("Rossi Anna B");
        TSchedaIscritto twinWithNotes = twin;
        twinWithNotes.Note = QStringLiteral("not on the line");
        // A partial record at the end is not a record.
        writeFile(file, {twin.toBytes(), other.toBytes(), twinWithNotes.toBytes(), QByteArray(50, 'x')});

        // The line as the list shows it ends on the fee label's blank; with
        // the blanks at both ends removed it still finds both records.
        const QString line = listLine(LineKind::Member, twin.toBytes());
        QVERIFY(line.endsWith(QStringLiteral("€ ")));
        // The same search is run with the line as shown and with blanks and a tab added at both
        // ends.
        for (const QString& selected : QStringList{line, QStringLiteral("  ") + line + QStringLiteral("  \t")}) {
            QList<qint64> acted;
            QStringList notes;
            actOnRecordsBehindLine(file, LineKind::Member, selected, [&](QByteArrayView record, qint64 position) {
                acted.append(position);
                notes.append(TSchedaIscritto::fromBytes(record).Note);
            });
            // Positions count records from 1, so the twins are records 1 and 3. The 50-byte tail
            // never reaches the callback.
            QCOMPARE(acted, (QList<qint64>{1, 3}));
            // The callback gets the whole record, so the notes that are not on the line still
            // reach it.
            QCOMPARE(notes, (QStringList{QString(), QStringLiteral("not on the line")}));
        }

        QList<qint64> none;
        // An extra character outside the code page matches no line, so no record is acted on.
        actOnRecordsBehindLine(file, LineKind::Member, line + QStringLiteral("\u03A9"),
                               [&](QByteArrayView, qint64 position) { none.append(position); });
        QVERIFY(none.isEmpty());
    }

    void lessonBehindALine()
    {
        const QString file = path(QStringLiteral("Yoga.gym"));
        const TSchedaLezione first = lesson(QStringLiteral("Yoga"), QStringLiteral("01/04/2025"),
                                            QStringLiteral("18:00"), QStringLiteral("Marta"), QString());
        TSchedaLezione second = first;
        second.Data = QStringLiteral("02/04/2025");
        writeFile(file, {first.toBytes(), second.toBytes()});
        QList<qint64> acted;
        actOnRecordsBehindLine(file, LineKind::Lesson, listLine(LineKind::Lesson, second.toBytes()),
                               [&](QByteArrayView, qint64 position) { acted.append(position); });
        // The second record is at position 2. The first differs only by its date, which is on the
        // line.
        QCOMPARE(acted, QList<qint64>{2});
    }

    void scansReportAnUnopenableFile()
    {
        // A folder where the file should be cannot be opened as one.
        const QString folder = path(QStringLiteral("cartella.pro"));
        // mkpath makes a folder at the name that both scans will try to open as a record file.
        QVERIFY(QDir().mkpath(folder));
        LineTable lines;
        // Both the collecting walk and the walk behind a line throw RecordFileError here.
        QVERIFY_THROWS_EXCEPTION(RecordFileError,
                                 collectLines(
                                     folder, LineKind::Member, [](QByteArrayView) { return ListVerdict::List; }, lines));
        QVERIFY_THROWS_EXCEPTION(RecordFileError,
                                 actOnRecordsBehindLine(folder, LineKind::Member, QStringLiteral("x"), [](QByteArrayView, qint64) {}));
    }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestListCore)
#include "tst_list_core.moc"
