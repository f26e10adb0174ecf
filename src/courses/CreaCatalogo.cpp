/*
 * Window that creates a new course. The user types a name, and the apply button has
 * checkCourseName judge it against the program folder; for a usable name it creates the empty
 * course file and closes. Each rejected name shows a warning and leaves the window open. Every
 * close, by button or otherwise, brings back the launcher.
 */
#include "courses/CreaCatalogo.h"

#include "courses/CourseName.h"
#include "shell/Commands.h"
#include "shell/FocusHighlight.h"
#include "shell/FormatSettings.h"
#include "shell/Guida.h"
#include "shell/KeyFilters.h"
#include "shell/Messages.h"
#include "shell/Screens.h"
#include "storage/ProgramFolder.h"

#include <QCloseEvent>
#include <QDir>
#include <QShowEvent>

TfrmCreaCatalogo::TfrmCreaCatalogo(QWidget* parent) : QWidget(parent, windowFlagsFor(WindowStyle::Maximised))
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Maximised);
    // The highlight owns the field's style rules; its font is set in the layout.
    highlightByBackground(txtFile);
    // Only typed characters are refused here; pasted text gets through and is caught later by the
    // NotAFileName verdict.
    refuseCharacters(txtFile, kCourseNameRefusedCharacters);
    connectCommands(this, {
        {btnApplica, &TfrmCreaCatalogo::btnApplicaClick},
        {btnAnnulla, &TfrmCreaCatalogo::btnAnnullaClick},
        {imgGuida, &TfrmCreaCatalogo::imgGuidaClick},
    });
}

void TfrmCreaCatalogo::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Restoring a minimised window is not a new showing.
    if (event->spontaneous())
        return;
    // Each new showing starts from an empty field, so the name of a course just created is not
    // offered again.
    txtFile->clear();
    txtFile->setFocus(Qt::OtherFocusReason);
}

void TfrmCreaCatalogo::btnApplicaClick()
{
    // Cleared first, so the label only shows a path for the name just checked: Empty and
    // NotAFileName leave it empty, while AlreadyUsed and Usable fill it.
    lblFile->clear();
    const CourseNameCheck check = checkCourseName(txtFile->text(), programFolder());
    switch (check.verdict) {
    case CourseNameVerdict::Empty:
        showWarning(QStringLiteral("Attenzione: per creare l'archivio del corso è necessario indicarne il nome."));
        txtFile->setFocus(Qt::OtherFocusReason);
        return;
    case CourseNameVerdict::NotAFileName:
        // Pasted text is not filtered: the name must still stay a plain,
        // printable file name inside the program folder.
        showWarning(QStringLiteral("Attenzione: il nome del corso non può contenere i caratteri / e \\ "
                                   "né caratteri invisibili come tabulazioni o a capo, e non può essere "
                                   "formato soltanto da \".\" o \"..\".\r\n\r\n"
                                   "Inserire un nome diverso."));
        txtFile->setFocus(Qt::OtherFocusReason);
        return;
    case CourseNameVerdict::AlreadyUsed:
        // The clashing path is shown in the label; unlike the other warnings, this one does not
        // send the focus back to the field.
        lblFile->setText(check.path);
        showWarning(QStringLiteral("Attenzione: il nome assegnato al corso è già stato utilizzato in precedenza.\r\n\r\n"
                                   "Inserire un nome diverso oppure, se si desidera aprire un corso già creato, "
                                   "premere il pulsante Prenotazione lezioni."));
        return;
    case CourseNameVerdict::Usable:
        break;
    }
    lblFile->setText(check.path);
    QString failure;
    // createEmptyCourseFile refuses a file that already exists, so a course made between the check
    // and this call ends here with an error instead of being emptied.
    if (!createEmptyCourseFile(check.path, &failure)) {
        showError(QStringLiteral("Impossibile creare il file \"%1\".\r\n\r\n%2")
                      .arg(QDir::toNativeSeparators(check.path), failure));
        return;
    }
    showInformation(QStringLiteral("Il file di archivio relativo al nuovo corso è stato creato con successo.\r\n\r\n"
                                   "E' ora possibile visualizzarlo nell'elenco degli archivi esistenti."));
    // Closing goes through closeEvent, which returns to the launcher.
    close();
}

void TfrmCreaCatalogo::btnAnnullaClick()
{
    close();
}

void TfrmCreaCatalogo::imgGuidaClick()
{
    showHelpPage(this, HelpPage::Courses);
}

void TfrmCreaCatalogo::closeEvent(QCloseEvent* event)
{
    // The event is always accepted, so this window never refuses to close, whether the close comes
    // from a button or from the close box.
    showLauncher();
    event->accept();
}
