#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QFileDevice;
class QIODevice;

// Writes a file whole: the content goes to a temporary file beside `path`,
// which replaces `path` only once every byte is written and on the disk. A
// failure at any step (the folder cannot take the temporary file, a write, the
// flush, the sync, the final rename, for instance over a file that another
// program holds open) leaves `path` as it was, describes the step in `error`
// (when given) and returns false.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error);

// The same for content too large to build in memory first: `writeContent`
// writes it piece by piece and returns false when a piece could not be written.
using ContentWriter = std::function<bool(QIODevice& out)>;
bool writeWholeFile(const QString& path, const ContentWriter& writeContent, QString* error);

// Pushes what `file` holds in its buffers, and what the system holds for it,
// onto the disk. False when either step fails.
bool syncToDisk(QFileDevice& file);

// Pushes the entries of the folder at `path` (a file just made in it) onto
// the disk; Windows keeps them with the files, and has nothing to do.
bool syncFolderToDisk(const QString& path);
