#pragma once

// A card's print and preview commands, worked as a user does: which window a
// command opens, how it looks, and the preview that "Mostra anteprima" shows.

#include "support/PdfText.h"
#include "support/TestSeams.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QtTest>

// What sets one card's print apart from another's: the names of its windows
// and document, and the warning a failed print shows.
struct CardPrintNames {
    QString previewWindow;  // opened by "cmdAnteprima"
    QString printWindow;    // opened by "cmdStampa"
    QString printAction;    // the print window's btnStampa
    QSize windowSize;       // both windows'
    QString document;       // the name the printer is given
    QString printFailed;    // the warning of a failed print
};

// How far a printed word may stray from where its object puts it, in mm.
constexpr double kPrintSlack = 0.3;

inline bool inside(const QRectF& word, const QRectF& area)
{
    return area.adjusted(-kPrintSlack, -kPrintSlack, kPrintSlack, kPrintSlack).contains(word);
}

// A word and its box, for a failure message.
inline QString describe(const PdfWord* word)
{
    if (!word)
        return QStringLiteral("not printed");
    const QRectF& b = word->box;
    return QStringLiteral("%1 at %2,%3 - %4,%5").arg(word->text).arg(b.left()).arg(b.top()).arg(b.right()).arg(b.bottom());
}

// What a command's window showed before "Annulla" closed it.
struct OpenedCardWindow {
    QString name;
    QString title;
    QSize size;
    QString action;         // the text of btnStampa
    QPoint offsetFromCard;  // its centre against the card's
    bool closedByAnnulla = false;
    bool leftBehind = true;  // a window of that name still exists afterwards
};

inline OpenedCardWindow openCardWindow(QWidget* card, const QString& command)
{
    OpenedCardWindow seen;
    ModalAnswerer operate([&](QDialog* dialog) {
        seen.name = dialog->objectName();
        seen.title = dialog->windowTitle();
        dialog->show();
        seen.size = dialog->size();
        seen.action = dialog->findChild<QPushButton*>(QStringLiteral("btnStampa"))->text();
        seen.offsetFromCard = dialog->frameGeometry().center() - card->frameGeometry().center();
        dialog->findChild<QPushButton*>(QStringLiteral("btnAnnulla"))->click();
        seen.closedByAnnulla = !dialog->isVisible();
        dialog->close();
        return dialog->result();
    });
    card->findChild<QAbstractButton*>(command)->click();
    seen.leftBehind = false;
    for (QWidget* top : QApplication::topLevelWidgets())
        seen.leftBehind = seen.leftBehind || top->objectName() == seen.name;
    return seen;
}

// The rows of checkCardWindowRow(): "cmdAnteprima" and "cmdStampa" with the
// window each opens, its caption and its btnStampa.
inline void addCardWindowRows(const CardPrintNames& card)
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("action");
    QTest::newRow("preview") << "cmdAnteprima" << card.previewWindow << " Anteprima di stampa"
                             << "Mostra anteprima";
    QTest::newRow("print") << "cmdStampa" << card.printWindow << " Stampa documento" << card.printAction;
}

// Checks the window `command` opens: its name, caption, size and action, over
// the card's centre, closed by "Annulla" and freed afterwards (each use
// builds its own window).
inline void checkCardWindow(QWidget* card, const QString& command, const QString& name, const QString& caption,
                            const QSize& size, const QString& action)
{
    const OpenedCardWindow seen = openCardWindow(card, command);
    QCOMPARE(seen.name, name);
    QCOMPARE(seen.title, caption);
    QCOMPARE(seen.size, size);
    QCOMPARE(seen.action, action);
    QVERIFY2(seen.offsetFromCard.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(seen.offsetFromCard.x()).arg(seen.offsetFromCard.y())));
    QVERIFY(seen.closedByAnnulla);
    QVERIFY(!seen.leftBehind);
}

// "cmdStampa", then "Stampa" in the window it opens; whether that window
// closed afterwards.
inline bool printThroughCardWindow(QWidget* card)
{
    bool closed = false;
    ModalAnswerer operate([&](QDialog* dialog) {
        auto* stampa = dialog->findChild<QPushButton*>(QStringLiteral("btnStampa"));
        if (!stampa)
            return 0;
        dialog->show();
        stampa->click();
        closed = !dialog->isVisible();
        return dialog->result();
    });
    card->findChild<QAbstractButton*>(QStringLiteral("cmdStampa"))->click();
    return closed;
}

// One row of addCardWindowRows().
inline void checkCardWindowRow(QWidget* card, const CardPrintNames& names)
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, action);
    checkCardWindow(card, command, name, caption, names.windowSize, action);
}

// Prints the card through its print window, as the user does, into `pdf`,
// and reads the printed pages back.
inline QList<PdfPage> printCard(QWidget* card, const QString& pdf)
{
    PrintAnswer printer(pdf);
    printThroughCardWindow(card);
    return readPdfPages(pdf);
}

