/*
 * Qt Test suite for three windows: the tax-code check, the VAT-number check and the body mass
 * index calculator. It drives each window on its own and through the member card that opens them.
 * Each test function gets a fresh WindowSetFixture from init, which cleanup destroys.
 * MessageRecorder collects every message the windows raise, read back through shown, lastKind and
 * lastText. ModalAnswerer is handed each modal dialog the card opens, and its return value ends
 * that dialog. Expected texts are compared character for character against the constants below, so
 * any change of wording, accent or "\r\n" line break in the windows must be copied here.
 */
#include "app/WindowSet.h"
#include "checks/CodFisc.h"
#include "checks/Imc.h"
#include "checks/PartitaIva.h"
#include "members/Tiratori.h"
#include "support/TestSeams.h"
#include "support/WindowControls.h"
#include "support/WindowSetFixture.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {
// Each test compares these with QCOMPARE on the whole string, so even a trailing space or a
// missing period makes a test fail.
const QString kTaxCodeLength = QStringLiteral(
    "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kTaxCodeValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString kTaxCodeWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
const QString kVatLength = QStringLiteral(
    "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// Only the fixed head of the valid verdict is held here. vatVerdicts_data appends the issuing
// office and a period, for example "Torino.", or just "." when no office is named.
const QString kVatValid = QStringLiteral(
    "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
    "E' stato rilasciato dall'Ufficio IVA del Comune di ");
const QString kVatWrong = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
const QString kNoWeight = QStringLiteral("Attenzione: per calcolare l'I.M.C. è necessario indicare il peso in kg.");
const QString kZeroWeight = QStringLiteral("Attenzione: il peso non può essere uguale a zero.");
const QString kNoHeight = QStringLiteral("Attenzione: per calcolare l'I.M.C. è necessario indicare la statura in cm.");
const QString kZeroHeight = QStringLiteral("Attenzione: la statura non può essere uguale a zero.");
const QString kWeightNotANumber = QStringLiteral("Attenzione: il peso indicato non è un numero valido.");
const QString kHeightNotANumber = QStringLiteral("Attenzione: la statura indicata non è un numero valido.");
// The verdict label text for an index in the normal range. Both the woman's label and the man's
// label use it.
const QString kNormal = QStringLiteral("IL TUO PESO E' NELLA NORMA!");
}

class TestCheckWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSetFixture> m_program;

private Q_SLOTS:
    // Qt calls init before every test function and every data row, so windows opened by one row
    // never carry state into the next.
    void init() { m_program = std::make_unique<WindowSetFixture>(); }
    void cleanup() { m_program.reset(); }

    // Columns: field is what the card's txtCodFisc holds, window is the objectName of the dialog
    // expected, and handed is the text expected in that dialog's field. The rows show the rule.
    // Trimmed text made only of digits opens frmPartitaIva. Anything else, including empty or
    // blank text, opens frmCodFisc. In both cases the text is handed over trimmed, so "
    // 00000000018 " arrives as "00000000018".
    void cardOpensTheTaxCodeOrTheVatCheck_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("handed");
        QTest::newRow("tax code") << "RSSMRA85T10A562S"
                                  << "frmCodFisc"
                                  << "RSSMRA85T10A562S";
        QTest::newRow("empty") << ""
                               << "frmCodFisc"
                               << "";
        QTest::newRow("blanks only") << "   "
                                     << "frmCodFisc"
                                     << "";
        QTest::newRow("digits") << " 00000000018 "
                                << "frmPartitaIva"
                                << "00000000018";
        // The VAT check judges what the card holds: too many digits give its
        // length warning, never a verdict on the first eleven.
        QTest::newRow("sixteen digits") << "1234567890123456"
                                        << "frmPartitaIva"
                                        << "1234567890123456";
        // The single letter sends this eleven-character value to the tax-code window, even though
        // its length matches a VAT number.
        QTest::newRow("digits and a letter") << "0000000001A"
                                             << "frmCodFisc"
                                             << "0000000001A";
    }
    // The answerer returns Rejected without touching the dialog, so the card's own field must come
    // back unchanged. A QPointer that is null right after click() shows the dialog was destroyed
    // before the click returned.
    void cardOpensTheTaxCodeOrTheVatCheck()
    {
        QFETCH(QString, field);
        QFETCH(QString, window);
        QFETCH(QString, handed);
        TfrmTiratori* card = frmTiratori();
        QVERIFY(WindowSetFixture::open(card));
        ui<QLineEdit>(card, "txtCodFisc")->setText(field);
        QStringList shown;
        QPointer<QDialog> dialog;
        ModalAnswerer answer([&](QDialog* d) {
            dialog = d;
            shown.append(d->objectName());
            // The two dialogs name their fields differently, so the field is looked up by the
            // window this row expects. "<no field>" turns a missing field into a failed comparison
            // instead of a null dereference.
            auto* edit = d->findChild<QLineEdit*>(window == QLatin1String("frmCodFisc") ? QStringLiteral("txtCodFisc") : QStringLiteral("txtPartitaIva"));
            shown.append(edit ? edit->text() : QStringLiteral("<no field>"));
            shown.append(d->parentWidget() == card ? QStringLiteral("owned") : QStringLiteral("not owned"));
            return int(QDialog::Rejected);
        });
        ui<QToolButton>(card, "btnCodFisc")->click();
        // Exactly three entries are expected, so a second dialog opened by the same click would
        // append three more and fail the comparison.
        QCOMPARE(shown, (QStringList{window, handed, QStringLiteral("owned")}));
        QVERIFY(dialog.isNull());
        QCOMPARE(ui<QLineEdit>(card, "txtCodFisc")->text(), field);
    }

    // Checks the fixed layout: the object name, the title with its leading space, the size and the
    // 16-character limit. It then checks keyboard flow. Focus starts in the field, Return there
    // only moves focus to btnControlla, and Return on the button runs the check.
    void taxCodeWindow()
    {
        TfrmCodFisc check;
        QCOMPARE(check.objectName(), QStringLiteral("frmCodFisc"));
        QCOMPARE(check.windowTitle(), QStringLiteral(" Controllo codice fiscale"));
        QCOMPARE(check.size(), QSize(478, 254));
        QCOMPARE(ui<QLabel>(check, "lblTitolo")->text(), QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."));
        QCOMPARE(ui<QPushButton>(check, "btnControlla")->text(), QStringLiteral("Controlla"));
        QCOMPARE(ui<QPushButton>(check, "btnChiudi")->text(), QStringLiteral("Chiudi"));
        QCOMPARE(ui<QLineEdit>(check, "txtCodFisc")->maxLength(), 16);
        check.show();
        QVERIFY(QTest::qWaitForWindowActive(&check));
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(check, "txtCodFisc"));
        QTest::keyClick(ui<QLineEdit>(check, "txtCodFisc"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ui<QPushButton>(check, "btnControlla"));
        {
            // Enter on the command runs the check.
            MessageRecorder messages;
            QTest::keyClick(ui<QPushButton>(check, "btnControlla"), Qt::Key_Return);
            QCOMPARE(messages.shown.size(), 1);
            // The field is still empty at this point, so the one message expected is the length
            // warning.
            QCOMPARE(messages.lastText(), kTaxCodeLength);
        }
        ui<QPushButton>(check, "btnChiudi")->click();
        // Chiudi only hides the window; the object lives on until the end of the function.
        QVERIFY(!check.isVisible());
    }

    // Each valid code is paired with a code that differs only in its last character, and that
    // change turns the verdict from Information to Warning.
    void taxCodeVerdicts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("fifteen A and I") << "AAAAAAAAAAAAAAAI" << int(MessageKind::Information) << kTaxCodeValid;
        QTest::newRow("other last letter") << "AAAAAAAAAAAAAAAB" << int(MessageKind::Warning) << kTaxCodeWrong;
        // Lower-case input gets the same verdict as its capital form, because the field converts
        // keys to capitals as they are typed.
        QTest::newRow("lower case") << "rssmra85t10a562s" << int(MessageKind::Information) << kTaxCodeValid;
        QTest::newRow("lower case, wrong") << "rssmra85t10a562t" << int(MessageKind::Warning) << kTaxCodeWrong;
        QTest::newRow("blanks around") << "  RSSMRA85T10A562S " << int(MessageKind::Information) << kTaxCodeValid;
    }
    void taxCodeVerdicts()
    {
        QFETCH(QString, typed);
        QFETCH(int, kind);
        QFETCH(QString, message);
        MessageRecorder messages;
        TfrmCodFisc check;
        check.show();
        QTest::keyClicks(ui<QLineEdit>(check, "txtCodFisc"), typed);
        // Typing through keyClicks must leave the trimmed, upper-case text. For example, "
        // RSSMRA85T10A562S " ends up as "RSSMRA85T10A562S", so the field drops surrounding blanks
        // as they are typed.
        QCOMPARE(ui<QLineEdit>(check, "txtCodFisc")->text(), typed.trimmed().toUpper());
        ui<QPushButton>(check, "btnControlla")->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(int(messages.lastKind()), kind);
        QCOMPARE(messages.lastText(), message);
        // Both a valid and a wrong verdict close the window. Only the length warning keeps it
        // open, as taxCodeOfWrongLengthKeepsTheWindowOpen checks.
        QVERIFY(!check.isVisible());
    }

    // setText bypasses key handling, so the lower-case text stays lower case in the field. Its
    // valid verdict therefore shows that the check itself reads the text in capitals. Neither
    // window is shown, so the check also runs on a hidden window. One recorder serves both
    // windows, and lastText always reads the newest message.
    void taxCodeHandedOverIsJudgedInCapitals()
    {
        // The card hands over its own text; a pasted one is not retyped.
        MessageRecorder messages;
        TfrmCodFisc check;
        ui<QLineEdit>(check, "txtCodFisc")->setText(QStringLiteral("aaaaaaaaaaaaaaai"));
        ui<QPushButton>(check, "btnControlla")->click();
        QCOMPARE(messages.lastText(), kTaxCodeValid);
        TfrmCodFisc pasted;
        // This text has sixteen characters with a blank inside, so it passes the length test and
        // fails the verdict.
        ui<QLineEdit>(pasted, "txtCodFisc")->setText(QStringLiteral("RSSMRA85 10A562S"));
        ui<QPushButton>(pasted, "btnControlla")->click();
        QCOMPARE(messages.lastText(), kTaxCodeWrong);
    }

    void taxCodeOfWrongLengthKeepsTheWindowOpen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("fifteen") << "AAAAAAAAAAAAAAA";
        QTest::newRow("empty") << "";
    }
    void taxCodeOfWrongLengthKeepsTheWindowOpen()
    {
        QFETCH(QString, text);
        MessageRecorder messages;
        TfrmCodFisc check;
        check.show();
        QVERIFY(QTest::qWaitForWindowActive(&check));
        ui<QLineEdit>(check, "txtCodFisc")->setText(text);
        // Focus is parked on Chiudi, and click() does not move it. The focus assertion below
        // therefore proves that the window itself puts focus back in the field after the warning.
        ui<QPushButton>(check, "btnChiudi")->setFocus();
        ui<QPushButton>(check, "btnControlla")->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Warning);
        QCOMPARE(messages.lastText(), kTaxCodeLength);
        QVERIFY(check.isVisible());
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(check, "txtCodFisc"));
    }

    // Typed input is filtered to digits: "0a1 2-3,4.5" leaves "012345". The next steps only give
    // "01235" if Home leaves the cursor at the end. Left then moves it to 5, and Backspace deletes
    // the "4". After that, Left moves to 3, Delete removes the "3", Right returns to the end and 9
    // is appended, giving "01259". Had Home moved the cursor to 0, Backspace would delete nothing.
    void vatWindowTakesDigitsOnly()
    {
        TfrmPartitaIva check;
        QCOMPARE(check.objectName(), QStringLiteral("frmPartitaIva"));
        QCOMPARE(check.windowTitle(), QStringLiteral(" Controllo partita IVA"));
        QCOMPARE(check.size(), QSize(480, 254));
        QCOMPARE(ui<QLabel>(check, "lblTitolo")->text(), QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."));
        check.show();
        QVERIFY(QTest::qWaitForWindowActive(&check));
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(check, "txtPartitaIva"));
        QTest::keyClicks(ui<QLineEdit>(check, "txtPartitaIva"), QStringLiteral("0a1 2-3,4.5"));
        QCOMPARE(ui<QLineEdit>(check, "txtPartitaIva")->text(), QStringLiteral("012345"));
        QTest::keyClick(ui<QLineEdit>(check, "txtPartitaIva"), Qt::Key_Home);
        QTest::keyClick(ui<QLineEdit>(check, "txtPartitaIva"), Qt::Key_Tab);
        QTest::keyClick(ui<QLineEdit>(check, "txtPartitaIva"), Qt::Key_Left);
        QTest::keyClick(ui<QLineEdit>(check, "txtPartitaIva"), Qt::Key_Backspace);
        QCOMPARE(ui<QLineEdit>(check, "txtPartitaIva")->text(), QStringLiteral("01235"));
        QTest::keyClick(ui<QLineEdit>(check, "txtPartitaIva"), Qt::Key_Left);
        QTest::keyClick(ui<QLineEdit>(check, "txtPartitaIva"), Qt::Key_Delete);
        QTest::keyClick(ui<QLineEdit>(check, "txtPartitaIva"), Qt::Key_Right);
        QTest::keyClick(ui<QLineEdit>(check, "txtPartitaIva"), Qt::Key_9);
        QCOMPARE(ui<QLineEdit>(check, "txtPartitaIva")->text(), QStringLiteral("01259"));
        // No more than eleven digits can be typed.
        QTest::keyClicks(ui<QLineEdit>(check, "txtPartitaIva"), QStringLiteral("123456789"));
        // Of the nine digits typed onto "01259", only the first six fit, which stops at eleven
        // characters: "01259123456".
        QCOMPARE(ui<QLineEdit>(check, "txtPartitaIva")->text(), QStringLiteral("01259123456"));
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(check, "txtPartitaIva"));
        QTest::keyClick(ui<QLineEdit>(check, "txtPartitaIva"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ui<QPushButton>(check, "btnControlla"));
        // Enter on the command runs the check.
        MessageRecorder messages;
        QTest::keyClick(ui<QPushButton>(check, "btnControlla"), Qt::Key_Return);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Warning);
        // The capped number is full length, so it reaches the verdict, and this one is wrong.
        QCOMPARE(messages.lastText(), kVatWrong);
    }

    // setText bypasses the key filter, so letters and blanks reach the check here. The last two
    // rows have eleven characters, pass the length test, and get the wrong verdict. The blank is
    // not trimmed away.
    void vatVerdicts_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("Torino") << "00000000018" << int(MessageKind::Information) << kVatValid + QStringLiteral("Torino.");
        QTest::newRow("office not listed") << "00000000000" << int(MessageKind::Information) << kVatValid + QStringLiteral(".");
        QTest::newRow("office 121") << "00000001214" << int(MessageKind::Information) << kVatValid + QStringLiteral("Napoli 2.");
        QTest::newRow("wrong") << "00000000010" << int(MessageKind::Warning) << kVatWrong;
        QTest::newRow("pasted letter") << "0000000001A" << int(MessageKind::Warning) << kVatWrong;
        QTest::newRow("blank, not trimmed") << " 0000000001" << int(MessageKind::Warning) << kVatWrong;
    }
    void vatVerdicts()
    {
        QFETCH(QString, number);
        QFETCH(int, kind);
        QFETCH(QString, message);
        MessageRecorder messages;
        TfrmPartitaIva check;
        check.show();
        ui<QLineEdit>(check, "txtPartitaIva")->setText(number);
        ui<QPushButton>(check, "btnControlla")->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(int(messages.lastKind()), kind);
        QCOMPARE(messages.lastText(), message);
        QVERIFY(!check.isVisible());
    }

    // The value is set directly. The comparison right after setText shows that the eleven-digit
    // cap seen when typing does not cut text set this way, so twelve digits reach the length
    // warning.
    void vatOfWrongLengthKeepsTheWindowOpen_data()
    {
        QTest::addColumn<QString>("number");
        QTest::newRow("ten digits") << "0000000001";
        QTest::newRow("empty") << "";
        QTest::newRow("twelve digits handed over") << "000000000018";
    }
    void vatOfWrongLengthKeepsTheWindowOpen()
    {
        QFETCH(QString, number);
        MessageRecorder messages;
        TfrmPartitaIva check;
        check.show();
        QVERIFY(QTest::qWaitForWindowActive(&check));
        ui<QLineEdit>(check, "txtPartitaIva")->setText(number);
        QCOMPARE(ui<QLineEdit>(check, "txtPartitaIva")->text(), number);
        ui<QPushButton>(check, "btnChiudi")->setFocus();
        ui<QPushButton>(check, "btnControlla")->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Warning);
        QCOMPARE(messages.lastText(), kVatLength);
        QVERIFY(check.isVisible());
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(check, "txtPartitaIva"));
    }

    // The card hands txtGruppo over as the weight and txtProfessione as the height, trimmed: "175
    // " arrives as "175". The answerer computes the index for a woman: 70 / 1,75² = 22,857…, shown
    // as "22,86" with a decimal comma and two decimals. It then closes the window with Chiudi and
    // returns the dialog's own result.
    void cardHandsWeightAndHeightToTheIndex()
    {
        TfrmTiratori* card = frmTiratori();
        QVERIFY(WindowSetFixture::open(card));
        ui<QLineEdit>(card, "txtGruppo")->setText(QStringLiteral("70"));
        ui<QLineEdit>(card, "txtProfessione")->setText(QStringLiteral("175 "));
        QStringList seen;
        QPointer<QDialog> shown;
        ModalAnswerer answer([&](QDialog* dialog) {
            shown = dialog;
            auto* bmi = dynamic_cast<TfrmImc*>(dialog);
            if (!bmi)
                return int(QDialog::Rejected);
            // The list is assigned, not appended, so only the last index dialog opened by the
            // click decides what is compared.
            seen = {ui<QLineEdit>(bmi, "txtPeso")->text(), ui<QLineEdit>(bmi, "txtStatura")->text()};
            ui<QPushButton>(bmi, "btnDonna")->click();
            seen.append(ui<QLineEdit>(bmi, "txtImc")->text());
            seen.append(ui<QLabel>(bmi, "repDonna")->text());
            ui<QPushButton>(bmi, "btnChiudi")->click();
            return bmi->result();
        });
        ui<QToolButton>(card, "btnIMC")->click();
        QCOMPARE(seen, (QStringList{QStringLiteral("70"), QStringLiteral("175"), QStringLiteral("22,86"), kNormal}));
        // The dialog must already be destroyed when the click returns, and the card's weight field
        // must keep its text.
        QVERIFY(shown.isNull());
        QCOMPARE(ui<QLineEdit>(card, "txtGruppo")->text(), QStringLiteral("70"));
    }

    // Pins the geometry of the container and of both bottom buttons, the eight-character limit on
    // both inputs, and the read-only result field.
    void indexWindow()
    {
        TfrmImc bmi;
        QCOMPARE(bmi.objectName(), QStringLiteral("frmImc"));
        QCOMPARE(bmi.windowTitle(), QStringLiteral(" Calcolo Indice di Massa Corporea"));
        QCOMPARE(bmi.size(), QSize(730, 638));
        QCOMPARE(ui<QWidget>(bmi, "panContainer")->geometry(), QRect(15, 15, 700, 562));
        QCOMPARE(ui<QPushButton>(bmi, "btnAnnulla")->geometry(), QRect(15, 590, 204, 30));
        QCOMPARE(ui<QPushButton>(bmi, "btnAnnulla")->text(), QStringLiteral("Nuovo calcolo"));
        QCOMPARE(ui<QPushButton>(bmi, "btnChiudi")->geometry(), QRect(511, 590, 204, 30));
        QCOMPARE(ui<QPushButton>(bmi, "btnDonna")->text(), QStringLiteral("Calcola I.M.C. per donna"));
        QCOMPARE(ui<QPushButton>(bmi, "btnUomo")->text(), QStringLiteral("Calcola I.M.C. per uomo"));
        QCOMPARE(ui<QLineEdit>(bmi, "txtPeso")->maxLength(), 8);
        QCOMPARE(ui<QLineEdit>(bmi, "txtStatura")->maxLength(), 8);
        QVERIFY(ui<QLineEdit>(bmi, "txtImc")->isReadOnly());
        bmi.show();
        ui<QPushButton>(bmi, "btnChiudi")->click();
        QVERIFY(!bmi.isVisible());
    }

    // 80 kg at 200 cm gives 80 / 2² = 20, shown as "20" with no decimals. The same index means
    // underweight for a man but normal for a woman, so the two sexes use different ranges. Only
    // the label of the sex just computed holds text; the other is emptied.
    void indexPerSex()
    {
        MessageRecorder messages;
        TfrmImc bmi;
        ui<QLineEdit>(bmi, "txtPeso")->setText(QStringLiteral("80"));
        ui<QLineEdit>(bmi, "txtStatura")->setText(QStringLiteral("200"));
        ui<QPushButton>(bmi, "btnUomo")->click();
        QCOMPARE(ui<QLineEdit>(bmi, "txtImc")->text(), QStringLiteral("20"));
        QCOMPARE(ui<QLabel>(bmi, "repUomo")->text(), QStringLiteral("SEI SOTTOPESO!"));
        QCOMPARE(ui<QLabel>(bmi, "repDonna")->text(), QString());
        ui<QPushButton>(bmi, "btnDonna")->click();
        QCOMPARE(ui<QLabel>(bmi, "repDonna")->text(), kNormal);
        QCOMPARE(ui<QLabel>(bmi, "repUomo")->text(), QString());
        // A decimal comma handed over or pasted is read as such.
        ui<QLineEdit>(bmi, "txtPeso")->setText(QStringLiteral("3230"));
        // "1000,0" cm is read as 10 m, so 3230 / 10² = 32,3. The display drops the trailing zero
        // of 32,30.
        ui<QLineEdit>(bmi, "txtStatura")->setText(QStringLiteral("1000,0"));
        ui<QPushButton>(bmi, "btnDonna")->click();
        QCOMPARE(ui<QLineEdit>(bmi, "txtImc")->text(), QStringLiteral("32,3"));
        QCOMPARE(ui<QLabel>(bmi, "repDonna")->text(), QStringLiteral("SEI SOVRAPPESO!"));
        ui<QLineEdit>(bmi, "txtPeso")->setText(QStringLiteral("2070"));
        ui<QPushButton>(bmi, "btnUomo")->click();
        // 2070 / 10² = 20,7, again shown without a trailing zero.
        QCOMPARE(ui<QLineEdit>(bmi, "txtImc")->text(), QStringLiteral("20,7"));
        QCOMPARE(ui<QLabel>(bmi, "repUomo")->text(), QStringLiteral("SEI SOTTOPESO!"));
        QVERIFY(messages.shown.isEmpty());
    }

    // The rows fix the order of the checks. The weight is judged fully, for being missing, not a
    // number, or zero, before the height is looked at. For example, "70kg" with no height reports
    // the weight, not the height. The weights 0, "0,5" and "-70" all get the zero warning. A point
    // is not taken as a decimal separator.
    void indexWarnings_data()
    {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no weight") << ""
                                   << "" << kNoWeight << "txtPeso";
        QTest::newRow("blank weight") << "  "
                                      << "175" << kNoWeight << "txtPeso";
        QTest::newRow("weight 0 before the missing height") << "0"
                                                            << "" << kZeroWeight << "txtPeso";
        QTest::newRow("weight below 1") << "0,5"
                                        << "175" << kZeroWeight << "txtPeso";
        QTest::newRow("negative weight") << "-70"
                                         << "175" << kZeroWeight << "txtPeso";
        QTest::newRow("no height") << "70"
                                   << "" << kNoHeight << "txtStatura";
        QTest::newRow("height 0") << "70"
                                  << "0" << kZeroHeight << "txtStatura";
        QTest::newRow("weight not a number") << "70kg"
                                             << "" << kWeightNotANumber << "txtPeso";
        QTest::newRow("point as separator") << "70"
                                            << "1.75" << kHeightNotANumber << "txtStatura";
    }
    // A correct index, 70 kg at 175 cm for a man giving "22,86", is computed first. Each warning
    // can then be shown to leave that result untouched. Focus is parked on Chiudi, so the focus
    // check proves the window moves it to the field at fault.
    void indexWarnings()
    {
        QFETCH(QString, weight);
        QFETCH(QString, height);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        MessageRecorder messages;
        TfrmImc bmi;
        bmi.show();
        QVERIFY(QTest::qWaitForWindowActive(&bmi));
        ui<QLineEdit>(bmi, "txtPeso")->setText(QStringLiteral("70"));
        ui<QLineEdit>(bmi, "txtStatura")->setText(QStringLiteral("175"));
        ui<QPushButton>(bmi, "btnUomo")->click();
        ui<QLineEdit>(bmi, "txtPeso")->setText(weight);
        ui<QLineEdit>(bmi, "txtStatura")->setText(height);
        ui<QPushButton>(bmi, "btnChiudi")->setFocus();
        for (QPushButton* button : {ui<QPushButton>(bmi, "btnDonna"), ui<QPushButton>(bmi, "btnUomo")}) {
            button->click();
            QCOMPARE(messages.lastKind(), MessageKind::Warning);
            QCOMPARE(messages.lastText(), message);
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
            // The result shown before stays as it was.
            QCOMPARE(ui<QLineEdit>(bmi, "txtImc")->text(), QStringLiteral("22,86"));
            QCOMPARE(ui<QLabel>(bmi, "repUomo")->text(), kNormal);
            QVERIFY(bmi.isVisible());
        }
        // One warning per button click, two in all, so neither button raises a second message for
        // the same input.
        QCOMPARE(messages.shown.size(), 2);
    }

    void anyKeyClearsTheResult()
    {
        TfrmImc bmi;
        bmi.show();
        QVERIFY(QTest::qWaitForWindowActive(&bmi));
        // After computing for a woman, repUomo is filled by hand so that cleared() can prove both
        // verdict labels are emptied, not only the one just written.
        const auto calculated = [&] {
            ui<QLineEdit>(bmi, "txtPeso")->setText(QStringLiteral("70"));
            ui<QLineEdit>(bmi, "txtStatura")->setText(QStringLiteral("175"));
            ui<QPushButton>(bmi, "btnDonna")->click();
            ui<QLabel>(bmi, "repUomo")->setText(QStringLiteral("x"));
            return ui<QLineEdit>(bmi, "txtImc")->text() == QLatin1String("22,86");
        };
        const auto cleared = [&] {
            return ui<QLineEdit>(bmi, "txtImc")->text().isEmpty() && ui<QLabel>(bmi, "repDonna")->text().isEmpty() && ui<QLabel>(bmi, "repUomo")->text().isEmpty();
        };
        QVERIFY(calculated());
        // setText left the cursor at the end, so the key appends: "70" becomes "705", and the
        // result is cleared.
        QTest::keyClick(ui<QLineEdit>(bmi, "txtPeso"), Qt::Key_5);
        QVERIFY(cleared());
        QCOMPARE(ui<QLineEdit>(bmi, "txtPeso")->text(), QStringLiteral("705"));
        QVERIFY(calculated());
        // A swallowed key clears the result too, and changes nothing else.
        QTest::keyClick(ui<QLineEdit>(bmi, "txtStatura"), Qt::Key_Comma);
        QVERIFY(cleared());
        QCOMPARE(ui<QLineEdit>(bmi, "txtStatura")->text(), QStringLiteral("175"));
        QTest::keyClicks(ui<QLineEdit>(bmi, "txtStatura"), QStringLiteral("a .-"));
        QCOMPARE(ui<QLineEdit>(bmi, "txtStatura")->text(), QStringLiteral("175"));
        QTest::keyClick(ui<QLineEdit>(bmi, "txtStatura"), Qt::Key_Backspace);
        // Backspace at the end of "175" removes the last digit and leaves "17".
        QCOMPARE(ui<QLineEdit>(bmi, "txtStatura")->text(), QStringLiteral("17"));

        // Enter walks from the weight to the height to the index.
        QVERIFY(calculated());
        ui<QLineEdit>(bmi, "txtPeso")->setFocus();
        // Enter in the weight clears the result and moves focus to the height; it does not
        // compute.
        QTest::keyClick(ui<QLineEdit>(bmi, "txtPeso"), Qt::Key_Return);
        QVERIFY(cleared());
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(bmi, "txtStatura"));
        QTest::keyClick(ui<QLineEdit>(bmi, "txtStatura"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(bmi, "txtImc"));
    }

    // The index is read-only: Enter there computes nothing, for either sex.
    void enterInTheIndexDoesNothing_data()
    {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("height");
        QTest::newRow("weight and height given") << "70"
                                                 << "175";
        QTest::newRow("no weight") << ""
                                   << "175";
    }
    // Even with the weight missing, Enter in the height only moves focus and raises no warning.
    // Both Return and the keypad Enter in the result field leave everything empty and keep focus
    // there.
    void enterInTheIndexDoesNothing()
    {
        QFETCH(QString, weight);
        QFETCH(QString, height);
        MessageRecorder messages;
        TfrmImc bmi;
        bmi.show();
        QVERIFY(QTest::qWaitForWindowActive(&bmi));
        ui<QLineEdit>(bmi, "txtPeso")->setText(weight);
        ui<QLineEdit>(bmi, "txtStatura")->setText(height);
        ui<QLineEdit>(bmi, "txtStatura")->setFocus();
        QTest::keyClick(ui<QLineEdit>(bmi, "txtStatura"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(bmi, "txtImc"));
        QTest::keyClick(ui<QLineEdit>(bmi, "txtImc"), Qt::Key_Return);
        QTest::keyClick(ui<QLineEdit>(bmi, "txtImc"), Qt::Key_Enter);
        QVERIFY(messages.shown.isEmpty());
        for (const QString& text : {ui<QLineEdit>(bmi, "txtImc")->text(), ui<QLabel>(bmi, "repDonna")->text(), ui<QLabel>(bmi, "repUomo")->text()})
            QCOMPARE(text, QString());
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(bmi, "txtImc"));
        QVERIFY(bmi.isVisible());
    }

    // Nuovo calcolo empties both inputs, the result and both labels, puts focus in the weight
    // field, and leaves the window open.
    void newCalculationEmptiesEverything()
    {
        TfrmImc bmi;
        bmi.show();
        QVERIFY(QTest::qWaitForWindowActive(&bmi));
        ui<QLineEdit>(bmi, "txtPeso")->setText(QStringLiteral("70"));
        ui<QLineEdit>(bmi, "txtStatura")->setText(QStringLiteral("175"));
        ui<QPushButton>(bmi, "btnUomo")->click();
        ui<QPushButton>(bmi, "btnAnnulla")->click();
        for (const QString& text : {ui<QLineEdit>(bmi, "txtPeso")->text(), ui<QLineEdit>(bmi, "txtStatura")->text(), ui<QLineEdit>(bmi, "txtImc")->text(),
                                    ui<QLabel>(bmi, "repUomo")->text(), ui<QLabel>(bmi, "repDonna")->text()})
            QCOMPARE(text, QString());
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(bmi, "txtPeso"));
        QVERIFY(bmi.isVisible());
    }

    // Exponent notation is accepted when set directly. A height of 1 cm is 0,01 m, so 1e308 /
    // 0,01² = 1e312, which exceeds the largest double. The window warns and leaves the result
    // field and the label empty. Only the message kind is checked, not its text.
    void indexTooLargeToShowIsWarnedOf()
    {
        MessageRecorder messages;
        TfrmImc bmi;
        ui<QLineEdit>(bmi, "txtPeso")->setText(QStringLiteral("1e308"));
        ui<QLineEdit>(bmi, "txtStatura")->setText(QStringLiteral("1"));
        ui<QPushButton>(bmi, "btnDonna")->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Warning);
        QCOMPARE(ui<QLineEdit>(bmi, "txtImc")->text(), QString());
        QCOMPARE(ui<QLabel>(bmi, "repDonna")->text(), QString());
    }
};

// QTEST_MAIN builds the application object that the widget windows and the focus checks need, then
// runs every private slot above in order.
QTEST_MAIN(TestCheckWindows)
#include "tst_check_windows.moc"
