#include "lessons/DaConfermare.h"

#include "lessons/Bookings.h"
#include "lists/ListPrint.h"
#include "lists/ResultList.h"
#include "shell/Commands.h"
#include "shell/FormatSettings.h"
#include "shell/Screens.h"

#include <QCloseEvent>
#include <QShowEvent>

TfrmDaConfermare::TfrmDaConfermare(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    m_list = new ResultList(lstRecords, txtTrova, btnTrova, [this] { lstRecordsDblClick(); });
    connectCommands(this, {
        {btnTrova, &TfrmDaConfermare::btnTrovaClick},
        {btnStampa, &TfrmDaConfermare::btnStampaClick},
        {btnChiudi, &TfrmDaConfermare::btnChiudiClick},
    });
}

void TfrmDaConfermare::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_list->reset();
    m_list->fill(unconfirmedLessonLines(m_courseFile), ListOrder::FileOrder);
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmDaConfermare::closeEvent(QCloseEvent* event)
{
    m_list->clear();
    QDialog::closeEvent(event);
}

void TfrmDaConfermare::btnTrovaClick()
{
    m_list->find();
}

void TfrmDaConfermare::btnStampaClick()
{
    printListReport(QStringLiteral("Riepilogo lezioni da confermare"), QStringLiteral("Lezioni da confermare per ") + m_courseName, m_list->lines(), this);
}

void TfrmDaConfermare::btnChiudiClick()
{
    close();
}

void TfrmDaConfermare::lstRecordsDblClick()
{
    m_list->actOnSelectedLine(m_courseFile, LineKind::Lesson, [this](QByteArrayView record, qint64 position) {
        if (m_loadLesson)
            m_loadLesson(TSchedaLezione::fromBytes(record), position);
    });
    close();
}
