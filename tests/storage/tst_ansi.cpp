/*
 * Tests of fromAnsi and toAnsi, which convert between single-byte code page text and QString. The
 * decoding side is checked to give each of the 256 bytes a character of its own, and single bytes
 * are checked both ways against a table, including bytes the code page leaves without a character.
 * The encoding side is checked to write one replacement byte for each character the code page
 * cannot hold, a question mark by default or the byte passed as second argument, while everything
 * the code page holds is kept as its byte.
 */
#include "storage/Ansi.h"

#include <QSet>
#include <QtTest>

class TestAnsi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyByteRoundTrips();
    void mapsBytesBothWays_data();
    void mapsBytesBothWays();
    void unrepresentableBecomesQuestionMark_data();
    void unrepresentableBecomesQuestionMark();
    void aReplacementStandsOnlyForWhatCannotBeHeld_data();
    void aReplacementStandsOnlyForWhatCannotBeHeld();
};

void TestAnsi::everyByteRoundTrips()
{
    QByteArray all(256, '\0');
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);

    const QString text = fromAnsi(all);
    QCOMPARE(text.size(), 256);
    QSet<QChar> distinct(text.begin(), text.end());
    // 256 distinct characters means no two bytes decode alike, which is what lets toAnsi give back
    // every byte at the next check.
    QCOMPARE(distinct.size(), 256);
    QCOMPARE(toAnsi(text), all);
}

void TestAnsi::mapsBytesBothWays_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("character");

    // The whole 0x80-0x9F block, written as the characters themselves.
    const struct {
        int byte;
        const char* utf8;
    } high[] = {
        {0x80, "€"}, {0x82, "‚"}, {0x83, "ƒ"}, {0x84, "„"}, {0x85, "…"}, {0x86, "†"},
        {0x87, "‡"}, {0x88, "ˆ"}, {0x89, "‰"}, {0x8A, "Š"}, {0x8B, "‹"}, {0x8C, "Œ"},
        {0x8E, "Ž"}, {0x91, "‘"}, {0x92, "’"}, {0x93, "“"}, {0x94, "”"}, {0x95, "•"},
        {0x96, "–"}, {0x97, "—"}, {0x98, "˜"}, {0x99, "™"}, {0x9A, "š"}, {0x9B, "›"},
        {0x9C, "œ"}, {0x9E, "ž"}, {0x9F, "Ÿ"},
    };
    for (const auto& row : high)
        QTest::addRow("0x%02X", row.byte) << row.byte << QString::fromUtf8(row.utf8);
    // Bytes the code page leaves without a character decode to the control character of the same
    // number and encode back to that byte, so they too survive a round trip.
    for (int undefinedByte : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        QTest::addRow("undefined 0x%02X", undefinedByte) << undefinedByte << QString(QChar(undefinedByte));

    QTest::newRow("zero") << 0x00 << QString(QChar(0));
    QTest::newRow("tab") << 0x09 << QStringLiteral("\t");
    QTest::newRow("A") << 0x41 << QStringLiteral("A");
    QTest::newRow("delete") << 0x7F << QString(QChar(0x7F));
    QTest::newRow("no-break space") << 0xA0 << QString(QChar(0xA0));
    QTest::newRow("a grave") << 0xE0 << QString::fromUtf8("à");
    QTest::newRow("i grave") << 0xEC << QString::fromUtf8("ì");
    QTest::newRow("y diaeresis") << 0xFF << QString::fromUtf8("ÿ");
}

void TestAnsi::mapsBytesBothWays()
{
    QFETCH(int, byte);
    QFETCH(QString, character);
    const QByteArray bytes(1, char(byte));
    QCOMPARE(fromAnsi(bytes), character);
    QCOMPARE(toAnsi(character), bytes);
}

void TestAnsi::unrepresentableBecomesQuestionMark_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("greek") << QString::fromUtf8("α") << QByteArray("?");
    QTest::newRow("cjk") << QString::fromUtf8("中文") << QByteArray("??");
    // A surrogate pair is one character and so one question mark, not two.
    QTest::newRow("emoji is one character") << QString::fromUtf8("a😀b") << QByteArray("a?b");
    QTest::newRow("two emoji") << QString::fromUtf8("😀😀") << QByteArray("??");
    // A lone surrogate is replaced on its own and does not take the letter after it with it.
    QTest::newRow("lone high surrogate") << (QString(QChar(0xD83D)) + u'x') << QByteArray("?x");
    QTest::newRow("lone low surrogate") << QString(QChar(0xDE00)) << QByteArray("?");
    // The accent is not joined with the e into the precomposed letter, which the code page holds;
    // only the accent is replaced.
    QTest::newRow("combining accent") << QString::fromUtf8("e\u0301") << QByteArray("e?");
    // Latin-1 controls whose byte the code page gives to another character.
    QTest::newRow("U+0080") << QString(QChar(0x80)) << QByteArray("?");
    QTest::newRow("U+009F") << QString(QChar(0x9F)) << QByteArray("?");
    QTest::newRow("A macron") << QString::fromUtf8("Ā") << QByteArray("?");
    QTest::newRow("U+2200") << QString(QChar(0x2200)) << QByteArray("?");
    QTest::newRow("U+FFFD") << QString(QChar(0xFFFD)) << QByteArray("?");
    QTest::newRow("mixed") << QString::fromUtf8("Perché 10€ αβ") << QByteArray("Perch\xE9 10\x80 ??");
    // The length is given so that the zero inside stays part of both strings; it is kept as a
    // byte, not taken for an end.
    QTest::newRow("embedded zero") << QString::fromUtf16(u"a\0b", 3) << QByteArray("a\0b", 3);
}

void TestAnsi::unrepresentableBecomesQuestionMark()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toAnsi(text), bytes);
}

void TestAnsi::aReplacementStandsOnlyForWhatCannotBeHeld_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Polish letter") << QString::fromUtf8("Łukasz.pdf") << QByteArray("_ukasz.pdf");
    QTest::newRow("Romanian letter") << QString::fromUtf8("Ștefan") << QByteArray("_tefan");
    QTest::newRow("emoji is one character") << QString::fromUtf8("a😀b") << QByteArray("a_b");
    QTest::newRow("lone high surrogate") << (QString(QChar(0xD83D)) + u'x') << QByteArray("_x");
    // What the code page holds is kept, a question mark of the text included.
    QTest::newRow("question mark of the text") << QString::fromUtf8("Perché? 10€") << QByteArray("Perch\xE9? 10\x80");
    QTest::newRow("embedded zero") << QString::fromUtf16(u"a\0b", 3) << QByteArray("a\0b", 3);
}

void TestAnsi::aReplacementStandsOnlyForWhatCannotBeHeld()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // With '_' as replacement, a question mark the text holds stays distinguishable from one
    // standing for a lost character.
    QCOMPARE(toAnsi(text, '_'), bytes);
}

QTEST_APPLESS_MAIN(TestAnsi)
#include "tst_ansi.moc"
