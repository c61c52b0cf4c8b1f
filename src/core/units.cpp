/*
 * Turns dates into text keys and back, and turns metric amounts into display text in metric or
 * imperial units. The Day functions that take a key go through parse(), which tries the strict
 * exactKey() first and the lenient reading second; their results are written again by key() or
 * looked up in the name tables by pick(). The Fmt functions round first and choose the wording
 * from the rounded number, so a text never shows a remainder that rounding has already used up.
 * Nothing here keeps changing state: each result depends on the arguments and on the translation
 * installed at the time of the call.
 */
#include "core/units.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <cmath>
#include <limits>

namespace {

// Abbreviations have a context of their own: "May" may be cut in another language.
constexpr std::array<const char*, 12> kMonthShort{
    QT_TRANSLATE_NOOP("DayAbbreviation", "Jan"), QT_TRANSLATE_NOOP("DayAbbreviation", "Feb"),
    QT_TRANSLATE_NOOP("DayAbbreviation", "Mar"), QT_TRANSLATE_NOOP("DayAbbreviation", "Apr"),
    QT_TRANSLATE_NOOP("DayAbbreviation", "May"), QT_TRANSLATE_NOOP("DayAbbreviation", "Jun"),
    QT_TRANSLATE_NOOP("DayAbbreviation", "Jul"), QT_TRANSLATE_NOOP("DayAbbreviation", "Aug"),
    QT_TRANSLATE_NOOP("DayAbbreviation", "Sep"), QT_TRANSLATE_NOOP("DayAbbreviation", "Oct"),
    QT_TRANSLATE_NOOP("DayAbbreviation", "Nov"), QT_TRANSLATE_NOOP("DayAbbreviation", "Dec")};
constexpr std::array<const char*, 12> kMonthLong{
    QT_TRANSLATE_NOOP("Day", "January"), QT_TRANSLATE_NOOP("Day", "February"), QT_TRANSLATE_NOOP("Day", "March"),
    QT_TRANSLATE_NOOP("Day", "April"),   QT_TRANSLATE_NOOP("Day", "May"),      QT_TRANSLATE_NOOP("Day", "June"),
    QT_TRANSLATE_NOOP("Day", "July"),    QT_TRANSLATE_NOOP("Day", "August"),   QT_TRANSLATE_NOOP("Day", "September"),
    QT_TRANSLATE_NOOP("Day", "October"), QT_TRANSLATE_NOOP("Day", "November"), QT_TRANSLATE_NOOP("Day", "December")};
// Monday comes first because QDate::dayOfWeek() counts from 1 for Monday; pick() relies on that
// order.
constexpr std::array<const char*, 7> kWeekdayShort{
    QT_TRANSLATE_NOOP("DayAbbreviation", "Mon"), QT_TRANSLATE_NOOP("DayAbbreviation", "Tue"),
    QT_TRANSLATE_NOOP("DayAbbreviation", "Wed"), QT_TRANSLATE_NOOP("DayAbbreviation", "Thu"),
    QT_TRANSLATE_NOOP("DayAbbreviation", "Fri"), QT_TRANSLATE_NOOP("DayAbbreviation", "Sat"),
    QT_TRANSLATE_NOOP("DayAbbreviation", "Sun")};
constexpr std::array<const char*, 7> kWeekdayLong{
    QT_TRANSLATE_NOOP("Day", "Monday"),   QT_TRANSLATE_NOOP("Day", "Tuesday"), QT_TRANSLATE_NOOP("Day", "Wednesday"),
    QT_TRANSLATE_NOOP("Day", "Thursday"), QT_TRANSLATE_NOOP("Day", "Friday"),  QT_TRANSLATE_NOOP("Day", "Saturday"),
    QT_TRANSLATE_NOOP("Day", "Sunday")};

// The tables hold the source texts and the translation is looked up on each call, so a change of
// language needs no rebuilding. The context passed must be the one the table's entries were marked
// with, or the lookup finds nothing and the English text comes back.
template <std::size_t N>
QString pick(const char* context, const std::array<const char*, N>& table, int oneBased, const char* what)
{
    // An invalid QDate reports month and weekday 0, so it ends here as an exception rather than as
    // a read before the table.
    if (oneBased < 1 || oneBased > int(N))
        throw std::out_of_range(what);
    return QCoreApplication::translate(context, table[std::size_t(oneBased - 1)]);
}

// Half away from zero, in floating point; std::round already rounds halves away from zero.
double roundHalfAway(double x)
{
    return std::round(x);
}

// The decimal digits of a whole-valued double, with a plain "-" for negatives and never "-0".
QString wholeText(double whole)
{
    // Negative zero compares equal to 0, so -0.3 rounded to -0.0 is written "0".
    if (whole == 0)
        return QStringLiteral("0");
    return QString::number(whole, 'f', 0);
}

// x rounded to `decimals` places by scaling (x × 10^decimals, rounded, divided back).
double roundScaled(double x, double scale)
{
    // The product decides the rounding, not the decimal as typed: 1.005 × 100 is
    // 100.49999999999999 in binary, so two places give 1, not 1.01.
    const double scaled = x * scale;
    if (!std::isfinite(scaled))
        return x; // magnitudes this large are whole numbers already
    return roundHalfAway(scaled) / scale;
}

bool isWhole(double x)
{
    return std::trunc(x) == x;
}

} // namespace

