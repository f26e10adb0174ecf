#include "AppenderPattern.h"
#include "shell/ArchiveMessages.h"
#include "storage/CardRecords.h"
#include "storage/FileLock.h"
#include "storage/RecordFile.h"
#include "storage/RewriteJournal.h"
#include "storage/SchedaIscritto.h"
#include "storage/SchedaLezione.h"
#include "support/RawFile.h"

#include <QDir>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QtEndian>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cctype>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/file.h>
#endif

namespace {

constexpr int S = TSchedaIscritto::Size;

// Record k of a test file: every byte different from those of its neighbours.
QByteArray recordNumber(int k)
{
    QByteArray bytes(S, '\0');
    for (int i = 0; i < S; ++i)
        bytes[i] = char((k * 41 + i) & 0xFF);
    return bytes;
}

// n whole records followed by a partial tail of `tail` bytes.
QByteArray fileContents(int n, int tail = 0)
{
    QByteArray bytes;
    for (int k = 1; k <= n; ++k)
        bytes += recordNumber(k);
    return bytes + QByteArray(tail, '\x7E');
}

// Permissions mean nothing to root: the probe tells whether a test on them can run.
bool permissionsEnforced(const QString& readOnlyFolder)
{
    QFile probe(readOnlyFolder + u"/probe");
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        return false;
    }
    return true;
}

// The record that the rewrites below put at position 2.
QByteArray savedRecord()
{
    return QByteArray(S, 'W');
}

// The file as a kill in the middle of rewriting record 2 with savedRecord()
// leaves it: its first pages new, the rest old.
QByteArray tornInRecord2()
{
    QByteArray bytes = fileContents(3);
    bytes.replace(S, 4096 - S, savedRecord().left(4096 - S));
    return bytes;
}

QByteArray withRecord2Saved()
{
    QByteArray bytes = fileContents(3);
    bytes.replace(S, S, savedRecord());
    return bytes;
}

// Journal bytes ending in their own checksum, as a journal of the program
// does, whatever they say.
QByteArray sealed(const QByteArray& body)
{
    return body + QCryptographicHash::hash(body, QCryptographicHash::Sha256);
}

QByteArray littleEndian64(quint64 value)
{
    QByteArray bytes(8, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

#ifdef Q_OS_LINUX
// True once the process is queued on an flock, as the kernel lists it.
bool waitingForLock(qint64 pid)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray owner = " " + QByteArray::number(pid) + " ";
    for (const QByteArray& line : locks.readAll().split('\n')) {
        if (line.contains("-> FLOCK") && line.contains(owner))
            return true;
    }
    return false;
}
#endif

void startAppender(QProcess& child, const QString& path, int count, char tag, bool rewrite = false)
{
    child.setProgram(QStringLiteral(RECORD_APPENDER));
    QStringList arguments = {path, QString::number(S), QString::number(count), QString(QLatin1Char(tag))};
    if (rewrite)
        arguments.append(QStringLiteral("rewrite"));
    child.setArguments(arguments);
    child.start();
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
}

void finishAppender(QProcess& child)
{
    QVERIFY(child.state() == QProcess::NotRunning || child.waitForFinished(120000));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
        child.readAllStandardError().constData());
}

}  // namespace

class TestRecordFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void openCreatesMissingFile();
    void openKeepsExistingFile();
    void appendWritesAfterWholeRecords_data();
    void appendWritesAfterWholeRecords();
    void readSetsPosition();
    void writeChangesOnlyThatRecord();
    void readOutsideRecordsThrows_data();
    void readOutsideRecordsThrows();
    void rejectedWritesLeaveFileAlone_data();
    void rejectedWritesLeaveFileAlone();
    void scanVisitsWholeRecordsInOrder();
    void scanInPlaceCrossesBlocks();
    void scanInPlaceStopsWhenTheFileShrinks();
    void readerSeesRecordsAppendedElsewhere();
    void openFailsOnUnopenablePath_data();
    void openFailsOnUnopenablePath();
    void openFailsWithoutWritePermission();
    void archiveAccessMessageText();
    void countsAndPositionsPastTwoToThe31Records();
    void appendWaitsForLockAndCountsUnderIt();
    void twoProcessesAppendWithoutLosingRecords();
    void readsWaitForARewriteUnderWay_data();
    void readsWaitForARewriteUnderWay();
    void killedAppendsLeaveOnlyWholeRecords();
    void aJournalLeftBehindIsReplayedOrDropped_data();
    void aJournalLeftBehindIsReplayedOrDropped();
    void everyLockedActionFinishesAnInterruptedRewrite_data();
    void everyLockedActionFinishesAnInterruptedRewrite();
    void aRewriteWithoutItsJournalChangesNothing_data();
    void aRewriteWithoutItsJournalChangesNothing();
    void killedRewritesLeaveWholeRecords_data();
    void killedRewritesLeaveWholeRecords();

