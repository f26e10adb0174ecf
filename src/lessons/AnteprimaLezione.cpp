#include "lessons/AnteprimaLezione.h"

#include "reports/CardOutput.h"
#include "shell/Commands.h"
#include "shell/FormatSettings.h"
#include "shell/Screens.h"

namespace {
const QString kFailure = QStringLiteral(
    "Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine.\n\r\n\r"
    "Accertarsi che la stampante sia configurata correttamente.");
}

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
    outputCard(this, CardOutput::Preview, [this] { return lessonCardReport(m_card); }, kFailure);
}
