#pragma once

#include "storage/CardNavigation.h"

#include <QByteArray>
#include <QString>

// The record steps that both cards take on their file. Each opens the file
// (creating it empty when missing), does its work and closes it; a failing
// step throws RecordFileError.

// Saves a card's record over the one at the position its label shows, or
// appends it when the label is empty. A label that holds anything but a
// position is a failure: it is only ever set by the card, and nothing may be
// written at a place it does not name.
struct SavedRecord {
    qint64 position;  // where the record now is
    bool updated;  // written over an existing record rather than appended
};
SavedRecord saveCardRecord(const QString& path, int recordSize, const QString& positionLabel,
                           const QByteArray& record);

// What a record arrow finds in the file, given the card's position label.
struct CardStep {
    NavigationStep step;
    QByteArray record;  // the record at step.position, for a Show step
};
CardStep stepThroughCards(const QString& path, int recordSize, CardCommand command,
                          const QString& positionLabel);
