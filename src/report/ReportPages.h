#pragma once

#include "report/Report.h"

#include <QList>
#include <QPointF>

// An object as it lands on one prepared page: where its box starts on the
// sheet (millimetres), and, for a text split over pages, which of its lines
// this page shows.
struct PlacedObject {
    int band = -1;  // -1: an object of the page itself
    int object = 0;
    QPointF topLeft;
    double height = 0;     // the part of the box on this page
    int firstLine = 0;
    int lineCount = -1;    // -1: every line
};

struct PreparedPage {
    QList<PlacedObject> objects;
};

// The pages of a report, ready to be painted. It keeps its own copy of the
// report (the lines are shared, not copied), so the template can change
// after preparing without changing the pages.
struct PreparedReport {
    Report report;
    QList<PreparedPage> pages;

    const ReportObject& objectOf(const PlacedObject& placed) const;
};

// Lays the report out on pages: the page's own objects on the first page,
// then the bands one under the other. A band that does not fit the room left
// goes on over the next pages, its text objects split between whole lines at
// their line height; there is no page header or footer.
PreparedReport prepareReport(const Report& report);