std::optional<QDate> Day::exactKey(const QString& key)
{
    // The length test comes first, as it makes the fixed positions below safe to index.
    if (key.size() != 10 || key[4] != QLatin1Char('-') || key[7] != QLatin1Char('-'))
        return std::nullopt;
    std::array<int, 3> parts{0, 0, 0}; // year, month, day
    // The positions skip the dashes at 4 and 7. In "2024-03-05" indexes 0 to 3 build 2024, 5 and 6
    // build 3, 8 and 9 build 5.
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        const int digit = key[i].unicode() - '0';
        // Only ASCII digits pass; digits of other scripts, signs and spaces fall outside 0 to 9.
        if (digit < 0 || digit > 9)
            return std::nullopt;
        int& part = parts[i < 4 ? 0 : i < 7 ? 1 : 2];
        part = part * 10 + digit;
    }
    // No rolling over here: "2024-02-30" is refused, and tryParse() then reads it leniently.
    if (!QDate::isValid(parts[0], parts[1], parts[2]))
        return std::nullopt;
    return QDate(parts[0], parts[1], parts[2]);
}

// Only the first 40 characters are quoted, which bounds the message however long the text given
// is.
DayKeyError::DayKeyError(const QString& key) : std::invalid_argument(("not a day key: " + key.left(40)).toStdString())
{
}

QString Day::key(const QDate& date)
{
    // Written digit by digit: ranges of days make thousands of keys at a time.
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day); // one calendar conversion, not one per part
    // Exactly four year digits fit the fixed layout. Other years take the padded form below: 812
    // becomes "0812", 12024 keeps five digits, and an invalid date gives "0000-00-00", which
    // tryParse() refuses.
    if (date.isValid() && year >= 1000 && year <= 9999) {
        const char digits[] = {char('0' + year / 1000),
                               char('0' + year / 100 % 10),
                               char('0' + year / 10 % 10),
                               char('0' + year % 10),
                               '-',
                               char('0' + month / 10),
                               char('0' + month % 10),
                               '-',
                               char('0' + day / 10),
                               char('0' + day % 10)};
        return QString::fromLatin1(digits, sizeof digits);
    }
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString Day::key(const QDateTime& dateTime)
{
    // The date is taken in the time's own zone, so 23:30 local time belongs to that local day
    // whatever the day is in UTC.
    return key(dateTime.date());
}

