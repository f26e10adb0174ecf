#include "members/AllegaCartella.h"
#include "shell/ArchiveMessages.h"

#include "shell/Commands.h"
#include "shell/FileDialogs.h"
#include "shell/Messages.h"
#include "shell/Misc.h"
#include "shell/Screens.h"
#include "storage/RecordFile.h"
#include "storage/Text.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kChooseTitle = QStringLiteral("Selezionare il file da allegare:");
const QString kChooseFilter = QStringLiteral("Tutti i file (*.*)");
const QString kOverwriteQuestion = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");
}

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    connect(txtFile01, &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile01Change);
    connect(txtFile02, &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile02Change);
    connect(txtFile03, &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile03Change);
    connectCommands(this, {
        {btnSfoglia01, &TfrmAllegaCartella::btnSfoglia01Click},
        {btnSfoglia02, &TfrmAllegaCartella::btnSfoglia02Click},
        {btnSfoglia03, &TfrmAllegaCartella::btnSfoglia03Click},
        {btnApri01, &TfrmAllegaCartella::btnApri01Click},
        {btnApri02, &TfrmAllegaCartella::btnApri02Click},
        {btnApri03, &TfrmAllegaCartella::btnApri03Click},
        {imgCancella01, &TfrmAllegaCartella::imgCancella01Click},
        {imgCancella02, &TfrmAllegaCartella::imgCancella02Click},
        {imgCancella03, &TfrmAllegaCartella::imgCancella03Click},
        {btnApplica, &TfrmAllegaCartella::btnApplicaClick},
        {btnAnnulla, &TfrmAllegaCartella::btnAnnullaClick},
    });
}

TfrmAllegaCartella::Slot TfrmAllegaCartella::slot(int index) const
{
    switch (index) {
    case 1:
        return {txtFile01, txtDesc01, btnApri01};
    case 2:
        return {txtFile02, txtDesc02, btnApri02};
    default:
        return {txtFile03, txtDesc03, btnApri03};
    }
}

void TfrmAllegaCartella::btnSfoglia01Click() { attachFile(slot(1)); }
void TfrmAllegaCartella::btnSfoglia02Click() { attachFile(slot(2)); }
void TfrmAllegaCartella::btnSfoglia03Click() { attachFile(slot(3)); }
void TfrmAllegaCartella::btnApri01Click() { openAttachedFile(slot(1)); }
void TfrmAllegaCartella::btnApri02Click() { openAttachedFile(slot(2)); }
void TfrmAllegaCartella::btnApri03Click() { openAttachedFile(slot(3)); }
// Clearing a slot forgets the name only: the file stays in the folder, where
// other cards may name it too.
void TfrmAllegaCartella::imgCancella01Click() { txtFile01->clear(); }
void TfrmAllegaCartella::imgCancella02Click() { txtFile02->clear(); }
void TfrmAllegaCartella::imgCancella03Click() { txtFile03->clear(); }
void TfrmAllegaCartella::txtFile01Change() { updateOpenButton(slot(1)); }
void TfrmAllegaCartella::txtFile02Change() { updateOpenButton(slot(2)); }
void TfrmAllegaCartella::txtFile03Change() { updateOpenButton(slot(3)); }

void TfrmAllegaCartella::updateOpenButton(const Slot& slot)
{
    slot.open->setEnabled(!trimBlanks(slot.file->text()).isEmpty());
}

void TfrmAllegaCartella::attachFile(const Slot& slot)
{
    const QString chosen = askOpenFileName(this, kChooseTitle, kChooseFilter);
    // A cancelled dialog ends the command: nothing was chosen, so nothing is
    // copied and the slot keeps its name.
    if (chosen.isEmpty())
        return;
    // The slot shows, and the copy takes, the name the record will keep.
    slot.file->setText(attachedNameFor(QFileInfo(chosen).fileName()));

    // A name that is no plain file name (one that could lead out of the
    // folder, or that holds a hidden character) is never used; the slot keeps it.
    const std::optional<QString> destination = attachmentPathFor(trimBlanks(slot.file->text()));
    if (!destination)
        return;
    // From here a failure leaves the folder as it was and is told as a failed
    // save of the card is; the slot keeps the new name.
    if (!QDir().mkpath(attachmentsFolder())) {
        showError(archiveAccessMessage());
        return;
    }
    // No keeps the file already in the folder, which the slot now names.
    if (QFileInfo::exists(*destination) && !askConfirmation(kOverwriteQuestion))
        return;
    if (!copyFileWhole(chosen, *destination))
        showError(archiveAccessMessage());
}

void TfrmAllegaCartella::openAttachedFile(const Slot& slot)
{
    const std::optional<QString> path = attachmentPathFor(trimBlanks(slot.file->text()));
    if (path)
        TMisc::Open(QLatin1Char('"') + *path + QLatin1Char('"'));
}

void TfrmAllegaCartella::btnApplicaClick()
{
    if (trimBlanks(lblMemory->text()) != QLatin1String("tiratori"))
        return;
    if (m_apply) {
        AttachmentSlots applied;
        for (int index = 1; index <= 3; ++index) {
            applied[index - 1] = {trimBlanks(slot(index).file->text()), trimBlanks(slot(index).description->text())};
        }
        m_apply(applied);
    }
    accept();
}

void TfrmAllegaCartella::btnAnnullaClick()
{
    // What "Sfoglia..." copied stays in the folder; the card is left as it was.
    reject();
}

void TfrmAllegaCartella::setAttachments(const AttachmentSlots& slots)
{
    lblMemory->setText(QStringLiteral("tiratori"));
    const std::array<std::pair<QLineEdit*, QLineEdit*>, 3> fields = {
        std::pair{txtFile01, txtDesc01}, std::pair{txtFile02, txtDesc02}, std::pair{txtFile03, txtDesc03}};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i].first->setText(trimBlanks(slots[i].file));
        fields[i].second->setText(trimBlanks(slots[i].description));
    }
}
