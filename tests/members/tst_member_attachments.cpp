/*
 * Tests for the attachments window that the member card opens with cmdFile. They cover how the
 * window takes the card's three file and description slots, and how Browse copies the chosen file
 * into the attachments folder at once. They also cover asking before replacing a file of the same
 * name, refusing names that leave the folder or hide a character, and reporting failed copies with
 * the archive access message. The card's slots change only on Apply, and the archive only when the
 * card is saved. Each case gets a fresh program and an open card from init, and cleanup drops it.
 * withAttachments answers the modal window through ModalAnswerer, runs the case's steps inside it
 * and checks the window was shown once and destroyed afterwards.
 */
#include "MemberTestSupport.h"
#include "support/WindowControls.h"

#include "app/WindowSet.h"
#include "members/AllegaCartella.h"
#include "members/Attachments.h"
#include "members/Tiratori.h"
#include "support/TestSeams.h"
#ifdef Q_OS_UNIX
#include "support/FileSizeLimit.h"
#endif
#include "support/WindowSetFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace members_test;

namespace {
// The error text expected when a copy fails, the same one the card shows when it cannot write the
// archive; it is compared exactly, line breaks included.
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// The confirmation expected before a same-named file in the attachments folder is replaced.
const QString kOverwrite = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");

// A missing file reads as a marker, so a comparison with the expected content fails visibly
// instead of matching an empty file.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Makes the parent folders first, so a case can place files in the attachments folder before the
// program has made it; a short write stops the run.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("cannot write a test file");
}

QString attached(const QString& name)
{
    return attachmentsFolder() + QLatin1Char('/') + name;
}
}

class TestMemberAttachments : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSetFixture> m_program;
    // The card each case works on, replaced in init with the card of the new program.
    TfrmTiratori* card = nullptr;

    // Opens the attachments from the card and lets `operate` work the window.
    void withAttachments(const std::function<void(TfrmAllegaCartella*)>& operate)
    {
        // Only the attachments window is counted; any other modal dialog is rejected at once, so
        // the check below fails if the card opened something else first.
        int shown = 0;
        QPointer<QDialog> window;
        ModalAnswerer answer([&](QDialog* dialog) {
            window = dialog;
            auto* attachments = dynamic_cast<TfrmAllegaCartella*>(dialog);
            if (!attachments)
                return int(QDialog::Rejected);
            ++shown;
            // Shown, so the case can test visibility, activation and focus as a user would meet
            // them.
            attachments->show();
            operate(attachments);
            // The result set by whichever button the case pressed.
            return attachments->result();
        });
        // The click returns only after the callback has run and the window has closed.
        ui<QToolButton>(card, "cmdFile")->click();
        QCOMPARE(shown, 1);
        // The window is gone after closing, so no instance lingers from one case to the next.
        QVERIFY(window.isNull());
    }

    // Source files live in "fuori" under the fixture folder, apart from the attachments folder, so
    // a copy can be told from its source.
    QString outside(const QString& name) const { return m_program->folder.path(QStringLiteral("fuori/") + name); }

    // Order is file 1, description 1, file 2, description 2, file 3, description 3.
    QStringList cardSlots() const
    {
        return {ui<QLabel>(card, "lblFile01")->text(), ui<QLabel>(card, "lblDesc01")->text(), ui<QLabel>(card, "lblFile02")->text(),
                ui<QLabel>(card, "lblDesc02")->text(), ui<QLabel>(card, "lblFile03")->text(), ui<QLabel>(card, "lblDesc03")->text()};
    }

