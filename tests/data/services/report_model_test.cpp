// What the summary report, the recipe card and the recipe share text say.
#include "report_fixture.h"

#include "data/services/report_model.h"

#include <stdexcept>

namespace {

// tableAfter() compares the whole heading, and the number of logged days is part of it. This text
// therefore finds the nutrition table only while no food is logged in the week.
const QString weeklyHeadingEmpty = QStringLiteral("Average daily nutrition (0 of 7 days logged)");

} // namespace

TEST_F(ReportTest, PeriodLineNamesTheReportAndItsDays)
{
    struct Case {
        int days;
        const char* line;
    };
    // The period ends on 9 March and begins days - 1 earlier: 7 days start on 3 March, 8 days on 2
    // March, and a single day starts and ends on the 9th. The title depends on the length, and the
    // cases 7 and 8 sit on either side of the switch from weekly to monthly.
    for (const Case& c : {Case{7, "Weekly Nutrition Report \u2014 Mar 3, 2025 to Mar 9, 2025"},
                          Case{30, "Monthly Progress Report \u2014 Feb 8, 2025 to Mar 9, 2025"},
                          Case{8, "Monthly Progress Report \u2014 Mar 2, 2025 to Mar 9, 2025"},
                          Case{1, "Weekly Nutrition Report \u2014 Mar 9, 2025 to Mar 9, 2025"}}) {
        const DocContent doc = ReportModel::summary(*state, c.days);
        // Fatal, because the lines below index the first two blocks.
        ASSERT_GE(doc.blocks.size(), 2) << c.days;
        EXPECT_EQ(doc.blocks[0].text, QStringLiteral("Tandelo"));
        EXPECT_EQ(doc.blocks[0].style, (DocTextStyle{.size = 22, .bold = true, .tone = DocTone::brand}));
        EXPECT_EQ(doc.blocks[1].text, QString::fromUtf8(c.line)) << c.days;
    }
}

TEST_F(ReportTest, ReportOfNoDaysIsRefused)
{
    // Counting days - 1 back, a period of 0 days would begin on 10 March, after its own end. The
    // report throws and does not return an empty document.
    EXPECT_THROW(ReportModel::summary(*state, 0), std::invalid_argument);
}

TEST_F(ReportTest, PreparedForOnlyWithAFirstName)
{
    // Without a first name the line is left out altogether, not printed with a blank. With one it
    // stands directly below the period line, as block 2.
    EXPECT_FALSE(startsWithAny(ReportModel::summary(*state, 7), QStringLiteral("Prepared for")));
    state->profile.firstName = QStringLiteral("Ana");
    const DocContent doc = ReportModel::summary(*state, 7);
    ASSERT_GE(doc.blocks.size(), 3);
    EXPECT_EQ(doc.blocks[2].text, QStringLiteral("Prepared for Ana"));
}

TEST_F(ReportTest, WeightTableInTheProfilesUnits)
{
    state->profile.startWeightKg = 90;
    state->profile.currentWeightKg = 84.5;
    state->profile.goalWeightKg = 75;
    auto rows = tableAfter(ReportModel::summary(*state, 7), QStringLiteral("Weight"));
    ASSERT_TRUE(rows);
    // The change is current minus start, 84.5 - 90 = -5.5, written with the minus sign U+2212 and
    // not with a hyphen; a comparison with "-5.5 kg" would fail.
    EXPECT_EQ(*rows, (QList<QStringList>{{"Starting", "Current", "Goal", "Change since start"},
                                         {"90 kg", "84.5 kg", "75 kg", "\u22125.5 kg"}}));

    state->profile.units = UnitSystem::imperial;
    rows = tableAfter(ReportModel::summary(*state, 7), QStringLiteral("Weight"));
    ASSERT_TRUE(rows);
    // The profile still holds kilograms; only the display changes. With 2.2046 lb to the kilogram,
    // 90 kg gives 198.4 lb and the change of 5.5 kg gives 12.1 lb.
    EXPECT_EQ(rows->at(1), (QStringList{"198.4 lb", "186.3 lb", "165.3 lb", "\u221212.1 lb"}));
}

