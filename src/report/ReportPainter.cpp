/*
 * Paints prepared pages on a paged device. SheetPainter turns millimetre positions into device
 * dots with one scale and draws each placed object by its kind. sheetLayout gives the device the
 * template's paper with no margins, and sheetOrder expands a selection into the list of pages one
 * per sheet. paintReport sets the layout, begins a painter, and walks the sheets, starting a new
 * device page between them and reporting progress after each.
 */
#include "report/ReportPainter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

namespace {

// Thin lines and frames: one pixel at 96 dots per inch.
constexpr double kThinLine = 25.4 / 96.0;

class SheetPainter {
public:
    // The scale is device dots per millimetre and is used for both axes.
    SheetPainter(QPainter& painter, double dotsPerMillimetre) : m_painter(painter), m_scale(dotsPerMillimetre) {}

    void paint(const PlacedObject& placed, const ReportObject& object)
    {
        // The width comes from the template, but the height is only the part of the box on this
        // page.
        const QRectF box(toDots(placed.topLeft), QSizeF(object.box.width(), placed.height) * m_scale);
        switch (object.kind) {
        case ReportObjectKind::Rectangle:
            paintFrameAndFill(box, object);
            break;
        case ReportObjectKind::Line:
            // A line without a valid frame colour is drawn in black.
            m_painter.setPen(QPen(object.frame.isValid() ? object.frame : QColor(Qt::black), kThinLine * m_scale));
            // The line spans the template's full box, not the part placed on this page.
            m_painter.drawLine(box.topLeft(), box.topLeft() + QPointF(object.box.width(), object.box.height()) * m_scale);
            break;
        case ReportObjectKind::Picture:
            paintPicture(box, object);
            break;
        case ReportObjectKind::Text:
            paintFrameAndFill(box, object);
            if (object.wordWrap)
                paintWrapped(box, object);
            else
                paintLines(box, object, placed);
            break;
        }
    }

private:
    QPointF toDots(QPointF millimetres) const { return millimetres * m_scale; }

    void paintFrameAndFill(const QRectF& box, const ReportObject& object)
    {
        if (object.fill.isValid())
            m_painter.fillRect(box, object.fill);
        if (object.frame.isValid()) {
            m_painter.setPen(QPen(object.frame, kThinLine * m_scale));
            m_painter.setBrush(Qt::NoBrush);
            m_painter.drawRect(box);
        }
    }

    void paintPicture(const QRectF& box, const ReportObject& object)
    {
        if (object.fill.isValid())
            m_painter.fillRect(box, object.fill);
        if (object.picture.isNull() || box.isEmpty())
            return;
        QSizeF size = object.picture.size();
        // Example: a 400×200 picture in a 100×100 box becomes 100×50, centred with 25 free above
        // and below.
        size.scale(box.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), size);
        target.moveCenter(box.center());
        m_painter.drawImage(target, object.picture);
    }

    QFont fontOf(const ReportObject& object) const
    {
        QFont font(object.fontFamily);
        font.setPointSizeF(object.fontSize);
        font.setBold(object.bold);
        return font;
    }

    // Text that does not wrap: each line in its own slot of the line
    // height, cut at the box's edges.
    void paintLines(const QRectF& box, const ReportObject& object, const PlacedObject& placed)
    {
        const int first = placed.firstLine;
        // A lineCount of -1 means every line from `first` to the end.
        const int count = placed.lineCount < 0 ? int(object.lines.size()) - first : placed.lineCount;
        if (count <= 0 || box.isEmpty())
            return;
        const QFont font = fontOf(object);
        m_painter.setFont(font);
        m_painter.setPen(object.textColor);
        const QFontMetricsF metrics(font, m_painter.device());
        const double lineHeight = object.effectiveLineHeight() * m_scale;
        double top = box.top();
        // Centring uses the lines shown on this page, not the whole text.
        if (object.verticalCentre)
            top += (box.height() - count * lineHeight) / 2;
        // Example: a slot of 20 dots with font height 14 and ascent 11 puts the baseline at (20 −
        // 14) / 2 + 11 = 14.
        const double baselineInSlot = (lineHeight - metrics.height()) / 2 + metrics.ascent();

        // The clip is saved and restored so that it does not cut the objects painted after this
        // one.
        m_painter.save();
        m_painter.setClipRect(box);
        for (int i = 0; i < count; ++i) {
            const QString& line = object.lines.at(first + i);
            double x = box.left();
            // Only centred or right-aligned lines need their measured width.
            if (object.alignment & (Qt::AlignHCenter | Qt::AlignRight)) {
                const double width = metrics.horizontalAdvance(line);
                x = object.alignment & Qt::AlignRight ? box.right() - width : box.center().x() - width / 2;
            }
            m_painter.drawText(QPointF(x, top + i * lineHeight + baselineInSlot), line);
        }
        m_painter.restore();
    }

