/*
 * Collects one food row from parser events and turns it into a Food. After begin(), values arrive
 * through put() and putStructure(), and the measures list through beginMeasures(), the pair calls
 * and endMeasures(); finish() then checks the whole row and converts it. Types are mostly judged
 * in finish(), so a wrong value waits in its slot until the row ends, whereas a bad measure pair
 * fails at once. The slots, the measures buffer and the label cache outlive the row, which is why
 * begin() must come before the next one.
 */
#include "data/catalog/food_row.h"

#include "data/catalog/catalog.h"

namespace {

// The order is the column order of the file and indexes both slots_ and positionNames. Measures
// must stay equal to FoodRow::measuresPosition (14), which the parser uses to recognise the list.
enum Position {
    Id,
    Name,
    Group,
    Kcal,
    Protein,
    Fat,
    Carbs,
    Fibre,
    Sugar,
    Sodium,
    Potassium,
    SatFat,
    MonoFat,
    PolyFat,
    Measures,
    Common
};

const char* const positionNames[FoodRow::length] = {"catalog id",
                                                    "name",
                                                    "group code",
                                                    "energy",
                                                    "protein",
                                                    "fat",
                                                    "carbohydrate",
                                                    "fibre",
                                                    "sugars",
                                                    "sodium",
                                                    "potassium",
                                                    "saturated fat",
                                                    "monounsaturated fat",
                                                    "polyunsaturated fat",
                                                    "measures",
                                                    "common flag"};

// Stands for a list or an object met where a plain value belongs; only its type matters.
Json structureMarker()
{
    return Json(Json::value_t::object);
}

QString rowName(qsizetype index)
{
    return QStringLiteral("foods.json: \"foods\"[%1]").arg(index);
}

} // namespace

// An integer 12 and the text "12" both give "12", but 12.0 gives "12.0" and so names a different
// key.
QString catalogKeyText(const Json& value, const char* key)
{
    if (value.is_string())
        return json::toQString(value.get_ref<const std::string&>());
    // Asked before the signed case because the library counts unsigned numbers as integers too; a
    // value above the signed 64-bit range would otherwise come out negative.
    if (value.is_number_unsigned())
        return QString::number(value.get<std::uint64_t>());
    if (value.is_number_integer())
        return QString::number(value.get<std::int64_t>());
    if (value.is_number())
        return json::toQString(value.dump());
    throw JsonReadError(QString::fromUtf8(key), QStringLiteral("expected a number or a text"));
}

void FoodRow::begin(qsizetype index)
{
    index_ = index;
    // Slots left from the previous row are never read: a row that does not reach every
    // position fails before its values are looked at.
    position_ = 0;
    measuresListed_ = false;
    measures_.clear();
}

void FoodRow::put(Json value)
{
    // Values past the last position are dropped but still counted, so a longer row is accepted and
    // position_ stays the true place in the list.
    if (position_ < length)
        slots_[std::size_t(position_)] = std::move(value);
    ++position_;
}

// The marker is neither null, a text nor a number, so the typed readers refuse it in finish() with
// the position's name. At the common flag it simply reads as not common.
void FoodRow::putStructure()
{
    put(structureMarker());
}

void FoodRow::beginMeasures()
{
    // Lets finish() tell an empty list, which is valid, from a plain value put at this position,
    // which is not.
    measuresListed_ = true;
}

void FoodRow::endMeasures()
{
    // The position moves on only when the list closes. Nothing is written to its slot, which may
    // hold an old value and must not be read.
    ++position_;
}

void FoodRow::beginPair()
{
    pairSize_ = 0;
}

void FoodRow::putInPair(Json value)
{
    // A third or later element is counted but not kept, so ["250ml", 258, "x"] reads like
    // ["250ml", 258].
    if (pairSize_ < 2)
        pair_[std::size_t(pairSize_)] = std::move(value);
    ++pairSize_;
}

void FoodRow::putStructureInPair()
{
    putInPair(structureMarker());
}

void FoodRow::endPair()
{
    // The size is tested first because pair_ may still hold the previous pair's values, which
    // would make a short pair look complete.
    if (pairSize_ < 2 || !pair_[0].is_string() || !pair_[1].is_number())
        failNotAPair();
    const std::string& raw = pair_[0].get_ref<const std::string&>();
    // Looked up by the raw UTF-8 text, so a repeated label needs neither a conversion nor the
    // regular expression. The cache is kept from row to row.
    auto known = normalisedLabels_.find(raw);
    if (known == normalisedLabels_.end())
        known = normalisedLabels_.emplace(raw, Catalog::measureLabel(json::toQString(raw))).first;
    measures_.push_back(Measure{known->second, pair_[1].get<double>()});
}

