#pragma once
// The one in-memory state: every user record, the per-day caches and the debounced
// saving of the five documents. Every operation that changes data ends in the change
// hook (markChanged): the document goes into the dirty set, the one 350 ms save timer
// restarts, and changed() is emitted at once, synchronously.

#include "data/app_state/load_outcome.h"
#include "data/app_state/state_data.h"
#include "data/store/file_store.h"
#include "domain/meal_engine/eat_filter.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class Catalog;
class DayCacheFiller;
class DiaryText;
class LoggedDayTally;
class SaveWorker;
class StateLoader;
struct BuiltMeal;
struct DayEnergy;
struct EatSections;
struct EnergyEstimate;
struct Remaining;
struct ShownFigures;
struct Achievement;
struct CheckInInput;
struct RangeStats;
struct Recommendation;
struct TrendPoint;
struct WeightTrend;

class AppState : public QObject, public StateData {
    Q_OBJECT
public:
    // The public functions come in groups, each under a heading: making the state, its clock,
    // loading, changes and saving, then the operations by area, then the per-day caches.

    // ---- making the state: its catalog and store ----
    static constexpr int saveDelayMs = 350;
    // How long after a load the diary's text starts to be made ahead of the first save.
    static constexpr int encodeAheadDelayMs = 1000;

    AppState(std::shared_ptr<const Catalog> catalog, FileStore store, QObject* parent = nullptr);
    // With the catalog still being read: its first use waits for it.
    AppState(std::shared_future<std::shared_ptr<const Catalog>> catalog, FileStore store, QObject* parent = nullptr);
    ~AppState() override;

    const Catalog& catalog() const { return *catalog_.get(); }
    std::shared_ptr<const Catalog> catalogHandle() const { return catalog_.get(); }
    const FileStore& store() const { return store_; }

    // ---- the clock and today ----
    // "Today" and the time come from this clock (the local system time unless replaced).
    std::function<QDateTime()> clock;
    QDateTime now() const;
    QString today() const;
    // Follows the calendar while a window stays open: looks at the clock, emits dayChanged()
    // when today is no longer the day of the last look, and sets a timer that looks again at
    // the next local midnight or after dayCheckPeriod, whichever comes first. The timer's
    // clock stops while the computer sleeps and does not follow a change of the system time:
    // the periodic look sees such a jump, and so does a look before an action on today.
    void watchDay();
    std::chrono::milliseconds dayCheckPeriod{std::chrono::minutes(1)};

    // ---- loading ----
    bool loaded() const { return loaded_; }
    // The documents that the last load could not take from their own files.
    using LoadRecovery = ::LoadRecovery;
    const QList<LoadRecovery>& loadRecoveries() const { return recoveries_; }
    // Reads the five documents (a damaged one falls back to its ".bak" and is marked to be
    // saved again, and an unreadable one is set aside and starts empty), then sets loaded
    // and notifies once.
    void load();
    // The same, from a loader started earlier on this state's store (start-up starts one
    // before the window system, so that the reading overlaps it); waits for what is still
    // being read.
    void load(StateLoader& reading);
    // A loader that reads the diary in two steps (as start-up asks, so that the first frame
    // does not wait for the whole history) leaves load() with the entries of the recent days
    // only: until completeLoad() the state holds no more. What reads the diary meanwhile sees
    // those days (today's among them); a change of them joins the rest when it comes. Saves,
    // backups and restores wait for the rest in the background (whenLoadCompleted), flushing
    // and clearing the history complete the load first, and a reload and deleting all data
    // drop what was not read; the application has the rest read after the first frame.
    bool loadPending() const { return diaryRest_.valid(); }
    // Waits for the rest of the diary and takes it in: the whole diary replaces the recent
    // days (the same records, in their places), or, when the rest could not be read, the
    // diary is read from its copy or starts empty, as a whole load would have done; then
    // notifies. Nothing happens when the load is complete.
    void completeLoad();
    // Runs `then` on the event loop once the load is complete: now when it is, else once the
    // rest of the diary is read, on a thread of its own, and taken in (or dropped unread).
    // completeLoad() meanwhile waits for what is still being read.
    void whenLoadCompleted(std::function<void()> then);
    // Empties the state and loads it again; unsaved changes are dropped.
    void reload();
    // Cancels a pending save without writing.
    void dispose();

