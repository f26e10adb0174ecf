#include "lists/LineTable.h"
#include "lists/ListOrder.h"
#include "storage/Ansi.h"

#include <QtTest>

#include <algorithm>

namespace {

// The comparator the sorted lists were first built on, kept here as it was
// so that the sort on bytes is held to it: the whole text, character by
// character by code, a-z taken as A-Z and nothing else folded.
bool referenceComesBefore(QStringView a, QStringView b)
{
    const auto code = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= u'a' && u <= u'z' ? char16_t(u - (u'a' - u'A')) : u;
    };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](QChar x, QChar y) { return code(x) < code(y); });
}

LineTable tableOf(const QStringList& lines)
{
    LineTable table;
    for (const QString& line : lines)
        table.append(toAnsi(line));
    return table;
}

QStringList sortedText(const QStringList& lines)
{
    LineTable table = tableOf(lines);
    table.sort();
    return table.toStringList();
}

// Sorted by the reference, and the same lines as given, each once.
void verifyInReferenceOrder(const QStringList& sorted, const QStringList& given)
{
    for (qsizetype i = 1; i < sorted.size(); ++i)
        QVERIFY2(!referenceComesBefore(sorted.at(i), sorted.at(i - 1)),
                 qPrintable(QStringLiteral("\"%1\" before \"%2\"").arg(sorted.at(i - 1), sorted.at(i))));
    QStringList a = sorted;
    QStringList b = given;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    QCOMPARE(a, b);
}

QString padded(const QString& name, int width)
{
    return name.leftJustified(width, QLatin1Char(' '), true);
}

}  // namespace

class TestLineTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Awkward names as the lists meet them, each fixture in an order the
    // sort has to change.
    void sortFollowsTheReferenceOrder_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("accents and case") << QStringList{
            QStringLiteral("èrica"), QStringLiteral("Èrica"), QStringLiteral("erica"), QStringLiteral("Erica"),
            QStringLiteral("ERICA"), QStringLiteral("Zeta"), QStringLiteral("zeta"), QStringLiteral("Ärger"),
            QStringLiteral("Ñandu"), QStringLiteral("ßeta"), QStringLiteral("ÿ"), QStringLiteral("[abc"),
            QStringLiteral("_x"), QStringLiteral("`y"), QStringLiteral("{z"), QStringLiteral("~"), QStringLiteral("@")};
        // The euro sign is byte 0x80 and the character 0x20AC: after every
        // Latin-1 letter in the order, before them as a byte.
        QTest::newRow("code page bytes above 0x7F") << QStringList{
            QStringLiteral("\u20AC 35"), QStringLiteral("\u00E8 35"), QStringLiteral("\u0160 a"),
            QStringLiteral("\u0161 a"), QStringLiteral("\u0178"), QStringLiteral("\u00FF"), QStringLiteral("\u2122"),
            QStringLiteral("\u0081"), QStringLiteral("\u00A0x"), QStringLiteral("x\u20ACy"), QStringLiteral("x\u00E9y")};
        QTest::newRow("blanks") << QStringList{
            QStringLiteral(" Rossi"), QStringLiteral("Rossi "), QStringLiteral("Rossi"), QStringLiteral("Rossi  "),
            QStringLiteral("Rossi\tAnna"), QStringLiteral("Rossi Anna"), QStringLiteral("  "), QStringLiteral(" ")};
        QTest::newRow("empty names and lines") << QStringList{
            QString(), QStringLiteral("a"), QString(), padded(QString(), 30) + QStringLiteral("  Tel. "),
            padded(QStringLiteral("A"), 30) + QStringLiteral("  Tel. "), QStringLiteral("\u00C8")};
        // Equal for 8 and 16 bytes, ending on and across the 8-byte steps.
        QTest::newRow("equal prefixes") << QStringList{
            QStringLiteral("ABCDEFGHIJKLMNOP"), QStringLiteral("abcdefghijklmnop"), QStringLiteral("ABCDEFGH"),
            QStringLiteral("abcdefgh"), QStringLiteral("ABCDEFGHI"), QStringLiteral("ABCDEFG"),
            QStringLiteral("abcdefghijklmnoP!"), QStringLiteral("abcdefghijklmnop "), QStringLiteral("ABCDEFGHIJKLMNOPQ"),
            QStringLiteral("ABCDEFGHIJKLMNO\u00C8"), QStringLiteral("ABCDEFGHIJKLMNOz")};
        QStringList members;
        for (const char* name : {"Rossi Anna", "ROSSI ANNA", "rossi anna", "Rossi Annamaria", "Rossi", "Èrica Rossi",
                                 "De Luca Paolo", "De  Luca Paolo", "", "Rossi Anna Maria Vittoria Ludovica"}) {
            for (const char* tel : {"0612345", "06123456", "", "0612345"})
                members.append(padded(QString::fromUtf8(name), 30) + QStringLiteral("  Tel. ") + padded(QString::fromLatin1(tel), 16)
                               + QStringLiteral("  Quota: \u20AC 35,00"));
        }
        QTest::newRow("member lines with shared padded names") << members;
        // Enough lines that the sort counts key bytes rather than comparing:
        // first keys that differ in one byte only, in case only, or not at
        // all (runs tied on 8 bytes and on whole padded columns), lines
        // shorter than a key and lines of one repeated byte.
        QStringList many;
        const QStringList stems{QStringLiteral("Rossi An"), QStringLiteral("ROSSI AN"), QStringLiteral("Rossi Am"),
                                QStringLiteral("rossi"), QStringLiteral("Ro"), QStringLiteral("\u00C8rica R"),
                                QStringLiteral("\u00E8rica r"), QString()};
        for (int k = 0; k < 600; ++k) {
            const QString stem = stems.at(k % stems.size());
            const QString tail = QString::number(k * 7919 % 97);
            switch (k % 4) {
            case 0:
                many.append(stem + tail);
                break;
            case 1:
                many.append(padded(stem + tail.right(1), 30) + QStringLiteral("  Tel. ") + tail);
                break;
            case 2:
                many.append(padded(stem, 30) + QStringLiteral("  Tel. ") + padded(tail, 16) + QStringLiteral("  Cel."));
                break;
            default:
                many.append(QString(k % 11, QLatin1Char(k % 2 ? 'a' : 'A')));
            }
        }
        QTest::newRow("hundreds of lines with long ties") << many;
        // Enough lines to be sorted in two parts at once, split on the first
        // byte, and to fill more than one block: first letters in both
        // cases, spread evenly or all the same.
        for (const bool oneFirstLetter : {false, true}) {
            QStringList lines;
            for (int k = 0; k < 20000; ++k) {
                const char letter = char((oneFirstLetter ? 17 : k * 31 % 26) + (k % 3 ? 'A' : 'a'));
                lines.append(QString(QLatin1Char(letter)) + stems.at(k % stems.size()) + QStringLiteral("  Tel. ")
                             + QString::number(k * 7919 % 1009));
            }
            QTest::newRow(oneFirstLetter ? "thousands of lines of one first letter" : "thousands of lines of every first letter")
                << lines;
        }
    }
    void sortFollowsTheReferenceOrder()
    {
        QFETCH(QStringList, lines);
        QStringList given = lines;
        std::reverse(given.begin(), given.end());
        for (const QStringList& order : {lines, given}) {
            const QStringList sorted = sortedText(order);
            verifyInReferenceOrder(sorted, order);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Every character of the code page against every other, as a line of
    // one and of two characters: the rank table is the reference order.
    void everyPairOfCharactersIsInReferenceOrder()
    {
        QStringList lines;
        for (int byte = 0; byte < 256; ++byte) {
            const char b = char(byte);
            const QString c = fromAnsi(QByteArrayView(&b, 1));
            lines << c << c + c;
        }
        verifyInReferenceOrder(sortedText(lines), lines);
    }

    void equalLinesKeepTheOrderTheyCameIn()
    {
        LineTable table;
        for (const char* line : {"rossi 2", "ROSSI 1", "Rossi 1", "rossi 1", "ROSSI 2"})
            table.append(line);
        table.sort();
        QCOMPARE(table.toStringList(), (QStringList{QStringLiteral("ROSSI 1"), QStringLiteral("Rossi 1"), QStringLiteral("rossi 1"), QStringLiteral("rossi 2"), QStringLiteral("ROSSI 2")}));
    }

    // A list sorted, added to and sorted again, twice over: the rows read
    // the lines they are given, all in order.
    void linesAddedAfterASortAreSortedWithThem()
    {
        const QStringList first{QStringLiteral("Verdi Anna"), QStringLiteral("bianchi"), QStringLiteral("Rossi Anna")};
        const QStringList second{QStringLiteral("rossi anna"), QStringLiteral("Bianchi Luca"), QString()};
        LineTable table = tableOf(first);
        table.sort();
        table.sort();
        QCOMPARE(table.toStringList(), (QStringList{QStringLiteral("bianchi"), QStringLiteral("Rossi Anna"), QStringLiteral("Verdi Anna")}));
        for (const QString& line : second)
            table.append(toAnsi(line));
        QCOMPARE(table.size(), 6);
        QCOMPARE(table.at(4), QStringLiteral("Bianchi Luca"));
        table.sort();
        QCOMPARE(table.toStringList(), (QStringList{QString(), QStringLiteral("bianchi"), QStringLiteral("Bianchi Luca"), QStringLiteral("Rossi Anna"), QStringLiteral("rossi anna"), QStringLiteral("Verdi Anna")}));
    }

    // A table added after another (the second half of a list walked in two)
    // keeps the rows each showed, the first table's first; sorted again,
    // the whole comes in order, ties in the order the lines were added.
    void aTableAddedAfterAnotherKeepsItsRows_data()
    {
        QTest::addColumn<bool>("sortFirst");
        QTest::addColumn<bool>("sortSecond");
        QTest::addColumn<QStringList>("rows");
        const QStringList firstAdded{QStringLiteral("Verdi"), QStringLiteral("bianchi"), QStringLiteral("Rossi")};
        const QStringList firstSorted{QStringLiteral("bianchi"), QStringLiteral("Rossi"), QStringLiteral("Verdi")};
        const QStringList secondAdded{QStringLiteral("rossi"), QStringLiteral("Bianchi"), QStringLiteral("Anna")};
        const QStringList secondSorted{QStringLiteral("Anna"), QStringLiteral("Bianchi"), QStringLiteral("rossi")};
        QTest::newRow("neither sorted") << false << false << firstAdded + secondAdded;
        QTest::newRow("the first sorted") << true << false << firstSorted + secondAdded;
        QTest::newRow("the second sorted") << false << true << firstAdded + secondSorted;
        QTest::newRow("both sorted") << true << true << firstSorted + secondSorted;
    }
    void aTableAddedAfterAnotherKeepsItsRows()
    {
        QFETCH(bool, sortFirst);
        QFETCH(bool, sortSecond);
        QFETCH(QStringList, rows);
        LineTable first = tableOf({QStringLiteral("Verdi"), QStringLiteral("bianchi"), QStringLiteral("Rossi")});
        LineTable second = tableOf({QStringLiteral("rossi"), QStringLiteral("Bianchi"), QStringLiteral("Anna")});
        if (sortFirst)
            first.sort();
        if (sortSecond)
            second.sort();
        first.append(std::move(second));
        QVERIFY(second.isEmpty());
        QCOMPARE(first.toStringList(), rows);
        first.append("Zeta");
        QCOMPARE(first.at(6), QStringLiteral("Zeta"));
        first.sort();
        QCOMPARE(first.toStringList(), (QStringList{QStringLiteral("Anna"), QStringLiteral("bianchi"), QStringLiteral("Bianchi"),
                                                    QStringLiteral("Rossi"), QStringLiteral("rossi"), QStringLiteral("Verdi"),
                                                    QStringLiteral("Zeta")}));
    }

    void rowsReadTheirOwnLine()
    {
        LineTable table;
        table.append("Verdi");
        table.append(toAnsi(QStringLiteral("Èrica  Quota: \u20AC ")));
        table.append("");
        table.append("Bianchi");
        QCOMPARE(table.size(), 4);
        QCOMPARE(table.at(1), QStringLiteral("Èrica  Quota: \u20AC "));
        table.sort();
        QCOMPARE(table.at(0), QString());
        QCOMPARE(table.bytesAt(1), QByteArrayView("Bianchi"));
        QCOMPARE(table.at(3), QStringLiteral("Èrica  Quota: \u20AC "));
        table.clear();
        QVERIFY(table.isEmpty());
        table.append("dopo");
        QCOMPARE(table.toStringList(), QStringList{QStringLiteral("dopo")});
    }
};

QTEST_GUILESS_MAIN(TestLineTable)
#include "tst_line_table.moc"
