// Turns the text elements of SVG pictures into outlines, in place:
//   svg_outline_text picture.svg...
// A picture whose text names a font the machine lacks makes Qt look for a
// stand-in and lay the text out each time the picture is loaded, which is
// most of what a window with such pictures costs to build. As outlines the
// text is drawn as any other shape. Run it (offscreen) on a new or changed
// picture; it uses the font the machine would draw the text with, so the
// picture keeps its look.

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace {
QString attribute(const QString& attributes, const QString& name, const QString& fallback = QString())
{
    const QRegularExpression pattern(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(QRegularExpression::escape(name)));
    const QRegularExpressionMatch match = pattern.match(attributes);
    return match.hasMatch() ? match.captured(1) : fallback;
}

QString decodeEntities(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

QString number(qreal value)
{
    return QString::number(qRound(value * 100) / 100.0, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString pathData(const QPainterPath& path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            d += QStringLiteral("M") + number(e.x) + QLatin1Char(' ') + number(e.y);
        } else if (e.isLineTo()) {
            d += QStringLiteral("L") + number(e.x) + QLatin1Char(' ') + number(e.y);
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += QStringLiteral("C") + number(e.x) + QLatin1Char(' ') + number(e.y) + QLatin1Char(' ') + number(c2.x)
                + QLatin1Char(' ') + number(c2.y) + QLatin1Char(' ') + number(end.x) + QLatin1Char(' ')
                + number(end.y);
            i += 2;
        }
    }
    return d;
}

// One text element as a path of the same colour, at the same place.
QString outline(const QString& attributes, const QString& content)
{
    QFont font;
    font.setFamilies({attribute(attributes, QStringLiteral("font-family"), QStringLiteral("Sans"))});
    font.setPixelSize(qMax(1, qRound(attribute(attributes, QStringLiteral("font-size"), QStringLiteral("12")).toDouble())));
    const QString weight = attribute(attributes, QStringLiteral("font-weight"));
    if (weight == QLatin1String("bold") || weight.toInt() >= 600)
        font.setWeight(QFont::Bold);
    const QString text = decodeEntities(content);
    qreal x = attribute(attributes, QStringLiteral("x"), QStringLiteral("0")).toDouble();
    const qreal y = attribute(attributes, QStringLiteral("y"), QStringLiteral("0")).toDouble();
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    const QString anchor = attribute(attributes, QStringLiteral("text-anchor"));
    if (anchor == QLatin1String("middle"))
        x -= width / 2;
    else if (anchor == QLatin1String("end"))
        x -= width;
    QPainterPath path;
    path.addText(QPointF(x, y), font, text);
    return QStringLiteral("<path fill=\"%1\" d=\"%2\"/>")
        .arg(attribute(attributes, QStringLiteral("fill"), QStringLiteral("#000000")), pathData(path));
}
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QRegularExpression textElement(QStringLiteral("<text([^>]*)>([^<]*)</text>"));
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            ++failures;
            continue;
        }
        QString svg = QString::fromUtf8(file.readAll());
        file.close();
        QString result;
        qsizetype last = 0;
        int replaced = 0;
        for (const QRegularExpressionMatch& match : textElement.globalMatch(svg)) {
            result += svg.mid(last, match.capturedStart() - last) + outline(match.captured(1), match.captured(2));
            last = match.capturedEnd();
            ++replaced;
        }
        if (replaced == 0)
            continue;
        result += svg.mid(last);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(result.toUtf8()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", argv[i]);
            ++failures;
            continue;
        }
        std::printf("%s: %d text elements outlined\n", argv[i], replaced);
    }
    return failures == 0 ? 0 : 1;
}
