/*
 * Converts memo text between the record's CR LF line breaks and the control's line feeds.
 */
#include "storage/MemoText.h"

QString memoTextFromRecord(const QString& stored)
{
    QString text = stored;
    // CR LF is replaced first; otherwise its CR would become a second line break.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString recordTextFromMemo(const QString& memo)
{
    QString text = memo;
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

qsizetype storedLength(const QString& memo)
{
    return memo.size() + memo.count(QLatin1Char('\n'));
}
