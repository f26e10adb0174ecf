#include "lessons/LessonCard.h"

#include "storage/Text.h"

#include <Qt>

QString normalisedTime(const QString& text)
{
    return trimBlanks(text).isEmpty() ? QStringLiteral("0:00") : text;
}

QString normalisedTotal(const QString& text)
{
    return trimBlanks(text).isEmpty() ? QStringLiteral("0") : text;
}

bool totalAcceptsKey(int key, const QString& text)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
    }
}

QString memoTextFromRecord(const QString& stored)
{
    QString text = stored;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString recordTextFromMemo(const QString& memo)
{
    QString text = memo;
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

qsizetype storedLength(const QString& memo)
{
    return memo.size() + memo.count(QLatin1Char('\n'));
}

NavigationStep navigationStep(LessonCommand command, int count, int shown)
{
    const auto show = [](int position) { return NavigationStep{NavigationStep::Show, position}; };
    const NavigationStep nothing{NavigationStep::Nothing};
    if (command == LessonCommand::Previous && shown == 1)
        return nothing;
    if (count <= 0)
        return NavigationStep{NavigationStep::EmptyArchive, 0, command == LessonCommand::Next};
    switch (command) {
    case LessonCommand::First:
        return show(1);
    case LessonCommand::Previous:
        return shown == 0 ? show(1) : show(shown - 1);
    case LessonCommand::Next:
        if (shown == 0)
            return show(1);
        return shown < count ? show(shown + 1) : nothing;
    case LessonCommand::Last:
        return show(count);
    }
    return nothing;
}
