#pragma once

// What a reader of a PDF page sees: its words with their boxes, read back
// with poppler's pdftotext -bbox.

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

struct PdfWord {
    QString text;
    QRectF box;  // millimetres from the sheet's top-left corner
};

struct PdfPage {
    QSizeF size;  // millimetres
    QList<PdfWord> words;

    // The words in reading order, joined by single spaces.
    QString text() const
    {
        QStringList all;
        for (const PdfWord& w : words)
            all.append(w.text);
        return all.join(QLatin1Char(' '));
    }
    // The first word equal to `text`, or null.
    const PdfWord* find(const QString& text) const
    {
        for (const PdfWord& w : words) {
            if (w.text == text)
                return &w;
        }
        return nullptr;
    }
};

inline QString unescapeXml(QString s)
{
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    s.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return s;
}

// The pages of the PDF at `path`; empty when pdftotext cannot read it.
inline QList<PdfPage> readPdfPages(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(reader.readAllStandardOutput());
    constexpr double mmPerPoint = 25.4 / 72.0;
    static const QRegularExpression pageTag(QStringLiteral(R"(<page width="([\d.]+)" height="([\d.]+)">)"));
    static const QRegularExpression wordTag(QStringLiteral(
        R"(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)"));
    QList<PdfPage> pages;
    for (const QString& chunk : html.split(QStringLiteral("</page>"))) {
        const auto page = pageTag.match(chunk);
        if (!page.hasMatch())
            continue;
        PdfPage p;
        p.size = QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble()) * mmPerPoint;
        auto words = wordTag.globalMatch(chunk);
        while (words.hasNext()) {
            const auto w = words.next();
            const QPointF topLeft(w.captured(1).toDouble(), w.captured(2).toDouble());
            const QPointF bottomRight(w.captured(3).toDouble(), w.captured(4).toDouble());
            p.words.append({unescapeXml(w.captured(5)), QRectF(topLeft * mmPerPoint, bottomRight * mmPerPoint)});
        }
        pages.append(p);
    }
    return pages;
}
