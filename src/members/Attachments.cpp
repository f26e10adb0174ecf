#include "members/Attachments.h"

#include "storage/FileNames.h"
#include "storage/ProgramFolder.h"

#include <QFile>
#include <QSaveFile>

QString attachmentsFolder()
{
    return programFolder() + QStringLiteral("Documenti_Allegati");
}

std::optional<QString> attachmentPathFor(const QString& name)
{
    if (!isPlainFileName(name))
        return std::nullopt;
    return attachmentsFolder() + QLatin1Char('/') + name;
}

bool copyFileWhole(const QString& source, const QString& destination)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    // The copy is written beside the destination and takes its place only
    // when complete, so a failure halfway never leaves half a file.
    QSaveFile output(destination);
    if (!output.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 kBlock = 1 << 16;
    while (!input.atEnd()) {
        const QByteArray block = input.read(kBlock);
        if (block.isEmpty() || output.write(block) != block.size()) {
            output.cancelWriting();
            return false;
        }
    }
    return output.commit();
}
