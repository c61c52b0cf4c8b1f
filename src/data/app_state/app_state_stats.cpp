// Progress statistics and achievements: read-only summaries of the records. They change
// nothing and call no hook; reading days fills the per-day diary caches.
#include "data/app_state/app_state.h"

#include "core/units.h"
#include "data/app_state/achievement.h"
#include "data/app_state/day_runs.h"
#include "data/app_state/day_totals.h"
#include "data/app_state/logged_day_tally.h"
#include "data/app_state/range_stats.h"
#include "domain/calc/trend_calculator.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The weighings read in place: a long log is not copied for each figure made from it.
TrendCalculator::Records weightRecords(const SharedList<WeightEntry>& weights)
{
    TrendCalculator::Records records;
    records.reserve(weights.size());
    for (const Shared<WeightEntry>& w : weights)
        records.append(w.get());
    return records;
}

bool inRange(const QString& day, const QString& from, const QString& to)
{
    return from <= day && day <= to;
}

// The amounts the diet achievements judge a day by (protein and what net carbs are made
// of), summed in diary order as dayNutrients sums them, so each is the same number; the
// other amounts and the record of missing ones, which no achievement reads, are skipped.
Nutrients dietAmounts(const SharedList<DiaryEntry>& day)
{
    NutrientAmounts sum;
    for (const Shared<DiaryEntry>& e : day) {
        const NutrientAmounts& unit = e->unitNutrients.amounts();
        const double q = e->quantity;
        // One product per statement, as scaling rounds it before the sum adds it.
        const double protein = unit.protein * q, carbs = unit.carbs * q, fibre = unit.fibre * q;
        const double sugarAlcohols = unit.sugarAlcohols * q, erythritol = unit.erythritol * q;
        sum.protein += protein;
        sum.carbs += carbs;
        sum.fibre += fibre;
        sum.sugarAlcohols += sugarAlcohols;
        sum.erythritol += erythritol;
    }
    return Nutrients(std::move(sum));
}

// Keeps the list of every day with diary entries, walking the diary once only when some day
// is not kept yet; a day missing from the caches afterwards has no entries.
void keepEveryLoggedDay(AppState& state)
{
    if (state.everyLoggedDayKept())
        return;
    // With nothing kept (as after loading) the lists are made in place; else the days found
    // missing are gathered apart, so that a day's later run is not taken for a kept day.
    const bool nothingKept = state.entriesByDay.isEmpty();
    QHash<QString, SharedList<DiaryEntry>> found;
    QHash<QString, SharedList<DiaryEntry>>& lists = nothingKept ? state.entriesByDay : found;
    walkDayRuns(
        state.entries,
        [&](const QString& day, qsizetype length) -> SharedList<DiaryEntry>* {
            if (!nothingKept && state.entriesByDay.contains(day))
                return nullptr;
            SharedList<DiaryEntry>& list = lists[day];
            list.reserve(list.size() + length);
            return &list;
        },
        [](SharedList<DiaryEntry>& list, const Shared<DiaryEntry>& e) { list.append(e); });
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        state.entriesByDay.insert(it.key(), it.value());
}

} // namespace

RangeStats nutritionStats(const std::vector<const Nutrients*>& dayTotals)
{
    RangeStats s;
    s.days = int(dayTotals.size());
    // The logged days' totals added up in day order, in place: the same sum and average as
    // Nutrients::sum and Averages::dailyAverage of the list of them, without the list.
    for (const Nutrients* day : dayTotals) {
        if (day) {
            ++s.loggedDays;
            s.total.addScaled(*day, 1); // as total = total + day
        }
    }
    if (s.loggedDays > 0)
        s.avg = s.total.scale(1.0 / double(s.loggedDays));
    return s;
}

RangeStats AppState::stats(const QString& from, const QString& to)
{
    const int n = Day::diff(from, to);
    if (n < 0) {
        RangeStats s;
        s.days = n + 1;
        return s;
    }
    RangeStats s = nutritionStats(loggedDayTotals(from, to));
    s.days = n + 1;

    const auto exerciseDays = daysInRange<int>(exercise, from, to, [&s](int& sessions, const Shared<ExerciseEntry>& e) {
        ++sessions;
        ++s.exerciseSessions;
        s.exerciseMinutes += e->minutes;
        s.exerciseKcal += e->kcal;
    });
    s.exerciseDays = int(exerciseDays.size());

    double waterSum = 0;
    int waterDays = 0;
    const auto waterByDay =
        daysInRange<double>(water, from, to, [](double& total, const Shared<WaterEntry>& w) { total += w->ml; });
    for (const auto& day : waterByDay) {
        if (day.second > 0) {
            waterSum += day.second;
            ++waterDays;
        }
    }
    s.avgWater = waterDays > 0 ? waterSum / waterDays : 0;

    double stepSum = 0;
    int stepDays = 0;
    for (const auto& [day, value] : steps) {
        if (inRange(day, from, to)) {
            stepSum += value;
            ++stepDays;
        }
    }
    if (stepDays > 0)
        s.avgSteps = stepSum / stepDays;
    return s;
}

QStringList AppState::loggedDays()
{
    keepEveryLoggedDay(*this);
    QStringList days;
    for (auto it = entriesByDay.cbegin(); it != entriesByDay.cend(); ++it) {
        if (!it->isEmpty())
            days.append(it.key());
    }
    std::sort(days.begin(), days.end());
    return days;
}

