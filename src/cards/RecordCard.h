#pragma once

#include "shell/FormatSettings.h"
#include "shell/Guida.h"
#include "shell/RecordArrows.h"
#include "shell/Screens.h"
#include "storage/CardNavigation.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// What sets one archive's card apart from the other's, as data.
struct CardDescription {
    // The record file the card shows, asked again at every action.
    std::function<QString()> archivePath;
    HelpPage helpPage;
    // The back arrow on the first record does nothing at all, not even the
    // message of an empty archive.
    bool backArrowQuietOnFirst = false;
};

// A record card: one record of an archive at a time, on a maximised window
// laid out by `Form`, with its position in lblPosizione. The card owns what
// both archives' cards do alike; the archive's window describes its file and
// fills in what only it does.
template <typename Form, typename Record>
class RecordCard : public QWidget, public Form {
public:
    void cmdNuovoClick() { prepareNewCard(); }
    void cmdPrimoClick() { navigate(CardCommand::First); }
    void cmdIndietroClick() { navigate(CardCommand::Previous); }
    void cmdAvantiClick() { navigate(CardCommand::Next); }
    void cmdUltimoClick() { navigate(CardCommand::Last); }
    void cmdGuidaClick() { showHelpPage(this, m_card.helpPage); }
    void cmdEsciClick() { close(); }

protected:
    RecordCard(CardDescription card, QWidget* parent)
        : QWidget(parent, windowFlagsFor(WindowStyle::Maximised)), m_card(std::move(card))
    {
        applyFormatSettings();
        this->setupUi(this);
        prepareWindow(this, WindowStyle::Maximised);
    }

    // An empty card, ready for a new record: what the window shows each time it opens.
    virtual void prepareNewCard() = 0;
    // Puts a record read from the archive on the card, at its position.
    virtual void showRecord(const Record& record, qint64 position) = 0;

    QString archivePath() const { return m_card.archivePath(); }

    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        // Coming back from the task bar is not an opening: the card stays as it was.
        if (!event->spontaneous())
            prepareNewCard();
    }

    void closeEvent(QCloseEvent* event) override
    {
        showLauncher();
        event->accept();
    }

private:
    void navigate(CardCommand command)
    {
        if (m_card.backArrowQuietOnFirst && command == CardCommand::Previous
            && positionFromText(this->lblPosizione->text()) == 1)
            return;
        followRecordArrow(archivePath(), Record::Size, command, this->lblPosizione,
                          [this](const QByteArray& record, qint64 position) {
                              showRecord(Record::fromBytes(record), position);
                          });
    }

    const CardDescription m_card;
};
