// Diary entries: the per-day views and totals, and adding, editing, deleting and
// restoring single entries.
#include "data/app_state/app_state.h"
#include "data/app_state/document_names.h"

#include "data/app_state/day_cache_filler.h"
#include "data/app_state/day_runs.h"
#include "data/app_state/day_totals.h"
#include "data/app_state/diary_text.h"
#include "data/app_state/recent_list.h"
#include "data/store/new_id.h"

#include <algorithm>

namespace {

Nutrients totalOf(const SharedList<DiaryEntry>& list)
{
    return DayTotals::sum(list);
}

// The day's kept list, to be edited as the diary is and put back once the change has dropped
// it: a day's list is otherwise found again only by a walk of the whole diary.
std::optional<SharedList<DiaryEntry>> keptList(const QHash<QString, SharedList<DiaryEntry>>& byDay, const QString& day)
{
    const auto kept = byDay.constFind(day);
    if (kept == byDay.cend())
        return std::nullopt;
    return *kept;
}

// A listener of the change may have read the day afresh meanwhile; that list is as good.
void keepList(QHash<QString, SharedList<DiaryEntry>>& byDay, const QString& day,
              const std::optional<SharedList<DiaryEntry>>& list)
{
    if (list && !byDay.contains(day))
        byDay.insert(day, *list);
}

// The keys of the days first..last, first day first; none when the range is reversed or a
// key is not a day. Each day's key is made once for all the look-ups of a range.
QStringList rangeKeys(const QString& from, const QString& to)
{
    QStringList keys;
    if (from > to || !Day::isValidKey(from) || !Day::isValidKey(to))
        return keys;
    const QDate last = Day::parse(to);
    QDate date = Day::parse(from);
    keys.reserve(date.daysTo(last) + 1);
    for (; date <= last; date = date.addDays(1))
        keys.append(Day::key(date));
    return keys;
}

// Where a run of the diary's day goes among the range's days (ascending keys): the day after
// the last run's is tried first, as the diary mostly runs in day order; -1 outside the range.
qsizetype dayIndex(const QStringList& days, const QString& day, qsizetype expected)
{
    if (expected < days.size() && sameDayText(days[expected], day))
        return expected;
    if (day < days.constFirst() || days.constLast() < day)
        return -1;
    const auto found = std::lower_bound(days.cbegin(), days.cend(), day);
    return found != days.cend() && sameDayText(*found, day) ? qsizetype(found - days.cbegin()) : -1;
}

// Keeps the list and the total of each of `days` (ascending keys) not kept yet, in one walk
// of the diary when some day's list is not kept.
void keepDays(AppState& state, const QStringList& days)
{
    enum class Kept : unsigned char { whole, total, nothing };
    struct DayFill {
        Kept kept = Kept::whole;
        SharedList<DiaryEntry> list;
        Nutrients total;
    };
    std::vector<DayFill> fills(std::size_t(days.size()));
    qsizetype missingLists = 0;
    qsizetype missingTotals = 0;
    for (qsizetype i = 0; i < days.size(); ++i) {
        // A kept total comes only with its day's kept list.
        if (state.nutrientsByDay.contains(days[i]))
            continue;
        DayFill& fill = fills[std::size_t(i)];
        const auto list = std::as_const(state.entriesByDay).constFind(days[i]);
        fill.kept = list != state.entriesByDay.cend() ? Kept::total : Kept::nothing;
        if (fill.kept == Kept::total)
            fill.total = totalOf(*list);
        else
            ++missingLists;
        ++missingTotals;
    }
    if (missingTotals == 0)
        return;
    // When the kept lists cover the diary (as once it was grouped ahead), a day without one
    // has no entries: nothing to walk for.
    if (missingLists > 0 && !state.everyLoggedDayKept()) {
        // Each day's total is summed on the way, in diary order as dayNutrients sums it: an
        // entry is read once, while it is at hand, however large the range.
        qsizetype expected = 0;
        walkDayRuns(
            state.entries,
            [&](const QString& day, qsizetype length) -> DayFill* {
                const qsizetype index = dayIndex(days, day, expected);
                if (index < 0)
                    return nullptr;
                expected = index + 1;
                DayFill& fill = fills[std::size_t(index)];
                if (fill.kept != Kept::nothing)
                    return nullptr;
                fill.list.reserve(fill.list.size() + length);
                return &fill;
            },
            [](DayFill& fill, const Shared<DiaryEntry>& e) {
                fill.list.append(e);
                fill.total.addScaled(e->unitNutrients, e->quantity); // as + e->nutrients()
            });
    }
    // Room for the whole range at once: a long range would otherwise regrow both tables
    // several times over.
    state.entriesByDay.reserve(state.entriesByDay.size() + missingLists);
    state.nutrientsByDay.reserve(state.nutrientsByDay.size() + missingTotals);
    for (qsizetype i = 0; i < days.size(); ++i) {
        DayFill& fill = fills[std::size_t(i)];
        if (fill.kept == Kept::whole)
            continue;
        if (fill.kept == Kept::nothing)
            state.entriesByDay.emplace(days[i], std::move(fill.list));
        state.nutrientsByDay.emplace(days[i], std::move(fill.total));
    }
}

} // namespace

