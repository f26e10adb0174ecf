// Measures the member export on a large archive: how long opening the export
// window takes and how much memory its grid holds, how long writing the
// export takes beside a plain loop that writes the same bytes to a file with
// the same flush to disk, and how long the typed workbook beside it takes
// beside the export, with the peak memory of the process after each. Run
// from a Release build:
//   QT_QPA_PLATFORM=offscreen export_benchmark [MEMBERS]
#include "export/ArchiveExport.h"
#include "export/ArchiveTableModel.h"
#include "export/ExpTiratori.h"
#include "export/SpreadsheetWriter.h"
#include "export/WorkbookWriter.h"
#include "shell/Resources.h"
#include "storage/ProgramFolder.h"
#include "storage/SchedaIscritto.h"
#include "storage/WholeFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <ctime>
#include <limits>

namespace {

// The resident memory of the process, in MB, from /proc (0 elsewhere).
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024 * 1024) : 0;
}

// The peak resident memory of the process so far, in MB, from /proc (0
// elsewhere).
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

TSchedaIscritto memberNumber(int k)
{
    TSchedaIscritto m;
    m.Nominativo = QStringLiteral("Cognome%1 Nome%1").arg(k);
    m.Sesso = QStringLiteral("F");
    m.DataNascita = QStringLiteral("01/02/1980");
    m.Cittadinanza = QStringLiteral("Italiana");
    m.LuogoNascita = QStringLiteral("Forlì");
    m.Indirizzo = QStringLiteral("Via Giuseppe Garibaldi %1").arg(k % 300);
    m.Citta = QStringLiteral("Città di Castello");
    m.Cap = QStringLiteral("06012");
    m.Nazione = QStringLiteral("Italia");
    m.CodiceFiscale = QStringLiteral("RSSMRA80B01D704X");
    m.Peso = QString::number(50 + k % 50);
    m.Statura = QString::number(150 + k % 40);
    m.ScadenzaCertificato = QStringLiteral("31/12/2026");
    m.Sport = QStringLiteral("Nuoto libero");
    m.Email = QStringLiteral("iscritto%1@example.it").arg(k);
    m.TelCasa = QStringLiteral("0547000000");
    m.Cellulare = QStringLiteral("333%1").arg(k, 7, 10, QLatin1Char('0'));
    m.Tessera = QStringLiteral("T-%1").arg(k);
    m.Quota = QStringLiteral("35,00");
    m.RilascioTessera = QStringLiteral("01/01/2026");
    m.ScadenzaTessera = QStringLiteral("31/12/2026");
    m.Praticante = QStringLiteral("Praticante %1").arg(k);
    m.LuogoNascitaPraticante = QStringLiteral("Cesena");
    m.DataNascitaPraticante = QStringLiteral("05/06/2012");
    m.IndirizzoPraticante = QStringLiteral("Via Roma %1").arg(k % 100);
    m.Note = QStringLiteral("Iscritto dal 2020, corso serale & sala pesi");
    return m;
}

// Writes `bytes` in pieces of the size the export uses, then flushes and
// syncs: the same work on the disk as the export, without building anything.
bool plainLoop(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    constexpr qsizetype piece = 1024 * 1024;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        const qsizetype size = qMin(piece, bytes.size() - at);
        if (file.write(bytes.constData() + at, size) != size)
            return false;
    }
    return syncToDisk(file);
}

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int members = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    loadResources();
    QTemporaryDir dir;
    setProgramFolder(dir.path());
    const QString archive = dir.filePath(QStringLiteral("Archivio_Iscritti.pro"));
    {
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        for (int k = 1; k <= members; ++k)
            file.write(memberNumber(k).toBytes());
    }

    const double memoryBefore = residentMegabytes();
    QElapsedTimer clock;
    clock.start();
    const double cpuBefore = cpuSeconds();
    TfrmExpTiratori window;
    window.setArchiveFile(archive);
    window.show();
    QApplication::processEvents();
    const double openCpu = cpuSeconds() - cpuBefore;
    const qint64 openWall = clock.elapsed();
    const double gridMemory = residentMegabytes() - memoryBefore;
    out << members << " members: grid of " << window.records()->rowCount() << " rows opened in " << openWall
        << " ms (" << qRound(openCpu * 1000) << " ms of CPU), " << qRound(gridMemory) << " MB more memory; peak "
        << qRound(peakMegabytes()) << " MB\n";

    // The two writes take turns, three times each, and the best time of each
    // counts: the disk's own moods (write-back of the previous run, other
    // programs) then weigh on neither more than on the other.
    const QString exported = dir.filePath(QStringLiteral("Archivio_Iscritti.xls"));
    QByteArray bytes;
    qint64 exportTime = std::numeric_limits<qint64>::max();
    qint64 plainTime = std::numeric_limits<qint64>::max();
    for (int round = 0; round < 3; ++round) {
        QString error;
        clock.restart();
        if (!exportSpreadsheet(exported, memberExport(), window.records()->table(), &error)) {
            out << "export failed: " << error << "\n";
            return 1;
        }
        exportTime = qMin(exportTime, clock.elapsed());
        if (bytes.isEmpty()) {
            QFile written(exported);
            if (!written.open(QIODevice::ReadOnly))
                return 1;
            bytes = written.readAll();
        }
        clock.restart();
        if (!plainLoop(dir.filePath(QStringLiteral("plain.xls")), bytes))
            return 1;
        plainTime = qMin(plainTime, clock.elapsed());
    }
    out << "export of " << bytes.size() / (1024 * 1024) << " MB: " << exportTime << " ms; plain loop: " << plainTime
        << " ms; ratio " << QString::number(double(exportTime) / qMax<qint64>(plainTime, 1), 'f', 2) << "; peak "
        << qRound(peakMegabytes()) << " MB\n";
    out.flush();

    // The typed workbook of the same grid, three times, the best counting,
    // beside the best time of the export above.
    const QString workbook = dir.filePath(QStringLiteral("Archivio_Iscritti.xlsx"));
    const double peakBeforeWorkbook = peakMegabytes();
    qint64 workbookTime = std::numeric_limits<qint64>::max();
    for (int round = 0; round < 3; ++round) {
        QString error;
        clock.restart();
        if (!exportWorkbook(workbook, memberExport(), window.records()->table(), &error)) {
            out << "workbook failed: " << error << "\n";
            return 1;
        }
        workbookTime = qMin(workbookTime, clock.elapsed());
    }
    const double peakAfterWorkbook = peakMegabytes();
    out << "workbook of " << QString::number(double(QFileInfo(workbook).size()) / (1024 * 1024), 'f', 1)
        << " MB: " << workbookTime << " ms; export: " << exportTime << " ms; ratio "
        << QString::number(double(workbookTime) / qMax<qint64>(exportTime, 1), 'f', 2) << " (at most 3); peak "
        << qRound(peakAfterWorkbook) << " MB, " << qRound(peakAfterWorkbook - peakBeforeWorkbook)
        << " MB above the peak before it\n";
    return 0;
}