TEST_F(ReportTest, PeriodWeightsNeedTwoWeighingsInThePeriod)
{
    weigh(on(-7), 82); // the day before the weekly period
    // 3 March, the first day of the period, is inside it. With the weighing of 2 March left out,
    // only one remains, too few for a line from one weight to another.
    weigh(on(-6), 81.2);
    EXPECT_FALSE(startsWithAny(ReportModel::summary(*state, 7), QStringLiteral("In this period:")));

    // Lies between the first and the last weighing, so 80.9 kg must not show up in the line.
    weigh(on(-2), 80.9);
    weigh(on(0), 80.4);
    // Kept in a variable because findBlock() returns a pointer into the document, and the style is
    // read through it further down. Passing a temporary is fine only where the pointer is tested
    // for null in the same expression.
    const DocContent doc = ReportModel::summary(*state, 7);
    const DocBlock* line = findBlock(doc, QStringLiteral("In this period: 81.2 kg on Mar 3 to 80.4 kg on Mar 9."));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->style, (DocTextStyle{.size = 10, .spaceAbove = 4}));

    // The monthly period starts earlier and so takes the earlier weighing as its first.
    EXPECT_TRUE(findBlock(ReportModel::summary(*state, 30),
                          QStringLiteral("In this period: 82 kg on Mar 2 to 80.4 kg on Mar 9.")));
}

TEST_F(ReportTest, EmptyPeriodKeepsEveryBlockWithZeros)
{
    // Targets are set so that the third column has figures of its own to show beside averages of
    // zero.
    state->setTargets(Targets{.kcal = 1800, .protein = 120, .fat = 100, .carbs = 60, .fibre = 25, .netCarbs = 35});
    const DocContent doc = ReportModel::summary(*state, 7);
    auto nutrition = tableAfter(doc, weeklyHeadingEmpty);
    ASSERT_TRUE(nutrition);
    EXPECT_EQ(*nutrition, (QList<QStringList>{{"Nutrient", "Average", "Target"},
                                              {"Calories", "0 kcal", "1,800 kcal"},
                                              {"Protein", "0 g", "120 g"},
                                              {"Fat", "0 g", "100 g"},
                                              {"Total carbohydrates", "0 g", "60 g"},
                                              {"Fibre", "0 g", "25 g"},
                                              {"Net carbohydrates", "0 g", "35 g"}}));
    auto activity = tableAfter(doc, QStringLiteral("Activity and hydration"));
    ASSERT_TRUE(activity);
    // Workouts, minutes and energy read as zero when nothing was done, but water reads "Not
    // logged" and not "0 L".
    EXPECT_EQ(activity->at(1), (QStringList{"0", "0 min", "0 kcal", "Not logged"}));
    EXPECT_FALSE(findBlock(doc, QStringLiteral("Progress check-ins")));
    EXPECT_EQ(doc.blocks.last().text, QStringLiteral("Calorie requirements and exercise energy are estimates. "
                                                     "Averages use only days with at least one logged item."));
    EXPECT_EQ(doc.blocks.last().style, (DocTextStyle{.size = 9, .tone = DocTone::grey}));
    // The closing note is the last block, and a gap of 16 has to stand directly before it.
    EXPECT_EQ(doc.blocks[doc.blocks.size() - 2], DocBlock::gap(16));
    // The trailing space is part of the prefix: the page number is printed right after it.
    EXPECT_EQ(doc.footerPrefix, QStringLiteral("Tandelo \u2014 values are estimates, not medical advice. "));
}

TEST_F(ReportTest, AveragesOverLoggedDaysOfThePeriodOnly)
{
    state->profile.sugarAlcohol = SugarAlcoholPolicy::erythritolOnly;
    // 2 March, one day before the week. Its 5,000 kcal would raise the average well above 1,800 if
    // it were counted.
    logFood(on(-7), {.kcal = 5000}); // outside the week
    logFood(on(-3),
            {.kcal = 1500, .protein = 100, .fat = 80, .carbs = 50, .fibre = 20, .sugarAlcohols = 6, .erythritol = 4});
    logFood(on(0), {.kcal = 2100, .protein = 120, .fat = 90, .carbs = 30, .fibre = 10});
    // The two drinks of 9 March add up to 2,000 ml and 8 March has 1,000 ml, so the average over
    // the two days with water is 1.5 L.
    drink(on(0), 1500);
    drink(on(0), 500);
    drink(on(-1), 1000);
    // Activity is a total, not an average: 45 + 50 minutes make 1 h 35 min, and 180.4 + 1,200 kcal
    // are shown as 1,380.
    train(on(-1), QStringLiteral("Walking"), 45, 180.4);
    train(on(0), QStringLiteral("Cycling"), 50, 1200);

    const DocContent doc = ReportModel::summary(*state, 7);
    // Only 6 and 9 March have food. Water and a workout on 8 March do not make it a logged day, so
    // the averages divide by 2: (1,500 + 2,100) / 2 = 1,800 kcal.
    auto nutrition = tableAfter(doc, QStringLiteral("Average daily nutrition (2 of 7 days logged)"));
    ASSERT_TRUE(nutrition);
    QStringList averages;
    // Leaves out the header row and takes the second column, the averages.
    for (const QStringList& row : nutrition->mid(1))
        averages << row.value(1);
    // Net carbs: (50 - 20 - 4 + 30 - 10) / 2 under the erythritol-only policy.
    EXPECT_EQ(averages, (QStringList{"1,800 kcal", "110 g", "85 g", "40 g", "15 g", "23 g"}));

    auto activity = tableAfter(doc, QStringLiteral("Activity and hydration"));
    ASSERT_TRUE(activity);
    EXPECT_EQ(activity->at(1), (QStringList{"2", "1 h 35 min", "1,380 kcal", "1.5 L"}));

    state->profile.units = UnitSystem::imperial;
    activity = tableAfter(ReportModel::summary(*state, 7), QStringLiteral("Activity and hydration"));
    ASSERT_TRUE(activity);
    // The same 1,500 ml at about 29.57 ml to the US fluid ounce.
    EXPECT_EQ(activity->at(1).value(3), QStringLiteral("50.7 oz"));
}

