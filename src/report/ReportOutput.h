#pragma once

#include "report/ReportPages.h"
#include "report/ReportPainter.h"
#include "shell/Printing.h"

class QWidget;

// Prints prepared pages through the print dialog. A print of many pages
// shows its progress with "Annulla"; cancelling it drops the job.
PrintOutcome printReport(const PreparedReport& pages, QWidget* parent);

// Tests follow a long print: the handler replaces the progress window, gets
// each page done and returns false to press "Annulla".
void setPrintProgressHandler(PageProgress handler);  // empty: the progress window again
