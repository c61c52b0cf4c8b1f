#pragma once
// "Data": the backup and its restore, the PDF reports and CSV exports, the hidden sample
// recipes, clearing the history and deleting everything. Files leave and arrive through the
// platform's save and open dialogs; the page chooses the action, asks before anything is
// replaced or deleted, and reports the outcome in a toast while it is still shown.

#include "core/json_read.h"
#include "data/services/file_dialogs.h"
#include "ui/common/page/page.h"

#include <functional>

class ListRow;

// The question asked before a restore, with the backup's date when it carries one.
QString restoreQuestion(const json::Document& backup);

class DataScreen : public Page {
    Q_OBJECT
public:
    explicit DataScreen(QWidget* parent = nullptr);

    ListRow* backupRow() const { return backup_; }
    ListRow* restoreRow() const { return restore_; }
    ListRow* weeklyReportRow() const { return weekly_; }
    ListRow* monthlyReportRow() const { return monthly_; }
    // The CSV rows: food diary, weight, exercise and check-in history.
    ListRow* csvRow(int index) const { return csv_[index]; }
    ListRow* samplesRow() const { return samples_; }
    ListRow* clearHistoryRow() const { return clear_; }
    ListRow* deleteRow() const { return delete_; }

private:
    using SaveAction = std::function<void(std::function<void(SaveOutcome)> done)>;
    // Runs the save action of `row`; shows `saved` when a file was written, nothing when the
    // dialog was cancelled, and the failure message when it failed or threw. The files are
    // made on the state's writing thread before their dialogs open: a tap meanwhile starts
    // nothing more, and from half a second on the row says that it is working.
    void run(ListRow* row, const SaveAction& action, const QString& saved);
    void restoreBackup();
    void askRestore(const json::Document& backup);
    void clearHistory();
    void deleteEverything();
    void refresh();
    // A toast, only while the page is shown.
    void tell(const QString& message);

    ListRow* backup_;
    ListRow* restore_;
    ListRow* weekly_;
    ListRow* monthly_;
    ListRow* csv_[4];
    ListRow* samples_;
    ListRow* clear_;
    ListRow* delete_;
    bool saving_ = false; // an export asked for and not answered yet
};
