/*
 * Checks the byte codec of TSchedaIscritto, a record of 32 length-prefixed text fields. It fills
 * QtTest data tables for the checks it inherits from RecordCodecTest and adds one check of its own
 * for broken length bytes. The RecordFormat specialization tells those shared checks how this
 * layout stores a field: one length byte, then the field's capacity, with text read back trimmed.
 * Layout rows pin each field's capacity and offset. Store rows pin how one text is trimmed, cut
 * and encoded, and cut rows pin what survives input shorter or longer than the record.
 */
#include "storage/SchedaIscritto.h"

#include "RecordCodecChecks.h"
#include "storage/Ansi.h"
#include "storage/Text.h"

#include <QtTest>

using Member = QString TSchedaIscritto::*;
// Registering the pointer-to-member type lets a QTest data column carry which QString member of
// the card a layout row maps to.
Q_DECLARE_METATYPE(Member)

// Length-prefixed short strings: a length byte, then `capacity` bytes; texts
// come back trimmed.
template <>
struct RecordFormat<TSchedaIscritto> {
    static int declared(const TSchedaIscritto::Field& field) { return field.capacity; }
    // Each field takes its capacity plus the length byte, so Nominativo's 50 make 51 bytes and
    // Sesso starts at 51.
    static int fieldBytes(int capacity) { return capacity + 1; }
    static int longestText(int capacity) { return capacity; }
    // The prefix is the byte count of the text, so Milano is stored as 6 followed by its six
    // bytes.
    static QByteArray holding(const QByteArray& text) { return char(text.size()) + text; }
    // Decoding comes before trimming, so a blank that a cut leaves at the end, as in the Cap store
    // row, is gone on reading.
    static QString scanned(QByteArrayView text) { return trimBlanks(fromAnsi(text.toByteArray())); }
    // The sample fills the first field, a one-byte field and the last field, so cut rows can see
    // where each boundary falls; sampled lists them in that order.
    static TSchedaIscritto sample()
    {
        TSchedaIscritto full;
        full.Nominativo = QStringLiteral("Rossi Mario");
        full.Sesso = QStringLiteral("M");
        full.Desc03 = QStringLiteral("fine");
        return full;
    }
    static constexpr const char* sampled[] = {"Nominativo", "Sesso", "Desc03"};
    static constexpr const char* unset = "Cap";
};

namespace {

int offsetOf(const char* name)
{
    return record_checks::offsetOf<TSchedaIscritto>(name);
}

// A zero record with one field's length byte and text bytes set by hand.
QByteArray recordWith(int offset, int lengthByte, const QByteArray& text)
{
    // lengthByte is written as given rather than taken from the text, so a row can claim more
    // bytes than the field holds, as 200 in the one-byte Sesso.
    return record_checks::zeroRecordWith<TSchedaIscritto>(offset, char(lengthByte) + text);
}

}  // namespace

// Only mendsLengthByte has a body here; QtTest pairs the other _data slots by name with the
// inherited test functions of the same name.
class TestSchedaIscritto : public RecordCodecTest<TSchedaIscritto> {
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void storesOneField_data();
    void mendsLengthByte_data();
    void mendsLengthByte();
    void shortOrLongInput_data();
};