SharedList<DiaryEntry> AppState::entriesFor(const QString& day)
{
    // The returned list shares its data with the cached one, so every caller of one
    // day reads the same list until that day changes.
    const auto cached = entriesByDay.constFind(day);
    if (cached != entriesByDay.cend())
        return *cached;
    SharedList<DiaryEntry> list;
    for (const Shared<DiaryEntry>& e : entries) {
        if (e->date == day)
            list.append(e);
    }
    entriesByDay.insert(day, list);
    return list;
}

void AppState::fillDayCaches(const QString& from, const QString& to)
{
    keepDays(*this, rangeKeys(from, to));
}

std::vector<const Nutrients*> AppState::loggedDayTotals(const QString& from, const QString& to)
{
    const QStringList days = rangeKeys(from, to);
    std::vector<const Nutrients*> totals;
    if (days.isEmpty())
        return totals;
    // Both in day order: the logged days of the range are met walking the range.
    const std::vector<DayTotals::Day>& logged = dayTotals().days();
    auto at = std::lower_bound(logged.cbegin(), logged.cend(), days.constFirst(),
                               [](const DayTotals::Day& day, const QString& key) { return day.key < key; });
    totals.reserve(std::size_t(days.size()));
    for (const QString& day : days) {
        while (at != logged.cend() && at->key < day)
            ++at;
        totals.push_back(at != logged.cend() && sameDayText(at->key, day) ? &at->total : nullptr);
    }
    return totals;
}

const DayTotals& AppState::dayTotals()
{
    if (!dayTotals_ || !dayTotals_->describe(entries)) {
        dayTotals_ = DayTotals::of(entries);
    } else if (dayTotals_->hasDropped()) {
        for (const QString& day : dayTotals_->takeDropped())
            dayTotals_->set(day, entriesFor(day));
    }
    return *dayTotals_;
}

Nutrients AppState::dayNutrients(const QString& day)
{
    const auto cached = nutrientsByDay.constFind(day);
    if (cached != nutrientsByDay.cend())
        return *cached;
    // A day whose list is not kept is read from the logged days' totals, summed alike,
    // rather than found by a walk of the diary.
    if (!entriesByDay.contains(day)) {
        const DayTotals::Day* logged = dayTotals().find(day);
        return logged ? logged->total : Nutrients();
    }
    const Nutrients total = totalOf(entriesFor(day));
    nutrientsByDay.insert(day, total);
    return total;
}

const Nutrients* AppState::loggedDayNutrients(const QString& day)
{
    // Only entries sum to a non-empty total: then the day's list need not be looked up.
    auto total = nutrientsByDay.constFind(day);
    if (total != nutrientsByDay.cend() && !total->isEmpty())
        return &*total;
    const auto kept = entriesByDay.constFind(day);
    if (kept == entriesByDay.cend() ? entriesFor(day).isEmpty() : kept->isEmpty())
        return nullptr;
    if (total == nutrientsByDay.cend()) {
        dayNutrients(day);
        total = nutrientsByDay.constFind(day);
    }
    return &*total;
}

SharedList<DiaryEntry> AppState::entriesForMeal(const QString& day, MealType meal)
{
    SharedList<DiaryEntry> list;
    for (const Shared<DiaryEntry>& e : entriesFor(day)) {
        if (e->meal == meal)
            list.append(e);
    }
    return list;
}

Nutrients AppState::mealNutrients(const QString& day, MealType meal)
{
    return totalOf(entriesForMeal(day, meal));
}

std::optional<QString> AppState::previousMealDate(MealType meal, const QString& before) const
{
    std::optional<QString> latest;
    for (const Shared<DiaryEntry>& e : entries) {
        if (e->meal == meal && e->date < before && (!latest || e->date > *latest))
            latest = e->date;
    }
    return latest;
}

