/*
 * Reads report templates from JSON into a Report with its bands and objects, and gives access to
 * them by name for filling. Report::load registers the built-in template resources on its first
 * call, parses the file and converts every band and object; an unreadable file, an unknown kind or
 * colour, or an object without a box ends in a ReportError thrown through fail(). After loading,
 * textObject, pictureObject and band find their target by name and throw the same error when it is
 * absent, so a card filling a template learns of a mismatch as an exception.
 */
#include "report/Report.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Template files are JSON:
//   {"name": ..., "paper": [w, h] (mm, portrait), "orientation": "portrait"|"landscape",
//    "margins": [left, top, right, bottom], "objects": [...], "bands": [...]}
// a band: {"name", "kind": "title"|"masterdata"|"footer", "height", "objects"}
// an object: {"name", "kind": "text"|"rectangle"|"line"|"picture",
//   "box": [left, top, width, height], "text", "font": [family, size] or
//   [family, size, "bold"], "color", "fill", "frame", "align":
//   "left"|"center"|"right", "vcenter", "wrap", "lineHeight"}
// Objects are listed back to front.

// Q_INIT_RESOURCE names a function of the global namespace.
static void registerReportTemplates()
{
    Q_INIT_RESOURCE(reports);
}

namespace {

// Every parse and lookup failure in this file leaves through here, so callers meet one exception
// type, ReportError.
[[noreturn]] void fail(const QString& what)
{
    throw ReportError(what);
}

QColor colourOf(const QJsonValue& value)
{
    // A missing or non-string value gives the invalid default colour, read as no colour; only a
    // string QColor cannot parse is an error.
    if (!value.isString())
        return {};
    const QColor colour = QColor::fromString(value.toString());
    if (!colour.isValid())
        fail(QStringLiteral("unknown colour %1").arg(value.toString()));
    return colour;
}

ReportObjectKind kindOf(const QString& kind)
{
    if (kind == QLatin1String("text"))
        return ReportObjectKind::Text;
    if (kind == QLatin1String("rectangle"))
        return ReportObjectKind::Rectangle;
    if (kind == QLatin1String("line"))
        return ReportObjectKind::Line;
    if (kind == QLatin1String("picture"))
        return ReportObjectKind::Picture;
    // Kind names match exactly and by case; a missing kind reads as an empty string and fails here
    // as well.
    fail(QStringLiteral("unknown object kind %1").arg(kind));
}

BandKind bandKindOf(const QString& kind)
{
    if (kind == QLatin1String("title"))
        return BandKind::ReportTitle;
    if (kind == QLatin1String("masterdata"))
        return BandKind::MasterData;
    if (kind == QLatin1String("footer"))
        return BandKind::Footer;
    fail(QStringLiteral("unknown band kind %1").arg(kind));
}

Qt::Alignment alignmentOf(const QString& align)
{
    // Any other value, a missing one or "left" included, aligns left; unlike kinds, a bad
    // alignment is not an error.
    if (align == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (align == QLatin1String("right"))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

ReportObject objectFrom(const QJsonObject& json)
{
    ReportObject object;
    object.name = json.value(QLatin1String("name")).toString();
    object.kind = kindOf(json.value(QLatin1String("kind")).toString());
    const QJsonArray box = json.value(QLatin1String("box")).toArray();
    // A box needs exactly four entries; a non-number among them reads as 0.
    if (box.size() != 4)
        fail(QStringLiteral("object %1 has no box").arg(object.name));
    object.box = QRectF(box.at(0).toDouble(), box.at(1).toDouble(), box.at(2).toDouble(), box.at(3).toDouble());
    // The template text goes through setText, so its line breaks are split as for values filled in
    // later.
    object.setText(json.value(QLatin1String("text")).toString());
    const QJsonArray font = json.value(QLatin1String("font")).toArray();
    if (!font.isEmpty()) {
        object.fontFamily = font.at(0).toString();
        // A missing or non-numeric size keeps the object's default; a font of one entry sets the
        // family alone, and only a third entry "bold" makes it bold.
        object.fontSize = font.at(1).toDouble(object.fontSize);
        object.bold = font.at(2).toString() == QLatin1String("bold");
    }
    // The text colour is replaced only when the key is present, so a template without it keeps the
    // object's default; fill and frame are always set, to the invalid colour when absent.
    if (json.contains(QLatin1String("color")))
        object.textColor = colourOf(json.value(QLatin1String("color")));
    object.fill = colourOf(json.value(QLatin1String("fill")));
    object.frame = colourOf(json.value(QLatin1String("frame")));
    object.alignment = alignmentOf(json.value(QLatin1String("align")).toString());
    object.verticalCentre = json.value(QLatin1String("vcenter")).toBool();
    object.wordWrap = json.value(QLatin1String("wrap")).toBool();
    // Missing vcenter, wrap and lineHeight give false, false and 0.
    object.lineHeight = json.value(QLatin1String("lineHeight")).toDouble();
    return object;
}

QList<ReportObject> objectsFrom(const QJsonValue& value)
{
    QList<ReportObject> objects;
    // A missing or non-array value gives no objects; an entry that is not a JSON object reads as
    // empty and then fails on its kind.
    for (const QJsonValue& object : value.toArray())
        objects.append(objectFrom(object.toObject()));
    return objects;
}

// Trimming as the cards print their values: blanks and control characters
// go from both ends, whatever lies between stays.
QString trimmedOfControls(const QString& text)
{
    // Example: "\t Rossi \n" gives "Rossi", while "A\tB" keeps its tab since only the ends are
    // cut; a text of blanks alone gives an empty string.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first);
}

}  // namespace

void ReportObject::setText(const QString& text)
{
    // Old lines go first, so an empty text leaves the object with no lines at all rather than one
    // empty line.
    lines.clear();
    if (text.isEmpty())
        return;
    QString normalised = text;
    // CR LF pairs become one break before lone carriage returns are turned, so "a\r\nb" gives two
    // lines, not three; a trailing break still leaves a last empty line.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines = normalised.split(QLatin1Char('\n'));
}

Report Report::load(const QString& path)
{
    // The local static runs the registration once, on the first load, and C++ makes its
    // initialisation thread-safe.
    static const bool registered = (registerReportTemplates(), true);
    Q_UNUSED(registered);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read the template %1").arg(path));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A document that parses but is an array rather than an object also fails here, since the
    // template must be an object.
    if (!document.isObject())
        fail(QStringLiteral("the template %1 is not valid: %2").arg(path, error.errorString()));
    const QJsonObject json = document.object();

    Report report;
    report.name = json.value(QLatin1String("name")).toString();
    const QJsonArray paper = json.value(QLatin1String("paper")).toArray();
    // Paper and margins are set only from arrays of the exact length; otherwise the defaults of
    // Report stand.
    if (paper.size() == 2)
        report.paperSize = QSizeF(paper.at(0).toDouble(), paper.at(1).toDouble());
    // Any orientation other than "landscape", or none, means portrait.
    report.landscape = json.value(QLatin1String("orientation")).toString() == QLatin1String("landscape");
    const QJsonArray margins = json.value(QLatin1String("margins")).toArray();
    if (margins.size() == 4)
        report.margins = QMarginsF(margins.at(0).toDouble(), margins.at(1).toDouble(), margins.at(2).toDouble(),
                                   margins.at(3).toDouble());
    report.objects = objectsFrom(json.value(QLatin1String("objects")));
    for (const QJsonValue& value : json.value(QLatin1String("bands")).toArray()) {
        const QJsonObject band = value.toObject();
        // Bands keep file order; a band with a missing or unknown kind fails in bandKindOf, and
        // the whole load with it.
        report.bands.append({band.value(QLatin1String("name")).toString(),
                             bandKindOf(band.value(QLatin1String("kind")).toString()),
                             band.value(QLatin1String("height")).toDouble(), objectsFrom(band.value(QLatin1String("objects")))});
    }
    return report;
}

QSizeF Report::sheetSize() const
{
    // Paper is stored portrait: an A4 of 210 by 297 printed landscape gives a sheet of 297 by 210.
    return landscape ? paperSize.transposed() : paperSize;
}

QRectF Report::printableArea() const
{
    // With margins 10, 15, 10, 15 on a 210 by 297 sheet, the area is 190 by 267 from (10, 15).
    return QRectF(QPointF(0, 0), sheetSize()).marginsRemoved(margins);
}

namespace {

ReportObject* findIn(QList<ReportObject>& objects, const QString& name)
{
    for (ReportObject& object : objects) {
        // Names match exactly; among duplicates the first in list order wins.
        if (object.name == name)
            return &object;
    }
    return nullptr;
}

ReportObject& objectOfKind(Report& report, const QString& name, ReportObjectKind kind)
{
    // Top-level objects are searched before the bands, and bands in file order, so a name repeated
    // across them resolves to the first found.
    ReportObject* found = findIn(report.objects, name);
    for (qsizetype i = 0; !found && i < report.bands.size(); ++i)
        found = findIn(report.bands[i].objects, name);
    // A name found with another kind fails like a missing one; the search does not go on to a
    // later object of the right kind.
    if (!found || found->kind != kind)
        fail(QStringLiteral("the report %1 has no object %2 of that kind").arg(report.name, name));
    // The reference points into the report's lists and holds only while those lists are not added
    // to or removed from.
    return *found;
}

}  // namespace

ReportObject& Report::textObject(const QString& name)
{
    return objectOfKind(*this, name, ReportObjectKind::Text);
}

ReportObject& Report::pictureObject(const QString& name)
{
    return objectOfKind(*this, name, ReportObjectKind::Picture);
}

ReportBand& Report::band(const QString& name)
{
    for (ReportBand& band : bands) {
        if (band.name == name)
            return band;
    }
    // A missing band fails at lookup, with the report name and the band name in the message.
    fail(QStringLiteral("the report %1 has no band %2").arg(this->name, name));
}

void Report::setTrimmedText(const QString& name, const QString& text)
{
    // Trimming comes before splitting, so breaks at the ends never become empty first or last
    // lines, while inner breaks still split.
    textObject(name).setText(trimmedOfControls(text));
}
