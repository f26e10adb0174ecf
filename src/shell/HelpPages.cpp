/*
 * Reads the help pages from the resource ":/help/", where pages.json maps each page id to a title
 * and a list of parts, each part either the name of a paragraph file or an object naming another
 * page. kPages ties the enum to those ids in both directions. helpPageLayout resolves one page's
 * parts, and helpParagraphs expands nested pages recursively into a flat list, which helpPageText
 * joins.
 */
#include "shell/HelpPages.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Q_INIT_RESOURCE names a function of the global namespace.
static void registerHelpTexts()
{
    Q_INIT_RESOURCE(help);
}

namespace {
struct PageId {
    HelpPage page;
    const char* id;
};

// The overview comes first, then the pages it shows whole, in its order.
constexpr PageId kPages[] = {
    {HelpPage::Overview, "panoramica"},
    {HelpPage::Members, "iscritti"},
    {HelpPage::Courses, "archivi"},
    {HelpPage::Lessons, "lezioni"},
    {HelpPage::LessonExport, "esportazione_lezioni"},
    {HelpPage::MemberExport, "esportazione_iscritti"},
};

QString idOf(HelpPage page)
{
    for (const PageId& known : kPages) {
        if (known.page == page)
            return QLatin1String(known.id);
    }
    return QString();
}

std::optional<HelpPage> pageWithId(const QString& id)
{
    for (const PageId& known : kPages) {
        if (id == QLatin1String(known.id))
            return known.page;
    }
    return std::nullopt;
}

QString readHelpFile(const QString& name)
{
    // The resource is registered on the first read only: the comma expression lets the static
    // initialisation run it once.
    static const bool registered = (registerHelpTexts(), true);
    Q_UNUSED(registered);
    QFile file(QStringLiteral(":/help/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

const QJsonObject& index()
{
    // Parsed once. A missing or malformed index gives an empty object, so every title and layout
    // then reads as empty.
    static const QJsonObject pages = QJsonDocument::fromJson(readHelpFile(QStringLiteral("pages.json")).toUtf8()).object();
    return pages;
}

void appendParagraphs(HelpPage page, QList<HelpPage>& shown, QStringList& paragraphs)
{
    // A page that would show itself, directly or through another, is left out
    // the second time instead of repeating without end.
    if (shown.contains(page))
        return;
    // shown holds only the chain of pages now being expanded. Removing the page after its parts
    // lets it appear again in a sibling part: an Overview listing Members twice gets two copies,
    // while Members inside Members is skipped.
    shown.append(page);
    for (const HelpPart& part : helpPageLayout(page).parts) {
        if (part.page)
            appendParagraphs(*part.page, shown, paragraphs);
        else
            paragraphs.append(part.paragraph);
    }
    shown.removeLast();
}
}

QList<HelpPage> allHelpPages()
{
    QList<HelpPage> pages;
    for (const PageId& known : kPages)
        pages.append(known.page);
    return pages;
}

QString paragraphFromSource(const QString& source)
{
    QStringList lines;
    for (const QString& line : source.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines.join(QLatin1Char(' '));
}

HelpPageLayout helpPageLayout(HelpPage page)
{
    const QJsonObject entry = index().value(idOf(page)).toObject();
    HelpPageLayout layout;
    layout.title = entry.value(QLatin1String("title")).toString();
    const QJsonArray parts = entry.value(QLatin1String("paragraphs")).toArray();
    for (const QJsonValue& part : parts) {
        // An unknown page id yields an empty page, so appendParagraphs takes the part as a
        // paragraph and adds empty text.
        if (part.isObject())
            layout.parts.append({QString(), pageWithId(part.toObject().value(QLatin1String("page")).toString())});
        else
            layout.parts.append({paragraphFromSource(readHelpFile(part.toString())), std::nullopt});
    }
    return layout;
}

QString helpPageTitle(HelpPage page)
{
    return index().value(idOf(page)).toObject().value(QLatin1String("title")).toString();
}

QStringList helpParagraphs(HelpPage page)
{
    QList<HelpPage> shown;
    QStringList paragraphs;
    appendParagraphs(page, shown, paragraphs);
    return paragraphs;
}

QString helpPageText(const QStringList& paragraphs)
{
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}
