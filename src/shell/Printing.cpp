#include "shell/Printing.h"

#include "storage/WholeFile.h"

#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <optional>

namespace {

PrintHandler& handler()
{
    static PrintHandler h;
    return h;
}

// A PDF goes through the whole-file write: it replaces the file only once the
// document is whole and on the disk.
PrintOutcome printToPdf(const QString& path, const QString& documentName, const QPageLayout& layout,
                        const PageSelection& selection, const PaintJob& paint)
{
    std::optional<bool> whole;  // nothing when painting never began
    QString error;
    const bool written = writeWholeFile(
        path,
        [&](QIODevice& out) {
            // The writer ends with this function, so the document is complete
            // before the file is flushed and checked.
            QPdfWriter writer(&out);
            writer.setTitle(documentName);
            writer.setCreator(QStringLiteral("Zefirano"));
            writer.setPageLayout(layout);
            whole = paint(writer, selection);
            return *whole;
        },
        &error);
    if (written)
        return PrintOutcome::Printed;
    if (whole == false)
        return PrintOutcome::Cancelled;
    throw PrintError(error);
}

// The pages and copies the accepted dialog asks for. A printer that makes
// its own copies (a CUPS queue) gets one copy to print; a PDF file or a
// printer that cannot has them painted one after the other.
PageSelection chosenPages(const QPrinter& printer, bool toPdf)
{
    PageSelection selection;
    if (printer.printRange() == QPrinter::PageRange)
        selection.pages = printer.pageRanges();
    if (toPdf || !printer.supportsMultipleCopies()) {
        selection.copies = qMax(1, printer.copyCount());
        selection.collate = printer.collateCopies();
    }
    return selection;
}

}  // namespace

void setPrintHandler(PrintHandler h)
{
    handler() = std::move(h);
}

PrintOutcome printDocument(QWidget* parent, const QString& documentName, const QPageLayout& layout, int pageCount,
                           const PaintJob& paint)
{
    if (handler()) {
        const PrintRequest request = handler()(documentName);
        if (request.pdf.isEmpty())
            return PrintOutcome::Cancelled;
        return printToPdf(request.pdf, documentName, layout, request.selection, paint);
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(layout);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setMinMax(1, qMax(1, pageCount));
    if (dialog.exec() != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    const bool toPdf = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    const PageSelection selection = chosenPages(printer, toPdf);
    if (toPdf)
        return printToPdf(printer.outputFileName(), documentName, printer.pageLayout(), selection, paint);
    if (!paint(printer, selection))
        return PrintOutcome::Cancelled;
    if (printer.printerState() == QPrinter::Error)
        throw PrintError(QStringLiteral("the printer reported an error"));
    return PrintOutcome::Printed;
}
