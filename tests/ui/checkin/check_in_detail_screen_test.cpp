// One stored check-in in full, for every decision and in both unit systems.
#include "stored_check_ins_fixture.h"

#include "ui/checkin/check_in_detail_screen.h"

namespace {

using CheckInDetailTest = StoredCheckInsTest;

// Opens the page once per case and compares its labels as an ordered list, so a row too many, one
// missing or two swapped all fail. The values are read only after the loop, from the last page
// opened.
TEST_F(CheckInDetailTest, DetailShowsOnlyTheValuesRecorded)
{
    const QList<CheckIn> all = everyDecision();
    struct Case {
        int index;
        UnitSystem units;
        QStringList labels;
        const char* decision;
        bool suggested;
        bool reasons;
    };
    // These four rows are expected of every record; the longer list adds the optional values among
    // them without changing their order.
    const QStringList bare{"Weight", "Activity level", "Goal", "Your decision"};
    const QStringList full{"Weight",         "Waist",      "Body fat",      "BMI",
                           "Activity level", "Exercise",   "Average steps", "Goal",
                           "Plan followed",  "Body style", "Weight trend",  "Estimated maintenance",
                           "Your decision"};
    // The index selects a record of everyDecision(), so the rows depend on the order of that list.
    // Index 4 comes twice to cover both unit systems, and the imperial one stays last for the
    // checks below.
    const Case cases[] = {
        {0, UnitSystem::metric, bare, "Starting targets set during setup", false, false},
        {1, UnitSystem::metric, bare, "Accepted the suggestion", false, false},
        {2, UnitSystem::metric, bare, "Kept the previous targets", true, false},
        {3, UnitSystem::metric, bare, "No change was needed", false, false},
        {4, UnitSystem::metric, full, "Customized the suggestion", true, true},
        {4, UnitSystem::imperial, full, "Customized the suggestion", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        setUnits(c.units);
        push(new CheckInDetailScreen(all[c.index]));
        EXPECT_EQ(detailLabels(), c.labels);
        EXPECT_EQ(detailRow(QStringLiteral("Your decision")), QString::fromLatin1(c.decision));
        // The conversion to bool reduces the lookup to whether the line exists, so one comparison
        // covers the cases that must show it and those that must not.
        EXPECT_EQ(bool(find(QStringLiteral("checkInSuggested"))), c.suggested);
        EXPECT_EQ(bool(find(QStringLiteral("checkInDetailReason"))), c.reasons);
        if (c.suggested) {
            EXPECT_EQ(text(QStringLiteral("checkInSuggested")),
                      QStringLiteral("Suggested at the time: 2,000 kcal · protein 140 g · fat 70 g · net carbs 90 g"));
        }
    }
    // The full record's values, in lb and in.
    EXPECT_EQ(detailRow(QStringLiteral("Weight")), Fmt::weight(UnitSystem::imperial, 81.4));
    // Computed with the formatter the program uses: a page left in centimetres fails, while the
    // formatter's own wording is not tested here.
    EXPECT_EQ(detailRow(QStringLiteral("Waist")), Fmt::length(UnitSystem::imperial, 90));
    EXPECT_EQ(detailRow(QStringLiteral("Body fat")), QStringLiteral("24.5%"));
    EXPECT_EQ(detailRow(QStringLiteral("BMI")), QStringLiteral("26.6"));
    EXPECT_EQ(detailRow(QStringLiteral("Exercise")), QStringLiteral("3 days per week"));
    EXPECT_EQ(detailRow(QStringLiteral("Average steps")), QStringLiteral("8,250"));
    EXPECT_EQ(detailRow(QStringLiteral("Goal")),
              QStringLiteral("Lose Weight · ") + Fmt::weight(UnitSystem::imperial, 70));
    // The formatter gives only the signed change; the page has to add the "/week".
    EXPECT_EQ(detailRow(QStringLiteral("Weight trend")),
              Fmt::weightDelta(UnitSystem::imperial, -0.42) + QStringLiteral("/week"));
    EXPECT_EQ(detailRow(QStringLiteral("Estimated maintenance")), QStringLiteral("2,512 kcal"));
    // All lines under this name are gathered in order, so an extra or a lost explanation fails
    // too.
    QStringList lines;
    for (const QLabel* l : findAll<QLabel>(QStringLiteral("checkInDetailReason")))
        lines.append(l->text());
    EXPECT_EQ(lines, (QStringList{"• Your current weight is lower.", "• The change is limited."}));
}

} // namespace