private:
    QString m_path;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRecordFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("Archivio.dat"));
}

void TestRecordFile::openCreatesMissingFile()
{
    RecordFile file(m_path, S);
    file.open();
    QVERIFY(QFile::exists(m_path));
    QCOMPARE(QFileInfo(m_path).size(), 0);
    QCOMPARE(file.count(), 0);
}

void TestRecordFile::openKeepsExistingFile()
{
    const QByteArray before = fileContents(2, 100);
    writeRaw(m_path, before);
    {
        RecordFile file(m_path, S);
        file.open();
        QCOMPARE(file.count(), 2);
        QCOMPARE(file.read(2), recordNumber(2));
    }
    QCOMPARE(readRaw(m_path), before);
}

void TestRecordFile::appendWritesAfterWholeRecords_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("tail");

    QTest::newRow("empty file") << 0 << 0;
    QTest::newRow("partial record only") << 0 << 100;
    QTest::newRow("two records and a partial one") << 2 << 100;
    QTest::newRow("four records") << 4 << 0;
    QTest::newRow("tail one byte short of a record") << 1 << S - 1;
}

void TestRecordFile::appendWritesAfterWholeRecords()
{
    QFETCH(int, records);
    QFETCH(int, tail);
    writeRaw(m_path, fileContents(records, tail));

    RecordFile file(m_path, S);
    file.open();
    QCOMPARE(file.count(), records);
    const QByteArray added(S, 'N');
    QCOMPARE(file.append(added), records + 1);
    QCOMPARE(file.position(), records + 1);
    QCOMPARE(file.count(), records + 1);
    QCOMPARE(readRaw(m_path), fileContents(records) + added);
}

void TestRecordFile::readSetsPosition()
{
    writeRaw(m_path, fileContents(3));
    RecordFile file(m_path, S);
    file.open();
    QCOMPARE(file.position(), 0);
    QCOMPARE(file.read(3), recordNumber(3));
    QCOMPARE(file.position(), 3);
    QCOMPARE(file.read(1), recordNumber(1));
    QCOMPARE(file.position(), 1);
}

void TestRecordFile::writeChangesOnlyThatRecord()
{
    const QByteArray before = fileContents(5);
    writeRaw(m_path, before);
    const QByteArray changed(S, 'W');
    {
        RecordFile file(m_path, S);
        file.open();
        file.write(3, changed);
        QCOMPARE(file.read(3), changed);
        QCOMPARE(file.count(), 5);
    }
    QByteArray expected = before;
    expected.replace(2 * S, S, changed);
    QCOMPARE(readRaw(m_path), expected);
}

void TestRecordFile::readOutsideRecordsThrows_data()
{
    QTest::addColumn<int>("k");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
    QTest::newRow("the partial tail") << 3;
    QTest::newRow("past the end") << 4;
}

void TestRecordFile::readOutsideRecordsThrows()
{
    QFETCH(int, k);
    writeRaw(m_path, fileContents(2, 100));
    RecordFile file(m_path, S);
    file.open();
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.read(k));
}

void TestRecordFile::rejectedWritesLeaveFileAlone_data()
{
    QTest::addColumn<bool>("append");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("size");

    QTest::newRow("append short record") << true << 0 << S - 1;
    QTest::newRow("append long record") << true << 0 << S + 1;
    QTest::newRow("append empty record") << true << 0 << 0;
    QTest::newRow("write long record") << false << 1 << S + 1;
    QTest::newRow("write record 0") << false << 0 << S;
    QTest::newRow("write over the partial tail") << false << 3 << S;
    QTest::newRow("write past the end") << false << 4 << S;
}

