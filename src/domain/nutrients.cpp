#include "domain/nutrients.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// The six optional amounts in their fixed order: their members, as constants so that the sums
// read them at fixed places, and below, in the same order, their field names and JSON keys.
constexpr std::array<std::optional<double> NutrientAmounts::*, 6> kOptionalMembers{
    &NutrientAmounts::sugar,  &NutrientAmounts::sodium,  &NutrientAmounts::potassium,
    &NutrientAmounts::satFat, &NutrientAmounts::monoFat, &NutrientAmounts::polyFat,
};

struct OptionalField {
    QString name; // static text: a total's list of names shares it rather than making copies
    const char* key;
};
const std::array<OptionalField, kOptionalMembers.size()> kOptional{{
    {QStringLiteral("sugar"), "sug"},
    {QStringLiteral("sodium"), "na"},
    {QStringLiteral("potassium"), "k"},
    {QStringLiteral("satFat"), "sat"},
    {QStringLiteral("monoFat"), "mono"},
    {QStringLiteral("polyFat"), "poly"},
}};

// The optional amounts a value has, one bit each in kOptional's order.
unsigned presentBits(const NutrientAmounts& a)
{
    unsigned bits = 0;
    for (std::size_t i = 0; i < kOptionalMembers.size(); ++i)
        bits |= unsigned((a.*kOptionalMembers[i]).has_value()) << i;
    return bits;
}

// The place in kOptional of the name `name` stands for, or -1. The names of a sum are the
// very texts of kOptional and match by their address; a text read from a file is compared.
int optionalIndex(const QString& name)
{
    for (std::size_t i = 0; i < kOptional.size(); ++i) {
        const QString& known = kOptional[i].name;
        if (known.constData() == name.constData() && known.size() == name.size())
            return int(i);
    }
    for (std::size_t i = 0; i < kOptional.size(); ++i) {
        if (kOptional[i].name == name)
            return int(i);
    }
    return -1;
}

// The kOptional names the list holds, one bit each as presentBits gives them.
unsigned listedBits(const QStringList& names)
{
    unsigned bits = 0;
    for (const QString& name : names) {
        if (const int i = optionalIndex(name); i >= 0)
            bits |= 1u << i;
    }
    return bits;
}

void appendName(QStringList& names, const QString& name)
{
    // Room for every optional name at once: a day's total gains them an entry at a time.
    if (names.capacity() < qsizetype(kOptional.size()))
        names.reserve(std::max(names.size() + 1, qsizetype(kOptional.size())));
    names.append(name);
}

// The names of the optional amounts of `bits`, in kOptional's order: one list for each set,
// shared by every sum that starts with it, so that a day's total makes no list of its own
// until its names differ.
const QStringList& namesOf(unsigned bits)
{
    static const std::array<QStringList, 1u << kOptionalMembers.size()> lists = [] {
        std::array<QStringList, 1u << kOptionalMembers.size()> all;
        for (unsigned set = 0; set < all.size(); ++set) {
            for (std::size_t i = 0; i < kOptional.size(); ++i) {
                if (set & (1u << i))
                    all[set].append(kOptional[i].name);
            }
        }
        return all;
    }();
    return lists[bits];
}

// Adds the part's names not listed yet, then those of the `missing` amounts, in kOptional's
// order; `listed` holds the optional names listed, before and after. An optional amount's
// name is added as kOptional's text, so that the sum's names match by their address.
void addNames(QStringList& names, unsigned& listed, const QStringList& partNames, unsigned missing)
{
    if (names.isEmpty() && partNames.isEmpty()) {
        names = namesOf(missing);
        listed = missing;
        return;
    }
    for (const QString& name : partNames) {
        if (const int i = optionalIndex(name); i >= 0) {
            if (!(listed & (1u << i)))
                appendName(names, kOptional[std::size_t(i)].name);
            listed |= 1u << i;
        } else if (!names.contains(name)) {
            appendName(names, name);
        }
    }
    const unsigned unlisted = missing & ~listed;
    for (std::size_t i = 0; i < kOptional.size(); ++i) {
        if (unlisted & (1u << i))
            appendName(names, kOptional[i].name);
    }
    listed |= unlisted;
}

} // namespace

QString label(SugarAlcoholPolicy policy)
{
    switch (policy) {
    case SugarAlcoholPolicy::none:
        return QCoreApplication::translate("Nutrients", "Do not subtract sugar alcohols");
    case SugarAlcoholPolicy::erythritolOnly:
        return QCoreApplication::translate("Nutrients", "Subtract erythritol only");
    case SugarAlcoholPolicy::erythritolPlusHalf:
        return QCoreApplication::translate("Nutrients", "Subtract erythritol, half of others");
    }
    return {};
}

