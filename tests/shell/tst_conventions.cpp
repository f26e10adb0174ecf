/*
 * Exercises the shell's input conventions through Qt Test: day-first date text and its
 * ANSI-encoded form, the decimal comma, key filters, Enter and field-exit hooks, focus
 * highlighting by frame and by background, status hints, message boxes and opening desktop
 * targets. Each data-driven test pairs a `_data` table with a slot that fetches one row at a time.
 * Widget tests first wait for a shown window to become active, because focus checks only hold in
 * an active window. Message boxes are modal, so their inspection is queued with a zero-delay timer
 * before the call that opens the box, and it runs inside that box's event loop. Recorders from the
 * test seams collect what was opened or shown, so each test can compare it afterwards.
 */
#include "shell/DateField.h"
#include "shell/EnterKey.h"
#include "shell/FieldExit.h"
#include "shell/FocusHighlight.h"
#include "shell/FormatSettings.h"
#include "shell/KeyFilters.h"
#include "shell/Messages.h"
#include "shell/Misc.h"
#include "shell/StatusHints.h"
#include "storage/Ansi.h"
#include "support/TestSeams.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {
// A shown, active window with two fields, for focus and key tests.
struct TwoFields {
    // Owns every child widget below; members are initialized in declaration order, so the window
    // exists before the children parented to it.
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
    QFrame* frame = new QFrame(&window);
    // Starts out holding the focus, so the first setFocus on a field is a real focus change that
    // the hooks can see.
    QPushButton* elsewhere = new QPushButton(&window);
    TwoFields()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(elsewhere);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(frame);
        // show and activateWindow only ask for activation; each test still waits with
        // qWaitForWindowActive before relying on focus.
        window.show();
        window.activateWindow();
        elsewhere->setFocus();
    }
};

// A window with a panel whose field is hooked to a partner made before it,
// so that destroying the panel destroys the partner first.
struct FieldWithPartner {
    // Held in a unique_ptr so the window, and whatever is left of the panel, is destroyed when the
    // fixture goes out of scope, even after a test has deleted the panel or the partner by hand.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget* panel = new QWidget(window.get());
    // Created before the field because a QObject deletes its children in the order they were
    // added, which is what puts the partner's destruction ahead of the field's.
    QLabel* partner = new QLabel(panel);
    QLineEdit* field = new QLineEdit(panel);
    FieldWithPartner()
    {
        auto* layout = new QVBoxLayout(panel);
        layout->addWidget(partner);
        layout->addWidget(field);
        (new QVBoxLayout(window.get()))->addWidget(panel);
    }

    // Hooks the field to its partner the way `hook` names.
    void install(const QString& hook)
    {
        // The names match the rows of the two hook tables below; an unknown name fails the current
        // test through QFAIL, which just returns from this void function.
        if (hook == QLatin1String("focus frame"))
            highlightByFrame(field, partner);
        else if (hook == QLatin1String("exit rule"))
            onFieldExit(field, [label = partner] { label->setText(QStringLiteral("uscito")); });
        else if (hook == QLatin1String("Enter chain"))
            enterMovesFocus(field, partner);
        else if (hook == QLatin1String("date field"))
            installDateField(field, QStringLiteral("corsi_data"), partner);
        else if (hook == QLatin1String("status hint"))
            installStatusHints(partner, {{field, QStringLiteral("Suggerimento")}}, {});
        else
            QFAIL("unknown hook");
    }

    // Returns false instead of failing, so the caller's QVERIFY reports the failure from inside
    // the test slot; hasFocus then confirms that the field really took the focus.
    bool showWithTheFocusInTheField()
    {
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            return false;
        field->setFocus();
        return field->hasFocus();
    }
};

// Runs `inspect` on the message box that the next call opens.
void onNextMessageBox(std::function<void(QMessageBox*)> inspect)
{
    // A zero-delay timer fires once an event loop runs, and for a modal box that is the loop its
    // exec opens, so the box is already the active modal widget when inspect runs.
    QTimer::singleShot(0, [inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // QVERIFY here only returns from the lambda: a missing box marks the test as failed, but
        // the caller is not stopped by it.
        QVERIFY(box);
        inspect(box);
    });
}
}

