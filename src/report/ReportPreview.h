#pragma once

#include "report/ReportPages.h"

#include <QDialog>

class QPrintPreviewWidget;
class QPrinter;

// The engine's preview window: the prepared pages at 100 %, with print,
// zoom, full screen and close. The pages are only looked at, never edited.
// A print from it that fails shows `printFailureWarning` and leaves the
// preview open.
class TReportPreview : public QDialog {
public:
    TReportPreview(const PreparedReport& pages, QString printFailureWarning, QWidget* parent = nullptr);
    ~TReportPreview() override;

    QPrintPreviewWidget* view() const { return m_view; }
    // Why painting the pages failed; empty when it did not.
    QString error() const { return m_error; }

    void printClick();
    void zoomInClick();
    void zoomOutClick();
    void fullScreenClick();
    void closeClick();

private:
    const PreparedReport& m_pages;
    QPrinter* m_printer;
    QPrintPreviewWidget* m_view;
    QString m_error;
    QString m_printFailureWarning;
};

// Shows prepared pages in the engine's modal preview window, at 100 %, with
// print, zoom, full screen and close; a print from there that fails shows
// `printFailureWarning`.
void previewReport(const PreparedReport& pages, QWidget* parent, const QString& printFailureWarning);
