// The first-run setup's personal step: the age it turns into a birth date, and the name and
// units it stores.
#include "onboarding_fixture.h"

#include "ui/common/control/chip_choice.h"
#include "ui/common/control/height_field.h"
#include "ui/common/control/weight_field.h"
#include "ui/onboarding/personal_step.h"

#include <QDate>
#include <QDateTime>
#include <QTest>

namespace {

using PersonalStepTest = OnboardingTest;

TEST_F(PersonalStepTest, TheAgeBecomesABirthDateOnLeavingThePersonalStep)
{
    struct Case {
        QDate today;
        const char* age;
        const char* birthDate;
    };
    // The birth date is today less the age in whole years. On 29 February 2028, 41 years lead to a
    // day 1987 lacks, so it moves on to 1 March, while 40 years lead to 1988, a leap year, and
    // keep the day.
    const Case cases[] = {
        {QDate(2028, 2, 29), "41", "1987-03-01"}, // 1987 has no 29 February
        {QDate(2028, 2, 29), "40", "1988-02-29"},   {QDate(2026, 6, 15), "40", "1986-06-15"},
        {QDate(2026, 6, 15), "40.5", "1985-06-15"}, // halves away from zero
        {QDate(2026, 6, 15), "40.4", "1986-06-15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        // The clock is set before the flow opens, so the whole run sees the case's date.
        clockTime = QDateTime(c.today, QTime(8, 0));
        openFlow();
        advanceTo(1);
        retype(page<PersonalStep>()->ageField(), QString::fromLatin1(c.age));
        pressNext();
        EXPECT_EQ(flow->draft().profile.birthDate, QString::fromLatin1(c.birthDate));
        EXPECT_EQ(flow->draft().age, QString::fromLatin1(c.age)) << "the text stays as typed";
    }

    // Back recomputes nothing: only Next on step 1 takes the age again.
    clockTime = QDateTime(QDate(2026, 6, 15), QTime(8, 0));
    openFlow();
    // Leaving step 1 with the default 40 years sets 1986-06-15. The 30 typed afterwards would give
    // 1996, but both moves from there are Back.
    advanceTo(2);
    pressBack();
    retype(page<PersonalStep>()->ageField(), QStringLiteral("30"));
    pressBack();
    EXPECT_EQ(flow->draft().profile.birthDate, QStringLiteral("1986-06-15"));
}

TEST_F(PersonalStepTest, TheNameIsStoredTrimmedAndTheUnitsRewriteTheFields)
{
    openFlow();
    advanceTo(1);
    PersonalStep* personal = page<PersonalStep>();
    retype(personal->nameField(), QStringLiteral("  mary ann  "));
    QTest::mouseClick(personal->unitsChoice()->chip(1), Qt::LeftButton);
    // 165 cm is 64.96 inches, shown as 65, or 5 feet 5; 80 kg is 176.37 pounds, shown as 176.4.
    // Reading the rounded 65 inches back would give 165.1 cm, which is why the stored height must
    // not follow the display.
    EXPECT_EQ(personal->heightField()->feetField()->text(), QStringLiteral("5"));
    EXPECT_EQ(personal->heightField()->inchesField()->text(), QStringLiteral("5"));
    EXPECT_EQ(personal->weightField()->numField()->text(), QStringLiteral("176.4"));
    EXPECT_EQ(flow->draft().profile.heightCm, 165) << "stored values stay until a field is edited";
    EXPECT_EQ(flow->draft().profile.startWeightKg, 80);
    EXPECT_EQ(flow->draft().profile.units, UnitSystem::imperial);
    pressNext();
    EXPECT_EQ(flow->draft().profile.firstName, QStringLiteral("mary ann")) << "kept as typed, not capitalised";
}

} // namespace
