#include "members/TrovaTiratori.h"
#include "shell/ArchiveMessages.h"

#include "members/MemberFiles.h"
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

TfrmTrovaTiratori::TfrmTrovaTiratori(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    m_list = new ResultList(lstRecords, txtTrova, btnTrova, [this] { lstRecordsDblClick(); });

    const std::array<QLineEdit*, 10> fields = filterFields();
    const std::array<QWidget*, 10> frames = {effCampo01, effCampo02, effCampo09, effCampo10, effCampo05,
                                             effCampo06, effCampo07, effCampo08, effCampo03, effCampo04};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        highlightByFrame(fields[i], frames[i]);
        enterMovesFocus(fields[i], fields[(i + 1) % fields.size()]);
    }

    // The list panel comes up where the filters were, with "Stampa" where "Cerca" was.
    holdPanelClicksAfter(btnCerca, panContainer);
    connect(btnCerca, &QPushButton::pressed, this, &TfrmTrovaTiratori::btnCercaMouseDown);
    connectCommands(this, {
        {btnCerca, &TfrmTrovaTiratori::btnCercaClick},
        {btnAnnulla, &TfrmTrovaTiratori::btnAnnullaClick},
        {btnTrova, &TfrmTrovaTiratori::btnTrovaClick},
        {btnStampa, &TfrmTrovaTiratori::btnStampaClick},
        {btnChiudi, &TfrmTrovaTiratori::btnChiudiClick},
    });
}

std::array<QLineEdit*, 10> TfrmTrovaTiratori::filterFields() const
{
    return {txtTiratore, txtDataNasc, txtCittadinanza, txtLuogoNasc, txtCodFisc,
            txtCel, txtTessera, txtArmi, txtEnte, txtNote};
}

std::vector<FilterText> TfrmTrovaTiratori::filters() const
{
    using M = TSchedaIscritto;
    return {
        {M::fieldIndex(&M::Nominativo), txtTiratore->text()},
        {M::fieldIndex(&M::DataNascita), txtDataNasc->text()},
        {M::fieldIndex(&M::Cittadinanza), txtCittadinanza->text()},
        {M::fieldIndex(&M::LuogoNascita), txtLuogoNasc->text()},
        {M::fieldIndex(&M::CodiceFiscale), txtCodFisc->text()},
        {M::fieldIndex(&M::Cellulare), txtCel->text()},
        {M::fieldIndex(&M::Tessera), txtTessera->text()},
        {M::fieldIndex(&M::Praticante), txtArmi->text()},
        {M::fieldIndex(&M::Sport), txtEnte->text()},
        {M::fieldIndex(&M::Note), txtNote->text()},
    };
}

void TfrmTrovaTiratori::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_list->reset();
    txtTiratore->setFocus(Qt::OtherFocusReason);
}

void TfrmTrovaTiratori::closeEvent(QCloseEvent* event)
{
    m_list->clear();
    lblAttendere->hide();
    QDialog::closeEvent(event);
}

void TfrmTrovaTiratori::btnCercaMouseDown()
{
    // Shown as the button goes down, so that it is on screen while the search runs.
    lblAttendere->show();
}

void TfrmTrovaTiratori::btnCercaClick()
{
    const RecordSearch search(&TSchedaIscritto::storedText, filters());
    lblConta->setText(QString::number(search.filledCount()));
    m_list->clear();
    QStringList lines;
    try {
        collectLines(memberArchivePath(), LineKind::Member, [&](QByteArrayView member) {
            return search.accepts(member) ? ListVerdict::List : ListVerdict::Skip;
        }, lines);
    } catch (const RecordFileError&) {
        // The filters stay on screen, the wait text with them; the user may try again.
        showPlainMessage(archiveAccessMessage());
        return;
    }
    m_list->fill(std::move(lines), ListOrder::Sorted);
    lblTrovate->setText(QStringLiteral("Il presente riepilogo contiene %1 schede").arg(m_list->lines().size()));
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmTrovaTiratori::btnAnnullaClick()
{
    close();
}

void TfrmTrovaTiratori::btnTrovaClick()
{
    m_list->find();
}

void TfrmTrovaTiratori::btnStampaClick()
{
    printListReport(QStringLiteral("Riepilogo dati"), QStringLiteral("Riepilogo schede iscritti"), m_list->lines(), this);
}

void TfrmTrovaTiratori::btnChiudiClick()
{
    close();
}

void TfrmTrovaTiratori::lstRecordsDblClick()
{
    const QString mode = trimBlanks(lblMemory->text());
    // The card is loaded with every record behind the line in turn, and ends
    // on the last; a booking takes the first alone, since one double-click
    // books one member even when a card was copied.
    bool booked = false;
    m_list->actOnSelectedLine(memberArchivePath(), LineKind::Member, [&](QByteArrayView record, qint64 position) {
        if (mode == QLatin1String("tiratori") && m_loadMember) {
            m_loadMember(TSchedaIscritto::fromBytes(record), position);
        } else if (mode == QLatin1String("corsi") && m_importParticipant && !booked) {
            m_importParticipant(TSchedaIscritto::fromBytes(record));
            booked = true;
        }
    });
    close();
}
