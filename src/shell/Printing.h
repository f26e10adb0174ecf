#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

// Paints a document on the device it is given; returns false when it was
// stopped before the end (the print is then dropped, not half printed).
using PaintJob = std::function<bool(QPagedPaintDevice& device)>;

enum class PrintOutcome { Printed, Cancelled };

// Prints through the platform's print dialog. Cancelling the dialog prints
// nothing; a print to a PDF file writes the whole file before it replaces
// one already there, so a stopped or failed job leaves the old file in place.
// Raises ReportError when the printer or the file cannot be written.
PrintOutcome printDocument(QWidget* parent, const QString& documentName, const QPageLayout& layout,
                           const PaintJob& paint);

// Tests answer the print dialog: the handler gets the document's name and
// returns the PDF file to print into, or an empty string to cancel.
using PrintHandler = std::function<QString(const QString& documentName)>;
void setPrintHandler(PrintHandler handler);  // empty: the real dialog again