TEST_F(ReportTest, CheckInTableShowsTheNewestTwelveOfAllTime)
{
    // Check-in i falls 14 - i weeks before 9 March, with 90 - i kg, 2000 - 10 * i kcal and the
    // decision at i % 3. Number 14 is stored before number 13, so the table has to sort by date
    // and cannot just reverse the stored order.
    const auto decisions = std::array{CheckInDecision::initial, CheckInDecision::accepted, CheckInDecision::kept};
    // Weekly from long before the period; the newest two arrive out of order.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 13})
        checkIn(on(7 * (i - 14)), 90 - i, decisions[i % 3], 2000 - 10 * i);
    state->profile.units = UnitSystem::imperial;

    auto rows = tableAfter(ReportModel::summary(*state, 7), QStringLiteral("Progress check-ins"));
    ASSERT_TRUE(rows);
    // A header and twelve check-ins. Fifteen are stored, so the three oldest, 0 to 2, are dropped.
    ASSERT_EQ(rows->size(), 13);
    EXPECT_EQ(rows->at(0), (QStringList{"Date", "Weight", "Outcome", "Calories"}));
    // Number 14: 90 - 14 = 76 kg, or 167.6 lb, and 2000 - 140 = 1,860 kcal. 14 % 3 is 2, the
    // decision kept, which reads "Targets Maintained".
    EXPECT_EQ(rows->at(1), (QStringList{"Mar 9, 2025", "167.6 lb", "Targets Maintained", "1,860 kcal"}));
    EXPECT_EQ(rows->at(2), (QStringList{"Mar 2, 2025", "169.8 lb", "Targets Recalculated", "1,870 kcal"}));
    // Number 3, eleven weeks before 9 March.
    EXPECT_EQ(rows->at(12).value(0), QStringLiteral("Dec 22, 2024")); // the fourth stored
}

TEST_F(ReportTest, RecipeCardServingsLine)
{
    Recipe plain = stew();
    plain.prep.reset();
    plain.cook.reset();
    plain.total.reset();
    struct Case {
        Recipe recipe;
        double servings;
        const char* line;
    };
    // Exactly 1 takes the singular, 2.5 the plural. The times that are set follow in the order
    // prep, cook, total; those that are not set leave no separator behind.
    for (const Case& c : {Case{plain, 1, "1 serving"}, Case{plain, 2.5, "2.5 servings"},
                          Case{stew(), 4, "4 servings \u00B7 Prep 15 min \u00B7 Cook 1 h \u00B7 Total 1 h 15 min"}}) {
        const DocContent doc = ReportModel::recipeCard(c.recipe, SugarAlcoholPolicy::none, c.servings);
        ASSERT_GE(doc.blocks.size(), 3);
        EXPECT_EQ(doc.blocks[0].text, c.recipe.name);
        EXPECT_EQ(doc.blocks[0].style.size, 20);
        EXPECT_EQ(doc.blocks[1], DocBlock::gap(4));
        EXPECT_EQ(doc.blocks[2].text, QString::fromUtf8(c.line)) << c.servings;
        EXPECT_EQ(doc.blocks[2].style.size, 11);
    }
}

