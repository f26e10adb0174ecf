#include "shell/Calendario.h"

#include "lessons/Corsi.h"
#include "members/Tiratori.h"
#include "shell/Clock.h"
#include "shell/FormatSettings.h"
#include "shell/Screens.h"
#include "shell/Startup.h"

#include <QLineEdit>

namespace {
struct Target {
    const char* mode;
    QWidget* (*screen)();
    const char* field;
};

QWidget* lessonCard() { return frmCorsi(); }
QWidget* memberCard() { return frmTiratori(); }

const Target kTargets[] = {
    {"corsi_data", &lessonCard, "txtData"},
    {"tiratori_studio", &memberCard, "txtStudio"},
    {"tiratori_iniziotes", &memberCard, "txtInizioTes"},
    {"tiratori_finetes", &memberCard, "txtFineTes"},
};
}

TfrmCalendario::TfrmCalendario(QWidget* parent) : QDialog(parent)
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    calAppuntamenti->setSelectedDate(today());
    connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
}

QLineEdit* TfrmCalendario::receivingField(const QString& mode)
{
    for (const Target& target : kTargets) {
        if (mode == QLatin1String(target.mode))
            return target.screen()->findChild<QLineEdit*>(QLatin1String(target.field));
    }
    return nullptr;
}

void TfrmCalendario::btnImportaDataClick()
{
    QLineEdit* field = receivingField(lblMemory->text());
    if (!field)
        return;
    field->setText(dateToText(calAppuntamenti->selectedDate()));
    accept();
}

void TfrmCalendario::btnAnnullaClick()
{
    reject();
}