private Q_SLOTS:
    void init()
    {
        m_program = std::make_unique<WindowSetFixture>();
        card = frmTiratori();
        QVERIFY(WindowSetFixture::open(card));
    }

    void cleanup() { m_program.reset(); }

    // The window trims the card's blanks (" certificato.pdf " shows as "certificato.pdf"), and
    // Open is enabled only where a file is named. Slot 3 has a description but no file, so its
    // Open stays off. Cancel leaves the card's labels untrimmed.
    void opensWithTheCardsSlots()
    {
        ui<QLabel>(card, "lblFile01")->setText(QStringLiteral(" certificato.pdf "));
        ui<QLabel>(card, "lblDesc01")->setText(QStringLiteral(" Certificato medico "));
        ui<QLabel>(card, "lblDesc03")->setText(QStringLiteral("Senza file"));
        withAttachments([&](TfrmAllegaCartella* w) {
            QCOMPARE(w->objectName(), QStringLiteral("frmAllegaCartella"));
            QCOMPARE(w->windowTitle(), QStringLiteral(" Allega file"));
            QCOMPARE(w->size(), QSize(634, 534));
            QCOMPARE(w->parentWidget(), card);
            QCOMPARE(ui<QLabel>(w, "lblMemory")->text(), QStringLiteral("tiratori"));
            QVERIFY(!ui<QLabel>(w, "lblMemory")->isVisibleTo(w));
            QCOMPARE(ui<QLineEdit>(w, "txtFile01")->text(), QStringLiteral("certificato.pdf"));
            QCOMPARE(ui<QLineEdit>(w, "txtDesc01")->text(), QStringLiteral("Certificato medico"));
            QCOMPARE(ui<QLineEdit>(w, "txtFile03")->text(), QString());
            QCOMPARE(ui<QLineEdit>(w, "txtDesc03")->text(), QStringLiteral("Senza file"));
            QVERIFY(ui<QPushButton>(w, "btnApri01")->isEnabled());
            QVERIFY(!ui<QPushButton>(w, "btnApri02")->isEnabled());
            QVERIFY(!ui<QPushButton>(w, "btnApri03")->isEnabled());
            QVERIFY(ui<QLineEdit>(w, "txtFile01")->isReadOnly());
            QVERIFY(!ui<QLineEdit>(w, "txtDesc01")->isReadOnly());
            QCOMPARE(ui<QLabel>(w, "lblCampo01")->text(), QString::fromUtf8("Nome 1° file allegato:"));
            QCOMPARE(ui<QLabel>(w, "lblCampo04")->text(), QString::fromUtf8("Descrizione 2° file allegato:"));
            QCOMPARE(ui<QPushButton>(w, "btnSfoglia03")->text(), QStringLiteral("Sfoglia..."));
            QCOMPARE(ui<QPushButton>(w, "btnApplica")->text(), QStringLiteral("Applica e chiudi"));
            ui<QPushButton>(w, "btnAnnulla")->click();
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(ui<QLabel>(card, "lblFile01")->text(), QStringLiteral(" certificato.pdf "));
    }

    // Browse copies at once, before Apply, and creates the attachments folder, which does not
    // exist beforehand; with no name clash no message appears.
    void attachingCopiesAtOnceWithoutAQuestion()
    {
        MessageRecorder messages;
        FileDialogAnswer dialogs;
        writeFile(outside(QStringLiteral("documento.pdf")), "contenuto");
        dialogs.answer = outside(QStringLiteral("documento.pdf"));
        QVERIFY(!QDir(attachmentsFolder()).exists());
        withAttachments([&](TfrmAllegaCartella* w) {
            ui<QLineEdit>(w, "txtDesc02")->setText(QStringLiteral("Documento d'identità"));
            ui<QPushButton>(w, "btnSfoglia02")->click();
            QCOMPARE(dialogs.asked.size(), 1);
            QVERIFY(!dialogs.asked.first().save);
            QCOMPARE(dialogs.asked.first().title, QStringLiteral("Selezionare il file da allegare:"));
            QCOMPARE(dialogs.asked.first().filter, QStringLiteral("Tutti i file (*.*)"));
            QCOMPARE(ui<QLineEdit>(w, "txtFile02")->text(), QStringLiteral("documento.pdf"));
            QVERIFY(ui<QPushButton>(w, "btnApri02")->isEnabled());
            QCOMPARE(contentOf(attached(QStringLiteral("documento.pdf"))), QByteArray("contenuto"));
            ui<QPushButton>(w, "btnApplica")->click();
            QVERIFY(!w->isVisible());
        });
        QVERIFY(messages.shown.isEmpty());
        // Apply fills only slot 2 of the card, with the chosen name and the description typed
        // before browsing.
        QCOMPARE(cardSlots(), (QStringList{QString(), QString(), QStringLiteral("documento.pdf"), QStringLiteral("Documento d'identità"), QString(), QString()}));
    }

    // Enter in a description is text editing: it presses no button.
    void enterInADescriptionPressesNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("first description") << "txtDesc01";
        QTest::newRow("second description") << "txtDesc02";
        QTest::newRow("third description") << "txtDesc03";
    }
    void enterInADescriptionPressesNothing()
    {
        QFETCH(QString, field);
        MessageRecorder messages;
        FileDialogAnswer dialogs;
        writeFile(outside(QStringLiteral("altro.pdf")), "altro");
        dialogs.answer = outside(QStringLiteral("altro.pdf"));
        ui<QLabel>(card, "lblFile01")->setText(QStringLiteral("certificato.pdf"));
        ui<QLabel>(card, "lblDesc01")->setText(QStringLiteral("Certificato medico"));
        withAttachments([&](TfrmAllegaCartella* w) {
            // Active along with the card at first; the field takes the keyboard once it is its own.
            QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == w; }));
            auto* description = w->findChild<QLineEdit*>(field);
            description->setFocus();
            QVERIFY(description->hasFocus());
            // Both Return and Enter are tried: no file dialog shows no Browse was pressed, and the
            // window still open shows neither Apply nor Cancel fired.
            QTest::keyClick(description, Qt::Key_Return);
            QTest::keyClick(description, Qt::Key_Enter);
            QCOMPARE(dialogs.asked.size(), 0);
            QCOMPARE(ui<QLineEdit>(w, "txtFile01")->text(), QStringLiteral("certificato.pdf"));
            QCOMPARE(ui<QLineEdit>(w, "txtDesc01")->text(), QStringLiteral("Certificato medico"));
            QVERIFY(w->isVisible());
            QCOMPARE(QApplication::focusWidget(), description);
            ui<QPushButton>(w, "btnAnnulla")->click();
        });
        QVERIFY(messages.shown.isEmpty());
        // Since no Browse ran, the source was never copied into the folder.
        QVERIFY(!QFileInfo::exists(attached(QStringLiteral("altro.pdf"))));
        QCOMPARE(cardSlots().first(), QStringLiteral("certificato.pdf"));
    }

    void sameNameAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes replaces") << true;
        QTest::newRow("no keeps the file there") << false;
    }
    // Yes replaces the folder's file with the new content; No keeps the old one. Either way the
    // slot names the file, so the card points to whichever copy remains.
    void sameNameAsksBeforeReplacing()
    {
        QFETCH(bool, yes);
        MessageRecorder messages;
        messages.confirmAnswer = yes;
        FileDialogAnswer dialogs;
        writeFile(attached(QStringLiteral("referto.pdf")), "di un altro iscritto");
        writeFile(outside(QStringLiteral("referto.pdf")), "nuovo");
        dialogs.answer = outside(QStringLiteral("referto.pdf"));
        withAttachments([&](TfrmAllegaCartella* w) {
            // A different name first, so the check below shows the chosen name replaces it even
            // when the answer is No.
            ui<QLineEdit>(w, "txtFile01")->setText(QStringLiteral("vecchio.pdf"));
            ui<QPushButton>(w, "btnSfoglia01")->click();
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.lastKind(), MessageKind::Confirmation);
            QCOMPARE(messages.lastText(), kOverwrite);
            // Either way the slot names the file of that name in the folder.
            QCOMPARE(ui<QLineEdit>(w, "txtFile01")->text(), QStringLiteral("referto.pdf"));
            ui<QPushButton>(w, "btnApplica")->click();
        });
        QCOMPARE(contentOf(attached(QStringLiteral("referto.pdf"))),
                 yes ? QByteArray("nuovo") : QByteArray("di un altro iscritto"));
        QCOMPARE(ui<QLabel>(card, "lblFile01")->text(), QStringLiteral("referto.pdf"));
    }

    // Browsing to the very file already in the folder shows one message and leaves its content as
    // it was.
    void choosingTheFileAlreadyInTheFolderKeepsIt()
    {
        MessageRecorder messages;
        FileDialogAnswer dialogs;
        writeFile(attached(QStringLiteral("tessera.jpg")), "foto della tessera");
        dialogs.answer = attached(QStringLiteral("tessera.jpg"));
        withAttachments([&](TfrmAllegaCartella* w) { ui<QPushButton>(w, "btnSfoglia03")->click(); });
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(contentOf(attached(QStringLiteral("tessera.jpg"))), QByteArray("foto della tessera"));
    }

    // The clear button empties only the file name: the description stays, Open turns off and the
    // file remains in the folder.
    void clearingASlotForgetsOnlyTheName()
    {
        writeFile(attached(QStringLiteral("due.pdf")), "secondo");
        ui<QLabel>(card, "lblFile02")->setText(QStringLiteral("due.pdf"));
        ui<QLabel>(card, "lblDesc02")->setText(QStringLiteral("Secondo allegato"));
        withAttachments([&](TfrmAllegaCartella* w) {
            QVERIFY(ui<QPushButton>(w, "btnApri02")->isEnabled());
            QCOMPARE(ui<QToolButton>(w, "imgCancella02")->cursor().shape(), Qt::PointingHandCursor);
            ui<QToolButton>(w, "imgCancella02")->click();
            QCOMPARE(ui<QLineEdit>(w, "txtFile02")->text(), QString());
            QVERIFY(!ui<QPushButton>(w, "btnApri02")->isEnabled());
            QCOMPARE(ui<QLineEdit>(w, "txtDesc02")->text(), QStringLiteral("Secondo allegato"));
            ui<QPushButton>(w, "btnApplica")->click();
        });
        QCOMPARE(ui<QLabel>(card, "lblFile02")->text(), QString());
        QCOMPARE(ui<QLabel>(card, "lblDesc02")->text(), QStringLiteral("Secondo allegato"));
        QCOMPARE(contentOf(attached(QStringLiteral("due.pdf"))), QByteArray("secondo"));
    }

    // Cancel drops the new name and description from the card, but the copy made by Browse stays
    // in the folder.
    void cancelLeavesTheCardButKeepsTheCopies()
    {
        FileDialogAnswer dialogs;
        writeFile(outside(QStringLiteral("nuovo.txt")), "testo");
        dialogs.answer = outside(QStringLiteral("nuovo.txt"));
        ui<QLabel>(card, "lblFile01")->setText(QStringLiteral("primo.pdf"));
        ui<QLabel>(card, "lblDesc01")->setText(QStringLiteral("Primo"));
        const QStringList before = cardSlots();
        withAttachments([&](TfrmAllegaCartella* w) {
            ui<QPushButton>(w, "btnSfoglia01")->click();
            ui<QLineEdit>(w, "txtDesc01")->setText(QStringLiteral("Cambiata"));
            ui<QPushButton>(w, "btnAnnulla")->click();
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(cardSlots(), before);
        QCOMPARE(contentOf(attached(QStringLiteral("nuovo.txt"))), QByteArray("testo"));
    }

    // Two records, so Avanti has somewhere to go; cmdPrimo loads record 1, whose first file is
    // certificato_1.pdf.
    void appliedSlotsReachTheArchiveOnlyWithSave()
    {
        MessageRecorder messages;
        FileDialogAnswer dialogs;
        writeArchive(2);
        writeFile(outside(QStringLiteral("nuovo.pdf")), "pdf");
        dialogs.answer = outside(QStringLiteral("nuovo.pdf"));
        ui<QToolButton>(card, "cmdPrimo")->click();
        withAttachments([&](TfrmAllegaCartella* w) {
            QCOMPARE(ui<QLineEdit>(w, "txtFile01")->text(), QStringLiteral("certificato_1.pdf"));
            ui<QPushButton>(w, "btnSfoglia02")->click();
            ui<QPushButton>(w, "btnApplica")->click();
        });
        QCOMPARE(ui<QLabel>(card, "lblFile02")->text(), QStringLiteral("nuovo.pdf"));
        // Leaving and coming back reloads record 1 from the archive, which still has no second
        // file, so the applied name is lost.
        ui<QToolButton>(card, "cmdAvanti")->click();
        ui<QToolButton>(card, "cmdIndietro")->click();
        QCOMPARE(ui<QLabel>(card, "lblFile02")->text(), QString());
        QCOMPARE(readRecord(1).File02, QString());

        withAttachments([&](TfrmAllegaCartella* w) {
            ui<QPushButton>(w, "btnSfoglia02")->click();
            ui<QPushButton>(w, "btnApplica")->click();
        });
        // Only the save writes the applied name into record 1, and the first slot keeps the name
        // it had.
        ui<QToolButton>(card, "cmdSalva")->click();
        QCOMPARE(readRecord(1).File02, QStringLiteral("nuovo.pdf"));
        QCOMPARE(readRecord(1).File01, QStringLiteral("certificato_1.pdf"));
    }

    // Open hands the desktop the full path in the attachments folder inside double quotes; that
    // folder is Documenti_Allegati under the fixture folder.
    void openHandsTheQuotedPathToTheDesktop()
    {
        OpenRecorder opened;
        ui<QLabel>(card, "lblFile01")->setText(QStringLiteral("certificato.pdf"));
        withAttachments([&](TfrmAllegaCartella* w) { ui<QPushButton>(w, "btnApri01")->click(); });
        QCOMPARE(opened.opened, QStringList{QLatin1Char('"') + attached(QStringLiteral("certificato.pdf")) + QLatin1Char('"')});
        QVERIFY(attached(QStringLiteral("x")).startsWith(m_program->folder.path(QStringLiteral("Documenti_Allegati/"))));
    }

    // Each name either climbs out of the folder, holds a separator of either kind or is absolute.
    void namesThatWouldLeaveTheFolderAreNeverUsed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent folder") << "../Archivio_Iscritti.pro";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("slash") << "sotto/file.pdf";
        QTest::newRow("backslash") << "..\\file.pdf";
        QTest::newRow("absolute") << "/etc/passwd";
    }
    // Open stays enabled for such a name, yet a click opens nothing and shows nothing, and Apply
    // gives the card the name unchanged.
    void namesThatWouldLeaveTheFolderAreNeverUsed()
    {
        QFETCH(QString, name);
        OpenRecorder opened;
        MessageRecorder messages;
        // A record written by anyone may name such a file.
        ui<QLabel>(card, "lblFile01")->setText(name);
        withAttachments([&](TfrmAllegaCartella* w) {
            QVERIFY(ui<QPushButton>(w, "btnApri01")->isEnabled());
            ui<QPushButton>(w, "btnApri01")->click();
            ui<QPushButton>(w, "btnApplica")->click();
        });
        QVERIFY(opened.opened.isEmpty());
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(ui<QLabel>(card, "lblFile01")->text(), name);
    }

    // Names that stay in the folder but hold a character that shows nothing of
    // itself; only a record can carry a NUL, a file name cannot.
    static void addHiddenCharacterNames(bool withNul)
    {
        QTest::addColumn<QString>("name");
        if (withNul)
            QTest::newRow("NUL") << QStringLiteral("certificato.pdf") + QChar(0) + QStringLiteral(".exe");
        QTest::newRow("start of heading") << "certi\x01"
                                             "ficato.pdf";
        QTest::newRow("line feed") << "certificato\n.pdf";
        QTest::newRow("escape") << "certificato\x1b[8m.pdf";
        QTest::newRow("DEL") << "certificato\x7f.pdf";
        QTest::newRow("C1, a hole of windows-1252") << QStringLiteral("certificato\u0081.pdf");
        QTest::newRow("C1, another hole") << QStringLiteral("certificato\u009D.pdf");
        // The one character of windows-1252 that shows nothing: a look-alike name.
        QTest::newRow("soft hyphen") << QStringLiteral("certi\u00ADficato.pdf");
    }

    void aRecordsNameWithAHiddenCharacterIsNeverOpened_data() { addHiddenCharacterNames(true); }
    // The record is the archive's only one, and a file of that name lies in the folder (except
    // with a NUL), so only the name check can stop the open. Card and window still show the name
    // as stored.
    void aRecordsNameWithAHiddenCharacterIsNeverOpened()
    {
        QFETCH(QString, name);
        // A record written by anyone, naming a file that lies in the folder.
        TSchedaIscritto crafted = member(1);
        crafted.File01 = name;
        writeFile(memberArchivePath(), crafted.toBytes());
        if (!name.contains(QChar(0)))
            writeFile(attached(name), "%PDF-1.4");
        OpenRecorder opened;
        MessageRecorder messages;
        ui<QToolButton>(card, "cmdPrimo")->click();
        QCOMPARE(ui<QLabel>(card, "lblFile01")->text(), name);
        withAttachments([&](TfrmAllegaCartella* w) {
            QCOMPARE(ui<QLineEdit>(w, "txtFile01")->text(), name);
            ui<QPushButton>(w, "btnApri01")->click();
            ui<QPushButton>(w, "btnApplica")->click();
        });
        // On failure, the opened paths are printed joined by bars.
        QVERIFY2(opened.opened.isEmpty(), qPrintable(opened.opened.join(u'|')));
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(ui<QLabel>(card, "lblFile01")->text(), name);
    }

    void aChosenNameWithAHiddenCharacterIsNeverCopied_data() { addHiddenCharacterNames(false); }
    // Browse shows the chosen name in the slot but copies nothing; the folder holds no entry at
    // all, hidden ones included.
    void aChosenNameWithAHiddenCharacterIsNeverCopied()
    {
        QFETCH(QString, name);
        MessageRecorder messages;
        FileDialogAnswer dialogs;
        dialogs.answer = outside(name);
        writeFile(dialogs.answer, "%PDF-1.4");
        withAttachments([&](TfrmAllegaCartella* w) {
            ui<QPushButton>(w, "btnSfoglia01")->click();
            QCOMPARE(ui<QLineEdit>(w, "txtFile01")->text(), name);
        });
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(!QFile::exists(attached(name)));
        QVERIFY(QDir(attachmentsFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }

    // The name is shown but nothing is copied, neither into the folder nor beside it in the
    // fixture folder.
    void chosenNameWithABackslashIsNotCopied()
    {
        // Such a name is a plain file here but a path where the folder is shared
        // with a system that reads the backslash as a separator.
        MessageRecorder messages;
        FileDialogAnswer dialogs;
        dialogs.answer = outside(QStringLiteral("..\\fuga.txt"));
        writeFile(dialogs.answer, "fuga");
        withAttachments([&](TfrmAllegaCartella* w) {
            ui<QPushButton>(w, "btnSfoglia01")->click();
            QCOMPARE(ui<QLineEdit>(w, "txtFile01")->text(), QStringLiteral("..\\fuga.txt"));
        });
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(QDir(attachmentsFolder()).isEmpty());
        QVERIFY(!QFile::exists(m_program->folder.path(QStringLiteral("fuga.txt"))));
    }

    // An empty value leaves the source unwritten. A file named Documenti_Allegati stops the folder
    // being made. A trailing slash puts a folder where the copy should go.
    void failedCopiesSaySoAndKeepTheName_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::newRow("source missing") << "";
        QTest::newRow("folder cannot be made") << "Documenti_Allegati";
        QTest::newRow("destination is a folder") << "Documenti_Allegati/perso.pdf/";
    }
    void failedCopiesSaySoAndKeepTheName()
    {
        QFETCH(QString, blocked);
        MessageRecorder messages;
        FileDialogAnswer dialogs;
        // Source missing: the dialog names a file that was never written.
        if (blocked.isEmpty()) {
            dialogs.answer = outside(QStringLiteral("perso.pdf"));
        } else {
            writeFile(outside(QStringLiteral("perso.pdf")), "pdf");
            dialogs.answer = outside(QStringLiteral("perso.pdf"));
            if (blocked.endsWith(QLatin1Char('/')))
                QVERIFY(QDir().mkpath(m_program->folder.path(blocked)));
            else
                writeFile(m_program->folder.path(blocked), "un file al posto della cartella");
        }
        withAttachments([&](TfrmAllegaCartella* w) {
            ui<QPushButton>(w, "btnSfoglia01")->click();
            QCOMPARE(ui<QLineEdit>(w, "txtFile01")->text(), QStringLiteral("perso.pdf"));
            QVERIFY(ui<QPushButton>(w, "btnApri01")->isEnabled());
            ui<QPushButton>(w, "btnApplica")->click();
        });
        // The slot and the card keep the name though no file of that name lies in the folder.
        QCOMPARE(ui<QLabel>(card, "lblFile01")->text(), QStringLiteral("perso.pdf"));
        QVERIFY(!QFileInfo(attached(QStringLiteral("perso.pdf"))).isFile());
        // The question about the folder already named so may come first; the
        // failure is told as a failed save of the card is.
        QVERIFY(!messages.shown.isEmpty());
        QCOMPARE(messages.lastKind(), MessageKind::Error);
        QCOMPARE(messages.lastText(), kAccess);
        // All messages before the error must be confirmations.
        for (const auto& [kind, text] : messages.shown.mid(0, messages.shown.size() - 1))
            QCOMPARE(kind, MessageKind::Confirmation);
    }

    // FileSizeLimit caps writes at 69632 bytes (68 KiB), below the 75776-byte (74 KiB) new file,
    // so the replacing copy must fail partway. The old 10000-byte file must survive whole, and the
    // folder must hold no other entry, hidden ones included.
    void aCopyThatFindsNoRoomKeepsTheOldFileAndSaysSo()
    {
#ifdef Q_OS_UNIX
        // 68 KiB left on the disk; a 74 KiB document over a 10,000-byte one
        // of the same name, and the user answers Yes.
        const QByteArray old(10000, 'v');
        QByteArray fresh(75776, Qt::Uninitialized);
        // A repeating a..z pattern, so the content can never be mistaken for the old all-'v' file.
        for (qsizetype i = 0; i < fresh.size(); ++i)
            fresh[i] = char('a' + i % 26);
        writeFile(attached(QStringLiteral("documento.bin")), old);
        writeFile(outside(QStringLiteral("documento.bin")), fresh);
        MessageRecorder messages;
        FileDialogAnswer dialogs;
        dialogs.answer = outside(QStringLiteral("documento.bin"));
        withAttachments([&](TfrmAllegaCartella* w) {
            {
                // The limit holds only within this block and is lifted before the later checks;
                // held() confirms it took effect.
                FileSizeLimit fullDisk(69632);
                QVERIFY(fullDisk.held());
                ui<QPushButton>(w, "btnSfoglia01")->click();
            }
            QCOMPARE(ui<QLineEdit>(w, "txtFile01")->text(), QStringLiteral("documento.bin"));
            ui<QPushButton>(w, "btnAnnulla")->click();
        });
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(messages.shown.first(), qMakePair(MessageKind::Confirmation, kOverwrite));
        QCOMPARE(messages.shown.last(), qMakePair(MessageKind::Error, kAccess));
        QCOMPARE(contentOf(attached(QStringLiteral("documento.bin"))), old);
        QCOMPARE(QDir(attachmentsFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("documento.bin")});
#else
        QSKIP("the full disk is a file-size limit, which this system does not have");
#endif
    }

    // Letters outside the code page become "_". In the long row, "Ł" + 248 'a' + " .pdf" is 254
    // characters, and the cut to 250 ends in a blank. Dropping that blank leaves "_" + 248 'a',
    // 249 characters, with no extension.
    void aNameOutsideTheCodePageIsAttachedAsTheRecordKeepsIt_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("kept");
        QTest::newRow("Polish letter") << QStringLiteral("Łukasz certificato.pdf") << "_ukasz certificato.pdf";
        QTest::newRow("Romanian letter") << QStringLiteral("Popescu Ștefan.pdf") << "Popescu _tefan.pdf";
        // The record keeps 250 characters: the cut leaves a blank at the end,
        // which the record drops too.
        QTest::newRow("longer than the record keeps")
            << QStringLiteral("Ł") + QString(248, QLatin1Char('a')) + QStringLiteral(" .pdf")
            << QStringLiteral("_") + QString(248, QLatin1Char('a'));
    }
    void aNameOutsideTheCodePageIsAttachedAsTheRecordKeepsIt()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, kept);
        MessageRecorder messages;
        FileDialogAnswer dialogs;
        OpenRecorder opened;
        dialogs.answer = outside(chosen);
        writeFile(dialogs.answer, "documento firmato");
        // The required fields are filled, so the save below inserts the card and shows a single
        // message.
        fillRequired(card);
        withAttachments([&](TfrmAllegaCartella* w) {
            ui<QPushButton>(w, "btnSfoglia01")->click();
            QCOMPARE(ui<QLineEdit>(w, "txtFile01")->text(), kept);
            QVERIFY(ui<QPushButton>(w, "btnApri01")->isEnabled());
            ui<QPushButton>(w, "btnApplica")->click();
        });
        QCOMPARE(QDir(attachmentsFolder()).entryList(QDir::Files), QStringList{kept});
        QCOMPARE(contentOf(attached(kept)), QByteArray("documento firmato"));
        ui<QToolButton>(card, "cmdSalva")->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastText(), QStringLiteral("La scheda corrente è stata inserita in archivio."));

        // Read back from the archive, the name still leads to the copy.
        ui<QToolButton>(card, "cmdNuovo")->click();
        ui<QToolButton>(card, "cmdPrimo")->click();
        QCOMPARE(ui<QLabel>(card, "lblFile01")->text(), kept);
        withAttachments([&](TfrmAllegaCartella* w) {
            QCOMPARE(ui<QLineEdit>(w, "txtFile01")->text(), kept);
            ui<QPushButton>(w, "btnApri01")->click();
            ui<QPushButton>(w, "btnAnnulla")->click();
        });
        // Opening after the reload finds the copy under the kept name, quoted as before.
        QCOMPARE(opened.opened, QStringList{QLatin1Char('"') + attached(kept) + QLatin1Char('"')});
        QCOMPARE(contentOf(attached(kept)), QByteArray("documento firmato"));
    }

    // Ł and Ń both become "_", so the second choice meets the first copy's name and asks. The
    // answer is No, so the first content stays while both slots name the same file.
    void namesThatMeetOnceReplacedAskBeforeReplacing()
    {
        MessageRecorder messages;
        messages.confirmAnswer = false;
        FileDialogAnswer dialogs;
        writeFile(outside(QStringLiteral("Łukasz.pdf")), "primo");
        writeFile(outside(QStringLiteral("Ńukasz.pdf")), "secondo");
        withAttachments([&](TfrmAllegaCartella* w) {
            dialogs.answer = outside(QStringLiteral("Łukasz.pdf"));
            ui<QPushButton>(w, "btnSfoglia01")->click();
            QVERIFY(messages.shown.isEmpty());
            dialogs.answer = outside(QStringLiteral("Ńukasz.pdf"));
            ui<QPushButton>(w, "btnSfoglia02")->click();
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.lastKind(), MessageKind::Confirmation);
            QCOMPARE(messages.lastText(), kOverwrite);
            QCOMPARE(ui<QLineEdit>(w, "txtFile01")->text(), QStringLiteral("_ukasz.pdf"));
            QCOMPARE(ui<QLineEdit>(w, "txtFile02")->text(), QStringLiteral("_ukasz.pdf"));
            ui<QPushButton>(w, "btnApplica")->click();
        });
        QCOMPARE(contentOf(attached(QStringLiteral("_ukasz.pdf"))), QByteArray("primo"));
    }

    // The file dialog is asked once but given no answer: the slot keeps its name, no message
    // appears and the folder's file is untouched.
    void cancelledDialogEndsTheCommand()
    {
        MessageRecorder messages;
        FileDialogAnswer dialogs;
        writeFile(attached(QStringLiteral("esistente.pdf")), "dentro");
        ui<QLabel>(card, "lblFile01")->setText(QStringLiteral("esistente.pdf"));
        withAttachments([&](TfrmAllegaCartella* w) {
            ui<QPushButton>(w, "btnSfoglia01")->click();
            QCOMPARE(dialogs.asked.size(), 1);
            QCOMPARE(ui<QLineEdit>(w, "txtFile01")->text(), QStringLiteral("esistente.pdf"));
            ui<QPushButton>(w, "btnApplica")->click();
        });
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(contentOf(attached(QStringLiteral("esistente.pdf"))), QByteArray("dentro"));
    }

    // The window is built directly on the card so lblMemory can be set by hand. Apply acts only
    // when that label, trimmed, reads "tiratori" in lower case. Empty, "corsi" and "Tiratori" keep
    // the window open and skip the callback. " tiratori " closes it and passes trimmed slots, with
    // index 2 as the third slot.
    void applyWorksOnlyInTheCardsMode()
    {
        QList<AttachmentSlots> applied;
        TfrmAllegaCartella window(card);
        window.setOnApply([&](const AttachmentSlots& slots) { applied.append(slots); });
        ui<QLineEdit>(window, "txtFile03")->setText(QStringLiteral(" terzo.pdf "));
        ui<QLineEdit>(window, "txtDesc03")->setText(QStringLiteral(" Terzo "));
        window.show();
        for (const char* mode : {"", "corsi", "Tiratori"}) {
            ui<QLabel>(window, "lblMemory")->setText(QLatin1String(mode));
            ui<QPushButton>(window, "btnApplica")->click();
            QVERIFY(window.isVisible());
        }
        QVERIFY(applied.isEmpty());
        ui<QLabel>(window, "lblMemory")->setText(QStringLiteral(" tiratori "));
        ui<QPushButton>(window, "btnApplica")->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(applied.size(), 1);
        QCOMPARE(applied.first()[2].file, QStringLiteral("terzo.pdf"));
        QCOMPARE(applied.first()[2].description, QStringLiteral("Terzo"));
    }
};

QTEST_MAIN(TestMemberAttachments)
#include "tst_member_attachments.moc"
