/*
 * Checks how an exercise becomes a MET and then calories: a type is looked up by exact name, a
 * known distance and duration give a speed whose band sets the MET, and otherwise the type's row
 * for the intensity does. The band tables are repeated here with their edges, so a change to a
 * limit or a MET must be made in both places. Band edges are compared exactly, because one
 * rounding step in the speed can move an exercise into the next band.
 */
#include "domain/calc/exercise_calculator.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>

namespace {

constexpr double exerciseEps = 1e-9;
// NaN makes every ordered comparison false, so a check for "zero or less" lets it through; only a
// check that the value is positive turns it away.
constexpr double exerciseNotANumber = std::numeric_limits<double>::quiet_NaN();

// The very next double, so that a limit is tested with no gap in which a wrong comparison could
// hide.
double justAbove(double x)
{
    return std::nextafter(x, std::numeric_limits<double>::infinity());
}

} // namespace

TEST(ExerciseCalculator, TypesAreListedInFixedOrderEndingWithOther)
{
    QStringList names;
    QStringList distanceBased;
    for (const ExerciseType& t : ExerciseCalculator::types()) {
        names << t.name;
        if (t.distanceBased)
            distanceBased << t.name;
    }
    // The comparison is sensitive to order, and the next test relies on Other being last.
    EXPECT_EQ(names, (QStringList{"Walking", "Running", "Jogging", "Cycling", "Swimming", "Weight Training",
                                  "Circuit Training", "Yoga", "Pilates", "Hiking", "Rowing", "Elliptical",
                                  "Stair Climbing", "Sports", "Housework", "Yard Work", "Other"}));
    EXPECT_EQ(distanceBased, (QStringList{"Walking", "Running", "Jogging", "Cycling", "Swimming", "Hiking", "Rowing"}));
}

TEST(ExerciseCalculator, TypeForMatchesExactNameElseOther)
{
    const ExerciseType& other = ExerciseCalculator::types().last();
    ASSERT_EQ(other.name, "Other");

    // Addresses are compared, not contents: typeFor must hand back the listed entry itself, not an
    // equal copy.
    for (const ExerciseType& t : ExerciseCalculator::types()) {
        SCOPED_TRACE(t.name.toStdString());
        EXPECT_EQ(&ExerciseCalculator::typeFor(t.name), &t);
    }
    // Case, blanks and a user's own names all fall back to Other, which has no distance field.
    for (const char* name : {"walking", "WALKING", " Walking", "Walking ", "", "Salsa", "Weight training"}) {
        SCOPED_TRACE(name);
        const ExerciseType& t = ExerciseCalculator::typeFor(QString::fromUtf8(name));
        EXPECT_EQ(&t, &other);
        EXPECT_FALSE(t.distanceBased);
    }
}

TEST(ExerciseCalculator, TableMetByIntensity)
{
    struct Case {
        const char* type;
        Intensity intensity;
        double met;
    };
    // Salsa is not in the list, so its three rows are those of Other: 3.0, 4.5 and 7.0.
    const Case cases[] = {
        {"Walking", Intensity::light, 2.8},
        {"Walking", Intensity::moderate, 3.5},
        {"Walking", Intensity::vigorous, 5.0},
        {"Yoga", Intensity::moderate, 2.5},
        {"Stair Climbing", Intensity::vigorous, 8.8},
        {"Housework", Intensity::light, 2.3},
        {"Salsa", Intensity::light, 3.0},
        {"Salsa", Intensity::moderate, 4.5},
        {"Salsa", Intensity::vigorous, 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << enumName(c.intensity).toStdString());
        EXPECT_DOUBLE_EQ(ExerciseCalculator::metFor(QString::fromUtf8(c.type), c.intensity, std::nullopt, std::nullopt),
                         c.met);
    }
}

