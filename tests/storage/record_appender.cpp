// Appends numbered records to a record file, as one copy of the program would.
// Usage: record_appender PATH RECORD_SIZE COUNT TAG
// Waits for a line on standard input before the first append, so that the test
// can release several appenders at the same moment.

#include "AppenderPattern.h"
#include "storage/RecordFile.h"

#include <QString>

#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 5 || std::string(argv[4]).size() != 1) {
        std::cerr << "usage: record_appender PATH RECORD_SIZE COUNT TAG\n";
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int size = std::stoi(argv[2]);
    const int count = std::stoi(argv[3]);
    const char tag = argv[4][0];

    std::string go;
    std::getline(std::cin, go);

    try {
        RecordFile file(path, size);
        file.open();
        for (int sequence = 0; sequence < count; ++sequence) {
            const qint64 position = file.append(appender::record(tag, sequence, size));
            if (position < 1) {
                std::cerr << "append returned " << position << "\n";
                return 1;
            }
        }
    } catch (const RecordFileError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
