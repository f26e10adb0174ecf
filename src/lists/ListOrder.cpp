#include "lists/ListOrder.h"

#include <algorithm>

namespace {
char16_t orderCode(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'a' && u <= u'z' ? char16_t(u - (u'a' - u'A')) : u;
}
}

bool comesBefore(QStringView a, QStringView b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](QChar x, QChar y) { return orderCode(x) < orderCode(y); });
}

void sortLines(QStringList& lines)
{
    std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) { return comesBefore(a, b); });
}