    // ---- changes and saving ----
    // The change hook: `day` only with "diary" (none drops every day's caches).
    void markChanged(const QString& document, const std::optional<QString>& day = std::nullopt);
    // Marks a further document that the same operation touched, without notifying.
    void markDirty(const QString& document);
    // Writes every dirty document now and returns once every save handed over is on the
    // disk (closing and quitting use it). A failed one stays dirty and is logged as
    // "Save failed for <document>: <error>".
    void flush();
    // Hands the dirty documents to the writing thread and returns at once (the save timer
    // and leaving the application use it); the outcome arrives through the event loop. With
    // the rest of the diary still to come, the save follows once it is in.
    void saveInBackground();
    // Asked before every save when set: a reason means that nothing may be written now (this
    // copy does not hold the data folder's lock). The dirty documents stay dirty, each is
    // told as a failed save with that reason, and the save is tried again a little later.
    std::function<QString()> saveRefusal;
    // Returns once every save handed over is written, with its outcome taken in.
    void waitForSaves();
    // Stops the save timer and forgets what was dirty, after the saves being written have
    // landed (restore and delete-all do this before they replace the documents, so a late
    // save cannot bring old data back).
    void discardPendingSaves();

    // The JSON of one document as the fields hold it now; throws std::invalid_argument
    // for a name that is not one of the five.
    Json documentJson(const QString& name) const;
    void sortLogs();

    const QStringList& dirtyDocuments() const { return dirty_; }
    // The save timer runs, or a save is still being written.
    bool savePending() const { return saveTimer_.isActive() || savesWriting_ > 0; }

    // Run after a reminder setting changes and after every reload (the reminder service).
    std::function<void()> onRemindersChanged;