TEST_F(ReportTest, RecipeCardScalesLinesButNotPerServingNutrients)
{
    // Two servings of a recipe stored for four, so the amounts in the ingredient lines are halved.
    const DocContent doc = ReportModel::recipeCard(stew(), SugarAlcoholPolicy::erythritolOnly, 2);
    EXPECT_TRUE(doc.footerPrefix.isEmpty());

    QStringList bullets;
    for (const DocBlock& block : doc.blocks)
        if (block.kind == DocBlock::Kind::bullet)
            bullets << block.text;
    // The unit follows the amount, "2 cups" becoming "1 cup", and a line without a number stays as
    // it is. The heading among the ingredients is no bullet and is looked up separately below.
    EXPECT_EQ(bullets, (QStringList{"1 cup cooked barley", "\u00BD (7 oz) can beans", "salt to taste"}));
    const DocBlock* heading = findBlock(doc, QStringLiteral("For the topping"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->kind, DocBlock::Kind::text);
    EXPECT_EQ(heading->style, (DocTextStyle{.size = 12, .bold = true, .spaceAbove = 6, .spaceBelow = 2}));
    EXPECT_TRUE(findBlock(doc, QStringLiteral("1. Simmer everything.")));
    EXPECT_TRUE(findBlock(doc, QStringLiteral("2. Serve hot.")));

    auto nutrition = tableAfter(doc, QStringLiteral("Nutrition per serving (calculated)"));
    ASSERT_TRUE(nutrition);
    // The values are already per serving and stay the same whatever the number of servings: 21.4 g
    // is shown as 21 and 9.6 g as 10. Net carbs under the erythritol-only policy are 30 - 8 - 2 =
    // 20 g.
    EXPECT_EQ(*nutrition, (QList<QStringList>{{"Calories", "Protein", "Fat", "Total carbs", "Fibre", "Net carbs"},
                                              {"1,234 kcal", "21 g", "10 g", "30 g", "8 g", "20 g"}}));
    const DocBlock* source = findBlock(doc, QStringLiteral("Source: https://example.org/stew?a=1&b=2"));
    ASSERT_TRUE(source);
    // The source line has to close the card.
    EXPECT_EQ(doc.blocks.last().text, source->text);
    EXPECT_EQ(source->style, (DocTextStyle{.size = 9, .tone = DocTone::grey, .spaceAbove = 10}));
}

TEST_F(ReportTest, RecipeStoredWithoutServingsScalesAsAWhole)
{
    Recipe r = stew();
    // A stored 0 cannot serve as a divisor. The recipe then counts as one whole, so asking for 2
    // doubles the 2 cups to 4; with the usual four servings the line would read 1 cup.
    r.servings = 0;
    const DocContent doc = ReportModel::recipeCard(r, SugarAlcoholPolicy::none, 2);
    EXPECT_TRUE(findBlock(doc, QStringLiteral("4 cups cooked barley")));
}

TEST_F(ReportTest, RecipeUserEnteredWithoutLinkHasNoSourceLine)
{
    // With neither a link nor another source to name, both the card and the shared text drop the
    // line. The origin still shows in the nutrition heading, in brackets.
    Recipe r = stew();
    r.url.reset();
    r.source = DataSource::userEntered;
    const DocContent doc = ReportModel::recipeCard(r, SugarAlcoholPolicy::none, 4);
    EXPECT_TRUE(findBlock(doc, QStringLiteral("Nutrition per serving (user entered)")));
    EXPECT_FALSE(startsWithAny(doc, QStringLiteral("Source:")));
    EXPECT_FALSE(ReportModel::recipeText(r, SugarAlcoholPolicy::none, 4).contains(QStringLiteral("Source:")));
}

TEST_F(ReportTest, RecipeShareTextLineByLine)
{
    // Of the three times only the total appears here, and the ingredient heading gains a colon and
    // an empty line above it. Net carbs take off the erythritol in full and the other sugar
    // alcohols by half: 30 - 8 - 2 - (4 - 2) / 2 = 19 g.
    EXPECT_EQ(ReportModel::recipeText(stew(), SugarAlcoholPolicy::erythritolPlusHalf, 2),
              QStringLiteral("Bean & Barley Stew\n"
                             "Serves 2 \u00B7 1 h 15 min\n"
                             "\n"
                             "INGREDIENTS\n"
                             "\u2022 1 cup cooked barley\n"
                             "\n"
                             "For the topping:\n"
                             "\u2022 \u00BD (7 oz) can beans\n"
                             "\u2022 salt to taste\n"
                             "\n"
                             "DIRECTIONS\n"
                             "1. Simmer everything.\n"
                             "2. Serve hot.\n"
                             "\n"
                             "Per serving: 1,234 kcal \u00B7 protein 21 g \u00B7 fat 10 g \u00B7 net carbs 19 g\n"
                             "Source: https://example.org/stew?a=1&b=2\n"
                             "Shared from Tandelo\n"));

    Recipe quick = stew();
    // Prep and cook are still set, but without a total the line shows no time at all; they are not
    // added up in its place.
    quick.total.reset();
    quick.url.reset();
    const QString text = ReportModel::recipeText(quick, SugarAlcoholPolicy::none, 1.25);
    // 1.25 servings are shown with one decimal, rounded up to 1.3.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Bean & Barley Stew\nServes 1.3\n\nINGREDIENTS\n")))
        << text.toStdString();
    // With the policy none no sugar alcohol is taken off: 30 - 8 = 22 g. The closing line follows
    // directly, as there is no link.
    EXPECT_TRUE(text.endsWith(QStringLiteral("net carbs 22 g\nShared from Tandelo\n"))) << text.toStdString();
}