// What the card's print shows: nothing, or the one warning `warning`.
inline QList<QPair<MessageKind, QString>> expectedWarning(const QString& warning)
{
    if (warning.isEmpty())
        return {};
    return {{MessageKind::Warning, warning}};
}

// The rows of checkPrintEnds(): the print dialog cancelled, and a printer
// that fails.
inline void addPrintEndingRows(const CardPrintNames& card)
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("warning");
    QTest::newRow("print dialog cancelled") << ""
                                            << "";
    QTest::newRow("printer fails") << "/nonexistent-dir/scheda.pdf" << card.printFailed;
}

// A print that ends without a page still names the card's document to the
// printer, shows the row's warning or nothing, and leaves the card open.
inline void checkPrintEnds(QWidget* card, const CardPrintNames& names)
{
    QFETCH(QString, answer);
    QFETCH(QString, warning);
    MessageRecorder messages;
    PrintAnswer printer(answer);
    QVERIFY(printThroughCardWindow(card));
    QCOMPARE(printer.documents, QStringList{names.document});
    QCOMPARE(messages.shown, expectedWarning(warning));
    QVERIFY(card->isVisible());
}

// The dialogs "cmdAnteprima" then "Mostra anteprima" open, in order, named by
// objectName or, for the engine's own preview, by class.
struct PreviewRun {
    QStringList shown;
    bool previewVisible = false;
    bool windowClosed = false;
};

inline PreviewRun runCardPreview(QWidget* card, const QString& windowName)
{
    PreviewRun run;
    ModalAnswerer operate([&](QDialog* dialog) {
        if (dialog->objectName() == windowName) {
            run.shown.append(windowName);
            dialog->show();
            dialog->findChild<QPushButton*>(QStringLiteral("btnStampa"))->click();
            run.windowClosed = !dialog->isVisible();
        } else {
            // The engine's preview: it shows, and is closed by the user.
            run.shown.append(QLatin1String(dialog->metaObject()->className()));
            dialog->show();
            run.previewVisible = dialog->isVisible();
            dialog->close();
        }
        return dialog->result();
    });
    card->findChild<QAbstractButton*>(QStringLiteral("cmdAnteprima"))->click();
    return run;
}

// "Mostra anteprima" shows the engine's preview and closes the card's
// window, printing nothing and showing no message.
inline void checkPreviewShown(QWidget* card, const CardPrintNames& names, const QString& pdf)
{
    MessageRecorder messages;
    PrintAnswer printer(pdf);
    const PreviewRun run = runCardPreview(card, names.previewWindow);
    QCOMPARE(run.shown.size(), 2);
    QCOMPARE(run.shown.first(), names.previewWindow);
    QVERIFY(run.previewVisible);
    QVERIFY(run.windowClosed);
    QVERIFY(printer.documents.isEmpty());
    QVERIFY(messages.shown.isEmpty());
}

// "cmdAnteprima", "Mostra anteprima" in the window it opens, then the engine
// preview's own "Stampa"; whether the preview was still open after it.
inline bool printFromCardPreview(QWidget* card, const QString& windowName)
{
    bool previewStayed = false;
    ModalAnswerer operate([&](QDialog* dialog) {
        dialog->show();
        if (dialog->objectName() == windowName) {
            dialog->findChild<QPushButton*>(QStringLiteral("btnStampa"))->click();
        } else {
            if (QAction* print = dialog->findChild<QAction*>(QStringLiteral("actStampa")))
                print->trigger();
            previewStayed = dialog->isVisible();
            dialog->close();
        }
        return dialog->result();
    });
    card->findChild<QAbstractButton*>(QStringLiteral("cmdAnteprima"))->click();
    return previewStayed;
}

// The engine preview's own "Stampa" that fails shows the card's print
// warning, and leaves the preview and the program running.
inline void checkPrintFromPreviewFailure(QWidget* card, const QString& previewName, const QString& warning)
{
    MessageRecorder messages;
    PrintAnswer printer(QStringLiteral("/nonexistent-dir/scheda.pdf"));
    QVERIFY(printFromCardPreview(card, previewName));
    QCOMPARE(printer.documents.size(), 1);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.lastKind(), MessageKind::Warning);
    QCOMPARE(messages.lastText(), warning);
}

// The copies chosen in the print dialog, from the card's print window and
// from its preview: as many pages as copies, each the same card.
inline void checkCopiesPrinted(QWidget* card, const QString& previewName, const QString& pdf)
{
    for (const int copies : {2, 3}) {
        QFile::remove(pdf);
        {
            PrintAnswer printer(pdf, PageSelection{{}, copies, true});
            if (copies == 2)
                printThroughCardWindow(card);
            else
                QVERIFY(printFromCardPreview(card, previewName));
        }
        const QList<PdfPage> pages = readPdfPages(pdf);
        QCOMPARE(pages.size(), copies);
        for (const PdfPage& page : pages)
            QCOMPARE(page.text(), pages.first().text());
    }
}
