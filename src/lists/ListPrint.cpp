#include "reports/ListPrint.h"

#include "reports/ListReport.h"
#include "reports/PrintWarnings.h"
#include "reports/ReportOutput.h"
#include "shell/Messages.h"

void printListReport(const QString& reportName, const QString& title, const QStringList& lines, QWidget* parent)
{
    try {
        printReport(prepareReport(prepareListReport(reportName, title, lines)), parent);
    } catch (const std::exception&) {
        showError(kPrintFailedCheckPrinter);
    }
}
