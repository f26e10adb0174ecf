#pragma once

#include "app/Avvio.h"
#include "app/WindowSet.h"
#include "lessons/Corsi.h"
#include "lessons/LessonTestSupport.h"
#include "members/MemberFiles.h"
#include "members/MemberTestSupport.h"
#include "members/Tiratori.h"
#include "shell/Screens.h"
#include "storage/SchedaLezione.h"
#include "support/CourseRoad.h"
#include "support/WindowControls.h"
#include "support/WindowSetFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QtTest>

#include <memory>

// One record card as the shared card tests see it: the window, its archive
// and what differs between the archives. A hook that checks reports through
// QtTest; the caller stops when QTest::currentTestFailed().
class CardUnderTest {
public:
    virtual ~CardUnderTest() = default;

    virtual QWidget* window() const = 0;
    virtual QLabel* position() const = 0;
    virtual QLabel* statusLine() const = 0;
    virtual QString archivePath() const = 0;
    virtual int recordSize() const = 0;

    // Records 1 to count, as browsing shows them (see checkLoaded).
    virtual void writeRecords(int count) = 0;
    // A record that Save accepts.
    virtual void fillValid() = 0;
    // Changes on the card that no command may lose unless it loads a record.
    virtual void typeUnsaved() = 0;
    virtual void checkUnsavedKept() = 0;
    // The card shows record k as writeRecords stored it.
    virtual void checkLoaded(int k) = 0;
    // The record the card's fields make, as bytes.
    virtual QByteArray recordOnCard() const = 0;
    // The archive as it was when the card opened.
    virtual void checkArchiveAsOpened() = 0;
    // Nothing beside the archive was written by a refused save.
    virtual void checkNothingElseWritten() {}
    // Moves the focus off the field under test before Save.
    virtual void focusElsewhere() {}
    // Readies the window for hover events sent straight to its controls.
    virtual void prepareForPointing() {}
    // Where the status line empties; the first is the card's background.
    virtual QStringList backgrounds() const = 0;
    // The first field of the card, which sets no hint of its own.
    virtual QWidget* firstField() const = 0;

    template <typename T = QWidget>
    T* child(const QString& name) const
    {
        return window()->findChild<T*>(name);
    }
    qint64 archiveSize() const { return QFileInfo(archivePath()).size(); }
};

