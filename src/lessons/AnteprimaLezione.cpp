/*
 * Sets up the lesson preview dialog: it applies the format settings, builds its form and connects
 * cancel and print. Print sends the lesson card report to the preview output.
 */
#include "lessons/AnteprimaLezione.h"

#include "reports/CardOutput.h"
#include "reports/PrintWarnings.h"
#include "shell/Commands.h"
#include "shell/FormatSettings.h"
#include "shell/Screens.h"

TfrmAnteprimaLezione::TfrmAnteprimaLezione(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    connectCommands(this, {
        {btnAnnulla, &TfrmAnteprimaLezione::btnAnnullaClick},
        {btnStampa, &TfrmAnteprimaLezione::btnStampaClick},
    });
}

void TfrmAnteprimaLezione::btnAnnullaClick()
{
    close();
}

void TfrmAnteprimaLezione::btnStampaClick()
{
    // The report is made inside the lambda, so it is built from m_card as it stands when
    // outputCard invokes it, not when the button was wired.
    outputCard(this, CardOutput::Preview, [this] { return lessonCardReport(m_card); }, kPreviewFailedCheckPrinter);
}
