#pragma once

#include "stats/Attendance.h"
#include "stats/StatisticsTables.h"

#include <QDialog>
#include <QFuture>
#include <QFutureWatcher>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QChartView;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

// What both statistics windows share, apart from their layout: the period
// (two date fields, the last twelve months at first), counting again off the
// user-interface thread whenever the period changes, with the busy bar on
// meanwhile, and the print and export of what was counted.
class StatisticsWindowBase : public QDialog {
public:
    // Whether a count is still running.
    bool counting() const;

    void btnStampaClick();
    void btnEsportaClick();
    void btnChiudiClick();

protected:
    // The controls the window's layout provides.
    struct Controls {
        QLineEdit* txtDal;
        QLineEdit* txtAl;
        QProgressBar* prgConteggio;
        QChartView* chtPresenze;
        QLabel* lblStato;
        QPushButton* btnStampa;
        QPushButton* btnEsporta;
        QPushButton* btnChiudi;
    };
    // What a count leaves for the window: its tables for print and export.
    struct Counted {
        std::vector<TextTable> printed;
        TextTable exported;
    };

    explicit StatisticsWindowBase(QWidget* parent);
    ~StatisticsWindowBase() override;

    // Called by the derived constructor once its layout is set up.
    void prepareStatistics(const Controls& controls, const QString& exportFile);
    // Starts a count of the period shown; a count of an earlier period still
    // running is left to finish unseen.
    void recount();

    // The work of one count, run on another thread: only files and core code.
    virtual std::function<void()> countingJob(const Period& period) = 0;
    // Back on the window's thread: shows what the job counted and returns
    // its tables.
    virtual Counted showCounted() = 0;

    void showEvent(QShowEvent* event) override;

    // Shows a table in a grid: its headers and rows, counts to the right.
    static void fillTable(QTableWidget* grid, const TextTable& table);

private:
    std::optional<Period> periodShown() const;
    void countFinished();
    void showBusy(bool busy);

    Controls m_controls{};
    QString m_exportFile;
    QFutureWatcher<void> m_watcher;        // the latest count
    std::vector<QFuture<void>> m_started;  // waited for before the window goes
    int m_generation = 0;
    std::optional<Counted> m_tables;
};