void TestRecordFile::rejectedWritesLeaveFileAlone()
{
    QFETCH(bool, append);
    QFETCH(int, k);
    QFETCH(int, size);
    const QByteArray before = fileContents(2, 100);
    writeRaw(m_path, before);
    {
        RecordFile file(m_path, S);
        file.open();
        const QByteArray record(size, 'R');
        if (append)
            QVERIFY_THROWS_EXCEPTION(RecordFileError, file.append(record));
        else
            QVERIFY_THROWS_EXCEPTION(RecordFileError, file.write(k, record));
        QCOMPARE(file.count(), 2);
    }
    QCOMPARE(readRaw(m_path), before);
}

void TestRecordFile::scanVisitsWholeRecordsInOrder()
{
    writeRaw(m_path, fileContents(3, 10));
    RecordFile file(m_path, S);
    file.open();

    std::vector<int> seen;
    file.scan([&](int k, const QByteArray& bytes) {
        if (bytes != recordNumber(k))
            seen.push_back(-k);
        else
            seen.push_back(k);
        return true;
    });
    QCOMPARE(seen, (std::vector<int>{1, 2, 3}));

    seen.clear();
    file.scan([&](int k, const QByteArray&) {
        seen.push_back(k);
        return k < 2;
    });
    QCOMPARE(seen, (std::vector<int>{1, 2}));
}

void TestRecordFile::scanInPlaceCrossesBlocks()
{
    // Enough records for several blocks of reading, and a partial tail.
    constexpr int Count = 700;
    writeRaw(m_path, fileContents(Count, 100));
    RecordFile file(m_path, S);
    file.open();
    int visited = 0;
    int wrong = 0;
    file.scanInPlace([&](int k, QByteArrayView bytes) {
        ++visited;
        if (k != visited || bytes != recordNumber(k))
            ++wrong;
        return true;
    });
    QCOMPARE(visited, Count);
    QCOMPARE(wrong, 0);
}

void TestRecordFile::scanInPlaceStopsWhenTheFileShrinks()
{
    // A record that goes missing while the walk is under way is a failed read,
    // not a record of zeros.
    writeRaw(m_path, fileContents(700));
    RecordFile file(m_path, S);
    file.open();
    int visited = 0;
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.scanInPlace([&](int k, QByteArrayView) {
        ++visited;
        if (k == 1)
            QFile::resize(m_path, qint64(S) * 500);
        return true;
    }));
    QVERIFY(visited >= 1);
    QVERIFY(visited <= 500);
}

void TestRecordFile::readerSeesRecordsAppendedElsewhere()
{
    RecordFile reader(m_path, S);
    reader.open();
    QCOMPARE(reader.count(), 0);

    RecordFile writer(m_path, S);
    writer.open();
    QCOMPARE(writer.append(recordNumber(1)), 1);
    QCOMPARE(reader.count(), 1);
    QCOMPARE(reader.read(1), recordNumber(1));

    // The other handle writes over a record the reader has already read once.
    writer.write(1, recordNumber(9));
    QCOMPARE(reader.read(1), recordNumber(9));
}

void TestRecordFile::openFailsOnUnopenablePath_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("inside a missing folder") << "missing/Archivio.dat";
}

void TestRecordFile::openFailsOnUnopenablePath()
{
    QFETCH(QString, name);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    RecordFile file(m_dir->filePath(name), S);
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.open());
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.count());
}

