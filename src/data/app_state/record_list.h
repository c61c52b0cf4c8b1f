#pragma once
// Keeping the state's record lists by id: records are matched by their `id` only,
// so an edited copy replaces the listed one.

#include "data/app_state/state_data.h"

#include <algorithm>

namespace RecordList {

// Replaces the first record with the same id, else appends the record.
template <typename T>
void save(SharedList<T>& list, Shared<T> record)
{
    const auto same = std::find_if(list.begin(), list.end(), [&](const Shared<T>& r) { return r->id == record->id; });
    if (same != list.end())
        *same = std::move(record);
    else
        list.append(std::move(record));
}

// Removes every record with that id. Takes the id by value: the caller's id may
// belong to a listed record that this removes.
template <typename T>
void remove(SharedList<T>& list, const QString id)
{
    list.removeIf([&](const Shared<T>& r) { return r->id == id; });
}

} // namespace RecordList
