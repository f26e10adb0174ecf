/*
 * Tests the password scrambling routines and PasswordFile, which keeps a normalised password
 * scrambled under the Valore key of an [Accesso] section. Scramble tests check round trips, two
 * upper-case hex digits per character and a key that runs on from earlier characters. File tests
 * run inside a TempProgramFolder and cover reading, writing, keeping other sections and failing on
 * an unusable file. With LIMITED_WRITER defined, a helper process is killed at random moments
 * while it changes the password, to show the file always still yields one whole password.
 */
#include "storage/Crypt.h"
#include "storage/PasswordFile.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

class TestPasswordCore : public QObject {
    Q_OBJECT

private:
    // QVERIFY here returns only from this helper. The caller goes on, but the failure is still
    // recorded.
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private Q_SLOTS:
    void scrambleRoundTrips_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("empty") << QString();
        QTest::newRow("first access") << QStringLiteral("PRIMOINGRESSOK");
        QTest::newRow("accented and symbols") << QStringLiteral("ÀÈ1!ÿ\x01 ~");
        QTest::newRow("255 characters") << QString(255, QLatin1Char('Z'));
        // Covers every Latin-1 code from 0 to 255 in one string.
        QTest::newRow("every 8-bit code") << [] {
            QString all;
            for (int c = 0; c < 256; ++c)
                all += QChar(c);
            return all;
        }();
    }
    void scrambleRoundTrips()
    {
        QFETCH(QString, password);
        const QString stored = scramble(password);
        // Each character becomes two hex digits, so 255 characters give 510 and an empty password
        // gives an empty string.
        QCOMPARE(stored.size(), password.size() * 2);
        // Only upper-case hex digits are written. The pattern also accepts the empty string from
        // the empty row.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]*$")).match(stored).hasMatch());
        QCOMPARE(unscramble(stored), std::optional<QString>(password));
    }

    void scrambleDependsOnWhatCameBefore()
    {
        // The running key makes equal characters scramble differently, so the
        // stored value does not show the password's letters.
        const QString stored = scramble(QStringLiteral("AAAA"));
        QVERIFY(stored.mid(0, 2) != stored.mid(2, 2) || stored.mid(2, 2) != stored.mid(4, 2));
        // The first pair depends only on the first character, so "AB" and "AC" share it.
        QVERIFY(scramble(QStringLiteral("AB")).left(2) == scramble(QStringLiteral("AC")).left(2));
        // The second pair changes with the character before it, even though the second character
        // is the same in both.
        QVERIFY(scramble(QStringLiteral("BA")).right(2) != scramble(QStringLiteral("CA")).right(2));
    }

    void unscrambleEdges()
    {
        const QString stored = scramble(QStringLiteral("ABC"));
        // A trailing odd digit is ignored and lower-case hex is accepted. A non-hex digit such as
        // 'G', or a blank, rejects the whole value.
        QCOMPARE(unscramble(stored + QLatin1Char('7')), std::optional<QString>(QStringLiteral("ABC")));
        QCOMPARE(unscramble(stored.toLower()), std::optional<QString>(QStringLiteral("ABC")));
        QVERIFY(!unscramble(stored.left(2) + QStringLiteral("G1")).has_value());
        QVERIFY(!unscramble(QStringLiteral(" 1")).has_value());
    }

    void storableLimits_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("storable");
        QTest::newRow("255") << QString(255, QLatin1Char('A')) << true;
        // 255 characters is the longest storable password. 'ÿ' fits in 8 bits, but the euro sign
        // does not.
        QTest::newRow("256") << QString(256, QLatin1Char('A')) << false;
        QTest::newRow("y with diaeresis") << QStringLiteral("ÿ") << true;
        QTest::newRow("euro sign") << QStringLiteral("PASS€") << false;
    }
    void storableLimits()
    {
        QFETCH(QString, password);
        QFETCH(bool, storable);
        QCOMPARE(isStorablePassword(password), storable);
    }

    void normaliseUpperCasesOnlyAsciiAndTrims()
    {
        QCOMPARE(PasswordFile::normalise(QStringLiteral("  primoIngressok\t")), QStringLiteral("PRIMOINGRESSOK"));
        // Only ASCII letters are upper-cased, so 'à' stays as it is.
        QCOMPARE(PasswordFile::normalise(QStringLiteral("città")), QStringLiteral("CITTà"));
    }

    void storeThenReadBack()
    {
        TempProgramFolder folder;
        // A missing file reads as an empty password, not as a failure.
        QCOMPARE(PasswordFile::readStored(), std::optional<QString>(QString()));  // no file: no password
        QVERIFY(PasswordFile::store(QStringLiteral(" segreto ")));
        QCOMPARE(PasswordFile::readStored(), std::optional<QString>(QStringLiteral("SEGRETO")));

        QFile file(PasswordFile::path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The whole file is exactly the section, the key and the scrambled value, with CRLF line
        // ends.
        QCOMPARE(text, QByteArray("[Accesso]\r\nValore=") + scramble(QStringLiteral("SEGRETO")).toLatin1() + "\r\n");
    }

    void storeKeepsTheRestOfTheFile()
    {
        TempProgramFolder folder;
        // The section and key are written in lower case and sit among other entries. They must
        // still be found, with the other lines kept and the new value written once.
        writeFile(PasswordFile::path(), "[Altro]\r\nChiave=1\r\n[accesso]\r\nvalore=00\r\nDopo=2\r\n");
        QVERIFY(PasswordFile::store(QStringLiteral("nuova")));
        QFile file(PasswordFile::path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(file.readAll());
        QVERIFY(text.contains(QStringLiteral("[Altro]\r\nChiave=1\r\n")));
        QVERIFY(text.contains(QStringLiteral("Dopo=2")));
        QCOMPARE(text.count(QStringLiteral("=") + scramble(QStringLiteral("NUOVA"))), 1);
        QCOMPARE(PasswordFile::readStored(), std::optional<QString>(QStringLiteral("NUOVA")));
    }

    void readStoredCases_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("password");
        const QByteArray abc = scramble(QStringLiteral("ABC")).toLatin1();
        QTest::newRow("odd length ignores the last digit") << "[Accesso]\nValore=" + abc + "F\n" << true << "ABC";
        QTest::newRow("blanks unscrambled are trimmed") << "[Accesso]\r\nValore=" + scramble(QStringLiteral(" ABC ")).toLatin1() << true << "ABC";
        // A missing key, or a key in another section, reads as an empty password rather than a
        // failure.
        QTest::newRow("no key") << QByteArray("[Accesso]\r\n") << true << "";
        QTest::newRow("key in another section") << "[Altro]\r\nValore=" + abc + "\r\n" << true << "";
        QTest::newRow("not hexadecimal") << QByteArray("[Accesso]\r\nValore=ZZ12\r\n") << false << "";
    }
    void readStoredCases()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, readable);
        QFETCH(QString, password);
        TempProgramFolder folder;
        writeFile(PasswordFile::path(), content);
        const std::optional<QString> stored = PasswordFile::readStored();
        QCOMPARE(stored.has_value(), readable);
        if (readable)
            QCOMPARE(*stored, password);
    }

    void unreadableFileFailsBothWays()
    {
        TempProgramFolder folder;
        // A directory is made under the name PasswordFile uses, so the file can be neither read
        // nor written.
        QVERIFY(QDir(folder.dir.path()).mkdir(QStringLiteral("unins000.dll")));
        QVERIFY(!PasswordFile::readStored().has_value());
        QVERIFY(!PasswordFile::store(QStringLiteral("NUOVA")));
    }

