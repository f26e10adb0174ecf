/*
 * Tests printing the member card: filling the report template from a member record, and printing
 * the on-screen card through its print window to a PDF whose words and rendered pixels are checked
 * against the template's layout in millimetres. Each entry of kFields plus kMargin gives the box
 * where a value must appear. printCard drives the window and returns the parsed pages. renderPage
 * rasterises the same PDF with pdftoppm so PageImage can sample ink and colour by millimetre.
 * Every test works on `card` and `m_program` from the MemberCardCases base, and the last group
 * hands kMemberCard's names and texts to shared print checks.
 */
#include "MemberCardCases.h"
#include "MemberTestSupport.h"
#include "support/WindowControls.h"

#include "members/AnteprimaTiratori.h"
#include "members/MemberCardReport.h"
#include "members/StampaTiratori.h"
#include "members/Tiratori.h"
#include "support/CardPrintWindows.h"
#include "support/PdfText.h"
#include "support/TestSeams.h"
#include "support/WindowSetFixture.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <memory>

using namespace members_test;

namespace {
// Window names, button text, window size, title and failure warning that the shared print checks
// compare against; previewWindow and printFailed are also read directly below.
const CardPrintNames kMemberCard{
    QStringLiteral("frmAnteprimaTiratori"),
    QStringLiteral("frmStampaTiratori"),
    QStringLiteral("Stampa"),
    QSize(364, 287),
    QStringLiteral("Scheda Iscritto"),
    QStringLiteral("Attenzione: la stampa non è andata a buon fine.\n\r\n\r"
                   "Si consiglia di ridurre le dimensioni della foto."),
};
// The template's objects sit inside margins of 10 mm.
constexpr double kMargin = 10;

// A field block as the page shows it: the box under the bar at `top`, and
// the value written in it.
struct Field {
    // Object name of the QLineEdit on the card that receives this value.
    const char* control;
    // UTF-8 text typed into the field and then looked up as one word on the page, so the values
    // carry no inner blanks (for example "ViaRoma1").
    const char* value;
    // Template coordinates in mm from the inner margin: `top` is the bar's top edge, and the box
    // starts 5 mm below it and is 6 mm high.
    double top, left, width;
    // For txtLuogoNasc {153, 1, 58} this gives x 11..69 mm and y 168..174 mm on the page.
    QRectF box() const { return QRectF(kMargin + left, kMargin + top + 5, width, 6); }
};

// Order matters: longValueIsCutAtItsBox takes kFields[3] as the txtIndirizzo box. All values
// differ, so each lookup on the page stands for one field.
const Field kFields[] = {
    {"txtLuogoNasc", "Forlì", 153, 1, 58},
    {"txtDataNasc", "01/02/1980", 153, 61, 32},
    {"txtSesso", "M", 153, 95, 16},
    {"txtIndirizzo", "ViaRoma1", 153, 113, 76},
    {"txtCitta", "Cesena", 167, 1, 58},
    {"txtCap", "47521", 167, 61, 32},
    {"txtNazione", "Italia", 167, 95, 45},
    {"txtCodFisc", "RSSMRA80B01D704X", 167, 142, 47},
    {"txtStudio", "31/12/2026", 181, 1, 92},
    {"txtEnte", "Nuoto", 181, 95, 94},
    {"txtCittadinanza", "Italiana", 195, 1, 92},
    {"txtGruppo", "80", 195, 95, 45},
    {"txtProfessione", "180", 195, 142, 47},
    {"txtTessera", "T-77", 209, 1, 62},
    {"txtQuota", "35,00", 209, 65, 28},
    {"txtInizioTes", "02/01/2026", 209, 95, 45},
    {"txtFineTes", "30/12/2026", 209, 142, 47},
    {"txtEmail", "mario@example.it", 223, 1, 92},
    {"txtTel", "0547000000", 223, 95, 45},
    {"txtCel", "3330000000", 223, 142, 47},
    {"txtArmi", "Luca", 237, 1, 92},
    {"txtPorto", "Cervia", 237, 95, 94},
    {"txtInizioPor", "05/06/2012", 251, 1, 45},
    {"txtFinePor", "ViaMare2", 251, 48, 141},
    {"txtNote", "Nessuna", 265, 1, 188},
};

// The page as a picture, at `dpi` dots per inch.
QImage renderPage(const QString& pdf, int dpi)
{
    // -singlefile makes pdftoppm write exactly prefix + ".png", with no page number, and only the
    // first page is rendered.
    const QString prefix = pdf + QStringLiteral(".page");
    // The exit code is ignored; if the tool is missing or fails, no PNG exists and the returned
    // image is null, which callers check with isNull.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
    // RGB32 gives pixel() plain QRgb values for the qGray and qRed tests below.
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// A rendered page addressed in millimetres; dotsPerMm is dpi / 25.4, about 5.906 at 150 dpi.
struct PageImage {
    QImage image;
    double dotsPerMm;
    // Coordinates are truncated, not rounded: 11 mm at 150 dpi is 64.96 dots, so pixel 64 is read.
    QRgb at(double xMm, double yMm) const { return image.pixel(int(xMm * dotsPerMm), int(yMm * dotsPerMm)); }
    // Whether any pixel of the area (mm) is darker than paper.
    bool anyInk(const QRectF& area) const
    {
        // Both bounds are inclusive, so the pixels on the area's right and bottom edges are
        // scanned too.
        for (int y = int(area.top() * dotsPerMm); y <= int(area.bottom() * dotsPerMm); ++y) {
            for (int x = int(area.left() * dotsPerMm); x <= int(area.right() * dotsPerMm); ++x) {
                // Grey below 200 of 255 counts as ink; the first such pixel ends the scan.
                if (qGray(image.pixel(x, y)) < 200)
                    return true;
            }
        }
        // Reached only when every pixel of the area is light, including an area that maps to a
        // single pixel.
        return false;
    }
};

// Every channel must be above 240, so a faint tint does not pass as paper.
bool isWhite(QRgb p) { return qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240; }
// A pink edge pixel blended with white fails both this and isWhite, so only solid photo pixels
// count as red.
bool isRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80; }
}

