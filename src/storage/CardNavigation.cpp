/*
 * Card helpers with no side effects. positionFromText reads the position label into a record
 * number, and navigationStep decides what an arrow does from the file's record count and that
 * number.
 */
#include "storage/CardNavigation.h"

#include "storage/Text.h"

std::optional<qint64> positionFromText(const QString& text)
{
    const QString trimmed = trimBlanks(text);
    // Eighteen digits at most: every such number fits a qint64, as does
    // every record position of a file the system can hold.
    if (trimmed.isEmpty() || trimmed.size() > 18 || trimmed.startsWith(QLatin1Char('0')))
        return std::nullopt;
    for (QChar c : trimmed) {
        // Only ASCII digits pass, so toLongLong below never sees a sign or a separator.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return trimmed.toLongLong();
}

NavigationStep navigationStep(CardCommand command, qint64 count, std::optional<qint64> shown)
{
    const auto show = [](qint64 position) { return NavigationStep{NavigationStep::Show, position}; };
    const NavigationStep nothing{NavigationStep::Nothing};
    // In an empty file every command gives EmptyArchive; only Next also clears the position label.
    if (count <= 0)
        return NavigationStep{NavigationStep::EmptyArchive, 0, command == CardCommand::Next};
    switch (command) {
    case CardCommand::First:
        return show(1);
    case CardCommand::Previous:
        if (!shown)
            return show(1);
        // At record 1, Previous does nothing; from 5 it shows 4.
        return *shown > 1 ? show(*shown - 1) : nothing;
    case CardCommand::Next:
        if (!shown)
            return show(1);
        // At the last record, or past it, Next does nothing; from 4 of 10 it shows 5.
        return *shown < count ? show(*shown + 1) : nothing;
    case CardCommand::Last:
        return show(count);
    }
    return nothing;
}
