/*
 * Reads and writes the scrambled password in a small INI-style file, handled as Latin-1 lines.
 * readLines splits the file, findKey locates the section and key, and store edits the list and
 * writes it back whole with CR LF line ends.
 */
#include "storage/PasswordFile.h"

#include "storage/Crypt.h"
#include "storage/ProgramFolder.h"
#include "storage/Text.h"
#include "storage/WholeFile.h"

#include <QFile>
#include <QStringList>

namespace {
const QString kSection = QStringLiteral("Accesso");
const QString kKey = QStringLiteral("Valore");

bool isSectionHeader(const QString& line, QString* name)
{
    // Both the line and the name are trimmed, so "[ Accesso ]" gives "Accesso".
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return false;
    *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

// The line index of the key within the section, -1 when absent. Section and
// key names compare without regard to case, as the system's profile functions do.
struct KeyPlace {
    int sectionLine = -1;
    int keyLine = -1;
};

KeyPlace findKey(const QStringList& lines)
{
    KeyPlace place;
    bool inSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        QString name;
        if (isSectionHeader(lines[i], &name)) {
            // Only the first matching section is searched: the next header after it ends the
            // search.
            if (inSection)
                break;
            inSection = name.compare(kSection, Qt::CaseInsensitive) == 0;
            if (inSection)
                place.sectionLine = i;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype eq = lines[i].indexOf(QLatin1Char('='));
        // eq > 0 passes over a line that starts with '='; the key before the '=' is trimmed, so
        // "valore = x" matches.
        if (eq > 0 && lines[i].left(eq).trimmed().compare(kKey, Qt::CaseInsensitive) == 0) {
            place.keyLine = i;
            break;
        }
    }
    return place;
}

std::optional<QStringList> readLines()
{
    QFile file(PasswordFile::path());
    // A missing file reads as no lines: readStored then gives an empty password and store writes a
    // new file.
    if (!file.exists())
        return QStringList();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = QString::fromLatin1(file.readAll());
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // The final line break leaves an empty last element; dropping it keeps store from adding a
    // blank line on each write.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
}

namespace PasswordFile {

QString path()
{
    return programFolder() + QStringLiteral("unins000.dll");
}

QString normalise(const QString& typed)
{
    return trimBlanks(upperAsciiLetters(typed));
}

std::optional<QString> readStored()
{
    const std::optional<QStringList> lines = readLines();
    if (!lines)
        return std::nullopt;
    const KeyPlace place = findKey(*lines);
    if (place.keyLine < 0)
        return QString();
    const QString& line = lines->at(place.keyLine);
    // Everything after the first '=' is the value, so an '=' inside it is kept.
    const QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    const std::optional<QString> password = unscramble(value);
    if (!password)
        return std::nullopt;
    return trimBlanks(*password);
}

bool store(const QString& password)
{
    std::optional<QStringList> lines = readLines();
    if (!lines)
        return false;
    const QString entry = kKey + QLatin1Char('=') + scramble(normalise(password));
    const KeyPlace place = findKey(*lines);
    if (place.keyLine >= 0) {
        (*lines)[place.keyLine] = entry;
    } else if (place.sectionLine >= 0) {
        // A section without the key gets it directly under its header.
        lines->insert(place.sectionLine + 1, entry);
    } else {
        lines->append(QLatin1Char('[') + kSection + QLatin1Char(']'));
        lines->append(entry);
    }
    // Encoded as Latin-1, as readLines decodes it; every line, the last included, ends with CR LF.
    const QByteArray bytes = (lines->join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
    // Whole or not at all: on a full disk the old password stays.
    return writeWholeFile(path(), bytes, nullptr);
}

}
