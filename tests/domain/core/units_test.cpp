/*
 * Pins the exact texts and values that day keys, number and measure formatting, clock times and
 * unit-system names must give. Tables of calls beside their wanted strings go through one shared
 * helper; numbers, dates, exceptions and non-finite input are checked directly. The tests share no
 * state, so their order does not matter. Expected strings are exact down to the kind of minus
 * sign, so a change of rounding or wording shows up here.
 */
#include "core/units.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The calls under test run while the table is being built, so an exception from one row ends the
// test before any row is compared.
struct TextCase {
    QString actual;
    const char* expected;
};

void expectAll(const std::vector<TextCase>& cases)
{
    // A mismatch does not stop the loop, and it is reported from this one place, so the row has to
    // be found by the two printed texts.
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, QString::fromUtf8(c.expected));
}

} // namespace

TEST(Day, WorkedExamples)
{
    // Weeks start on Monday: 2024-03-10 is a Sunday and still belongs to the week of 2024-03-04.
    // Years in keys are padded to four digits, hence 0987.
    expectAll({
        {Day::key(QDateTime(QDate(2024, 3, 5), QTime(23, 59))), "2024-03-05"},
        {Day::shortText("2024-03-05"), "Mar 5"},
        {Day::medium("2024-03-05"), "Tue, Mar 5"},
        {Day::longText("2024-03-05"), "Tuesday, March 5, 2024"},
        {Day::withYear("2024-03-05"), "Mar 5, 2024"},
        {Day::monthYear(QDate(2024, 3, 17)), "March 2024"},
        {Day::weekStart("2024-03-05"), "2024-03-04"},
        {Day::weekStart("2024-03-10"), "2024-03-04"},
        {Day::addDays("2024-02-28", 2), "2024-03-01"},
        {Day::addDays("2023-02-28", 1), "2023-03-01"},
        {Day::addDays("2024-01-01", -1), "2023-12-31"},
        {Day::addDays("2024-03-09", 2), "2024-03-11"}, // across a daylight-saving change in North America
        {Day::weekdayLong(1), "Monday"},
        {Day::key(QDate(987, 6, 1)), "0987-06-01"},
    });
    // The difference is the second day minus the first, so it turns negative when the arguments
    // are swapped.
    EXPECT_EQ(Day::diff("2024-03-01", "2024-03-05"), 4);
    EXPECT_EQ(Day::diff("2024-03-05", "2024-03-01"), -4);
    EXPECT_EQ(Day::diff("2024-03-05", "2024-03-05"), 0);
}

TEST(Day, ParseRollsOverAndRoundTrips)
{
    // Excess days and months carry over instead of failing: February 2024 has 29 days, so day 30
    // is March 1, month 13 is the next January, and day 0 is the last day of the month before.
    EXPECT_EQ(Day::parse("2024-02-30"), QDate(2024, 3, 1));
    EXPECT_EQ(Day::parse("2024-13-01"), QDate(2025, 1, 1));
    EXPECT_EQ(Day::parse("2024-03-00"), QDate(2024, 2, 29));
    EXPECT_EQ(Day::parse("2023-02-29"), QDate(2023, 3, 1));
    // 1900 is divisible by 100 but not by 400, so it has no February 29.
    EXPECT_EQ(Day::parse("1900-02-29"), QDate(1900, 3, 1));
    EXPECT_EQ(Day::parse("2024-3-5"), QDate(2024, 3, 5));
    EXPECT_EQ(Day::key(Day::parse("0987-06-01")), "0987-06-01");
    // Every day of the turns of the years and the ends of February around leap days,
    // century years among them, back to the day it names.
    for (const int year : {1900, 2000, 2023, 2024, 2100}) {
        for (QDate d(year - 1, 12, 20); d <= QDate(year, 3, 10); d = d.addDays(1)) {
            // Stops at the first bad day, since one calendar error would otherwise repeat for many
            // days after it.
            ASSERT_EQ(Day::parse(Day::key(d)), d) << Day::key(d).toStdString();
            ASSERT_EQ(Day::tryParse(Day::key(d)), d) << Day::key(d).toStdString();
        }
    }
}