    // The operations, by area; each area's definitions live in app_state_<area>.cpp.
    // ---- diary operations ----
    // The day's entries in diary order; kept per day until a change of that day, so
    // repeated calls share one list.
    SharedList<DiaryEntry> entriesFor(const QString& day);
    // Keeps the lists of every day from `from` to `to` not kept yet, in one pass over the
    // diary (rather than one pass per day); entriesFor then gives the same lists.
    void fillDayCaches(const QString& from, const QString& to);
    // The distinct days with diary entries, oldest first. Keeps every such day's list,
    // walking the diary once only when some day is not kept yet.
    QStringList loggedDays();
    // The sum of the day's whole portions; kept like entriesFor once the day's list is, else
    // read from the totals of the logged days.
    Nutrients dayNutrients(const QString& day);
    // dayNutrients of a day with entries, read in place from the kept totals (kept like
    // entriesFor); null for a day without entries. Valid until the next change or read of
    // a day not kept yet: for walking a range after fillDayCaches without copying each day.
    const Nutrients* loggedDayNutrients(const QString& day);
    // The total of each day from `from` to `to` (the same as dayNutrients), first day first,
    // null for a day without entries; empty when the range is reversed or a key is not a
    // day. Read from the totals of the logged days kept in step with the diary, not from the
    // diary itself; valid until the diary next changes.
    std::vector<const Nutrients*> loggedDayTotals(const QString& from, const QString& to);
    SharedList<DiaryEntry> entriesForMeal(const QString& day, MealType meal);
    Nutrients mealNutrients(const QString& day, MealType meal);
    // The latest day before `before` with an entry of that meal.
    std::optional<QString> previousMealDate(MealType meal, const QString& before) const;
    // "150 g"; a recipe portion adds its serving size: "2 servings · 1 serving = 1/4 of the recipe".
    QString quantityText(const DiaryEntry& entry) const;
    // A new, unstored entry of `quantity` units of the food.
    Shared<DiaryEntry> makeFoodEntry(const Food& food, const FoodUnit& unit, MealType meal, const QString& day,
                                     double quantity) const;
    // Stores that very entry and moves its food or recipe to the front of the recent list.
    void addEntry(Shared<DiaryEntry> entry);
    // Edits the entry in place; moving it to another day drops both days' caches.
    void updateEntry(const Shared<DiaryEntry>& entry, const QString& day, MealType meal, double quantity);
    void deleteEntry(const Shared<DiaryEntry>& entry);
    // Puts a deleted entry back, at the end (the "Undo" of deleteEntry).
    void restoreEntry(Shared<DiaryEntry> entry);
    void duplicateEntry(const DiaryEntry& entry);
    // Copies the meal's entries of one day to another day and meal; gives the number copied.
    int copyMeal(const QString& fromDay, MealType meal, const QString& toDay, MealType toMeal);
    // Saved meals hold their own copies of the entries.
    Shared<SavedMeal> saveMeal(const QString& name, const SharedList<DiaryEntry>& items, bool favourite);
    void logMeal(const SavedMeal& meal, MealType mealType, const QString& day);
    void deleteMeal(const Shared<SavedMeal>& meal);
    void toggleMealFavourite(const Shared<SavedMeal>& meal);
    void logBuiltMeal(const BuiltMeal& built, MealType meal, const QString& day);
    // A blank text removes the day's note.
    void setNote(const QString& day, const QString& text);
    // Own foods and catalog foods holding every query word, best first; a blank query
    // lists the own foods and then the common catalog foods.
    QList<std::shared_ptr<const Food>> searchFoods(const QString& query, int limit = 60) const;
    // The user's food with that id, else the catalog's; null when neither holds it.
    std::shared_ptr<const Food> food(const QString& id) const;
    void saveCustomFood(Shared<Food> food);
    // Entries logged from the food stay in the diary.
    void deleteCustomFood(const Food& food);
    void toggleFavFood(const QString& id);
    // The user's recipe with that id, else the built-in one, hidden or not; null when neither.
    std::shared_ptr<const Recipe> recipe(const QString& id) const;
    // ---- recipe library, shopping list, plan and pantry ----
    // The built-in recipes not hidden, in catalog order, then the user's own; built once and
    // kept until a "library" or "profile" change.
    const QList<std::shared_ptr<const Recipe>>& recipes();
    // A new, unstored entry of `servings` portions of the recipe.
    Shared<DiaryEntry> makeRecipeEntry(const Recipe& recipe, MealType meal, const QString& day, double servings) const;
    // Makes the entry and stores it through addEntry; gives the stored entry.
    Shared<DiaryEntry> logRecipe(const Recipe& recipe, MealType meal, const QString& day, double servings);
    void toggleFavRecipe(const QString& id);
    // 0 or less removes the rating; anything else is kept within 1 to 5.
    void rateRecipe(const QString& id, int stars);
    // Trimmed; a blank text removes the note.
    void setRecipeNote(const QString& id, const QString& text);
    // Replaces the user's recipe with the same id, else appends it.
    void saveCustomRecipe(Shared<Recipe> recipe);
    // The user's own recipe is removed; a built-in one is only hidden (still found by id).
    // Either way it leaves the favourites, the recent recipes and the plan; its rating,
    // note, shopping items and diary entries stay.
    void deleteRecipe(const Recipe& recipe);
    // Shows every hidden built-in recipe again.
    void restoreSampleRecipes();
    // Adds the item unless one with its id is listed (an edit was made on the listed object).
    void saveShoppingItem(Shared<ShoppingItem> item);
    void deleteShoppingItem(const ShoppingItem& item);
    // Removes the bought items; gives how many.
    int clearPurchased();
    // One ingredient line, as given, to the list under its aisle; gives the item's name.
    QString addIngredientToShopping(const QString& line, const QString& recipeName);
    // Every ingredient (not the headings) scaled to `servings`; gives the number added.
    int addRecipeToShopping(const Recipe& recipe, double servings);
    // The day's plan items, of one meal when given, in plan order.
    SharedList<PlanItem> planFor(const QString& day, std::optional<MealType> meal = std::nullopt) const;
    // Planned recipes whose id matches no recipe count as nothing.
    Nutrients planNutrients(const QString& day) const;
    void addPlan(const QString& day, MealType meal, const QString& recipeId, double servings);
    void removePlan(const PlanItem& item);
    // Logs every planned recipe of the day that still exists; gives the number of entries added.
    int logPlannedDay(const QString& day);
    // Replaces what the user has at home, in the given order.
    void setPantry(const QStringList& items);
    // ---- trackers: water, steps, weights, exercise, reminders ----
    // The mL drunk on the day (0 when none).
    double waterFor(const QString& day) const;
    SharedList<WaterEntry> waterEntries(const QString& day) const;
    // The day's weighing that comes last in the list, or null.
    Shared<WeightEntry> weightOn(const QString& day) const;
    SharedList<ExerciseEntry> exerciseFor(const QString& day) const;
    double exerciseMinutes(const QString& day) const;
    double exerciseKcal(const QString& day) const;
    // The built-in exercise types in table order, then the user's own in list order.
    QStringList exerciseTypeNames() const;
    // Anything but a positive, finite amount is ignored without a change.
    void addWater(const QString& day, double ml);
    void removeWater(const WaterEntry& entry);
    // None or below 1 removes the day's steps.
    void setSteps(const QString& day, std::optional<int> steps);
    // Replaces the weighing with the same id or adds it; while there is a weighing the
    // profile's current weight is the latest one's.
    void saveWeight(Shared<WeightEntry> entry);
    // Deleting the only weighing leaves the current weight as it was.
    void deleteWeight(const WeightEntry& entry);
    // Replaces the session with the same id or adds it; its type moves to the front of the recent types.
    void saveExercise(Shared<ExerciseEntry> entry);
    void deleteExercise(const ExerciseEntry& entry);
    // Trimmed; a blank name or one already listed (exact case) adds nothing.
    void addCustomExerciseType(const QString& name);
    void toggleFavExercise(const QString& name);
    // The fields of a reminder to change; the others keep their values.
    struct ReminderChange {
        std::optional<bool> enabled;
        std::optional<int> hour;
        std::optional<int> minute;
    };
    // Then runs onRemindersChanged. A kind the state does not hold changes nothing.
    void updateReminder(const QString& kind, const ReminderChange& change);
    // ---- targets, day budget and profile ----
    // The stored targets; when none are stored, the recommended ones are computed once
    // and kept (they reach the file with the next write of the profile document).
    Targets targets();
    void setTargets(Targets targets);
    // For the current profile, or another one (onboarding and check-ins pass an edited copy).
    EnergyEstimate energyEstimate() const;
    EnergyEstimate energyEstimate(const Profile& forProfile) const;
    // Macro targets for `kcal`, by default the estimate's target; no hand-set targets.
    Targets recommendedTargets(std::optional<double> kcal = std::nullopt) const;
    Targets recommendedTargets(const Profile& forProfile, std::optional<double> kcal = std::nullopt) const;
    // The profile's split, or the default one of its meal pattern when it holds none.
    MealSplit mealSplit() const;
    DayEnergy dayEnergy(const QString& day);
    // What is left of the day, with the credited part of its exercise added to the kcal.
    Remaining remaining(const QString& day);
    // The day's figures as its meals show them, added up; and what is left of the shown
    // targets after them (shown_figures.h). For what the screens show beside each other.
    ShownFigures shownDay(const QString& day);
    Remaining shownRemaining(const QString& day);
    std::set<MealType> loggedMeals(const QString& day);
    // Today's recipe suggestions; without a meal, the meal of the current hour.
    EatSections whatCanIEat(const EatFilters& filters, std::optional<MealType> meal = std::nullopt);
    // Edits the profile in place; the meal split follows the meal pattern unless the user
    // customised it. Targets are not recomputed.
    void updateProfile(const std::function<void(Profile&)>& edit);
    // Days from today to the next check-in (0 on the day, negative when overdue); none
    // when no check-in is scheduled or the stored day is not a day key.
    std::optional<int> daysToCheckIn() const;
    bool checkInDue() const;
    // ---- progress statistics and achievements ----
    // Over the days from `from` to `to`, both included; a reversed range visits no day.
    RangeStats stats(const QString& from, const QString& to);
    // Distinct days with diary entries.
    int totalLoggedDays();
    // Consecutive days with entries back from today, or from yesterday while today has none yet.
    int loggingStreak();
    // How far the current weight has come from the start towards the goal weight, 0 to 1;
    // 1 when start and goal are less than 0.05 kg apart.
    double goalProgress() const;
    // Seven fixed rows, then five weight rows unless the goal is maintain.
    QList<Achievement> achievements();
    WeightTrend trend() const;
    // The weight log as one point per weighed day (the day's last weighing), by day.
    QList<TrendPoint> dailyWeights() const;
    bool plateau() const;
    // ---- check-in and onboarding ----
    // The latest stored check-in, or null.
    Shared<CheckIn> lastCheckIn() const;
    // What a check-in is weighed from: the edited profile's answers, the last check-in (else
    // the stored start values), the targets in force, the trend and the review period's intake.
    CheckInInput checkInInput(const Profile& edited, std::optional<Adherence> adherence);
    // The logged intake of the period a check-in reviews: the last 7 days, or the whole
    // interval from 14 days on; today included.
    RangeStats reviewPeriodStats();
    // The recalibrator's recommendation for that input; changes nothing.
    Recommendation recommendFor(const Profile& edited, std::optional<Adherence> adherence);
    // What the check-in measured besides the profile's weight, activity and goal.
    struct CheckInMeasures {
        std::optional<double> waist;        // cm
        std::optional<double> bodyFat;      // percent
        std::optional<double> exerciseDays; // per week
        std::optional<int> steps;           // per day
        std::optional<BodyStyle> body;      // none when the user chose none
    };
    // Takes the edited weight, activity, goal and goal weight into the profile, records
    // today's weighing, makes `chosen` the targets and stores the check-in; then runs
    // onRemindersChanged, since the next check-in day moved.
    void saveCheckIn(const Profile& edited, const Recommendation& recommendation, const Targets& chosen,
                     CheckInDecision decision, std::optional<Adherence> adherence, const CheckInMeasures& measures);
    // Makes the onboarding's profile the stored one with its start values, stores the first
    // targets, weighing and check-in; then runs onRemindersChanged.
    void completeOnboarding(Profile profile, const Targets& targets);
    // ---- backup, restore and data deletion ----
    // The backup object: "format", "version", "exportedAt" and the five documents as the fields hold them now.
    Json exportAll() const;
    // The backup file's text: Backup::encode of exportAll(), byte for byte, made from each
    // document's compact text (the diary's kept between saves) without a tree of the history.
    QByteArray exportText() const;
    // The backup file's text, or why it could not be made.
    struct BackupText {
        std::optional<QByteArray> bytes;
        QString error;
    };
    // exportText of the state as it is once the load is complete (whenLoadCompleted), made on
    // the writing thread after the saves handed over before it (a change made after is not in
    // it); `done` gets it through the event loop. Only the records are copied on the event loop.
    void exportTextInBackground(std::function<void(BackupText)> done);
    // Runs `work` on the writing thread after everything handed over before it, then `then` on
    // the event loop, unless the state is gone by then: for reading and checking what is to
    // be restored without holding up the window.
    void runOffTheLoop(std::function<void()> work, std::function<void()> then);
    // Runs `work` on the writing thread over a copy of the documents `names` as the fields hold
    // them once the load is complete (whenLoadCompleted): the diary's entries read back from its
    // text, drafted as a save drafts it, the other documents copied as a save copies them, so
    // that only the copying is done on the event loop and a later change does not reach it.
    // Then `then` runs on the event loop, with the error when the copy could not be read or
    // `work` threw: for exports and reports made from the records without holding the window.
    void readOffTheLoop(const QStringList& names, std::function<void(const StateData&)> work,
                        std::function<void(const QString& error)> then);
    // None when the backup can be restored, else the message to show the user.
    static std::optional<QString> validateBackup(const Json& backup);
    static std::optional<QString> validateBackup(const json::Document& backup);
    // Replaces all stored data with the backup, all or nothing: every document is read first
    // and nothing is written (nor any pending save dropped) unless all read. Pending saves are
    // dropped before the writes. On disk too: no document is replaced before every one is
    // written, and a failure (its message names the document and the system's reason) leaves
    // the previous documents and the unsaved changes in place. Reloads after a restore, which
    // resyncs the reminders. A missing or non-object document restores as an empty one.
    StoreResult importAll(const Json& backup);
    // The same from a backup read in place, as a chosen file is: no tree is built.
    StoreResult importAll(const json::Document& backup);
    // importAll made where it does not hold the window: the backup's documents are read and
    // written on the writing thread, after the saves handed over before, and the state takes
    // what was read on the event loop, where `done` gets the outcome. Saves wait meanwhile: a
    // change made while the restore runs goes with the rest of the data when it succeeds, and
    // is saved after it when it fails.
    void importAllInBackground(json::Document backup, std::function<void(StoreResult)> done);
    // What a backup's documents read to: the texts to write, the records, and the diary read
    // from its text (kept for the saves, as after a load).
    struct ReadBackup {
        QList<std::pair<QString, QByteArray>> documents;
        StateData restored;
        std::optional<DiaryRead> diary;
    };
    // Drops pending saves, deletes every file of the data folder and reloads: the state
    // starts again from onboarding. Reloads after a failed deletion too, so it shows what is left.
    StoreResult deleteAllData();
    // Empties the logged history (the latest weighing stays), keeping profile, targets,
    // library, check-ins and reminders.
    void clearHistory();

