/*
 * Gives a diary entry its copies, its totals, its quantity text and its JSON form. Nutrients are
 * stored per unit and multiplied by the quantity on request, so changing the quantity leaves
 * nothing else to update.
 */
#include "domain/models/diary_entry.h"

#include "core/units.h"
#include "domain/models/model_read.h"

#include <QCoreApplication>

DiaryEntry DiaryEntry::copyWith(QString newId, const Changes& changes) const
{
    // Starting from a full copy carries over every field not named in `changes`, including the
    // group and the reference to the food or recipe.
    DiaryEntry e = *this;
    e.id = std::move(newId);
    if (changes.date)
        e.date = *changes.date;
    if (changes.meal)
        e.meal = *changes.meal;
    return e;
}

Nutrients DiaryEntry::nutrients() const
{
    return unitNutrients.scale(quantity);
}

QString DiaryEntry::quantityText() const
{
    const QString amount = Fmt::d2(quantity);
    // The units are compared exactly; any other text is taken for a measure label and shown with a
    // multiplication sign.
    if (unit == QLatin1String("g") || unit == QLatin1String("mL") || unit == QLatin1String("oz"))
        return QCoreApplication::translate("DiaryEntry", "%1 %2", "amount and unit").arg(amount, unit);
    if (unit == QLatin1String("serving")) {
        // Only exactly 1 takes the singular, tested on the number and not on its text, so 0.5
        // gives "servings".
        return (quantity == 1 ? QCoreApplication::translate("DiaryEntry", "%1 serving")
                              : QCoreApplication::translate("DiaryEntry", "%1 servings"))
            .arg(amount);
    }
    return QCoreApplication::translate("DiaryEntry", "%1 \u00D7 %2", "amount times a measure").arg(amount, unit);
}

Json DiaryEntry::toJson() const
{
    Json j = Json::object();
    j["id"] = json::text(id);
    j["date"] = json::text(date);
    j["meal"] = json::text(enumName(meal));
    j["name"] = json::text(name);
    j["qty"] = json::number(quantity);
    j["unit"] = json::text(unit);
    j["n"] = unitNutrients.toJson();
    j["kind"] = json::text(kind);
    // An optional field without a value is left out, whereas a check-in writes null.
    if (ref)
        j["ref"] = json::text(*ref);
    j["source"] = json::text(enumName(source));
    if (gramsPerUnit)
        j["gpu"] = json::number(*gramsPerUnit);
    if (group)
        j["group"] = json::text(*group);
    return j;
}

template <typename J>
DiaryEntry DiaryEntry::fromJson(const J& j)
{
    json::requireObject(j, "entry");
    DiaryEntry e;
    e.id = json::requiredText(j, "id");
    e.date = json::requiredDayKey(j, "date");
    e.meal = model::_enum(j, "meal", MealType::snack);
    e.name = json::requiredText(j, "name");
    e.quantity = json::requiredNumber(j, "qty");
    e.unit = json::requiredText(j, "unit");
    e.unitNutrients = Nutrients::fromJson(json::requiredObject(j, "n"));
    // Passes the member's own initial value as the alternative for an entry without a kind.
    e.kind = json::textOr(j, "kind", QStringLiteral("food"));
    e.ref = json::optionalText(j, "ref");
    e.source = model::_enum(j, "source", DataSource::userEntered);
    e.gramsPerUnit = model::_d(j, "gpu");
    e.group = json::optionalText(j, "group");
    return e;
}

// These two forms are all that other sources can link to, as the template body is in this file.
template DiaryEntry DiaryEntry::fromJson(const Json&);
template DiaryEntry DiaryEntry::fromJson(const json::Object&);
