#include "app/ExpiryStrip.h"

#include "app/WindowSet.h"
#include "members/CertScaduti.h"
#include "members/MemberFiles.h"
#include "members/TessereScadute.h"
#include "members/Tiratori.h"
#include "shell/Clock.h"
#include "shell/Commands.h"
#include "shell/FormatSettings.h"
#include "shell/Modal.h"
#include "shell/Screens.h"

#include <QThread>

#include <memory>

namespace {
// A count as the strip says it: the number, or "nessuno".
QString countText(qint64 count)
{
    return count == 0 ? QStringLiteral("nessuno") : QString::number(count);
}

void setCount(QPushButton* button, qint64 count)
{
    button->setText(countText(count));
    // An empty list has nothing to show.
    button->setEnabled(count > 0);
}
}  // namespace

ExpiryStrip::ExpiryStrip(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    const QString withinNotice = QStringLiteral("— in scadenza nei prossimi %1 giorni:").arg(kExpiryNoticeDays);
    lblCertInScadenza->setText(withinNotice);
    lblTessereInScadenza->setText(withinNotice);
    connectCommands(this, {
                              {btnCertScaduti, &ExpiryStrip::btnCertScadutiClick},
                              {btnCertInScadenza, &ExpiryStrip::btnCertInScadenzaClick},
                              {btnTessereScadute, &ExpiryStrip::btnTessereScaduteClick},
                              {btnTessereInScadenza, &ExpiryStrip::btnTessereInScadenzaClick},
                          });
    // Nothing is said until the first count is ready.
    shpScadenze->setVisible(false);
}

ExpiryStrip::~ExpiryStrip()
{
    // The count reads a file and nothing of the strip: it ends on its own.
    if (m_thread) {
        m_thread->disconnect(this);
        m_thread->wait();
        delete m_thread;
    }
}

void ExpiryStrip::refresh()
{
    if (m_thread) {
        m_countAgain = true;
        return;
    }
    startCount();
}

void ExpiryStrip::startCount()
{
    // What the count needs from the user-interface thread is taken here.
    const QString path = memberArchivePath();
    const QDate day = today();
    const QChar separator = systemDateSeparator();
    auto counts = std::make_shared<std::optional<ExpiryCounts>>();
    m_thread = QThread::create([counts, path, day, separator] { *counts = countExpiries(path, day, separator); });
    connect(m_thread, &QThread::finished, this, [this, counts] { countEnded(*counts); });
    m_thread->start(QThread::LowPriority);
}

void ExpiryStrip::countEnded(const std::optional<ExpiryCounts>& counts)
{
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    if (m_countAgain) {
        // The archive or the day changed while counting: this count is stale.
        m_countAgain = false;
        startCount();
        return;
    }
    showCounts(counts);
}

void ExpiryStrip::showCounts(const std::optional<ExpiryCounts>& counts)
{
    const bool known = counts.has_value();
    for (QWidget* part : {lblCertScaduti, lblCertInScadenza, lblTessereScadute, lblTessereInScadenza})
        part->setVisible(known);
    for (QPushButton* count : {btnCertScaduti, btnCertInScadenza, btnTessereScadute, btnTessereInScadenza})
        count->setVisible(known);
    lblNonDisponibili->setVisible(!known);
    if (known) {
        setCount(btnCertScaduti, counts->certificates.expired);
        setCount(btnCertInScadenza, counts->certificates.expiringSoon);
        setCount(btnTessereScadute, counts->cards.expired);
        setCount(btnTessereInScadenza, counts->cards.expiringSoon);
    }
    shpScadenze->setVisible(true);
}

template <typename List>
void ExpiryStrip::openList(ExpiryScope scope)
{
    QWidget* launcher = window();
    std::optional<std::pair<TSchedaIscritto, qint64>> chosen;
    auto* list = new List(launcher, scope);
    list->setOnLoadMember([&chosen](const TSchedaIscritto& member, qint64 position) { chosen.emplace(member, position); });
    showModal(list);
    delete list;
    // The member card opens on the member once the list has closed, as it
    // would from its own expiry lists.
    if (!chosen)
        return;
    TfrmTiratori* card = frmTiratori();
    switchScreen(launcher, card);
    card->fillFromRecord(chosen->first, chosen->second);
    card->CaricaFotoScheda();
}

void ExpiryStrip::btnCertScadutiClick()
{
    openList<TfrmCertScaduti>(ExpiryScope::Expired);
}

void ExpiryStrip::btnCertInScadenzaClick()
{
    openList<TfrmCertScaduti>(ExpiryScope::ExpiringSoon);
}

void ExpiryStrip::btnTessereScaduteClick()
{
    openList<TfrmTessereScadute>(ExpiryScope::Expired);
}

void ExpiryStrip::btnTessereInScadenzaClick()
{
    openList<TfrmTessereScadute>(ExpiryScope::ExpiringSoon);
}
