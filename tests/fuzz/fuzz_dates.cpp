// A date as a record keeps it, "dd/mm/yyyy", read back from a field that any
// program may have written.

#include "FuzzInput.h"
#include "shell/FormatSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::textOf(data, size);
    for (QChar separator : {QLatin1Char('/'), QLatin1Char('.'), QLatin1Char('-')}) {
        const std::optional<QDate> date = dateFromText(text, separator);
        if (!date)
            continue;
        fuzz::require(date->isValid(), "a date read is a real day");
        fuzz::require(dateFromText(dateToText(*date, separator), separator) == date, "a date written reads back");
    }
    return 0;
}
