#include "members/MemberFiles.h"
#include "storage/PasswordFile.h"
#include "storage/ProgramFolder.h"
#include "storage/SchedaLezione.h"
#include "support/RawFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

// Writes of the program run in a child process under a file-size limit, the
// nearest a test comes to a full disk: each must report its failure and leave
// what the file held before.

namespace {

constexpr int S = TSchedaLezione::Size;

QByteArray records(int n, int tail = 0)
{
    QByteArray bytes;
    for (int k = 1; k <= n; ++k)
        bytes += QByteArray(S, char('0' + k));
    return bytes + QByteArray(tail, '~');
}

struct ChildResult {
    int exitCode = -1;
    QByteArray error;
};

ChildResult runLimited(qint64 limit, const QStringList& arguments)
{
    QProcess child;
    child.start(QStringLiteral(LIMITED_WRITER), QStringList{QString::number(limit)} + arguments);
    ChildResult result;
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = child.exitCode();
    result.error = child.readAllStandardError();
    return result;
}

}  // namespace

class TestFullDisk : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("Yoga.gym"));
    }

    void aSaveThatFindsNoRoomKeepsTheRecords_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<qint64>("room");  // bytes the file may still grow by
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no room at all") << records(3) << qint64(0) << records(3);
        QTest::newRow("room for half a record") << records(3) << qint64(S / 2) << records(3);
        QTest::newRow("room for all but one byte") << records(3) << qint64(S - 1) << records(3);
        // The half record at the end is no record: the failed append leaves
        // the file with its whole records alone.
        QTest::newRow("after a half record") << records(2, 100) << qint64(S / 2) << records(2);
        QTest::newRow("empty file") << QByteArray() << qint64(10) << QByteArray();
    }
    void aSaveThatFindsNoRoomKeepsTheRecords()
    {
        QFETCH(QByteArray, before);
        QFETCH(qint64, room);
        QFETCH(QByteArray, after);
        writeRaw(m_path, before);
        const ChildResult appended = runLimited(before.size() + room,
            {QStringLiteral("save"), m_path, QString::number(S), QString(), QStringLiteral("N")});
        QCOMPARE(appended.exitCode, 1);
        QVERIFY2(appended.error.contains("Yoga.gym"), appended.error.constData());
        QCOMPARE(readRaw(m_path), after);

        // Once there is room again, the next append lands after the whole records.
        const ChildResult retried = runLimited(before.size() + S,
            {QStringLiteral("save"), m_path, QString::number(S), QString(), QStringLiteral("N")});
        QCOMPARE(retried.exitCode, 0);
        QCOMPARE(readRaw(m_path), after + QByteArray(S, 'N'));
    }

    void rewritingARecordNeedsNoRoom()
    {
        writeRaw(m_path, records(3));
        const ChildResult rewritten = runLimited(3 * S,
            {QStringLiteral("save"), m_path, QString::number(S), QStringLiteral("2"), QStringLiteral("W")});
        QCOMPARE(rewritten.exitCode, 0);
        QByteArray expected = records(3);
        expected.replace(S, S, QByteArray(S, 'W'));
        QCOMPARE(readRaw(m_path), expected);
    }

    void courseCreationNeedsNoRoom()
    {
        // An empty course file takes no bytes: it is made even with no room
        // at all, and no other course changes.
        writeRaw(m_path, records(1));
        const ChildResult created = runLimited(0, {QStringLiteral("course"), m_dir->path() + QLatin1Char('/'),
                                                   QStringLiteral("Pilates")});
        QCOMPARE(created.exitCode, 0);
        QCOMPARE(readRaw(m_dir->filePath(QStringLiteral("Pilates.gym"))), QByteArray());
        QCOMPARE(readRaw(m_path), records(1));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("Pilates.gym"), QStringLiteral("Yoga.gym")}));
    }

    void aPasswordChangeThatFindsNoRoomKeepsTheOldPassword()
    {
        const QString folder = m_dir->path();
        setProgramFolder(folder);
        QVERIFY(PasswordFile::store(QStringLiteral("primoingressok")));
        const QByteArray before = readRaw(PasswordFile::path());
        const ChildResult changed = runLimited(0, {QStringLiteral("password"), folder, QStringLiteral("nuovapassword")});
        QCOMPARE(changed.exitCode, 1);
        QCOMPARE(readRaw(PasswordFile::path()), before);
        QCOMPARE(PasswordFile::readStored(), std::optional<QString>(QStringLiteral("PRIMOINGRESSOK")));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("unins000.dll")});
        setProgramFolder(QString());
    }

    void aPhotoThatFindsNoRoomKeepsTheOldPhoto_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("room");  // bytes the new photo file may take; below 0, all but those
        QTest::newRow("no room") << QSize(300, 400) << qint64(0);
        QTest::newRow("room for all but its last bytes") << QSize(300, 400) << qint64(-100);
        // A small photo is written whole into the file's buffer, and fails
        // only when the buffer is flushed.
        QTest::newRow("small photo, no room") << QSize(40, 50) << qint64(0);
        QTest::newRow("small photo, all but its last bytes") << QSize(40, 50) << qint64(-10);
    }
    void aPhotoThatFindsNoRoomKeepsTheOldPhoto()
    {
        QFETCH(QSize, size);
        QFETCH(qint64, room);
        // A photo with grain, as a real one; the new one differs.
        QImage picture(size, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 7 + y) & 0xFF, (x * y) & 0xFF, (x ^ y) & 0xFF));
        }
        const QByteArray old = photoBytes(picture, nullptr);
        picture.invertPixels();
        const QByteArray fresh = photoBytes(picture, nullptr);
        const QString path = m_dir->filePath(QStringLiteral("Anagrafica/Scheda_Iscritto_1.jpg"));
        QVERIFY(writePhoto(old, path));
        const QString freshFile = m_dir->filePath(QStringLiteral("nuova.jpg"));
        writeRaw(freshFile, fresh);
        const ChildResult written = runLimited(room < 0 ? fresh.size() + room : room,
                                               {QStringLiteral("photo"), path, freshFile});
        QCOMPARE(written.exitCode, 1);
        QCOMPARE(readRaw(path), old);
        QCOMPARE(QDir(m_dir->filePath(QStringLiteral("Anagrafica"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Scheda_Iscritto_1.jpg")});
    }

    void anAttachmentThatFindsNoRoomKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("oldSize");
        QTest::addColumn<int>("newSize");
        QTest::addColumn<qint64>("room");  // bytes the new copy may take
        // 68 KiB left, a 74 KiB document over a 10,000-byte one of the same name.
        QTest::newRow("room for most of it") << 10000 << 75776 << qint64(69632);
        QTest::newRow("no room") << 10000 << 75776 << qint64(0);
        QTest::newRow("room for all but its last byte") << 10000 << 75776 << qint64(75775);
        // A small document is written whole into the file's buffer, and fails
        // only when the buffer is flushed.
        QTest::newRow("small document, all but its last bytes") << 1000 << 3000 << qint64(2990);
    }
    void anAttachmentThatFindsNoRoomKeepsTheOldFile()
    {
        QFETCH(int, oldSize);
        QFETCH(int, newSize);
        QFETCH(qint64, room);
        const auto content = [](int size, int seed) {
            QByteArray bytes(size, Qt::Uninitialized);
            for (int i = 0; i < size; ++i)
                bytes[i] = char((i * 31 + seed) & 0xFF);
            return bytes;
        };
        const QString folder = m_dir->filePath(QStringLiteral("Documenti_Allegati"));
        QVERIFY(QDir().mkpath(folder));
        const QString attached = folder + QStringLiteral("/documento.bin");
        const QByteArray old = content(oldSize, 7);
        writeRaw(attached, old);
        const QString chosen = m_dir->filePath(QStringLiteral("documento.bin"));
        writeRaw(chosen, content(newSize, 101));

        const ChildResult copied = runLimited(room, {QStringLiteral("attach"), chosen, attached});
        QCOMPARE(copied.exitCode, 1);
        QCOMPARE(readRaw(attached), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("documento.bin")});

        // With room enough the same copy replaces it.
        const ChildResult retried = runLimited(newSize, {QStringLiteral("attach"), chosen, attached});
        QCOMPARE(retried.exitCode, 0);
        QCOMPARE(readRaw(attached), content(newSize, 101));
    }
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_full_disk.moc"