QString description(SugarAlcoholPolicy policy)
{
    switch (policy) {
    case SugarAlcoholPolicy::none:
        return QCoreApplication::translate("Nutrients", "Net carbs = total carbohydrates \u2212 fibre.");
    case SugarAlcoholPolicy::erythritolOnly:
        return QCoreApplication::translate("Nutrients",
                                           "Erythritol is subtracted in full; other sugar alcohols are not.");
    case SugarAlcoholPolicy::erythritolPlusHalf:
        return QCoreApplication::translate("Nutrients",
                                           "Erythritol is subtracted in full and other sugar alcohols at 50%.");
    }
    return {};
}

QString label(DataSource source)
{
    switch (source) {
    case DataSource::verified:
        return QCoreApplication::translate("Nutrients", "Verified");
    case DataSource::calculated:
        return QCoreApplication::translate("Nutrients", "Calculated");
    case DataSource::estimated:
        return QCoreApplication::translate("Nutrients", "Estimated");
    case DataSource::userEntered:
        return QCoreApplication::translate("Nutrients", "User entered");
    }
    return {};
}

QString description(DataSource source)
{
    switch (source) {
    case DataSource::verified:
        return QCoreApplication::translate("Nutrients", "Published reference data (Canadian Nutrient File)");
    case DataSource::calculated:
        return QCoreApplication::translate("Nutrients", "Calculated from ingredient nutrition data");
    case DataSource::estimated:
        return QCoreApplication::translate("Nutrients", "Publisher or third-party estimate");
    case DataSource::userEntered:
        return QCoreApplication::translate("Nutrients", "Entered by you");
    }
    return {};
}

SugarAlcoholPolicy parseSugarAlcoholPolicy(const std::optional<QString>& name)
{
    return enumParse(name, SugarAlcoholPolicy::none);
}

DataSource parseDataSource(const std::optional<QString>& name)
{
    return enumParse(name, DataSource::userEntered);
}

Nutrients::Nutrients(NutrientAmounts amounts) : m(std::move(amounts)), listed_(listedBits(m.incomplete)) {}

const Nutrients& Nutrients::zero()
{
    static const Nutrients value;
    return value;
}

bool Nutrients::isEmpty() const
{
    // NaN compares unequal to 0, so a NaN amount makes a value non-empty.
    if (!(m.kcal == 0 && m.protein == 0 && m.fat == 0 && m.carbs == 0 && m.fibre == 0))
        return false;
    return presentBits(m) == 0;
}

Nutrients Nutrients::operator+(const Nutrients& other) const
{
    Nutrients sum = *this;
    sum.addScaled(other, 1); // × 1 leaves every amount as it is
    return sum;
}

void Nutrients::addScaled(const Nutrients& part, double factor)
{
    if (&part == this) {
        const Nutrients copy = part;
        addScaled(copy, factor);
        return;
    }
    NutrientAmounts& a = m;
    const NutrientAmounts& b = part.m;
    const unsigned aPresent = presentBits(a);
    const unsigned bPresent = presentBits(b);
    // As isEmpty() of each side; scaling keeps which optional amounts are present.
    const bool aEmpty = aPresent == 0 && a.kcal == 0 && a.protein == 0 && a.fat == 0 && a.carbs == 0 && a.fibre == 0;
    const double bKcal = b.kcal * factor;
    const double bProtein = b.protein * factor;
    const double bFat = b.fat * factor;
    const double bCarbs = b.carbs * factor;
    const double bFibre = b.fibre * factor;
    const bool bEmpty = bPresent == 0 && bKcal == 0 && bProtein == 0 && bFat == 0 && bCarbs == 0 && bFibre == 0;

    // An amount is missing from the sum when a non-empty side lacks it; the names are
    // recorded once each, in kOptional's order after the part's own names.
    constexpr unsigned all = (1u << kOptional.size()) - 1;
    const unsigned missing = all & ~((aEmpty ? all : aPresent) & (bEmpty ? all : bPresent));
    // Each of the part's names is listed already when all are optional amounts' (once each)
    // and listed in the sum.
    const bool partListed = b.incomplete.isEmpty() || (qsizetype(std::popcount(part.listed_)) == b.incomplete.size() &&
                                                       (part.listed_ & ~listed_) == 0);
    if (!partListed || (missing & ~listed_) != 0)
        addNames(a.incomplete, listed_, b.incomplete, missing);

    a.kcal += bKcal;
    a.protein += bProtein;
    a.fat += bFat;
    a.carbs += bCarbs;
    a.fibre += bFibre;
    a.sugarAlcohols += b.sugarAlcohols * factor;
    a.erythritol += b.erythritol * factor;

    for (const auto member : kOptionalMembers) {
        auto& av = a.*member;
        const auto& bv = b.*member;
        if (av || bv)
            av = av.value_or(0) + (bv ? *bv * factor : 0);
    }

    a.fibreKnown = (aEmpty || a.fibreKnown) && (bEmpty || b.fibreKnown);
}

