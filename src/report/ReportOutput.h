#pragma once

#include "reports/ReportPages.h"
#include "reports/ReportPainter.h"
#include "shell/Printing.h"

class QWidget;

// Prints prepared pages through the print dialog. A print of many pages
// shows its progress with "Annulla"; cancelling it drops the job.
PrintOutcome printReport(const PreparedReport& pages, QWidget* parent);

// Shows prepared pages in the engine's modal preview window, at 100 %, with
// print, zoom, full screen and close; a print from there that fails shows
// `printFailureWarning`.
void previewReport(const PreparedReport& pages, QWidget* parent, const QString& printFailureWarning);

// Tests follow a long print: the handler replaces the progress window, gets
// each page done and returns false to press "Annulla".
void setPrintProgressHandler(PageProgress handler);  // empty: the progress window again