void TestRecordFile::openFailsWithoutWritePermission()
{
    const QString folder = m_dir->filePath(QStringLiteral("readonly"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("readonly")));
    const QString existing = folder + u"/Esistente.dat";
    writeRaw(existing, fileContents(1));
    QVERIFY(QFile::setPermissions(existing, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    const bool enforced = permissionsEnforced(folder);
    if (enforced) {
        RecordFile missing(folder + u"/Archivio.dat", S);
        QVERIFY_THROWS_EXCEPTION(RecordFileError, missing.open());
        QVERIFY(!QFile::exists(folder + u"/Archivio.dat"));

        RecordFile readOnly(existing, S);
        QVERIFY_THROWS_EXCEPTION(RecordFileError, readOnly.open());
    }
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QFile::setPermissions(existing, QFile::ReadOwner | QFile::WriteOwner));
    if (!enforced)
        QSKIP("Running with privileges that ignore file permissions");
    QCOMPARE(readRaw(existing), fileContents(1));
}

void TestRecordFile::archiveAccessMessageText()
{
    QCOMPARE(archiveAccessMessage(),
        QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                       "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                       "installazione del programma."));
}

void TestRecordFile::countsAndPositionsPastTwoToThe31Records()
{
    // A sparse file: its size says 2^31 + 2 records and a partial tail, the
    // disk holds almost nothing.
    constexpr qint64 Records = (qint64(1) << 31) + 2;
    {
        QFile sparse(m_path);
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        if (!sparse.resize(Records * S + 10))
            QSKIP("The file system cannot hold a sparse file this large");
    }
    {
        RecordFile file(m_path, S);
        file.open();
        QCOMPARE(file.count(), Records);
        QCOMPARE(file.read(Records), QByteArray(S, '\0'));
        QCOMPARE(file.position(), Records);
        QCOMPARE(file.append(recordNumber(1)), Records + 1);
        QCOMPARE(file.position(), Records + 1);
        file.write(Records, recordNumber(2));
        QCOMPARE(file.read(Records), recordNumber(2));
        QCOMPARE(file.read(Records + 1), recordNumber(1));
    }
    QCOMPARE(QFileInfo(m_path).size(), (Records + 1) * S);

    // The cards' steps carry such positions through their labels.
    const QString last = QString::number(Records + 1);
    QCOMPARE(stepThroughCards(m_path, S, CardCommand::Last, QString()).step.position, Records + 1);
    const CardStep back = stepThroughCards(m_path, S, CardCommand::Previous, last);
    QCOMPARE(back.step.position, Records);
    QCOMPARE(back.record, recordNumber(2));
    const SavedRecord saved = saveCardRecord(m_path, S, last, recordNumber(3));
    QVERIFY(saved.updated);
    QCOMPARE(saved.position, Records + 1);
    QCOMPARE(saveCardRecord(m_path, S, QString(), recordNumber(4)).position, Records + 2);
    QFile::remove(m_path);
}

void TestRecordFile::appendWaitsForLockAndCountsUnderIt()
{
#ifndef Q_OS_LINUX
    QSKIP("Needs /proc/locks to see the appender waiting");
#else
    writeRaw(m_path, fileContents(1));
    QFile holder(m_path);
    QVERIFY(holder.open(QIODevice::ReadWrite));
    QCOMPARE(::flock(holder.handle(), LOCK_EX), 0);

    QProcess child;
    startAppender(child, m_path, 1, 'C');
    if (QTest::currentTestFailed())
        return;
    child.write("go\n");
    child.closeWriteChannel();
    while (!waitingForLock(child.processId())) {
        QVERIFY2(child.state() != QProcess::NotRunning, "append did not wait for the lock");
        child.waitForFinished(5);
    }

    // Another writer adds record 2 while the appender waits: the appender must
    // count the records after it gets the lock, and so land behind record 2.
    QVERIFY(holder.seek(S));
    QCOMPARE(holder.write(recordNumber(2)), S);
    QVERIFY(holder.flush());
    QCOMPARE(::flock(holder.handle(), LOCK_UN), 0);
    finishAppender(child);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(readRaw(m_path), fileContents(2) + appender::record('C', 0, S));
#endif
}

void TestRecordFile::twoProcessesAppendWithoutLosingRecords()
{
    // Two copies of the program append and rewrite their own records while
    // a third reads the file through, record by record and in blocks.
    constexpr int PerChild = 400;
    const char tags[2] = {'A', 'B'};
    QProcess children[2];
    for (int i = 0; i < 2; ++i) {
        startAppender(children[i], m_path, PerChild, tags[i], true);
        if (QTest::currentTestFailed())
            return;
    }
    // Both are running and waiting: release them together.
    for (QProcess& child : children) {
        child.write("go\n");
        QVERIFY(child.waitForBytesWritten(10000));
        child.closeWriteChannel();
    }
    qint64 readsChecked = 0;
    QRandomGenerator random(7);
    const auto running = [&children] {
        return children[0].state() != QProcess::NotRunning || children[1].state() != QProcess::NotRunning;
    };
    while (running()) {
        RecordFile reader(m_path, S);
        reader.open();
        qint64 torn = 0;
        reader.scanInPlace([&](qint64, QByteArrayView bytes) {
            torn += appender::intact(bytes.toByteArray()) ? 0 : 1;
            ++readsChecked;
            return true;
        });
        const qint64 c = reader.count();
        for (int i = 0; i < 50 && c > 0; ++i) {
            torn += appender::intact(reader.read(1 + qint64(random.bounded(quint64(c))))) ? 0 : 1;
            ++readsChecked;
        }
        QCOMPARE(torn, 0);
        for (QProcess& child : children)
            child.waitForFinished(1);
    }
    for (QProcess& child : children) {
        finishAppender(child);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(readsChecked > 0);

    const QByteArray all = readRaw(m_path);
    QCOMPARE(all.size(), qsizetype(2 * PerChild) * S);
    std::vector<int> seen[2] = {std::vector<int>(PerChild, 0), std::vector<int>(PerChild, 0)};
    int last[2] = {-1, -1};  // each child appends in order, so its numbers must rise
    for (int k = 0; k < 2 * PerChild; ++k) {
        const QByteArray record = all.mid(qsizetype(k) * S, S);
        QVERIFY2(appender::intact(record), qPrintable(QStringLiteral("record %1 is torn").arg(k + 1)));
        const char tag = char(std::toupper(appender::tagOf(record)));
        const int child = tag == 'A' ? 0 : tag == 'B' ? 1 : -1;
        const int sequence = appender::sequenceOf(record);
        QVERIFY2(child >= 0 && sequence < PerChild, qPrintable(QStringLiteral("record %1 is foreign").arg(k + 1)));
        ++seen[child][sequence];
        QVERIFY2(sequence > last[child], qPrintable(QStringLiteral("record %1 out of order").arg(k + 1)));
        last[child] = sequence;
    }
    for (int child = 0; child < 2; ++child) {
        for (int sequence = 0; sequence < PerChild; ++sequence)
            QCOMPARE(seen[child][sequence], 1);
    }
}

void TestRecordFile::readsWaitForARewriteUnderWay_data()
{
    QTest::addColumn<bool>("scanning");
    QTest::newRow("read of one record") << false;
    QTest::newRow("scan in blocks") << true;
}

void TestRecordFile::readsWaitForARewriteUnderWay()
{
    // Another copy of the program rewrites record 2 in two steps, under the
    // write lock; a read in between would see half of each version.
    QFETCH(bool, scanning);
    writeRaw(m_path, fileContents(3));
    QFile writer(m_path);
    QVERIFY(writer.open(QIODevice::ReadWrite));
    std::future<QByteArray> seen;
    {
        FileLock rewriting(writer, FileLock::Exclusive);
        QVERIFY(rewriting.held());
        QVERIFY(writer.seek(S));
        QCOMPARE(writer.write(QByteArray(S / 2, 'R')), S / 2);
        QVERIFY(writer.flush());
        seen = std::async(std::launch::async, [this, scanning] {
            RecordFile reader(m_path, S);
            reader.open();
            if (!scanning)
                return reader.read(2);
            QByteArray second;
            reader.scanInPlace([&](qint64 k, QByteArrayView bytes) {
                if (k == 2)
                    second = bytes.toByteArray();
                return true;
            });
            return second;
        });
        QCOMPARE(seen.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
        QCOMPARE(writer.write(QByteArray(S - S / 2, 'R')), S - S / 2);
        QVERIFY(writer.flush());
    }
    QCOMPARE(seen.get(), QByteArray(S, 'R'));
}

void TestRecordFile::killedAppendsLeaveOnlyWholeRecords()
{
    // A copy of the program killed at any moment of its appends (power cut,
    // task manager) may leave at most a half record at the end; the next
    // append writes over it, and every record before is whole.
    constexpr int Kills = 40;
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    const QByteArray seedNote = "seed " + QByteArray::number(seed);
    for (int round = 0; round < Kills; ++round) {
        const qint64 sizeBefore = QFileInfo(m_path).size();
        QProcess child;
        startAppender(child, m_path, 60000, char('A' + round % 26));
        if (QTest::currentTestFailed())
            return;
        child.write("go\n");
        QVERIFY(child.waitForBytesWritten(10000));
        // Once the appends are under way, a kill at a moment of chance.
        QElapsedTimer waited;
        waited.start();
        while (QFileInfo(m_path).size() == sizeBefore && waited.elapsed() < 10000)
            QThread::usleep(200);
        QThread::usleep(random.bounded(5000u));
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        RecordFile file(m_path, S);
        file.open();
        const qint64 mark = file.append(appender::record('#', round, S));
        QCOMPARE(mark, file.count());
    }

    // The file is the rounds one after the other: each child's records in
    // order from its first, then the mark of the append that followed the kill.
    const QByteArray all = readRaw(m_path);
    QVERIFY2(all.size() % S == 0, seedNote.constData());
    int round = 0;
    int expected = 0;
    for (qsizetype at = 0; at < all.size(); at += S) {
        const QByteArray record = all.mid(at, S);
        const QByteArray where = seedNote + ", record " + QByteArray::number(at / S + 1);
        QVERIFY2(appender::intact(record), where.constData());
        if (appender::tagOf(record) == '#') {
            QVERIFY2(appender::sequenceOf(record) == round, where.constData());
            ++round;
            expected = 0;
            continue;
        }
        QVERIFY2(appender::tagOf(record) == char('A' + round % 26), where.constData());
        QVERIFY2(appender::sequenceOf(record) == expected, where.constData());
        ++expected;
    }
    QCOMPARE(round, Kills);
}

void TestRecordFile::aJournalLeftBehindIsReplayedOrDropped_data()
{
    QTest::addColumn<QByteArray>("before");   // the record file as the kill left it
    QTest::addColumn<QByteArray>("journal");  // what lies at the journal's name
    QTest::addColumn<QByteArray>("after");

    const QByteArray whole = encodeRewriteJournal(S, savedRecord());
    QTest::newRow("whole, record torn") << tornInRecord2() << whole << withRecord2Saved();
    QTest::newRow("whole, record not yet begun") << fileContents(3) << whole << withRecord2Saved();
    QTest::newRow("whole, record written already") << withRecord2Saved() << whole << withRecord2Saved();

    // The journal never got whole onto the disk, so the record was never touched.
    QByteArray changed = whole;
    changed[100] = char(changed[100] ^ 1);
    QTest::newRow("empty") << fileContents(3) << QByteArray() << fileContents(3);
    QTest::newRow("cut after its header") << fileContents(3) << whole.left(24) << fileContents(3);
    QTest::newRow("one byte short") << fileContents(3) << whole.chopped(1) << fileContents(3);
    QTest::newRow("a byte changed") << fileContents(3) << changed << fileContents(3);
    QTest::newRow("a byte too many") << fileContents(3) << whole + 'x' << fileContents(3);
    QTest::newRow("another program's file") << fileContents(3) << QByteArray("[Accesso]\r\nValore=1\r\n")
                                            << fileContents(3);

    // Whole and sealed, but not a rewrite of this file's records.
    const QByteArray header = whole.left(8);
    QTest::newRow("past the end") << fileContents(3) << encodeRewriteJournal(3 * S, savedRecord())
                                  << fileContents(3);
    QTest::newRow("over the end") << fileContents(3, 100) << encodeRewriteJournal(3 * S, QByteArray(100, 'W'))
                                  << fileContents(3, 100);
    QTest::newRow("before the start") << fileContents(3) << encodeRewriteJournal(-S, savedRecord())
                                      << fileContents(3);
    QTest::newRow("not where a record starts") << fileContents(3) << encodeRewriteJournal(S + 1, savedRecord())
                                               << fileContents(3);
    QTest::newRow("offset at the top of the range")
        << fileContents(3) << encodeRewriteJournal(std::numeric_limits<qint64>::max() - S + 1, savedRecord())
        << fileContents(3);
    QTest::newRow("length of 2^64 - 1")
        << fileContents(3) << sealed(header + littleEndian64(S) + littleEndian64(~quint64(0)) + savedRecord())
        << fileContents(3);
    QTest::newRow("length of nothing") << fileContents(3) << encodeRewriteJournal(S, QByteArray()) << fileContents(3);
}

void TestRecordFile::aJournalLeftBehindIsReplayedOrDropped()
{
    // The next reader finds what a copy of the program killed in the middle
    // of rewriting record 2 left behind, and sees record 2 whole.
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, journal);
    QFETCH(QByteArray, after);
    writeRaw(m_path, before);
    const QString journalPath = rewriteJournalPath(m_path);
    writeRaw(journalPath, journal);

    RecordFile file(m_path, S);
    file.open();
    QCOMPARE(readRaw(m_path), after);
    // Done with, whether it was replayed or dropped.
    QVERIFY(!QFileInfo::exists(journalPath));
    QCOMPARE(file.read(2), after.mid(S, S));
    // A rewrite of its own leaves no journal behind.
    file.write(3, recordNumber(9));
    QCOMPARE(readRaw(m_path), QByteArray(after).replace(2 * S, S, recordNumber(9)));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("Archivio.dat")});
}

void TestRecordFile::everyLockedActionFinishesAnInterruptedRewrite_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("read of another record") << "read" << withRecord2Saved();
    QTest::newRow("scan") << "scan" << withRecord2Saved();
    QTest::newRow("write of another record") << "write" << withRecord2Saved().replace(2 * S, S, recordNumber(9));
    QTest::newRow("append") << "append" << withRecord2Saved() + recordNumber(9);
}