std::optional<QDate> Day::tryParse(const QString& key)
{
    // A key as key() writes it, naming a real day, is read in place: ranges of days and the
    // weight trend read hundreds of keys at a time. Any other text takes the lenient reading.
    if (const std::optional<QDate> exact = exactKey(key))
        return exact;
    const QStringList parts = key.split(QLatin1Char('-'));
    // Parts after the third are ignored, and unpadded numbers are accepted: "2024-3-5" is 5 March.
    if (parts.size() < 3)
        return std::nullopt;
    bool okY = false, okM = false, okD = false;
    const int year = parts[0].toInt(&okY);
    const int month = parts[1].toInt(&okM);
    const int day = parts[2].toInt(&okD);
    if (!okY || !okM || !okD)
        return std::nullopt;
    // Keep the arithmetic far from QDate's limits; real keys are four-digit years.
    if (year < -9999 || year > 99999 || std::abs(month) > 1200000 || std::abs(day) > 36500000)
        return std::nullopt;
    const QDate firstOfYear(year, 1, 1); // there is no year 0: invalid below
    if (!firstOfYear.isValid())
        return std::nullopt;
    // Months are added to the first of January, so no month end can cut the day short, and days
    // follow. "2024-02-30" goes to 1 February, then 29 days on to 1 March; "2024-13-01" becomes 1
    // January 2025.
    const QDate date = firstOfYear.addMonths(month - 1).addDays(qint64(day) - 1);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QDate Day::parse(const QString& key)
{
    if (auto d = tryParse(key))
        return *d;
    throw DayKeyError(key);
}

bool Day::isValidKey(const QString& key)
{
    return exactKey(key).has_value();
}

QString Day::addDays(const QString& k, int days)
{
    // The result is always in the normal form, even for a lenient key: adding 0 days to
    // "2024-02-30" gives "2024-03-01".
    return key(parse(k).addDays(days));
}

int Day::diff(const QString& a, const QString& b)
{
    // Counted from a to b, so positive when b is later: "2024-03-01" to "2024-03-05" is 4. The
    // limits in tryParse() keep the count well within an int.
    return int(parse(a).daysTo(parse(b)));
}

QString Day::weekStart(const QString& k)
{
    const QDate d = parse(k);
    // Monday is weekday 1 and moves by 0, Tuesday by -1, Sunday by -6, so a Sunday belongs to the
    // week that began six days before.
    return key(d.addDays(1 - d.dayOfWeek()));
}

QString Day::relative(const QString& k, const QString& today)
{
    // Today is the first argument, so a day still to come counts as positive.
    switch (diff(today, k)) {
    case 0:
        return QCoreApplication::translate("Day", "Today");
    case 1:
        return QCoreApplication::translate("Day", "Tomorrow");
    case -1:
        return QCoreApplication::translate("Day", "Yesterday");
    default:
        return medium(k);
    }
}

QString Day::shortText(const QString& k)
{
    const QDate d = parse(k);
    // The third argument tells translators this "%1 %2" from the one in monthYear(), so each can
    // have its own word order.
    return QCoreApplication::translate("Day", "%1 %2", "month and day")
        .arg(monthShort(d.month()), QString::number(d.day()));
}

QString Day::medium(const QString& k)
{
    const QDate d = parse(k);
    return QCoreApplication::translate("Day", "%1, %2 %3")
        .arg(weekdayShort(d.dayOfWeek()), monthShort(d.month()), QString::number(d.day()));
}

QString Day::longText(const QString& k)
{
    const QDate d = parse(k);
    return QCoreApplication::translate("Day", "%1, %2 %3, %4")
        .arg(weekdayLong(d.dayOfWeek()), monthLong(d.month()), QString::number(d.day()), QString::number(d.year()));
}

QString Day::withYear(const QString& k)
{
    const QDate d = parse(k);
    return QCoreApplication::translate("Day", "%1 %2, %3")
        .arg(monthShort(d.month()), QString::number(d.day()), QString::number(d.year()));
}

QString Day::monthYear(const QDate& date)
{
    // An invalid date throws std::out_of_range here, through monthLong().
    return QCoreApplication::translate("Day", "%1 %2", "month and year")
        .arg(monthLong(date.month()), QString::number(date.year()));
}

QString Day::weekdayLong(int weekday)
{
    return pick("Day", kWeekdayLong, weekday, "weekday");
}

QString Day::weekdayShort(int weekday)
{
    return pick("DayAbbreviation", kWeekdayShort, weekday, "weekday");
}

QString Day::monthShort(int month)
{
    return pick("DayAbbreviation", kMonthShort, month, "month");
}

QString Day::monthLong(int month)
{
    return pick("Day", kMonthLong, month, "month");
}

const QString Fmt::absent = QStringLiteral("\u2014");
// Used by thousands() and weightDelta(), which set the sign themselves; d1(), d2() and g() write
// negatives with a plain "-".
const QString Fmt::minus = QStringLiteral("\u2212");

QString Fmt::d1(double x)
{
    if (!std::isfinite(x))
        return absent;
    const double a = roundScaled(x, 10);
    // Tested after rounding, so 2.96 shows as "3" and not "3.0".
    if (isWhole(a))
        return wholeText(a);
    return QString::number(a, 'f', 1);
}

QString Fmt::d2(double x)
{
    if (!std::isfinite(x))
        return absent;
    const double a = roundScaled(x, 100);
    if (isWhole(a))
        return wholeText(a);
    QString s = QString::number(a, 'f', 2);
    // At most one zero can be left to drop, since whole values have returned above: 1.5 is written
    // "1.50" and shown as "1.5".
    if (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    return s;
}

double Fmt::whole(double x)
{
    return roundHalfAway(x);
}

QString Fmt::g(double x)
{
    if (!std::isfinite(x))
        return absent;
    return wholeText(whole(x));
}

QString Fmt::thousands(double x)
{
    if (!std::isfinite(x))
        return absent;
    // Grouping works on the digits alone. With the sign among them, -123456 would get a comma
    // right after its minus.
    const QString digits = wholeText(whole(std::fabs(x)));
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const qsizetype after = digits.size() - i;
        // A comma goes before a digit when a multiple of three digits remains, itself included:
        // 1234567 gets them at i = 1 and i = 4, giving "1,234,567".
        if (i > 0 && after % 3 == 0)
            grouped.append(QLatin1Char(','));
        grouped.append(digits[i]);
    }
    return x < 0 ? minus + grouped : grouped;
}

QString Fmt::pct(double x)
{
    if (!std::isfinite(x))
        return absent;
    // x is already a percentage and is not multiplied: 45.5 gives "46%".
    return g(x) + QLatin1Char('%');
}

QString Fmt::minutes(std::optional<double> x)
{
    if (!x || !std::isfinite(*x))
        return absent;
    // Rounded before it is split, so 59.6 becomes "1 h" rather than "60 min", and 95 becomes "1 h
    // 35 min".
    const double n = roundHalfAway(*x);
    if (n < 60)
        return QCoreApplication::translate("Fmt", "%1 min").arg(wholeText(n));
    const double h = std::floor(n / 60);
    const double r = n - h * 60;
    if (r == 0)
        return QCoreApplication::translate("Fmt", "%1 h").arg(wholeText(h));
    return QCoreApplication::translate("Fmt", "%1 h %2 min").arg(wholeText(h), wholeText(r));
}

QString Fmt::weight(UnitSystem units, double kg)
{
    if (units == UnitSystem::imperial)
        return QCoreApplication::translate("Fmt", "%1 lb").arg(d1(kg * UnitConstants::lbPerKg));
    return QCoreApplication::translate("Fmt", "%1 kg").arg(d1(kg));
}

QString Fmt::weightDelta(UnitSystem units, double kg)
{
    const bool imperial = units == UnitSystem::imperial;
    const double v = imperial ? kg * UnitConstants::lbPerKg : kg;
    // Tested after the conversion, because a huge finite weight can overflow to infinity in
    // pounds.
    if (!std::isfinite(v))
        return absent;
    // The limit applies to the unit shown, so a change of 0.02 kg reads "0 kg" with no sign. The
    // number itself is formatted from its absolute value, or a loss would carry two signs.
    const QString sign = v > 0.04 ? QStringLiteral("+") : (v < -0.04 ? minus : QString());
    return (imperial ? QCoreApplication::translate("Fmt", "%1 lb") : QCoreApplication::translate("Fmt", "%1 kg"))
        .arg(sign + d1(std::fabs(v)));
}

QString Fmt::length(UnitSystem units, double cm)
{
    if (units == UnitSystem::imperial)
        return QCoreApplication::translate("Fmt", "%1 in").arg(d1(cm / UnitConstants::cmPerInch));
    return QCoreApplication::translate("Fmt", "%1 cm").arg(d1(cm));
}

QString Fmt::height(UnitSystem units, double cm)
{
    // Checked before a unit is chosen, so the dash stands alone; cmToFeetInches() would turn such
    // a value into 0 ft 0 in.
    if (!std::isfinite(cm))
        return absent;
    if (units == UnitSystem::imperial) {
        const auto [feet, inches] = Units::cmToFeetInches(cm);
        return QCoreApplication::translate("Fmt", "%1 ft %2 in").arg(QString::number(feet), d1(inches));
    }
    return QCoreApplication::translate("Fmt", "%1 cm").arg(g(cm));
}

QString Fmt::water(UnitSystem units, double ml)
{
    if (!std::isfinite(ml))
        return absent;
    if (units == UnitSystem::imperial)
        return QCoreApplication::translate("Fmt", "%1 oz").arg(d1(ml / UnitConstants::mlPerFlOz));
    // From one litre up the text changes to litres with one decimal: 750 gives "750 mL", 1500
    // gives "1.5 L".
    if (ml >= 1000)
        return QCoreApplication::translate("Fmt", "%1 L").arg(d1(ml / 1000));
    return QCoreApplication::translate("Fmt", "%1 mL").arg(g(ml));
}

std::pair<int, double> Units::cmToFeetInches(double cm)
{
    if (!std::isfinite(cm))
        return {0, 0.0};
    // Rounded to half inches before the feet are taken out, so the inches never reach 12: 182.7 cm
    // is 71.93 in, rounds to 72 and gives 6 ft 0 in, not 5 ft 12 in.
    const double halfInches = roundHalfAway(cm / UnitConstants::cmPerInch * 2);
    const double total = halfInches / 2;
    const double feet = std::trunc(total / UnitConstants::inchesPerFoot);
    // Converting a double beyond the range of int is undefined behaviour, so the feet are limited
    // first.
    const double clamped =
        std::clamp(feet, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return {int(clamped), total - feet * UnitConstants::inchesPerFoot};
}

double Units::feetInchesToCm(int feet, double inches)
{
    // Inches of 12 or more simply add up. Going through cmToFeetInches() and back is not exact:
    // 180 cm becomes 5 ft 11 in, which is 180.34 cm.
    return (double(feet) * UnitConstants::inchesPerFoot + inches) * UnitConstants::cmPerInch;
}

QString formatTimeOfDay(int hour, int minute)
{
    // Hours 0 and 12 both leave 0 and are shown as 12: 0:05 is "12:05 AM", 12:05 is "12:05 PM",
    // 13:05 is "1:05 PM".
    int h = hour % 12;
    if (h == 0)
        h = 12;
    const QString clock =
        QString::number(h) + QLatin1Char(':') + QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0'));
    return (hour > 11 ? QCoreApplication::translate("Fmt", "%1 PM") : QCoreApplication::translate("Fmt", "%1 AM"))
        .arg(clock);
}
