#include "members/Attachments.h"

#include "storage/Ansi.h"
#include "storage/FileNames.h"
#include "storage/ProgramFolder.h"
#include "storage/SchedaIscritto.h"
#include "storage/WholeFile.h"

#include <QFile>

QString attachmentsFolder()
{
    return programFolder() + QStringLiteral("Documenti_Allegati");
}

QString attachedNameFor(const QString& chosenName)
{
    // Through the record's own codec, so that the name is exactly what a
    // stored card reads back; the three file fields share one width.
    TSchedaIscritto record;
    record.File01 = fromAnsi(toAnsi(chosenName, '_'));
    return TSchedaIscritto::fromBytes(record.toBytes()).File01;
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
    // Through the checked whole-file write: a disk that fills up halfway must
    // leave the file that was there, never the part of the copy that fitted.
    return writeWholeFile(
        destination,
        [&input](QIODevice& out) {
            constexpr qint64 kBlock = qint64(1) << 16;
            QByteArray block(kBlock, Qt::Uninitialized);
            for (;;) {
                const qint64 read = input.read(block.data(), kBlock);
                if (read < 0)
                    return false;
                if (read == 0)
                    return true;
                if (out.write(block.constData(), read) != read)
                    return false;
            }
        },
        nullptr);
}
