// Appends numbered records to a record file, as one copy of the program would.
// Usage: record_appender PATH RECORD_SIZE COUNT TAG [rewrite]
// Waits for a line on standard input before the first append, so that the test
// can release several appenders at the same moment. With "rewrite", every
// append is followed by a rewrite of one of its earlier records, in place, as
// a save of a card shown would: the same record with its tag's letter case
// turned, so that a reader catching it half rewritten sees a torn record.

#include "AppenderPattern.h"
#include "storage/RecordFile.h"

#include <QString>

#include <cctype>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    const bool rewrite = argc == 6 && std::string(argv[5]) == "rewrite";
    if ((argc != 5 && !rewrite) || std::string(argv[4]).size() != 1) {
        std::cerr << "usage: record_appender PATH RECORD_SIZE COUNT TAG [rewrite]\n";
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
        std::vector<qint64> positions;
        std::vector<bool> turned;
        for (int sequence = 0; sequence < count; ++sequence) {
            const qint64 position = file.append(appender::record(tag, sequence, size));
            if (position < 1) {
                std::cerr << "append returned " << position << "\n";
                return 1;
            }
            positions.push_back(position);
            turned.push_back(false);
            if (!rewrite)
                continue;
            const int earlier = sequence * 7 % (sequence + 1);
            turned[earlier] = !turned[earlier];
            const char letter = turned[earlier] ? char(std::tolower(tag)) : tag;
            file.write(positions[earlier], appender::record(letter, earlier, size));
        }
    } catch (const RecordFileError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
