#pragma once

#include "report/ReportPages.h"
#include "shell/PageSelection.h"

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
// preview): the pages and copies of `selection`, every page once by default.
// The device is given the report's sheet without margins of its own. The
// progress counts sheets painted out of those selected. Returns false when
// `progress` stopped it; raises ReportError when the device cannot be
// painted on.
bool paintReport(const PreparedReport& pages, QPagedPaintDevice& device, const PageProgress& progress = {},
                 const PageSelection& selection = {});

// The order in which a selection prints the pages of a report of
// `pageCount` pages: 0-based page indexes, one per sheet.
QList<int> sheetOrder(int pageCount, const PageSelection& selection);
