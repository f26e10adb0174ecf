/*
 * Checks the built-in help pages: their titles, the opening words of every paragraph, the texts
 * fixed whole, how the overview reuses three other pages, the shape of each paragraph, and two
 * text helpers, one turning source text into a paragraph and one joining paragraphs into page
 * text. Openings are compared with startsWith, so the bodies of paragraphs may change while their
 * count and order stay fixed. The overview is built from one opening paragraph and six closing
 * ones of its own around the paragraphs of the Members, Courses and Lessons pages. Its layout
 * therefore names those three pages as parts.
 */
#include "shell/HelpPages.h"

#include <QtTest>

namespace {
// The words each paragraph of a page opens with, in order.
const QStringList kLessonsOpenings = {
    QStringLiteral("L'app Prenotazione Lezioni va utilizzata come un'agenda"),
    QStringLiteral("Per compilare la scheda di una nuova lezione, bisogna fare clic sul pulsante Nuovo"),
    QStringLiteral("La compilazione dell'elenco dei partecipanti può essere velocizzata"),
    QStringLiteral("Quando si importa un partecipante il cui certificato medico risulta scaduto"),
    QStringLiteral("I dati da indicare in ciascuna scheda riguardano il tipo di lezione"),
    QStringLiteral("Il pulsante Duplica (icona di due fogli bianchi)"),
    QStringLiteral("Il pulsante Trova consente di effettuare ricerche"),
    QStringLiteral("Per aggiornare l'elenco dei partecipanti o qualsiasi altra informazione"),
    QStringLiteral("La casella Confermata va spuntata"),
    QStringLiteral("Appositi pulsanti consentono di visualizzare l'anteprima"),
    QStringLiteral("E' inoltre possibile esportare le schede del corso in un foglio di Excel"),
    QStringLiteral("Ogni comando della scheda si può dare anche dalla tastiera: Ctrl+N nuova scheda"),
    QStringLiteral("Il pulsante con l'icona del grafico apre le statistiche delle presenze al corso"),
};
const QStringList kMembersOpenings = {
    QStringLiteral("L'app Archivio Iscritti è uno schedario"),
    QStringLiteral("Ciascuna scheda può essere corredata della foto dell'abbonato"),
    QStringLiteral("L'archivio degli iscritti può quindi essere usato come un registro storico"),
    QStringLiteral("Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo"),
    QStringLiteral("Il pulsante Duplica è utile"),
    QStringLiteral("Per inserire la foto del tesserato, si può acquisirne l'immagine con la propria webcam."),
    QStringLiteral("E' possibile visualizzare la foto a tutto schermo"),
    QStringLiteral("Il pulsante Calcola I.M.C. consente di calcolare l'indice di massa corporea"),
    QStringLiteral("Per trovare le schede degli abbonati in archivio"),
    QStringLiteral("Il pulsante contraddistinto dall'icona dell'orologio"),
    QStringLiteral("La funzione Allega file consente di abbinare a ciascun iscritto fino a tre file"),
    QStringLiteral("La scheda di ogni singolo abbonato può essere visualizzata in anteprima"),
    QStringLiteral("Ogni comando della scheda si può dare anche dalla tastiera: Ctrl+N nuova scheda"),
    QStringLiteral("Il pulsante con l'icona del grafico mostra le presenze dell'iscritto"),
};
const QStringList kCoursesOpenings = {
    QStringLiteral("La schermata di partenza del software dà accesso a due ambienti di lavoro complementari"),
    QStringLiteral("Il fatto che tutti i file degli archivi sono posizionati nella cartella di installazione del programma"),
    QStringLiteral("Per generare un nuovo corso bisogna fare clic sul pulsante Creazione corso"),
    QStringLiteral("Quando si crea un nuovo corso si genera un file di archivio nella cartella del programma"),
    QStringLiteral("Una volta indicato il nome del corso nell'apposita casella di testo"),
    QStringLiteral("L'icona del cestino consente di eliminare il corso selezionato."),
    QStringLiteral("Una volta al giorno, dopo l'accesso con la password, il programma fa da sé una copia di sicurezza"),
    QStringLiteral("Anche la schermata di partenza e l'elenco dei corsi si usano dalla tastiera."),
};

// The export pages are compared word for word, so these constants must match the page text
// exactly, punctuation included.
const QString kLessonExport1 = QStringLiteral(
    "Il pulsante Esporta archivio consente di esportare l'archivio delle lezioni del corso in un foglio di lavoro di "
    "Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in formato XLS (ad "
    "esempio, con Open Office, Libre Office o Microsoft Office).");
const QString kMemberExport1 = QStringLiteral(
    "Il pulsante Esporta archivio consente di esportare tutti gli iscritti registrati in archivio in un foglio di lavoro "
    "di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in formato XLS (ad "
    "esempio, con Open Office, Libre Office o Microsoft Office).");
// The two export pages differ in their second paragraph only by the words naming what the file
// holds, passed in as which.
QString exportParagraph2(const QString& which)
{
    return QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di "
                          "Excel. Questa operazione crea in tempo reale un file in formato XLS contenente ")
        + which
        + QStringLiteral(" in archivio, che potrà essere aperto immediatamente rispondendo affermativamente al "
                         "messaggio di domanda che appare.");
}
// Shared unchanged by both export pages as their third paragraph.
const QString kExport3 = QStringLiteral(
    "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi.");

