#pragma once

#include "storage/CardNavigation.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QLabel;

// A card's record arrow: finds the record in `path` (records of
// `recordSize` bytes) from the position that `positionLabel` shows, and hands
// it with its position to `show`. An empty file gives its information message
// (Next also empties the label); a file that cannot be read gives the archive
// access message as an error.
void followRecordArrow(const QString& path, int recordSize, CardCommand command, QLabel* positionLabel,
                       const std::function<void(const QByteArray& record, qint64 position)>& show);
