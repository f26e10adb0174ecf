/*
 * A fixed-size dialog with two buttons. Cancel only closes it, and Print builds the lesson-card
 * report from m_card and sends it to the printer. The report is built only when Print is pressed,
 * so the card printed is whatever m_card holds at that moment. If printing fails, the warning asks
 * the user to check the printer.
 */
#include "lessons/StampaLezione.h"

#include "reports/CardOutput.h"
#include "reports/PrintWarnings.h"
#include "shell/Commands.h"
#include "shell/FormatSettings.h"
#include "shell/Screens.h"

TfrmStampaLezione::TfrmStampaLezione(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    // Format settings are applied before setupUi builds the widgets.
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    connectCommands(this, {
        {btnAnnulla, &TfrmStampaLezione::btnAnnullaClick},
        {btnStampa, &TfrmStampaLezione::btnStampaClick},
    });
}

void TfrmStampaLezione::btnAnnullaClick()
{
    close();
}

void TfrmStampaLezione::btnStampaClick()
{
    // The report is built inside the lambda, so a template that fails to load surfaces through
    // outputCard.
    outputCard(this, CardOutput::Print, [this] { return lessonCardReport(m_card); }, kPrintFailedCheckPrinter);
}
