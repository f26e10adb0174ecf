/*
 * The member card window: a RecordCard over the member archive whose 26 line edits and six
 * attachment labels are bound to TSchedaIscritto fields. The member's photo lives in a separate
 * JPEG file named after the record's position. Loading fills the controls and then reads the
 * photo; a save stores the record and then writes the photo through saveBesideRecord. m_photoFile
 * holds the bytes last read or written, so an untouched photo is not re-encoded. m_photoNotShownOf
 * marks a position whose photo file exists but is not shown, so a save does not overwrite it with
 * the blank picture. Every other command runs a modal dialog, deleted when it returns.
 */
#include "members/Tiratori.h"

#include "cards/CardHints.h"
#include "checks/CodFisc.h"
#include "checks/Imc.h"
#include "checks/PartitaIva.h"
#include "checks/VatNumber.h"
#include "members/AllegaCartella.h"
#include "members/AnteprimaTiratori.h"
#include "members/CertScaduti.h"
#include "members/FeeText.h"
#include "members/MemberFiles.h"
#include "members/PhotoExport.h"
#include "members/StampaTiratori.h"
#include "members/TessereScadute.h"
#include "members/TrovaTiratori.h"
#include "members/WebCam.h"
#include "members/Zoom.h"
#include "export/ExpTiratori.h"
#include "shell/Commands.h"
#include "shell/DateField.h"
#include "shell/EnterKey.h"
#include "shell/FieldExit.h"
#include "shell/FileDialogs.h"
#include "shell/FocusHighlight.h"
#include "shell/FormatSettings.h"
#include "shell/Guida.h"
#include "shell/KeyFilters.h"
#include "shell/Messages.h"
#include "shell/Misc.h"
#include "shell/Modal.h"
#include "shell/RecordArrows.h"
#include "shell/RequiredFields.h"
#include "shell/Screens.h"
#include "shell/StatusHints.h"
#include "shell/TypingRule.h"
#include "shell/ArchiveMessages.h"
#include "stats/PresenzeIscritto.h"
#include "storage/CardRecords.h"
#include "storage/RecordFile.h"
#include "storage/SchedaIscritto.h"
#include "storage/Text.h"

#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QShowEvent>

namespace {
// The background given to the required fields; every other data field gets kAliceBlue.
const QColor kBeige(0xF5, 0xF5, 0xDC);

const QString kOpenPhotoTitle = QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap.");
const QString kOpenPhotoFilter = QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)");
}

