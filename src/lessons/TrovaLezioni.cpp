#include "lessons/TrovaLezioni.h"
#include "shell/ArchiveMessages.h"

#include "lists/ListScan.h"
#include "lists/ListPrint.h"
#include "lists/ResultList.h"
#include "shell/ClickHold.h"
#include "shell/Commands.h"
#include "shell/EnterKey.h"
#include "shell/FocusHighlight.h"
#include "shell/FormatSettings.h"
#include "shell/Messages.h"
#include "shell/Screens.h"
#include "storage/RecordFile.h"
#include "storage/Text.h"

#include <QCloseEvent>
#include <QShowEvent>

TfrmTrovaLezioni::TfrmTrovaLezioni(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    m_list = new ResultList(lstRecords, txtTrova, btnTrova, [this] { lstRecordsDblClick(); });

    const std::array<QLineEdit*, 6> fields = filterFields();
    const std::array<QWidget*, 6> frames = {effTipo, effIstruttore, effData, effOraInizio, effPartecipanti, effNote};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        highlightByFrame(fields[i], frames[i]);
        enterMovesFocus(fields[i], fields[(i + 1) % fields.size()]);
    }

    // The list panel comes up where the filters were, with "Stampa" where "Cerca" was.
    holdPanelClicksAfter(btnCerca, panContainer);
    connect(btnCerca, &QPushButton::pressed, this, &TfrmTrovaLezioni::btnCercaMouseDown);
    connectCommands(this, {
        {btnCerca, &TfrmTrovaLezioni::btnCercaClick},
        {btnAnnulla, &TfrmTrovaLezioni::btnAnnullaClick},
        {btnTrova, &TfrmTrovaLezioni::btnTrovaClick},
        {btnStampa, &TfrmTrovaLezioni::btnStampaClick},
        {btnChiudi, &TfrmTrovaLezioni::btnChiudiClick},
    });
}

std::array<QLineEdit*, 6> TfrmTrovaLezioni::filterFields() const
{
    return {txtTipo, txtIstruttore, txtData, txtOraInizio, txtPartecipanti, txtNote};
}

std::vector<FilterText> TfrmTrovaLezioni::filters() const
{
    using L = TSchedaLezione;
    return {
        {L::fieldIndex(&L::Tipo), txtTipo->text()},
        {L::fieldIndex(&L::Istruttore), txtIstruttore->text()},
        {L::fieldIndex(&L::Data), txtData->text()},
        {L::fieldIndex(&L::OraInizio), txtOraInizio->text()},
        {L::fieldIndex(&L::Partecipanti), txtPartecipanti->text()},
        {L::fieldIndex(&L::Note), txtNote->text()},
    };
}

void TfrmTrovaLezioni::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_list->reset();
    txtTipo->setFocus(Qt::OtherFocusReason);
}

void TfrmTrovaLezioni::closeEvent(QCloseEvent* event)
{
    m_list->clear();
    lblAttendere->hide();
    QDialog::closeEvent(event);
}

void TfrmTrovaLezioni::btnCercaMouseDown()
{
    // Shown as the button goes down, so that it is on screen while the search runs.
    lblAttendere->show();
}

void TfrmTrovaLezioni::btnCercaClick()
{
    const RecordSearch search(&TSchedaLezione::storedText, filters());
    lblConta->setText(QString::number(search.filledCount()));
    m_list->clear();
    QStringList lines;
    try {
        collectLines(m_courseFile, LineKind::Lesson, [&](QByteArrayView lesson) {
            return search.accepts(lesson) ? ListVerdict::List : ListVerdict::Skip;
        }, lines);
    } catch (const RecordFileError&) {
        // The filters stay on screen, the wait text with them; the user may try again.
        showPlainMessage(archiveAccessMessage());
        return;
    }
    m_list->fill(std::move(lines), ListOrder::Sorted);
    lblTrovate->setText(QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(m_list->lines().size()));
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmTrovaLezioni::btnAnnullaClick()
{
    close();
}

void TfrmTrovaLezioni::btnTrovaClick()
{
    m_list->find();
}

void TfrmTrovaLezioni::btnStampaClick()
{
    printListReport(QStringLiteral("Riepilogo dati"), QStringLiteral("Riepilogo lezioni programmate"), m_list->lines(), this);
}

void TfrmTrovaLezioni::btnChiudiClick()
{
    close();
}

void TfrmTrovaLezioni::lstRecordsDblClick()
{
    const bool forTheCard = trimBlanks(lblMemory->text()) == QLatin1String("corsi");
    m_list->actOnSelectedLine(m_courseFile, LineKind::Lesson, [&](QByteArrayView record, qint64 position) {
        if (forTheCard && m_loadLesson)
            m_loadLesson(TSchedaLezione::fromBytes(record), position);
    });
    close();
}
