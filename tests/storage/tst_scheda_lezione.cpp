/*
 * Checks the byte codec of TSchedaLezione, whose ten fields are fixed zero-terminated character
 * arrays. It fills data tables for the checks inherited from RecordCodecTest and adds checks of
 * its own for the Confermata field. RecordFormat tells the shared checks that a field of n bytes
 * holds at most n - 1 text bytes, has no prefix and reads back untrimmed. The tests also pin how
 * reading handles an array with no zero, which bytes confirmationText writes, and how confirmed()
 * maps text to true, false or no answer.
 */
#include "storage/SchedaLezione.h"

#include "RecordCodecChecks.h"
#include "storage/Ansi.h"

#include <QtTest>

using Member = QString TSchedaLezione::*;
// The optional<bool> registration lets confirmed_data put an expected answer, including no answer,
// in a data column.
Q_DECLARE_METATYPE(Member)
Q_DECLARE_METATYPE(std::optional<bool>)

// Zero-terminated character arrays of `bytes` bytes; texts come back as
// stored, blanks and all.
template <>
struct RecordFormat<TSchedaLezione> {
    static int declared(const TSchedaLezione::Field& field) { return field.bytes; }
    static int fieldBytes(int bytes) { return bytes; }
    // One byte is kept for the terminating zero, so OraFine's 6 bytes hold 12:34 and the last
    // digit of 12:345 is cut.
    static int longestText(int bytes) { return bytes - 1; }
    static QByteArray holding(const QByteArray& text) { return text; }
    // Unlike TSchedaIscritto, nothing is trimmed: blanks and CR LF come back as stored.
    static QString scanned(QByteArrayView text) { return fromAnsi(text.toByteArray()); }
    // Partecipanti holds names separated by CR LF, and Confermata is set through confirmationText
    // so that cut rows see its real bytes.
    static TSchedaLezione sample()
    {
        TSchedaLezione full;
        full.Tipo = QStringLiteral("Yoga");
        full.Partecipanti = QStringLiteral("A\r\nB\r\nC");
        full.Confermata = TSchedaLezione::confirmationText(true);
        return full;
    }
    static constexpr const char* sampled[] = {"Tipo", "Partecipanti", "Confermata"};
    static constexpr const char* unset = "Note";
};

namespace {

int offsetOf(const char* name)
{
    return record_checks::offsetOf<TSchedaLezione>(name);
}

QByteArray zeroRecordWith(int offset, const QByteArray& bytes)
{
    return record_checks::zeroRecordWith<TSchedaLezione>(offset, bytes);
}

}  // namespace

class TestSchedaLezione : public RecordCodecTest<TSchedaLezione> {
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void emptyCardIsUnconfirmed();
    void storesOneField_data();
    void confirmationBytes();
    void readsArrayWithoutZero();
    void shortOrLongInput_data();
    void confirmed_data();
    void confirmed();
};

// With no prefix, each offset is the previous offset plus its bytes: 0 + 121 = 121 for Data, and
// 265 + 5001 = 5266 for Totale. Confermata ends at 5897.
void TestSchedaLezione::layout_data()
{
    record_checks::LayoutTable<TSchedaLezione> table;
    auto row = [&](const char* name, int bytes, int offset, Member member) { table.row(name, bytes, offset, member); };
    using C = TSchedaLezione;
    row("Tipo", 121, 0, &C::Tipo);
    row("Data", 11, 121, &C::Data);
    row("OraInizio", 6, 132, &C::OraInizio);
    row("OraFine", 6, 138, &C::OraFine);
    row("Istruttore", 121, 144, &C::Istruttore);
    row("Partecipanti", 5001, 265, &C::Partecipanti);
    row("Totale", 6, 5266, &C::Totale);
    row("Location", 121, 5272, &C::Location);
    row("Note", 501, 5393, &C::Note);
    row("Confermata", 3, 5894, &C::Confermata);
    QCOMPARE(table.rows, TSchedaLezione::FieldCount);
}

// A default card and an all-zero record both have an empty Confermata, which confirmed() answers
// with no value rather than false.
void TestSchedaLezione::emptyCardIsUnconfirmed()
{
    QVERIFY(!TSchedaLezione().confirmed().has_value());
    QVERIFY(!TSchedaLezione::fromBytes(QByteArray(TSchedaLezione::Size, '\0')).confirmed().has_value());
}

void TestSchedaLezione::storesOneField_data()
{
    record_checks::addStoreColumns();  // the stored bytes are those before the terminating zero

    QTest::newRow("three participants")
        << "Partecipanti"
        << "A\r\nB\r\nC" << QByteArray("A\r\nB\r\nC") << "A\r\nB\r\nC";
    // A 5001-byte array holds 5000 text bytes beside its zero.
    QTest::newRow("5001 participant bytes keep 5000")
        << "Partecipanti" << QString(5001, u'p') << QByteArray(5000, 'p') << QString(5000, u'p');
    QTest::newRow("midnight") << "OraInizio"
                              << "0:00" << QByteArray("0:00") << "0:00";
    QTest::newRow("time one too long") << "OraFine"
                                       << "12:345" << QByteArray("12:34") << "12:34";
    QTest::newRow("blanks kept") << "Tipo"
                                 << "  Yoga \r\n"
                                 << QByteArray("  Yoga \r\n") << "  Yoga \r\n";
    // € and ù have single code-page bytes, while α and the emoji each become one ?.
    QTest::newRow("code page") << "Note" << QString::fromUtf8("€ più α😀") << QByteArray("\x80 pi\xF9 ??") << QString::fromUtf8("€ più ??");
    QTest::newRow("full date") << "Data"
                               << "01/02/2024" << QByteArray("01/02/2024") << "01/02/2024";
}