// The lesson card of a course whose file is empty, reached from the launcher.
class LessonCardUnderTest final : public CardUnderTest {
public:
    // Opens the card; QTest::currentTestFailed() tells whether it failed.
    void open()
    {
        m_program = std::make_unique<WindowSetFixture>(QDate(2026, 5, 20));
        QFile course(archivePath());
        QVERIFY(course.open(QIODevice::WriteOnly));
        course.close();
        w = openFirstCourse();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    QWidget* window() const override { return w; }
    QLabel* position() const override { return ui<QLabel>(w, "lblPosizione"); }
    QLabel* statusLine() const override { return ui<QLabel>(w, "panInfo"); }
    QString archivePath() const override { return m_program->folder.path(QStringLiteral("Yoga base.gym")); }
    int recordSize() const override { return TSchedaLezione::Size; }

    void writeRecords(int count) override { QVERIFY(lessons_test::writeLessons(archivePath(), count)); }
    void fillValid() override { lessons_test::fillValidLesson(w); }
    void typeUnsaved() override
    {
        ui<QLineEdit>(w, "txtTipo")->setText(QStringLiteral("typed, not saved"));
        ui<QLineEdit>(w, "txtData")->setText(QStringLiteral("01/01/2026"));
        ui<QCheckBox>(w, "chkConfermata")->setChecked(true);
    }
    void checkUnsavedKept() override
    {
        QCOMPARE(ui<QLineEdit>(w, "txtTipo")->text(), QStringLiteral("typed, not saved"));
        QCOMPARE(ui<QLineEdit>(w, "txtData")->text(), QStringLiteral("01/01/2026"));
        QVERIFY(ui<QCheckBox>(w, "chkConfermata")->isChecked());
    }
    void checkLoaded(int k) override { QCOMPARE(ui<QLineEdit>(w, "txtTipo")->text(), QStringLiteral("Lezione %1").arg(k)); }
    QByteArray recordOnCard() const override
    {
        // Every field the card shows, as the user left it.
        QStringList texts;
        for (QLineEdit* edit : {ui<QLineEdit>(w, "txtTipo"), ui<QLineEdit>(w, "txtData"), ui<QLineEdit>(w, "txtOraInizio"), ui<QLineEdit>(w, "txtOraFine"), ui<QLineEdit>(w, "txtIstruttore"),
                                ui<QLineEdit>(w, "txtTotale"), ui<QLineEdit>(w, "txtLocation"), ui<QLineEdit>(w, "txtNote")})
            texts.append(edit->text());
        texts.append(ui<QPlainTextEdit>(w, "txtPartecipanti")->toPlainText());
        texts.append(ui<QCheckBox>(w, "chkConfermata")->isChecked() ? QStringLiteral("ticked") : QStringLiteral("clear"));
        return texts.join(QLatin1Char('|')).toUtf8();
    }
    void checkArchiveAsOpened() override { QCOMPARE(archiveSize(), 0); }
    void focusElsewhere() override { ui<QLineEdit>(w, "txtNote")->setFocus(); }
    void prepareForPointing() override
    {
        // The offscreen screen is narrower than the card's panel: the window
        // is made as wide as a real screen would make it.
        w->showNormal();
        w->resize(1100, 760);
    }
    QStringList backgrounds() const override { return {QStringLiteral("shpSfondo01")}; }
    QWidget* firstField() const override { return ui<QLineEdit>(w, "txtTipo"); }

private:
    std::unique_ptr<WindowSetFixture> m_program;
    TfrmCorsi* w = nullptr;
};

// The member card reached from the launcher, with no archive yet.
class MemberCardUnderTest final : public CardUnderTest {
public:
    void open()
    {
        m_program = std::make_unique<WindowSetFixture>(QDate(2026, 5, 20));
        card = frmTiratori();
        showScreen(frmAvvio());
        ui<QToolButton>(frmAvvio(), "imgApp01")->click();
        QVERIFY(QTest::qWaitForWindowActive(card));
    }

    QWidget* window() const override { return card; }
    QLabel* position() const override { return ui<QLabel>(card, "lblPosizione"); }
    QLabel* statusLine() const override { return ui<QLabel>(card, "panInfo"); }
    QString archivePath() const override { return memberArchivePath(); }
    int recordSize() const override { return TSchedaIscritto::Size; }

    // No records leaves the archive missing, as a first start finds it.
    void writeRecords(int count) override
    {
        if (count > 0)
            members_test::writeArchive(count);
    }
    void fillValid() override { members_test::fillRequired(card); }
    void typeUnsaved() override
    {
        members_test::fillRequired(card);
        ui<QLineEdit>(card, "txtTiratore")->setText(QStringLiteral("non salvato"));
        ui<QLabel>(card, "lblDesc02")->setText(QStringLiteral("non salvato"));
        ui<QLabel>(card, "lblFile01")->setText(QStringLiteral("a.pdf"));
    }
    void checkUnsavedKept() override
    {
        QCOMPARE(ui<QLineEdit>(card, "txtTiratore")->text(), QStringLiteral("non salvato"));
        QCOMPARE(ui<QLabel>(card, "lblFile01")->text(), QStringLiteral("a.pdf"));
    }
    void checkLoaded(int k) override
    {
        QCOMPARE(card->recordFromCard().toBytes(), members_test::member(k).toBytes());
        QCOMPARE(ui<QLabel>(card, "lblDesc02")->text(), QString());
    }
    QByteArray recordOnCard() const override { return card->recordFromCard().toBytes(); }
    void checkArchiveAsOpened() override { QVERIFY(!QFile::exists(memberArchivePath())); }
    void checkNothingElseWritten() override { QVERIFY(!QDir(photoFolder()).exists()); }
    QStringList backgrounds() const override
    {
        return {QStringLiteral("shpSfondo"), QStringLiteral("shpPulsanti03"), QStringLiteral("shpRecord"),
                QStringLiteral("imgFoto"), QStringLiteral("bkgPulsantiFoto")};
    }
    QWidget* firstField() const override { return ui<QLineEdit>(card, "txtTiratore"); }

private:
    std::unique_ptr<WindowSetFixture> m_program;
    TfrmTiratori* card = nullptr;
};
