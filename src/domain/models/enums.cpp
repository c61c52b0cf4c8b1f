#include "domain/models/enums.h"

#include <array>

namespace {

template <typename E, std::size_t N>
QString pick(const std::array<const char*, N>& texts, E value)
{
    static_assert(N == EnumInfo<E>::names.size(), "one text per value");
    return QString::fromUtf8(texts[static_cast<std::size_t>(value)]);
}

} // namespace

QString label(Goal v)
{
    return pick(std::array{"Lose Weight", "Maintain Weight", "Gain Weight"}, v);
}

QString label(MealType v)
{
    return pick(std::array{"Breakfast", "Lunch", "Dinner", "Snacks"}, v);
}

QString label(Intensity v)
{
    return pick(std::array{"Light", "Moderate", "Vigorous"}, v);
}

QString label(Adherence v)
{
    return pick(std::array{"Very Consistently", "Mostly Consistently", "Somewhat Consistently", "Not Consistently"}, v);
}

QString label(CheckInDecision v)
{
    return pick(std::array{"Starting Targets", "Targets Recalculated", "Targets Customized", "Targets Maintained",
                           "No Change Required"},
                v);
}

QString label(DietPref v)
{
    return pick(std::array{"Standard Low Carb", "Higher Protein", "Mediterranean Low Carb", "Keto-Style",
                           "Carnivore-Friendly", "Vegetarian Low Carb", "Pescatarian", "Dairy Free", "Gluten Free",
                           "No Pork", "No Beef", "No Seafood", "Nut Free"},
                v);
}

QString label(BodyStyle v)
{
    return pick(std::array{"Very Lean", "Lean", "Average", "Overweight", "Significantly Higher Body Fat"}, v);
}

QString label(ActivityLevel v)
{
    return pick(std::array{"Sedentary", "Lightly Active", "Moderately Active", "Very Active", "Extremely Active"}, v);
}

QString description(ActivityLevel v)
{
    return pick(std::array{"Little structured exercise and mostly sitting during the day.",
                           "Some walking or light exercise during the week.",
                           "Regular exercise and/or an active lifestyle.",
                           "Frequent exercise or physically demanding daily activity.",
                           "Very high training volume and/or highly physical daily activity."},
                v);
}

double activityFactor(ActivityLevel v)
{
    constexpr std::array<double, 5> factors{1.2, 1.375, 1.55, 1.725, 1.9};
    return factors[static_cast<std::size_t>(v)];
}

QString label(LowCarbLevel v)
{
    return pick(std::array{"Moderate Low Carb", "Low Carb", "Very Low Carb", "Custom"}, v);
}

QString description(LowCarbLevel v)
{
    return pick(std::array{"Approximately 75\u2013130 g net carbs per day",
                           "Approximately 50\u201375 g net carbs per day",
                           "Approximately 20\u201350 g net carbs per day", "Choose your own net carbohydrate target"},
                v);
}

NetCarbRange netCarbRange(LowCarbLevel v)
{
    constexpr std::array<NetCarbRange, 4> ranges{{{75, 130, 100}, {50, 75, 60}, {20, 50, 30}, {0, 400, 80}}};
    return ranges[static_cast<std::size_t>(v)];
}

QString assetKey(BodyStyle v)
{
    return pick(std::array{"very_lean", "lean", "average", "overweight", "higher"}, v);
}

QString assetFor(BodyStyle v, Sex sex)
{
    return QStringLiteral("assets/body/%1_%2.png")
        .arg(sex == Sex::male ? QStringLiteral("m") : QStringLiteral("f"), assetKey(v));
}

const QList<QPair<QString, QString>>& allergenLabels()
{
    static const QList<QPair<QString, QString>> labels{
        {QStringLiteral("dairy"), QStringLiteral("Milk / dairy")},
        {QStringLiteral("eggs"), QStringLiteral("Eggs")},
        {QStringLiteral("treenuts"), QStringLiteral("Tree nuts")},
        {QStringLiteral("peanuts"), QStringLiteral("Peanuts")},
        {QStringLiteral("fish"), QStringLiteral("Fish")},
        {QStringLiteral("shellfish"), QStringLiteral("Shellfish")},
        {QStringLiteral("soy"), QStringLiteral("Soy")},
        {QStringLiteral("gluten"), QStringLiteral("Wheat / gluten")},
        {QStringLiteral("sesame"), QStringLiteral("Sesame")},
    };
    return labels;
}

QString allergenLabel(const QString& allergy)
{
    for (const auto& [key, text] : allergenLabels()) {
        if (key == allergy)
            return text;
    }
    return allergy;
}

bool isAllergenKey(const QString& text)
{
    for (const auto& entry : allergenLabels()) {
        if (entry.first == text)
            return true;
    }
    return false;
}
