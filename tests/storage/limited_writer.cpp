// Runs one write of the program in a process of its own under a file-size
// limit, as on a full disk: every write past the limit fails (EFBIG), the
// signal the limit raises being ignored as the program would see it.
// Usage: limited_writer LIMIT save PATH RECORD_SIZE POSITION_LABEL FILL
//        limited_writer LIMIT course FOLDER NAME
// Exit status: 0 done, 1 the failure was reported (its text on standard
// error), 2 wrong usage or no limit could be set.

#include "courses/CourseName.h"
#include "storage/CardRecords.h"
#include "storage/RecordFile.h"

#include <QString>

#include <csignal>
#include <iostream>
#include <string>

#include <sys/resource.h>

namespace {

int save(const QString& path, int recordSize, const QString& positionLabel, char fill)
{
    try {
        saveCardRecord(path, recordSize, positionLabel, QByteArray(recordSize, fill));
    } catch (const RecordFileError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

int createCourse(const QString& folder, const QString& name)
{
    const CourseNameCheck check = checkCourseName(name, folder);
    if (check.verdict != CourseNameVerdict::Usable) {
        std::cerr << "name refused\n";
        return 2;
    }
    QString error;
    if (!createEmptyCourseFile(check.path, &error)) {
        std::cerr << error.toStdString() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string action = argc > 2 ? argv[2] : "";
    if (!((action == "save" && argc == 7) || (action == "course" && argc == 5))) {
        std::cerr << "usage: limited_writer LIMIT save PATH RECORD_SIZE POSITION_LABEL FILL\n"
                     "       limited_writer LIMIT course FOLDER NAME\n";
        return 2;
    }
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{rlim_t(std::stoll(argv[1])), rlim_t(std::stoll(argv[1]))};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        std::cerr << "cannot set the file-size limit\n";
        return 2;
    }
    if (action == "save")
        return save(QString::fromLocal8Bit(argv[3]), std::stoi(argv[4]), QString::fromLocal8Bit(argv[5]), argv[6][0]);
    return createCourse(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
}
