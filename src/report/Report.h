#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <stdexcept>

// What the report engine raises when a template cannot be loaded, an object
// is missing, or the pages cannot be prepared or painted. The windows that
// print catch it and show their own warning.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// The engine's own unit for heights set at run time: 1/96 inch.
constexpr double kMillimetresPerUnit = 25.4 / 96.0;
inline double unitsToMillimetres(double units) { return units * kMillimetresPerUnit; }

enum class ReportObjectKind { Text, Rectangle, Line, Picture };

// One named object of a template. Positions and sizes are millimetres from
// the top-left corner of its band, or of the printable area for an object
// placed on the page itself.
struct ReportObject {
    QString name;
    ReportObjectKind kind = ReportObjectKind::Text;
    QRectF box;

    // Text objects. The text is shown as it stands (nothing in it is
    // evaluated), one entry per line; a line that does not fit its box is
    // cut at the box's edge, unless wordWrap breaks it into further lines.
    QStringList lines;
    QString fontFamily = QStringLiteral("Arial");
    double fontSize = 8.0;  // points
    bool bold = false;
    QColor textColor = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;  // horizontal
    bool verticalCentre = false;
    bool wordWrap = false;
    // The height of one line in millimetres; 0 takes 1.2 times the font size.
    double lineHeight = 0;
    double effectiveLineHeight() const { return lineHeight > 0 ? lineHeight : fontSize * 1.2 * 25.4 / 72.0; }

    // Rectangles and text objects: an invalid colour means none. A line is
    // drawn in its frame colour, from the box's top-left to its bottom-right.
    QColor fill;
    QColor frame;

    // Picture objects: scaled into the box with its proportions kept,
    // centred, on the fill colour.
    QImage picture;

    QString text() const { return lines.join(QLatin1Char('\n')); }
    // Replaces the text; "\r\n", "\n" and "\r" all end a line.
    void setText(const QString& text);
    void clearLines() { lines.clear(); }
    void appendLine(const QString& line) { lines.append(line); }
    void setHeight(double millimetres) { box.setHeight(millimetres); }
};

enum class BandKind { ReportTitle, MasterData, Footer };

// A horizontal strip of the page: the report title (printed once, at the top
// of the first page), the master data band (printed once; a band taller than
// the room left on a page goes on over the next pages), and its footer
// (printed right after it).
struct ReportBand {
    QString name;
    BandKind kind = BandKind::MasterData;
    double height = 0;  // millimetres
    QList<ReportObject> objects;  // in drawing order, back to front

    void setHeight(double millimetres) { height = millimetres; }
};

// A template: one page with its objects and bands, loaded from a resource.
// Objects keep their drawing order; objects on the page itself are drawn
// before the bands.
class Report {
public:
    // Reads a template file (JSON, see resources/reports/); raises
    // ReportError when it cannot be read or is not a template.
    static Report load(const QString& path);

    QString name;
    QSizeF paperSize{210, 297};  // millimetres, as in portrait
    bool landscape = false;
    QMarginsF margins;           // millimetres
    QList<ReportObject> objects; // on the page itself
    QList<ReportBand> bands;     // top to bottom

    // The printed sheet, in millimetres, as oriented.
    QSizeF sheetSize() const;
    // The area inside the margins.
    QRectF printableArea() const;

    // Finding by name raises ReportError when the template has no such
    // object or band, or when the object is of another kind.
    ReportObject& textObject(const QString& name);
    ReportObject& pictureObject(const QString& name);
    ReportBand& band(const QString& name);

    // Sets a text object's text, trimmed of blanks and control characters
    // at both ends, the way every filled value of a card is printed.
    void setTrimmedText(const QString& name, const QString& text);
};
