/*
 * Supplies the texts and numbers that belong to the domain's enums, and the list of known
 * allergens. Nearly every function holds a small table and uses the enum's numeric value as the
 * index, so the order of each table must follow the order of the enum. Labels and descriptions are
 * translated at each call, while asset names stay as they are. The allergen functions search one
 * shared table by key instead.
 */
#include "domain/models/enums.h"

#include <QCoreApplication>

#include <array>

namespace {

// The enum's values must run from 0 without gaps.
template <typename E, std::size_t N>
const char* pickSource(const std::array<const char*, N>& texts, E value)
{
    // This catches a missing or surplus text at compile time, but not two texts in the wrong
    // order.
    static_assert(N == EnumInfo<E>::names.size(), "one text per value");
    return texts[static_cast<std::size_t>(value)];
}

// For texts that are not shown to the user, such as parts of a file name; they must not change
// with the language.
template <typename E, std::size_t N>
QString pick(const std::array<const char*, N>& texts, E value)
{
    return QString::fromUtf8(pickSource(texts, value));
}

// A label or description from a table whose texts are marked for translation as "Enums".
template <typename E, std::size_t N>
QString pickText(const std::array<const char*, N>& texts, E value)
{
    return QCoreApplication::translate("Enums", pickSource(texts, value));
}

// The key is what recipes and profiles store and compare; the label is the text to translate for
// display.
struct Allergen {
    const char* key;
    const char* label;
};

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it unchanged, which
// lets the table be constexpr. The translation takes place on look-up. Changing a key would break
// the match with stored allergies and with the words tested in the recipe rules; changing a label
// only affects the display.
constexpr std::array<Allergen, 9> kAllergens{{
    {"dairy", QT_TRANSLATE_NOOP("Enums", "Milk / dairy")},
    {"eggs", QT_TRANSLATE_NOOP("Enums", "Eggs")},
    {"treenuts", QT_TRANSLATE_NOOP("Enums", "Tree nuts")},
    {"peanuts", QT_TRANSLATE_NOOP("Enums", "Peanuts")},
    {"fish", QT_TRANSLATE_NOOP("Enums", "Fish")},
    {"shellfish", QT_TRANSLATE_NOOP("Enums", "Shellfish")},
    {"soy", QT_TRANSLATE_NOOP("Enums", "Soy")},
    {"gluten", QT_TRANSLATE_NOOP("Enums", "Wheat / gluten")},
    {"sesame", QT_TRANSLATE_NOOP("Enums", "Sesame")},
}};

} // namespace

// The English text is also the key under which its translation is found, so rewording it here
// needs the translations updated as well. The same holds for the tables below.
QString label(Goal v)
{
    return pickText(std::array{QT_TRANSLATE_NOOP("Enums", "Lose Weight"), QT_TRANSLATE_NOOP("Enums", "Maintain Weight"),
                               QT_TRANSLATE_NOOP("Enums", "Gain Weight")},
                    v);
}

QString label(MealType v)
{
    return pickText(std::array{QT_TRANSLATE_NOOP("Enums", "Breakfast"), QT_TRANSLATE_NOOP("Enums", "Lunch"),
                               QT_TRANSLATE_NOOP("Enums", "Dinner"), QT_TRANSLATE_NOOP("Enums", "Snacks")},
                    v);
}

QString label(Intensity v)
{
    return pickText(std::array{QT_TRANSLATE_NOOP("Enums", "Light"), QT_TRANSLATE_NOOP("Enums", "Moderate"),
                               QT_TRANSLATE_NOOP("Enums", "Vigorous")},
                    v);
}

QString label(Adherence v)
{
    return pickText(
        std::array{QT_TRANSLATE_NOOP("Enums", "Very Consistently"), QT_TRANSLATE_NOOP("Enums", "Mostly Consistently"),
                   QT_TRANSLATE_NOOP("Enums", "Somewhat Consistently"), QT_TRANSLATE_NOOP("Enums", "Not Consistently")},
        v);
}

QString label(CheckInDecision v)
{
    return pickText(
        std::array{QT_TRANSLATE_NOOP("Enums", "Starting Targets"), QT_TRANSLATE_NOOP("Enums", "Targets Recalculated"),
                   QT_TRANSLATE_NOOP("Enums", "Targets Customized"), QT_TRANSLATE_NOOP("Enums", "Targets Maintained"),
                   QT_TRANSLATE_NOOP("Enums", "No Change Required")},
        v);
}

// A new preference needs its text at the same position as in the enum. The text alone has no
// effect on suggestions: exclusionReason(), score() and scoreAdjustment() each test the
// preferences they know by name.
QString label(DietPref v)
{
    return pickText(
        std::array{QT_TRANSLATE_NOOP("Enums", "Standard Low Carb"), QT_TRANSLATE_NOOP("Enums", "Higher Protein"),
                   QT_TRANSLATE_NOOP("Enums", "Mediterranean Low Carb"), QT_TRANSLATE_NOOP("Enums", "Keto-Style"),
                   QT_TRANSLATE_NOOP("Enums", "Carnivore-Friendly"), QT_TRANSLATE_NOOP("Enums", "Vegetarian Low Carb"),
                   QT_TRANSLATE_NOOP("Enums", "Pescatarian"), QT_TRANSLATE_NOOP("Enums", "Dairy Free"),
                   QT_TRANSLATE_NOOP("Enums", "Gluten Free"), QT_TRANSLATE_NOOP("Enums", "No Pork"),
                   QT_TRANSLATE_NOOP("Enums", "No Beef"), QT_TRANSLATE_NOOP("Enums", "No Seafood"),
                   QT_TRANSLATE_NOOP("Enums", "Nut Free")},
        v);
}

