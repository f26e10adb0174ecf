#include "shell/Calendario.h"

#include "shell/Clock.h"
#include "shell/Commands.h"
#include "shell/FormatSettings.h"
#include "shell/Screens.h"

namespace {
// The date fields that open the picker: the lesson date, the medical
// certificate's expiry, the membership card's issue and expiry, and the
// period of the statistics.
const char* const kModes[] = {"corsi_data", "tiratori_studio", "tiratori_iniziotes", "tiratori_finetes",
                              "statistiche_dal", "statistiche_al"};
}

TfrmCalendario::TfrmCalendario(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    calAppuntamenti->setSelectedDate(today());
    // The date imported is always the one marked on the month shown: paging
    // carries the selection along.
    connect(calAppuntamenti, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        calAppuntamenti->setSelectedDate(sameDayOfMonth(calAppuntamenti->selectedDate(), year, month));
    });
    connectCommands(this, {
        {btnImportaData, &TfrmCalendario::btnImportaDataClick},
        {btnAnnulla, &TfrmCalendario::btnAnnullaClick},
    });
}

bool TfrmCalendario::knowsMode(const QString& mode)
{
    for (const char* known : kModes) {
        if (mode == QLatin1String(known))
            return true;
    }
    return false;
}

void TfrmCalendario::btnImportaDataClick()
{
    if (!knowsMode(lblMemory->text()))
        return;
    if (m_import)
        m_import(dateToText(calAppuntamenti->selectedDate()));
    accept();
}

void TfrmCalendario::btnAnnullaClick()
{
    reject();
}