    // ---- per-day caches ----
    // Per-day caches; filled by the diary operations and ahead of them (see below), dropped
    // by the change hook.
    QHash<QString, SharedList<DiaryEntry>> entriesByDay;
    QHash<QString, Nutrients> nutrientsByDay;
    // Whether the kept day lists hold every diary entry: a day without one then has none.
    bool everyLoggedDayKept() const;
    // Drops the per-day caches and what the streak and achievements keep counted, so that the
    // next read starts from the records: installing data and a change of the whole diary do.
    void dropDayCaches();
    // Groups the diary by day on a thread of its own, ahead of the first page that reads every
    // day; installing the data (loading, a restore) calls it. The lists and totals come back
    // through the event loop and join the caches, beside what was kept meanwhile, only if the
    // diary has not changed since: a change while it runs starts it again. A page that needs
    // the caches before then fills them itself, as it would without this.
    void fillDayCachesAhead();
    // Off, installing the data does not call fillDayCachesAhead (for benchmarks of a page
    // opened before that is done).
    bool fillsDayCachesAhead = true;
    // Whether fillDayCachesAhead's result is still to come.
    bool fillingDayCachesAhead() const;
    // Returns once fillDayCachesAhead's grouping has ended, its result taken in.
    void waitForDayCachesAhead();
    // The recipe list cache; dropped by "library" and "profile" changes. Read-only
    // handles: the built-in recipes are the catalog's own, shared read-only.
    std::optional<QList<std::shared_ptr<const Recipe>>> allRecipes;

Q_SIGNALS:
    void changed();
    // A document could not be saved (the failure is logged too); it stays dirty and is
    // written again by the next flush.
    void saveFailed(const QString& document, const QString& error);
    // A save wrote every document it had to write, and no document whose save failed
    // earlier is still waiting to be written.
    void saveSucceeded();
    // Today moved on with no change to the data (see watchDay); what shows today follows.
    void dayChanged();

private:
    // The halves of a restore: reading the backup's documents and writing them (on any
    // thread), and the state taking them, or putting back what a failed write replaced.
    static StoreResult readBackupIn(const json::Document& backup, ReadBackup& read);
    static StoreResult writeRestored(const FileStore& store, const ReadBackup& read, QStringList& replaced);
    StoreResult replaceAllWith(ReadBackup read);
    enum class PutBack { beforeReturning, inTheBackground };
    StoreResult takeRestored(ReadBackup read, const StoreResult& written, const QStringList& replaced,
                             const QStringList& unsaved, PutBack putBack);
    struct Restore {
        StoreResult read;
        ReadBackup backup;
        StoreResult written;
        QStringList replaced;
    };
    // Makes `data` the state, as read from the documents, and tells the views; with
    // `diaryRest`, its entries are the recent days' and the rest is still to come; with
    // `diary`, its entries were read from that text (kept for the saves, with its day totals).
    void install(StateData data, std::shared_future<DiaryRest> diaryRest = {},
                 std::optional<DiaryRead> diary = std::nullopt);
    // Keeps the text the diary was read from and its day totals, when `diary` holds the
    // diary's very entries.
    void keepAsRead(DiaryRead diary);
    // The totals of every logged day, made or brought up to date.
    const DayTotals& dayTotals();
    // Drops what was kept of the diary before and starts what follows a new one.
    void dataInstalled();
    // Forgets the rest of a diary read in two steps, unread, where nothing of it is to stay.
    void dropPendingLoad();
    // Has the rest of the diary read on a thread of its own, then completes the load on the
    // event loop, where taking it in costs little. Nothing happens when the load is complete.
    void completeLoadInBackground();
    // The load is complete: what waited for it goes on, on the next turns of the event loop.
    void loadCompleted();
    // Logs and signals what the finished saves did.
    void takeSaveOutcomes();
    // Logs and tells one document's failed save; it stays dirty.
    void reportSaveFailure(const QString& document, const QString& error);
    // What saveInBackground does when saveRefusal gives `reason`.
    void refuseSave(const QString& reason);
    // Encodes the diary's entries ahead of the first save, on the writing thread.
    void encodeDiaryAhead();
    // Takes the ended grouping of fillDayCachesAhead into the caches, unless it is out of date.
    void takeDayCachesAhead();
    // Drops what is kept of the day's entries: its list, total, text and tally.
    void forgetDay(const QString& day);
    // The logged days as the streak and the achievements read them, brought up to date.
    const LoggedDayTally& loggedDayTally();
    class BackupDraft;

