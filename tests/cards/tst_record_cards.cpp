/*
 * Runs the same behaviour tests on two record cards, the lesson card and the member card, through
 * the CardUnderTest hooks. Each data function adds its rows with cardRow, which makes "card" the
 * first column and starts every tag with the card's name. Each test calls openCard first, which
 * reads that column, builds the matching card with its own fixture and opens it, and returns early
 * when that failed. The tests then drive commands, keys, fields and pointer moves, and check the
 * position label, the recorded messages and dialogs, the archive size in whole records, and the
 * hooks' own checks. cleanup drops the card and its fixture before the next row.
 */
#include "RecordCards.h"
#include "support/WindowControls.h"

#include "shell/Calendario.h"
#include "shell/FormatSettings.h"
#include "support/CardMessages.h"
#include "support/StatusLine.h"
#include "support/TestSeams.h"

#include <QApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {
// These are the values of the "card" column and the first word of every row tag.
const QString kLesson = QStringLiteral("lezione");
const QString kMember = QStringLiteral("iscritto");

// A row of a shared test for one card: its tag names the card first.
QTestData& cardRow(const QString& card, const char* tag)
{
    // The tag reads "<card>: <tag>", for example "iscritto: name", which is the form the
    // expected-failure marks match. The card name is streamed as the row's first value, so every
    // data function must declare the "card" column before any other.
    return QTest::addRow("%s: %s", qPrintable(card), tag) << card;
}

void pointAt(QWidget* widget)
{
    // One move with no button held is sent at (2, 2) inside the widget, straight to it and without
    // moving the real pointer. Its global position is that same point mapped to the screen.
    const QPointF where(2, 2);
    QMouseEvent move(QEvent::MouseMove, where, widget->mapToGlobal(where), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}
}

// The behaviour the lesson card and the member card share, each test run once
// for each card by the "card" column of its rows.
class TestRecordCards : public QObject {
    Q_OBJECT

    std::unique_ptr<CardUnderTest> c;

    // Opens the row's card; false (and a failure) when it did not open.
    bool openCard()
    {
        // QFETCH works inside this helper only because it is called from test functions while
        // their row is current. Any value other than kLesson opens the member card.
        QFETCH(QString, card);
        if (card == kLesson) {
            auto lesson = std::make_unique<LessonCardUnderTest>();
            lesson->open();
            c = std::move(lesson);
        } else {
            auto member = std::make_unique<MemberCardUnderTest>();
            member->open();
            c = std::move(member);
        }
        // open() reports trouble through QVERIFY, which leaves only open() itself, so the test's
        // failed state is how the caller learns of it.
        return !QTest::currentTestFailed();
    }

    QAbstractButton* command(const QString& name) const
    {
        auto* button = c->child<QAbstractButton>(name);
        // A missing command stops the whole run with qFatal rather than handing back a null button
        // to click.
        if (!button)
            qFatal("no command %s", qPrintable(name));
        return button;
    }

private Q_SLOTS:
    void cleanup()
    {
        // Dropping the card drops its fixture too, so each row starts with a new program and a new
        // folder.
        c.reset();
    }

