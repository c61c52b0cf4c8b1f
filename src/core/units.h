#pragma once
// Day keys, units and the fixed English number and date texts.
// Everything is stored in metric units; the unit system only changes what is shown.

#include "core/enum_names.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <stdexcept>
#include <utility>

enum class UnitSystem { metric, imperial };

template <>
struct EnumInfo<UnitSystem> {
    static constexpr std::string_view typeName = "UnitSystem";
    static constexpr std::array<std::string_view, 2> names{"metric", "imperial"};
};

namespace UnitConstants {
inline constexpr double lbPerKg = 2.2046226218;
inline constexpr double mlPerFlOz = 29.5735295625;
inline constexpr double cmPerInch = 2.54;
inline constexpr double kmPerMile = 1.609344;
inline constexpr int inchesPerFoot = 12;
} // namespace UnitConstants

// A text that is not a day key was given where one was required.
class DayKeyError : public std::invalid_argument {
public:
    explicit DayKeyError(const QString& key);
};

// Day keys: "YYYY-MM-DD", compared as plain strings in calendar order.
// Operations taking a key throw DayKeyError when the key does not split at "-"
// into three integers; tryParse reports the same failure as an empty optional.
struct Day {
    static QString key(const QDate& date);
    static QString key(const QDateTime& dateTime);
    // Out-of-range months and days roll over through the calendar (2024-02-30 is 1 March).
    static QDate parse(const QString& key);
    static std::optional<QDate> tryParse(const QString& key);
    // Exactly the form key() writes, naming a real calendar day.
    static bool isValidKey(const QString& key);
    // The day such a key names, read digit by digit with nothing copied out; none for any other text.
    static std::optional<QDate> exactKey(const QString& key);

    static QString addDays(const QString& key, int days);
    static int diff(const QString& a, const QString& b);
    static QString weekStart(const QString& key);
    static QString relative(const QString& key, const QString& today);
    static QString shortText(const QString& key); // Mar 5
    static QString medium(const QString& key);    // Tue, Mar 5
    static QString longText(const QString& key);  // Tuesday, March 5, 2024
    static QString withYear(const QString& key);  // Mar 5, 2024
    static QString monthYear(const QDate& date);  // March 2024
    static QString weekdayLong(int weekday);      // 1 = Monday ... 7 = Sunday
    static QString weekdayShort(int weekday);
    static QString monthShort(int month); // 1 = January
    static QString monthLong(int month);
};

// Number formats. Rounding is half away from zero on the value the multiplication
// produced. Every format gives a defined text for every double: a NaN or an infinite
// value shows as "—".
struct Fmt {
    // The whole number g(), thousands() and kcal() show for x. A figure computed from others
    // on the same screen (what is left, a total of parts) is computed from these, so that the
    // figures shown add up; what is stored and exported keeps its precision.
    static double whole(double x);
    static QString d1(double x);
    static QString d2(double x);
    static QString g(double x);
    static QString thousands(double x);
    static QString kcal(double x) { return thousands(x); }
    static QString pct(double x);
    static QString minutes(std::optional<double> x);
    static QString weight(UnitSystem units, double kg);
    static QString weightDelta(UnitSystem units, double kg);
    static QString length(UnitSystem units, double cm);
    static QString height(UnitSystem units, double cm);
    static QString water(UnitSystem units, double ml);

    static const QString absent; // "—"
    static const QString minus;  // "−" (U+2212)
};

struct Units {
    // Whole feet and the inches left, a multiple of 0.5.
    static std::pair<int, double> cmToFeetInches(double cm);
    static double feetInchesToCm(int feet, double inches);
};

// "1:30 PM"
QString formatTimeOfDay(int hour, int minute);
