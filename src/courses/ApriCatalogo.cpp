#include "courses/ApriCatalogo.h"

#include "courses/CourseName.h"
#include "shell/Commands.h"
#include "shell/EnterKey.h"
#include "shell/FormatSettings.h"
#include "shell/Guida.h"
#include "shell/KeyFilters.h"
#include "shell/Messages.h"
#include "shell/Screens.h"
#include "storage/FileNames.h"
#include "storage/ProgramFolder.h"
#include "storage/Text.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QShowEvent>

namespace {
const QString kListEmpty = QStringLiteral("Attenzione: l'elenco non contiene nessun corso.");
}

TfrmApriCatalogo::TfrmApriCatalogo(QWidget* parent) : QWidget(parent, windowFlagsFor(WindowStyle::Maximised))
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Maximised);
    connectCommands(this, {
        {btnApri, &TfrmApriCatalogo::btnApriClick},
        {btnElimina, &TfrmApriCatalogo::btnEliminaClick},
        {btnAnnulla, &TfrmApriCatalogo::btnAnnullaClick},
        {imgGuida, &TfrmApriCatalogo::imgGuidaClick},
    });
    // In the list, Enter opens the selected course and Delete deletes it,
    // through the buttons, with their warnings and question.
    onEnterKey(lstFiles, [this] { btnApri->click(); });
    onKeyPress(lstFiles, [this](QKeyEvent* key) {
        if (key->key() != Qt::Key_Delete || key->modifiers() != Qt::NoModifier)
            return false;
        btnElimina->click();
        return true;
    });
}

void TfrmApriCatalogo::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    lblMemory->setText(QStringLiteral("avvio"));
    listCourses();
}

void TfrmApriCatalogo::listCourses()
{
    lstFiles->clear();
    // The items set their own font, not the style's.
    QFont itemFont(QStringLiteral("Courier New"));
    itemFont.setPointSize(14);
    const QStringList names = listCourseFiles(programFolder());
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, lstFiles);
        item->setFont(itemFont);
        item->setForeground(Qt::black);
    }
    lstFiles->setCurrentRow(-1);
    lstFiles->clearSelection();
    lblCreati->setText(courseCountLine(lstFiles->count()));
}

QString TfrmApriCatalogo::selectedFileName() const
{
    // The item's text exactly as listed: a file copied in from outside may be
    // named like another one but for blanks in front, and trimming would then
    // open or delete the other file.
    const QList<QListWidgetItem*> selected = lstFiles->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void TfrmApriCatalogo::btnApriClick()
{
    if (lstFiles->count() == 0) {
        showWarning(kListEmpty);
        return;
    }
    if (lstFiles->selectedItems().isEmpty()) {
        showWarning(QStringLiteral("Attenzione: selezionare il corso di interesse dall'elenco prima di premere "
                                   "il pulsante Apri archivio."));
        return;
    }
    lblFile->setText(programFolder() + selectedFileName());
    lblMemory->setText(QStringLiteral("corsi"));
    close();
}

void TfrmApriCatalogo::btnEliminaClick()
{
    if (lstFiles->count() == 0) {
        showWarning(kListEmpty);
        return;
    }
    if (lstFiles->selectedItems().isEmpty()) {
        showWarning(QStringLiteral("Attenzione: selezionare dall'elenco l'archivio da eliminare prima di premere "
                                   "il pulsante del cestino."));
        return;
    }
    if (!askConfirmation(QStringLiteral("Si sta per eliminare l'archivio del corso selezionato. Si ricorda che il file "
                                        "eliminato non potrà essere recuperato.\r\n\r\n"
                                        "Si conferma l'eliminazione dell'archivio?")))
        return;
    const QString fileName = selectedFileName();
    // The items come from the folder itself; the check keeps a deletion inside
    // it whatever an item might hold. A course whose name holds a hidden
    // character (one made before such names were refused) can still go.
    if (staysInItsFolder(fileName)) {
        const QString path = programFolder() + fileName;
        if (QFile::remove(path) && !QFile::exists(path))
            showInformation(QStringLiteral("L'archivio del corso è stato eliminato con successo."));
    }
    lblMemory->setText(QStringLiteral("avvio"));
    lblFile->clear();
    listCourses();
}

void TfrmApriCatalogo::btnAnnullaClick()
{
    close();
}

void TfrmApriCatalogo::imgGuidaClick()
{
    showHelpPage(this, HelpPage::Courses);
}

void TfrmApriCatalogo::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (trimBlanks(lblMemory->text()) == QLatin1String("corsi") && m_openCourse) {
        const QString fileName = selectedFileName();
        m_openCourse(programFolder() + fileName, courseNameOf(fileName));
        return;
    }
    // Every other way out, the close box included, leads back to the launcher.
    showLauncher();
}