Nutrients Nutrients::scale(double factor) const
{
    Nutrients scaled = *this; // QStringList is shared, not copied; the same names stay listed
    NutrientAmounts& r = scaled.m;
    r.kcal *= factor;
    r.protein *= factor;
    r.fat *= factor;
    r.carbs *= factor;
    r.fibre *= factor;
    r.sugarAlcohols *= factor;
    r.erythritol *= factor;
    for (const auto member : kOptionalMembers) {
        if (auto& v = r.*member)
            *v *= factor;
    }
    return scaled;
}

double Nutrients::netCarbs(SugarAlcoholPolicy policy) const
{
    const double others = std::max(0.0, m.sugarAlcohols - m.erythritol);
    double deduction = 0;
    switch (policy) {
    case SugarAlcoholPolicy::none:
        break;
    case SugarAlcoholPolicy::erythritolOnly:
        deduction = m.erythritol;
        break;
    case SugarAlcoholPolicy::erythritolPlusHalf:
        deduction = m.erythritol + 0.5 * others;
        break;
    }
    const double net = m.carbs - m.fibre - deduction;
    return net < 0 ? 0 : net;
}

Json Nutrients::toJson() const
{
    Json j = Json::object();
    j["kcal"] = json::number(m.kcal);
    j["p"] = json::number(m.protein);
    j["f"] = json::number(m.fat);
    j["c"] = json::number(m.carbs);
    j["fib"] = json::number(m.fibre);
    for (std::size_t i = 0; i < kOptional.size(); ++i) {
        if (const auto& v = m.*kOptionalMembers[i])
            j[kOptional[i].key] = json::number(*v);
    }
    if (m.sugarAlcohols != 0)
        j["sa"] = json::number(m.sugarAlcohols);
    if (m.erythritol != 0)
        j["ery"] = json::number(m.erythritol);
    if (!m.fibreKnown)
        j["fibKnown"] = false;
    if (!m.incomplete.isEmpty())
        j["unk"] = json::textArray(m.incomplete);
    return j;
}

template <typename J>
Nutrients Nutrients::fromJson(const J& j)
{
    json::requireObject(j, "n");
    NutrientAmounts r;
    r.kcal = json::numberOr(j, "kcal", 0);
    r.protein = json::numberOr(j, "p", 0);
    r.fat = json::numberOr(j, "f", 0);
    r.carbs = json::numberOr(j, "c", 0);
    r.fibre = json::numberOr(j, "fib", 0);
    for (std::size_t i = 0; i < kOptional.size(); ++i)
        r.*kOptionalMembers[i] = json::optionalNumber(j, kOptional[i].key);
    r.sugarAlcohols = json::numberOr(j, "sa", 0);
    r.erythritol = json::numberOr(j, "ery", 0);
    r.fibreKnown = json::boolOr(j, "fibKnown", true);
    r.incomplete = json::textSet(j, "unk");
    return Nutrients(std::move(r));
}

bool Nutrients::operator==(const Nutrients& o) const
{
    const NutrientAmounts& a = m;
    const NutrientAmounts& b = o.m;
    return a.kcal == b.kcal && a.protein == b.protein && a.fat == b.fat && a.carbs == b.carbs && a.fibre == b.fibre &&
           a.sugar == b.sugar && a.sodium == b.sodium && a.potassium == b.potassium && a.satFat == b.satFat &&
           a.monoFat == b.monoFat && a.polyFat == b.polyFat && a.sugarAlcohols == b.sugarAlcohols &&
           a.erythritol == b.erythritol && a.fibreKnown == b.fibreKnown && a.incomplete == b.incomplete;
}

template Nutrients Nutrients::fromJson(const Json&);
template Nutrients Nutrients::fromJson(const json::Object&);
