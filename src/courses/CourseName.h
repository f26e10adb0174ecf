#pragma once

#include <QString>
#include <QStringList>

// A course is the record file "<name>.gym" in the program folder. These rules
// turn what the user typed into that file, and find the courses that exist.

inline const QString kCourseExtension = QStringLiteral(".gym");

// The characters the name field swallows as they are typed: the double quote
// and * / : < > ? \ ° Ç Ñ ç ñ. The vertical bar is not one of them.
inline const QString kCourseNameRefusedCharacters = QStringLiteral("\"*/:<>?\\°ÇÑçñ");

enum class CourseNameVerdict {
    Usable,
    Empty,         // nothing but blanks
    NotAFileName,  // holds a path separator or a hidden character, or is "." or ".."
    AlreadyUsed,   // a course file of that name exists, whatever the letter case
};

struct CourseNameCheck {
    CourseNameVerdict verdict;
    QString name;  // the typed text, blanks removed at both ends
    QString path;  // folder + name + ".gym"; empty when the name is empty or not a file name
};

// Checks a typed name against the course files of `folder` (which ends with a
// separator). The program folder travels between machines, Windows ones
// included, so a name differing only in letter case is taken as already used
// on every system.
CourseNameCheck checkCourseName(const QString& typed, const QString& folder);

// The course files (not folders) of `folder`, as file names with their
// extension, in list order: letter case ignored first, then observed, so the
// order is the same on every system.
QStringList listCourseFiles(const QString& folder);

// The course name behind a listed file name: the name without its last four characters.
QString courseNameOf(const QString& fileName);

// "Sono stati creati N corsi."
QString courseCountLine(int count);

// Creates the empty course file at `path`; never replaces an existing file.
// On failure returns false, leaves nothing behind and puts the system's
// description of the failure into `error`.
bool createEmptyCourseFile(const QString& path, QString* error);
