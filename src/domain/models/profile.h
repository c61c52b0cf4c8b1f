#pragma once
// The one user profile and settings record. The state holds one; screens edit copies
// made through toJson/fromJson.

#include "core/json_read.h"
#include "core/units.h"
#include "domain/models/enums.h"
#include "domain/models/targets.h"
#include "domain/nutrients.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// Each meal's share of the daily targets in percent, in insertion order; a meal
// stands at most once. Empty means the default split applies.
class MealSplit {
public:
    using Entry = QPair<MealType, double>;

    // Replaces the meal's share in place when it is there, appends it otherwise.
    void set(MealType meal, double percent);
    std::optional<double> get(MealType meal) const;
    bool contains(MealType meal) const { return get(meal).has_value(); }
    bool isEmpty() const { return entries_.isEmpty(); }
    qsizetype size() const { return entries_.size(); }
    void clear() { entries_.clear(); }
    const QList<Entry>& entries() const { return entries_; }

    bool operator==(const MealSplit&) const = default;

private:
    QList<Entry> entries_;
};

struct Profile {
    QString firstName;
    QString birthDate = QStringLiteral("1986-01-01"); // a day key
    Sex sex = Sex::female;
    double heightCm = 165;
    double startWeightKg = 80;
    double currentWeightKg = 80;
    double goalWeightKg = 70;
    UnitSystem units = UnitSystem::metric;
    Goal goal = Goal::lose;
    ActivityLevel activity = ActivityLevel::light;
    int mealsPerDay = 3; // main meals: 1, 2 or 3
    bool snacks = false;
    MealSplit mealSplit;
    bool mealSplitCustom = false;
    QList<DietPref> dietPrefs{DietPref::standard}; // insertion-ordered set
    QStringList likes;
    QStringList dislikes;
    QStringList allergies; // allergen keys or free text
    QStringList avoid;
    LowCarbLevel lowCarb = LowCarbLevel::low;
    double customNet = 80; // g net carbs for LowCarbLevel::custom
    std::optional<BodyStyle> startBody;
    std::optional<BodyStyle> currentBody;
    std::optional<QString> bodyDate;
    QString startDate; // day onboarding was completed; empty before
    double startBmi = 0;
    std::optional<Targets> startTargets;
    int checkInDays = 7; // 0 or less: no scheduled check-in
    std::optional<QString> lastCheckIn;
    std::optional<QString> nextCheckIn;
    double exerciseAdjustPct = 0;
    double waterGoalMl = 2500;
    SugarAlcoholPolicy sugarAlcohol = SugarAlcoholPolicy::none;
    double textScale = 1;
    bool highContrast = false;
    bool onboarded = false;
    bool disclaimer = false;

    // Whole years on `date`, between 0 and 130. Throws DayKeyError when birthDate is
    // not a day key (a read profile always holds one).
    int ageOn(const QDate& date) const;
    // The meals the day plan shows, snacks last.
    QList<MealType> activeMeals() const;

    template <typename J>
    static Profile fromJson(const J& json);
    Json toJson() const;

    bool operator==(const Profile&) const = default;
};
