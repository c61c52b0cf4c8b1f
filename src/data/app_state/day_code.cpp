#include "data/app_state/day_code.h"

#include <QHashFunctions>

std::uint32_t dayCode(QStringView date)
{
    // The shape of a day key is enough: its digits then order the codes as the texts order.
    const auto digit = [&](qsizetype i) { return date[i] >= u'0' && date[i] <= u'9'; };
    bool key = date.size() == 10 && date[4] == u'-' && date[7] == u'-';
    for (qsizetype i = 0; key && i < 10; ++i)
        key = i == 4 || i == 7 || digit(i);
    if (!key)
        return 0x80000000u | (std::uint32_t(qHash(date)) & 0x7FFFFFFFu);
    std::uint32_t code = 0;
    for (qsizetype i = 0; i < 10; ++i) {
        if (i != 4 && i != 7)
            code = code * 10 + std::uint32_t(date[i].unicode() - u'0');
    }
    return code;
}