QString label(BodyStyle v)
{
    return pickText(std::array{QT_TRANSLATE_NOOP("Enums", "Very Lean"), QT_TRANSLATE_NOOP("Enums", "Lean"),
                               QT_TRANSLATE_NOOP("Enums", "Average"), QT_TRANSLATE_NOOP("Enums", "Overweight"),
                               QT_TRANSLATE_NOOP("Enums", "Significantly Higher Body Fat")},
                    v);
}

QString label(ActivityLevel v)
{
    return pickText(std::array{QT_TRANSLATE_NOOP("Enums", "Sedentary"), QT_TRANSLATE_NOOP("Enums", "Lightly Active"),
                               QT_TRANSLATE_NOOP("Enums", "Moderately Active"),
                               QT_TRANSLATE_NOOP("Enums", "Very Active"),
                               QT_TRANSLATE_NOOP("Enums", "Extremely Active")},
                    v);
}

QString description(ActivityLevel v)
{
    return pickText(
        std::array{QT_TRANSLATE_NOOP("Enums", "Little structured exercise and mostly sitting during the day."),
                   QT_TRANSLATE_NOOP("Enums", "Some walking or light exercise during the week."),
                   QT_TRANSLATE_NOOP("Enums", "Regular exercise and/or an active lifestyle."),
                   QT_TRANSLATE_NOOP("Enums", "Frequent exercise or physically demanding daily activity."),
                   QT_TRANSLATE_NOOP("Enums", "Very high training volume and/or highly physical daily activity.")},
        v);
}

// The factors stand in the same order as the labels above: "Lightly Active" is at index 1 and gets
// 1.375. This table is indexed directly, without the count check in pickSource(), so a new level
// must bring its factor along.
double activityFactor(ActivityLevel v)
{
    constexpr std::array<double, 5> factors{1.2, 1.375, 1.55, 1.725, 1.9};
    return factors[static_cast<std::size_t>(v)];
}

QString label(LowCarbLevel v)
{
    return pickText(std::array{QT_TRANSLATE_NOOP("Enums", "Moderate Low Carb"), QT_TRANSLATE_NOOP("Enums", "Low Carb"),
                               QT_TRANSLATE_NOOP("Enums", "Very Low Carb"), QT_TRANSLATE_NOOP("Enums", "Custom")},
                    v);
}

QString description(LowCarbLevel v)
{
    return pickText(std::array{QT_TRANSLATE_NOOP("Enums", "Approximately 75\u2013130 g net carbs per day"),
                               QT_TRANSLATE_NOOP("Enums", "Approximately 50\u201375 g net carbs per day"),
                               QT_TRANSLATE_NOOP("Enums", "Approximately 20\u201350 g net carbs per day"),
                               QT_TRANSLATE_NOOP("Enums", "Choose your own net carbohydrate target")},
                    v);
}

// The first two numbers of the first three rows are the limits quoted in the descriptions above,
// so change both together. The third number lies between them, as 60 does between 50 and 75. The
// custom level has the widest limits, 0 to 400.
NetCarbRange netCarbRange(LowCarbLevel v)
{
    constexpr std::array<NetCarbRange, 4> ranges{{{75, 130, 100}, {50, 75, 60}, {20, 50, 30}, {0, 400, 80}}};
    return ranges[static_cast<std::size_t>(v)];
}

// These words become part of a file name, so they go through pick() and are never translated.
// Renaming one means renaming the images too.
QString assetKey(BodyStyle v)
{
    return pick(std::array{"very_lean", "lean", "average", "overweight", "higher"}, v);
}

// For a male and the key "lean" this gives assets/body/m_lean.png. Every value other than male
// takes the "f" image.
QString assetFor(BodyStyle v, Sex sex)
{
    return QStringLiteral("assets/body/%1_%2.png")
        .arg(sex == Sex::male ? QStringLiteral("m") : QStringLiteral("f"), assetKey(v));
}

// Pairs of key and translated label, in table order. The labels are in the language of the moment,
// so a list kept across a language change would show the old texts.
QList<QPair<QString, QString>> allergenLabels()
{
    QList<QPair<QString, QString>> labels;
    labels.reserve(qsizetype(kAllergens.size()));
    for (const Allergen& allergen : kAllergens)
        labels.append({QLatin1String(allergen.key), QCoreApplication::translate("Enums", allergen.label)});
    return labels;
}

// Text that is not a known key comes back unchanged, so an allergy the user typed in can be
// displayed through the same call.
QString allergenLabel(const QString& allergy)
{
    for (const Allergen& allergen : kAllergens) {
        if (allergy == QLatin1String(allergen.key))
            return QCoreApplication::translate("Enums", allergen.label);
    }
    return allergy;
}

// Only the exact lower-case key counts. "Eggs" is not a key, so exclusionReason() treats it as
// free text and searches the ingredients and the name for it.
bool isAllergenKey(const QString& text)
{
    for (const Allergen& allergen : kAllergens) {
        if (text == QLatin1String(allergen.key))
            return true;
    }
    return false;
}
