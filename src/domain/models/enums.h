#pragma once
// The enumerations of the stored records, with their fixed labels and values.
// Stored by bare value name; unknown names fall back (see json::enumOr).

#include "core/enum_names.h"

#include <QList>
#include <QPair>
#include <QString>

enum class Sex { male, female };
enum class Goal { lose, maintain, gain };
enum class MealType { breakfast, lunch, dinner, snack };
enum class Intensity { light, moderate, vigorous };
enum class Adherence { very, mostly, somewhat, not_ };
enum class CheckInDecision { initial, accepted, customized, kept, noChange };
enum class DietPref {
    standard,
    higherProtein,
    mediterranean,
    keto,
    carnivore,
    vegetarian,
    pescatarian,
    dairyFree,
    glutenFree,
    noPork,
    noBeef,
    noSeafood,
    nutFree
};
enum class BodyStyle { veryLean, lean, average, overweight, higher };
enum class ActivityLevel { sedentary, light, moderate, very, extreme };
enum class LowCarbLevel { moderate, low, veryLow, custom };

#define TANDELO_ENUM_INFO(Type, ...)                                                                                   \
    template <>                                                                                                        \
    struct EnumInfo<Type> {                                                                                            \
        static constexpr std::string_view typeName = #Type;                                                            \
        static constexpr auto names = std::to_array<std::string_view>({__VA_ARGS__});                                  \
    }

TANDELO_ENUM_INFO(Sex, "male", "female");
TANDELO_ENUM_INFO(Goal, "lose", "maintain", "gain");
TANDELO_ENUM_INFO(MealType, "breakfast", "lunch", "dinner", "snack");
TANDELO_ENUM_INFO(Intensity, "light", "moderate", "vigorous");
TANDELO_ENUM_INFO(Adherence, "very", "mostly", "somewhat", "not"); // "not" is a C++ keyword, hence not_
TANDELO_ENUM_INFO(CheckInDecision, "initial", "accepted", "customized", "kept", "noChange");
TANDELO_ENUM_INFO(DietPref, "standard", "higherProtein", "mediterranean", "keto", "carnivore", "vegetarian",
                  "pescatarian", "dairyFree", "glutenFree", "noPork", "noBeef", "noSeafood", "nutFree");
TANDELO_ENUM_INFO(BodyStyle, "veryLean", "lean", "average", "overweight", "higher");
TANDELO_ENUM_INFO(ActivityLevel, "sedentary", "light", "moderate", "very", "extreme");
TANDELO_ENUM_INFO(LowCarbLevel, "moderate", "low", "veryLow", "custom");

#undef TANDELO_ENUM_INFO

QString label(Goal value);
QString label(MealType value);
QString label(Intensity value);
QString label(Adherence value);
QString label(CheckInDecision value);
QString label(DietPref value);
QString label(BodyStyle value);
QString label(ActivityLevel value);
QString label(LowCarbLevel value);

QString description(ActivityLevel value);
QString description(LowCarbLevel value);

// Multiplier from basal metabolic rate to total daily energy.
double activityFactor(ActivityLevel value);

// Net carbohydrate per day in g: the level's range and its usual target
// (custom uses the profile's own target instead).
struct NetCarbRange {
    int minGrams;
    int maxGrams;
    int targetGrams;
};
NetCarbRange netCarbRange(LowCarbLevel value);

// The key of a body style's picture ("very_lean"), and its asset path for a sex:
// "assets/body/<m|f>_<key>.png".
QString assetKey(BodyStyle value);
QString assetFor(BodyStyle value, Sex sex);

// The nine allergen keys and their display labels, in chooser order.
QList<QPair<QString, QString>> allergenLabels();
// The label of an allergen key, or the text itself for a free-text allergy.
QString allergenLabel(const QString& allergy);
bool isAllergenKey(const QString& text);
