#pragma once

#include "ui_ExpTiratori.h"

#include <QDialog>

class ArchiveTableModel;

// The member archive in a grid, exported to a spreadsheet file. The member
// card hands it the archive file.
class TfrmExpTiratori : public QDialog, public Ui::TfrmExpTiratori {
public:
    explicit TfrmExpTiratori(QWidget* parent = nullptr);

    // The member archive to show; set by the caller before showing.
    void setArchiveFile(const QString& path) { m_archiveFile = path; }

    void FormShow();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

    ArchiveTableModel* records() const { return m_records; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_archiveFile;
    ArchiveTableModel* m_records;
};