void FoodRow::failNotAPair() const
{
    // The number of finished pairs is also the zero-based place of the one that failed.
    fail(Measures, QStringLiteral("measure %1: expected a [label, grams] pair").arg(qsizetype(measures_.size())));
}

// Takes the index from the caller because begin() has not run for this entry and index_ still
// belongs to an earlier row.
void FoodRow::failNotARow(qsizetype index) const
{
    throw CatalogError(rowName(index) + QStringLiteral(": expected a food row (a list)"));
}

// A text as the protein of the fourth row gives: foods.json: "foods"[3]: position 4 (protein):
// expected a number.
void FoodRow::fail(int position, const QString& problem) const
{
    throw CatalogError(QStringLiteral("%1: position %2 (%3): %4")
                           .arg(rowName(index_))
                           .arg(position)
                           .arg(QLatin1String(positionNames[position]), problem));
}

QString FoodRow::key(int position) const
{
    const Json& v = slots_[std::size_t(position)];
    // Both checks come before catalogKeyText(), whose own error would name the value but not the
    // row.
    if (v.is_null())
        fail(position, QStringLiteral("required value is missing"));
    if (!v.is_string() && !v.is_number())
        fail(position, QStringLiteral("expected a number or a text"));
    return catalogKeyText(v, positionNames[position]);
}

QString FoodRow::text(int position) const
{
    const Json& v = slots_[std::size_t(position)];
    if (!v.is_string())
        fail(position, v.is_null() ? QStringLiteral("required value is missing") : QStringLiteral("expected a text"));
    return json::toQString(v.get_ref<const std::string&>());
}

double FoodRow::amount(int position) const
{
    const Json& v = slots_[std::size_t(position)];
    if (!v.is_number())
        fail(position, v.is_null() ? QStringLiteral("required value is missing") : QStringLiteral("expected a number"));
    return v.get<double>();
}

// Null means not known and comes back empty, which keeps it apart from a measured 0.
std::optional<double> FoodRow::optionalAmount(int position) const
{
    const Json& v = slots_[std::size_t(position)];
    if (v.is_null())
        return std::nullopt;
    if (!v.is_number())
        fail(position, QStringLiteral("expected a number or null"));
    return v.get<double>();
}

void FoodRow::finish(Food& food, QString& groupCode)
{
    // Must come before any slot is read: in a short row the remaining slots still hold the
    // previous food's values.
    if (position_ < length)
        throw CatalogError(QStringLiteral("%1: a food row has %2 positions, %3 are required")
                               .arg(rowName(index_))
                               .arg(position_)
                               .arg(length));
    if (!measuresListed_)
        fail(Measures, QStringLiteral("expected a list of [label, grams] pairs"));

    food.id = QStringLiteral("cnf:") + key(Id);
    food.name = text(Name);
    groupCode = key(Group);
    // Kept as an optional so that an unknown fibre can count as 0 in the sums while fibreKnown
    // records that it was null.
    const std::optional<double> fibre = optionalAmount(Fibre);
    food.basis = Nutrients({.kcal = amount(Kcal),
                            .protein = amount(Protein),
                            .fat = amount(Fat),
                            .carbs = amount(Carbs),
                            .fibre = fibre.value_or(0),
                            .sugar = optionalAmount(Sugar),
                            .sodium = optionalAmount(Sodium),
                            .potassium = optionalAmount(Potassium),
                            .satFat = optionalAmount(SatFat),
                            .monoFat = optionalAmount(MonoFat),
                            .polyFat = optionalAmount(PolyFat),
                            .fibreKnown = fibre.has_value()});
    food.basisGrams = 100;
    // Copied rather than moved, so the buffer keeps its capacity for the next row.
    food.measures = QList<Measure>(measures_.begin(), measures_.end());
    food.source = DataSource::verified;
    const Json& common = slots_[Common];
    // Both 1 and 1.0 count as common. Null, true, a text or another number means not common and is
    // not an error.
    food.common = common.is_number() && common.get<double>() == 1.0;
}
