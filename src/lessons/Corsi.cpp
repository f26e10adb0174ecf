/*
 * Implements a course's lesson card as a RecordCard over lesson records, moving data between the
 * controls and a lesson through bindings. While typing it keeps the participant list within its
 * stored length, and it refuses to save a list too long to store whole. Each extra command opens a
 * window that is created, shown modally and deleted in turn: lesson search, lessons to confirm,
 * member import, export, statistics, preview and print. Callbacks from these windows put a chosen
 * lesson on the card, append a participant or pass on a member to open. The course file comes from
 * lblFile, set through setCourse.
 */
#include "lessons/Corsi.h"

#include "cards/CardHints.h"
#include "export/ExpCorso.h"
#include "lessons/AnteprimaLezione.h"
#include "lessons/Bookings.h"
#include "lessons/DaConfermare.h"
#include "lessons/StampaLezione.h"
#include "lessons/TrovaLezioni.h"
#include "members/TrovaTiratori.h"
#include "shell/Clock.h"
#include "shell/Commands.h"
#include "shell/DateField.h"
#include "shell/EnterKey.h"
#include "shell/FieldExit.h"
#include "shell/FormatSettings.h"
#include "shell/Guida.h"
#include "shell/KeyFilters.h"
#include "shell/Messages.h"
#include "shell/Modal.h"
#include "shell/RecordArrows.h"
#include "shell/RequiredFields.h"
#include "shell/Screens.h"
#include "shell/StatusHints.h"
#include "shell/ArchiveMessages.h"
#include "stats/StatisticheCorso.h"
#include "storage/CardRecords.h"
#include "storage/RecordFile.h"
#include "storage/SchedaLezione.h"
#include "storage/Text.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

