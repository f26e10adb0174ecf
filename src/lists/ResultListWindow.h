#pragma once

#include "lists/ListLines.h"
#include "lists/ListPrint.h"
#include "lists/ResultList.h"
#include "shell/Commands.h"
#include "shell/FormatSettings.h"
#include "shell/Screens.h"

#include <QByteArrayView>
#include <QCloseEvent>
#include <QDialog>
#include <QShowEvent>
#include <QString>

#include <functional>
#include <utility>

// What a result-list window prints under "Stampa": the report's name and
// the title over the lines.
struct ListPrintTitles {
    QString reportName;
    QString title;
};

// What the windows that end in a result list share: a fixed dialog on its
// own layout with the list panel (lstRecords, txtTrova and btnTrova), the
// commands btnTrova (finds in the lines), btnStampa (prints them) and
// btnChiudi (closes the window), and the list emptied on closing. A
// double-click hands the records behind the chosen line to the window's
// caller and closes the window. A window adds what showing it does and what
// its double-click does with a record.
template <typename Layout>
class ResultListWindow : public QDialog, protected Layout {
public:
    void btnTrovaClick() { m_list->find(); }
    void btnStampaClick() { printListReport(m_print.reportName, printTitle(), m_list->lines().toStringList(), this); }
    void btnChiudiClick() { close(); }
    virtual void lstRecordsDblClick() = 0;

protected:
    ResultListWindow(QWidget* parent, ListPrintTitles print)
        : QDialog(parent, windowFlagsFor(WindowStyle::Fixed)), m_print(std::move(print))
    {
        applyFormatSettings();
        this->setupUi(this);
        prepareWindow(this, WindowStyle::Fixed);
        m_list = new ResultList(this->lstRecords, this->txtTrova, this->btnTrova, [this] { lstRecordsDblClick(); });
        connectCommands(this, {
            {this->btnTrova, &ResultListWindow::btnTrovaClick},
            {this->btnStampa, &ResultListWindow::btnStampaClick},
            {this->btnChiudi, &ResultListWindow::btnChiudiClick},
        });
    }

    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        if (event->spontaneous())
            return;
        m_list->reset();
        listShown();
    }

    void closeEvent(QCloseEvent* event) override
    {
        m_list->clear();
        listClosed();
        QDialog::closeEvent(event);
    }

    // What showing the window does once the list is reset.
    virtual void listShown() = 0;
    // What closing the window does besides emptying the list.
    virtual void listClosed() {}
    // The title over the printed lines.
    virtual QString printTitle() const { return m_print.title; }

    // The double-click: `take` gets every record of the file at `path` behind
    // the selected line, with its position; then the window closes.
    void takeSelectedLine(const QString& path, LineKind kind,
                          const std::function<void(QByteArrayView record, qint64 position)>& take)
    {
        m_list->actOnSelectedLine(path, kind, take);
        close();
    }

    ResultList& list() { return *m_list; }

private:
    ResultList* m_list;
    ListPrintTitles m_print;
};