#ifdef LIMITED_WRITER
    void killedPasswordChangesLeaveOneWholePassword()
    {
        // A copy of the program killed in the middle of a password change
        // (power cut, task manager) leaves the old password or the new one,
        // never a file that refuses both.
        TempProgramFolder folder;
        QVERIFY(PasswordFile::store(QStringLiteral("beta")));
        // The seed goes into each failure message, so a failing order of kill delays can be
        // replayed.
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        const QByteArray seedNote = "seed " + QByteArray::number(seed);
        for (int round = 0; round < 30; ++round) {
            QProcess child;
            child.start(QStringLiteral(LIMITED_WRITER),
                        {QStringLiteral("-1"), QStringLiteral("passwords"), folder.dir.path(), QStringLiteral("100000")});
            const std::optional<QString> before = PasswordFile::readStored();
            QVERIFY(child.waitForStarted());
            // Once the changes are under way, a kill at a moment of chance.
            QElapsedTimer waited;
            waited.start();
            // Waits up to 10 s for the stored value to change, a sign the child is writing, then
            // adds a random delay under 3 ms before the kill.
            while (PasswordFile::readStored() == before && waited.elapsed() < 10000)
                QThread::usleep(200);
            QThread::usleep(random.bounded(3000u));
            child.kill();
            QVERIFY(child.waitForFinished(10000));
            const std::optional<QString> stored = PasswordFile::readStored();
            // After each kill, only one of the two whole passwords is accepted.
            QVERIFY2(stored == QStringLiteral("ALFA") || stored == QStringLiteral("BETA"), seedNote.constData());
        }
    }
#endif
};

QTEST_GUILESS_MAIN(TestPasswordCore)
#include "tst_password_core.moc"
