#pragma once

#include <QString>

#include <array>
#include <optional>

// The files attached to member cards: copies kept in one folder of the
// program folder, shared by every member and known by their names alone.

// One of a card's three attachments: the file's name (no folder; empty for a
// free slot) and its description.
struct Attachment {
    QString file;
    QString description;
};
using AttachmentSlots = std::array<Attachment, 3>;

// The folder "Documenti_Allegati", without a trailing separator.
QString attachmentsFolder();

// The name a chosen file is attached under: the name the card's record will
// give back, so that the copy is found again from the record. The record keeps
// windows-1252 text cut to its field's width, with no blanks at either end;
// each character the code page cannot hold becomes '_' (the record's own '?'
// names no file on Windows).
QString attachedNameFor(const QString& chosenName);

// The attached file of that name. Nothing when the name is empty, could lead
// out of the folder (a separator, "..") or holds a hidden character (a NUL or
// another control character), which would reach the desktop's opener: the
// name comes from a dialog or from a record that anyone may have written.
std::optional<QString> attachmentPathFor(const QString& name);

// Copies the file at `source` to `destination`, replacing a file there whole
// once the copy is complete and on the disk: false when the source cannot be
// read or the destination written (a full disk included), and then a file
// already at the destination is left as it was. Copying a file onto itself
// keeps it.
bool copyFileWhole(const QString& source, const QString& destination);
