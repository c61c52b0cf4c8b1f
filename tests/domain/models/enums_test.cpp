/*
 * Pins the texts and numbers the domain enums expose: stored names, display labels, activity
 * factors, net carb ranges, picture paths and the allergen table. Two templates walk enumValues
 * and collect one string per value, so one table row checks a whole enum, its length and order
 * included. The remaining tests compare single values or small tables with literals written out
 * here. No test changes shared state, so they can run in any order.
 */
#include "domain/models/enums.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// Values come in the order enumValues yields them, so a renamed, dropped or moved value shows up
// as a difference between two lists.
template <typename E>
QStringList namesOf()
{
    QStringList out;
    for (E v : enumValues<E>())
        out << enumName(v);
    return out;
}

// The argument's enum type selects the label overload, so an enum used here needs both enumValues
// and a label function or the template does not compile.
template <typename E>
QStringList labelsOf()
{
    QStringList out;
    for (E v : enumValues<E>())
        out << label(v);
    return out;
}

// The en dash, U+2013, built from its code point so that it cannot be mistaken for a plain hyphen
// in the source. A hyphen in a range description would make the comparison fail.
const QString dash(QChar(0x2013));

} // namespace

// The stored names are the file format: their order is each value's index.
TEST(Enums, StoredNamesInDeclarationOrder)
{
    // The enum type is a template argument, so the lists are built while the table is filled and
    // the loop only has to compare plain string lists.
    const std::pair<QStringList, QStringList> rows[] = {
        {namesOf<Sex>(), {"male", "female"}},
        {namesOf<Goal>(), {"lose", "maintain", "gain"}},
        {namesOf<MealType>(), {"breakfast", "lunch", "dinner", "snack"}},
        {namesOf<Intensity>(), {"light", "moderate", "vigorous"}},
        {namesOf<Adherence>(), {"very", "mostly", "somewhat", "not"}},
        {namesOf<CheckInDecision>(), {"initial", "accepted", "customized", "kept", "noChange"}},
        {namesOf<DietPref>(),
         {"standard", "higherProtein", "mediterranean", "keto", "carnivore", "vegetarian", "pescatarian", "dairyFree",
          "glutenFree", "noPork", "noBeef", "noSeafood", "nutFree"}},
        {namesOf<BodyStyle>(), {"veryLean", "lean", "average", "overweight", "higher"}},
        {namesOf<ActivityLevel>(), {"sedentary", "light", "moderate", "very", "extreme"}},
        {namesOf<LowCarbLevel>(), {"moderate", "low", "veryLow", "custom"}},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports every
    // enum that differs.
    for (const auto& [actual, expected] : rows)
        EXPECT_EQ(actual, expected);

    EXPECT_EQ(enumText(MealType::dinner), "MealType.dinner");
    // The word not is an operator token in C++, hence the enumerator's trailing underscore. The
    // underscore must stay out of the stored name, in both directions.
    EXPECT_EQ(enumText(Adherence::not_), "Adherence.not");
    EXPECT_EQ(enumFromName<Adherence>(u"not"), Adherence::not_);
    // Lookup is case sensitive: "keto" is stored, so "Keto" gives an empty optional instead of a
    // value.
    EXPECT_FALSE(enumFromName<DietPref>(u"Keto").has_value());
}

TEST(Enums, Labels)
{
    // Labels need not follow the stored names: snack shows as "Snacks" and higher as
    // "Significantly Higher Body Fat". Neither can be derived from the other.
    const std::pair<QStringList, QStringList> rows[] = {
        {labelsOf<Goal>(), {"Lose Weight", "Maintain Weight", "Gain Weight"}},
        {labelsOf<MealType>(), {"Breakfast", "Lunch", "Dinner", "Snacks"}},
        {labelsOf<Intensity>(), {"Light", "Moderate", "Vigorous"}},
        {labelsOf<Adherence>(),
         {"Very Consistently", "Mostly Consistently", "Somewhat Consistently", "Not Consistently"}},
        {labelsOf<CheckInDecision>(),
         {"Starting Targets", "Targets Recalculated", "Targets Customized", "Targets Maintained",
          "No Change Required"}},
        {labelsOf<DietPref>(),
         {"Standard Low Carb", "Higher Protein", "Mediterranean Low Carb", "Keto-Style", "Carnivore-Friendly",
          "Vegetarian Low Carb", "Pescatarian", "Dairy Free", "Gluten Free", "No Pork", "No Beef", "No Seafood",
          "Nut Free"}},
        {labelsOf<BodyStyle>(), {"Very Lean", "Lean", "Average", "Overweight", "Significantly Higher Body Fat"}},
        {labelsOf<ActivityLevel>(),
         {"Sedentary", "Lightly Active", "Moderately Active", "Very Active", "Extremely Active"}},
        {labelsOf<LowCarbLevel>(), {"Moderate Low Carb", "Low Carb", "Very Low Carb", "Custom"}},
    };
    for (const auto& [actual, expected] : rows)
        EXPECT_EQ(actual, expected);
}

TEST(Enums, ActivityFactorsAndDescriptions)
{
    struct Row {
        ActivityLevel level;
        double factor;
        const char* description;
    };
    const Row rows[] = {
        {ActivityLevel::sedentary, 1.2, "Little structured exercise and mostly sitting during the day."},
        {ActivityLevel::light, 1.375, "Some walking or light exercise during the week."},
        {ActivityLevel::moderate, 1.55, "Regular exercise and/or an active lifestyle."},
        {ActivityLevel::very, 1.725, "Frequent exercise or physically demanding daily activity."},
        {ActivityLevel::extreme, 1.9, "Very high training volume and/or highly physical daily activity."},
    };
    for (const Row& r : rows) {
        // The checks sit on the same lines for each row, so the trace adds the level's name to
        // tell which row failed.
        SCOPED_TRACE(enumName(r.level).toStdString());
        // This compares doubles exactly. The factor has to be the same double as the literal, so
        // one reached by arithmetic could fail in its last bit.
        EXPECT_EQ(activityFactor(r.level), r.factor);
        EXPECT_EQ(description(r.level), QString::fromLatin1(r.description));
    }
}

TEST(Enums, LowCarbRangesAndDescriptions)
{
    struct Row {
        LowCarbLevel level;
        int min, max, target;
        QString description;
    };
    // Neighbouring levels share a bound: low ends at 75 g, where moderate starts, and veryLow ends
    // at 50 g, where low starts. Each target lies inside its own range, for example 60 within 50
    // to 75.
    const Row rows[] = {
        {LowCarbLevel::moderate, 75, 130, 100, "Approximately 75" + dash + "130 g net carbs per day"},
        {LowCarbLevel::low, 50, 75, 60, "Approximately 50" + dash + "75 g net carbs per day"},
        {LowCarbLevel::veryLow, 20, 50, 30, "Approximately 20" + dash + "50 g net carbs per day"},
        {LowCarbLevel::custom, 0, 400, 80, "Choose your own net carbohydrate target"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(enumName(r.level).toStdString());
        const NetCarbRange range = netCarbRange(r.level);
        EXPECT_EQ(range.minGrams, r.min);
        EXPECT_EQ(range.maxGrams, r.max);
        EXPECT_EQ(range.targetGrams, r.target);
        EXPECT_EQ(description(r.level), r.description);
    }
}

TEST(Enums, BodyStylePictures)
{
    // The path joins a prefix for the sex, m or f, with a snake case style name. The picture for
    // veryLean is very_lean, so the stored enum name cannot simply be pasted in. Each style
    // appears once, with one of the two sexes.
    const std::pair<QString, const char*> rows[] = {
        {assetFor(BodyStyle::veryLean, Sex::male), "assets/body/m_very_lean.png"},
        {assetFor(BodyStyle::average, Sex::female), "assets/body/f_average.png"},
        {assetFor(BodyStyle::higher, Sex::female), "assets/body/f_higher.png"},
        {assetFor(BodyStyle::overweight, Sex::male), "assets/body/m_overweight.png"},
        {assetFor(BodyStyle::lean, Sex::male), "assets/body/m_lean.png"},
    };
    for (const auto& [actual, expected] : rows)
        EXPECT_EQ(actual, expected);
}

TEST(Enums, AllergenTableAndDisplay)
{
    // Keys and labels are split into two lists so that each fails on its own, and the order of the
    // table is checked along with its content.
    QStringList keys, labels;
    for (const auto& [key, text] : allergenLabels()) {
        keys << key;
        labels << text;
    }
    EXPECT_EQ(keys,
              QStringList({"dairy", "eggs", "treenuts", "peanuts", "fish", "shellfish", "soy", "gluten", "sesame"}));
    EXPECT_EQ(labels, QStringList({"Milk / dairy", "Eggs", "Tree nuts", "Peanuts", "Fish", "Shellfish", "Soy",
                                   "Wheat / gluten", "Sesame"}));

    EXPECT_EQ(allergenLabel("treenuts"), "Tree nuts");
    EXPECT_EQ(allergenLabel("sulphites"), "sulphites"); // free text shows as itself
    EXPECT_EQ(allergenLabel("Dairy"), "Dairy");         // keys compare exactly
    EXPECT_TRUE(isAllergenKey("sesame"));
    EXPECT_FALSE(isAllergenKey("Sesame"));
}
