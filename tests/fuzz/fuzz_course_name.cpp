// A course name as typed or pasted into the course creation: whatever it
// holds, a name accepted for use names one file directly in the folder.

#include "FuzzInput.h"
#include "courses/CourseName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
// The folder and its path are built once for the whole fuzzing process, and the static
// QTemporaryDir keeps the folder alive until exit.
const QString& folder()
{
    static QTemporaryDir dir;
    static const QString path = []() -> QString {
        // A course to be found already used, whatever the letter case.
        QFile used(dir.filePath(QStringLiteral("Yoga.gym")));
        // If the used course cannot be created, the run aborts, because otherwise the AlreadyUsed
        // verdict could never be reached.
        if (!used.open(QIODevice::WriteOnly))
            std::abort();
        // The path ends in '/', so the rules below can join folder, name and extension directly.
        return dir.path() + QLatin1Char('/');
    }();
    return path;
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An odd final byte is dropped, since textOf reads size / 2 UTF-16 units.
    const QString typed = fuzz::textOf(data, size);
    const CourseNameCheck check = checkCourseName(typed, folder());
    // Any verdict other than Usable or AlreadyUsed is a refusal, and a refusal must carry no path.
    if (check.verdict != CourseNameVerdict::Usable && check.verdict != CourseNameVerdict::AlreadyUsed) {
        fuzz::require(check.path.isEmpty(), "a refused name has no path");
        return 0;
    }
    fuzz::require(!check.name.isEmpty(), "a usable name is not empty");
    fuzz::require(check.path == folder() + check.name + kCourseExtension, "the path is the folder, the name, .gym");
    fuzz::require(!check.name.contains(QLatin1Char('/')) && !check.name.contains(QLatin1Char('\\')),
                  "a usable name holds no separator");
    // Each UTF-16 unit is checked on its own, including surrogate halves.
    for (QChar c : check.name) {
        fuzz::require(c.unicode() >= 32 && c.unicode() != 127, "a usable name holds no control character");
        fuzz::require(c.unicode() < 0x80 || c.unicode() > 0x9F, "a usable name holds no C1 control character");
        const char16_t u = c.unicode();
        fuzz::require(!(u >= 0x200B && u <= 0x200F) && !(u >= 0x202A && u <= 0x202E) && !(u >= 0x2060 && u <= 0x2069)
                          && u != 0xFEFF && u != 0x2028 && u != 0x2029,
                      "a usable name holds no zero-width, direction or separator character");
    }
    // The file's directory is compared after cleanPath, so a name that led elsewhere through ".."
    // would fail this rule.
    fuzz::require(QDir::cleanPath(QFileInfo(check.path).absolutePath()) == QDir::cleanPath(folder()),
                  "the course file lies directly in the folder");
    (void)courseNameOf(check.name + kCourseExtension);
    // The result of courseNameOf is discarded. Turning the composed file name back into a name
    // only has to run without crashing.
    return 0;
}
