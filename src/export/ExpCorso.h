#pragma once

#include "export/ExportWindow.h"
#include "ui_ExpCorso.h"

// The lessons of a course in a grid, exported to a spreadsheet file. The
// lesson card hands it the course file it has open.
class TfrmExpCorso : public TExportWindow<Ui::TfrmExpCorso> {
public:
    explicit TfrmExpCorso(QWidget* parent = nullptr);

    // The course file to show; set by the caller before showing.
    void setCourseFile(const QString& path);
};
