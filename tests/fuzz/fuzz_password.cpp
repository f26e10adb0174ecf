// The password file as found in the program folder, whatever wrote it, and
// the scrambler's stored form.

#include "FuzzInput.h"
#include "storage/Crypt.h"
#include "storage/PasswordFile.h"
#include "storage/ProgramFolder.h"
#include "storage/Text.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
// The password file is read from the program folder: one folder for the run.
void useTemporaryProgramFolder()
{
    static QTemporaryDir dir;
    static const bool pointed = (setProgramFolder(dir.path()), true);
    Q_UNUSED(pointed);
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    useTemporaryProgramFolder();
    {
        QFile file(PasswordFile::path());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    if (const std::optional<QString> stored = PasswordFile::readStored())
        fuzz::require(trimBlanks(*stored) == *stored, "the stored password comes back trimmed");

    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<QString> password = unscramble(text)) {
        if (isStorablePassword(*password))
            fuzz::require(unscramble(scramble(*password)) == *password, "a stored password reads back as itself");
    }
    const QString typed = fuzz::textOf(data, size);
    if (isStorablePassword(typed))
        fuzz::require(unscramble(scramble(typed)) == typed, "a storable password survives the scrambler");
    return 0;
}
