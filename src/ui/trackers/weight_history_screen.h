#pragma once
// Every stored weighing, newest first, each with the change from the one before it; a tap
// edits a record, the bin deletes it after asking, and "Log Weight" adds one. The list
// builds only the rows in view, so years of weighings cost what a screenful does.

#include "core/units.h"
#include "domain/models/log_entries.h"
#include "ui/common/page/page.h"

#include <QString>

class ExtendedFab;

// What one row of the history says.
struct WeightRowTexts {
    QString title;
    QString subtitle;
    QString change; // empty for the oldest record
};
// `older` is the record stored just before `entry`, when there is one.
WeightRowTexts weightRowTexts(const WeightEntry& entry, const WeightEntry* older, UnitSystem units);

class WeightHistoryScreen : public Page {
    Q_OBJECT
public:
    explicit WeightHistoryScreen(QWidget* parent = nullptr);

    // Asks first; on yes deletes that record.
    void askDelete(const std::shared_ptr<WeightEntry>& entry);

private:
    void refresh();

    ExtendedFab* add_;
};
