#pragma once
// Nutrient amounts: the one value type for a food basis, a serving, an entry or a
// day's total. Six optional amounts may be unreported (absent, not 0); sums keep
// track of which parts lacked them so that a total can say it is incomplete.

#include "core/enum_names.h"
#include "core/json_read.h"

#include <QStringList>

#include <optional>

enum class SugarAlcoholPolicy { none, erythritolOnly, erythritolPlusHalf };
enum class DataSource { verified, calculated, estimated, userEntered };

template <>
struct EnumInfo<SugarAlcoholPolicy> {
    static constexpr std::string_view typeName = "SugarAlcoholPolicy";
    static constexpr std::array<std::string_view, 3> names{"none", "erythritolOnly", "erythritolPlusHalf"};
};
template <>
struct EnumInfo<DataSource> {
    static constexpr std::string_view typeName = "DataSource";
    static constexpr std::array<std::string_view, 4> names{"verified", "calculated", "estimated", "userEntered"};
};

QString label(SugarAlcoholPolicy policy);
QString description(SugarAlcoholPolicy policy);
QString label(DataSource source);
QString description(DataSource source);
// Exact names; unknown or absent names give none / userEntered.
SugarAlcoholPolicy parseSugarAlcoholPolicy(const std::optional<QString>& name);
DataSource parseDataSource(const std::optional<QString>& name);

// Everything a Nutrients value is made of; designated initialisers keep call sites readable:
// Nutrients({.kcal = 120, .protein = 3, .fat = 4, .carbs = 20, .fibre = 2, .sodium = 150}).
struct NutrientAmounts {
    double kcal = 0;
    double protein = 0;
    double fat = 0;
    double carbs = 0; // total carbohydrate, fibre included
    double fibre = 0;
    std::optional<double> sugar;
    std::optional<double> sodium;    // mg
    std::optional<double> potassium; // mg
    std::optional<double> satFat;
    std::optional<double> monoFat;
    std::optional<double> polyFat;
    double sugarAlcohols = 0; // all sugar alcohols, erythritol included
    double erythritol = 0;
    bool fibreKnown = true;
    QStringList incomplete; // insertion-ordered set of optional-amount names
};

class Nutrients {
public:
    Nutrients() = default; // the same as zero()
    explicit Nutrients(NutrientAmounts amounts);

    static const Nutrients& zero();
    template <typename J>
    static Nutrients fromJson(const J& json);
    Json toJson() const;

    template <typename Range>
    static Nutrients sum(const Range& parts)
    {
        Nutrients total;
        for (const Nutrients& part : parts)
            total = total + part;
        return total;
    }

    Nutrients operator+(const Nutrients& other) const;
    // *this = *this + part.scale(factor), without making either value in between.
    void addScaled(const Nutrients& part, double factor);
    Nutrients scale(double factor) const;
    double netCarbs(SugarAlcoholPolicy policy = SugarAlcoholPolicy::none) const;

    double kcal() const { return m.kcal; }
    double protein() const { return m.protein; }
    double fat() const { return m.fat; }
    double carbs() const { return m.carbs; }
    double fibre() const { return m.fibre; }
    const std::optional<double>& sugar() const { return m.sugar; }
    const std::optional<double>& sodium() const { return m.sodium; }
    const std::optional<double>& potassium() const { return m.potassium; }
    const std::optional<double>& satFat() const { return m.satFat; }
    const std::optional<double>& monoFat() const { return m.monoFat; }
    const std::optional<double>& polyFat() const { return m.polyFat; }
    double sugarAlcohols() const { return m.sugarAlcohols; }
    double erythritol() const { return m.erythritol; }
    bool fibreKnown() const { return m.fibreKnown; }
    const QStringList& incomplete() const { return m.incomplete; }
    const NutrientAmounts& amounts() const { return m; }

    // The five main amounts are exactly 0 and no optional amount is present.
    bool isEmpty() const;

    bool operator==(const Nutrients& other) const;

private:
    NutrientAmounts m;
    // The optional amounts whose names m.incomplete holds, one bit each in their fixed order:
    // a sum adds a part without reading any name while neither side brings a new one.
    unsigned listed_ = 0;
};
