/*
 * Fills the list report and prints it; any std::exception from either step ends in the printer
 * error box.
 */
#include "lists/ListPrint.h"

#include "lists/ListReport.h"
#include "report/PrintWarnings.h"
#include "report/ReportOutput.h"
#include "shell/Messages.h"

void printListReport(const QString& reportName, const QString& title, const QStringList& lines, QWidget* parent)
{
    try {
        printReport(prepareReport(prepareListReport(reportName, title, lines)), parent);
    } catch (const std::exception&) {
        showError(kPrintFailedCheckPrinter);
    }
}
