#pragma once

#include "lists/ListScan.h"
#include "lists/RecordSearch.h"
#include "lists/ResultListWindow.h"
#include "shell/ArchiveMessages.h"
#include "shell/ClickHold.h"
#include "shell/EnterKey.h"
#include "shell/FocusHighlight.h"
#include "shell/Messages.h"
#include "storage/RecordFile.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

// The records a search window looks through: how a field of theirs reads,
// the kind of their lines, and the count line over the list found ("%1" is
// the number of lines).
struct SearchedRecords {
    RecordSearch::StoredText storedText;
    LineKind lines;
    QString foundText;
};

// What the two search windows share: the filter fields on the start panel
// (panAvvio), each framed and chained by Enter, with "Cerca" and "Annulla";
// "Cerca" lists the records every filled filter matches on the list panel
// (panContainer), which takes the start panel's place. The wait text
// (lblAttendere) shows from the moment "Cerca" goes down until the window
// closes. A window adds its filters, the file searched and its double-click.
template <typename Layout>
class SearchWindow : public ResultListWindow<Layout> {
public:
    void btnCercaMouseDown()
    {
        // Shown as the button goes down, so that it is on screen while the search runs.
        this->lblAttendere->show();
    }

    void btnCercaClick()
    {
        const RecordSearch search(m_records.storedText, filters());
        this->lblConta->setText(QString::number(search.filledCount()));
        this->list().clear();
        LineTable lines;
        try {
            collectLines(searchedFile(), m_records.lines, [&](QByteArrayView record) {
                return search.accepts(record) ? ListVerdict::List : ListVerdict::Skip;
            }, lines);
        } catch (const RecordFileError&) {
            // The filters stay on screen, the wait text with them; the user may try again.
            showPlainMessage(archiveAccessMessage());
            return;
        }
        this->list().fill(std::move(lines), ListOrder::Sorted);
        this->lblTrovate->setText(m_records.foundText.arg(this->list().lines().size()));
        this->panContainer->show();
        this->panAvvio->hide();
        this->txtTrova->clear();
        this->txtTrova->setFocus(Qt::OtherFocusReason);
    }

    void btnAnnullaClick() { this->close(); }

protected:
    SearchWindow(QWidget* parent, ListPrintTitles print, SearchedRecords records)
        : ResultListWindow<Layout>(parent, std::move(print)), m_records(std::move(records))
    {
        // The list panel comes up where the filters were, with "Stampa" where "Cerca" was.
        holdPanelClicksAfter(this->btnCerca, this->panContainer);
        QObject::connect(this->btnCerca, &QPushButton::pressed, this, &SearchWindow::btnCercaMouseDown);
        connectCommands(this, {
            {this->btnCerca, &SearchWindow::btnCercaClick},
            {this->btnAnnulla, &SearchWindow::btnAnnullaClick},
        });
    }

    // Frames each filter field and chains them by Enter in the order given,
    // the last back to the first, which takes the focus when the window shows.
    template <std::size_t N>
    void chainFilters(const std::array<QLineEdit*, N>& fields, const std::array<QWidget*, N>& frames)
    {
        for (std::size_t i = 0; i < N; ++i) {
            highlightByFrame(fields[i], frames[i]);
            enterMovesFocus(fields[i], fields[(i + 1) % N]);
        }
        m_firstFilter = fields.front();
    }

    void listShown() override { m_firstFilter->setFocus(Qt::OtherFocusReason); }
    void listClosed() override { this->lblAttendere->hide(); }

    // Each filter field with the record field it is looked for in.
    virtual std::vector<FilterText> filters() const = 0;
    // The file searched, at the time of the search.
    virtual QString searchedFile() const = 0;

private:
    SearchedRecords m_records;
    QLineEdit* m_firstFilter = nullptr;
};
