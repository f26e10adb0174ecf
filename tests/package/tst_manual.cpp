#include "shell/HelpPages.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {
QString singleBlanks(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}
}

// The manual the build writes, read back as text.
class TestManual : public QObject {
    Q_OBJECT

    QStringList m_pages;  // the text of each PDF page, blanks made single, without its number

private Q_SLOTS:
    void initTestCase()
    {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                      QStringLiteral(ZEFIRANO_MANUAL), QStringLiteral("-")});
        QVERIFY2(pdftotext.waitForFinished(30000), "pdftotext (poppler-utils) must be installed");
        QCOMPARE(pdftotext.exitCode(), 0);
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const QString& page : text.split(QLatin1Char('\f'), Qt::SkipEmptyParts)) {
            // Each page ends with its number, which would split a paragraph
            // that runs on to the next page.
            QString body = singleBlanks(page);
            const QString number = QString::number(m_pages.size() + 1);
            if (body == number || body.endsWith(QLatin1Char(' ') + number))
                body.chop(number.size());
            m_pages.append(body.trimmed());
        }
    }

    void opensWithATitlePage()
    {
        QVERIFY(!m_pages.isEmpty());
        QVERIFY(m_pages.first().startsWith(QStringLiteral("Zefirano Guida all'utilizzo del software")));
        QVERIFY(!m_pages.first().contains(QStringLiteral("Capitolo")));
    }

    // Each help page is a chapter that starts a page of its own and holds
    // the page's paragraphs in order; the overview names the chapters of
    // the pages it shows whole.
    void oneChapterPerHelpPage()
    {
        const QList<HelpPage> pages = allHelpPages();
        QStringList chapters;
        for (const QString& page : m_pages) {
            if (page.startsWith(QStringLiteral("Capitolo ")))
                chapters.append(page);
            else if (!chapters.isEmpty())
                chapters.last() += QLatin1Char(' ') + page;
        }
        QCOMPARE(chapters.size(), pages.size());
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const QString& chapter = chapters.at(i);
            const HelpPageLayout layout = helpPageLayout(pages.at(i));
            QVERIFY2(chapter.startsWith(QStringLiteral("Capitolo %1 %2").arg(i + 1).arg(layout.title)), qPrintable(chapter.left(80)));
            qsizetype from = 0;
            for (const HelpPart& part : layout.parts) {
                const QString expected = part.page
                    ? QStringLiteral("Vedere il capitolo %1, «%2».").arg(pages.indexOf(*part.page) + 1).arg(helpPageTitle(*part.page))
                    : part.paragraph;
                const qsizetype at = chapter.indexOf(expected, from);
                QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1: %2").arg(layout.title, expected)));
                from = at + expected.size();
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestManual)
#include "tst_manual.moc"