TfrmTiratori::TfrmTiratori(QWidget* parent)
    : RecordCard({memberArchivePath, HelpPage::Members, showError}, parent)
{

    // dataFields is in record order. The Enter chain below and the background colours both walk
    // it.
    const std::array<QLineEdit*, 26> fields = dataFields();
    const QList<QLineEdit*> required = {txtTiratore, txtStudio, txtEnte, txtTessera, txtQuota, txtInizioTes, txtFineTes};
    for (QLineEdit* field : fields)
        highlightByBackground(field, required.contains(field) ? kBeige : kAliceBlue);

    // Enter walks the fields in record order, from the notes back to the name.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // (i + 1) % 26 closes the chain into a loop: index 25 leads to index 0.
        QLineEdit* next = fields[(i + 1) % fields.size()];
        // The three date fields take their Enter step through installDateField, each with its own
        // key string. Every other field moves focus directly.
        if (fields[i] == txtStudio)
            installDateField(txtStudio, QStringLiteral("tiratori_studio"), next);
        else if (fields[i] == txtInizioTes)
            installDateField(txtInizioTes, QStringLiteral("tiratori_iniziotes"), next);
        else if (fields[i] == txtFineTes)
            installDateField(txtFineTes, QStringLiteral("tiratori_finetes"), next);
        else
            enterMovesFocus(fields[i], next);
    }
    // txtGruppo, txtProfessione and txtCel accept digits only. txtQuota also accepts the comma,
    // and its text is put in fee form when focus leaves it.
    allowOnlyCharacters(txtGruppo, kDigits);
    allowOnlyCharacters(txtProfessione, kDigits);
    allowOnlyCharacters(txtCel, kDigits);
    allowOnlyCharacters(txtQuota, kDigitsAndComma);
    onFieldExit(txtQuota, [this] { txtQuotaExit(); });
    // textEdited fires only on the user's own edits, not on setText. Filling the card from a
    // record therefore never runs these typing rules.
    connect(txtSesso, &QLineEdit::textEdited, this, &TfrmTiratori::txtSessoTyping);
    connect(txtCodFisc, &QLineEdit::textEdited, this, &TfrmTiratori::txtCodFiscTyping);
    connect(txtEmail, &QLineEdit::textEdited, this, &TfrmTiratori::txtEmailTyping);

    connectCommands(this, {
        {cmdNuovo, &TfrmTiratori::cmdNuovoClick},
        {cmdDuplica, &TfrmTiratori::cmdDuplicaClick},
        {cmdSalva, &TfrmTiratori::cmdSalvaClick},
        {cmdTrova, &TfrmTiratori::cmdTrovaClick},
        {cmdFile, &TfrmTiratori::cmdFileClick},
        {cmdAnteprima, &TfrmTiratori::cmdAnteprimaClick},
        {cmdStampa, &TfrmTiratori::cmdStampaClick},
        {cmdPrimo, &TfrmTiratori::cmdPrimoClick},
        {cmdIndietro, &TfrmTiratori::cmdIndietroClick},
        {cmdAvanti, &TfrmTiratori::cmdAvantiClick},
        {cmdUltimo, &TfrmTiratori::cmdUltimoClick},
        {cmdScadCert, &TfrmTiratori::cmdScadCertClick},
        {cmdScadute, &TfrmTiratori::cmdScaduteClick},
        {cmdEsporta, &TfrmTiratori::cmdEsportaClick},
        {cmdPresenze, &TfrmTiratori::cmdPresenzeClick},
        {cmdGuida, &TfrmTiratori::cmdGuidaClick},
        {cmdEsci, &TfrmTiratori::cmdEsciClick},
        {btnCodFisc, &TfrmTiratori::btnCodFiscClick},
        {btnIMC, &TfrmTiratori::btnIMCClick},
        {btnEmail, &TfrmTiratori::btnEmailClick},
        {btnCaricaFoto, &TfrmTiratori::btnCaricaFotoClick},
        {btnWebcam, &TfrmTiratori::btnWebcamClick},
        {btnSalvaFoto, &TfrmTiratori::btnSalvaFotoClick},
        {btnCancFoto, &TfrmTiratori::btnCancFotoClick},
        {btnZoomFoto, &TfrmTiratori::btnZoomFotoClick},
        {btnFocus, &TfrmTiratori::btnFocusClick},
    });

    installStatusHints(panInfo,
                       cardHints<Ui::TfrmTiratori>(*this, cmdEsporta,
                                 {
                                   {cmdSalva, QStringLiteral("Salva la scheda in archivio."), QKeySequence(Qt::CTRL | Qt::Key_S)},
                                   {cmdFile, QStringLiteral("Allega file alla scheda."), QKeySequence(Qt::CTRL | Qt::Key_L)},
                                   {cmdScadCert, QStringLiteral("Visualizza il riepilogo dei certificati medici scaduti."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                                   {cmdScadute, QStringLiteral("Visualizza il riepilogo delle tessere scadute."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)},
                                   {cmdPresenze, QStringLiteral("Visualizza le presenze dell'iscritto alle lezioni dei corsi."), QKeySequence(Qt::CTRL | Qt::Key_G)},
                                   {btnCaricaFoto, QStringLiteral("Carica una foto esistente.")},
                                   {btnWebcam, QStringLiteral("Cattura la foto con una webcam.")},
                                   {btnSalvaFoto, QStringLiteral("Salva la foto su disco.")},
                                   {btnCancFoto, QStringLiteral("Cancella la foto.")},
                                   {btnZoomFoto, QStringLiteral("Visualizza la foto nelle sue dimensioni reali.")},
                                   {btnCodFisc, QStringLiteral("Controlla il codice fiscale.")},
                                   {btnIMC, QStringLiteral("Calcola l'indice di massa corporea in base al peso e alla statura.")},
                                   {btnEmail, QStringLiteral("Invia una e-mail all'indirizzo indicato.")},
                                 }),
                       {this, panContainer, shpContainer, shpPulsanti01, shpPulsanti02, shpPulsanti03,
                        shpPulsanti04, shpPulsanti05, shpPulsanti06, shpRecord, shpSezione01, shpSfondo,
                        shpFoto, imgFoto, bkgPulsantiFoto});

    // The eight fields checked for a save, each paired with the warning that names it.
    setRequiredFields({
        {txtTiratore, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare cognome e nome dell'iscritto.")},
        {txtStudio, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di scadenza del certificato medico.")},
        {txtEnte, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'attività sportiva praticata.")},
        {txtCel, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero di cellulare dell'iscritto.")},
        {txtTessera, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero di tessera dell'iscritto.")},
        {txtQuota, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la quota versata dall'iscritto.")},
        {txtInizioTes, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di rilascio della tessera.")},
        {txtFineTes, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di scadenza della tessera.")},
    });
}

// The 26 data fields in record order. This is the same order as the first 26 entries of bindings()
// and as the printed card's table.
std::array<QLineEdit*, 26> TfrmTiratori::dataFields() const
{
    return {txtTiratore, txtSesso, txtDataNasc, txtCittadinanza, txtLuogoNasc, txtIndirizzo, txtCitta,
            txtCap, txtNazione, txtCodFisc, txtGruppo, txtProfessione, txtStudio, txtEnte, txtEmail,
            txtTel, txtCel, txtTessera, txtQuota, txtInizioTes, txtFineTes, txtArmi, txtPorto,
            txtInizioPor, txtFinePor, txtNote};
}

// Three file names, then three descriptions. They are cleared on a new card and on a duplicate, so
// attachments never carry over.
std::array<QLabel*, 6> TfrmTiratori::attachmentLabels() const
{
    return {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03};
}

void TfrmTiratori::PreparaNuovaScheda()
{
    for (QLineEdit* field : dataFields())
        field->clear();
    // A new card starts with the fee in its stored form, not empty.
    txtQuota->setText(QStringLiteral("0,00"));
    for (QLabel* label : attachmentLabels())
        label->clear();
    // NoPhoto, because a new card has no photo file of its own to keep.
    showBlankPhoto(BlankPhoto::NoPhoto);
    // With an empty position label, photoPathFor gives nothing, so the card has no photo path in
    // this state.
    lblPosizione->clear();
    txtTiratore->setFocus(Qt::OtherFocusReason);
}

// The single table used both to fill the controls and to read them back. It holds 26 line edits,
// then the six attachment labels, each paired with its record field.
FieldBindings<TSchedaIscritto> TfrmTiratori::bindings() const
{
    return {
        {txtTiratore, &TSchedaIscritto::Nominativo},
        {txtSesso, &TSchedaIscritto::Sesso},
        {txtDataNasc, &TSchedaIscritto::DataNascita},
        {txtCittadinanza, &TSchedaIscritto::Cittadinanza},
        {txtLuogoNasc, &TSchedaIscritto::LuogoNascita},
        {txtIndirizzo, &TSchedaIscritto::Indirizzo},
        {txtCitta, &TSchedaIscritto::Citta},
        {txtCap, &TSchedaIscritto::Cap},
        {txtNazione, &TSchedaIscritto::Nazione},
        {txtCodFisc, &TSchedaIscritto::CodiceFiscale},
        {txtGruppo, &TSchedaIscritto::Peso},
        {txtProfessione, &TSchedaIscritto::Statura},
        {txtStudio, &TSchedaIscritto::ScadenzaCertificato},
        {txtEnte, &TSchedaIscritto::Sport},
        {txtEmail, &TSchedaIscritto::Email},
        {txtTel, &TSchedaIscritto::TelCasa},
        {txtCel, &TSchedaIscritto::Cellulare},
        {txtTessera, &TSchedaIscritto::Tessera},
        {txtQuota, &TSchedaIscritto::Quota},
        {txtInizioTes, &TSchedaIscritto::RilascioTessera},
        {txtFineTes, &TSchedaIscritto::ScadenzaTessera},
        {txtArmi, &TSchedaIscritto::Praticante},
        {txtPorto, &TSchedaIscritto::LuogoNascitaPraticante},
        {txtInizioPor, &TSchedaIscritto::DataNascitaPraticante},
        {txtFinePor, &TSchedaIscritto::IndirizzoPraticante},
        {txtNote, &TSchedaIscritto::Note},
        {lblFile01, &TSchedaIscritto::File01},
        {lblFile02, &TSchedaIscritto::File02},
        {lblFile03, &TSchedaIscritto::File03},
        {lblDesc01, &TSchedaIscritto::Desc01},
        {lblDesc02, &TSchedaIscritto::Desc02},
        {lblDesc03, &TSchedaIscritto::Desc03},
    };
}

void TfrmTiratori::fillFromRecord(const TSchedaIscritto& record, qint64 position)
{
    fillControls(bindings(), record);
    // photoPathFor reads this label, so it must be set before CaricaFotoScheda runs.
    lblPosizione->setText(QString::number(position));
}

TSchedaIscritto TfrmTiratori::recordFromCard() const
{
    return recordFromControls(bindings());
}

// A duplicate keeps the data fields but drops the attachments and the photo. NoPhoto also clears
// any not-shown mark, so the duplicate's first save writes the blank picture.
void TfrmTiratori::clearForDuplicate()
{
    for (QLabel* label : attachmentLabels())
        label->clear();
    showBlankPhoto(BlankPhoto::NoPhoto);
    txtTiratore->setFocus(Qt::OtherFocusReason);
}

bool TfrmTiratori::saveBesideRecord()
{
    // The record is stored. A photo that could not be written (a full disk)
    // is told as a failed save; the card keeps it for the next Save.
    if (SalvaFotoScheda())
        return true;
    // The false return tells the caller the save failed, even though the record itself is already
    // stored.
    showError(archiveAccessMessage());
    return false;
}

// The search dialog and both expiry lists all load a member through here, so the photo always
// follows the record.
void TfrmTiratori::showRecord(const TSchedaIscritto& record, qint64 position)
{
    fillFromRecord(record, position);
    // Must follow fillFromRecord, since the photo path comes from the position label that call
    // sets.
    CaricaFotoScheda();
}

void TfrmTiratori::cmdTrovaClick()
{
    // Each dialog follows the same pattern: created with this card as parent, run modally, deleted
    // on return. A callback that captures this can only run while the dialog is open.
    auto* search = new TfrmTrovaTiratori(this);
    search->setMode(TfrmTrovaTiratori::Mode::LoadMember);
    search->setOnLoadMember([this](const TSchedaIscritto& member, qint64 position) { showRecord(member, position); });
    showModal(search);
    delete search;
}

void TfrmTiratori::cmdScadCertClick()
{
    auto* list = new TfrmCertScaduti(this);
    list->setOnLoadMember([this](const TSchedaIscritto& member, qint64 position) { showRecord(member, position); });
    showModal(list);
    delete list;
}

void TfrmTiratori::cmdScaduteClick()
{
    auto* list = new TfrmTessereScadute(this);
    list->setOnLoadMember([this](const TSchedaIscritto& member, qint64 position) { showRecord(member, position); });
    showModal(list);
    delete list;
}

void TfrmTiratori::cmdFileClick()
{
    auto* attachments = new TfrmAllegaCartella(this);
    // The current labels are copied in, so the dialog starts from what the card shows, saved or
    // not.
    AttachmentSlots slots;
    slots[0] = {lblFile01->text(), lblDesc01->text()};
    slots[1] = {lblFile02->text(), lblDesc02->text()};
    slots[2] = {lblFile03->text(), lblDesc03->text()};
    attachments->setAttachments(slots);
    // The slots reach the archive only with the card's next Save.
    attachments->setOnApply([this](const AttachmentSlots& applied) {
        lblFile01->setText(applied[0].file);
        lblDesc01->setText(applied[0].description);
        lblFile02->setText(applied[1].file);
        lblDesc02->setText(applied[1].description);
        lblFile03->setText(applied[2].file);
        lblDesc03->setText(applied[2].description);
    });
    showModal(attachments);
    delete attachments;
}

void TfrmTiratori::cmdEsportaClick()
{
    auto* exporter = new TfrmExpTiratori(this);
    exporter->setArchiveFile(memberArchivePath());
    // Exports from the archive file, not from the card on screen.
    showModal(exporter);
    delete exporter;
}

void TfrmTiratori::cmdPresenzeClick()
{
    // The member as the card shows it, saved or not: the name and the
    // cellular number are what the participant lines hold.
    if (trimBlanks(txtTiratore->text()).isEmpty()) {
        // The warning is shown and focus returns to the name field, so the user can type the name
        // and try again.
        showWarning(QStringLiteral("Attenzione: per visualizzare le presenze è necessario indicare cognome e nome dell'iscritto."));
        txtTiratore->setFocus(Qt::OtherFocusReason);
        return;
    }
    auto* attendance = new TfrmPresenzeIscritto(this);
    // Both values are passed as typed, without trimming.
    attendance->setMember(txtTiratore->text(), txtCel->text());
    showModal(attendance);
    delete attendance;
}

// Both take the card as it stands on screen, saved or not, with the
// picture its photo box shows.
void TfrmTiratori::cmdStampaClick()
{
    auto* print = new TfrmStampaTiratori(this);
    // The record is built from the controls now, so unsaved edits are printed. imgFoto is passed
    // live, and the dialog reads its picture when shown.
    print->setCard(recordFromCard(), imgFoto);
    showModal(print);
    delete print;
}

void TfrmTiratori::cmdAnteprimaClick()
{
    auto* preview = new TfrmAnteprimaTiratori(this);
    preview->setCard(recordFromCard(), imgFoto);
    showModal(preview);
    delete preview;
}

// A tax-code field holding digits alone holds a VAT number.
void TfrmTiratori::btnCodFiscClick()
{
    const QString code = trimBlanks(txtCodFisc->text());
    // looksLikeVatNumber decides which check dialog opens; both dialogs receive the same trimmed
    // code.
    if (looksLikeVatNumber(code)) {
        auto* check = new TfrmPartitaIva(this);
        check->setCode(code);
        showModal(check);
        delete check;
    } else {
        auto* check = new TfrmCodFisc(this);
        check->setCode(code);
        showModal(check);
        delete check;
    }
}

void TfrmTiratori::btnIMCClick()
{
    auto* bmi = new TfrmImc(this);
    // The trimmed texts of the fields bound to Peso (txtGruppo) and Statura (txtProfessione).
    bmi->setMeasures(trimBlanks(txtGruppo->text()), trimBlanks(txtProfessione->text()));
    showModal(bmi);
    delete bmi;
}

void TfrmTiratori::btnEmailClick()
{
    // The trimmed address goes after "mailto:", and the whole string is wrapped in double quotes.
    TMisc::Open(QStringLiteral("\"mailto:") + trimBlanks(txtEmail->text()) + QLatin1Char('"'));
}

void TfrmTiratori::btnFocusClick()
{
    txtTiratore->setText(trimBlanks(txtTiratore->text()));
}

void TfrmTiratori::txtQuotaExit()
{
    // Runs on leaving the field: "35,5" becomes "35,50", and text that does not read becomes
    // "0,00".
    txtQuota->setText(normaliseFee(txtQuota->text()));
}

void TfrmTiratori::txtSessoTyping()
{
    // The text as it should stand, trimmed and with ASCII letters upper-cased, is handed to
    // applyTypingRule with the field.
    applyTypingRule(txtSesso, upperAsciiLetters(trimBlanks(txtSesso->text())));
}

void TfrmTiratori::txtCodFiscTyping()
{
    applyTypingRule(txtCodFisc, upperAsciiLetters(trimBlanks(txtCodFisc->text())));
}

void TfrmTiratori::txtEmailTyping()
{
    // The e-mail is only trimmed; its letters keep their case.
    applyTypingRule(txtEmail, trimBlanks(txtEmail->text()));
}

void TfrmTiratori::showBlankPhoto(BlankPhoto meaning)
{
    // The card shows imgBianco's own image, so showsBlankPhoto can recognise it by cache key.
    imgFoto->setBitmap(imgBianco->bitmap());
    // The mark names the position whose photo is hidden. NoPhoto clears it, letting the next save
    // write the blank picture as the photo.
    m_photoNotShownOf = meaning == BlankPhoto::PhotoNotShown ? trimBlanks(lblPosizione->text()) : QString();
}

bool TfrmTiratori::showsBlankPhoto() const
{
    // The very picture put there, not one that happens to look like it.
    return imgFoto->bitmap().cacheKey() == imgBianco->bitmap().cacheKey();
}

void TfrmTiratori::CaricaFotoScheda()
{
    const std::optional<QString> path = photoPathFor(lblPosizione->text());
    // The photo folder is created on every load, even when no photo is then found.
    QDir().mkpath(photoFolder());
    // Replaced on every load, so photoBytes never compares against another record's photo.
    m_photoFile = path ? readPhoto(*path) : std::nullopt;
    if (m_photoFile) {
        imgFoto->setBitmap(m_photoFile->picture);
        return;
    }
    // A file that is there but does not read (a format this system cannot
    // decode, a read that failed) may still be the member's photo.
    showBlankPhoto(path && QFileInfo::exists(*path) ? BlankPhoto::PhotoNotShown : BlankPhoto::NoPhoto);
}

bool TfrmTiratori::SalvaFotoScheda()
{
    const std::optional<QString> path = photoPathFor(lblPosizione->text());
    // No position means no photo path. saveBesideRecord then reports the save as failed.
    if (!path)
        return false;
    // The existing file is kept only when all three hold: the blank picture still shows, the mark
    // names this very position, and the file still exists. Any other picture, or a mark cleared by
    // btnCancFoto, goes on to a write.
    if (showsBlankPhoto() && !m_photoNotShownOf.isEmpty() && m_photoNotShownOf == trimBlanks(lblPosizione->text())
        && QFileInfo::exists(*path))
        return true;
    // A read photo the user did not touch goes back as its own bytes. Anything else, the blank
    // picture included, is freshly encoded as JPEG.
    const QByteArray jpeg = photoBytes(imgFoto->bitmap(), m_photoFile ? &*m_photoFile : nullptr);
    if (!writePhoto(jpeg, *path))
        return false;
    // Remembered as just written, so saving the same picture again reuses these bytes without
    // re-encoding.
    m_photoFile = PhotoFile{imgFoto->bitmap(), jpeg};
    m_photoNotShownOf.clear();
    return true;
}

void TfrmTiratori::btnCaricaFotoClick()
{
    const QString chosen = askOpenFileName(this, kOpenPhotoTitle, kOpenPhotoFilter);
    if (chosen.isEmpty())
        return;
    const std::optional<QImage> picture = readPicture(chosen);
    if (picture)
        imgFoto->setBitmap(*picture);
    else
        showBlankPhoto(BlankPhoto::PhotoNotShown);
}

void TfrmTiratori::btnSalvaFotoClick()
{
    exportPicture(this, imgFoto->bitmap());
}

void TfrmTiratori::btnCancFotoClick()
{
    // The one way to make the blank picture the member's photo at the next Save.
    showBlankPhoto(BlankPhoto::NoPhoto);
}

void TfrmTiratori::btnZoomFotoClick()
{
    auto* zoom = new TfrmZoom(this);
    // Shows the picture the card displays, which may be unsaved.
    zoom->setPhoto(imgFoto->bitmap());
    showModal(zoom);
    delete zoom;
}

void TfrmTiratori::btnWebcamClick()
{
    auto* webcam = new TfrmWebCam(this);
    webcam->setOpenedFromMemberCard();
    // A webcam shot replaces the shown picture. Being a new image, it is encoded afresh at the
    // next save.
    webcam->setOnImport([this](const QImage& photo) { imgFoto->setBitmap(photo); });
    showModal(webcam);
    delete webcam;
}
