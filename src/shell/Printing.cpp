#include "shell/Printing.h"

#include "reports/Report.h"
#include "storage/WholeFile.h"

#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

namespace {

PrintHandler& handler()
{
    static PrintHandler h;
    return h;
}

// A PDF goes to a temporary file beside its place, which replaces the file
// only once the document is whole and on the disk.
PrintOutcome printToPdf(const QString& path, const QString& documentName, const QPageLayout& layout,
                        const PaintJob& paint)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    bool whole = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(documentName);
        writer.setCreator(QStringLiteral("Zefirano"));
        writer.setPageLayout(layout);
        whole = paint(writer);
    }
    if (!whole) {
        file.cancelWriting();
        return PrintOutcome::Cancelled;
    }
    if (file.error() != QFileDevice::NoError || !syncToDisk(file) || !file.commit())
        throw ReportError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return PrintOutcome::Printed;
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
