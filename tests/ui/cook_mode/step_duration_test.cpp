/*
 * Checks how time spans are read out of a recipe step's text and how durations are written back as
 * text. A table of phrases drives the search for the first span, where no usable span gives
 * `nullopt`, not zero. Separate tests cover the list of distinct spans in a step, and the clock
 * and short forms. The functions are called directly, with no window or shared state, so the cases
 * can run in any order.
 */
#include "ui/cook_mode/step_duration.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct SpanCase {
    const char* text;
    std::optional<StepSeconds> expected;
};

class StepDurationTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(StepDurationTest, ReadsTheFirstTimeSpan)
{
    // The text goes through UTF-8 because the table holds characters such as ½ and the en dash; it
    // is also printed on failure to tell which row broke.
    EXPECT_EQ(stepDuration(QString::fromUtf8(GetParam().text)), GetParam().expected) << GetParam().text;
}

// A range counts as its upper end, so 25-30 mins is 30 minutes. Fractions are cut to whole
// seconds: 2¼ min is 135 s, but 10½ seconds is 10 s. A space before the fraction, or letters
// running on after the unit, make the phrase no span.
INSTANTIATE_TEST_SUITE_P(Spans, StepDurationTest,
                         ::testing::Values(SpanCase{"Simmer 20 minutes", 20min}, SpanCase{"Bake 25-30 mins", 30min},
                                           SpanCase{"Roast for 1½ hours", 90min},
                                           SpanCase{"Rest 5 to 10 minutes", 10min}, SpanCase{"Microwave 45 sec", 45s},
                                           SpanCase{"Slow cook 6–8 hrs", 8h}, SpanCase{"Cook 2 ½ hours", std::nullopt},
                                           SpanCase{"Boil 10½ seconds", 10s}, SpanCase{"Fry 2¼ min", 135s},
                                           SpanCase{"Steam 1¾ HOURS", 105min}, SpanCase{"Cook 0 minutes", 0s},
                                           SpanCase{"Stir well.", std::nullopt},
                                           SpanCase{"Wait 5 minutesly", std::nullopt}, SpanCase{"Chill 3hr", 3h},
                                           // Arabic-Indic digits are no number here.
                                           SpanCase{"Boil \u0665 minutes", std::nullopt},
                                           // Too large for a duration: no time span, never an overflow.
                                           SpanCase{"Wait 99999999999999999999 minutes", std::nullopt},
                                           SpanCase{"Wait 9223372036854775807 hours", std::nullopt},
                                           SpanCase{"Wait 9223372036854775807 hours, then 2 minutes", 2min}));

TEST(StepDurations, EveryDistinctSpanInOrder)
{
    EXPECT_EQ(stepDurations(QStringLiteral("Simmer for 20 minutes, then rest 5 minutes")),
              (QList<StepSeconds>{20min, 5min}));
    // Duplicates are found by length, not wording: "10 min" and "10 minutes" are one span, kept at
    // its first place.
    EXPECT_EQ(stepDurations(QStringLiteral("Bake 10 min, turn, bake 10 minutes, rest 1 hr")),
              (QList<StepSeconds>{10min, 1h}));
    EXPECT_TRUE(stepDurations(QStringLiteral("Serve.")).isEmpty());
}

TEST(StepDurationTexts, ClockAndShortForms)
{
    EXPECT_EQ(clockText(299s), QStringLiteral("04:59"));
    EXPECT_EQ(clockText(45s), QStringLiteral("00:45"));
    // Hours appear only once there is one: 3725 s is 1 h, 2 min and 5 s, while 299 s stays at two
    // fields.
    EXPECT_EQ(clockText(3725s), QStringLiteral("1:02:05"));
    EXPECT_EQ(clockText(36000s), QStringLiteral("10:00:00"));
    // A negative time, as of a countdown that has run past its end, shows as zero.
    EXPECT_EQ(clockText(-3s), QStringLiteral("00:00"));
    EXPECT_EQ(shortDurationText(90min), QStringLiteral("1 hr 30 min"));
    EXPECT_EQ(shortDurationText(2h), QStringLiteral("2 hr"));
    // From a minute up the seconds are dropped, not rounded, so 90 s reads as 1 min.
    EXPECT_EQ(shortDurationText(90s), QStringLiteral("1 min"));
    EXPECT_EQ(shortDurationText(45s), QStringLiteral("45 sec"));
    EXPECT_EQ(shortDurationText(15min), QStringLiteral("15 min"));
}

} // namespace