void TestSchedaIscritto::layout_data()
{
    record_checks::LayoutTable<TSchedaIscritto> table;
    auto row = [&](const char* name, int capacity, int offset, Member member) { table.row(name, capacity, offset, member); };
    using C = TSchedaIscritto;
    // Each offset is the previous offset plus the previous capacity plus one length byte: 0 + 50 +
    // 1 = 51 for Sesso, and 51 + 1 + 1 = 53 for DataNascita. Desc03's 251 bytes end at 3189.
    row("Nominativo", 50, 0, &C::Nominativo);
    row("Sesso", 1, 51, &C::Sesso);
    row("DataNascita", 10, 53, &C::DataNascita);
    row("Cittadinanza", 50, 64, &C::Cittadinanza);
    row("LuogoNascita", 50, 115, &C::LuogoNascita);
    row("Indirizzo", 120, 166, &C::Indirizzo);
    row("Citta", 50, 287, &C::Citta);
    row("Cap", 10, 338, &C::Cap);
    row("Nazione", 50, 349, &C::Nazione);
    row("CodiceFiscale", 16, 400, &C::CodiceFiscale);
    row("Peso", 50, 417, &C::Peso);
    row("Statura", 120, 468, &C::Statura);
    row("ScadenzaCertificato", 120, 589, &C::ScadenzaCertificato);
    row("Sport", 120, 710, &C::Sport);
    row("Email", 50, 831, &C::Email);
    row("TelCasa", 30, 882, &C::TelCasa);
    row("Cellulare", 30, 913, &C::Cellulare);
    row("Tessera", 50, 944, &C::Tessera);
    row("Quota", 50, 995, &C::Quota);
    row("RilascioTessera", 10, 1046, &C::RilascioTessera);
    row("ScadenzaTessera", 10, 1057, &C::ScadenzaTessera);
    row("Praticante", 50, 1068, &C::Praticante);
    row("LuogoNascitaPraticante", 50, 1119, &C::LuogoNascitaPraticante);
    row("DataNascitaPraticante", 10, 1170, &C::DataNascitaPraticante);
    row("IndirizzoPraticante", 250, 1181, &C::IndirizzoPraticante);
    row("Note", 250, 1432, &C::Note);
    row("File01", 250, 1683, &C::File01);
    row("File02", 250, 1934, &C::File02);
    row("File03", 250, 2185, &C::File03);
    row("Desc01", 250, 2436, &C::Desc01);
    row("Desc02", 250, 2687, &C::Desc02);
    row("Desc03", 250, 2938, &C::Desc03);
    // Checking the row count against FieldCount makes a field added to the type without a row here
    // fail.
    QCOMPARE(table.rows, TSchedaIscritto::FieldCount);
}

// Each row gives the field name, the text to store, the bytes expected after the length byte and
// the text read back.
void TestSchedaIscritto::storesOneField_data()
{
    record_checks::addStoreColumns();  // the length byte is the count of the stored bytes

    QTest::newRow("blanks at both ends")
        << "Nominativo"
        << "  Rossi Mario  " << QByteArray("Rossi Mario") << "Rossi Mario";
    // Tab, CR, LF, the 0x01 and the final blank all have codes up to 32, so all are trimmed.
    QTest::newRow("control characters at both ends")
        << "Citta"
        << "\t\r\nMilano\x01 " << QByteArray("Milano") << "Milano";
    // Only codes up to 32 are blanks: a no-break space stays.
    QTest::newRow("no-break space kept")
        << "Citta" << QString(QChar(0xA0)) + u"Roma" << QByteArray("\xA0Roma") << QString(QChar(0xA0)) + u"Roma";
    // The cut keeps the first 50 characters of 51, dropping the Z.
    QTest::newRow("51 characters keep 50")
        << "Nominativo" << QString(50, u'n') + u'Z' << QByteArray(50, 'n') << QString(50, u'n');
    // A one-byte field keeps only the first character, so F is lost.
    QTest::newRow("one-character field") << "Sesso"
                                         << "MF" << QByteArray("M") << "M";
    QTest::newRow("300 characters keep 250")
        << "Note" << QString(300, u'k') << QByteArray(250, 'k') << QString(250, u'k');
    // The cut comes after trimming, so it can leave a blank at the end of the stored text.
    QTest::newRow("cut after trimming")
        << "Cap"
        << " 123456789 XYZ" << QByteArray("123456789 ") << "123456789";
    // The code page maps € to the single byte 0x80 and has no α, which becomes ?; reading 0x80
    // back gives €.
    QTest::newRow("euro and greek") << "Quota" << QString::fromUtf8("€α") << QByteArray("\x80?") << "€?";
    // The emoji is two UTF-16 units but encodes to a single ?, which fills Sesso's one byte and
    // leaves no room for the M.
    QTest::newRow("emoji counts once")
        << "Sesso" << QString::fromUtf8("😀M") << QByteArray("?") << "?";
    // Text that trims to nothing stores no bytes, so its length byte is zero.
    QTest::newRow("only blanks") << "Email"
                                 << " \t " << QByteArray() << "";
}