    // The catalog, read or still being read (start-up lets the first frame, which shows none
    // of it, go first); get() waits for it, from any thread.
    std::shared_future<std::shared_ptr<const Catalog>> catalog_;
    FileStore store_;
    bool loaded_ = false;
    QStringList dirty_;
    QStringList failedUnsaved_; // documents whose last save failed, until one writes them
    QString refusedFor_;        // saveRefusal's last reason, told once; empty while saves may go on
    QTimer refusedSaveRetry_;
    QTimer saveTimer_;
    QList<LoadRecovery> recoveries_;
    std::unique_ptr<DiaryText> diaryText_;       // a cache of what the fields encode to: a backup fills it too
    std::unique_ptr<LoggedDayTally> loggedDays_; // dropped by day with the day caches
    QTimer encodeAheadTimer_;
    QTimer dayTimer_;
    QString watchedDay_; // today at watchDay's last look; none before the first
    int savesWriting_ = 0;
    int restoring_ = 0;                   // restores handed to the writing thread and not taken in yet
    std::uint64_t diaryRevision_ = 0;     // counts the diary's changes, for the grouping ahead
    std::uint64_t revisionInstalled_ = 0; // diaryRevision_ when the data was installed
    std::unique_ptr<DayCacheFiller> dayCacheFiller_;
    std::optional<DayTotals> dayTotals_; // none until made from the diary
    // The rest of a diary read in two steps, until completeLoad takes it in, and the recent
    // days' entries that load() installed from it.
    std::shared_future<DiaryRest> diaryRest_;
    SharedList<DiaryEntry> recentDays_;
    std::future<void> restReading_;                // the thread of completeLoadInBackground
    std::vector<std::function<void()>> afterLoad_; // whenLoadCompleted's, waiting
    std::unique_ptr<SaveWorker> writer_;           // last: its thread ends before the rest goes
};
