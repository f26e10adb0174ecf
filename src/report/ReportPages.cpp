/*
 * Lays a template out on prepared pages as a running height `y` that moves from the top to the
 * bottom of the printable area. The page's own objects go on the first page, then each band in
 * order. Master data bands go through placeSplitting: breakAt picks a cut that keeps text lines
 * whole, and placePiece records which lines each piece shows. Other bands are placed whole, on a
 * fresh page when they do not fit below content already there. Every placement appends to the last
 * page, so a page must exist before anything is placed.
 */
#include "report/ReportPages.h"

#include <QtMath>

#include <algorithm>

namespace {

// Tolerance for sums of millimetres that should meet exactly: far below
// anything a printer shows, far above rounding.
constexpr double kSlack = 1e-4;

// `top` and `bottom` are the printable area's edges in millimetres on the sheet; `y` is the next
// free height on the current page.
struct Layout {
    const Report& report;
    PreparedReport& prepared;
    double top;
    double bottom;
    double y;

    void newPage()
    {
        // Resets `y` so the next band starts at the top of the printable area.
        prepared.pages.append(PreparedPage{});
        y = top;
    }

    void place(int band, int index, const ReportObject& object, double bandTop, double left)
    {
        // A whole object: the full box height and lineCount -1, so every line is shown.
        prepared.pages.last().objects.append(
            {band, index, QPointF(left + object.box.left(), bandTop + object.box.top()), object.box.height(), 0, -1});
    }

    void placeWhole(int bandIndex, const ReportBand& band)
    {
        const double left = report.printableArea().left();
        for (int i = 0; i < band.objects.size(); ++i)
            place(bandIndex, i, band.objects.at(i), y, left);
        y += band.height;
    }

    // Where a piece of the band that starts at `from` (millimetres into the
    // band) and may reach `to` has to end so that no text line is cut.
    static double breakAt(const ReportBand& band, double from, double to)
    {
        // The cut only moves up; each text object is checked against the cut the earlier objects
        // already lowered.
        double end = to;
        for (const ReportObject& object : band.objects) {
            if (object.kind != ReportObjectKind::Text || object.lines.isEmpty())
                continue;
            const double lineHeight = object.effectiveLineHeight();
            const double textTop = object.box.top();
            const double textBottom = textTop + object.lines.size() * lineHeight;
            // The cut does not split this text when it lies above its first line or at or below
            // its last line.
            if (end <= textTop + kSlack || end >= textBottom - kSlack)
                continue;
            // Example: text top 10, line height 5, cut at 22: floor(12 / 5) = 2 lines fit, so the
            // cut moves to 20.
            const double whole = std::floor((end - textTop) / lineHeight + kSlack);
            end = std::min(end, textTop + whole * lineHeight);
        }
        // When the only line boundary left lies at or above `from`, `to` is returned as it came.
        return end > from + kSlack ? end : to;
    }

    // Places the part [from, to) of the band at the current height.
    void placePiece(int bandIndex, const ReportBand& band, double from, double to)
    {
        const double left = report.printableArea().left();
        for (int i = 0; i < band.objects.size(); ++i) {
            const ReportObject& object = band.objects.at(i);
            const double objectTop = object.box.top();
            const double objectBottom = object.box.bottom();
            // Objects that ended on an earlier piece are left out. The test does not apply to
            // objects of zero height.
            if (objectBottom <= from + kSlack && object.box.height() > 0)
                continue;
            if (objectTop >= to - kSlack)
                continue;
            // Only the part of the box inside [from, to) is placed, shifted so that `from` lands
            // at `y`.
            const double visibleTop = std::max(objectTop, from);
            const double visibleBottom = std::min(objectBottom, to);
            PlacedObject placed{bandIndex, i, QPointF(left + object.box.left(), y + visibleTop - from),
                                std::max(0.0, visibleBottom - visibleTop), 0, -1};
            if (object.kind == ReportObjectKind::Text && !object.wordWrap) {
                const double lineHeight = object.effectiveLineHeight();
                const int first = qCeil((visibleTop - objectTop) / lineHeight - kSlack);
                const int last = qFloor((visibleBottom - objectTop) / lineHeight + kSlack);
                placed.firstLine = std::clamp(first, 0, int(object.lines.size()));
                placed.lineCount = std::clamp(last, placed.firstLine, int(object.lines.size())) - placed.firstLine;
            }
            prepared.pages.last().objects.append(placed);
        }
    }

    void placeSplitting(int bandIndex, const ReportBand& band)
    {
        double from = 0;
        for (;;) {
            const double room = bottom - y;
            // The rest of the band fits: place it and leave `y` below it for the next band.
            if (band.height - from <= room + kSlack) {
                placePiece(bandIndex, band, from, band.height);
                y += band.height - from;
                return;
            }
            double to = breakAt(band, from, from + room);
            if (to <= from + kSlack) {
                // Not even one line fits here: go on on a fresh page, or, if
                // the page is fresh, cut the band at the page's end.
                if (y > top + kSlack) {
                    newPage();
                    continue;
                }
                // The page is fresh and its whole room is still too small, so cutting at the
                // page's end is the only way the loop goes on.
                to = from + room;
            }
            placePiece(bandIndex, band, from, to);
            from = to;
            // Every piece that did not end the band is followed by a fresh page.
            newPage();
        }
    }
};

}  // namespace

const ReportObject& PreparedReport::objectOf(const PlacedObject& placed) const
{
    // A band index of -1 marks an object placed on the page itself.
    if (placed.band < 0)
        return report.objects.at(placed.object);
    return report.bands.at(placed.band).objects.at(placed.object);
}

PreparedReport prepareReport(const Report& report)
{
    PreparedReport prepared{report, {}};
    const QRectF area = report.printableArea();
    // With no room, the splitting loop could never place a piece.
    if (area.height() <= 0 || area.width() <= 0)
        throw ReportError(QStringLiteral("the page of %1 has no room inside its margins").arg(report.name));
    Layout layout{report, prepared, area.top(), area.bottom(), area.top()};
    // The first page must exist before the page objects are appended to it.
    layout.newPage();
    for (int i = 0; i < report.objects.size(); ++i)
        layout.place(-1, i, report.objects.at(i), area.top(), area.left());

    for (int i = 0; i < report.bands.size(); ++i) {
        const ReportBand& band = report.bands.at(i);
        if (band.kind == BandKind::MasterData) {
            layout.placeSplitting(i, band);
            continue;
        }
        // A band that is too tall moves to a fresh page only if the current one already has
        // something below its top. On a fresh page it is placed whole even when it runs past the
        // bottom.
        if (band.height > layout.bottom - layout.y + kSlack && layout.y > layout.top + kSlack)
            layout.newPage();
        layout.placeWhole(i, band);
    }
    return prepared;
}