const LoggedDayTally& AppState::loggedDayTally()
{
    LoggedDayTally& tally = *loggedDays_;
    const auto tallied = [this](const QString& day, const SharedList<DiaryEntry>& list) {
        // A kept total (as the caches filled ahead hold for every day) holds the same amounts.
        const auto kept = std::as_const(nutrientsByDay).constFind(day);
        return LoggedDayTally::of(day, list.size(), kept != nutrientsByDay.cend() ? *kept : dietAmounts(list));
    };
    if (!tally.isDroppedWhole()) {
        for (const QString& day : tally.takeDropped()) {
            const SharedList<DiaryEntry> list = entriesFor(day);
            if (list.isEmpty())
                tally.remove(day);
            else
                tally.set(day, tallied(day, list));
        }
    }
    // Made anew from every logged day after a load or a replacement of the diary, and when the
    // lists or the caches were changed around the operations (the sizes no longer add up, or
    // the caches were emptied).
    const bool cachesEmptied = entriesByDay.isEmpty() && !entries.isEmpty();
    if (tally.isDroppedWhole() || tally.entries() != entries.size() || cachesEmptied) {
        tally.restart();
        // From the totals of the logged days, which hold the same amounts: the diary itself
        // is not walked.
        for (const DayTotals::Day& day : dayTotals().days())
            tally.set(day.key, LoggedDayTally::of(day.key, day.entries, day.total));
    }
    return tally;
}

int AppState::totalLoggedDays()
{
    return int(loggedDayTally().days().size());
}

int AppState::loggingStreak()
{
    const std::vector<LoggedDayTally::Day>& days = loggedDayTally().days();
    // The streak is no longer than the number of logged days: those of as many days back from
    // today are marked, and the streak counted back from today over the marks.
    const qint64 today = Day::parse(this->today()).toJulianDay();
    std::vector<char> logged(days.size() + 1, 0); // logged[n]: n days before today
    for (const LoggedDayTally::Day& day : days) {
        if (day.number != LoggedDayTally::noDay && day.number <= today && today - day.number < qint64(logged.size()))
            logged[std::size_t(today - day.number)] = 1;
    }
    // Today without entries yet does not break the streak until the day is over.
    std::size_t daysBack = logged[0] ? 0 : 1;
    int streak = 0;
    while (daysBack < logged.size() && logged[daysBack]) {
        ++streak;
        ++daysBack;
    }
    return streak;
}

double AppState::goalProgress() const
{
    const double start = profile.startWeightKg;
    const double span = profile.goalWeightKg - start;
    if (std::abs(span) < 0.05)
        return 1;
    // One formula for a loss and a gain: moving away from the goal gives a negative share.
    return std::clamp((profile.currentWeightKg - start) / span, 0.0, 1.0);
}

QList<Achievement> AppState::achievements()
{
    const Targets goal = targets();
    AchievementCounts c;
    for (const LoggedDayTally::Day& day : loggedDayTally().days()) {
        ++c.loggedDays;
        if (day.protein >= 0.9 * goal.protein)
            ++c.proteinDays;
        if (day.netCarbsUnder(profile.sugarAlcohol) <= goal.netCarbs)
            ++c.netCarbDays;
    }

    const LoggedDayTally::Logs* logs = loggedDays_->logs(water.size(), exercise.size());
    if (!logs) {
        // The days in one walk by runs: a log in day order needs no table of them.
        LoggedDayTally::Logs counted{.waterRecords = water.size(), .exerciseRecords = exercise.size()};
        const auto exerciseDays = everyDay<int>(exercise, [](int& walks, const Shared<ExerciseEntry>& e) {
            if (e->type == QLatin1String("Walking"))
                ++walks;
        });
        counted.exerciseDays = int(exerciseDays.size());
        for (const auto& day : exerciseDays)
            counted.walks += day.second;
        const auto waterDays = everyDay<double>(water, [](double& ml, const Shared<WaterEntry>& w) { ml += w->ml; });
        counted.waterByDay.reserve(waterDays.size());
        for (const auto& day : waterDays)
            counted.waterByDay.push_back(day.second);
        loggedDays_->setLogs(std::move(counted));
        logs = loggedDays_->logs(water.size(), exercise.size());
    }
    c.exerciseDays = logs->exerciseDays;
    c.walks = logs->walks;
    c.hydratedDays = int(std::count_if(logs->waterByDay.cbegin(), logs->waterByDay.cend(),
                                       [this](double ml) { return ml >= profile.waterGoalMl; }));

    if (profile.goal == Goal::lose)
        c.movedKg = profile.startWeightKg - profile.currentWeightKg;
    else if (profile.goal == Goal::gain)
        c.movedKg = profile.currentWeightKg - profile.startWeightKg;
    c.goalProgress = goalProgress();
    return Achievements::rows(c, profile.goal, profile.units);
}

WeightTrend AppState::trend() const
{
    return TrendCalculator::analyseOf(weightRecords(weights), today());
}

QList<TrendPoint> AppState::dailyWeights() const
{
    return TrendCalculator::dailyOf(weightRecords(weights));
}

bool AppState::plateau() const
{
    return TrendCalculator::isPlateauOf(weightRecords(weights), today(), profile.goal);
}
