#pragma once

#include "shell/ArchiveMessages.h"
#include "shell/FieldBinding.h"
#include "shell/FieldExit.h"
#include "shell/FormatSettings.h"
#include "shell/Guida.h"
#include "shell/Messages.h"
#include "shell/RecordArrows.h"
#include "shell/RequiredFields.h"
#include "shell/Screens.h"
#include "storage/CardNavigation.h"
#include "storage/CardRecords.h"
#include "storage/RecordFile.h"
#include "storage/Text.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

// What sets one archive's card apart from the other's, as data.
struct CardDescription {
    // The record file the card shows, asked again at every action.
    std::function<QString()> archivePath;
    HelpPage helpPage;
    // How a save tells that the archive could not be reached.
    void (*tellArchiveUnreachable)(const QString& text);
    // The back arrow on the first record does nothing at all, not even the
    // message of an empty archive.
    bool backArrowQuietOnFirst = false;
};

// A record card: one record of an archive at a time, on a maximised window
// laid out by `Form`, with its position in lblPosizione. The card owns what
// both archives' cards do alike; the archive's window describes its file and
// fills in what only it does.
template <typename Form, typename Record>
class RecordCard : public QWidget, protected Form {
public:
    void cmdNuovoClick() { prepareNewCard(); }
    void cmdDuplicaClick()
    {
        if (trimBlanks(this->lblPosizione->text()).isEmpty()) {
            showWarning(kDuplicateUnsavedMessage);
            return;
        }
        this->lblPosizione->clear();
        clearForDuplicate();
        showInformation(kDuplicatedMessage);
    }
    void cmdSalvaClick()
    {
        // A field being edited takes its normal form (a time, a total, a fee)
        // before anything is read.
        commitFieldBeingEdited(this->btnFocus);
        if (!checkRequiredFields(m_required))
            return;
        const Record record = recordFromControls(bindings());
        if (!recordFits(record))
            return;
        SavedRecord saved;
        try {
            saved = saveCardRecord(archivePath(), Record::Size, this->lblPosizione->text(), record.toBytes());
        } catch (const RecordFileError&) {
            m_card.tellArchiveUnreachable(archiveAccessMessage());
            return;
        }
        this->lblPosizione->setText(QString::number(saved.position));
        if (!saveBesideRecord())
            return;
        showInformation(saved.updated ? kRecordUpdatedMessage : kRecordAppendedMessage);
    }
    void cmdPrimoClick() { navigate(CardCommand::First); }
    void cmdIndietroClick() { navigate(CardCommand::Previous); }
    void cmdAvantiClick() { navigate(CardCommand::Next); }
    void cmdUltimoClick() { navigate(CardCommand::Last); }
    void cmdGuidaClick() { showHelpPage(this, m_card.helpPage); }
    void cmdEsciClick() { close(); }

    // The card's controls and the record fields they show, in record order.
    virtual FieldBindings<Record> bindings() const = 0;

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

    // A duplicate keeps the record but its position: this empties what it
    // must not keep either and puts the focus where typing starts.
    virtual void clearForDuplicate() = 0;
    // A record the archive cannot hold whole is told here and not saved.
    virtual bool recordFits(const Record&) { return true; }
    // What is saved with the record once it is stored; false when that
    // failed, told here, and the save is not reported as done.
    virtual bool saveBesideRecord() { return true; }

    // The fields a record cannot be saved without, checked in this order,
    // each with its warning.
    void setRequiredFields(std::vector<RequiredField> fields) { m_required = std::move(fields); }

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
    std::vector<RequiredField> m_required;
};