TEST(ExerciseCalculator, SpeedBandsAtTheirEdges)
{
    // Each band: its upper limit, its MET, and the MET just past the limit (the next band,
    // or the band itself for the last one).
    struct Edge {
        double upTo, met, metAbove;
    };
    // Upper limits belong to their band: walking at exactly 4.8 is 3.5 and the next double up is
    // 4.3. Each last value repeats the first of the following row, so a changed MET has to be
    // edited twice.
    const Edge walking[] = {{3.2, 2.8, 3.0}, {4.0, 3.0, 3.5}, {4.8, 3.5, 4.3},
                            {5.6, 4.3, 5.0}, {6.4, 5.0, 7.0}, {7.2, 7.0, 7.0}};
    const Edge running[] = {{6.4, 6.0, 8.3},    {8.0, 8.3, 9.8},    {9.7, 9.8, 11.0},  {11.3, 11.0, 11.8},
                            {12.9, 11.8, 12.8}, {14.5, 12.8, 14.5}, {16.1, 14.5, 14.5}};
    const Edge cycling[] = {{16.0, 4.0, 6.8},   {19.3, 6.8, 8.0},   {22.5, 8.0, 10.0},
                            {25.7, 10.0, 12.0}, {30.6, 12.0, 15.8}, {32.2, 15.8, 15.8}};
    struct Family {
        QStringList types;
        // Only a view, since the tables differ in length; the arrays above have to outlive it.
        std::span<const Edge> edges;
    };
    const Family families[] = {
        {{"Walking", "Hiking"}, walking},
        {{"Running", "Jogging"}, running},
        {{"Cycling"}, cycling},
    };
    for (const Family& f : families) {
        for (const QString& type : f.types) {
            // The lowest band reaches down to any positive speed; the last goes on for ever.
            EXPECT_EQ(ExerciseCalculator::metFromSpeed(type, 0.1), f.edges.front().met) << type.toStdString();
            EXPECT_EQ(ExerciseCalculator::metFromSpeed(type, 1000), f.edges.back().met) << type.toStdString();
            for (const Edge& e : f.edges) {
                SCOPED_TRACE(testing::Message() << type.toStdString() << " at " << e.upTo);
                EXPECT_EQ(ExerciseCalculator::metFromSpeed(type, e.upTo), e.met);
                EXPECT_EQ(ExerciseCalculator::metFromSpeed(type, justAbove(e.upTo)), e.metAbove);
            }
        }
    }
}

TEST(ExerciseCalculator, NoSpeedMetWithoutBandsOrPositiveSpeed)
{
    // Swimming and Rowing are distance-based yet have no bands, so a distance field does not
    // promise a MET from speed. The speed of 5 would be valid for Walking, which leaves the name
    // as the only reason for no result.
    for (const char* type : {"Swimming", "Rowing", "Yoga", "Other", "walking", "Salsa", ""}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(ExerciseCalculator::metFromSpeed(QString::fromUtf8(type), 5), std::nullopt);
    }
    for (double kmh : {0.0, -0.0, -5.0, exerciseNotANumber}) {
        SCOPED_TRACE(kmh);
        EXPECT_EQ(ExerciseCalculator::metFromSpeed("Walking", kmh), std::nullopt);
    }
}

