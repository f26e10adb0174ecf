/*
 * Tests the help, information and maker windows reached from the program's screens and export
 * dialogs. Each test slot gets a fresh WindowSetFixture, built in init and dropped in cleanup.
 * Modal dialogs are answered by a ModalAnswerer, held either in HelpWindows or in a local lambda,
 * which records what each dialog showed while it is up and then returns its result. OpenRecorder
 * and MessageRecorder collect what the links asked to open and any messages shown, so checks
 * compare recorded lists. Each data-driven test pairs a _data slot that fills rows with a test
 * slot that fetches them by column name.
 */
#include "app/Avvio.h"
#include "app/WindowSet.h"
#include "courses/ApriCatalogo.h"
#include "courses/CreaCatalogo.h"
#include "export/ExpCorso.h"
#include "export/ExpTiratori.h"
#include "lessons/Corsi.h"
#include "members/Tiratori.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Links.h"
#include "shell/Splash.h"
#include "support/TestSeams.h"
#include "support/WindowControls.h"
#include "support/WindowSetFixture.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {
// A screen of the window set, or an export dialog opened over its card.
QWidget* windowNamed(const QString& name, std::unique_ptr<QDialog>& dialog)
{
    // The export rows are not screens of the window set, so a dialog is built here over the card
    // it exports from. The caller's unique_ptr owns it, so it lives until the test ends.
    if (name == QLatin1String("frmExpCorso")) {
        dialog = std::make_unique<TfrmExpCorso>(frmCorsi());
        return dialog.get();
    }
    if (name == QLatin1String("frmExpTiratori")) {
        dialog = std::make_unique<TfrmExpTiratori>(frmTiratori());
        return dialog.get();
    }
    if (name == QLatin1String("frmAvvio"))
        return frmAvvio();
    if (name == QLatin1String("frmTiratori"))
        return frmTiratori();
    if (name == QLatin1String("frmCorsi"))
        return frmCorsi();
    if (name == QLatin1String("frmCreaCatalogo"))
        return frmCreaCatalogo();
    // Any name not matched above falls through to the course list, so a misspelt screen name
    // silently tests that window.
    return frmApriCatalogo();
}

// The colour a link's text is drawn in, as the style sheet leaves it.
QColor textColour(QAbstractButton* link)
{
    // The style sheet is applied when the widget is polished. Without this call the palette could
    // still hold a colour the sheet has not yet set.
    link->ensurePolished();
    return link->palette().color(QPalette::ButtonText);
}

// What one help command showed.
struct ShownPage {
    // The dialog's objectName, which the tests expect to be "frmGuida".
    QString window;
    // The dialog's parent while it is shown, compared with the window whose command was clicked.
    QWidget* owner = nullptr;
    QString title;
    // The help text split at blank lines, so the row counts are paragraph counts; a text with no
    // blank line gives a single entry.
    QStringList paragraphs;
};

// Answers every modal dialog with `operate` after recording the help pages.
struct HelpWindows {
    QList<ShownPage> shown;
    // A QPointer becomes null once its dialog is destroyed, which lets tests check that a help
    // window is gone after it returns.
    QList<QPointer<QDialog>> dialogs;
    // Runs after the page is recorded. Left empty, the dialog's current result is returned
    // untouched.
    std::function<void(QDialog*)> operate;
    // Declared last, so it is built after the lists and operate its lambda uses, and destroyed
    // before them.
    ModalAnswerer answer{[this](QDialog* dialog) {
        dialogs.append(dialog);
        if (auto* help = dynamic_cast<TfrmGuida*>(dialog)) {
            // The page is read before operate runs, so a test that closes the window in operate
            // still gets its text recorded.
            shown.append({help->objectName(), help->parentWidget(), ui<QLabel>(help, "lblTitolo")->text(),
                          ui<QPlainTextEdit>(help, "txtGuida")->toPlainText().split(QStringLiteral("\n\n"))});
        }
        if (operate)
            operate(dialog);
        return dialog->result();
    }};
};
}

class TestHelpWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSetFixture> m_program;

