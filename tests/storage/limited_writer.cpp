// Runs one write of the program in a process of its own under a file-size
// limit, as on a full disk: every write past the limit fails (EFBIG), the
// signal the limit raises being ignored as the program would see it.
// Usage: limited_writer LIMIT save PATH RECORD_SIZE POSITION_LABEL FILL
//        limited_writer LIMIT course FOLDER NAME
//        limited_writer LIMIT password FOLDER NEW_PASSWORD
//        limited_writer LIMIT photo PATH JPEG_FILE
//        limited_writer LIMIT passwords FOLDER COUNT
//        limited_writer LIMIT attach SOURCE DESTINATION
// "passwords" changes the password COUNT times, between two values, for a
// test that kills it on the way. A LIMIT of -1 sets none.
// Exit status: 0 done, 1 the failure was reported (its text on standard
// error), 2 wrong usage or no limit could be set.

#include "courses/CourseName.h"
#include "members/Attachments.h"
#include "members/MemberFiles.h"
#include "storage/PasswordFile.h"
#include "storage/CardRecords.h"
#include "storage/ProgramFolder.h"
#include "storage/RecordFile.h"

#include <QFile>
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

int changePassword(const QString& folder, const QString& password)
{
    setProgramFolder(folder);
    if (!PasswordFile::store(password)) {
        std::cerr << "password not stored\n";
        return 1;
    }
    return 0;
}

int changePasswords(const QString& folder, int count)
{
    setProgramFolder(folder);
    for (int i = 0; i < count; ++i) {
        if (!PasswordFile::store(i % 2 ? QStringLiteral("alfa") : QStringLiteral("beta")))
            return 1;
    }
    return 0;
}

int writePhotoFile(const QString& path, const QByteArray& jpeg)
{
    if (!writePhoto(jpeg, path)) {
        std::cerr << "photo not written\n";
        return 1;
    }
    return 0;
}

int attachFile(const QString& source, const QString& destination)
{
    if (!copyFileWhole(source, destination)) {
        std::cerr << "attachment not copied\n";
        return 1;
    }
    return 0;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string action = argc > 2 ? argv[2] : "";
    const bool known = (action == "save" && argc == 7) || (argc == 5 && (action == "course" || action == "password"
                                                                        || action == "photo" || action == "passwords"
                                                                        || action == "attach"));
    if (!known) {
        std::cerr << "usage: limited_writer LIMIT save PATH RECORD_SIZE POSITION_LABEL FILL\n"
                     "       limited_writer LIMIT course FOLDER NAME\n"
                     "       limited_writer LIMIT password FOLDER NEW_PASSWORD\n"
                     "       limited_writer LIMIT photo PATH JPEG_FILE\n"
                     "       limited_writer LIMIT passwords FOLDER COUNT\n"
                     "       limited_writer LIMIT attach SOURCE DESTINATION\n";
        return 2;
    }
    const QString first = QString::fromLocal8Bit(argv[3]);
    const QString second = QString::fromLocal8Bit(argv[4]);
    // Read before the limit: only the write under test is limited.
    const QByteArray jpeg = action == "photo" ? contentOf(second) : QByteArray();
    const long long bytes = std::stoll(argv[1]);
    if (bytes >= 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            std::cerr << "cannot set the file-size limit\n";
            return 2;
        }
    }
    if (action == "save")
        return save(first, std::stoi(argv[4]), QString::fromLocal8Bit(argv[5]), argv[6][0]);
    if (action == "course")
        return createCourse(first, second);
    if (action == "password")
        return changePassword(first, second);
    if (action == "passwords")
        return changePasswords(first, second.toInt());
    if (action == "attach")
        return attachFile(first, second);
    return writePhotoFile(first, jpeg);
}
