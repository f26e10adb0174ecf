/*
 * Tests of the card archive helpers over a record file in a temporary folder: saving a card by its
 * label, stepping with the arrow commands, position arithmetic past the 32-bit range, and the
 * rules on file names and on the caret after typing. Saves and steps go through the file at m_path
 * with records of S bytes, and fileBytes reads the whole file back for comparison with the records
 * expected. init removes that file first, since the temporary folder lives as long as the test
 * object.
 */
#include "storage/CardRecords.h"
#include "storage/FileNames.h"
#include "storage/RecordFile.h"
#include "storage/Text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Small records, so that a whole file can be written out as a sum of rec calls.
constexpr int S = 8;

QByteArray rec(char c)
{
    return QByteArray(S, c);
}
}

class TestCardRecords : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    // A missing or unreadable file gives an empty array, the same as an empty file.
    QByteArray fileBytes() const
    {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("Archivio.dat"));
        QFile::remove(m_path);
    }

    void saveAppendsOrUpdates()
    {
        // An empty label means a new card: it goes at the end, here position 1, and is not an
        // update.
        SavedRecord first = saveCardRecord(m_path, S, QString(), rec('a'));
        QCOMPARE(first.position, 1);
        QVERIFY(!first.updated);
        // A label of blanks only counts as empty and appends a second record.
        QCOMPARE(saveCardRecord(m_path, S, QStringLiteral("  "), rec('b')).position, 2);
        // Blanks around the number are ignored: record 1 is overwritten in place, and the file
        // ends up as c then b, still two records.
        SavedRecord over = saveCardRecord(m_path, S, QStringLiteral(" 1 "), rec('c'));
        QCOMPARE(over.position, 1);
        QVERIFY(over.updated);
        QCOMPARE(fileBytes(), rec('c') + rec('b'));
    }

    void saveRefusesALabelThatIsNoPosition_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("letters") << "abc";
        QTest::newRow("zero") << "0";
        QTest::newRow("leading zero") << "01";
        QTest::newRow("negative") << "-1";
        // Only one record exists when the label is tried, so position 3 lies past the end.
        QTest::newRow("beyond the end") << "3";
    }
    void saveRefusesALabelThatIsNoPosition()
    {
        QFETCH(QString, label);
        saveCardRecord(m_path, S, QString(), rec('a'));
        // A refused label throws RecordFileError, and the file is left exactly as it was.
        QVERIFY_THROWS_EXCEPTION(RecordFileError, saveCardRecord(m_path, S, label, rec('z')));
        QCOMPARE(fileBytes(), rec('a'));
    }

    void stepsReadTheRecordShown()
    {
        for (char c : {'a', 'b', 'c'})
            saveCardRecord(m_path, S, QString(), rec(c));
        // Next from shown position 1 gives position 2 together with its bytes, read from the file.
        CardStep next = stepThroughCards(m_path, S, CardCommand::Next, QStringLiteral("1"));
        QCOMPARE(next.step.kind, NavigationStep::Show);
        QCOMPARE(next.step.position, 2);
        QCOMPARE(next.record, rec('b'));
        CardStep last = stepThroughCards(m_path, S, CardCommand::Next, QStringLiteral("3"));
        QCOMPARE(last.step.kind, NavigationStep::Nothing);
        QVERIFY(last.record.isEmpty());
    }

    void arrowsPastTwoToThe31_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qlonglong>("position");
        // Count is 2147483653, past the int range: Next from 2147483652 gives Count, Previous from
        // it gives 2147483651, and First gives 1, so positions must be held as 64-bit throughout.
        constexpr qint64 Count = (qint64(1) << 31) + 5;
        QTest::newRow("last") << int(CardCommand::Last) << "" << Count;
        QTest::newRow("next") << int(CardCommand::Next) << "2147483652" << Count;
        QTest::newRow("previous") << int(CardCommand::Previous) << "2147483652" << Count - 2;
        QTest::newRow("first") << int(CardCommand::First) << "2147483653" << qlonglong(1);
    }
    void arrowsPastTwoToThe31()
    {
        QFETCH(int, command);
        QFETCH(QString, shown);
        QFETCH(qlonglong, position);
        constexpr qint64 Count = (qint64(1) << 31) + 5;
        const NavigationStep step = navigationStep(CardCommand(command), Count, positionFromText(shown));
        QCOMPARE(step.kind, NavigationStep::Show);
        QCOMPARE(step.position, position);
        QCOMPARE(navigationStep(CardCommand::Next, Count, Count).kind, NavigationStep::Nothing);
    }

    void stepInAMissingFileCreatesItEmpty()
    {
        // A missing archive is created empty on the first step; the step reports an empty archive
        // and asks for the shown position to be cleared.
        CardStep found = stepThroughCards(m_path, S, CardCommand::Next, QString());
        QCOMPARE(found.step.kind, NavigationStep::EmptyArchive);
        QVERIFY(found.step.clearsPosition);
        QVERIFY(QFile::exists(m_path));
    }

    void plainFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("name") << "Pilates.gym" << true;
        // Blanks and dots are allowed inside a name; only the whole name . or .. and any slash or
        // backslash are refused.
        QTest::newRow("blanks and dots inside") << "a . b..c" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("slash") << "../x" << false;
        QTest::newRow("backslash") << "..\\x" << false;
    }
    void plainFileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(isPlainFileName(name), plain);
    }

    // Names that stay in their folder but hold a character that shows nothing
    // of itself: a record or a pasted text can carry them.
    void hiddenCharactersMakeNoPlainFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        // Puts the character between two halves of an ordinary pdf name, so each row tests that
        // character alone in the middle of a name.
        const auto with = [](char32_t c) -> QString {
            // Through surrogates by hand: decoding UCS-4 would drop a byte order mark.
            QString character;
            // Code points above 0xFFFF, such as 0xE0041 and 0x1D400, become a pair; 0xD800 is
            // below, so it goes in as a lone surrogate.
            if (QChar::requiresSurrogates(c))
                character.append(QChar(QChar::highSurrogate(c))).append(QChar(QChar::lowSurrogate(c)));
            else
                character.append(QChar(char16_t(c)));
            return QStringLiteral("certi") + character + QStringLiteral("ficato.pdf");
        };
        QTest::newRow("NUL") << with(0x0000) << false;
        QTest::newRow("start of heading") << with(0x0001) << false;
        QTest::newRow("tab") << with(0x0009) << false;
        QTest::newRow("line feed") << with(0x000A) << false;
        QTest::newRow("carriage return") << with(0x000D) << false;
        QTest::newRow("escape") << with(0x001B) << false;
        QTest::newRow("unit separator") << with(0x001F) << false;
        QTest::newRow("DEL") << with(0x007F) << false;
        // The C1 controls are refused from the first to the last.
        QTest::newRow("C1, first") << with(0x0080) << false;
        QTest::newRow("C1, a hole of windows-1252") << with(0x0081) << false;
        QTest::newRow("C1, next line") << with(0x0085) << false;
        QTest::newRow("C1, control sequence introducer") << with(0x009B) << false;
        QTest::newRow("C1, last") << with(0x009F) << false;
        // Characters that show nothing, so that the name looks like another.
        QTest::newRow("soft hyphen") << with(0x00AD) << false;
        QTest::newRow("combining grapheme joiner") << with(0x034F) << false;
        QTest::newRow("zero-width space") << with(0x200B) << false;
        QTest::newRow("zero-width non-joiner") << with(0x200C) << false;
        QTest::newRow("zero-width joiner") << with(0x200D) << false;
        QTest::newRow("left-to-right mark") << with(0x200E) << false;
        QTest::newRow("line separator") << with(0x2028) << false;
        QTest::newRow("paragraph separator") << with(0x2029) << false;
        QTest::newRow("left-to-right embedding") << with(0x202A) << false;
        QTest::newRow("right-to-left override") << with(0x202E) << false;
        QTest::newRow("word joiner") << with(0x2060) << false;
        QTest::newRow("left-to-right isolate") << with(0x2066) << false;
        QTest::newRow("pop directional isolate") << with(0x2069) << false;
        QTest::newRow("Hangul filler") << with(0x3164) << false;
        QTest::newRow("variation selector") << with(0xFE0F) << false;
        QTest::newRow("byte order mark") << with(0xFEFF) << false;
        QTest::newRow("tag letter, beyond the first plane") << with(0xE0041) << false;
        QTest::newRow("half of a surrogate pair, alone") << with(0xD800) << false;
        // What windows-1252 puts at the C1 codes, and the blanks that show.
        QTest::newRow("euro sign") << with(0x20AC) << true;
        QTest::newRow("ellipsis") << with(0x2026) << true;
        QTest::newRow("space") << with(0x0020) << true;
        QTest::newRow("no-break space") << with(0x00A0) << true;
        QTest::newRow("accented letter") << with(0x00E8) << true;
        // A surrogate pair for a real letter is accepted while a lone half is not, so the check
        // looks at whole characters.
        QTest::newRow("a letter beyond the first plane") << with(0x1D400) << true;
    }
    void hiddenCharactersMakeNoPlainFileName()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(isPlainFileName(name), plain);
        // Each name is plain but for the inserted character, so holdsHiddenCharacter must be
        // exactly the opposite of plain.
        QCOMPARE(holdsHiddenCharacter(name), !plain);
        // None of them leads out of the folder: a file listed from the folder
        // under such a name is still one of its files.
        QVERIFY(staysInItsFolder(name));
    }

    void caretAfterTypingRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("caret");
        // Same length in and out leaves the caret where it was.
        QTest::newRow("unchanged length") << "abc" << 2 << "ABC" << 2;
        // Two blanks before the caret are dropped, so the caret moves two to the left, from 4 to
        // 2.
        QTest::newRow("blanks before the caret") << "  ab" << 4 << "ab" << 2;
        // Only the one blank before the caret counts: 1 minus 1 gives 0.
        QTest::newRow("caret inside the blanks") << "   ab" << 1 << "ab" << 0;
        // Removing the trailing blank moves the caret from 3 to 2, the new end.
        QTest::newRow("blank typed at the end") << "ab " << 3 << "ab" << 2;
        QTest::newRow("blank typed in the middle") << "a b" << 2 << "a b" << 2;
    }
    void caretAfterTypingRule()
    {
        QFETCH(QString, typed);
        QFETCH(int, cursor);
        QFETCH(QString, result);
        QFETCH(int, caret);
        // The scope prefix reaches the free function, which the test slot of the same name would
        // otherwise hide.
        QCOMPARE(::caretAfterTypingRule(typed, cursor, result), caret);
    }
};

QTEST_GUILESS_MAIN(TestCardRecords)
#include "tst_card_records.moc"
