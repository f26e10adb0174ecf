/*
 * Base dialog for the statistics windows. The derived constructor calls prepareStatistics with its
 * controls; that sets the default period and ties each date edit to recount. recount checks the
 * period, clears the stored tables and runs the derived countingJob through QtConcurrent, pointing
 * the one watcher at the newest future. When that finishes, countFinished calls showCounted on the
 * window's thread and keeps its tables, which enables print and export. Print turns the kept
 * tables into report lines; export writes the exported table into the program folder.
 */
#include "stats/StatisticsWindow.h"

#include "report/PrintWarnings.h"
#include "report/ReportOutput.h"
#include "shell/Clock.h"
#include "shell/DateField.h"
#include "shell/FormatSettings.h"
#include "shell/Messages.h"
#include "shell/Misc.h"
#include "shell/Screens.h"
#include "stats/AttendanceChart.h"
#include "stats/StatisticsExport.h"
#include "stats/StatisticsReport.h"
#include "storage/ProgramFolder.h"

#include <QChartView>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtConcurrent>

#include <exception>

namespace {
const QString kNoPeriodMessage = QStringLiteral("Indicare le date di inizio e di fine del periodo.");
const QString kExportedQuestion = QStringLiteral(
    "Le statistiche sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString kExportFailedMessage = QStringLiteral(
    "Attenzione: il sistema non permette di esportare le statistiche.\n\r\n\r"
    "Accertarsi che il file di Excel non sia già aperto.");
}  // namespace

StatisticsWindowBase::StatisticsWindowBase(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    applyFormatSettings();
    // Connected once for the window's life, so every future later set on the watcher reports here.
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, [this] { countFinished(); });
}

StatisticsWindowBase::~StatisticsWindowBase()
{
    // A count reads files that a test or the user may remove next.
    for (QFuture<void>& started : m_started)
        started.waitForFinished();
}

void StatisticsWindowBase::prepareStatistics(const Controls& controls, const QString& exportFile)
{
    m_controls = controls;
    m_exportFile = exportFile;
    prepareWindow(this, WindowStyle::Fixed);
    installDateField(controls.txtDal, QStringLiteral("statistiche_dal"), controls.txtAl);
    installDateField(controls.txtAl, QStringLiteral("statistiche_al"), controls.btnStampa);
    const Period period = defaultPeriod(today());
    controls.txtDal->setText(dateToText(period.from));
    controls.txtAl->setText(dateToText(period.to));
    controls.prgConteggio->setRange(0, 0);  // busy, with no end to show
    controls.prgConteggio->hide();
    controls.chtPresenze->setRenderHint(QPainter::Antialiasing);
    for (QLineEdit* field : {controls.txtDal, controls.txtAl})
        connect(field, &QLineEdit::textChanged, this, [this] { recount(); });
    connect(controls.btnStampa, &QPushButton::clicked, this, &StatisticsWindowBase::btnStampaClick);
    connect(controls.btnEsporta, &QPushButton::clicked, this, &StatisticsWindowBase::btnEsportaClick);
    connect(controls.btnChiudi, &QPushButton::clicked, this, &StatisticsWindowBase::btnChiudiClick);
}

void StatisticsWindowBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The counter is still 0 only when no recount has run, so the first show counts once and later
    // shows do not recount.
    if (m_generation == 0)
        recount();
}

bool StatisticsWindowBase::counting() const
{
    return m_watcher.isRunning();
}

std::optional<Period> StatisticsWindowBase::periodShown() const
{
    const std::optional<QDate> from = dateFromText(m_controls.txtDal->text(), systemDateSeparator());
    const std::optional<QDate> to = dateFromText(m_controls.txtAl->text(), systemDateSeparator());
    // An unreadable date, or a start after the end, gives no period; equal dates make a one-day
    // period.
    if (!from || !to || *from > *to)
        return std::nullopt;
    return Period{*from, *to};
}

void StatisticsWindowBase::showBusy(bool busy)
{
    m_controls.prgConteggio->setVisible(busy);
    // Print and export need both an idle window and tables from a finished count.
    m_controls.btnStampa->setEnabled(!busy && m_tables.has_value());
    m_controls.btnEsporta->setEnabled(!busy && m_tables.has_value());
}

void StatisticsWindowBase::recount()
{
    ++m_generation;
    const std::optional<Period> period = periodShown();
    if (!period) {
        m_tables.reset();
        m_controls.lblStato->setText(kNoPeriodMessage);
        showBusy(false);
        return;
    }
    m_controls.lblStato->setText(QStringLiteral("Conteggio delle presenze in corso..."));
    // Cleared before the job starts, so print and export stay disabled until this count's results
    // arrive.
    m_tables.reset();
    // countingJob itself runs here on the window's thread, so the derived class can set up its
    // result before the job leaves. Only the returned function runs on the pool.
    const QFuture<void> future = QtConcurrent::run(countingJob(*period));
    m_started.push_back(future);
    // setFuture replaces the previous future, so only the latest count's finish reaches
    // countFinished.
    m_watcher.setFuture(future);
    showBusy(true);
}

void StatisticsWindowBase::countFinished()
{
    m_tables = showCounted();
    showBusy(false);
}

void StatisticsWindowBase::fillTable(QTableWidget* grid, const TextTable& table)
{
    // The old items are cleared, then the grid is resized to the new table; the grid owns each
    // item after setItem.
    grid->clearContents();
    grid->setColumnCount(int(table.headers.size()));
    grid->setHorizontalHeaderLabels(table.headers);
    grid->setRowCount(int(table.rows.size()));
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int row = 0; row < int(table.rows.size()); ++row) {
        for (int column = 0; column < int(table.rows[row].size()); ++column) {
            auto* cell = new QTableWidgetItem(table.rows[row][column]);
            // Editable is left out, so cells can be selected but not changed.
            cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            if (isCountColumn(table.headers[column]))
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(row, column, cell);
        }
    }
}

void StatisticsWindowBase::btnStampaClick()
{
    if (!m_tables)
        return;
    try {
        // The title is trimmed because the derived windows start it with a space.
        printReport(prepareReport(prepareStatisticsReport(windowTitle().trimmed(),
                                                          chartPicture(m_controls.chtPresenze),
                                                          tableLines(m_tables->printed))),
                    this);
    } catch (const std::exception&) {
        // Any std::exception from preparing or printing ends in the same print-failed message.
        showError(kPrintFailedCheckPrinter);
    }
}

void StatisticsWindowBase::btnEsportaClick()
{
    if (!m_tables)
        return;
    // The export file has a fixed name in the program folder, so each export replaces the previous
    // one.
    const QString path = programFolder() + m_exportFile;
    // No error text is requested; every failure gets the same message, which points at the file
    // being open.
    if (!exportTextTable(path, m_tables->exported, nullptr)) {
        showPlainMessage(kExportFailedMessage);
        return;
    }
    if (askConfirmation(kExportedQuestion))
        TMisc::Open(QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"'));
}

void StatisticsWindowBase::btnChiudiClick()
{
    // Closing rejects the dialog, while the course window's double-click accepts it.
    reject();
}
