#include "storage/CardNavigation.h"

#include "storage/Text.h"

std::optional<int> positionFromText(const QString& text)
{
    const QString trimmed = trimBlanks(text);
    // Nine digits at most: every position fits an int, and no record file
    // reaches a billion records.
    if (trimmed.isEmpty() || trimmed.size() > 9 || trimmed.startsWith(QLatin1Char('0')))
        return std::nullopt;
    for (QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return trimmed.toInt();
}

NavigationStep navigationStep(CardCommand command, int count, std::optional<int> shown)
{
    const auto show = [](int position) { return NavigationStep{NavigationStep::Show, position}; };
    const NavigationStep nothing{NavigationStep::Nothing};
    if (count <= 0)
        return NavigationStep{NavigationStep::EmptyArchive, 0, command == CardCommand::Next};
    switch (command) {
    case CardCommand::First:
        return show(1);
    case CardCommand::Previous:
        if (!shown)
            return show(1);
        return *shown > 1 ? show(*shown - 1) : nothing;
    case CardCommand::Next:
        if (!shown)
            return show(1);
        return *shown < count ? show(*shown + 1) : nothing;
    case CardCommand::Last:
        return show(count);
    }
    return nothing;
}
