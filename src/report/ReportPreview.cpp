/*
 * A preview window: a QPrintPreviewWidget over a screen-resolution QPrinter, redrawn through
 * paintReport on each paintRequested, with toolbar actions to print, zoom, toggle full screen and
 * close. Painting errors cannot leave the signal handler, so they are stored, and previewReport
 * raises them both after building the window and after the modal run.
 */
#include "report/ReportPreview.h"

#include "report/ReportOutput.h"
#include "report/ReportPainter.h"
#include "shell/Messages.h"
#include "shell/Modal.h"
#include "shell/Screens.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>
#include <memory>
#include <utility>

namespace {
// Each zoom click multiplies or divides the zoom factor by this step.
constexpr double kZoomStep = 1.25;
}

TReportPreview::TReportPreview(const PreparedReport& pages, QString printFailureWarning, QWidget* parent)
    : QDialog(parent, Qt::Window), m_pages(pages), m_printer(new QPrinter(QPrinter::ScreenResolution)),
      m_printFailureWarning(std::move(printFailureWarning))
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(QStringLiteral(" Anteprima di stampa - ") + pages.report.name);
    // Full-page mode puts the painting origin at the paper's corner, as sheetLayout expects.
    m_printer->setFullPage(true);

    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("tbrAnteprima"));
    // Each tool gets an object name, a shortcut and a slot of this window.
    auto addTool = [&](const char* name, const QString& text, QKeySequence key, void (TReportPreview::*handler)()) {
        QAction* action = tools->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
    };
    addTool("actStampa", QStringLiteral("Stampa"), QKeySequence::Print, &TReportPreview::printClick);
    addTool("actZoomPiu", QStringLiteral("Zoom +"), QKeySequence::ZoomIn, &TReportPreview::zoomInClick);
    addTool("actZoomMeno", QStringLiteral("Zoom -"), QKeySequence::ZoomOut, &TReportPreview::zoomOutClick);
    addTool("actSchermoIntero", QStringLiteral("Schermo intero"), QKeySequence(Qt::Key_F11),
            &TReportPreview::fullScreenClick);
    addTool("actChiudi", QStringLiteral("Chiudi"), QKeySequence(Qt::Key_Escape), &TReportPreview::closeClick);

    m_view = new QPrintPreviewWidget(m_printer, this);
    m_view->setObjectName(QStringLiteral("pvwPagine"));
    connect(m_view, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) {
                // An error must not cross the event loop: it is kept and
                // raised by whoever shows the preview.
                try {
                    // The preview always paints every page once, with no selection or progress.
                    paintReport(m_pages, *printer);
                } catch (const ReportError& error) {
                    // The last error is kept for previewReport to raise.
                    m_error = QString::fromStdString(error.what());
                }
            });
    m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_view->setZoomFactor(1.0);
    // previewReport checks for an error straight after building the window, so a failing first
    // paint is raised before the window is shown.
    m_view->updatePreview();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(m_view);
    resize(1000, 760);
    centreOverOwnerWhenShown(this);
}

TReportPreview::~TReportPreview()
{
    // The view paints on the printer, so it is deleted before the printer.
    delete m_view;
    delete m_printer;
}

void TReportPreview::printClick()
{
    // Called from the window's own command: nothing may escape into the
    // event loop.
    try {
        // The print goes through its own print dialog; the outcome is not used here.
        printReport(m_pages, this);
    } catch (const std::exception&) {
        showWarning(m_printFailureWarning);
    }
}

void TReportPreview::zoomInClick()
{
    m_view->zoomIn(kZoomStep);
}

void TReportPreview::zoomOutClick()
{
    m_view->zoomOut(kZoomStep);
}

void TReportPreview::closeClick()
{
    close();
}

void TReportPreview::fullScreenClick()
{
    // XOR toggles full screen and leaves the other window-state flags as they are.
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void previewReport(const PreparedReport& pages, QWidget* parent, const QString& printFailureWarning)
{
    // Building the window already runs the first paint.
    auto preview = std::make_unique<TReportPreview>(pages, printFailureWarning, parent);
    if (!preview->error().isEmpty())
        throw ReportError(preview->error());
    showModal(preview.get());
    // Paints done while the window was open may have stored an error too.
    if (!preview->error().isEmpty())
        throw ReportError(preview->error());
}
