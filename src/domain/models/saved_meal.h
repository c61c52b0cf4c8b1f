#pragma once
// A named, reusable group of diary entries (the library's "meals").

#include "core/json_read.h"
#include "domain/models/diary_entry.h"
#include "domain/nutrients.h"

#include <QList>
#include <QString>

struct SavedMeal {
    QString id;
    QString name;
    QList<DiaryEntry> items;
    bool favourite = false;

    // The sum of every item's whole portion.
    Nutrients nutrients() const;

    Json toJson() const;
    template <typename J>
    static SavedMeal fromJson(const J& json);

    bool operator==(const SavedMeal&) const = default;
};
