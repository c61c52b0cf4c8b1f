#pragma once
// A weighing record for tests that set up a weight history.
#include "domain/models/log_entries.h"

#include <QString>

#include <memory>

inline std::shared_ptr<WeightEntry> weighing(const QString& id, const QString& day, double kg)
{
    auto w = std::make_shared<WeightEntry>();
    w->id = id;
    w->date = day;
    w->kg = kg;
    return w;
}
