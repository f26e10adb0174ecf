// Appends numbered records to a record file, as one copy of the program would.
// Usage: record_appender PATH RECORD_SIZE COUNT TAG [rewrite|flip]
// Waits for a line on standard input before the first append, so that the test
// can release several appenders at the same moment. With "rewrite", every
// append is followed by a rewrite of one of its earlier records, in place, as
// a save of a card shown would: the same record with its tag's letter case
// turned, so that a reader catching it half rewritten sees a torn record.
// With "flip" nothing is appended: the records already in the file are
// rewritten in place COUNT times, one after the other, each with the letter
// case of its tag TAG turned; a line goes to standard output once the first rewrite
// is done, so that the test knows the rewrites are under way.

#include "AppenderPattern.h"
#include "storage/RecordFile.h"

#include <QString>

#include <cctype>
#include <iostream>
#include <string>
#include <vector>

namespace {

char turnedCase(char letter)
{
    return std::isupper(static_cast<unsigned char>(letter)) ? char(std::tolower(static_cast<unsigned char>(letter)))
                                                             : char(std::toupper(static_cast<unsigned char>(letter)));
}

int flipRecords(RecordFile& file, int size, int count, char tag)
{
    const qint64 records = file.count();
    if (records < 1) {
        std::cerr << "no record to rewrite\n";
        return 1;
    }
    // Both versions of each record, built once: the rounds spend their time
    // reading and writing, where a kill is to land, not building patterns.
    std::vector<QByteArray> versions[2];
    for (qint64 k = 0; k < records; ++k) {
        versions[0].push_back(appender::record(tag, int(k), size));
        versions[1].push_back(appender::record(turnedCase(tag), int(k), size));
    }
    for (int round = 0; round < count; ++round) {
        const qint64 k = round % records;
        const QByteArray record = file.read(k + 1);
        const int now = record == versions[0][k] ? 0 : record == versions[1][k] ? 1 : -1;
        if (now < 0) {
            std::cerr << "record " << k + 1 << " read torn\n";
            return 3;
        }
        file.write(k + 1, versions[1 - now][k]);
        if (round == 0)
            std::cout << "rewriting" << std::endl;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string mode = argc == 6 ? std::string(argv[5]) : std::string();
    const bool rewrite = mode == "rewrite";
    const bool flip = mode == "flip";
    if ((argc != 5 && !rewrite && !flip) || std::string(argv[4]).size() != 1) {
        std::cerr << "usage: record_appender PATH RECORD_SIZE COUNT TAG [rewrite|flip]\n";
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
        if (flip)
            return flipRecords(file, size, count, tag);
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
