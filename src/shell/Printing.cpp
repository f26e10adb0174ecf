#include "shell/Printing.h"

#include "reports/Report.h"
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
                        const PaintJob& paint)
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
            whole = paint(writer);
            return *whole;
        },
        &error);
    if (written)
        return PrintOutcome::Printed;
    if (whole == false)
        return PrintOutcome::Cancelled;
    throw ReportError(error);
}

}  // namespace

void setPrintHandler(PrintHandler h)
{
    handler() = std::move(h);
}

PrintOutcome printDocument(QWidget* parent, const QString& documentName, const QPageLayout& layout,
                           const PaintJob& paint)
{
    if (handler()) {
        const QString path = handler()(documentName);
        if (path.isEmpty())
            return PrintOutcome::Cancelled;
        return printToPdf(path, documentName, layout, paint);
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(layout);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return printToPdf(printer.outputFileName(), documentName, printer.pageLayout(), paint);
    if (!paint(printer))
        return PrintOutcome::Cancelled;
    if (printer.printerState() == QPrinter::Error)
        throw ReportError(QStringLiteral("the printer reported an error"));
    return PrintOutcome::Printed;
}