void TestRecordFile::everyLockedActionFinishesAnInterruptedRewrite()
{
    // Another copy of the program is killed in the middle of its rewrite
    // while this one has the file open.
    QFETCH(QString, action);
    QFETCH(QByteArray, after);
    writeRaw(m_path, fileContents(3));
    RecordFile file(m_path, S);
    file.open();
    writeRaw(m_path, tornInRecord2());
    const QString journalPath = rewriteJournalPath(m_path);
    writeRaw(journalPath, encodeRewriteJournal(S, savedRecord()));

    if (action == QLatin1String("read")) {
        QCOMPARE(file.read(3), recordNumber(3));
    } else if (action == QLatin1String("scan")) {
        QByteArray second;
        file.scanInPlace([&](qint64 k, QByteArrayView record) {
            if (k == 2)
                second = record.toByteArray();
            return true;
        });
        QCOMPARE(second, savedRecord());
    } else if (action == QLatin1String("write")) {
        file.write(3, recordNumber(9));
    } else {
        QCOMPARE(file.append(recordNumber(9)), 4);
    }
    QCOMPARE(readRaw(m_path), after);
    QVERIFY(!QFileInfo::exists(journalPath));
}

void TestRecordFile::aRewriteWithoutItsJournalChangesNothing_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("a folder of the journal's name") << "folder";
#ifdef Q_OS_UNIX
    QTest::newRow("a link of the journal's name to a missing file") << "link";