class TestMemberCardPrint : public MemberCardCases {
    Q_OBJECT

    QString pdfPath() const { return m_program->folder.path(QStringLiteral("scheda.pdf")); }

    // An archive that cannot be opened reads as empty, so a before/after comparison still holds
    // when no archive was written.
    QByteArray archiveBytes() const
    {
        QFile file(memberArchivePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Prints the card on screen through its print window, as the user does,
    // and reads the printed pages back.
    QList<PdfPage> printCard() { return ::printCard(card, pdfPath()); }

private Q_SLOTS:
    // fillMemberCardReport is expected to strip tabs, blanks and line ends at both ends of a value
    // but keep inner runs such as the double space in "Rossi  Mario".
    void fillingTrimsEachValueAndSetsThePhoto()
    {
        Report report = Report::load(kMemberCardTemplate);
        // The picture given first to MemberCardPrint must end up in imgLogo, compared pixel for
        // pixel.
        MemberCardPrint printed{filled(Qt::blue, QSize(30, 40)), member(3)};
        printed.member.Nominativo = QStringLiteral("\t Rossi  Mario \r\n");
        printed.member.LuogoNascitaPraticante = QStringLiteral(" Cervia");
        fillMemberCardReport(report, printed);
        QCOMPARE(report.pictureObject(QStringLiteral("imgLogo")).picture, filled(Qt::blue, QSize(30, 40)));
        QCOMPARE(report.textObject(QStringLiteral("txtTiratore")).text(), QStringLiteral("Rossi  Mario"));
        // LuogoNascitaPraticante is shown in txtPorto, per this check; txtEnte keeps member(3)'s
        // value and txtArmi stays empty.
        QCOMPARE(report.textObject(QStringLiteral("txtPorto")).text(), QStringLiteral("Cervia"));
        QCOMPARE(report.textObject(QStringLiteral("txtEnte")).text(), QStringLiteral("Nuoto"));
        QCOMPARE(report.textObject(QStringLiteral("txtArmi")).text(), QString());
    }

    void unsavedValuesPrintInTheirBoxes()
    {
        // One stored member; cmdPrimo shows it, and the position label confirms the card is on
        // record 1 before its fields are overwritten.
        writeArchive(1);
        ui<QToolButton>(card, "cmdPrimo")->click();
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QStringLiteral("1"));
        // Changed on screen, not saved; blanks around a value are not printed.
        ui<QLineEdit>(card, "txtTiratore")->setText(QStringLiteral(" Rossi"));
        for (const Field& field : kFields) {
            auto* edit = card->findChild<QLineEdit*>(QLatin1String(field.control));
            const QString value = QString::fromUtf8(field.value);
            // Dates and codes fill their fields' whole length: no room for blanks.
            const QString padded = QStringLiteral("  %1\t").arg(value);
            // The padded form is two blanks, the value and a tab, e.g. 13 characters for
            // "01/02/1980"; when that exceeds the field's maxLength the bare value is typed.
            edit->setText(padded.size() <= edit->maxLength() ? padded : value);
        }
        const QByteArray before = archiveBytes();

        const QList<PdfPage> pages = printCard();
        QCOMPARE(pages.size(), 1);
        const PdfPage& page = pages.first();
        const PdfWord* title = page.find(QStringLiteral("Rossi"));
        // The name must sit in the title strip 11..199 by 11..19 mm and be centred within 1 mm of
        // 105 mm, the strip's middle (11 + 188 / 2).
        QVERIFY2(title && inside(title->box, QRectF(11, 11, 188, 8)) && qAbs(title->box.center().x() - 105) < 1,
                 qPrintable(describe(title)));
        for (const Field& field : kFields) {
            const PdfWord* word = page.find(QString::fromUtf8(field.value));
            QVERIFY2(word && inside(word->box, field.box()), qPrintable(QLatin1String(field.control) + QLatin1Char(' ') + describe(word)));
            // Only txtSesso is centred in its box; every other value starts 1 mm inside its box's
            // left edge, e.g. txtCap at 10 + 61 + 1 = 72 mm.
            const bool centred = qstrcmp(field.control, "txtSesso") == 0;
            const double offset = centred ? word->box.center().x() - field.box().center().x()
                                          : word->box.left() - (field.box().left() + 1);
            QVERIFY2(qAbs(offset) < 1, qPrintable(QLatin1String(field.control) + QLatin1Char(' ') + describe(word)));
        }
        // The stored member is not printed, and not changed.
        QVERIFY(!page.find(QStringLiteral("Iscritto")));
        // Identical archive bytes show that printing saved nothing from the edited card.
        QCOMPARE(archiveBytes(), before);
    }

    void longValueIsCutAtItsBox()
    {
        ui<QLineEdit>(card, "txtIndirizzo")->setText(QStringLiteral("Viale della Repubblica Italiana numero centoventitre scala B interno 14 presso il condominio dei Fiori"));
        const QList<PdfPage> pages = printCard();
        QCOMPARE(pages.size(), 1);
        const PdfWord* first = pages.first().find(QStringLiteral("Viale"));
        QVERIFY(first);
        // One line: nothing wraps under it.
        for (const PdfWord& word : pages.first().words) {
            // A word counts as wrapped when it starts at or right of the first word (less
            // kPrintSlack) and its top lies within 2.5 mm below that word's bottom.
            if (word.box.left() > first->box.left() - kPrintSlack && word.box.top() > first->box.bottom()
                && word.box.top() < first->box.bottom() + 2.5)
                QFAIL(qPrintable(QStringLiteral("wrapped: ") + describe(&word)));
        }
        // Nothing of the value shows right of its box, in the page's margin.
        const PageImage page{renderPage(pdfPath(), 150), 150 / 25.4};
        // A null image means rendering failed, and anyInk would then say nothing useful.
        QVERIFY(!page.image.isNull());
        const QRectF box = kFields[3].box();
        // The box is x 123..199, y 168..174 mm; ink in 124..164 by 169..173 proves the value was
        // drawn at all.
        QVERIFY(page.anyInk(QRectF(box.left() + 1, box.top() + 1, 40, 4)));
        // The strip from 199.6 to 208.4 mm across and 168.6 to 173.4 mm down, 0.6 mm clear of the
        // box, must stay paper.
        QVERIFY(!page.anyInk(QRectF(box.right() + 0.6, box.top() + 0.6, 10 - 0.6 - 0.6, 4.8)));
    }

    void portraitPhotoIsCentredAndKeepsItsShape()
    {
        // 300 by 400 pixels is a 3:4 portrait, wider frame than picture.
        ui<PictureBox>(card, "imgFoto")->setBitmap(filled(Qt::red, QSize(300, 400)));
        const QList<PdfPage> pages = printCard();
        QCOMPARE(pages.size(), 1);
        // 50 dpi is about 0.51 mm per dot, fine enough for the 1.5 mm tolerances below.
        constexpr int dpi = 50;
        const PageImage page{renderPage(pdfPath(), dpi), dpi / 25.4};
        QVERIFY(!page.image.isNull());
        // The red extent along the frame's middle row and column.
        const QRectF frame(kMargin + 1, kMargin + 11, 188, 140);
        // Sentinels: if no red is found, left stays 1000 and right -1, and the checks below fail.
        double left = 1000, right = -1, top = 1000, bottom = -1;
        // Sampling every 0.25 mm is finer than one dot at this resolution, so no column is
        // skipped.
        for (double x = frame.left(); x <= frame.right(); x += 0.25) {
            if (isRed(page.at(x, frame.center().y()))) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
        for (double y = frame.top(); y <= frame.bottom(); y += 0.25) {
            if (isRed(page.at(frame.center().x(), y))) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
        const QString extent = QStringLiteral("%1..%2 x %3..%4").arg(left).arg(right).arg(top).arg(bottom);
        // 140 mm high, so 105 mm wide, in the middle of the frame.
        QVERIFY2(qAbs(top - frame.top()) < 1.5 && qAbs(bottom - frame.bottom()) < 1.5, qPrintable(extent));
        QVERIFY2(qAbs((left + right) / 2 - frame.center().x()) < 1.5, qPrintable(extent));
        QVERIFY2(qAbs((right - left) / (bottom - top) - 0.75) < 0.03, qPrintable(extent));
        // At 16 and 194 mm, 5 mm inside the frame's sides, the page must be white: the photo was
        // not stretched to fill the frame.
        QVERIFY(isWhite(page.at(frame.left() + 5, frame.center().y())));
        QVERIFY(isWhite(page.at(frame.right() - 5, frame.center().y())));
    }

    void windowTakesThePhotoOrTheStockPicture_data()
    {
        QTest::addColumn<QImage>("photo");
        QTest::newRow("photo") << filled(Qt::green, QSize(90, 120));
        QTest::newRow("none") << QImage();
    }
    // The callback sees each modal dialog and gives 0 for any that is not the print window.
    void windowTakesThePhotoOrTheStockPicture()
    {
        QFETCH(QImage, photo);
        ui<PictureBox>(card, "imgFoto")->setBitmap(photo);
        bool checked = false;
        ModalAnswerer operate([&](QDialog* dialog) {
            auto* window = dynamic_cast<TfrmStampaTiratori*>(dialog);
            if (!window)
                return 0;
            window->show();
            // QVERIFY and QCOMPARE return from the enclosing function on failure, so they run in a
            // void lambda that leaves `checked` false; the window is still cancelled, and the
            // check after the click then fails.
            [&] {
                QVERIFY(!ui<PictureBox>(window, "imgLogo")->isVisible());
                QVERIFY(!ui<PictureBox>(window, "imgTemp")->bitmap().isNull());
                // imgLogo, hidden, must hold the photo, or imgTemp's stock picture when the card
                // has none.
                QCOMPARE(ui<PictureBox>(window, "imgLogo")->bitmap(), photo.isNull() ? ui<PictureBox>(window, "imgTemp")->bitmap() : photo);
                checked = true;
            }();
            ui<QPushButton>(window, "btnAnnulla")->click();
            // Cancelling has already set the dialog's result, which is handed back as the modal
            // outcome.
            return window->result();
        });
        ui<QToolButton>(card, "cmdStampa")->click();
        QVERIFY(checked);
    }

    // These cases reuse shared card-print checks, driven by kMemberCard and this test's PDF path.
    void endsWithoutPrintingWhenCancelledOrFailing_data() { addPrintEndingRows(kMemberCard); }
    void endsWithoutPrintingWhenCancelledOrFailing() { checkPrintEnds(card, kMemberCard); }

    void printFromPreviewThatFailsWarns()
    {
        checkPrintFromPreviewFailure(card, kMemberCard.previewWindow, kMemberCard.printFailed);
    }

    void printsTheCopiesChosen()
    {
        checkCopiesPrinted(card, kMemberCard.previewWindow, pdfPath());
    }

    void previewShowsTheEnginesPreviewWindow() { checkPreviewShown(card, kMemberCard, pdfPath()); }

    void windowsMatchTheirCommands_data() { addCardWindowRows(kMemberCard); }
    void windowsMatchTheirCommands() { checkCardWindowRow(card, kMemberCard); }
};

// Runs every private slot with its _data rows in a Qt application.
QTEST_MAIN(TestMemberCardPrint)
#include "tst_member_card_print.moc"