// Each private slot is one test case run by QTEST_MAIN in declaration order; a slot ending in
// _data supplies the rows for the slot of the same name without the suffix.
class TestConventions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Day and month always take two digits and the year four, with the given separator between
    // them: 7 March 2025 with '/' gives 07/03/2025.
    void dateText_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("text");
        QTest::newRow("slash") << QDate(2025, 3, 7) << QChar(u'/') << "07/03/2025";
        QTest::newRow("dot") << QDate(2025, 3, 7) << QChar(u'.') << "07.03.2025";
        QTest::newRow("end of year") << QDate(1999, 12, 31) << QChar(u'/') << "31/12/1999";
    }
    void dateText()
    {
        QFETCH(QDate, date);
        QFETCH(QChar, separator);
        QFETCH(QString, text);
        QCOMPARE(dateToText(date, separator), text);
    }

    // An invalid QDate marks rejected text, which matches the value_or(QDate()) in the slot. The
    // rows show a strict reader: day first, one or two digits for day and month, a four-digit
    // year, only the given separator, blanks trimmed only at the ends, and no sign or empty part.
    void dateFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QDate>("date");
        QTest::newRow("program's form") << "15/06/2025" << QChar(u'/') << QDate(2025, 6, 15);
        QTest::newRow("system separator") << "15.06.2025" << QChar(u'.') << QDate(2025, 6, 15);
        QTest::newRow("other separator") << "15.06.2025" << QChar(u'/') << QDate();
        QTest::newRow("one-digit day and month") << "1/6/2025" << QChar(u'/') << QDate(2025, 6, 1);
        QTest::newRow("blanks around") << " 01/06/2025 " << QChar(u'/') << QDate(2025, 6, 1);
        QTest::newRow("empty") << "" << QChar(u'/') << QDate();
        QTest::newRow("no such day") << "31/02/2025" << QChar(u'/') << QDate();
        // This text is read as day 6 of month 15, which does not exist, so it is rejected instead
        // of being taken as month first.
        QTest::newRow("month first is read day first") << "06/15/2025" << QChar(u'/') << QDate();
        QTest::newRow("two-digit year") << "15/06/25" << QChar(u'/') << QDate();
        QTest::newRow("letters") << "15/giu/2025" << QChar(u'/') << QDate();
        QTest::newRow("four parts") << "15/06/2025/1" << QChar(u'/') << QDate();
        QTest::newRow("sign") << "+5/06/2025" << QChar(u'/') << QDate();
        QTest::newRow("five-digit year") << "15/06/20250" << QChar(u'/') << QDate();
        QTest::newRow("three-digit day") << "015/06/2025" << QChar(u'/') << QDate();
        QTest::newRow("empty month") << "15//2025" << QChar(u'/') << QDate();
        QTest::newRow("blank inside") << "15/ 06/2025" << QChar(u'/') << QDate();
        QTest::newRow("29 February of a leap year") << "29/02/2024" << QChar(u'/') << QDate(2024, 2, 29);
        // Checks that a separator outside ASCII is accepted both from the text and after the ANSI
        // encoding in the slot.
        QTest::newRow("separator beyond ASCII") << QStringLiteral("15·06·2025") << QChar(u'·') << QDate(2025, 6, 15);
    }
    // A date as a record holds it reads as its decoded text does.
    void dateFromText()
    {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QFETCH(QDate, date);
        // The leading :: picks the free function, because the slot itself is named dateFromText.
        QCOMPARE(::dateFromText(text, separator).value_or(QDate()), date);
        // The same text, encoded by toAnsi, must give the same date, or the same rejection,
        // through the byte-level reader.
        QCOMPARE(dateFromAnsiText(toAnsi(text), separator).value_or(QDate()), date);
    }

    void formatSettingsUseTheComma()
    {
        // QLocale() reads the default locale, so the checks below show that the setting reaches
        // code that builds a locale with no arguments.
        applyFormatSettings();
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
        // 1234.5 gives 1234,50: a comma as the decimal point and no group separator for the
        // thousands.
        QCOMPARE(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1234,50"));
    }

    // Only the comma separates decimals, so a point makes the text no number; blanks at the ends
    // are allowed, a lone leading or trailing comma is accepted, and a value beyond a double, such
    // as 1E999, is rejected.
    void decimalComma_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("integer") << "35" << true << 35.0;
        QTest::newRow("comma") << " 35,5 " << true << 35.5;
        QTest::newRow("comma first") << ",5" << true << 0.5;
        QTest::newRow("comma last") << "7," << true << 7.0;
        QTest::newRow("sign and exponent") << "-1,5E3" << true << -1500.0;
        QTest::newRow("point is not the separator") << "1.5" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("beyond a double") << "1E999" << false << 0.0;
    }
    void decimalComma()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        const std::optional<double> read = readDecimalComma(text);
        QCOMPARE(read.has_value(), isNumber);
        // The value is compared only for accepted text, so the 0.0 in the rejected rows is never
        // read.
        if (isNumber)
            QCOMPARE(*read, value);
    }

    // An empty allowed or refused column means that filter is not installed, so each row tests one
    // kind of filter on its own.
    void keyFilters_data()
    {
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digits only") << kDigits << QString() << "1a2 ,3" << "123";
        QTest::newRow("digits and comma") << kDigitsAndComma << QString() << "12,5x.-" << "12,5";
        QTest::newRow("refused characters") << QString() << "\\/:*?" << "a/b:c*d" << "abcd";
    }
    void keyFilters()
    {
        QFETCH(QString, allowed);
        QFETCH(QString, refused);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QLineEdit field;
        if (!allowed.isEmpty())
            allowOnlyCharacters(&field, allowed);
        if (!refused.isEmpty())
            refuseCharacters(&field, refused);
        // keyClicks sends one key event per character, so the filter has to drop refused
        // characters as they are typed.
        QTest::keyClicks(&field, typed);
        QCOMPARE(field.text(), kept);
        // Backspace must still work under a filter that allows only some characters: it removes
        // the last kept character, so 123 becomes 12.
        QTest::keyClick(&field, Qt::Key_Backspace);
        QCOMPARE(field.text(), kept.left(kept.size() - 1));
    }

    // Return on the first field moves the focus, and keypad Enter on the second runs its action,
    // showing that both keys count as Enter; a plain letter still types and runs nothing.
    void enterMovesTheFocusAndRunsActions()
    {
        TwoFields w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        enterMovesFocus(w.first, w.second);
        int confirmed = 0;
        onEnterKey(w.second, [&] { ++confirmed; });
        w.first->setFocus();
        QTest::keyClick(w.first, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.second);
        QTest::keyClick(w.second, Qt::Key_Enter);
        QCOMPARE(confirmed, 1);
        QTest::keyClick(w.second, Qt::Key_A);
        QCOMPARE(w.second->text(), QStringLiteral("a"));
        QCOMPARE(confirmed, 1);
    }

    void fieldExitRuns()
    {
        TwoFields w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        int runs = 0;
        onFieldExit(w.first, [&] { ++runs; });
        w.first->setFocus();
        // A Tab focus change is an ordinary exit, so it runs the rule once.
        w.second->setFocus(Qt::TabFocusReason);
        QCOMPARE(runs, 1);
        w.first->setFocus();
        // A focus-out with PopupFocusReason is what Qt sends when a menu opens over a field; sent
        // by hand here, it must not run the rule.
        QFocusEvent menu(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(w.first, &menu);
        QCOMPARE(runs, 1);
        // Saving runs the rule of the field being edited exactly once.
        commitFieldBeingEdited(w.elsewhere);
        // The focus ends on the widget passed in, and the count rises by exactly one, the run
        // caused by the focus leaving the field.
        QCOMPARE(QApplication::focusWidget(), w.elsewhere);
        QCOMPARE(runs, 2);
    }

    void frameFollowsTheFocus()
    {
        TwoFields w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // The frame is hidden from the moment it is installed and stays visible only while the
        // hooked field holds the focus.
        highlightByFrame(w.first, w.frame);
        QVERIFY(w.frame->isHidden());
        w.first->setFocus();
        QVERIFY(w.frame->isVisible());
        w.second->setFocus();
        QVERIFY(w.frame->isHidden());
    }

    // A field destroyed while it has the focus says it lost it, after the
    // partner its hook refers to is gone: the hook must leave the partner be.
    void hooksOfAFieldDestroyedWithTheFocus_data()
    {
        QTest::addColumn<QString>("hook");
        QTest::newRow("focus frame") << "focus frame";
        QTest::newRow("exit rule") << "exit rule";
    }
    // Deleting the panel destroys the partner, then the focused field; the test passes only if
    // that sequence ends with the field gone and the window intact.
    void hooksOfAFieldDestroyedWithTheFocus()
    {
        QFETCH(QString, hook);
        FieldWithPartner w;
        w.install(hook);
        QVERIFY(w.showWithTheFocusInTheField());
        QPointer<QLineEdit> field = w.field;
        delete w.panel;
        // QPointer clears itself when the field is destroyed, so isNull shows that the panel took
        // the field with it.
        QVERIFY(field.isNull());
        QVERIFY(w.window->isVisible());
    }

    // A hooked field that outlives the partner its hook refers to goes on
    // without it.
    void hooksOutliveTheirPartner_data()
    {
        QTest::addColumn<QString>("hook");
        QTest::addColumn<int>("key");
        // Each row gives the key sent to the field after its partner is gone: Tab leaves the
        // field, Return goes to the Enter handling, and A edits the text.
        QTest::newRow("focus frame") << "focus frame" << int(Qt::Key_Tab);
        QTest::newRow("Enter chain") << "Enter chain" << int(Qt::Key_Return);
        QTest::newRow("date field") << "date field" << int(Qt::Key_Return);
        QTest::newRow("status hint") << "status hint" << int(Qt::Key_A);
    }
    void hooksOutliveTheirPartner()
    {
        QFETCH(QString, hook);
        QFETCH(int, key);
        FieldWithPartner w;
        w.install(hook);
        QVERIFY(w.showWithTheFocusInTheField());
        delete w.partner;
        // The row's key, a mouse move over the field and a loss and regain of focus give every
        // hook its chance to reach the deleted partner.
        QTest::keyClick(w.field, Qt::Key(key));
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.field, &move);
        // clearFocus followed by setFocus makes the field lose and regain the focus, so the
        // focus-driven hooks run without the partner too.
        w.field->clearFocus();
        w.field->setFocus();
        QVERIFY(w.field->hasFocus());
        QVERIFY(w.window->isVisible());
    }

    void backgroundFollowsTheFocus()
    {
        TwoFields w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        const QColor beige(0xF5, 0xF5, 0xDC);
        // Without a colour the field rests on kAliceBlue; a given colour, here beige, replaces
        // only that resting fill, while the focus colour stays kFocusYellow.
        highlightByBackground(w.first);
        highlightByBackground(w.second, beige);
        // Reads the colour at the centre of a grab of the field, where the fill shows and no
        // border or text lies.
        const auto fill = [](QLineEdit* field) {
            return field->grab().toImage().pixelColor(field->width() / 2, field->height() / 2);
        };
        QCOMPARE(fill(w.first), kAliceBlue);
        QCOMPARE(fill(w.second), beige);
        w.first->setFocus();
        QCOMPARE(fill(w.first), kFocusYellow);
        w.second->setFocus();
        QCOMPARE(fill(w.first), kAliceBlue);
        QCOMPARE(fill(w.second), kFocusYellow);
        // The pixel at x 0 of the unfocused first field lies on its border, which is drawn in
        // kSkyBlueStroke.
        QCOMPARE(w.first->grab().toImage().pixelColor(0, w.first->height() / 2), kSkyBlueStroke);
    }

    void statusHints()
    {
        QWidget background;
        auto* command = new QPushButton(&background);
        auto* other = new QPushButton(&background);
        auto* panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), &background);
        background.resize(300, 200);
        command->setGeometry(0, 0, 50, 20);
        other->setGeometry(60, 0, 50, 20);
        panInfo->setGeometry(0, 150, 300, 20);
        // The third argument lists the widgets whose mouse moves clear the hint, as the move over
        // the background below shows.
        installStatusHints(panInfo,
                           {{command, QStringLiteral("Salva la scheda")}, {other, QStringLiteral("Stampa la scheda")}},
                           {&background});
        // Installing the hints leaves the label's existing text in place until the first hover.
        QCOMPARE(panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        // One event is reused for both buttons; its position is local, so what counts is the
        // widget that receives it.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(command, &move);
        QCOMPARE(panInfo->text(), QStringLiteral("Salva la scheda"));
        QApplication::sendEvent(other, &move);
        QCOMPARE(panInfo->text(), QStringLiteral("Stampa la scheda"));
        QMouseEvent overBackground(QEvent::MouseMove, QPointF(150, 80), QPointF(150, 80), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&background, &overBackground);
        QCOMPARE(panInfo->text(), QString());
        // An Enter event alone, with no mouse move, is enough to show the hint again.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(command, &enter);
        QCOMPARE(panInfo->text(), QStringLiteral("Salva la scheda"));
    }

    // Kinds, icons and buttons are stored as ints so the enums fit in QTest columns without
    // registration; answer is the value the ask functions must return.
    void messageBoxes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<bool>("answer");
        const int okCancel = QMessageBox::Ok | QMessageBox::Cancel;
        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        QTest::newRow("warning, Cancel") << int(MessageKind::Warning) << int(QMessageBox::Warning) << okCancel << int(QMessageBox::Cancel) << true;
        QTest::newRow("error, OK") << int(MessageKind::Error) << int(QMessageBox::Critical) << okCancel << int(QMessageBox::Ok) << true;
        QTest::newRow("information, Cancel") << int(MessageKind::Information) << int(QMessageBox::Information) << okCancel << int(QMessageBox::Cancel) << true;
        QTest::newRow("confirmation, No") << int(MessageKind::Confirmation) << int(QMessageBox::Question) << yesNo << int(QMessageBox::No) << false;
        QTest::newRow("confirmation, Yes") << int(MessageKind::Confirmation) << int(QMessageBox::Question) << yesNo << int(QMessageBox::Yes) << true;
        QTest::newRow("confirmation with default No, Yes") << int(MessageKind::ConfirmationDefaultNo) << int(QMessageBox::Question) << yesNo << int(QMessageBox::Yes) << true;
        // A plain message shows the Information icon with only an OK button.
        QTest::newRow("plain") << int(MessageKind::Plain) << int(QMessageBox::Information) << int(QMessageBox::Ok) << int(QMessageBox::Ok) << true;
    }
    void messageBoxes()
    {
        QFETCH(int, kind);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, pressed);
        QFETCH(bool, answer);
        QString seenText;
        onNextMessageBox([&](QMessageBox* box) {
            seenText = box->text();
            QCOMPARE(int(box->icon()), icon);
            QCOMPARE(int(box->standardButtons()), buttons);
            // Clicking the button closes the modal box, so the call under test returns and the
            // slot goes on.
            box->button(QMessageBox::StandardButton(pressed))->click();
        });
        // Starts true, so rows for the show functions, which return nothing, expect true.
        bool result = true;
        const QString text = QStringLiteral("Riga uno.\n\r\n\rRiga due.");
        switch (MessageKind(kind)) {
        case MessageKind::Warning: showWarning(text); break;
        case MessageKind::Error: showError(text); break;
        case MessageKind::Information: showInformation(text); break;
        case MessageKind::Confirmation: result = askConfirmation(text); break;
        case MessageKind::Plain: showPlainMessage(text); break;
        case MessageKind::ConfirmationDefaultNo: result = askConfirmationDefaultNo(text); break;
        }
        // The text, with its unusual line ends, must reach the box unchanged, since it is compared
        // whole.
        QCOMPARE(seenText, text);
        QCOMPARE(result, answer);
    }

    // The question that guards a step to be taken only on purpose has No
    // as its default button: Enter answers No.
    void confirmationDefaultNoAnswersNoToEnter()
    {
        onNextMessageBox([](QMessageBox* box) {
            // defaultButton returns a QPushButton, so it is cast to the QAbstractButton pointer
            // that button() returns for QCOMPARE to compare the same type.
            QCOMPARE(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
            QTest::keyClick(box, Qt::Key_Return);
        });
        QVERIFY(!askConfirmationDefaultNo(QStringLiteral("Aggiungere?")));
    }

    void confirmationClosedWithEscapeCountsAsNo()
    {
        // Escape closes the box without any Yes, which askConfirmation reports as false.
        onNextMessageBox([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QVERIFY(!askConfirmation(QStringLiteral("Eliminare?")));
    }

    // Targets may come quoted or bare; the quotes are dropped, local paths, including a
    // drive-letter path, become file URLs, and mailto and web addresses stay as URLs.
    void desktopTargets_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("quoted path") << "\"/srv/Zefirano/Archivio Iscritti.xls\""
                                     << QUrl::fromLocalFile(QStringLiteral("/srv/Zefirano/Archivio Iscritti.xls"));
        QTest::newRow("quoted mailto") << "\"mailto:rossi@example.it\"" << QUrl(QStringLiteral("mailto:rossi@example.it"));
        QTest::newRow("empty mailto") << "\"mailto:\"" << QUrl(QStringLiteral("mailto:"));
        QTest::newRow("web address") << "https://www.zefirano.example/" << QUrl(QStringLiteral("https://www.zefirano.example/"));
        QTest::newRow("windows path") << "\"C:\\Zefirano\\Guida.pdf\"" << QUrl::fromLocalFile(QStringLiteral("C:\\Zefirano\\Guida.pdf"));
    }
    void desktopTargets()
    {
        QFETCH(QString, command);
        QFETCH(QUrl, url);
        QCOMPARE(desktopUrlFor(command), url);
        OpenRecorder recorder;
        TMisc::Open(command);
        // The recorder receives the command exactly as given, quotes and all, not the URL derived
        // from it.
        QCOMPARE(recorder.opened, QStringList{command});
    }

    // The desktop's opener gets the bare target; when it is missing or
    // fails, a plain message says what could not be opened and where.
    void desktopOpenerFailureIsSaid_data()
    {
        QTest::addColumn<QString>("opener");  // "" for a missing program
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("message");
        // The path has a blank and a non-ASCII letter, so the check below shows the opener gets it
        // as one argument with every character intact.
        const QString file = QStringLiteral("/tmp/Documenti Allegati/referto è.pdf");
        const QString fileFailed =
            QStringLiteral("Non è stato possibile aprire il file.\n\nIl file si trova in:\n") + file;
        const QString mailFailed = QStringLiteral("Non è stato possibile aprire l'indirizzo:\nmailto:a@b.it");
        QTest::newRow("file opened") << "exit 0" << QString(QLatin1Char('"') + file + QLatin1Char('"')) << "";
        QTest::newRow("file, opener fails") << "exit 4" << QString(QLatin1Char('"') + file + QLatin1Char('"'))
                                            << fileFailed;
        QTest::newRow("file, no opener") << "" << QString(QLatin1Char('"') + file + QLatin1Char('"')) << fileFailed;
        QTest::newRow("e-mail, opener fails") << "exit 3" << "\"mailto:a@b.it\"" << mailFailed;
    }
    // A shell script in a temporary directory acts as the opener: it writes its first argument to
    // a file, then runs the row's exit command; with no opener, the program path names a file that
    // is never created.
    void desktopOpenerFailureIsSaid()
    {
        QFETCH(QString, opener);
        QFETCH(QString, command);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString seen = dir.filePath(QStringLiteral("argomento"));
        QString program = dir.filePath(QStringLiteral("mancante"));
        if (!opener.isEmpty()) {
            program = dir.filePath(QStringLiteral("apri"));
            QFile script(program);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // printf '%s' writes the argument with no trailing newline, so the file holds exactly
            // the target.
            script.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + seen.toUtf8() + "'\n" + opener.toUtf8() + "\n");
            script.close();
            // Owner read, write and execute permissions let this process run the script.
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        setDesktopOpener(program);
        MessageRecorder messages;
        TMisc::Open(command);
        if (!opener.isEmpty()) {
            // Opening is not finished when TMisc::Open returns, so the test polls, up to QTRY's
            // timeout, until the script has written its argument.
            QTRY_VERIFY(QFileInfo(seen).size() > 0);
            QFile argument(seen);
            QVERIFY(argument.open(QIODevice::ReadOnly));
            // Local targets must reach the opener as a plain path, other targets as the URL text.
            QCOMPARE(QString::fromUtf8(argument.readAll()), desktopUrlFor(command).isLocalFile()
                                                               ? desktopUrlFor(command).toLocalFile()
                                                               : desktopUrlFor(command).toString());
        }
        if (message.isEmpty()) {
            // With no message expected, a 300 ms wait gives a late failure report the time to
            // appear before checking that none did.
            QTest::qWait(300);
            QVERIFY(messages.shown.isEmpty());
        } else {
            // Exactly one message, of the plain kind, must carry the failure, whether the opener
            // failed or was missing.
            QTRY_COMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.lastKind(), MessageKind::Plain);
            QCOMPARE(messages.lastText(), message);
        }
        // Puts the opener back, because the setting outlasts this test.
        setDesktopOpener(QStringLiteral("xdg-open"));
    }
};

QTEST_MAIN(TestConventions)
#include "tst_conventions.moc"
