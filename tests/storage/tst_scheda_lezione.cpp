#include "storage/SchedaLezione.h"

#include "storage/Ansi.h"

#include <QtTest>

using Member = QString TSchedaLezione::*;
Q_DECLARE_METATYPE(Member)
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

int indexOf(const QString& name)
{
    for (int i = 0; i < TSchedaLezione::FieldCount; ++i) {
        if (name == QLatin1String(TSchedaLezione::fields()[i].name))
            return i;
    }
    qFatal("no field %s", qPrintable(name));
}

int offsetOf(const QString& name)
{
    return TSchedaLezione::fields()[indexOf(name)].offset;
}

QByteArray zeroRecordWith(int offset, const QByteArray& bytes)
{
    QByteArray record(TSchedaLezione::Size, '\0');
    record.replace(offset, bytes.size(), bytes);
    return record;
}

}  // namespace

class TestSchedaLezione : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void layout();
    void emptyCard();
    void storesOneField_data();
    void storesOneField();
    void confirmationBytes();
    void readsArrayWithoutZero();
    void shortOrLongInput_data();
    void shortOrLongInput();
    void confirmed_data();
    void confirmed();
};

void TestSchedaLezione::layout_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("offset");
    QTest::addColumn<Member>("member");

    int index = 0;
    auto row = [&](const char* name, int bytes, int offset, Member member) {
        QTest::newRow(name) << index++ << bytes << offset << member;
    };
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
    QCOMPARE(index, TSchedaLezione::FieldCount);
}

void TestSchedaLezione::layout()
{
    QFETCH(int, index);
    QFETCH(int, bytes);
    QFETCH(int, offset);
    QFETCH(Member, member);

    const auto& field = TSchedaLezione::fields()[index];
    QCOMPARE(field.name, QTest::currentDataTag());
    QCOMPARE(field.bytes, bytes);
    QCOMPARE(field.offset, offset);
    QVERIFY(field.member == member);
    if (index == TSchedaLezione::FieldCount - 1)
        QCOMPARE(offset + bytes, TSchedaLezione::Size);

    // The longest text fills the array but its last byte, which stays zero.
    TSchedaLezione card;
    card.*member = QString(bytes - 1, u'x');
    const QByteArray record = card.toBytes();
    QCOMPARE(record, zeroRecordWith(offset, QByteArray(bytes - 1, 'x')));
    QCOMPARE(TSchedaLezione::fromBytes(record).at(index), card.*member);
    QCOMPARE(&card.at(index), &(card.*member));
}

void TestSchedaLezione::emptyCard()
{
    const QByteArray record = TSchedaLezione().toBytes();
    QCOMPARE(record, QByteArray(TSchedaLezione::Size, '\0'));
    const TSchedaLezione card = TSchedaLezione::fromBytes(record);
    for (int i = 0; i < TSchedaLezione::FieldCount; ++i)
        QVERIFY2(card.at(i).isEmpty(), TSchedaLezione::fields()[i].name);
    QVERIFY(!card.confirmed().has_value());
}

void TestSchedaLezione::storesOneField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored");  // the bytes before the terminating zero

    QTest::newRow("three participants")
        << "Partecipanti" << "A\r\nB\r\nC" << QByteArray("A\r\nB\r\nC");
    QTest::newRow("5001 participant bytes keep 5000")
        << "Partecipanti" << QString(5001, u'p') << QByteArray(5000, 'p');
    QTest::newRow("midnight") << "OraInizio" << "0:00" << QByteArray("0:00");
    QTest::newRow("time one too long") << "OraFine" << "12:345" << QByteArray("12:34");
    QTest::newRow("blanks kept") << "Tipo" << "  Yoga \r\n" << QByteArray("  Yoga \r\n");
    QTest::newRow("code page") << "Note" << QString::fromUtf8("€ più α😀") << QByteArray("\x80 pi\xF9 ??");
    QTest::newRow("full date") << "Data" << "01/02/2024" << QByteArray("01/02/2024");
}

void TestSchedaLezione::storesOneField()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);

    const int index = indexOf(field);
    TSchedaLezione card;
    card.at(index) = text;
    const QByteArray record = card.toBytes();
    QCOMPARE(record, zeroRecordWith(offsetOf(field), stored));

    const TSchedaLezione back = TSchedaLezione::fromBytes(record);
    QCOMPARE(back.at(index), fromAnsi(stored));
}

