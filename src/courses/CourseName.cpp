/*
 * Turns a typed course name into a verdict and a file path, lists the course files of a folder,
 * and creates an empty course file. checkCourseName trims the text, refuses names that are not
 * plain file names, and then compares the name against listCourseFiles without regard to letter
 * case. A caller that gets Usable passes the returned path to createEmptyCourseFile, which refuses
 * to overwrite an existing file.
 */
#include "courses/CourseName.h"

#include "storage/FileNames.h"
#include "storage/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
// Orders names with letter case ignored, then breaks ties by exact comparison, so "yoga.gym" and
// "YOGA.gym" always sort the same way and never fall in an arbitrary order.
bool lessThanForList(const QString& a, const QString& b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}
}

CourseNameCheck checkCourseName(const QString& typed, const QString& folder)
{
    CourseNameCheck check{CourseNameVerdict::Usable, trimBlanks(typed), QString()};
    if (check.name.isEmpty()) {
        check.verdict = CourseNameVerdict::Empty;
        return check;
    }
    // Pasted text passes the key filter, hidden characters included.
    if (!isPlainFileName(check.name)) {
        check.verdict = CourseNameVerdict::NotAFileName;
        return check;
    }
    const QString fileName = check.name + kCourseExtension;
    check.path = folder + fileName;
    const QStringList existing = listCourseFiles(folder);
    // The comparison uses the whole file name with its extension, so a typed "Yoga" matches a
    // listed "YOGA.GYM".
    const bool used = std::any_of(existing.cbegin(), existing.cend(), [&](const QString& other) {
        return QString::compare(other, fileName, Qt::CaseInsensitive) == 0;
    });
    if (used)
        check.verdict = CourseNameVerdict::AlreadyUsed;
    return check;
}

QStringList listCourseFiles(const QString& folder)
{
    // The pattern is matched here rather than by QDir, whose matching follows
    // the letter case of the system.
    QStringList names;
    // Hidden and system files are included, so a course file with either attribute is still listed
    // and still counts as a used name.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (name.endsWith(kCourseExtension, Qt::CaseInsensitive))
            names.append(name);
    }
    std::sort(names.begin(), names.end(), lessThanForList);
    return names;
}

QString courseNameOf(const QString& fileName)
{
    // Drops the last four characters whatever their case; a name shorter than four gives an empty
    // string, as "ab" gives 2 - 4 = -2, raised to 0.
    return fileName.left(std::max<qsizetype>(0, fileName.size() - 4));
}

QString courseCountLine(int count)
{
    return QStringLiteral("Sono stati creati ") + QString::number(count) + QStringLiteral(" corsi.");
}

bool createEmptyCourseFile(const QString& path, QString* error)
{
    QFile file(path);
    // NewOnly: a file that appeared since the name was checked is never emptied.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *error = file.errorString();
        return false;
    }
    file.close();
    // An error that only shows at close still counts as a failure, and the new file is removed.
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        QFile::remove(path);
        return false;
    }
    return true;
}
