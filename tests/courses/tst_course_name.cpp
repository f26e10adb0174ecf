/*
 * Checks the plain functions behind course archives, with no windows. checkCourseName trims what
 * was typed and turns it into a verdict, a name and a path. listCourseFiles lists a folder's .gym
 * files, and courseNameOf, courseCountLine and createEmptyCourseFile give a name, a count line and
 * a new empty file. Each test that touches the disk makes a TempProgramFolder and relies on
 * programFolder() naming that folder while it lives, so a Yoga.gym made there counts as an
 * existing course.
 */
#include "courses/CourseName.h"

#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// Lets CourseNameVerdict travel in a QTest data column and be read back by QFETCH.
Q_DECLARE_METATYPE(CourseNameVerdict)

namespace {
// Creates the file, or empties an existing one, then writes content; most callers only need the
// file to exist.
void touch(const QString& path, const QByteArray& content = QByteArray())
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
}

class TestCourseName : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the typed text, the expected verdict and the name after trimming. Trimming
    // comes first: a tab at the end goes ("  Pilates \t" gives "Pilates"), while the same tab
    // inside "Yoga\tbase" makes it NotAFileName. Refused names still come back trimmed, as " . "
    // returns ".".
    void check_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<CourseNameVerdict>("verdict");
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks around") << "  Pilates \t" << CourseNameVerdict::Usable << "Pilates";
        QTest::newRow("inner blanks, case and accents kept") << " Ginnastica dolce è  Bella" << CourseNameVerdict::Usable
                                                             << "Ginnastica dolce è  Bella";
        QTest::newRow("vertical bar is a name character") << "A|B" << CourseNameVerdict::Usable << "A|B";
        // Dots are refused only when the whole name is "." or "..", so "v.2" keeps them.
        QTest::newRow("dots inside a name") << "v.2" << CourseNameVerdict::Usable << "v.2";
        QTest::newRow("nothing") << "" << CourseNameVerdict::Empty << "";
        QTest::newRow("blanks only") << " \t \r\n" << CourseNameVerdict::Empty << "";
        QTest::newRow("slash") << "../fuori" << CourseNameVerdict::NotAFileName << "../fuori";
        QTest::newRow("backslash") << "a\\b" << CourseNameVerdict::NotAFileName << "a\\b";
        QTest::newRow("absolute path") << "/tmp/x" << CourseNameVerdict::NotAFileName << "/tmp/x";
        QTest::newRow("dot") << " . " << CourseNameVerdict::NotAFileName << ".";
        QTest::newRow("dot dot") << ".." << CourseNameVerdict::NotAFileName << "..";
        // Pasted text can carry characters that no file name should hold: a
        // NUL would end the name early, the others become part of it.
        const QString nul = QStringLiteral("Corso") + QChar(0) + QStringLiteral("abc");
        QTest::newRow("NUL inside") << nul << CourseNameVerdict::NotAFileName << nul;
        QTest::newRow("line feed inside") << "Yoga\nbase" << CourseNameVerdict::NotAFileName << "Yoga\nbase";
        QTest::newRow("tab inside") << "Yoga\tbase" << CourseNameVerdict::NotAFileName << "Yoga\tbase";
        QTest::newRow("escape inside") << "Yoga\x1b[1m" << CourseNameVerdict::NotAFileName << "Yoga\x1b[1m";
        QTest::newRow("unit separator inside") << "A\x1f" "B" << CourseNameVerdict::NotAFileName << "A\x1f" "B";
        QTest::newRow("DEL inside") << "Yoga\x7f" << CourseNameVerdict::NotAFileName << "Yoga\x7f";
        QTest::newRow("no-break space is a name character") << "Yoga\u00A0base" << CourseNameVerdict::Usable
                                                            << "Yoga\u00A0base";
        QTest::newRow("a letter beyond the first plane") << QStringLiteral("Yoga \U0001D4B4") << CourseNameVerdict::Usable
                                                         << QStringLiteral("Yoga \U0001D4B4");
        // These rows run against the Yoga.gym file and the Cartella.gym directory that check()
        // makes. Case is ignored, so "yOGA " trims to "yOGA" and is AlreadyUsed, while its path
        // keeps the typed case. The directory does not make Cartella used.
        QTest::newRow("same name") << "Yoga" << CourseNameVerdict::AlreadyUsed << "Yoga";
        QTest::newRow("other letter case") << "yOGA " << CourseNameVerdict::AlreadyUsed << "yOGA";
        QTest::newRow("longer name") << "Yoga base" << CourseNameVerdict::Usable << "Yoga base";
        QTest::newRow("a folder is not a course") << "Cartella" << CourseNameVerdict::Usable << "Cartella";
    }
    void check()
    {
        QFETCH(QString, typed);
        QFETCH(CourseNameVerdict, verdict);
        QFETCH(QString, name);
        TempProgramFolder folder;
        touch(folder.path(QStringLiteral("Yoga.gym")));
        QVERIFY(QDir(folder.dir.path()).mkdir(QStringLiteral("Cartella.gym")));
        const CourseNameCheck result = checkCourseName(typed, programFolder());
        QCOMPARE(result.verdict, verdict);
        QCOMPARE(result.name, name);
        // Only Usable and AlreadyUsed carry a path; "../fuori", for one, returns its name but an
        // empty path.
        const bool hasPath = verdict == CourseNameVerdict::Usable || verdict == CourseNameVerdict::AlreadyUsed;
        QCOMPARE(result.path, hasPath ? programFolder() + name + QStringLiteral(".gym") : QString());
    }

    // Pasted names that look like "Yoga" in the list but are another file:
    // a character that shows nothing is refused wherever it stands.
    void lookAlikeNamesAreRefused_data()
    {
        QTest::addColumn<QString>("typed");
        const struct {
            const char* row;
            char32_t character;
        } hidden[] = {
            {"C1 next line", 0x0085},
            {"C1 control sequence introducer", 0x009B},
            {"soft hyphen", 0x00AD},
            {"zero-width space", 0x200B},
            {"zero-width non-joiner", 0x200C},
            {"zero-width joiner", 0x200D},
            {"right-to-left mark", 0x200F},
            {"line separator", 0x2028},
            {"paragraph separator", 0x2029},
            {"left-to-right embedding", 0x202A},
            {"right-to-left embedding", 0x202B},
            {"pop directional formatting", 0x202C},
            {"left-to-right override", 0x202D},
            {"right-to-left override", 0x202E},
            {"word joiner", 0x2060},
            {"left-to-right isolate", 0x2066},
            {"right-to-left isolate", 0x2067},
            {"first strong isolate", 0x2068},
            {"pop directional isolate", 0x2069},
            {"Hangul filler", 0x3164},
            {"variation selector", 0xFE0F},
            {"byte order mark", 0xFEFF},
            {"tag letter", 0xE0059},
        };
        // Each of the 23 characters gives three rows, 69 in all, so refusal is checked at both
        // ends, where trimming could strip it, and in the middle.
        for (const auto& h : hidden) {
            // Through surrogates by hand: decoding UCS-4 would drop a byte order mark.
            QString c;
            // Only the tag letter 0xE0059 lies beyond 0xFFFF and needs a high and a low surrogate;
            // every other entry fits one UTF-16 unit.
            if (QChar::requiresSurrogates(h.character))
                c.append(QChar(QChar::highSurrogate(h.character))).append(QChar(QChar::lowSurrogate(h.character)));
            else
                c.append(QChar(char16_t(h.character)));
            QTest::addRow("%s at the end", h.row) << QStringLiteral("Yoga") + c;
            QTest::addRow("%s at the start", h.row) << c + QStringLiteral("Yoga");
            QTest::addRow("%s inside", h.row) << QStringLiteral("Yo") + c + QStringLiteral("ga");
        }
    }
    void lookAlikeNamesAreRefused()
    {
        QFETCH(QString, typed);
        TempProgramFolder folder;
        touch(folder.path(QStringLiteral("Yoga.gym")));
        const CourseNameCheck result = checkCourseName(typed, programFolder());
        QCOMPARE(result.verdict, CourseNameVerdict::NotAFileName);
        // The name comes back exactly as typed, so none of these characters is trimmed away even
        // at the ends.
        QCOMPARE(result.name, typed);
        QCOMPARE(result.path, QString());
    }

    // Only files whose suffix is .gym in any letter case are listed, by bare name: note.txt, a
    // file named gym, the .pro file and the directory Sotto.gym are left out, and Interno.gym
    // inside it is not reached. Sorting ignores case (aerobica before Pilates, VECCHIO before
    // Zumba), and both Pilates.gym and pilates.gym appear, which needs a case-sensitive file
    // system.
    void listsCourseFilesOnly()
    {
        TempProgramFolder folder;
        for (const char* name : {"Zumba.gym", "aerobica.gym", "Pilates.gym", "pilates.gym", "note.txt", "gym",
                                 "Archivio_Iscritti.pro", "VECCHIO.GYM"})
            touch(folder.path(QString::fromLatin1(name)), "x");
        QDir dir(folder.dir.path());
        QVERIFY(dir.mkdir(QStringLiteral("Sotto.gym")));
        touch(folder.path(QStringLiteral("Sotto.gym/Interno.gym")));
        QCOMPARE(listCourseFiles(programFolder()),
                 (QStringList{QStringLiteral("aerobica.gym"), QStringLiteral("Pilates.gym"), QStringLiteral("pilates.gym"), QStringLiteral("VECCHIO.GYM"), QStringLiteral("Zumba.gym")}));
    }

    void missingFolderListsNothing()
    {
        // A folder that does not exist yields an empty list rather than an error.
        QCOMPARE(listCourseFiles(QStringLiteral("/nonexistent/zefirano/")), QStringList());
    }

    void nameAndCountLine()
    {
        // courseNameOf drops the .gym suffix, leaving an empty name for a bare ".gym";
        // courseCountLine uses the plural even for zero.
        QCOMPARE(courseNameOf(QStringLiteral("Yoga base.gym")), QStringLiteral("Yoga base"));
        QCOMPARE(courseNameOf(QStringLiteral(".gym")), QString());
        QCOMPARE(courseCountLine(0), QStringLiteral("Sono stati creati 0 corsi."));
        QCOMPARE(courseCountLine(12), QStringLiteral("Sono stati creati 12 corsi."));
    }

    void refusedCharacters()
    {
        QCOMPARE(kCourseNameRefusedCharacters.size(), 13);
        for (QChar c : QStringLiteral("\"*/:<>?\\°ÇÑçñ"))
            QVERIFY2(kCourseNameRefusedCharacters.contains(c), qPrintable(QString(c)));
        QVERIFY(!kCourseNameRefusedCharacters.contains(QLatin1Char('|')));
    }

    void createsAnEmptyFile()
    {
        TempProgramFolder folder;
        QString error;
        QVERIFY(createEmptyCourseFile(folder.path(QStringLiteral("Pilates.gym")), &error));
        QCOMPARE(QFileInfo(folder.path(QStringLiteral("Pilates.gym"))).size(), 0);
    }

    void neverReplacesAFile()
    {
        TempProgramFolder folder;
        touch(folder.path(QStringLiteral("Yoga.gym")), "lezioni");
        QString error;
        // An existing file makes creation fail with a message, and its bytes "lezioni" are still
        // there afterwards.
        QVERIFY(!createEmptyCourseFile(folder.path(QStringLiteral("Yoga.gym")), &error));
        QVERIFY(!error.isEmpty());
        QFile file(folder.path(QStringLiteral("Yoga.gym")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("lezioni"));
    }

    void failureLeavesNothing_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("folderInTheWay");
        QTest::newRow("a folder of that name") << "Cartella.gym" << true;
        // 250 copies of 'è' take two bytes each in UTF-8, so with ".gym" the name is 504 bytes,
        // beyond the common 255-byte limit for a file name.
        QTest::newRow("name too long for the system") << QString(250, QChar(0xE8)) + u".gym" << false;
    }
    void failureLeavesNothing()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, folderInTheWay);
        TempProgramFolder folder;
        if (folderInTheWay)
            QVERIFY(QDir(folder.dir.path()).mkdir(fileName));
        QString error;
        QVERIFY(!createEmptyCourseFile(folder.path(fileName), &error));
        QVERIFY(!error.isEmpty());
        // After either failure no file of that name exists and listCourseFiles finds nothing, so
        // no partial file is left and the blocking directory is not listed.
        QCOMPARE(QFileInfo(folder.path(fileName)).isFile(), false);
        QCOMPARE(listCourseFiles(programFolder()), QStringList());
    }
};

// No widgets are made, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestCourseName)
#include "tst_course_name.moc"
