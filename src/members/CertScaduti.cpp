/*
 * Lists the members whose certificate date has passed. Each show the program asks for rebuilds the
 * list from the member archive, and closing clears it. "Trova" searches the lines and "Stampa"
 * prints the lines held. A double-click hands the chosen record and its position to the loader,
 * then closes.
 */
#include "members/CertScaduti.h"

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

TfrmCertScaduti::TfrmCertScaduti(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    // The list widget, the find field and its button go to ResultList, which every handler below
    // works through; a double-click on the list comes back to lstRecordsDblClick.
    m_list = new ResultList(lstRecords, txtTrova, btnTrova, [this] { lstRecordsDblClick(); });
    connectCommands(this, {
        {btnTrova, &TfrmCertScaduti::btnTrovaClick},
        {btnStampa, &TfrmCertScaduti::btnStampaClick},
        {btnChiudi, &TfrmCertScaduti::btnChiudiClick},
    });
}

void TfrmCertScaduti::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Reset first, so that a second show does not add to the lines of the first.
    m_list->reset();
    const ExpiryList expired = expiredMembers(memberArchivePath(), LineKind::Certificate,
                                              TSchedaIscritto::fieldIndex(&TSchedaIscritto::ScadenzaCertificato), today(),
                                              systemDateSeparator());
    m_list->fill(expired.lines, ListOrder::Sorted);
    // Said only when records were left out, so that the list is not taken
    // for the whole archive.
    lblEscluse->setText(expiryCountLine(expired));
    lblEscluse->setVisible(expired.unreadableDates > 0);
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmCertScaduti::closeEvent(QCloseEvent* event)
{
    // The lines are dropped on close; the next show reads the archive again.
    m_list->clear();
    QDialog::closeEvent(event);
}

void TfrmCertScaduti::btnTrovaClick()
{
    m_list->find();
}

void TfrmCertScaduti::btnStampaClick()
{
    printListReport(QStringLiteral("Riepilogo dati"), QStringLiteral("Riepilogo certificati medici scaduti"), m_list->lines(), this);
}

void TfrmCertScaduti::btnChiudiClick()
{
    close();
}

void TfrmCertScaduti::lstRecordsDblClick()
{
    m_list->actOnSelectedLine(memberArchivePath(), LineKind::Certificate, [this](QByteArrayView record, qint64 position) {
        // With no loader set, the double-click still closes the window but loads nothing.
        if (m_loadMember)
            m_loadMember(TSchedaIscritto::fromBytes(record), position);
    });
    close();
}
