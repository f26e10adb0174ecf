#pragma once

#include "shell/PageSelection.h"

#include <QPageLayout>
#include <QString>

#include <functional>
#include <stdexcept>
#include <utility>

class QPagedPaintDevice;
class QWidget;

// Paints the chosen pages and copies of a document on the device it is
// given; returns false when it was stopped before the end (the print is then
// dropped, not half printed).
using PaintJob = std::function<bool(QPagedPaintDevice& device, const PageSelection& selection)>;

enum class PrintOutcome { Printed, Cancelled };

// A printer or a PDF file that could not be written.
class PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// Prints through the platform's print dialog, which offers the pages 1 to
// `pageCount`; the job paints the pages and copies the dialog returns, once
// it has been accepted. Cancelling the dialog prints nothing; a print to a
// PDF file writes the whole file before it replaces one already there, so a
// stopped or failed job leaves the old file in place. Raises PrintError when
// the printer or the file cannot be written; what the job raises passes
// through.
PrintOutcome printDocument(QWidget* parent, const QString& documentName, const QPageLayout& layout, int pageCount,
                           const PaintJob& paint);

// What a test answers in place of the print dialog: the PDF file to print
// into (empty cancels) and the pages and copies chosen.
struct PrintRequest {
    QString pdf;
    PageSelection selection;

    PrintRequest(QString path = {}, PageSelection chosen = {}) : pdf(std::move(path)), selection(std::move(chosen)) {}
};

// Tests answer the print dialog: the handler gets the document's name and
// returns what the user chose. While it runs, the dialog is "open".
using PrintHandler = std::function<PrintRequest(const QString& documentName)>;
void setPrintHandler(PrintHandler handler);  // empty: the real dialog again
