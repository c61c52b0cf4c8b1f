/*
 * Turns foods and their household measures into JSON and back, scales nutrients to a weight and
 * supplies the text that food searches match against. A food nests its measures and basis
 * nutrients, so both directions hand those parts to their own toJson or fromJson. Optional fields
 * are left out when absent and come back absent.
 */
#include "domain/models/food.h"

#include "domain/models/model_read.h"

Json Measure::toJson() const
{
    Json j = Json::object();
    j["l"] = json::text(label);
    j["g"] = json::number(grams);
    return j;
}

template <typename J>
Measure Measure::fromJson(const J& j)
{
    json::requireObject(j, "measures");
    return Measure{json::requiredText(j, "l"), json::requiredNumber(j, "g")};
}

Nutrients Food::forGrams(double grams) const
{
    // A 0 g basis would make every amount infinite; it carries no weight, like an absent one.
    if (!basisGrams || !(*basisGrams > 0))
        return basis;
    // The factor is the asked weight over the basis weight: with a 50 g basis, 125 g scales by 125
    // / 50 = 2.5.
    return basis.scale(grams / *basisGrams);
}

const QString& Food::searchText() const
{
    // Lower case is needed because the word test is case-sensitive and query words arrive
    // lower-cased. Without a brand the text ends in a space, which no query word contains.
    return searchTextCache.get([this] { return (name + QLatin1Char(' ') + brand.value_or(QString())).toLower(); });
}

Json Food::toJson() const
{
    Json j = Json::object();
    j["id"] = json::text(id);
    j["name"] = json::text(name);
    if (brand)
        j["brand"] = json::text(*brand);
    if (group)
        j["group"] = json::text(*group);
    j["basis"] = basis.toJson();
    j["basisLabel"] = json::text(basisLabel);
    if (basisGrams)
        j["basisGrams"] = json::number(*basisGrams);
    Json list = Json::array();
    for (const Measure& m : measures)
        list.push_back(m.toJson());
    j["measures"] = std::move(list);
    j["source"] = json::text(enumName(source));
    if (barcode)
        j["barcode"] = json::text(*barcode);
    if (sourceNote)
        j["sourceNote"] = json::text(*sourceNote);
    return j;
}

template <typename J>
Food Food::fromJson(const J& j)
{
    json::requireObject(j, "food");
    Food f;
    f.id = json::requiredText(j, "id");
    f.name = json::requiredText(j, "name");
    f.brand = json::optionalText(j, "brand");
    f.group = json::optionalText(j, "group");
    f.basis = Nutrients::fromJson(json::requiredObject(j, "basis"));
    f.basisLabel = json::textOr(j, "basisLabel", QStringLiteral("1 serving"));
    f.basisGrams = model::_d(j, "basisGrams");
    if (const auto list = json::optionalArray(j, "measures")) {
        for (const auto& m : *list)
            f.measures.append(Measure::fromJson(json::requireObject(m, "measures")));
    }
    // A missing or unknown source name does not fail the food; it reads as user-entered.
    f.source = model::_enum(j, "source", DataSource::userEntered);
    f.barcode = json::optionalText(j, "barcode");
    f.sourceNote = json::optionalText(j, "sourceNote");
    return f;
}

const FoodUnit& FoodUnit::gramUnit()
{
    static const FoodUnit unit{QStringLiteral("g"), 1.0, 100};
    return unit;
}

const FoodUnit& FoodUnit::ounceUnit()
{
    static const FoodUnit unit{QStringLiteral("oz"), gramsPerOunce, 3};
    return unit;
}

// The template bodies live in this .cpp, so other files can link only to the argument types
// instantiated here.
template Measure Measure::fromJson(const Json&);
template Measure Measure::fromJson(const json::Object&);
template Food Food::fromJson(const Json&);
template Food Food::fromJson(const json::Object&);
