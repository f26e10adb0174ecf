/*
 * Lists the members whose card has expired, each time the program shows the dialog. The list is
 * reset and refilled in sorted order from the archive. When some dates did not read, a line says
 * how many records were left out. Trova searches the list, Stampa prints its lines, and a
 * double-click hands the chosen record to the caller's loader and closes the dialog.
 */
#include "members/TessereScadute.h"

#include "members/ExpiredMembers.h"
#include "members/MemberFiles.h"
#include "lists/ListPrint.h"
#include "lists/ResultList.h"
#include "shell/Clock.h"
#include "shell/Commands.h"
#include "shell/FormatSettings.h"
#include "shell/Screens.h"

#include <QCloseEvent>
#include <QShowEvent>

TfrmTessereScadute::TfrmTessereScadute(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    // ResultList ties together the list, the search box and the search button, and sends a
    // double-click back to lstRecordsDblClick.
    m_list = new ResultList(lstRecords, txtTrova, btnTrova, [this] { lstRecordsDblClick(); });
    connectCommands(this, {
        {btnTrova, &TfrmTessereScadute::btnTrovaClick},
        {btnStampa, &TfrmTessereScadute::btnStampaClick},
        {btnChiudi, &TfrmTessereScadute::btnChiudiClick},
    });
}

void TfrmTessereScadute::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show coming from the window system leaves the list as it was, without reading
    // the archive again.
    if (event->spontaneous())
        return;
    m_list->reset();
    // Today's date and the system date separator are read at every showing, so a dialog reopened
    // on a later day lists against that day.
    const ExpiryList expired = expiredMembers(memberArchivePath(), LineKind::Member,
                                              TSchedaIscritto::fieldIndex(&TSchedaIscritto::ScadenzaTessera), today(),
                                              systemDateSeparator());
    m_list->fill(expired.lines, ListOrder::Sorted);
    // Said only when records were left out, so that the list is not taken
    // for the whole archive.
    lblEscluse->setText(expiryCountLine(expired));
    lblEscluse->setVisible(expired.unreadableDates > 0);
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmTessereScadute::closeEvent(QCloseEvent* event)
{
    m_list->clear();
    QDialog::closeEvent(event);
}

void TfrmTessereScadute::btnTrovaClick()
{
    m_list->find();
}

void TfrmTessereScadute::btnStampaClick()
{
    // Prints the lines the list holds now, under the list's two fixed titles.
    printListReport(QStringLiteral("Riepilogo dati"), QStringLiteral("Riepilogo tessere scadute"), m_list->lines(), this);
}

void TfrmTessereScadute::btnChiudiClick()
{
    close();
}

void TfrmTessereScadute::lstRecordsDblClick()
{
    m_list->actOnSelectedLine(memberArchivePath(), LineKind::Member, [this](QByteArrayView record, qint64 position) {
        if (m_loadMember)
            m_loadMember(TSchedaIscritto::fromBytes(record), position);
    });
    // Closes whether or not a record was handed on.
    close();
}