private Q_SLOTS:
    // QtTest runs init before each test slot and cleanup after it, so no window state leaks
    // between tests or rows.
    void init() { m_program = std::make_unique<WindowSetFixture>(); }
    void cleanup() { m_program.reset(); }

    void helpCommandsShowTheirPage_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // Each row gives the screen, its help button, the expected title, the paragraph count and
        // the openings of the first and last paragraphs. Course creation and course list share one
        // page.
        QTest::newRow("launcher") << "frmAvvio"
                                  << "imgGuida"
                                  << "Uno sguardo a Zefirano" << 42
                                  << "Zefirano è un software rivolto a centri fitness"
                                  << "Zefirano è quindi lo strumento ideale";
        QTest::newRow("member card") << "frmTiratori"
                                     << "cmdGuida"
                                     << "App Archivio Iscritti" << 14
                                     << "L'app Archivio Iscritti è uno schedario"
                                     << "Il pulsante con l'icona del grafico mostra le presenze dell'iscritto";
        QTest::newRow("lesson card") << "frmCorsi"
                                     << "cmdGuida"
                                     << "App Prenotazione Lezioni" << 13
                                     << "L'app Prenotazione Lezioni va utilizzata come un'agenda"
                                     << "Il pulsante con l'icona del grafico apre le statistiche delle presenze al corso";
        QTest::newRow("course creation") << "frmCreaCatalogo"
                                         << "imgGuida"
                                         << "Creazione e apertura archivi" << 8
                                         << "La schermata di partenza del software dà accesso"
                                         << "Anche la schermata di partenza e l'elenco dei corsi si usano dalla tastiera";
        QTest::newRow("course list") << "frmApriCatalogo"
                                     << "imgGuida"
                                     << "Creazione e apertura archivi" << 8
                                     << "La schermata di partenza del software dà accesso"
                                     << "Anche la schermata di partenza e l'elenco dei corsi si usano dalla tastiera";
        QTest::newRow("lesson export") << "frmExpCorso"
                                       << "cmdGuida"
                                       << "Esportazione archivio lezioni in Microsoft Excel" << 3
                                       << "Il pulsante Esporta archivio consente di esportare l'archivio delle lezioni"
                                       << "A questo punto è sufficiente salvare il file";
        QTest::newRow("member export") << "frmExpTiratori"
                                       << "cmdGuida"
                                       << "Esportazione archivio iscritti in Microsoft Excel" << 3
                                       << "Il pulsante Esporta archivio consente di esportare tutti gli iscritti"
                                       << "A questo punto è sufficiente salvare il file";
    }
    void helpCommandsShowTheirPage()
    {
        QFETCH(QString, screen);
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(int, paragraphs);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // Owns the export dialog when windowNamed builds one; it stays empty for the program's own
        // screens.
        std::unique_ptr<QDialog> dialog;
        QWidget* window = windowNamed(screen, dialog);
        // Created before the click, so its answerer is in place when the help dialog runs modally.
        HelpWindows help;
        // The answer runs inside this click, so help.shown is already filled when the click
        // returns.
        window->findChild<QAbstractButton*>(command)->click();
        QCOMPARE(help.shown.size(), 1);
        const ShownPage page = help.shown.first();
        QCOMPARE(page.window, QStringLiteral("frmGuida"));
        QCOMPARE(page.owner, window);
        QCOMPARE(page.title, title);
        QCOMPARE(page.paragraphs.size(), paragraphs);
        QVERIFY2(page.paragraphs.first().startsWith(first), qPrintable(page.paragraphs.first()));
        QVERIFY2(page.paragraphs.last().startsWith(last), qPrintable(page.paragraphs.last()));
        // The help dialog was destroyed once it returned, not merely hidden.
        QVERIFY(help.dialogs.first().isNull());
    }

    void twoHelpWindowsOneAfterTheOther()
    {
        TfrmTiratori* card = frmTiratori();
        // The card must be open for its help button to be used as in the program.
        QVERIFY(WindowSetFixture::open(card));
        ui<QLineEdit>(card, "txtTiratore")->setText(QStringLiteral("Rossi Mario"));
        HelpWindows help;
        QList<bool> earlierGone;
        help.operate = [&](QDialog* dialog) {
            // For each answer, records whether the previous help dialog is already gone. The first
            // answer has no previous dialog and counts as true; the second checks dialogs.at(0).
            earlierGone.append(help.dialogs.size() < 2 || help.dialogs.at(help.dialogs.size() - 2).isNull());
            ui<QPushButton>(dialog, "btnChiudi")->click();
        };
        ui<QToolButton>(card, "cmdGuida")->click();
        ui<QToolButton>(card, "cmdGuida")->click();
        QCOMPARE(help.shown.size(), 2);
        QCOMPARE(earlierGone, (QList<bool>{true, true}));
        QVERIFY(help.dialogs.at(1).isNull());
        QCOMPARE(help.shown.at(1).title, help.shown.at(0).title);
        QCOMPARE(help.shown.at(1).paragraphs, help.shown.at(0).paragraphs);
        // After both help windows, only the card is left visible and its typed name is untouched.
        QCOMPARE(visibleWindows(), QList<QWidget*>{card});
        QCOMPARE(ui<QLineEdit>(card, "txtTiratore")->text(), QStringLiteral("Rossi Mario"));
    }

    void helpWindowAsDrawn()
    {
        TfrmGuida help(frmAvvio());
        // The leading blank belongs to the caption and is compared exactly.
        QCOMPARE(help.windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
        QCOMPARE(help.size(), QSize(670, 572));
        QCOMPARE(ui<QWidget>(help, "panContainer")->size(), QSize(642, 540));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(help.minimumSize(), help.maximumSize());
        // With no close button in the title bar, btnChiudi is the way to leave the window.
        QVERIFY(!help.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(ui<QPlainTextEdit>(help, "txtGuida")->isReadOnly());
        QCOMPARE(ui<QPlainTextEdit>(help, "txtGuida")->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(ui<QToolButton>(help, "lnkWeb")->text(), QStringLiteral("Visualizza guida in formato PDF"));
        QCOMPARE(textColour(ui<QToolButton>(help, "lnkWeb")), kLinkColour);
    }

    // The overview is far longer than the box: it scrolls, from its top.
    void aLongPageOpensAtItsTop()
    {
        HelpWindows help;
        int maximum = -1;
        int value = -1;
        help.operate = [&](QDialog* dialog) {
            auto* window = dynamic_cast<TfrmGuida*>(dialog);
            // The scroll bar gets its range only once the text is laid out in a shown window. If
            // exposure times out, maximum stays -1 and the check below fails.
            window->show();
            if (!QTest::qWaitForWindowExposed(window))
                return;
            maximum = ui<QPlainTextEdit>(window, "txtGuida")->verticalScrollBar()->maximum();
            value = ui<QPlainTextEdit>(window, "txtGuida")->verticalScrollBar()->value();
            ui<QPushButton>(window, "btnChiudi")->click();
        };
        ui<QToolButton>(frmAvvio(), "imgGuida")->click();
        // A positive maximum proves the text is longer than the box; a value of 0 proves it opens
        // at the top.
        QVERIFY(maximum > 0);
        QCOMPARE(value, 0);
    }

    void manualLink_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("manualPresent");
        QTest::newRow("text") << "lnkWeb" << true;
        QTest::newRow("icon") << "imgPDF" << true;
        // In the "no manual" row no Guida.pdf is written, so the click must open nothing and show
        // no message.
        QTest::newRow("no manual") << "lnkWeb" << false;
    }
    void manualLink()
    {
        QFETCH(QString, part);
        QFETCH(bool, manualPresent);
        // A folder with blanks in its name: the quotes keep the path whole.
        const QString folder = m_program->folder.path(QStringLiteral("Programma Palestra"));
        QVERIFY(QDir().mkpath(folder));
        // Points the program at the folder with a blank in its name, where the manual is looked
        // for.
        setProgramFolder(folder);
        const QString manual = QDir(folder).filePath(QStringLiteral("Guida.pdf"));
        if (manualPresent) {
            // An empty file is enough, since only its presence is under test.
            QFile file(manual);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        OpenRecorder opened;
        MessageRecorder messages;
        TfrmGuida help(frmAvvio());
        help.findChild<QAbstractButton*>(part)->click();
        // The expected target is the native path inside double quotes, or nothing at all when the
        // manual is missing.
        const QStringList expected = manualPresent
            ? QStringList{QLatin1Char('"') + QDir::toNativeSeparators(manual) + QLatin1Char('"')}
            : QStringList();
        QCOMPARE(opened.opened, expected);
        // No message appears even when the manual is absent.
        QVERIFY(messages.shown.isEmpty());
    }

    void aboutWindows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("iconPart");
        QTest::addColumn<QString>("opens");
        QTest::newRow("information") << "imgInfo"
                                     << "frmInfo"
                                     << " Informazioni su Zefirano" << QSize(473, 579)
                                     << "imgEmail" << QStringLiteral("\"mailto:") + kMakerEmail + QLatin1Char('"');
        QTest::newRow("maker") << "imgCrediti"
                               << "frmSplash"
                               << " Zefirano - © Zefirano Software, tutti i diritti riservati"
                               << QSize(661, 467) << "imgWeb" << kMakerSite;
    }
    void aboutWindows()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(QString, iconPart);
        QFETCH(QString, opens);
        OpenRecorder opened;
        QList<QWidget*> owners;
        QStringList names;
        int closedBy = -1;
        ModalAnswerer answer([&](QDialog* dialog) {
            owners.append(dialog->parentWidget());
            names.append(dialog->objectName());
            // QCOMPARE returns from the enclosing function on failure. Wrapping the checks in this
            // lambda makes a failure leave only the lambda, not the answerer, which must return an
            // int.
            [&] {
                QCOMPARE(dialog->windowTitle(), caption);
                QCOMPARE(dialog->size(), size);
                QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
            }();
            // The text link and the icon each open the same target once, which is why opened must
            // hold it twice. btnChiudi then closes the dialog.
            dialog->findChild<QAbstractButton*>(QStringLiteral("lnkWeb"))->click();
            dialog->findChild<QAbstractButton*>(iconPart)->click();
            dialog->findChild<QAbstractButton*>(QStringLiteral("btnChiudi"))->click();
            closedBy = dialog->result();
            return dialog->result();
        });
        frmAvvio()->findChild<QAbstractButton*>(command)->click();
        QCOMPARE(names, QStringList{window});
        QCOMPARE(owners, QList<QWidget*>{frmAvvio()});
        QCOMPARE(opened.opened, (QStringList{opens, opens}));
        // Closing with btnChiudi accepts the dialog rather than rejecting it.
        QCOMPARE(closedBy, int(QDialog::Accepted));
    }

    // Holding the mouse button on the text or on its icon turns the text
    // orange; letting go turns it dark blue again and opens the target.
    void linksTurnOrangeWhilePressed_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("part");
        QTest::newRow("help text") << "frmGuida"
                                   << "lnkWeb";
        QTest::newRow("help icon") << "frmGuida"
                                   << "imgPDF";
        QTest::newRow("information text") << "frmInfo"
                                          << "lnkWeb";
        QTest::newRow("information icon") << "frmInfo"
                                          << "imgEmail";
        QTest::newRow("maker text") << "frmSplash"
                                    << "lnkWeb";
        QTest::newRow("maker icon") << "frmSplash"
                                    << "imgWeb";
    }
    void linksTurnOrangeWhilePressed()
    {
        QFETCH(QString, window);
        QFETCH(QString, part);
        // A manual is written in the fixture folder so the help window's links have a file to
        // open.
        QFile manual(m_program->folder.path(QStringLiteral("Guida.pdf")));
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.close();
        std::unique_ptr<QDialog> dialog;
        if (window == QLatin1String("frmGuida"))
            dialog = std::make_unique<TfrmGuida>(frmAvvio());
        else if (window == QLatin1String("frmInfo"))
            dialog = std::make_unique<TfrmInfo>(frmAvvio());
        else
            dialog = std::make_unique<TfrmSplash>(frmAvvio());
        dialog->show();
        // Mouse events from QTest need a shown, exposed window.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* text = dialog->findChild<QAbstractButton*>(QStringLiteral("lnkWeb"));
        auto* pressed = dialog->findChild<QAbstractButton*>(part);
        OpenRecorder opened;
        // The text link's colour is checked even when the icon is the part pressed, because both
        // parts drive the text's colour.
        QCOMPARE(textColour(text), kLinkColour);
        QTest::mousePress(pressed, Qt::LeftButton);
        QCOMPARE(textColour(text), kLinkPressedColour);
        // Pressing alone opens nothing; the target opens only on release.
        QVERIFY(opened.opened.isEmpty());
        QTest::mouseRelease(pressed, Qt::LeftButton);
        QCOMPARE(textColour(text), kLinkColour);
        QCOMPARE(opened.opened.size(), 1);
        // Dragged off before letting go: the text turns back, nothing opens.
        QTest::mousePress(pressed, Qt::LeftButton);
        // Moving outside the button drops its pressed state, so the colour returns before release,
        // and a release outside gives no click.
        QTest::mouseMove(pressed, QPoint(-20, -20));
        QCOMPARE(textColour(text), kLinkColour);
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(textColour(text), kLinkColour);
        QCOMPARE(opened.opened.size(), 1);
    }
};

QTEST_MAIN(TestHelpWindows)
#include "tst_help_windows.moc"
