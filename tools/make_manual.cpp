// Writes the user manual, Guida.pdf, from the program's help pages: a title
// page, then one chapter per page. The overview shows other pages whole; in
// the manual those pages are chapters of their own, so the overview names
// them instead of printing them twice.
//   make_manual OUTPUT.pdf ICON.svg
#include "shell/HelpPages.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextStream>
#include <QUrl>

namespace {
// The same title heads the title page and, with " - Zefirano" added, becomes the PDF's title.
const QString kManualTitle = QStringLiteral("Guida all'utilizzo del software");

// Qt tries the families in order, so DejaVu Sans is used only where Liberation Sans is missing.
QFont bodyFont(qreal points, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QTextCharFormat textFormat(qreal points, bool bold = false, const QColor& colour = Qt::black)
{
    QTextCharFormat format;
    format.setFont(bodyFont(points, bold));
    format.setForeground(colour);
    return format;
}

QTextBlockFormat blockFormat(Qt::Alignment alignment, qreal spaceBefore, qreal spaceAfter)
{
    QTextBlockFormat format;
    format.setAlignment(alignment);
    format.setTopMargin(spaceBefore);
    format.setBottomMargin(spaceAfter);
    return format;
}

// All text goes through one cursor that is kept across calls, so titlePage must come first and
// each chapter is appended after what was written before it.
class Manual {
public:
    explicit Manual(QTextDocument* document) : m_cursor(document), m_document(document) {}

    void titlePage(const QString& iconPath)
    {
        // The SVG is drawn into a transparent 512x512 image and stored under the name "icona". The
        // image format below points to that name and shows it at 120x120, so the picture is scaled
        // down, never up.
        QSvgRenderer icon(iconPath);
        QImage picture(512, 512, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        icon.render(&painter);
        painter.end();
        m_document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("icona")), picture);

        // This format applies to the document's first block, which holds the icon. Its large top
        // margin pushes the title page's content down the page.
        m_cursor.setBlockFormat(blockFormat(Qt::AlignHCenter, 160, 24));
        QTextImageFormat image;
        image.setName(QStringLiteral("icona"));
        image.setWidth(120);
        image.setHeight(120);
        m_cursor.insertImage(image);
        paragraph(QStringLiteral("Zefirano"), blockFormat(Qt::AlignHCenter, 0, 12), textFormat(40, true, QColor(0x1F, 0x3F, 0x5F)));
        paragraph(kManualTitle, blockFormat(Qt::AlignHCenter, 0, 48), textFormat(20, false, QColor(0x46, 0x82, 0xB4)));
        paragraph(QStringLiteral("Archivio iscritti e prenotazione lezioni per palestre, centri fitness e associazioni sportive"),
                  blockFormat(Qt::AlignHCenter, 0, 0), textFormat(12));
    }

    void chapter(int number, HelpPage page, const QList<HelpPage>& order)
    {
        const HelpPageLayout layout = helpPageLayout(page);
        QTextBlockFormat heading = blockFormat(Qt::AlignLeft, 0, 4);
        // Each chapter's heading forces a page break, so every chapter starts on a new page.
        heading.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        paragraph(QStringLiteral("Capitolo %1").arg(number), heading, textFormat(12, true, QColor(0x46, 0x82, 0xB4)));
        paragraph(layout.title, blockFormat(Qt::AlignLeft, 0, 18), textFormat(20, true, QColor(0xDC, 0x14, 0x3C)));
        for (const HelpPart& part : layout.parts) {
            if (part.page) {
                // A part that is a whole page becomes a cross reference. Its chapter number is its
                // position in order plus one, so the third page in order is cited as chapter 3.
                const int shownIn = int(order.indexOf(*part.page)) + 1;
                paragraph(QStringLiteral("Vedere il capitolo %1, \u00AB%2\u00BB.").arg(shownIn).arg(helpPageTitle(*part.page)),
                          blockFormat(Qt::AlignLeft, 0, 10), textFormat(11, true));
            } else {
                paragraph(part.paragraph, blockFormat(Qt::AlignJustify, 0, 10), textFormat(11));
            }
        }
    }

private:
    // A new block is inserted before the formats are set, so they apply only to this paragraph.
    // The title page's icon also keeps its own block.
    void paragraph(const QString& text, const QTextBlockFormat& block, const QTextCharFormat& chars)
    {
        m_cursor.insertBlock();
        m_cursor.setBlockFormat(block);
        m_cursor.setCharFormat(chars);
        m_cursor.insertText(text);
    }

    QTextCursor m_cursor;
    QTextDocument* m_document;
};

// Every page must have a title and no empty paragraph: a paragraph file the
// index names but the resources lack would otherwise leave a hole.
QStringList faults()
{
    // Every fault is collected rather than stopping at the first, so one run reports them all.
    QStringList found;
    for (HelpPage page : allHelpPages()) {
        const HelpPageLayout layout = helpPageLayout(page);
        if (layout.title.isEmpty())
            found.append(QStringLiteral("a help page has no title"));
        for (const QString& paragraph : helpParagraphs(page)) {
            if (paragraph.isEmpty())
                found.append(QStringLiteral("\"%1\" has an empty paragraph").arg(layout.title));
        }
    }
    return found;
}
}

int main(int argc, char* argv[])
{
    // This must be set before the QGuiApplication is built, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    QTextStream err(stderr);
    // A wrong argument count exits with 2 and faulty pages exit with 1. In both cases no PDF is
    // written.
    if (args.size() != 3) {
        err << "usage: make_manual OUTPUT.pdf ICON.svg\n";
        return 2;
    }
    const QStringList problems = faults();
    if (!problems.isEmpty()) {
        err << problems.join(QLatin1Char('\n')) << '\n';
        return 1;
    }

    QTextDocument document;
    Manual manual(&document);
    manual.titlePage(args.at(2));
    // The same list numbers the chapters and resolves the cross references, so the cited numbers
    // match the printed ones.
    const QList<HelpPage> order = allHelpPages();
    for (int i = 0; i < order.size(); ++i)
        manual.chapter(i + 1, order.at(i), order);

    QPdfWriter writer(args.at(1));
    writer.setTitle(kManualTitle + QStringLiteral(" - Zefirano"));
    writer.setCreator(QStringLiteral("Zefirano"));
    // A4 portrait with 20 mm margins on every side.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                     QPageLayout::Millimeter));
    // Printing splits the document into pages on the writer and honours each heading's forced page
    // break.
    document.print(&writer);
    return 0;
}
