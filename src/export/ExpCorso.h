#pragma once

#include "ui_ExpCorso.h"

#include <QDialog>

class ArchiveTableModel;

// The lessons of a course in a grid, exported to a spreadsheet file. The
// lesson card hands it the course file it has open.
class TfrmExpCorso : public QDialog, public Ui::TfrmExpCorso {
public:
    explicit TfrmExpCorso(QWidget* parent = nullptr);

    // The course file to show; set by the caller before showing.
    void setCourseFile(const QString& path) { m_courseFile = path; }

    void FormShow();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

    ArchiveTableModel* records() const { return m_records; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_courseFile;
    ArchiveTableModel* m_records;
};
