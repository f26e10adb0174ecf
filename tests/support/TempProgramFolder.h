#pragma once

#include "storage/ProgramFolder.h"

#include <QTemporaryDir>

// Points the program at an empty temporary folder for the life of the object.
struct TempProgramFolder {
    QTemporaryDir dir;
    TempProgramFolder() { setProgramFolder(dir.path()); }
    ~TempProgramFolder() { setProgramFolder(QString()); }
    QString path(const QString& name) const { return dir.filePath(name); }
};
