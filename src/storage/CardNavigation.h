#pragma once

#include <QString>

#include <optional>

// The position label of a card and its record arrows, shared by the member
// card and the lesson card.

// The record position that a card's position label shows: a plain positive
// decimal number ("1", "27"), blanks around it allowed. Anything else (empty,
// a sign, leading zeros, letters, separators) is no position.
std::optional<qint64> positionFromText(const QString& text);

enum class CardCommand { First, Previous, Next, Last };

// What a record arrow does, given the record count of the file and the
// position the card shows (nothing for a card not yet in the file).
struct NavigationStep {
    enum Kind { Show, EmptyArchive, Nothing };
    Kind kind;
    qint64 position = 0;          // the record to show, for Show
    bool clearsPosition = false;  // for EmptyArchive: Next also empties the position label
};
NavigationStep navigationStep(CardCommand command, qint64 count, std::optional<qint64> shown);