// Also compared whole, at a fixed place counted from the end of the overview.
const QString kNetwork = QStringLiteral(
    "Il software può essere usato anche in una rete locale se si ha necessità di condividere gli archivi fra più "
    "postazioni di lavoro.");
// Compared whole as the overview's second-to-last paragraph.
const QString kPassword = QStringLiteral(
    "L'accesso al software è protetto da una password aggiornabile dall'utente che può essere cambiata tutte le volte "
    "che si desidera. Per il primo accesso al programma, bisogna utilizzare la parola chiave \"primoingressok\" "
    "(scritta senza le virgolette).");
}

class TestHelpPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The overview row expects one paragraph of its own, then the openings of the three pages in
    // Members, Courses, Lessons order, then six closing paragraphs of its own.
    void paragraphsOpenWithTheirWords_data()
    {
        QTest::addColumn<HelpPage>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("openings");
        QTest::newRow("lessons") << HelpPage::Lessons << "App Prenotazione Lezioni" << kLessonsOpenings;
        QTest::newRow("members") << HelpPage::Members << "App Archivio Iscritti" << kMembersOpenings;
        QTest::newRow("courses") << HelpPage::Courses << "Creazione e apertura archivi" << kCoursesOpenings;
        QTest::newRow("overview") << HelpPage::Overview << "Uno sguardo a Zefirano"
                                  << QStringList{QStringLiteral("Zefirano è un software rivolto a centri fitness, "
                                                                "associazioni sportive dilettantistiche e palestre di ogni genere")}
                                         + kMembersOpenings + kCoursesOpenings + kLessonsOpenings
                                         + QStringList{QStringLiteral("Sotto i tre riquadri della finestra principale, una striscia riassume le scadenze"),
                                                       QStringLiteral("Zefirano è fortemente integrato con Excel"), kNetwork,
                                                       QStringLiteral("Zefirano può essere utilizzato anche su chiavetta USB."),
                                                       kPassword, QStringLiteral("Zefirano è quindi lo strumento ideale")};
    }
    void paragraphsOpenWithTheirWords()
    {
        QFETCH(HelpPage, page);
        QFETCH(QString, title);
        QFETCH(QStringList, openings);
        QCOMPARE(helpPageTitle(page), title);
        const QStringList paragraphs = helpParagraphs(page);
        // The counts must match before the loop, so a missing or extra paragraph fails here
        // instead of showing up as shifted openings.
        QCOMPARE(paragraphs.size(), openings.size());
        // On a mismatch, QVERIFY2 prints the paragraph's number, counted from 1, and its full
        // text.
        for (qsizetype i = 0; i < paragraphs.size(); ++i)
            QVERIFY2(paragraphs.at(i).startsWith(openings.at(i)),
                     qPrintable(QStringLiteral("paragraph %1: %2").arg(i + 1).arg(paragraphs.at(i))));
    }

    // The export pages, and two paragraphs of the overview, are fixed word for word.
    void textsGivenWhole()
    {
        QCOMPARE(helpPageTitle(HelpPage::LessonExport), QStringLiteral("Esportazione archivio lezioni in Microsoft Excel"));
        QCOMPARE(helpParagraphs(HelpPage::LessonExport),
                 (QStringList{kLessonExport1, exportParagraph2(QStringLiteral("le schede")), kExport3}));
        QCOMPARE(helpPageTitle(HelpPage::MemberExport), QStringLiteral("Esportazione archivio iscritti in Microsoft Excel"));
        QCOMPARE(helpParagraphs(HelpPage::MemberExport),
                 (QStringList{kMemberExport1, exportParagraph2(QStringLiteral("tutte le schede")), kExport3}));
        const QStringList overview = helpParagraphs(HelpPage::Overview);
        // Counted from the end: the three pages before them grow.
        QCOMPARE(overview.at(overview.size() - 4), kNetwork);
        // Six paragraphs follow the three pages: size - 4 is the third of them, the network one,
        // and size - 2 the fifth, the password one.
        QCOMPARE(overview.at(overview.size() - 2), kPassword);
    }

    void overviewHoldsTheThreePagesWhole()
    {
        const QStringList overview = helpParagraphs(HelpPage::Overview);
        // mid(1, size - 7) drops the one opening and six closing paragraphs: with pages of 14, 8
        // and 13 paragraphs the overview has 42, and mid(1, 35) keeps exactly the reused ones.
        const QStringList shown = overview.mid(1, overview.size() - 7);
        QCOMPARE(shown, helpParagraphs(HelpPage::Members) + helpParagraphs(HelpPage::Courses) + helpParagraphs(HelpPage::Lessons));
        // Reused, not copied: the overview's index names the three pages.
        QList<HelpPage> reused;
        // Only parts that name a page are collected, and their order must be Members, Courses,
        // Lessons.
        for (const HelpPart& part : helpPageLayout(HelpPage::Overview).parts) {
            if (part.page)
                reused.append(*part.page);
        }
        QCOMPARE(reused, (QList<HelpPage>{HelpPage::Members, HelpPage::Courses, HelpPage::Lessons}));
    }

    // Each paragraph is one line of clean text: the window puts the empty
    // lines between paragraphs, and nothing else breaks a line.
    void paragraphsAreCleanText()
    {
        // Runs over every page that allHelpPages returns, so a page listed there is checked
        // without any change to this test.
        for (HelpPage page : allHelpPages()) {
            for (const QString& paragraph : helpParagraphs(page)) {
                QVERIFY(!paragraph.isEmpty());
                // Besides line breaks, double blanks and blanks at either end are refused.
                QVERIFY2(!paragraph.contains(QLatin1Char('\n')) && !paragraph.contains(QLatin1Char('\r'))
                             && !paragraph.contains(QStringLiteral("  ")) && paragraph == paragraph.trimmed(),
                         qPrintable(paragraph));
            }
        }
    }

    // Lines are trimmed and joined with one blank, either kind of line end and trailing empty
    // lines drop away, and blanks inside a line stay as they are.
    void paragraphFromSource_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("paragraph");
        QTest::newRow("wrapped lines") << "Una riga\ne la seguente.\n" << "Una riga e la seguente.";
        QTest::newRow("Windows line ends") << "Una riga\r\ne la seguente.\r\n" << "Una riga e la seguente.";
        QTest::newRow("indents and trailing blanks") << "  Una riga  \n\te la seguente. \n\n" << "Una riga e la seguente.";
        QTest::newRow("inner blanks kept") << "Una  riga" << "Una  riga";
        QTest::newRow("empty") << "" << "";
    }
    void paragraphFromSource()
    {
        QFETCH(QString, source);
        QFETCH(QString, paragraph);
        // The leading :: picks the free function, because the slot has the same name.
        QCOMPARE(::paragraphFromSource(source), paragraph);
    }

    // Paragraphs are joined with \r\n\r\n, one empty line between them in Windows style; a single
    // paragraph gets no line end, and an empty list gives empty text.
    void pageTextPutsAnEmptyLineBetweenParagraphs_data()
    {
        QTest::addColumn<QStringList>("paragraphs");
        QTest::addColumn<QString>("text");
        QTest::newRow("three") << QStringList{QStringLiteral("Uno."), QStringLiteral("Due."), QStringLiteral("Tre.")}
                               << "Uno.\r\n\r\nDue.\r\n\r\nTre.";
        QTest::newRow("one") << QStringList{QStringLiteral("Uno.")} << "Uno.";
        QTest::newRow("none") << QStringList() << "";
    }
    void pageTextPutsAnEmptyLineBetweenParagraphs()
    {
        QFETCH(QStringList, paragraphs);
        QFETCH(QString, text);
        QCOMPARE(helpPageText(paragraphs), text);
    }
};

// No widgets are used, so the test runs under a core application with no GUI.
QTEST_GUILESS_MAIN(TestHelpPages)
#include "tst_help_pages.moc"