// Each confirmation text fills both non-zero bytes of the three-byte array, leaving the zero as
// the record's last byte. Reading the same two bytes back gives true and false.
void TestSchedaLezione::confirmationBytes()
{
    const int offset = offsetOf("Confermata");
    TSchedaLezione card;
    card.Confermata = TSchedaLezione::confirmationText(true);
    QCOMPARE(card.toBytes().mid(offset), QByteArray("\x53\xEC\x00", 3));
    card.Confermata = TSchedaLezione::confirmationText(false);
    QCOMPARE(card.toBytes().mid(offset), QByteArray("\x4E\x6F\x00", 3));

    QVERIFY(TSchedaLezione::fromBytes(zeroRecordWith(offset, "\x53\xEC")).confirmed() == true);
    QVERIFY(TSchedaLezione::fromBytes(zeroRecordWith(offset, "No")).confirmed() == false);
}

// Reading stops at the first zero or at the field's end, whichever comes first. A field filled to
// its last byte, as Data, Note and Confermata are here, yields all its bytes, one more than a
// write stores.
void TestSchedaLezione::readsArrayWithoutZero()
{
    QByteArray record(TSchedaLezione::Size, '\0');
    const QByteArray tipo("Yoga\0junk", 9);  // bytes after the zero are not text
    record.replace(offsetOf("Tipo"), tipo.size(), tipo);
    record.replace(offsetOf("Data"), 11, "01/02/20245");
    record.replace(offsetOf("OraInizio"), 4, "9:00");
    record.replace(offsetOf("Note"), 501, QByteArray(501, 'n'));
    record.replace(offsetOf("Confermata"), 3, "S\xECx");  // the record's last byte

    const TSchedaLezione card = TSchedaLezione::fromBytes(record);
    QCOMPARE(card.Tipo, QStringLiteral("Yoga"));
    QCOMPARE(card.Data, QStringLiteral("01/02/20245"));
    QCOMPARE(card.OraInizio, QStringLiteral("9:00"));
    QCOMPARE(card.Note, QString(501, u'n'));
    QCOMPARE(card.Confermata, QString::fromUtf8("Sìx"));
    // Sìx is not an exact confirmation text, so confirmed() gives no value.
    QVERIFY(!card.confirmed().has_value());
}

// Each row gives a byte count of the sample's record, then the expected Tipo, Partecipanti and
// Confermata.
void TestSchedaLezione::shortOrLongInput_data()
{
    record_checks::addCutColumns<TSchedaLezione>();

    const int partecipanti = offsetOf("Partecipanti");
    const int confermata = offsetOf("Confermata");
    QTest::newRow("nothing") << 0 << ""
                             << ""
                             << "";
    QTest::newRow("Tipo cut") << 3 << "Yog"
                              << ""
                              << "";
    // Four bytes of Partecipanti give A, CR, LF and B.
    QTest::newRow("participants cut") << partecipanti + 4 << "Yoga"
                                      << "A\r\nB"
                                      << "";
    QTest::newRow("confirmation cut") << confermata + 1 << "Yoga"
                                      << "A\r\nB\r\nC"
                                      << "S";
    // Both text bytes of Confermata arrived without their zero, which still reads as Sì.
    QTest::newRow("zero missing at the end") << confermata + 2 << "Yoga"
                                             << "A\r\nB\r\nC"
                                             << QString::fromUtf8("Sì");
    QTest::newRow("bytes past the record") << TSchedaLezione::Size + 9 << "Yoga"
                                           << "A\r\nB\r\nC"
                                           << QString::fromUtf8("Sì");
}

// Blanks and CR LF around the text are ignored, but the rest must match exactly. A missing accent,
// another case or any other text gives no value, never false.
void TestSchedaLezione::confirmed_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<std::optional<bool>>("expected");

    QTest::newRow("Si") << QString::fromUtf8("Sì") << std::optional<bool>(true);
    QTest::newRow("Si with blanks") << QString::fromUtf8(" Sì\r\n") << std::optional<bool>(true);
    QTest::newRow("No") << "No" << std::optional<bool>(false);
    QTest::newRow("No with blanks") << "\tNo " << std::optional<bool>(false);
    QTest::newRow("Si without accent") << "Si" << std::optional<bool>();
    QTest::newRow("upper case") << QString::fromUtf8("SÌ") << std::optional<bool>();
    QTest::newRow("lower case no") << "no" << std::optional<bool>();
    QTest::newRow("other text") << "Forse" << std::optional<bool>();
    QTest::newRow("empty") << "" << std::optional<bool>();
}

void TestSchedaLezione::confirmed()
{
    QFETCH(QString, value);
    QFETCH(std::optional<bool>, expected);
    TSchedaLezione card;
    card.Confermata = value;
    // Comparing the optionals also checks that an answer is present or absent, not only its value.
    QVERIFY(card.confirmed() == expected);
}

QTEST_APPLESS_MAIN(TestSchedaLezione)
#include "tst_scheda_lezione.moc"