#endif
}

void TestRecordFile::aRewriteWithoutItsJournalChangesNothing()
{
    // When the journal cannot be put down (here something else stands at its
    // name; a full disk does the same) the record is not touched: a kill
    // could otherwise tear it with nothing to mend it from. What stands there
    // is no journal of ours: it is neither written through nor replayed.
    QFETCH(QString, obstacle);
    writeRaw(m_path, fileContents(3));
    const QString journalPath = rewriteJournalPath(m_path);
    const QString elsewhere = m_dir->filePath(QStringLiteral("altrove"));
    if (obstacle == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(journalPath));
    else
        QVERIFY(QFile::link(elsewhere, journalPath));

    RecordFile file(m_path, S);
    file.open();
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.write(2, savedRecord()));
    QCOMPARE(readRaw(m_path), fileContents(3));
    QVERIFY(!QFileInfo::exists(elsewhere));
    // Readers pass it over.
    QCOMPARE(file.read(2), recordNumber(2));
    QCOMPARE(file.append(recordNumber(4)), 4);
    QCOMPARE(readRaw(m_path), fileContents(4));
}

void TestRecordFile::killedRewritesLeaveWholeRecords_data()
{
    QTest::addColumn<int>("recordSize");
    // A lesson record spans two or three pages of the page cache; a kill can
    // stop its write at a page boundary. The larger record makes a kill in
    // the middle of a write common enough to be seen in a few seconds.
    QTest::newRow("lesson record") << int(TSchedaLezione::Size);
    QTest::newRow("record of 16 pages") << 16 * 4096 + 7;
}