QString AppState::quantityText(const DiaryEntry& entry) const
{
    if (entry.kind == QLatin1String("recipe") && entry.ref) {
        if (const std::shared_ptr<const Recipe> found = recipe(*entry.ref)) {
            const QString serving = tr("1 serving = %1").arg(found->servingSize());
            return entry.quantity == 1
                       ? serving
                       : tr("%1 \u00B7 %2", "quantity and serving size").arg(entry.quantityText(), serving);
        }
    }
    return entry.quantityText();
}

Shared<DiaryEntry> AppState::makeFoodEntry(const Food& food, const FoodUnit& unit, MealType meal, const QString& day,
                                           double quantity) const
{
    auto entry = std::make_shared<DiaryEntry>();
    entry->id = newId();
    entry->date = day;
    entry->meal = meal;
    entry->name = food.brand && !food.brand->isEmpty()
                      ? food.name + QStringLiteral(" (") + *food.brand + QLatin1Char(')')
                      : food.name;
    entry->quantity = quantity;
    entry->unit = unit.label;
    entry->unitNutrients = unit.grams ? food.forGrams(*unit.grams) : food.basis;
    entry->kind = QStringLiteral("food");
    entry->ref = food.id;
    entry->source = food.source;
    entry->gramsPerUnit = unit.grams;
    return entry;
}

void AppState::addEntry(Shared<DiaryEntry> entry)
{
    const QString day = entry->date;
    if (entry->ref) {
        if (entry->kind == QLatin1String("recipe"))
            RecentList::push(recentRecipes, *entry->ref);
        else if (entry->kind == QLatin1String("food"))
            RecentList::push(recentFoods, *entry->ref);
    }
    std::optional<SharedList<DiaryEntry>> dayList = keptList(entriesByDay, day);
    if (dayList)
        dayList->append(entry); // the last of its day, as it is the last of the diary
    entries.append(std::move(entry));
    // Marked whether or not a recent list moved: the quick-add list reads the profile.
    markDirty(DocumentName::profile);
    markChanged(DocumentName::diary, day);
    keepList(entriesByDay, day, dayList);
}

void AppState::updateEntry(const Shared<DiaryEntry>& entry, const QString& day, MealType meal, double quantity)
{
    // The grouping ahead reads the listed entries: it ends before one changes in place, and
    // groups the diary again after.
    const bool grouping = dayCacheFiller_->pending();
    dayCacheFiller_->stop();
    const QString oldDay = entry->date;
    entry->quantity = quantity;
    entry->meal = meal;
    entry->date = day;
    if (oldDay != day) {
        // The old day's cached list still holds the entry, its total still counts it and
        // the entry's kept text is filed under it.
        forgetDay(oldDay);
    }
    markChanged(DocumentName::diary, day);
    if (grouping)
        fillDayCachesAhead();
}

void AppState::deleteEntry(const Shared<DiaryEntry>& entry)
{
    // Held here: the caller's pointer may be the listed one that removeOne destroys.
    const Shared<DiaryEntry> removed = entry;
    const QString day = removed->date;
    std::optional<SharedList<DiaryEntry>> dayList = keptList(entriesByDay, day);
    if (dayList)
        dayList->removeOne(removed);
    entries.removeOne(removed); // by identity: another entry with equal fields stays
    markChanged(DocumentName::diary, day);
    keepList(entriesByDay, day, dayList);
}

void AppState::restoreEntry(Shared<DiaryEntry> entry)
{
    const QString day = entry->date;
    std::optional<SharedList<DiaryEntry>> dayList = keptList(entriesByDay, day);
    // A second Undo of one deletion must not list the entry twice (one id, counted twice).
    if (!entries.contains(entry)) {
        if (dayList)
            dayList->append(entry);
        entries.append(std::move(entry));
    }
    markChanged(DocumentName::diary, day);
    keepList(entriesByDay, day, dayList);
}

void AppState::duplicateEntry(const DiaryEntry& entry)
{
    const QString day = entry.date;
    std::optional<SharedList<DiaryEntry>> dayList = keptList(entriesByDay, day);
    auto copy = std::make_shared<DiaryEntry>(entry.copyWith(newId()));
    if (dayList)
        dayList->append(copy);
    entries.append(std::move(copy));
    markChanged(DocumentName::diary, day);
    keepList(entriesByDay, day, dayList);
}

void AppState::setNote(const QString& day, const QString& text)
{
    const QString note = text.trimmed();
    if (note.isEmpty())
        notes.remove(day);
    else
        notes.insert(day, note);
    markChanged(DocumentName::logs);
}