void TestSchedaLezione::confirmationBytes()
{
    const int offset = offsetOf(QStringLiteral("Confermata"));
    TSchedaLezione card;
    card.Confermata = TSchedaLezione::confirmationText(true);
    QCOMPARE(card.toBytes().mid(offset), QByteArray("\x53\xEC\x00", 3));
    card.Confermata = TSchedaLezione::confirmationText(false);
    QCOMPARE(card.toBytes().mid(offset), QByteArray("\x4E\x6F\x00", 3));

    QVERIFY(TSchedaLezione::fromBytes(zeroRecordWith(offset, "\x53\xEC")).confirmed() == true);
    QVERIFY(TSchedaLezione::fromBytes(zeroRecordWith(offset, "No")).confirmed() == false);
}

void TestSchedaLezione::readsArrayWithoutZero()
{
    QByteArray record(TSchedaLezione::Size, '\0');
    const QByteArray tipo("Yoga\0junk", 9);  // bytes after the zero are not text
    record.replace(offsetOf(QStringLiteral("Tipo")), tipo.size(), tipo);
    record.replace(offsetOf(QStringLiteral("Data")), 11, "01/02/20245");
    record.replace(offsetOf(QStringLiteral("OraInizio")), 4, "9:00");
    record.replace(offsetOf(QStringLiteral("Note")), 501, QByteArray(501, 'n'));
    record.replace(offsetOf(QStringLiteral("Confermata")), 3, "S\xECx");  // the record's last byte

    const TSchedaLezione card = TSchedaLezione::fromBytes(record);
    QCOMPARE(card.Tipo, QStringLiteral("Yoga"));
    QCOMPARE(card.Data, QStringLiteral("01/02/20245"));
    QCOMPARE(card.OraInizio, QStringLiteral("9:00"));
    QCOMPARE(card.Note, QString(501, u'n'));
    QCOMPARE(card.Confermata, QString::fromUtf8("Sìx"));
    QVERIFY(!card.confirmed().has_value());
}

void TestSchedaLezione::shortOrLongInput_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("partecipanti");
    QTest::addColumn<QString>("confermata");

    const int partecipanti = offsetOf(QStringLiteral("Partecipanti"));
    const int confermata = offsetOf(QStringLiteral("Confermata"));
    QTest::newRow("nothing") << 0 << "" << "" << "";
    QTest::newRow("Tipo cut") << 3 << "Yog" << "" << "";
    QTest::newRow("participants cut") << partecipanti + 4 << "Yoga" << "A\r\nB" << "";
    QTest::newRow("confirmation cut") << confermata + 1 << "Yoga" << "A\r\nB\r\nC" << "S";
    QTest::newRow("zero missing at the end") << confermata + 2 << "Yoga" << "A\r\nB\r\nC"
                                             << QString::fromUtf8("Sì");
    QTest::newRow("bytes past the record") << TSchedaLezione::Size + 9 << "Yoga" << "A\r\nB\r\nC"
                                           << QString::fromUtf8("Sì");
}

void TestSchedaLezione::shortOrLongInput()
{
    QFETCH(int, size);
    QFETCH(QString, tipo);
    QFETCH(QString, partecipanti);
    QFETCH(QString, confermata);

    TSchedaLezione full;
    full.Tipo = QStringLiteral("Yoga");
    full.Partecipanti = QStringLiteral("A\r\nB\r\nC");
    full.Confermata = TSchedaLezione::confirmationText(true);
    QByteArray bytes = full.toBytes();
    bytes = size <= bytes.size() ? bytes.left(size) : bytes + QByteArray(size - bytes.size(), 'q');

    const TSchedaLezione card = TSchedaLezione::fromBytes(bytes);
    QCOMPARE(card.Tipo, tipo);
    QCOMPARE(card.Partecipanti, partecipanti);
    QCOMPARE(card.Confermata, confermata);
    QVERIFY(card.Note.isEmpty());
    // A scan reading single fields reads each as the whole record reads it.
    for (int i = 0; i < TSchedaLezione::FieldCount; ++i)
        QCOMPARE(fromAnsi(TSchedaLezione::storedText(bytes, i).toByteArray()), card.at(i));
}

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
    QVERIFY(card.confirmed() == expected);
}

QTEST_APPLESS_MAIN(TestSchedaLezione)
#include "tst_scheda_lezione.moc"
