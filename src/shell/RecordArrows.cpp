/*
 * Runs one arrow step of a card. stepThroughCards reads the file and picks the step from the
 * position shown in the label. This function turns that step into nothing, a message, or a call to
 * show.
 */
#include "shell/RecordArrows.h"

#include "shell/Messages.h"
#include "shell/ArchiveMessages.h"
#include "storage/CardRecords.h"
#include "storage/RecordFile.h"

#include <QLabel>

void followRecordArrow(const QString& path, int recordSize, CardCommand command, QLabel* positionLabel,
                       const std::function<void(const QByteArray&, qint64)>& show)
{
    CardStep found;
    try {
        // Only RecordFileError is caught here; anything else the read raises passes on to the
        // caller.
        found = stepThroughCards(path, recordSize, command, positionLabel->text());
    } catch (const RecordFileError&) {
        showError(archiveAccessMessage());
        return;
    }
    switch (found.step.kind) {
    case NavigationStep::Nothing:
        return;
    case NavigationStep::EmptyArchive:
        if (found.step.clearsPosition)
            positionLabel->clear();
        showInformation(kEmptyArchiveMessage);
        return;
    case NavigationStep::Show:
        show(found.record, found.step.position);
        return;
    }
}