void TestRecordFile::killedRewritesLeaveWholeRecords()
{
    // A copy of the program killed while it saves a card over its record
    // (power cut, task manager) leaves the record as it was or as saved,
    // never the start of one and the rest of the other, to whoever opens the
    // file next. ZEFIRANO_REWRITE_KILLS raises the number of kills for a
    // longer run by hand.
    QFETCH(int, recordSize);
    const int kills = qEnvironmentVariableIsSet("ZEFIRANO_REWRITE_KILLS")
        ? qEnvironmentVariableIntValue("ZEFIRANO_REWRITE_KILLS")
        : 40;
    // In memory where the system has such a folder: no time goes to the
    // disk, so a kill lands in the copy of a record into the file as often
    // as it can. The page cache, where a write stops at a kill, is the same.
    QTemporaryDir inMemory(QStringLiteral("/dev/shm/zefirano-XXXXXX"));
    if (inMemory.isValid())
        m_path = inMemory.filePath(QStringLiteral("Archivio.dat"));
    constexpr int Records = 3;
    QByteArray initial;
    for (int k = 0; k < Records; ++k)
        initial += appender::record('R', k, recordSize);
    writeRaw(m_path, initial);

    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    int torn = 0;
    int tornOnDisk = 0;
    int journals = 0;
    for (int round = 0; round < kills; ++round) {
        QProcess child;
        child.setProgram(QStringLiteral(RECORD_APPENDER));
        child.setArguments({m_path, QString::number(recordSize), QStringLiteral("100000000"), QStringLiteral("R"),
            QStringLiteral("flip")});
        child.start();
        QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
        child.write("go\n");
        QVERIFY(child.waitForBytesWritten(10000));
        // Once the rewrites are under way, a kill at a moment of chance.
        QVERIFY2(child.waitForReadyRead(10000), child.readAllStandardError().constData());
        QThread::usleep(random.bounded(20000u));
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAllStandardError().constData());

        // What the kill left on the disk, before anyone mends it.
        const QByteArray left = readRaw(m_path);
        for (int k = 0; k < Records; ++k)
            tornOnDisk += appender::intact(left.mid(qsizetype(k) * recordSize, recordSize)) ? 0 : 1;
        journals += QFileInfo::exists(rewriteJournalPath(m_path)) ? 1 : 0;

        // Whoever opens the file next sees whole records, each either version.
        RecordFile reader(m_path, recordSize);
        reader.open();
        QCOMPARE(reader.count(), Records);
        for (qint64 k = 1; k <= Records; ++k) {
            const QByteArray record = reader.read(k);
            QCOMPARE(appender::sequenceOf(record), int(k - 1));
            QCOMPARE(char(std::toupper(appender::tagOf(record))), 'R');
            if (appender::intact(record))
                continue;
            ++torn;
            // Mended, so that the next round starts from whole records.
            QFile mend(m_path);
            QVERIFY(mend.open(QIODevice::ReadWrite));
            QVERIFY(mend.seek((k - 1) * recordSize));
            QCOMPARE(mend.write(appender::record(appender::tagOf(record), int(k - 1), recordSize)), recordSize);
        }
        QVERIFY(!QFileInfo::exists(rewriteJournalPath(m_path)));
    }
    qInfo("%d kills during rewrites of %d-byte records: %d journals left, %d records torn on the disk, "
          "%d torn when read (seed %u)",
        kills, recordSize, journals, tornOnDisk, torn, seed);
    QCOMPARE(torn, 0);
}

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_record_file.moc"
