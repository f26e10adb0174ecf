/*
 * Saves a card's record and steps through the records of a fixed-size record file. Each function
 * opens a RecordFile for the one action and closes it again.
 */
#include "storage/CardRecords.h"

#include "storage/RecordFile.h"
#include "storage/Text.h"

SavedRecord saveCardRecord(const QString& path, int recordSize, const QString& positionLabel,
                           const QByteArray& record)
{
    const bool update = !trimBlanks(positionLabel).isEmpty();
    const std::optional<qint64> position = positionFromText(positionLabel);
    // Checked before the file is opened, so a bad label neither creates the file nor writes
    // anything.
    if (update && !position)
        throw RecordFileError("The card shows no record position");
    RecordFile file(path, recordSize);
    file.open();
    qint64 written;
    if (update) {
        file.write(*position, record);
        written = *position;
    } else {
        written = file.append(record);
    }
    file.close();
    return {written, update};
}

CardStep stepThroughCards(const QString& path, int recordSize, CardCommand command,
                          const QString& positionLabel)
{
    RecordFile file(path, recordSize);
    file.open();
    // The step is chosen from the command, the record count and the parsed label; only a Show step
    // reads a record.
    CardStep result{navigationStep(command, file.count(), positionFromText(positionLabel)), {}};
    if (result.step.kind == NavigationStep::Show)
        result.record = file.read(result.step.position);
    file.close();
    return result;
}
