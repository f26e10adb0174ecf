#include "report/ReportOutput.h"

#include "shell/Modal.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QProgressDialog>

#include <memory>

namespace {

// Prints of fewer pages finish before a progress window would be worth
// showing.
constexpr int kPagesWorthProgress = 20;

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

namespace {

// The progress of a long print, built only once the print dialog has been
// accepted and the pages are being drawn: a QProgressDialog starts its own
// timer to show itself when it is built, and over an open print dialog it
// would take the dialog's input.
std::unique_ptr<QProgressDialog> progressWindow(int sheets, QWidget* parent)
{
    const QString title = QStringLiteral(" Stampa documento");
    auto window = std::make_unique<QProgressDialog>(QStringLiteral("Stampa in corso..."), QStringLiteral("Annulla"),
                                                    0, sheets, parent);
    window->setObjectName(QStringLiteral("StampaInCorso"));
    window->setWindowTitle(title);
    window->setWindowModality(Qt::ApplicationModal);
    window->setAutoClose(false);
    window->setAutoReset(false);
    // Room for the title beside the window manager's buttons.
    window->setMinimumWidth(qMax(window->sizeHint().width(), window->fontMetrics().horizontalAdvance(title) + 200));
    window->setMinimumDuration(500);
    centreOverOwnerWhenShown(window.get());
    return window;
}

}  // namespace

PrintOutcome printReport(const PreparedReport& pages, QWidget* parent)
{
    const int pageCount = int(pages.pages.size());
    return printDocument(parent, pages.report.name, sheetLayout(pages.report), pageCount,
                         [&](QPagedPaintDevice& device, const PageSelection& selection) {
        const int sheets = int(sheetOrder(pageCount, selection).size());
        std::unique_ptr<QProgressDialog> window;
        PageProgress progress = progressHandler();
        if (!progress && sheets >= kPagesWorthProgress) {
            window = progressWindow(sheets, parent);
            progress = [&window](int done, int) {
                window->setValue(done);
                QApplication::processEvents();
                return !window->wasCanceled();
            };
        }
        auto* printer = dynamic_cast<QPrinter*>(&device);
        return paintReport(pages, device, [&](int done, int all) {
            if (!progress || progress(done, all))
                return true;
            // A printer's job is dropped whole; a PDF is never put in place.
            if (printer)
                printer->abort();
            return false;
        }, selection);
    });
}
