/*
 * Tests the lesson card's text rules without opening a window: how time and total fields read when
 * left, which keys the total field lets through, how participant lines convert between the memo
 * and the record, how an imported member joins the list, and how the stored confirmation bytes are
 * read. Each check calls a free function directly, so no window or file is needed.
 */
#include "lessons/LessonCard.h"
#include "lessons/Bookings.h"
#include "shell/KeyRule.h"

#include "storage/SchedaLezione.h"

#include <QtTest>

class TestLessonCard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leavingFields_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("total");
        // Empty or blank-only input becomes "0:00" as a time and "0" as a total; anything else is
        // returned exactly as typed, leading blank included.
        QTest::newRow("empty") << "" << "0:00" << "0";
        QTest::newRow("blanks") << "  \t" << "0:00" << "0";
        QTest::newRow("kept as typed") << " 9.30" << " 9.30" << " 9.30";
        QTest::newRow("new card values") << "00:00" << "00:00" << "00:00";
    }
    void leavingFields()
    {
        QFETCH(QString, typed);
        QFETCH(QString, time);
        QFETCH(QString, total);
        QCOMPARE(normalisedTime(typed), time);
        QCOMPARE(normalisedTotal(typed), total);
    }

    void totalKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        // Only digits, the two erase keys, the left and right arrows and Enter get through; Enter
        // is let through so the Enter chain still moves on from this field.
        QTest::newRow("digit") << int(Qt::Key_7) << "7" << true;
        QTest::newRow("keypad digit") << int(Qt::Key_0) << "0" << true;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << true;
        QTest::newRow("delete") << int(Qt::Key_Delete) << "\x7f" << true;
        QTest::newRow("left") << int(Qt::Key_Left) << "" << true;
        QTest::newRow("right") << int(Qt::Key_Right) << "" << true;
        QTest::newRow("enter, for the Enter chain") << int(Qt::Key_Return) << "\r" << true;
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << false;
        QTest::newRow("blank") << int(Qt::Key_Space) << " " << false;
        QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << false;
        QTest::newRow("comma") << int(Qt::Key_Comma) << "," << false;
        QTest::newRow("tab") << int(Qt::Key_Tab) << "\t" << false;
        QTest::newRow("home") << int(Qt::Key_Home) << "" << false;
        QTest::newRow("end") << int(Qt::Key_End) << "" << false;
        QTest::newRow("superscript two") << int(Qt::Key_twosuperior) << "²" << false;
    }
    void totalKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        QCOMPARE(keyPassesFilter(key, text, kDigits), passes);
    }

    void participantLines()
    {
        // Each "\n" becomes "\r\n", and an empty line stays an empty line.
        QCOMPARE(recordTextFromMemo(QStringLiteral("Anna\nBruno\n\nCarla")), QStringLiteral("Anna\r\nBruno\r\n\r\nCarla"));
        // The memo's raw text separates its lines with paragraph or line separators.
        QCOMPARE(recordTextFromMemo(QStringLiteral("Anna\u2029Bruno\u2028Carla\u00A0Rossi")),
                 QStringLiteral("Anna\r\nBruno\r\nCarla\u00A0Rossi"));
        // Reading back, "\r\n", a lone "\r" and a lone "\n" each become one "\n", and a line end
        // at the very end is kept.
        QCOMPARE(memoTextFromRecord(QStringLiteral("Anna\r\nBruno\rCarla\nDario\r\n")),
                 QStringLiteral("Anna\nBruno\nCarla\nDario\n"));
        const QString memo = QStringLiteral("Anna (cel. 333)\n\nBruno");
        QCOMPARE(memoTextFromRecord(recordTextFromMemo(memo)), memo);
        // The stored length counts the "\r" added for each line: "Anna (cel. 333)\n\nBruno" has 22
        // characters and stores as 24.
        QCOMPARE(storedLength(memo), recordTextFromMemo(memo).size());
    }

    void participantImport_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The expected values show the old list trimmed at both ends with inner lines kept, then
        // "\n\r", then the new entry; a list holding only blanks and line ends gives just the
        // entry.
        QTest::newRow("empty list") << "" << "Rossi Anna (cel. 333)";
        QTest::newRow("blanks and line ends alone") << " \r\n\t\r\n" << "Rossi Anna (cel. 333)";
        QTest::newRow("after the old text, one empty line between")
            << "Verdi Ugo (cel. 340)\r\n\r\n" << "Verdi Ugo (cel. 340)\n\rRossi Anna (cel. 333)";
        QTest::newRow("inner lines kept") << "  A\r\n\r\nB  " << "A\r\n\r\nB\n\rRossi Anna (cel. 333)";
    }
    void participantImport()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        TSchedaIscritto member;
        member.Nominativo = QStringLiteral("Rossi Anna");
        member.Cellulare = QStringLiteral("333");
        QCOMPARE(participantsWithEntry(before, participantEntry(member)), after);
    }

    void participantEntryWithoutCellular()
    {
        TSchedaIscritto member;
        member.Nominativo = QStringLiteral("Bianchi Luca");
        // With no cellular number the entry keeps its "(cel. )" frame, with nothing between the
        // blank and the bracket.
        QCOMPARE(participantEntry(member), QStringLiteral("Bianchi Luca (cel. )"));
    }

    void awaitingConfirmation_data()
    {
        // The three bytes of the confirmation field, the last of the record.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("awaits");
        QTest::newRow("No") << QByteArray("No\0", 3) << true;
        // A blank before "No" still counts and no terminator is needed, but case matters: "no"
        // does not await confirmation.
        QTest::newRow("No after a blank, no terminator") << QByteArray(" No", 3) << true;
        QTest::newRow("Si") << QByteArray("\x53\xEC\0", 3) << false;
        QTest::newRow("empty") << QByteArray(3, '\0') << false;
        QTest::newRow("lower case") << QByteArray("no\0", 3) << false;
    }
    void awaitingConfirmation()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, awaits);
        // Every byte but the last three is filler, so only the confirmation field can decide the
        // answer.
        const QByteArray record = QByteArray(TSchedaLezione::Size - 3, 'x') + stored;
        QCOMPARE(awaitsConfirmation(record), awaits);
    }
};

// None of these checks needs widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestLessonCard)
#include "tst_lesson_card.moc"
