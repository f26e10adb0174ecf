// Writes the first-access password file into a program folder, scrambled by
// the program's own scrambler. An existing file is left alone, so that laying
// out the folder again never resets a password the user has changed.
#include "storage/PasswordFile.h"
#include "storage/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: make_password_file PROGRAM_FOLDER PASSWORD\n";
        return 2;
    }
    setProgramFolder(args.at(1));
    if (QFile::exists(PasswordFile::path()))
        return 0;
    if (!PasswordFile::store(args.at(2))) {
        QTextStream(stderr) << "cannot write " << PasswordFile::path() << "\n";
        return 1;
    }
    return 0;
}
