#pragma once
// The water log of one day: the total against the daily goal, quick amounts and a custom
// amount to add, and the day's records to remove. It opens on today; the day bar moves it
// to earlier days. Amounts are stored in millilitres; the profile's units decide how they
// are shown, which quick amounts are offered and in which unit a custom amount is typed.

#include "core/units.h"
#include "ui/common/page/day_page.h"

#include <QList>
#include <QString>

#include <optional>

struct WaterAmount {
    QString label;
    double ml;
};

// The quick amounts offered under a unit system, in button order.
QList<WaterAmount> quickWaterAmounts(UnitSystem units);
// The millilitres a custom answer stands for: a number above 0, in mL or in US fluid
// ounces, up to NumberLimits::waterMl; none for anything else.
std::optional<double> customWaterMl(const QString& answer, UnitSystem units);

class WaterScreen : public DayPage {
    Q_OBJECT
public:
    explicit WaterScreen(QWidget* parent = nullptr);
};