    // Text that wraps at the box's width, from its top; lines that would
    // reach below the box are left out.
    void paintWrapped(const QRectF& box, const ReportObject& object)
    {
        const QFont font = fontOf(object);
        m_painter.setPen(object.textColor);
        const double lineHeight = object.effectiveLineHeight() * m_scale;
        double y = box.top();
        QTextOption option(object.alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Each stored line is a paragraph that wraps on its own; one slot of the line height per
        // wrapped line follows the previous paragraph.
        for (const QString& paragraph : object.lines) {
            QTextLayout layout(paragraph, font, m_painter.device());
            layout.setTextOption(option);
            layout.beginLayout();
            int fitting = 0;
            bool full = false;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(box.width());
                // The first line that would cross the box's bottom ends this paragraph and,
                // through `full`, every paragraph after it.
                if (y + lineHeight > box.bottom() + 1e-6) {
                    full = true;
                    break;
                }
                // Positions are relative to the box's top-left and centre each wrapped line in its
                // slot.
                line.setPosition(QPointF(0, y - box.top() + (lineHeight - line.height()) / 2));
                y += lineHeight;
                ++fitting;
            }
            layout.endLayout();
            // Only the lines given a slot are drawn, after the layout is ended.
            for (int i = 0; i < fitting; ++i)
                layout.lineAt(i).draw(&m_painter, box.topLeft());
            if (full)
                return;
        }
    }

    QPainter& m_painter;
    double m_scale;
};

}  // namespace

// The zero margins and FullPageMode let the engine draw from the sheet's own corner.
QPageLayout sheetLayout(const Report& report)
{
    QPageLayout layout(QPageSize(report.paperSize, QPageSize::Millimeter),
                       report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    // The template's margins are drawn by the engine itself; a printer's own
    // least margins must not refuse the sheet.
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

// Example: 3 pages, pages 1 and 3 selected, 2 copies: collated gives 0, 2, 0, 2; uncollated gives
// 0, 0, 2, 2.
QList<int> sheetOrder(int pageCount, const PageSelection& selection)
{
    QList<int> chosen;
    for (int page = 1; page <= pageCount; ++page) {
        if (selection.includes(page))
            chosen.append(page - 1);
    }
    // A copy count below 1 prints one copy.
    const int copies = qMax(1, selection.copies);
    QList<int> sheets;
    sheets.reserve(chosen.size() * copies);
    if (selection.collate) {
        for (int copy = 0; copy < copies; ++copy)
            sheets.append(chosen);
    } else {
        for (int page : chosen)
            sheets.append(QList<int>(copies, page));
    }
    return sheets;
}

bool paintReport(const PreparedReport& pages, QPagedPaintDevice& device, const PageProgress& progress,
                 const PageSelection& selection)
{
    const Report& report = pages.report;
    if (!device.setPageLayout(sheetLayout(report)))
        throw ReportError(QStringLiteral("the device does not take the page of %1").arg(report.name));

    const QList<int> sheets = sheetOrder(int(pages.pages.size()), selection);
    QPainter painter;
    if (!painter.begin(&device))
        throw ReportError(QStringLiteral("cannot paint %1 on the device").arg(report.name));
    painter.setRenderHint(QPainter::Antialiasing);
    // At 96 dots per inch the scale is about 3.78 dots per millimetre.
    SheetPainter sheet(painter, device.logicalDpiX() / 25.4);
    const int total = int(sheets.size());
    for (int i = 0; i < total; ++i) {
        // The first sheet needs no newPage, because begin() already opened a page.
        if (i > 0 && !device.newPage()) {
            painter.end();
            // The painter is ended before raising. The message gives the 1-based page number.
            throw ReportError(QStringLiteral("cannot start page %1 of %2").arg(sheets.at(i) + 1).arg(report.name));
        }
        for (const PlacedObject& placed : pages.pages.at(sheets.at(i)).objects)
            sheet.paint(placed, pages.objectOf(placed));
        // Progress is reported after each sheet. A false answer ends the painter and leaves the
        // remaining sheets unpainted.
        if (progress && !progress(i + 1, total)) {
            painter.end();
            return false;
        }
    }
    if (!painter.end())
        throw ReportError(QStringLiteral("cannot finish %1").arg(report.name));
    return true;
}