// Rows hand-build records whose length byte is too large or covers odd bytes, and name a
// neighbouring field whose own length byte must still be honoured.
void TestSchedaIscritto::mendsLengthByte_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("nextField");
    QTest::addColumn<QString>("nextText");

    const int sesso = offsetOf("Sesso");
    const int nome = offsetOf("Nominativo");
    const int citta = offsetOf("Citta");
    // The length byte says 200 but Sesso has one text byte, so only M is read. DataNascita starts
    // two bytes after Sesso's offset, so its length byte is at sesso + 2 and its text at sesso +
    // 3.
    QByteArray r = recordWith(sesso, 200, "M");
    r[sesso + 2] = 5;  // DataNascita
    r.replace(sesso + 3, 5, "01/02");
    QTest::newRow("length 200 in Sesso") << r << "Sesso"
                                         << "M"
                                         << "DataNascita"
                                         << "01/02";

    // 255 claims bytes far past Nominativo's 50, but Sesso's length byte at nome + 51 is still
    // read as its own, giving F.
    r = recordWith(nome, 255, QByteArray(50, 'x'));
    r[nome + 51] = 1;
    r[nome + 52] = 'F';
    QTest::newRow("length 255 in Nominativo")
        << r << "Nominativo" << QString(50, u'x') << "Sesso"
        << "F";

    // The leading blank is trimmed and 0x80 and 0x81 decode to € and U+0081; Cap, left as zero
    // bytes, reads empty.
    r = recordWith(citta, 4, " a\x80\x81");
    QTest::newRow("text trimmed and decoded")
        << r << "Citta" << QString::fromUtf8("a€") + QChar(0x81) << "Cap"
        << "";

    // The zero byte counts as a blank, code 0 being up to 32, so trimming drops it.
    r = recordWith(citta, 3, "ab\0");
    QTest::newRow("zero inside the length read as blank") << r << "Citta"
                                                          << "ab"
                                                          << "Cap"
                                                          << "";
}

// Decodes the record once, then walks the field table by name and checks the two named fields
// through at(i).
void TestSchedaIscritto::mendsLengthByte()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, nextField);
    QFETCH(QString, nextText);

    const TSchedaIscritto card = TSchedaIscritto::fromBytes(record);
    int checked = 0;
    for (int i = 0; i < TSchedaIscritto::FieldCount; ++i) {
        const QString name = QString::fromLatin1(TSchedaIscritto::fields()[i].name);
        if (name == field) {
            QCOMPARE(card.at(i), text);
            ++checked;
        } else if (name == nextField) {
            QCOMPARE(card.at(i), nextText);
            ++checked;
        }
    }
    // Requiring two matches makes a row fail if its field or nextField name is misspelt; otherwise
    // such a row would check nothing and still pass.
    QCOMPARE(checked, 2);
}

// Each row gives how many bytes of the sample's record reach the reader, then the expected
// Nominativo, Sesso and Desc03.
void TestSchedaIscritto::shortOrLongInput_data()
{
    record_checks::addCutColumns<TSchedaIscritto>();

    const int desc03 = offsetOf("Desc03");
    QTest::newRow("nothing") << 0 << ""
                             << ""
                             << "";
    QTest::newRow("length byte only") << 1 << ""
                                      << ""
                                      << "";
    // Four bytes are the length byte and Ros.
    QTest::newRow("name cut") << 4 << "Ros"
                              << ""
                              << "";
    // Seven bytes give Rossi and a blank, which trimming removes.
    QTest::newRow("name cut before a blank") << 7 << "Rossi"
                                             << ""
                                             << "";
    // Nominativo is whole, but of Sesso only the length byte arrived, so Sesso reads empty even
    // though that byte says 1.
    QTest::newRow("Sesso length byte without text") << offsetOf("Sesso") + 1 << "Rossi Mario"
                                                    << ""
                                                    << "";
    // desc03 + 3 holds Desc03's length byte and its first two text bytes.
    QTest::newRow("last field cut") << desc03 + 3 << "Rossi Mario"
                                    << "M"
                                    << "fi";
    // The missing last byte lies in Desc03's unused tail, so fine survives whole.
    QTest::newRow("one byte short") << TSchedaIscritto::Size - 1 << "Rossi Mario"
                                    << "M"
                                    << "fine";
    // Bytes beyond Size are ignored.
    QTest::newRow("bytes past the record") << TSchedaIscritto::Size + 40 << "Rossi Mario"
                                           << "M"
                                           << "fine";
}

QTEST_APPLESS_MAIN(TestSchedaIscritto)
#include "tst_scheda_iscritto.moc"
