/*
 * Runs a card's preview or print inside one try block, so a std::exception from building,
 * preparing, previewing or printing ends as the output's warning.
 */
#include "report/CardOutput.h"

#include "report/ReportOutput.h"
#include "report/ReportPages.h"
#include "report/ReportPreview.h"
#include "shell/Messages.h"

#include <QDialog>

#include <exception>

void outputCard(QDialog* window, CardOutput output, const std::function<Report()>& build,
                const CardWarnings& warnings)
{
    try {
        const PreparedReport pages = prepareReport(build());
        if (output == CardOutput::Preview)
            previewReport(pages, window, warnings.printFailed);
        else
            printReport(pages, window);
    } catch (const std::exception&) {
        // Whatever failed, the card on screen is left as it was.
        showWarning(output == CardOutput::Preview ? warnings.previewFailed : warnings.printFailed);
    }
    // Reached after the output and after the warning alike.
    window->close();
}
