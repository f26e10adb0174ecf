#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The pages of the program's help. Their texts are data: an index of titles
// and paragraphs and one file per paragraph, so that a paragraph is written
// once even where several pages show it.
enum class HelpPage { Lessons, Members, Courses, LessonExport, MemberExport, Overview };

// One part of a page: a paragraph of its own, or another page shown whole.
struct HelpPart {
    QString paragraph;
    std::optional<HelpPage> page;
};

struct HelpPageLayout {
    QString title;
    QList<HelpPart> parts;
};

// Every page, in the order the manual follows: the overview first.
QList<HelpPage> allHelpPages();

// A page as its index writes it; an unreadable paragraph reads as empty text.
HelpPageLayout helpPageLayout(HelpPage page);

QString helpPageTitle(HelpPage page);

// A page's paragraphs in reading order, with the pages it shows whole spelt out.
QStringList helpParagraphs(HelpPage page);

// What the help window shows: the paragraphs with an empty line between two.
QString helpPageText(const QStringList& paragraphs);

// A paragraph's source is written on several lines for its editors; the
// paragraph is those lines joined by single blanks.
QString paragraphFromSource(const QString& source);