    void navigation_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("shown");  // lblPosizione before
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("position");  // lblPosizione after
        QTest::addColumn<int>("loaded");        // record filled in, 0: card untouched
        QTest::addColumn<QString>("message");
        const QString none;
        const QString& l = kLesson;
        // On an empty lesson file every command reports kEmptyArchive and loads nothing. First,
        // previous and last leave a stale position as it was, while next empties it.
        cardRow(l, "first, empty file") << 0 << ""
                                        << "cmdPrimo"
                                        << "" << 0 << kEmptyArchive;
        cardRow(l, "first, empty file keeps position") << 0 << "2"
                                                       << "cmdPrimo"
                                                       << "2" << 0 << kEmptyArchive;
        cardRow(l, "first, new card") << 6 << ""
                                      << "cmdPrimo"
                                      << "1" << 1 << none;
        cardRow(l, "first, lesson shown") << 6 << "4"
                                          << "cmdPrimo"
                                          << "1" << 1 << none;
        cardRow(l, "previous, empty file") << 0 << ""
                                           << "cmdIndietro"
                                           << "" << 0 << kEmptyArchive;
        cardRow(l, "previous, empty file keeps position") << 0 << "2"
                                                          << "cmdIndietro"
                                                          << "2" << 0 << kEmptyArchive;
        // At position 1, previous has nothing before it and says nothing, even on an empty file.
        cardRow(l, "previous, empty file at 1: nothing") << 0 << "1"
                                                         << "cmdIndietro"
                                                         << "1" << 0 << none;
        // A new card, with its position empty, goes to record 1 on first, previous and next, and
        // to the last record on last.
        cardRow(l, "previous, new card") << 6 << ""
                                         << "cmdIndietro"
                                         << "1" << 1 << none;
        cardRow(l, "previous, lesson 1: nothing") << 6 << "1"
                                                  << "cmdIndietro"
                                                  << "1" << 0 << none;
        // From lesson 4 of 6, previous loads 3, next loads 5, and last loads 6.
        cardRow(l, "previous, lesson 4") << 6 << "4"
                                         << "cmdIndietro"
                                         << "3" << 3 << none;
        cardRow(l, "next, empty file") << 0 << ""
                                       << "cmdAvanti"
                                       << "" << 0 << kEmptyArchive;
        cardRow(l, "next, empty file empties position") << 0 << "2"
                                                        << "cmdAvanti"
                                                        << "" << 0 << kEmptyArchive;
        cardRow(l, "next, new card") << 6 << ""
                                     << "cmdAvanti"
                                     << "1" << 1 << none;
        cardRow(l, "next, lesson 4") << 6 << "4"
                                     << "cmdAvanti"
                                     << "5" << 5 << none;
        cardRow(l, "next, last lesson: nothing") << 6 << "6"
                                                 << "cmdAvanti"
                                                 << "6" << 0 << none;
        cardRow(l, "last, empty file") << 0 << ""
                                       << "cmdUltimo"
                                       << "" << 0 << kEmptyArchive;
        cardRow(l, "last, empty file keeps position") << 0 << "2"
                                                      << "cmdUltimo"
                                                      << "2" << 0 << kEmptyArchive;
        cardRow(l, "last, new card") << 6 << ""
                                     << "cmdUltimo"
                                     << "6" << 6 << none;
        cardRow(l, "last, lesson 4") << 6 << "4"
                                     << "cmdUltimo"
                                     << "6" << 6 << none;
        // The member rows check the same rules with three records, and with no archive at all for
        // the empty ones.
        const QString& m = kMember;
        cardRow(m, "empty: first") << 0 << ""
                                   << "cmdPrimo"
                                   << "" << 0 << kEmptyArchive;
        cardRow(m, "empty: previous") << 0 << ""
                                      << "cmdIndietro"
                                      << "" << 0 << kEmptyArchive;
        cardRow(m, "empty: next") << 0 << ""
                                  << "cmdAvanti"
                                  << "" << 0 << kEmptyArchive;
        cardRow(m, "empty: last") << 0 << ""
                                  << "cmdUltimo"
                                  << "" << 0 << kEmptyArchive;
        cardRow(m, "empty, stale 2: first keeps it") << 0 << "2"
                                                     << "cmdPrimo"
                                                     << "2" << 0 << kEmptyArchive;
        cardRow(m, "empty, stale 2: previous keeps it") << 0 << "2"
                                                        << "cmdIndietro"
                                                        << "2" << 0 << kEmptyArchive;
        cardRow(m, "empty, stale 2: next empties it") << 0 << "2"
                                                      << "cmdAvanti"
                                                      << "" << 0 << kEmptyArchive;
        cardRow(m, "empty, stale 2: last keeps it") << 0 << "2"
                                                    << "cmdUltimo"
                                                    << "2" << 0 << kEmptyArchive;
        cardRow(m, "new: first") << 3 << ""
                                 << "cmdPrimo"
                                 << "1" << 1 << none;
        cardRow(m, "new: previous") << 3 << ""
                                    << "cmdIndietro"
                                    << "1" << 1 << none;
        cardRow(m, "new: next") << 3 << ""
                                << "cmdAvanti"
                                << "1" << 1 << none;
        cardRow(m, "new: last") << 3 << ""
                                << "cmdUltimo"
                                << "3" << 3 << none;
        cardRow(m, "3: first") << 3 << "3"
                               << "cmdPrimo"
                               << "1" << 1 << none;
        cardRow(m, "1: previous does nothing") << 3 << "1"
                                               << "cmdIndietro"
                                               << "1" << 0 << none;
        cardRow(m, "3: previous") << 3 << "3"
                                  << "cmdIndietro"
                                  << "2" << 2 << none;
        cardRow(m, "2: next") << 3 << "2"
                              << "cmdAvanti"
                              << "3" << 3 << none;
        cardRow(m, "3: next does nothing") << 3 << "3"
                                           << "cmdAvanti"
                                           << "3" << 0 << none;
        cardRow(m, "1: last") << 3 << "1"
                              << "cmdUltimo"
                              << "3" << 3 << none;
    }
    void navigation()
    {
        QFETCH(int, records);
        QFETCH(QString, shown);
        QFETCH(QString, command);
        QFETCH(QString, position);
        QFETCH(int, loaded);
        QFETCH(QString, message);
        if (!openCard())
            return;
        c->writeRecords(records);
        MessageRecorder messages;
        // The unsaved typing is done before the stale position is set, so a command that loads
        // nothing must keep both of them.
        c->typeUnsaved();
        c->position()->setText(shown);
        this->command(command)->click();

        QCOMPARE(c->position()->text(), position);
        // An empty message column means no message at all. Otherwise there must be exactly one
        // information message with that text.
        if (message.isEmpty()) {
            QVERIFY(messages.shown.isEmpty());
        } else {
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.lastKind(), MessageKind::Information);
            QCOMPARE(messages.lastText(), message);
        }
        if (loaded == 0)
            c->checkUnsavedKept();
        else
            c->checkLoaded(loaded);
        // The test stops here after a failure, so that failure is the one reported rather than the
        // archive checks below.
        if (QTest::currentTestFailed())
            return;
        // Every command opened the archive, creating it when missing, and wrote nothing.
        QVERIFY(QFile::exists(c->archivePath()));
        // With three member records the archive must still be three records long. In the empty
        // cases it must exist and hold zero bytes.
        QCOMPARE(c->archiveSize(), qint64(records) * c->recordSize());
    }

    void requiredFields_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<int>("records");
        QTest::addColumn<QStringList>("empty");
        QTest::addColumn<QString>("blank");  // what the emptied fields hold
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("message");
        const QString start = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
        // A tab is a control character, so the lesson card must treat "  \t" as blank, just as it
        // treats spaces.
        const QString lessonBlank = QStringLiteral("  \t");
        const auto lesson = [&](const char* tag, const char* field, const char* what) {
            cardRow(kLesson, tag) << 0 << QStringList{QLatin1String(field)} << lessonBlank << QString::fromLatin1(field)
                                  << start + QString::fromUtf8(what);
        };
        lesson("type", "txtTipo", "il tipo di lezione.");
        lesson("date", "txtData", "la data della lezione.");
        lesson("instructor", "txtIstruttore", "il nome dell'istruttore.");
        const QString memberBlank = QStringLiteral("  ");
        // Member rows start from two saved records, so a refused save must leave the archive
        // exactly two records long.
        const auto member = [&](const char* tag, const QStringList& empty, const char* focus, const char* what) {
            cardRow(kMember, tag) << 2 << empty << memberBlank << QString::fromLatin1(focus) << start + QString::fromUtf8(what);
        };
        member("name", {QStringLiteral("txtTiratore")}, "txtTiratore", "cognome e nome dell'iscritto.");
        member("certificate", {QStringLiteral("txtStudio")}, "txtStudio", "la data di scadenza del certificato medico.");
        member("sport", {QStringLiteral("txtEnte")}, "txtEnte", "l'attività sportiva praticata.");
        member("mobile", {QStringLiteral("txtCel")}, "txtCel", "il numero di cellulare dell'iscritto.");
        member("card number", {QStringLiteral("txtTessera")}, "txtTessera", "il numero di tessera dell'iscritto.");
        member("fee", {QStringLiteral("txtQuota")}, "txtQuota", "la quota versata dall'iscritto.");
        member("release date", {QStringLiteral("txtInizioTes")}, "txtInizioTes", "la data di rilascio della tessera.");
        member("expiry date", {QStringLiteral("txtFineTes")}, "txtFineTes", "la data di scadenza della tessera.");
        // With both name and mobile blank, the warning and the focus go to the name. The fields
        // are checked in a fixed order and the first blank one is reported.
        member("name before mobile", {QStringLiteral("txtCel"), QStringLiteral("txtTiratore")}, "txtTiratore",
               "cognome e nome dell'iscritto.");
        // Likewise, sport is reported before the card's expiry date when both hold only blanks.
        member("blanks are empty", {QStringLiteral("txtFineTes"), QStringLiteral("txtEnte")}, "txtEnte",
               "l'attività sportiva praticata.");
    }
    void requiredFields()
    {
        QFETCH(int, records);
        QFETCH(QStringList, empty);
        QFETCH(QString, blank);
        QFETCH(QString, focus);
        QFETCH(QString, message);
        if (!openCard())
            return;
        c->writeRecords(records);
        MessageRecorder messages;
        c->fillValid();
        // The listed fields are overwritten after fillValid, so they are the only ones left blank.
        for (const QString& name : empty)
            c->child<QLineEdit>(name)->setText(blank);
        // The focus is moved away first, so the focus check can only pass if the warning puts the
        // focus back on the reported field.
        c->focusElsewhere();
        command(QStringLiteral("cmdSalva"))->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Warning);
        QCOMPARE(messages.lastText(), message);
        QCOMPARE(QApplication::focusWidget(), c->child(focus));
        // A refused save leaves the card as a new one, with no position.
        QCOMPARE(c->position()->text(), QString());
        QCOMPARE(c->archiveSize(), qint64(records) * c->recordSize());
        c->checkNothingElseWritten();
    }

    void duplicateNeedsASavedRecord_data()
    {
        QTest::addColumn<QString>("card");
        cardRow(kLesson, "unsaved lesson");
        cardRow(kMember, "unsaved member");
    }
    void duplicateNeedsASavedRecord()
    {
        // A card that has just opened has never been saved, so Duplica must refuse with
        // kNotYetSaved whatever is typed, and must keep the typing.
        if (!openCard())
            return;
        MessageRecorder messages;
        c->typeUnsaved();
        command(QStringLiteral("cmdDuplica"))->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Warning);
        QCOMPARE(messages.lastText(), kNotYetSaved);
        c->checkUnsavedKept();
    }

    void printCommandsLeaveTheCardAsItIs_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        cardRow(kLesson, "preview") << "cmdAnteprima"
                                    << "frmAnteprimaLezione";
        cardRow(kLesson, "print") << "cmdStampa"
                                  << "frmStampaLezione";
        cardRow(kMember, "preview") << "cmdAnteprima"
                                    << "frmAnteprimaTiratori";
        cardRow(kMember, "print") << "cmdStampa"
                                  << "frmStampaTiratori";
    }
    void printCommandsLeaveTheCardAsItIs()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        if (!openCard())
            return;
        MessageRecorder messages;
        OpenRecorder opened;
        QStringList dialogs;
        // Every modal dialog is noted by object name and rejected at once, so the row's window
        // must be the only dialog that opens.
        ModalAnswerer answer([&](QDialog* dialog) {
            dialogs.append(dialog->objectName());
            return int(QDialog::Rejected);
        });
        c->fillValid();
        // recordOnCard is taken before and after the command, and the two must be byte for byte
        // the same.
        const QByteArray before = c->recordOnCard();
        this->command(command)->click();
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(opened.opened.isEmpty());
        QCOMPARE(dialogs, QStringList{window});
        QCOMPARE(c->recordOnCard(), before);
        // Neither print command writes anything: the lesson file stays empty and the member
        // archive stays missing.
        c->checkArchiveAsOpened();
        QVERIFY(c->window()->isVisible());
    }

    void statusLineHints_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        // Adds one row per card for a control that both cards have, with the same hint on each.
        const auto both = [](const char* control, const char* hint) {
            for (const QString& card : {kLesson, kMember})
                cardRow(card, control) << QString::fromLatin1(control) << QString::fromUtf8(hint);
        };
        both("cmdNuovo", "Prepara la schermata per l'inserimento di una nuova scheda (Ctrl+N).");
        both("cmdDuplica", "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti (Ctrl+D).");
        both("cmdTrova", "Trova schede in archivio (Ctrl+F).");
        both("cmdAnteprima", "Visualizza l'anteprima di stampa della scheda (Ctrl+Shift+P).");
        both("cmdStampa", "Stampa la scheda (Ctrl+P).");
        both("cmdPrimo", "Visualizza la prima scheda in archivio (Ctrl+Home).");
        both("cmdIndietro", "Visualizza la scheda precedente in archivio (PgUp).");
        both("cmdAvanti", "Visualizza la scheda successiva in archivio (PgDown).");
        both("cmdUltimo", "Visualizza l'ultima scheda in archivio (Ctrl+End).");
        both("cmdGuida", "Visualizza la pagina della guida sensibile al contesto (F1).");
        both("cmdEsci", "Esci da questa schermata di lavoro (Esc).");
        const auto one = [](const QString& card, const char* control, const char* hint) {
            cardRow(card, control) << QString::fromLatin1(control) << QString::fromUtf8(hint);
        };
        // What only one card has, and Save, which the cards word differently.
        one(kLesson, "cmdSalva", "Salva la scheda corrente in archivio (Ctrl+S).");
        one(kLesson, "cmdExcel", "Esporta l'archivio in un file di Microsoft Excel (Ctrl+E).");
        one(kLesson, "cmdDaConfermare", "Visualizza il riepilogo delle lezioni da confermare (Ctrl+Shift+C).");
        one(kLesson, "btnData", "Inserisci la data odierna.");
        one(kLesson, "btnImpPartecipanti", "Importa i partecipanti dall'archivio degli iscritti (Ctrl+I).");
        one(kLesson, "chkConfermata", "Spunta questa casella per annotare che la lezione è confermata.");
        one(kMember, "cmdSalva", "Salva la scheda in archivio (Ctrl+S).");
        one(kMember, "cmdFile", "Allega file alla scheda (Ctrl+L).");
        one(kMember, "cmdScadCert", "Visualizza il riepilogo dei certificati medici scaduti (Ctrl+Shift+C).");
        one(kMember, "cmdScadute", "Visualizza il riepilogo delle tessere scadute (Ctrl+Shift+T).");
        one(kMember, "cmdEsporta", "Esporta l'archivio in un file di Microsoft Excel (Ctrl+E).");
        one(kMember, "btnCaricaFoto", "Carica una foto esistente.");
        one(kMember, "btnWebcam", "Cattura la foto con una webcam.");
        one(kMember, "btnSalvaFoto", "Salva la foto su disco.");
        one(kMember, "btnCancFoto", "Cancella la foto.");
        one(kMember, "btnZoomFoto", "Visualizza la foto nelle sue dimensioni reali.");
        one(kMember, "btnCodFisc", "Controlla il codice fiscale.");
        one(kMember, "btnIMC", "Calcola l'indice di massa corporea in base al peso e alla statura.");
        one(kMember, "btnEmail", "Invia una e-mail all'indirizzo indicato.");
    }
    void statusLineHints()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        if (!openCard())
            return;
        // The moves are sent straight to the controls.
        c->prepareForPointing();
        // The control is looked up by name on the card's window, and a row naming a control the
        // card lacks fails here.
        QWidget* target = c->child(control);
        QVERIFY(target);
        pointAt(target);
        QCOMPARE(c->statusLine()->text(), hint);
        checkStatusLineHolds(c->statusLine(), hint);
        // A command with keys shows the same words as its tooltip; a screen
        // reader says the hint without the keys.
        static const QRegularExpression keys(QStringLiteral(" \\([^)]+\\)\\.$"));
        const bool hasKeys = hint.contains(keys);
        QCOMPARE(target->toolTip(), hasKeys ? hint : QString());
        QCOMPARE(target->accessibleName(), QString(hint).replace(keys, QStringLiteral(".")));
        // The background checks below start from the hint, so after an earlier failure they would
        // fail for an unrelated reason.
        if (QTest::currentTestFailed())
            return;
        // Each background empties the line.
        for (const QString& background : c->backgrounds()) {
            QWidget* area = c->child(background);
            QVERIFY2(area, qPrintable(background));
            pointAt(area);
            QCOMPARE(c->statusLine()->text(), QString());
            // Pointing at the control again brings the hint back, so each background is seen
            // emptying a line that held something.
            pointAt(target);
        }
        // An edit field sets nothing: the line keeps what it shows, hint or none.
        pointAt(c->firstField());
        QCOMPARE(c->statusLine()->text(), hint);
        // Starting from an emptied line, the first field must leave it empty as well.
        pointAt(c->child(c->backgrounds().front()));
        pointAt(c->firstField());
        QCOMPARE(c->statusLine()->text(), QString());
    }

    void dateFieldsOpenThePickerWithTheirMode_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QDate>("picked");
        cardRow(kLesson, "date") << "txtData"
                                 << "corsi_data" << QDate(2025, 3, 7);
        cardRow(kMember, "certificate") << "txtStudio"
                                        << "tiratori_studio" << QDate(2026, 9, 30);
        cardRow(kMember, "card release") << "txtInizioTes"
                                         << "tiratori_iniziotes" << QDate(2026, 9, 30);
        cardRow(kMember, "card expiry") << "txtFineTes"
                                        << "tiratori_finetes" << QDate(2026, 9, 30);
    }
    void dateFieldsOpenThePickerWithTheirMode()
    {
        QFETCH(QString, field);
        QFETCH(QString, mode);
        QFETCH(QDate, picked);
        if (!openCard())
            return;
        auto* edit = c->child<QLineEdit>(field);
        QVERIFY(edit);
        QStringList modes;
        // Each dialog adds its mode label, or an empty entry when it is not the date picker, so an
        // unexpected dialog shows up in the list. The picker is answered by selecting the row's
        // date and pressing its import button, and its own result is returned.
        ModalAnswerer answer([&](QDialog* dialog) {
            auto* picker = dynamic_cast<TfrmCalendario*>(dialog);
            modes.append(picker ? ui<QLabel>(picker, "lblMemory")->text() : QString());
            if (!picker)
                return int(QDialog::Rejected);
            ui<QCalendarWidget>(picker, "calAppuntamenti")->setSelectedDate(picked);
            ui<QPushButton>(picker, "btnImportaData")->click();
            return picker->result();
        });
        // Any key but the erasing ones opens the picker; those empty the field.
        QVERIFY(edit->isReadOnly());
        edit->setFocus();
        // Ctrl or Shift alone is the start of a shortcut, not a key for the picker.
        QTest::keyClick(edit, Qt::Key_Control);
        QTest::keyClick(edit, Qt::Key_Shift);
        QCOMPARE(modes, QStringList());
        // A plain letter must open the picker once, in the field's mode, and the field must then
        // read the picked date as dateToText writes it.
        QTest::keyClick(edit, Qt::Key_X);
        QCOMPARE(modes, QStringList{mode});
        QCOMPARE(edit->text(), dateToText(picked));
        // Delete must empty the field without opening the picker again, so the count stays at 1.
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(modes.size(), 1);
    }

    // Each key does what a click on its command does, pressed where the
    // typing is: the command's window opens and the card stays as it was.
    void keysOpenTheirCommandsWindows_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("window");
        const auto both = [](const char* tag, const QKeySequence& keys, const char* lesson, const char* member) {
            cardRow(kLesson, tag) << keys << QString::fromLatin1(lesson);
            cardRow(kMember, tag) << keys << QString::fromLatin1(member);
        };
        // Ctrl+G opens a different statistics window on each card, and Ctrl+Shift+C likewise opens
        // a different list on each card.
        both("find", QKeySequence(Qt::CTRL | Qt::Key_F), "frmTrovaLezioni", "frmTrovaTiratori");
        both("print", QKeySequence(Qt::CTRL | Qt::Key_P), "frmStampaLezione", "frmStampaTiratori");
        both("preview", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), "frmAnteprimaLezione", "frmAnteprimaTiratori");
        both("export", QKeySequence(Qt::CTRL | Qt::Key_E), "frmExpCorso", "frmExpTiratori");
        both("help", QKeySequence(Qt::Key_F1), "frmGuida", "frmGuida");
        both("statistics", QKeySequence(Qt::CTRL | Qt::Key_G), "frmStatisticheCorso", "frmPresenzeIscritto");
        cardRow(kLesson, "import participants") << QKeySequence(Qt::CTRL | Qt::Key_I) << "frmTrovaTiratori";
        cardRow(kLesson, "lessons to confirm") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) << "frmDaConfermare";
        cardRow(kMember, "attachments") << QKeySequence(Qt::CTRL | Qt::Key_L) << "frmAllegaCartella";
        cardRow(kMember, "expired certificates") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) << "frmCertScaduti";
        cardRow(kMember, "expired cards") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T) << "frmTessereScadute";
    }
    void keysOpenTheirCommandsWindows()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, window);
        if (!openCard())
            return;
        MessageRecorder messages;
        OpenRecorder opened;
        QStringList dialogs;
        ModalAnswerer answer([&](QDialog* dialog) {
            dialogs.append(dialog->objectName());
            return int(QDialog::Rejected);
        });
        c->typeUnsaved();
        // The keys go to the first field while it holds unsaved text, where the user would be
        // typing. The dialog is rejected, so the text must survive.
        c->firstField()->setFocus();
        QTest::keySequence(c->firstField(), keys);
        QCOMPARE(dialogs, QStringList{window});
        c->checkUnsavedKept();
        QVERIFY(c->window()->isVisible());
    }

    // Save from the keyboard while a field is being edited: the field takes
    // its normal form first, as it does when Save is clicked.
    void saveKeyCommitsTheFieldBeingEdited_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        // A blank start time is refused by Save unless it first becomes "0:00".
        cardRow(kLesson, "start time") << "txtOraInizio"
                                       << "  ";
        // The member fee "12" is not in the form the card stores, so after Save the field must
        // read differently.
        cardRow(kMember, "fee") << "txtQuota"
                                << "12";
    }
    void saveKeyCommitsTheFieldBeingEdited()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        if (!openCard())
            return;
        MessageRecorder messages;
        c->fillValid();
        auto* edit = c->child<QLineEdit>(field);
        QVERIFY(edit);
        edit->setFocus();
        // Selecting everything makes the typing replace what fillValid put in the field.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        QTest::keySequence(edit, QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(messages.lastText(), kInserted);
        // The archive started empty for lessons and missing for members, so the saved record is
        // the first one. The position must read 1 and the archive must be exactly one record long.
        QCOMPARE(c->position()->text(), QStringLiteral("1"));
        QVERIFY2(edit->text() != typed, qPrintable(edit->text()));
        QCOMPARE(c->archiveSize(), qint64(c->recordSize()));
        QFile archive(c->archivePath());
        QVERIFY(archive.open(QIODevice::ReadOnly));
        // The field's final text, in Latin-1, must appear in the saved bytes, which shows that the
        // normal form was stored and not the typed one.
        QVERIFY2(archive.readAll().contains(edit->text().toLatin1()), qPrintable(edit->text()));
    }

    // The record keys step through the archive from a field, the
    // single-line fields giving up Ctrl+Home and Ctrl+End; the new-card and
    // duplicate keys work on what is shown; Escape leaves the card.
    void recordKeys_data()
    {
        QTest::addColumn<QString>("card");
        cardRow(kLesson, "lesson card");
        cardRow(kMember, "member card");
    }
    void recordKeys()
    {
        if (!openCard())
            return;
        c->writeRecords(3);
        MessageRecorder messages;
        // Each key goes to whichever widget holds the focus at the time, as it would from a
        // keyboard.
        const auto press = [](const QKeySequence& keys) { QTest::keySequence(QApplication::focusWidget(), keys); };
        c->firstField()->setFocus();
        // Over three records: Ctrl+End goes to 3, PgUp to 2, Ctrl+Home to 1 and PgDown to 2, with
        // no message along the way.
        press(QKeySequence(Qt::CTRL | Qt::Key_End));
        QCOMPARE(c->position()->text(), QStringLiteral("3"));
        c->checkLoaded(3);
        press(QKeySequence(Qt::Key_PageUp));
        QCOMPARE(c->position()->text(), QStringLiteral("2"));
        c->checkLoaded(2);
        press(QKeySequence(Qt::CTRL | Qt::Key_Home));
        QCOMPARE(c->position()->text(), QStringLiteral("1"));
        c->checkLoaded(1);
        press(QKeySequence(Qt::Key_PageDown));
        QCOMPARE(c->position()->text(), QStringLiteral("2"));
        c->checkLoaded(2);
        QVERIFY(messages.shown.isEmpty());

        // Duplicating record 2 gives a new unsaved card, so the position empties.
        press(QKeySequence(Qt::CTRL | Qt::Key_D));
        QCOMPARE(messages.lastText(), kDuplicated);
        QCOMPARE(c->position()->text(), QString());
        // A position is put back so that Ctrl+N can be seen emptying it, along with the first
        // field.
        c->position()->setText(QStringLiteral("2"));
        press(QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(c->position()->text(), QString());
        QCOMPARE(qobject_cast<QLineEdit*>(c->firstField())->text(), QString());

        press(QKeySequence(Qt::Key_Escape));
        QVERIFY(!c->window()->isVisible());
        QVERIFY(frmAvvio()->isVisible());
        // No key wrote anything: the archive still holds exactly the three records written at the
        // start.
        QCOMPARE(c->archiveSize(), qint64(3) * c->recordSize());
    }

    // A command that is not there for the user has no keys either: hidden
    // or disabled, its keys do nothing; shown and enabled again, they work.
    void keysOfAnUnavailableCommandDoNothing_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("hidden");
        // Each card gets one row that hides Find and one row that disables Save.
        for (const QString& card : {kLesson, kMember}) {
            cardRow(card, "find hidden") << "cmdTrova" << QKeySequence(Qt::CTRL | Qt::Key_F) << true;
            cardRow(card, "save disabled") << "cmdSalva" << QKeySequence(Qt::CTRL | Qt::Key_S) << false;
        }
    }
    void keysOfAnUnavailableCommandDoNothing()
    {
        QFETCH(QString, command);
        QFETCH(QKeySequence, keys);
        QFETCH(bool, hidden);
        if (!openCard())
            return;
        MessageRecorder messages;
        int dialogs = 0;
        ModalAnswerer answer([&](QDialog*) {
            ++dialogs;
            return int(QDialog::Rejected);
        });
        // The card is filled with a valid record, so an enabled Save would write and show a
        // message.
        c->fillValid();
        QAbstractButton* button = this->command(command);
        if (hidden)
            button->hide();
        else
            button->setEnabled(false);
        c->firstField()->setFocus();
        QTest::keySequence(c->firstField(), keys);
        // No dialog, no message and an archive still as opened together show that the keys did
        // nothing.
        QCOMPARE(dialogs, 0);
        QVERIFY(messages.shown.isEmpty());
        c->checkArchiveAsOpened();
        // Both calls are made whatever the row changed, so either row ends with the command
        // visible and enabled.
        button->show();
        button->setEnabled(true);
        QTest::keySequence(c->firstField(), keys);
        // Find answers with one dialog and Save with one message, so exactly one of the two must
        // have happened.
        QCOMPARE(dialogs + messages.shown.size(), 1);
    }

    // Tab reaches every command, Enter or Space presses the one that has the
    // focus, and a click presses a command without taking the focus.
    void commandsFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("card");
        cardRow(kLesson, "lesson card");
        cardRow(kMember, "member card");
    }
    void commandsFromTheKeyboard()
    {
        if (!openCard())
            return;
        // Tab stops at every command, and moves on from it (a date field
        // would open its picker on Tab: the walk goes from command to command).
        QStringList unreachable;
        // A command counts as unreachable when its focus policy is anything other than exactly
        // Qt::TabFocus. A StrongFocus command would also take the focus on a click, which the last
        // part of this test rules out.
        for (QAbstractButton* button : c->window()->findChildren<QAbstractButton*>()) {
            if (button->objectName().startsWith(QLatin1String("cmd")) && button->isVisibleTo(c->window())
                && button->focusPolicy() != Qt::TabFocus)
                unreachable.append(button->objectName());
        }
        QCOMPARE(unreachable, QStringList());
        QAbstractButton* first = command(QStringLiteral("cmdNuovo"));
        // Tab from Nuovo must move the focus away and Backtab must bring it back, so Tab both
        // stops at the command and leaves it.
        first->setFocus(Qt::TabFocusReason);
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != first);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), first);

        QStringList dialogs;
        ModalAnswerer answer([&](QDialog* dialog) {
            dialogs.append(dialog->objectName());
            return int(QDialog::Rejected);
        });
        QAbstractButton* find = command(QStringLiteral("cmdTrova"));
        find->setFocus(Qt::TabFocusReason);
        // Return and Space on the focused Find must each open the find dialog once.
        QTest::keyClick(find, Qt::Key_Return);
        QTest::keyClick(find, Qt::Key_Space);
        QCOMPARE(dialogs.size(), 2);

        c->firstField()->setFocus();
        // A click with the first field focused must open the dialog a third time and leave the
        // focus in the field.
        QTest::mouseClick(find, Qt::LeftButton);
        QCOMPARE(dialogs.size(), 3);
        QCOMPARE(QApplication::focusWidget(), c->firstField());
    }

    void hiddenFocusButtonTrimsTheFirstField_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("trimmed");
        // The tab at the end of "  Yoga \t" is a blank too, so it must go along with the spaces.
        cardRow(kLesson, "type") << "  Yoga \t"
                                 << "Yoga";
        cardRow(kMember, "name") << "  Verdi Luca "
                                 << "Verdi Luca";
    }
    void hiddenFocusButtonTrimsTheFirstField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, trimmed);
        if (!openCard())
            return;
        auto* field = qobject_cast<QLineEdit*>(c->firstField());
        QVERIFY(field);
        auto* button = c->child<QAbstractButton>(QStringLiteral("btnFocus"));
        QVERIFY(button);
        field->setText(typed);
        // Clicking the hidden button must trim the blanks from both ends of the first field.
        button->click();
        QCOMPARE(field->text(), trimmed);
        // Out of the mouse's reach and of the Tab order.
        QEXPECT_FAIL("iscritto: name", "the member card's focus button still takes a click and the focus", Continue);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        auto* panel = c->child(QStringLiteral("panContainer"));
        QVERIFY(panel);
        QEXPECT_FAIL("iscritto: name", "the member card's focus button still lies under the mouse", Continue);
        // The widget found at the button's centre must be some other widget, so a click there
        // could not reach the button.
        QVERIFY(panel->childAt(button->geometry().center()) != button);
    }
};

QTEST_MAIN(TestRecordCards)
#include "tst_record_cards.moc"
