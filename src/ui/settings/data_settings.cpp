/*
 * Builds the rows of the data page and connects each to its action. Backups, reports and CSV files
 * all go through run, which lets one export at a time through by the shared saving_ flag.
 * Restoring, clearing and deleting ask through confirm first, and act only if the answer is yes
 * and the page is still pushed. Outcomes are told in a toast by tell, and refresh keeps the sample
 * row's count in step with the state.
 */
#include "ui/settings/data_settings.h"

#include "data/app_state/app_state.h"
#include "data/app_state/document_names.h"
#include "data/services/csv_export.h"
#include "data/services/document_exports.h"
#include "data/services/export_service.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/page/guarded.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/confirm.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/settings/settings_section.h"

#include <QApplication>
#include <QTimer>

#include <memory>

namespace {

QString failedText()
{
    return DataScreen::tr("That didn't work. Nothing was changed; please try again.");
}

// The busy cursor while a file is built or read in one step.
struct BusyCursor {
    // Qt keeps override cursors on a stack, so each one set needs exactly one restore. Tying the
    // pair to an object's lifetime keeps them matched when an exception leaves the scope too.
    BusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor twice for one set.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// One CSV row as data: its texts, the documents it reads and the function that builds the file.
// Entry i belongs to csv_[i], so a new entry also needs a larger csv_ array, a higher loop bound
// in the constructor and a place in the Export section. The title and saved texts are only marked
// for translation here; tr runs on them when the page is built.
struct CsvKind {
    const char* title;
    const QString& kind;
    QStringList documents; // what the export reads
    QString (*build)(const StateData&);
    const char* saved;
    const char* name;
};
const CsvKind csvKinds[] = {
    {QT_TRANSLATE_NOOP("DataScreen", "Food Diary"),
     CsvExport::foodDiaryKind,
     {DocumentName::diary, DocumentName::profile},
     CsvExport::diaryCsv,
     QT_TRANSLATE_NOOP("DataScreen", "Food diary exported."),
     "exportFoodDiary"},
    {QT_TRANSLATE_NOOP("DataScreen", "Weight History"),
     CsvExport::weightHistoryKind,
     {DocumentName::logs},
     CsvExport::weightCsv,
     QT_TRANSLATE_NOOP("DataScreen", "Weight history exported."),
     "exportWeightHistory"},
    {QT_TRANSLATE_NOOP("DataScreen", "Exercise History"),
     CsvExport::exerciseHistoryKind,
     {DocumentName::logs},
     CsvExport::exerciseCsv,
     QT_TRANSLATE_NOOP("DataScreen", "Exercise history exported."),
     "exportExerciseHistory"},
    {QT_TRANSLATE_NOOP("DataScreen", "Progress Check-In History"),
     CsvExport::checkInHistoryKind,
     {DocumentName::checkins},
     CsvExport::checkInCsv,
     QT_TRANSLATE_NOOP("DataScreen", "Check-in history exported."),
     "exportCheckInHistory"},
};

// How long an export runs before its row says that it is working.
constexpr int workingAfterMs = 500;

// Zero and one have wordings of their own, so the text with a number starts at two: 3 gives "3
// removed sample recipes".
QString samplesText(qsizetype hidden)
{
    if (hidden == 0)
        return DataScreen::tr("All sample recipes are in your library");
    if (hidden == 1)
        return DataScreen::tr("1 removed sample recipe");
    return DataScreen::tr("%1 removed sample recipes").arg(hidden);
}

} // namespace

QString restoreQuestion(const json::Document& backup)
{
    // A backup from elsewhere may hold anything here: only a text carries a date.
    QString date;
    if (backup.root().isObject()) {
        const json::Object top(backup.root()); // what find gives points into it
        const json::Value* exportedAt = json::find(top, "exportedAt");
        if (exportedAt && exportedAt->isText())
            date = exportedAt->text().section(QLatin1Char('T'), 0, 0);
    }
    if (date.isEmpty())
        return DataScreen::tr("Everything currently in the app will be replaced with the backup. Consider saving a "
                              "backup of your current data first.");
    return DataScreen::tr("Everything currently in the app will be replaced with the backup from %1. Consider saving "
                          "a backup of your current data first.")
        .arg(date);
}

DataScreen::DataScreen(QWidget* parent) : Page(tr("Data"), parent)
{
    setObjectName(QStringLiteral("dataScreen"));
    auto* body = new PageBody;
    auto* banner = new InfoBanner(
        tr("Your data is stored only on this device. A backup file contains everything: profile, starting and "
           "current body style, weight and measurements, meals, recipes, custom foods, exercise, water, favourites, "
           "settings, shopping lists and check-ins."),
        MaterialIcon::info);
    banner->setObjectName(QStringLiteral("dataBanner"));
    body->addWidget(banner);

    backup_ =
        iconRow(MaterialIcon::backup, tr("Back Up My Data"), tr("Save a complete backup file (JSON)"), "backupRow");
    restore_ = iconRow(MaterialIcon::upload, tr("Restore From Backup"), tr("Replace everything with a backup file"),
                       "restoreRow");
    addRowSection(body, tr("Backup"), {backup_, restore_});
    connect(backup_, &ListRow::tapped, this, [this] {
        run(
            backup_, [](auto done) { ExportService::saveBackup(StateAccess::appRead(), std::move(done)); },
            tr("Backup saved."));
    });
    connect(restore_, &ListRow::tapped, this, &DataScreen::restoreBackup);

    weekly_ = iconRow(MaterialIcon::pictureAsPdf, tr("Weekly Nutrition Report"), tr("PDF summary of the last 7 days"),
                      "weeklyReportRow");
    monthly_ = iconRow(MaterialIcon::pictureAsPdf, tr("Monthly Progress Report"), tr("PDF summary of the last 30 days"),
                       "monthlyReportRow");
    for (const auto& [row, days] : {std::pair{weekly_, 7}, std::pair{monthly_, 30}}) {
        // Plain copies for the slot, which runs long after the loop: row and days refer into a
        // temporary list that is gone by then.
        const int span = days;
        ListRow* tapped = row;
        connect(row, &ListRow::tapped, this, [this, tapped, span] {
            run(
                tapped,
                [span](auto done) { DocumentExports::saveSummary(StateAccess::appRead(), span, std::move(done)); },
                tr("Report saved."));
        });
    }
    for (int i = 0; i < 4; ++i) {
        const CsvKind& kind = csvKinds[i];
        csv_[i] = iconRow(MaterialIcon::tableView, tr(kind.title), tr("CSV spreadsheet"), kind.name);
        // Holding kind by reference works because it refers to an entry of csvKinds, which lives
        // as long as the program, and not to a local of the loop.
        connect(csv_[i], &ListRow::tapped, this, [this, i, &kind] {
            run(
                csv_[i],
                [&kind](auto done) {
                    ExportService::saveCsvOf(StateAccess::appRead(), kind.kind, kind.documents, kind.build,
                                             std::move(done));
                },
                tr(kind.saved));
        });
    }
    addRowSection(body, tr("Export"), {weekly_, monthly_, csv_[0], csv_[1], csv_[2], csv_[3]});

    samples_ = iconRow(MaterialIcon::autorenew, tr("Restore Sample Recipes"), {}, "samplesRow");
    addRowSection(body, tr("Sample content"), {samples_});
    connect(samples_, &ListRow::tapped, this, [this] {
        StateAccess::appRead().restoreSampleRecipes();
        tell(tr("Sample recipes restored."));
    });

    clear_ = iconRow(MaterialIcon::history, tr("Clear History"),
                     tr("Remove logged meals, exercise, water and older weights; keep profile, targets and recipes"),
                     "clearHistoryRow", true);
    delete_ = iconRow(MaterialIcon::deleteForever, tr("Delete My Data"), tr("Erase everything and start again"),
                      "deleteDataRow", true);
    addRowSection(body, tr("Delete"), {clear_, delete_});
    connect(clear_, &ListRow::tapped, this, &DataScreen::clearHistory);
    connect(delete_, &ListRow::tapped, this, &DataScreen::deleteEverything);

    setBody(body);
    // Comes after the rows are made, since refresh writes to samples_. The direct call below gives
    // that row its first subtitle, as it was created with an empty one.
    StateAccess::app(this, [this] { refresh(); });
    refresh();
}

void DataScreen::refresh()
{
    samples_->setSubtitle(samplesText(StateAccess::appRead().hiddenRecipes.size()));
}

void DataScreen::tell(const QString& message)
{
    if (isPushed())
        toast(this, message);
}

// An export ends in one of two ways: the action hands its outcome to done, or it throws. Both drop
// the timer and clear saving_. An action that did neither would leave the flag set, and later
// export taps would be ignored.
void DataScreen::run(ListRow* row, const SaveAction& action, const QString& saved)
{
    // The flag is one for the whole page: a CSV tap during a backup is dropped, not queued.
    if (saving_)
        return;
    saving_ = true;
    // The file is made off the event loop; past a moment the row says so until the outcome.
    auto* working = new QTimer(this);
    working->setSingleShot(true);
    connect(working, &QTimer::timeout, row, [row] { row->setSubtitle(tr("Working on it…")); });
    working->start(workingAfterMs);
    // The subtitle is read here, before the timer can fire, so idle holds the row's normal text
    // and not the working message.
    auto done = guarded(this, [this, row, working, idle = row->subtitle(), saved](SaveOutcome outcome) {
        // A single-shot timer is inactive once it has fired. An export answered after 200 ms finds
        // it active and leaves the subtitle alone; one answered after 800 ms puts the normal text
        // back.
        if (!working->isActive()) // it said so
            row->setSubtitle(idle);
        working->deleteLater();
        saving_ = false;
        if (outcome.failed())
            tell(failedText());
        else if (outcome.saved)
            tell(saved);
    });
    try {
        // Covers only the call that starts the action. The cursor is given back when the block is
        // left, also by an exception; work that goes on after that is shown by the row's text.
        const BusyCursor busy;
        action(std::move(done));
    } catch (const std::exception&) {
        working->deleteLater();
        saving_ = false;
        tell(failedText());
    }
}

void DataScreen::restoreBackup()
{
    ExportService::pickBackup(StateAccess::appRead(), guarded(this, [this](ExportService::BackupPick pick) {
                                  if (!isPushed())
                                      return;
                                  // The order matters: a failure is told before an empty backup is
                                  // taken for a cancel, and the backup is known to be there before
                                  // askRestore receives it.
                                  if (pick.failed()) {
                                      tell(tr("That file could not be read as a Tandelo backup."));
                                      return;
                                  }
                                  if (!pick.backup)
                                      return; // cancelled
                                  if (pick.problem) {
                                      tell(*pick.problem);
                                      return;
                                  }
                                  askRestore(*pick.backup);
                              }));
}

void DataScreen::askRestore(const json::Document& backup)
{
    // The callback takes its own copy of the backup, because the reference belongs to the pick,
    // which may be gone when the question is answered. The page may have been left by then as
    // well, hence the check on isPushed.
    confirm(this, tr("Restore"), restoreQuestion(backup), tr("Restore this backup?"), {.destructive = true},
            [this, backup](bool confirmed) {
                if (!confirmed || !isPushed())
                    return;
                // Read and written off the event loop; the cursor stays busy until it is in.
                auto busy = std::make_shared<BusyCursor>();
                // The import goes on after this callback returns, so the cursor cannot be tied to
                // this scope. The completion callback shares it, and the last holder to go
                // restores it. A shared pointer is needed because BusyCursor cannot be copied.
                StateAccess::appRead().importAllInBackground(
                    backup, guarded(this, [this, busy](const StoreResult& result) {
                        tell(result.ok ? tr("Backup restored.") : tr("The backup could not be restored."));
                    }));
            });
}

void DataScreen::clearHistory()
{
    confirm(this, tr("Clear history"),
            tr("Your food diary, exercise, water, steps, notes and weight history (except your latest weight) will be "
               "permanently deleted. This cannot be undone."),
            tr("Clear your history?"), {.destructive = true}, [this](bool confirmed) {
                if (!confirmed || !isPushed())
                    return;
                StateAccess::appRead().clearHistory();
                tell(tr("History cleared."));
            });
}

void DataScreen::deleteEverything()
{
    confirm(this, tr("Delete everything"),
            tr("Your profile, history, check-ins, custom foods, recipes and settings will be permanently deleted from "
               "this device. This cannot be undone."),
            tr("Delete all your data?"), {.destructive = true}, [this](bool confirmed) {
                if (!confirmed || !isPushed())
                    return;
                Navigator* navigator = Navigator::of(this);
                const StoreResult result = StateAccess::appRead().deleteAllData();
                // A failed deletion stays on the page, where the row can be tapped again; only a
                // successful one goes back to the root.
                if (!result.ok) {
                    // The state has reloaded what is left.
                    tell(tr("Some of your data could not be deleted. Please try again."));
                    return;
                }
                // The fresh profile is not onboarded: the root shows onboarding under the pages.
                if (navigator)
                    navigator->popToRoot();
            });
}