// The file is given as a lambda over courseFile, so it is read from lblFile each time the card
// needs it rather than fixed at construction.
TfrmCorsi::TfrmCorsi(QWidget* parent)
    : RecordCard({[this] { return courseFile(); }, HelpPage::Lessons, showPlainMessage, /*backArrowQuietOnFirst=*/true},
                 parent)
{
    // Every change to the participants document, whether typed, pasted or filled, reaches the
    // limit check with its position and the number of characters added.
    connect(txtPartecipanti->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { keepParticipantsWithinLimit(position, added); });

    // Enter walks the fields in card order and returns from the notes to the type. The date field
    // takes its own handling, under its key, and passes on to the start time.
    enterMovesFocus(txtTipo, txtData);
    installDateField(txtData, QStringLiteral("corsi_data"), txtOraInizio);
    enterMovesFocus(txtOraInizio, txtOraFine);
    enterMovesFocus(txtOraFine, txtIstruttore);
    enterMovesFocus(txtIstruttore, txtPartecipanti);
    allowOnlyCharacters(txtTotale, kDigits);
    enterMovesFocus(txtTotale, txtLocation);
    enterMovesFocus(txtLocation, txtNote);
    enterMovesFocus(txtNote, txtTipo);
    // Each lambda captures its own field, so both times are rewritten through normalisedTime when
    // focus leaves them.
    for (QLineEdit* time : {txtOraInizio, txtOraFine})
        onFieldExit(time, [time] { time->setText(normalisedTime(time->text())); });
    onFieldExit(txtTotale, [this] { txtTotale->setText(normalisedTotal(txtTotale->text())); });

    installStatusHints(panInfo,
                       cardHints<Ui::TfrmCorsi>(*this, cmdExcel,
                                 {
                                   {cmdSalva, QStringLiteral("Salva la scheda corrente in archivio."), QKeySequence(Qt::CTRL | Qt::Key_S)},
                                   {cmdDaConfermare, QStringLiteral("Visualizza il riepilogo delle lezioni da confermare."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                                   {cmdStatistiche, QStringLiteral("Visualizza le statistiche delle presenze al corso."), QKeySequence(Qt::CTRL | Qt::Key_G)},
                                   {btnData, QStringLiteral("Inserisci la data odierna.")},
                                   {btnImpPartecipanti, QStringLiteral("Importa i partecipanti dall'archivio degli iscritti."), QKeySequence(Qt::CTRL | Qt::Key_I)},
                                   {chkConfermata, QStringLiteral("Spunta questa casella per annotare che la lezione è confermata.")},
                                 }),
                       {this, panContainer, shpContainer, shpPulsanti01, shpPulsanti02, shpPulsanti03,
                        shpPulsanti04, shpPulsanti05, shpPulsanti06, shpPulsanti07, shpSfondo01,
                        shpSfondo03, shpInfo, bkgNome, lblNome, panTesto, bkgTesto, Rectangle1, icoGare,
                        icoConfermata});

    // cmdNuovo, cmdDuplica, cmdSalva and the four arrows call handlers not declared in TfrmCorsi,
    // so they come from RecordCard.
    connectCommands(this, {
        {cmdNuovo, &TfrmCorsi::cmdNuovoClick},
        {cmdDuplica, &TfrmCorsi::cmdDuplicaClick},
        {cmdSalva, &TfrmCorsi::cmdSalvaClick},
        {cmdTrova, &TfrmCorsi::cmdTrovaClick},
        {cmdAnteprima, &TfrmCorsi::cmdAnteprimaClick},
        {cmdStampa, &TfrmCorsi::cmdStampaClick},
        {cmdPrimo, &TfrmCorsi::cmdPrimoClick},
        {cmdIndietro, &TfrmCorsi::cmdIndietroClick},
        {cmdAvanti, &TfrmCorsi::cmdAvantiClick},
        {cmdUltimo, &TfrmCorsi::cmdUltimoClick},
        {cmdExcel, &TfrmCorsi::cmdExcelClick},
        {cmdStatistiche, &TfrmCorsi::cmdStatisticheClick},
        {cmdDaConfermare, &TfrmCorsi::cmdDaConfermareClick},
        {cmdGuida, &TfrmCorsi::cmdGuidaClick},
        {cmdEsci, &TfrmCorsi::cmdEsciClick},
        {btnImpPartecipanti, &TfrmCorsi::btnImpPartecipantiClick},
        {btnData, &TfrmCorsi::btnDataClick},
        {btnFocus, &TfrmCorsi::btnFocusClick},
    });

    setRequiredFields({
        {txtTipo, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il tipo di lezione.")},
        {txtData, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della lezione.")},
        {txtOraInizio, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'ora di inizio lezione.")},
        {txtOraFine, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'ora di fine lezione.")},
        {txtIstruttore, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome dell'istruttore.")},
    });
}

QString TfrmCorsi::courseFile() const
{
    // The path as the course list handed it over: a blank at either end
    // belongs to the file's name.
    return lblFile->text();
}

void TfrmCorsi::keepParticipantsWithinLimit(int position, int added)
{
    // The limit is on typing and pasting; a stored list is shown whole.
    if (m_filling)
        return;
    const QString text = txtPartecipanti->toPlainText();
    // storedLength measures the text as the record field holds it. A positive excess is how many
    // characters go past kParticipantsMax.
    const qsizetype excess = storedLength(text) - kParticipantsMax;
    // A deletion, or a change that leaves the list within the limit, cuts nothing. So a stored
    // list already over the limit is not trimmed by later edits.
    if (excess <= 0 || added <= 0)
        return;
    // Cut what was just typed or pasted, from its end, until the list fits.
    // A change that fills the document anew (a paste into an empty list or
    // over all of it) is told with the document's closing paragraph counted
    // in, one place past the text: the range is taken within the text.
    const qsizetype end = qMin(qsizetype(position) + added, text.size());
    // Clamping start to end keeps the range from going negative when the reported position lies
    // past the text.
    const qsizetype start = qMin(qsizetype(position), end);
    const QString inserted = text.mid(start, end - start);
    qsizetype keep = inserted.size();
    qsizetype removed = 0;
    // The loop walks back from the end of the inserted text, counting two for a line feed and one
    // for anything else. With excess 3 and "ab\nc" inserted, it takes "c" (1) then "\n" (2) and
    // keeps "ab". When the last character taken is a line feed, the cut can be one more than the
    // excess.
    while (keep > 0 && removed < excess) {
        --keep;
        removed += inserted.at(keep) == QLatin1Char('\n') ? 2 : 1;
    }
    // Removing through a cursor on the same document raises contentsChange again. That call has
    // nothing added, so it returns at once.
    QTextCursor cursor(txtPartecipanti->document());
    cursor.setPosition(int(start + keep));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// Reached through prepareNewCard. lblPosizione is cleared too, because a new lesson has no place
// in the file yet, and cardToPrint then prints an empty position.
void TfrmCorsi::PreparaNuovaLezione()
{
    txtTipo->clear();
    txtData->clear();
    txtIstruttore->clear();
    txtPartecipanti->clear();
    txtLocation->clear();
    txtNote->clear();
    txtOraInizio->setText(QStringLiteral("00:00"));
    txtOraFine->setText(QStringLiteral("00:00"));
    txtTotale->setText(QStringLiteral("0"));
    chkConfermata->setChecked(false);
    lblPosizione->clear();
    txtTipo->setFocus(Qt::OtherFocusReason);
}

// Because this is an override, RecordCard uses the same pairs as showLesson and cardToPrint. A
// field listed here is therefore shown, printed and saved alike.
FieldBindings<TSchedaLezione> TfrmCorsi::bindings() const
{
    return {
        {txtTipo, &TSchedaLezione::Tipo},
        {txtData, &TSchedaLezione::Data},
        {txtOraInizio, &TSchedaLezione::OraInizio},
        {txtOraFine, &TSchedaLezione::OraFine},
        {txtIstruttore, &TSchedaLezione::Istruttore},
        {txtPartecipanti, &TSchedaLezione::Partecipanti},
        {txtTotale, &TSchedaLezione::Totale},
        {txtLocation, &TSchedaLezione::Location},
        {txtNote, &TSchedaLezione::Note},
        {chkConfermata, &TSchedaLezione::Confermata},
    };
}

void TfrmCorsi::showLesson(const TSchedaLezione& lesson, qint64 position)
{
    // m_filling is raised around fillControls so that loading a long stored list does not trip the
    // participants limit.
    m_filling = true;
    fillControls(bindings(), lesson);
    m_filling = false;
    lblPosizione->setText(QString::number(position));
}

// Every other field of the copied lesson stays. Focus goes to the emptied date so it can be filled
// first.
void TfrmCorsi::clearForDuplicate()
{
    txtData->clear();
    chkConfermata->setChecked(false);
    txtData->setFocus(Qt::OtherFocusReason);
}

// The list is measured as it will be stored. Rather than being cut, an oversized list stops the
// save with a warning, and focus goes to the list so it can be shortened.
bool TfrmCorsi::recordFits(const TSchedaLezione& lesson)
{
    // A list read with bare line feeds grows by a byte a line once stored
    // with CR LF; cutting it would drop participants without a word.
    const qsizetype participantBytes = participantsFieldBytes(lesson.Partecipanti);
    // With a limit of N, a list of N−5 characters holding ten bare line feeds stores as N+5 and is
    // refused.
    if (participantBytes <= kParticipantsMax)
        return true;
    showWarning(QStringLiteral("Attenzione: l'elenco dei partecipanti occupa %1 caratteri e supera il massimo di "
                               "%2 (ogni a capo conta per due caratteri), quindi non può essere salvato per "
                               "intero.\r\n\r\nLa scheda non è stata salvata: accorciare l'elenco e premere di "
                               "nuovo Salva.")
                    .arg(participantBytes)
                    .arg(kParticipantsMax));
    txtPartecipanti->setFocus(Qt::OtherFocusReason);
    return false;
}

void TfrmCorsi::cmdTrovaClick()
{
    auto* search = new TfrmTrovaLezioni(this);
    // Marked as opened from this card, the search hands a found lesson back through the callback,
    // which puts it here at its position.
    search->setOpenedFromLessonCard();
    search->setCourseFile(courseFile());
    search->setOnLoadLesson([this](const TSchedaLezione& lesson, qint64 position) { showLesson(lesson, position); });
    showModal(search);
    delete search;
}

void TfrmCorsi::cmdDaConfermareClick()
{
    auto* list = new TfrmDaConfermare(this);
    list->setCourseFile(courseFile());
    // The name is trimmed, unlike courseFile, whose blanks belong to the file's name.
    list->setCourseName(lblNome->text().trimmed());
    list->setOnLoadLesson([this](const TSchedaLezione& lesson, qint64 position) { showLesson(lesson, position); });
    showModal(list);
    delete list;
}

void TfrmCorsi::btnImpPartecipantiClick()
{
    auto* search = new TfrmTrovaTiratori(this);
    search->setMode(TfrmTrovaTiratori::Mode::ImportParticipant);
    // Only the participants change: the number present and the saved lesson stay as they are.
    search->setOnImportParticipant([this](const TSchedaIscritto& member) {
        // A lesson with no date yet is taken for today's.
        const QDate today = ::today();
        // An empty or unreadable date falls back to today, so the certificate is then checked
        // against today as well.
        const QDate lessonDay = dateFromText(txtData->text(), systemDateSeparator()).value_or(today);
        const QString question = expiredBookingQuestion(member, lessonDay, today, systemDateSeparator());
        // An empty question means nothing expired. Otherwise the member is added only on a yes,
        // and no is the default.
        if (!question.isEmpty() && !askConfirmationDefaultNo(question))
            return;
        // m_filling is false here, so the new text still passes the participants limit, and an
        // entry past it is cut from its end.
        setBoundText(txtPartecipanti, participantsWithEntry(boundText(txtPartecipanti), participantEntry(member)));
    });
    showModal(search);
    delete search;
}

void TfrmCorsi::cmdExcelClick()
{
    auto* exporter = new TfrmExpCorso(this);
    exporter->setCourseFile(courseFile());
    showModal(exporter);
    delete exporter;
}

void TfrmCorsi::cmdStatisticheClick()
{
    auto* stats = new TfrmStatisticheCorso(this);
    stats->setCourse(courseFile(), lblNome->text().trimmed());
    // The member card opens once the statistics are closed.
    std::optional<std::pair<TSchedaIscritto, qint64>> chosen;
    stats->setOnOpenMember([&chosen](const TSchedaIscritto& member, qint64 position) { chosen.emplace(member, position); });
    showModal(stats);
    delete stats;
    if (chosen && m_openMember)
        m_openMember(chosen->first, chosen->second);
}

LessonCardPrint TfrmCorsi::cardToPrint() const
{
    // The lesson is taken from the controls as they stand, so edits print even before they are
    // saved.
    return {lblNome->text(), lblPosizione->text(), recordFromControls(bindings())};
}

void TfrmCorsi::cmdAnteprimaClick()
{
    auto* preview = new TfrmAnteprimaLezione(this);
    preview->setCard(cardToPrint());
    showModal(preview);
    delete preview;
}

void TfrmCorsi::cmdStampaClick()
{
    auto* print = new TfrmStampaLezione(this);
    print->setCard(cardToPrint());
    showModal(print);
    delete print;
}

void TfrmCorsi::btnDataClick()
{
    // Always slashes: the stored date is read back the same on every system.
    txtData->setText(dateToText(today(), QLatin1Char('/')));
}

// Strips blanks from both ends of the lesson type and changes nothing else.
void TfrmCorsi::btnFocusClick()
{
    txtTipo->setText(trimBlanks(txtTipo->text()));
}
