#pragma once

// The checks every record codec built on RecordLayout must pass, written once
// over the record type. Each test file keeps its own tables of cases and
// describes its format through a RecordFormat<Record> specialisation, written
// from the file format it expects rather than read from the codec:
//
//   static int declared(const Record::Field&);  // the number the table gives a field
//   static int fieldBytes(int declared);        // the bytes such a field takes
//   static int longestText(int declared);       // the longest text it keeps
//   static QByteArray holding(QByteArray text); // the field's bytes holding `text`
//   static QString scanned(QByteArrayView);     // what a scan makes of storedText
//   static Record sample();                     // a record with a few fields set
//   static constexpr const char* sampled[];     // those fields, by name
//   static constexpr const char* unset;         // a field it leaves empty
//
// A record's test class derives from RecordCodecTest<Record>, which runs the
// checks below as its slots layout, emptyCard, storesOneField and
// shortOrLongInput; the class supplies their _data() slots, filled with the
// add…Columns() helpers, and its own slots for what only its record does.

#include "storage/Ansi.h"

#include <QtTest>

template <typename Record>
struct RecordFormat;

namespace record_checks {

template <typename Record>
using Member = QString Record::*;

template <typename Record>
int indexOf(const char* name)
{
    for (int i = 0; i < Record::FieldCount; ++i) {
        if (qstrcmp(Record::fields()[i].name, name) == 0)
            return i;
    }
    qFatal("no field %s", name);
}

template <typename Record>
int offsetOf(const char* name)
{
    return Record::fields()[indexOf<Record>(name)].offset;
}

// A zero record with `bytes` written by hand at `offset`.
template <typename Record>
QByteArray zeroRecordWith(int offset, const QByteArray& bytes)
{
    QByteArray record(Record::Size, '\0');
    record.replace(offset, bytes.size(), bytes);
    return record;
}

// The rows of layout(): one per field in file order, tagged with the field's
// name; `declared` is the number the record's table gives the field.
template <typename Record>
struct LayoutTable {
    int rows = 0;

    LayoutTable()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("declared");
        QTest::addColumn<int>("offset");
        QTest::addColumn<Member<Record>>("member");
    }
    void row(const char* name, int declared, int offset, Member<Record> member)
    {
        QTest::newRow(name) << rows++ << declared << offset << member;
    }
};

// The field's name, size, offset and member, the last field ending the
// record; the longest text set through the named member lands at the offset
// and comes back through at(index).
template <typename Record>
void layout()
{
    using Format = RecordFormat<Record>;
    QFETCH(int, index);
    QFETCH(int, declared);
    QFETCH(int, offset);
    QFETCH(Member<Record>, member);

    const auto& field = Record::fields()[index];
    QCOMPARE(field.name, QTest::currentDataTag());
    QCOMPARE(Format::declared(field), declared);
    QCOMPARE(field.offset, offset);
    QVERIFY(field.member == member);
    if (index == Record::FieldCount - 1)
        QCOMPARE(offset + Format::fieldBytes(declared), Record::Size);

    const int longest = Format::longestText(declared);
    Record card;
    card.*member = QString(longest, u'x');
    const QByteArray record = card.toBytes();
    QCOMPARE(record, zeroRecordWith<Record>(offset, Format::holding(QByteArray(longest, 'x'))));
    QCOMPARE(Record::fromBytes(record).at(index), card.*member);
    QCOMPARE(&card.at(index), &(card.*member));
}

// An empty record is all zeros, and reads back empty; so does one whose
// fields each start with a zero and hold garbage after it.
template <typename Record>
void emptyRecord()
{
    const QByteArray record = Record().toBytes();
    QCOMPARE(record, QByteArray(Record::Size, '\0'));

    QByteArray dirty(Record::Size, 'z');
    for (const auto& field : Record::fields())
        dirty[field.offset] = '\0';
    for (const QByteArray& bytes : {record, dirty}) {
        const Record card = Record::fromBytes(bytes);
        for (int i = 0; i < Record::FieldCount; ++i)
            QVERIFY2(card.at(i).isEmpty(), Record::fields()[i].name);
    }
}

inline void addStoreColumns()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored");  // the text bytes the field holds
    QTest::addColumn<QString>("readBack");
}

// One field set to `text` stores exactly `stored` in its own bytes, the rest
// of the record zero, and reads back as `readBack`.
template <typename Record>
void storesOneField()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);

    const int index = indexOf<Record>(field.toLatin1().constData());
    const int offset = Record::fields()[index].offset;

    Record card;
    card.at(index) = text;
    const QByteArray record = card.toBytes();
    QCOMPARE(record, zeroRecordWith<Record>(offset, RecordFormat<Record>::holding(stored)));
    QCOMPARE(Record::fromBytes(record).at(index), readBack);
}

// Columns "size", then one per sampled field, named as the field, holding
// what it reads as once the sample is cut or padded to that size.
template <typename Record>
void addCutColumns()
{
    QTest::addColumn<int>("size");
    for (const char* name : RecordFormat<Record>::sampled)
        QTest::addColumn<QString>(name);
}

// The sample record cut to `size` bytes, or padded with garbage past its
// end, reads each sampled field as its column says, the unset field empty,
// and every field alike whether read whole or one field at a time.
template <typename Record>
void cutOrPadded()
{
    using Format = RecordFormat<Record>;
    QFETCH(int, size);

    QByteArray bytes = Format::sample().toBytes();
    bytes = size <= bytes.size() ? bytes.left(size) : bytes + QByteArray(size - bytes.size(), 'q');

    const Record card = Record::fromBytes(bytes);
    for (const char* name : Format::sampled) {
        const QString expected = *static_cast<QString*>(QTest::qData(name, QMetaType::QString));
        QCOMPARE(card.at(indexOf<Record>(name)), expected);
    }
    QVERIFY(card.at(indexOf<Record>(Format::unset)).isEmpty());
    // A scan reading single fields reads each as the whole record reads it.
    for (int i = 0; i < Record::FieldCount; ++i)
        QCOMPARE(Format::scanned(Record::storedText(bytes, i)), card.at(i));
}

}

// The slots every record codec test runs; see RecordCodecTest.
class RecordCodecSuite : public QObject {
    Q_OBJECT

protected:
    virtual void checkLayout() = 0;
    virtual void checkEmptyRecord() = 0;
    virtual void checkStoresOneField() = 0;
    virtual void checkCutOrPadded() = 0;

private Q_SLOTS:
    void layout() { checkLayout(); }
    void emptyCard() { checkEmptyRecord(); }
    void storesOneField() { checkStoresOneField(); }
    void shortOrLongInput() { checkCutOrPadded(); }
};

template <typename Record>
class RecordCodecTest : public RecordCodecSuite {
protected:
    void checkLayout() override { record_checks::layout<Record>(); }
    void checkEmptyRecord() override { record_checks::emptyRecord<Record>(); }
    void checkStoresOneField() override { record_checks::storesOneField<Record>(); }
    void checkCutOrPadded() override { record_checks::cutOrPadded<Record>(); }
};