TEST(Day, RelativeTexts)
{
    expectAll({
        {Day::relative("2024-03-05", "2024-03-05"), "Today"},
        {Day::relative("2024-03-06", "2024-03-05"), "Tomorrow"},
        {Day::relative("2024-03-04", "2024-03-05"), "Yesterday"},
        {Day::relative("2024-03-07", "2024-03-05"), "Thu, Mar 7"},
    });
}

TEST(Day, TextsThatAreNotKeysFailWithoutCrashing)
{
    // Covers empty text, words, a missing part, letters for a month, a year too large for an int,
    // and year 0, which QDate does not have.
    for (const char* bad : {"", "yesterday", "2024-03", "2024-ab-01", "99999999999-01-01", "0000-01-01"}) {
        EXPECT_FALSE(Day::tryParse(QString::fromUtf8(bad)).has_value()) << bad;
        EXPECT_THROW(Day::addDays(QString::fromUtf8(bad), 1), DayKeyError) << bad;
        EXPECT_FALSE(Day::isValidKey(QString::fromUtf8(bad))) << bad;
    }
    EXPECT_TRUE(Day::isValidKey("2024-02-29"));
    // The key check is stricter than parse, which rolls this date over to March 1 and also takes
    // the unpadded 2024-3-5.
    EXPECT_FALSE(Day::isValidKey("2023-02-29"));
    EXPECT_FALSE(Day::isValidKey("2024-3-5"));
    // Weekdays run from 1 for Monday to 7 for Sunday.
    EXPECT_THROW(Day::weekdayLong(8), std::out_of_range);
}

TEST(Fmt, Numbers)
{
    // Ties round away from zero (2.25 to 2.3, -2.5 to -3), but 1.255 is stored just below the tie
    // and gives 1.25. Trailing zeros go. Minutes are rounded before they are split, so 59.6 reads
    // as 1 h and not 60 min. A negative that rounds to zero loses its sign in d1 and d2 but keeps
    // it in thousands.
    expectAll({
        {Fmt::d1(2.25), "2.3"},
        {Fmt::d1(5.04), "5"},
        {Fmt::d1(72.46), "72.5"},
        {Fmt::d1(-1.25), "-1.3"},
        {Fmt::d1(1234.56), "1234.6"},
        {Fmt::d1(-0.04), "0"},
        {Fmt::d2(2.0), "2"},
        {Fmt::d2(1.5), "1.5"},
        {Fmt::d2(1.255), "1.25"},
        {Fmt::d2(3.14159), "3.14"},
        {Fmt::d2(-0.001), "0"},
        {Fmt::g(12.5), "13"},
        {Fmt::g(0.4), "0"},
        {Fmt::g(-2.5), "-3"},
        {Fmt::thousands(1234.6), "1,235"},
        {Fmt::thousands(-1234), "−1,234"},
        {Fmt::thousands(999.5), "1,000"},
        {Fmt::thousands(1234567), "1,234,567"},
        {Fmt::thousands(12), "12"},
        {Fmt::thousands(-0.4), "−0"},
        {Fmt::kcal(1850), "1,850"},
        {Fmt::pct(12.5), "13%"},
        {Fmt::minutes(std::nullopt), "—"},
        {Fmt::minutes(45), "45 min"},
        {Fmt::minutes(59.6), "1 h"},
        {Fmt::minutes(60), "1 h"},
        {Fmt::minutes(95), "1 h 35 min"},
        {Fmt::minutes(120), "2 h"},
        {Fmt::minutes(61), "1 h 1 min"},
    });
}

