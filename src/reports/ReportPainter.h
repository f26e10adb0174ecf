#pragma once

#include "reports/ReportPages.h"

#include <functional>

class QPageLayout;
class QPagedPaintDevice;

// Called after each page painted with the number done and the total;
// returning false stops the painting there.
using PageProgress = std::function<bool(int done, int total)>;

// The report's sheet as a device takes it: paper and orientation, no margins
// of the device's own.
QPageLayout sheetLayout(const Report& report);

// Paints the prepared pages on any paged device (a printer, a PDF file, the
// preview). The device is given the report's sheet without margins of its
// own. Returns false when `progress` stopped it; raises ReportError when the
// device cannot be painted on.
bool paintReport(const PreparedReport& pages, QPagedPaintDevice& device, const PageProgress& progress = {});
