// Measures the launcher's expiry counts over a large member archive, beside
// `cat` of the same file from the page cache. Run by hand:
//
//     bench_expiry_counts FOLDER [MEMBERS]
//
// writes FOLDER/Archivio_Iscritti.pro with MEMBERS members (100000 by
// default) whose certificates and cards expire on days spread around today,
// unless a file of that size is already there, then prints the median of
// five runs of each measure. Build it in Release for figures worth comparing.
#include "BenchRecords.h"
#include "members/ExpiryCounts.h"
#include "members/MemberFiles.h"
#include "storage/ProgramFolder.h"
#include "storage/SchedaIscritto.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

const QDate kToday(2025, 6, 15);

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// A member whose dates fall from months ago to a year ahead, so that every
// count finds some; one in a hundred has a date that does not read.
TSchedaIscritto madeUpMember(int k)
{
    TSchedaIscritto m;
    m.Nominativo = QStringLiteral("Iscritto %1").arg(k);
    m.Cellulare = QStringLiteral("3%1").arg(100000000 + k * 7919 % 900000000);
    m.Sport = QStringLiteral("Nuoto");
    m.Tessera = QStringLiteral("T-%1").arg(k);
    m.Quota = QStringLiteral("35,00");
    m.RilascioTessera = QStringLiteral("01/01/2025");
    m.ScadenzaCertificato = k % 100 == 0 ? QStringLiteral("giugno")
                                         : kToday.addDays(k % 400 - 100).toString(QStringLiteral("dd/MM/yyyy"));
    m.ScadenzaTessera = kToday.addDays(k % 365 - 60).toString(QStringLiteral("dd/MM/yyyy"));
    m.Note = QStringLiteral("Iscritto numero %1").arg(k);
    return m;
}

bool writeArchive(const QString& path, int members)
{
    return writeRecordFile(path, members, &madeUpMember);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: bench_expiry_counts FOLDER [MEMBERS]\n";
        return 2;
    }
    const int members = args.size() > 2 ? args.at(2).toInt() : 100000;
    setProgramFolder(args.at(1));
    const QString path = memberArchivePath();
    if (QFileInfo(path).size() != qint64(members) * TSchedaIscritto::Size) {
        out() << "writing " << members << " members to " << path << "\n";
        out().flush();
        if (!writeArchive(path, members)) {
            QTextStream(stderr) << "cannot write " << path << "\n";
            return 1;
        }
    }
    out() << "archive: " << members << " members, " << QFileInfo(path).size() << " bytes\n";

    constexpr int Runs = 5;
    const auto cat = [&] { catToNowhere({path}); };
    cat();  // into the page cache
    const double catMs = medianMs(Runs, cat);
    out() << QStringLiteral("cat").leftJustified(24) << QString::number(catMs, 'f', 1).rightJustified(8) << " ms\n";

    std::optional<ExpiryCounts> counts;
    const double countMs = medianMs(Runs, [&] { counts = countExpiries(path, kToday, QLatin1Char('/')); });
    out() << QStringLiteral("expiry counts").leftJustified(24) << QString::number(countMs, 'f', 1).rightJustified(8)
          << " ms  " << QString::number(countMs / catMs, 'f', 2) << " x cat";
    if (counts) {
        out() << "  (certificates " << counts->certificates.expired << " expired, " << counts->certificates.expiringSoon
              << " expiring; cards " << counts->cards.expired << " expired, " << counts->cards.expiringSoon
              << " expiring)";
    }
    out() << "\n";
    return counts ? 0 : 1;
}
