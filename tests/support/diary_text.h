#pragma once
// The text of a long diary for loading tests: entry i, dated by `dateOf(i)`, with a few
// fields that vary from entry to entry, and chosen entries written as given instead.

#include "data/app_state/state_data.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace testing_diary {

// Eight entries a day from 2020-01-01 on.
inline QString eightADay(int i)
{
    return QDate(2020, 1, 1).addDays(i / 8).toString(Qt::ISODate);
}

inline QByteArray entryText(int i, const QString& date)
{
    return QStringLiteral(R"({"id":"e%1","date":"%2","meal":"lunch","name":"Food %1","qty":%3,"unit":"g",)"
                          R"("n":{"kcal":%4,"protein":1.5}})")
        .arg(i)
        .arg(date)
        .arg(10 + i % 90)
        .arg(1 + i % 7)
        .toUtf8();
}

// The diary's text, with `replaced` records in place of the good ones at their indexes.
inline QByteArray diaryText(int count, const QHash<int, QByteArray>& replaced = {},
                            const std::function<QString(int)>& dateOf = eightADay)
{
    QByteArray text = R"({"entries":[)";
    for (int i = 0; i < count; ++i) {
        if (i)
            text += ',';
        text += replaced.value(i, entryText(i, dateOf(i)));
    }
    return text + "]}";
}

// The entries' ids, in their order.
inline QStringList idsOf(const SharedList<DiaryEntry>& entries)
{
    QStringList ids;
    for (const Shared<DiaryEntry>& e : entries)
        ids.append(e->id);
    return ids;
}

} // namespace testing_diary