TEST(ExerciseCalculator, MetForUsesPaceWhenKnownElseTable)
{
    struct Case {
        const char* type;
        Intensity intensity;
        std::optional<double> km, minutes;
        double met;
    };
    const auto moderate = Intensity::moderate;
    // 5 km in 60 min is 5 km/h, above 4.8 and within 5.6, so the MET is 4.3 where the moderate row
    // says 3.5. A pace can also lower the MET: vigorous hiking at 3 km/h falls in the lowest band,
    // 2.8. When either figure is unusable the intensity counts again, as in Walking, vigorous,
    // without a distance: 5.0.
    const Case cases[] = {
        {"Walking", moderate, 5, 60, 4.3},
        {"Walking", moderate, 4.8, 60, 3.5}, // on the limit
        {"Walking", moderate, 8, 60, 7.0},   // above every limit
        {"Walking", moderate, 2.5, 30, 4.3}, // 5 km/h over half an hour
        {"Hiking", Intensity::vigorous, 3, 60, 2.8},
        {"Running", moderate, 10, 60, 11.0},
        {"Running", moderate, 20, 60, 14.5},
        {"Jogging", Intensity::light, 10, 60, 11.0},
        {"Cycling", moderate, 15, 60, 4.0},
        {"Cycling", moderate, 40, 60, 15.8},
        // The pace overrides intensity whatever it is.
        {"Walking", Intensity::light, 5, 60, 4.3},
        {"Walking", Intensity::vigorous, 5, 60, 4.3},
        // Distance-based but without bands: the table.
        {"Swimming", moderate, 2, 60, 5.8},
        {"Rowing", Intensity::vigorous, 10, 60, 8.5},
        // Missing or non-positive distance or duration: the table.
        {"Walking", moderate, 5, std::nullopt, 3.5},
        {"Walking", moderate, 5, 0, 3.5},
        {"Walking", moderate, 5, -10, 3.5},
        {"Walking", Intensity::vigorous, std::nullopt, 60, 5.0},
        {"Walking", moderate, 0, 60, 3.5},
        {"Running", Intensity::light, -3, 30, 8.3},
        {"Cycling", moderate, exerciseNotANumber, 60, 6.8},
        // Not a built-in name: no bands, Other's row.
        {"walking", moderate, 5, 60, 4.5},
        {"Salsa", Intensity::vigorous, 5, 60, 7.0},
    };
    for (const Case& c : cases) {
        // −99 stands for a missing value in the failure message; no row uses it as a real one.
        SCOPED_TRACE(testing::Message() << c.type << " " << enumName(c.intensity).toStdString() << " "
                                        << c.km.value_or(-99) << " km " << c.minutes.value_or(-99) << " min");
        EXPECT_DOUBLE_EQ(ExerciseCalculator::metFor(QString::fromUtf8(c.type), c.intensity, c.km, c.minutes), c.met);
    }
}

TEST(ExerciseCalculator, MetFromPaceTellsWhetherThePaceDecided)
{
    EXPECT_EQ(ExerciseCalculator::metFromPace("Walking", 5, 60), 4.3);
    // metFor answers 5.8 for this same swim, taken from the table; the empty result here is what
    // tells a caller that the pace had no say.
    EXPECT_EQ(ExerciseCalculator::metFromPace("Swimming", 2, 60), std::nullopt);
    EXPECT_EQ(ExerciseCalculator::metFromPace("Walking", std::nullopt, 60), std::nullopt);
    EXPECT_EQ(ExerciseCalculator::metFromPace("Walking", 5, 0), std::nullopt);
}

TEST(ExerciseCalculator, SpeedIsDistanceOverHoursAsWritten)
{
    // A nominal 4.8 km/h sits on a band edge, so the exact floating expression decides the band:
    // 1.04 km in 13 min comes out at exactly 4.8, 1.6 km in 20 min a hair above it.
    EXPECT_EQ(ExerciseCalculator::speedKmh(1.04, 13), 4.8);
    EXPECT_EQ(ExerciseCalculator::metFor("Walking", Intensity::moderate, 1.04, 13), 3.5);

    const double hair = ExerciseCalculator::speedKmh(1.6, 20);
    // The order of operations matters: 1.6 × 60 / 20 would come out at exactly 4.8 and give 3.5,
    // while dividing by the hours lands just above the edge and gives 4.3. Rearranging the
    // expression would change the calories of such entries.
    EXPECT_EQ(hair, 1.6 / (20.0 / 60));
    EXPECT_GT(hair, 4.8);
    EXPECT_EQ(ExerciseCalculator::metFor("Walking", Intensity::moderate, 1.6, 20), 4.3);
}

TEST(ExerciseCalculator, KcalIsMetTimesWeightTimesHours)
{
    // 3.5 × 80 kg × 0.5 h = 140; the duration is passed in minutes.
    const double walking30 = ExerciseCalculator::kcal(ExerciseCalculator::typeFor("Walking").metModerate, 80, 30);
    EXPECT_NEAR(walking30, 140, exerciseEps);
    // Here the MET comes from the pace, 5 km/h giving 4.3, and 4.3 × 80 × 1 h = 344; the moderate
    // row would have given 280.
    const double walkingPace =
        ExerciseCalculator::kcal(ExerciseCalculator::metFor("Walking", Intensity::moderate, 5, 60), 80, 60);
    EXPECT_NEAR(walkingPace, 344, exerciseEps);
    EXPECT_DOUBLE_EQ(ExerciseCalculator::kcal(4.5, 70, 0), 0);
}