TEST(Fmt, Measures)
{
    const auto m = UnitSystem::metric;
    const auto i = UnitSystem::imperial;
    // The sign of a weight change is not decided by the rounded figure: 0.045 kg gives +0 while
    // 0.04 gives a bare 0. Imperial heights go to the nearest half inch: 166 cm is 65.35 in, so 5
    // ft 5.5 in. Water picks its unit before rounding, so 999.5 stays in mL as 1000 mL.
    expectAll({
        {Fmt::weight(m, 72.46), "72.5 kg"},     {Fmt::weight(i, 72.46), "159.7 lb"},
        {Fmt::weightDelta(m, -0.5), "−0.5 kg"}, {Fmt::weightDelta(i, -0.5), "−1.1 lb"},
        {Fmt::weightDelta(m, 0.03), "0 kg"},    {Fmt::weightDelta(i, 0.03), "+0.1 lb"},
        {Fmt::weightDelta(m, 1), "+1 kg"},      {Fmt::weightDelta(i, 1), "+2.2 lb"},
        {Fmt::weightDelta(m, 0.04), "0 kg"},    {Fmt::weightDelta(m, 0.045), "+0 kg"},
        {Fmt::length(m, 80), "80 cm"},          {Fmt::length(i, 80), "31.5 in"},
        {Fmt::height(m, 165), "165 cm"},        {Fmt::height(m, 166), "166 cm"},
        {Fmt::height(i, 165), "5 ft 5 in"},     {Fmt::height(i, 166), "5 ft 5.5 in"},
        {Fmt::height(i, 182.88), "6 ft 0 in"},  {Fmt::water(m, 750), "750 mL"},
        {Fmt::water(m, 1500), "1.5 L"},         {Fmt::water(m, 250), "250 mL"},
        {Fmt::water(i, 750), "25.4 oz"},        {Fmt::water(i, 1500), "50.7 oz"},
        {Fmt::water(i, 250), "8.5 oz"},         {Fmt::water(m, 999.5), "1000 mL"},
        {Fmt::water(m, 1000), "1 L"},
    });
    EXPECT_EQ(Units::cmToFeetInches(152.4), std::make_pair(5, 0.0));
    EXPECT_EQ(Units::cmToFeetInches(166), std::make_pair(5, 5.5));
    // 65 in × 2.54 is 165.1, so 165 cm shown as 5 ft 5 in does not convert back to exactly 165.
    EXPECT_DOUBLE_EQ(Units::feetInchesToCm(5, 5), 165.1);
}

TEST(Fmt, EveryDoubleHasADefinedText)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {nan, inf, -inf}) {
        EXPECT_EQ(Fmt::d1(x), "—");
        EXPECT_EQ(Fmt::d2(x), "—");
        EXPECT_EQ(Fmt::g(x), "—");
        EXPECT_EQ(Fmt::thousands(x), "—");
        EXPECT_EQ(Fmt::minutes(x), "—");
        EXPECT_EQ(Fmt::height(UnitSystem::imperial, x), "—");
        EXPECT_EQ(Fmt::water(UnitSystem::metric, x), "—");
        EXPECT_EQ(Fmt::weightDelta(UnitSystem::metric, x), "—");
    }
    // Far beyond any integer type: still digits, no overflow.
    EXPECT_EQ(Fmt::g(1e20), "100000000000000000000");
    EXPECT_EQ(Fmt::thousands(-1e12), "−1,000,000,000,000");
    EXPECT_EQ(Fmt::minutes(6e10), "1000000000 h");
    EXPECT_EQ(Fmt::d1(1e308), QString::number(1e308, 'f', 0));
    // Only the presence of some text is required at this size, not its digits.
    EXPECT_FALSE(Fmt::height(UnitSystem::imperial, 1e300).isEmpty());
}

TEST(TimeOfDay, TwelveHourClock)
{
    // Hours 0 and 12 both read as 12 and differ only in AM or PM; minutes keep two digits.
    expectAll({
        {formatTimeOfDay(0, 5), "12:05 AM"},
        {formatTimeOfDay(12, 0), "12:00 PM"},
        {formatTimeOfDay(13, 30), "1:30 PM"},
        {formatTimeOfDay(23, 0), "11:00 PM"},
        {formatTimeOfDay(12, 5), "12:05 PM"},
        {formatTimeOfDay(0, 0), "12:00 AM"},
    });
}

TEST(UnitSystemNames, StoredAndTextForms)
{
    EXPECT_EQ(enumName(UnitSystem::imperial), "imperial");
    EXPECT_EQ(enumText(UnitSystem::metric), "UnitSystem.metric");
    // Stored names match by exact case, and an unknown one gives an empty optional.
    EXPECT_EQ(enumFromName<UnitSystem>(u"Imperial"), std::nullopt);
}
