#pragma once

#include "export/ExportWindow.h"
#include "ui_ExpTiratori.h"

// The member archive in a grid, exported to a spreadsheet file. The member
// card hands it the archive file.
class TfrmExpTiratori : public TExportWindow<Ui::TfrmExpTiratori> {
public:
    explicit TfrmExpTiratori(QWidget* parent = nullptr);

    // The member archive to show; set by the caller before showing.
    using TExportWindow::setArchiveFile;
};
