#pragma once
// The recent lists of the profile (foods, recipes, exercises): newest first, each id
// once, at most thirty.

#include <QStringList>

namespace RecentList {

inline constexpr qsizetype limit = 30;

// Moves id to the front (adding it when new) and cuts the list to the limit.
inline void push(QStringList& list, const QString& id)
{
    list.removeOne(id);
    list.prepend(id);
    if (list.size() > limit)
        list.resize(limit);
}

} // namespace RecentList
