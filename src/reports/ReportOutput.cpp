/*
 * Prints prepared pages through printDocument on the report's sheet layout, reporting each painted
 * page to a progress handler, and shows them in the preview window, where any painting error
 * becomes a ReportError. A handler set with setPrintProgressHandler takes the place of the
 * progress window. When none is set, a print of kPagesWorthProgress pages or more gets an
 * application-modal progress window whose Annulla stops the painting.
 */
#include "reports/ReportOutput.h"

#include "reports/ReportPreview.h"
#include "shell/Modal.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QProgressDialog>

#include <memory>

namespace {

// Prints of fewer pages finish before a progress window would be worth
// showing.
constexpr int kPagesWorthProgress = 20;

// A function-local static, so one handler serves the whole program; it is empty until set.
PageProgress& progressHandler()
{
    static PageProgress h;
    return h;
}

}  // namespace

void setPrintProgressHandler(PageProgress handler)
{
    progressHandler() = std::move(handler);
}

PrintOutcome printReport(const PreparedReport& pages, QWidget* parent)
{
    const int total = int(pages.pages.size());
    std::unique_ptr<QProgressDialog> window;
    // Copied, so the lambdas below, which capture it by reference, use this local for the whole
    // print.
    PageProgress progress = progressHandler();
    if (!progress && total >= kPagesWorthProgress) {
        window = std::make_unique<QProgressDialog>(QStringLiteral("Stampa in corso..."), QStringLiteral("Annulla"), 0,
                                                   total, parent);
        window->setObjectName(QStringLiteral("StampaInCorso"));
        window->setWindowTitle(QStringLiteral(" Stampa documento"));
        window->setWindowModality(Qt::ApplicationModal);
        // The window appears only if the print runs longer than 500 ms.
        window->setMinimumDuration(500);
        progress = [&window](int done, int) {
            window->setValue(done);
            // Painting runs on this thread, so events are processed here to let the window redraw
            // and its Annulla be clicked.
            QApplication::processEvents();
            return !window->wasCanceled();
        };
    }
    return printDocument(parent, pages.report.name, sheetLayout(pages.report), [&](QPagedPaintDevice& device) {
        auto* printer = dynamic_cast<QPrinter*>(&device);
        return paintReport(pages, device, [&](int done, int all) {
            if (!progress || progress(done, all))
                return true;
            // A printer's job is dropped whole; a PDF is never put in place.
            if (printer)
                printer->abort();
            return false;
        });
    });
}

void previewReport(const PreparedReport& pages, QWidget* parent)
{
    std::unique_ptr<TReportPreview> preview = std::make_unique<TReportPreview>(pages, parent);
    // Painting may fail while the window is built or while it is shown; either failure becomes a
    // ReportError, and after the first one the window is never shown.
    if (!preview->error().isEmpty())
        throw ReportError(preview->error());
    showModal(preview.get());
    if (!preview->error().isEmpty())
        throw ReportError(preview->error());
}
