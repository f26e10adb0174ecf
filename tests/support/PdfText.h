#pragma once

// What a reader of a PDF page sees: its words with their boxes, read back
// with poppler's pdftotext -bbox.

#include <QList>
#include <algorithm>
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

    // The words line by line from the top, each line from the left,
    // joined by single spaces.
    QString text() const
    {
        QList<PdfWord> ordered = words;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const PdfWord& a, const PdfWord& b) { return a.box.top() < b.box.top(); });
        // Words whose tops lie within a millimetre stand on one line.
        for (qsizetype start = 0; start < ordered.size();) {
            qsizetype end = start + 1;
            while (end < ordered.size() && ordered[end].box.top() - ordered[start].box.top() < 1.0)
                ++end;
            std::stable_sort(ordered.begin() + start, ordered.begin() + end,
                             [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
            start = end;
        }
        QStringList all;
        for (const PdfWord& w : ordered)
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
    static const QRegularExpression pageTag(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression wordTag(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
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
            // Ligatures such as "fi" read back as the letters they join.
            p.words.append({unescapeXml(w.captured(5)).normalized(QString::NormalizationForm_KC),
                            QRectF(topLeft * mmPerPoint, bottomRight * mmPerPoint)});
        }
        pages.append(p);
    }
    return pages;
}
