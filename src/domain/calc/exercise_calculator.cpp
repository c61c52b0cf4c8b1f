/*
 * Finds the MET value of an exercise and turns it into energy. metFor first tries the pace:
 * metFromPace checks the inputs, speedKmh converts them and metFromSpeed searches the type's speed
 * bands. When any of these steps yields nothing, the type's table row decides by intensity. The
 * tables are constant, and kcal takes whatever MET the caller chose.
 */
#include "domain/calc/exercise_calculator.h"

#include <span>

namespace {

struct SpeedBand {
    double upToKmh; // inclusive upper limit
    double met;
};

// Rows in each band table must stay in ascending order of speed, because metFromSpeed takes the
// first one whose limit reaches the speed.
constexpr SpeedBand walkingBands[] = {
    {3.2, 2.8}, {4.0, 3.0}, {4.8, 3.5}, {5.6, 4.3}, {6.4, 5.0}, {7.2, 7.0},
};
constexpr SpeedBand runningBands[] = {
    {6.4, 6.0}, {8.0, 8.3}, {9.7, 9.8}, {11.3, 11.0}, {12.9, 11.8}, {14.5, 12.8}, {16.1, 14.5},
};
constexpr SpeedBand cyclingBands[] = {
    {16.0, 4.0}, {19.3, 6.8}, {22.5, 8.0}, {25.7, 10.0}, {30.6, 12.0}, {32.2, 15.8},
};

// Bands by exact type name; empty for every type without them (Swimming and Rowing included).
std::span<const SpeedBand> bandsFor(const QString& type)
{
    // Hiking shares the walking bands, so a known pace can give it less than its own row: 4 km in
    // an hour is 3.0, against 6.0 for moderate.
    if (type == QLatin1String("Walking") || type == QLatin1String("Hiking"))
        return walkingBands;
    if (type == QLatin1String("Running") || type == QLatin1String("Jogging"))
        return runningBands;
    if (type == QLatin1String("Cycling"))
        return cyclingBands;
    return {};
}

bool isPositive(const std::optional<double>& value)
{
    // An absent value, zero, a negative number and NaN all fail this test.
    return value && *value > 0;
}

} // namespace

double ExerciseType::met(Intensity intensity) const
{
    switch (intensity) {
    case Intensity::light:
        return metLight;
    case Intensity::moderate:
        return metModerate;
    case Intensity::vigorous:
        return metVigorous;
    }
    // Reached only by a value outside the enumerators above, which counts as moderate.
    return metModerate;
}

const QList<ExerciseType>& ExerciseCalculator::types()
{
    // "Other" must stay last, since typeFor falls back to the last row. The table is built once
    // and kept, so the references typeFor returns stay valid.
    static const QList<ExerciseType> table = {
        {QStringLiteral("Walking"), 2.8, 3.5, 5.0, true},
        {QStringLiteral("Running"), 8.3, 9.8, 11.8, true},
        {QStringLiteral("Jogging"), 6.0, 7.0, 8.3, true},
        {QStringLiteral("Cycling"), 4.0, 6.8, 10.0, true},
        {QStringLiteral("Swimming"), 4.8, 5.8, 9.8, true},
        {QStringLiteral("Weight Training"), 3.5, 5.0, 6.0, false},
        {QStringLiteral("Circuit Training"), 4.3, 6.0, 8.0, false},
        {QStringLiteral("Yoga"), 2.0, 2.5, 4.0, false},
        {QStringLiteral("Pilates"), 2.8, 3.0, 4.0, false},
        {QStringLiteral("Hiking"), 4.5, 6.0, 7.8, true},
        {QStringLiteral("Rowing"), 3.5, 4.8, 8.5, true},
        {QStringLiteral("Elliptical"), 4.0, 5.0, 6.5, false},
        {QStringLiteral("Stair Climbing"), 4.0, 6.0, 8.8, false},
        {QStringLiteral("Sports"), 4.0, 6.0, 8.0, false},
        {QStringLiteral("Housework"), 2.3, 3.3, 4.0, false},
        {QStringLiteral("Yard Work"), 3.0, 4.0, 5.5, false},
        {QStringLiteral("Other"), 3.0, 4.5, 7.0, false},
    };
    return table;
}

const ExerciseType& ExerciseCalculator::typeFor(const QString& name)
{
    const QList<ExerciseType>& all = types();
    for (const ExerciseType& type : all) {
        if (type.name == name)
            return type;
    }
    return all.last();
}

std::optional<double> ExerciseCalculator::metFromSpeed(const QString& type, double kmh)
{
    // Written as "not above 0" so that NaN is refused too instead of landing in the last band.
    if (!(kmh > 0))
        return std::nullopt;
    const std::span<const SpeedBand> bands = bandsFor(type);
    if (bands.empty())
        return std::nullopt;
    // Walking at 5 km/h passes the 4.8 limit and stops at 5.6, giving 4.3.
    for (const SpeedBand& band : bands) {
        if (band.upToKmh >= kmh)
            return band.met;
    }
    // Running at 20 km/h is above every limit and gets 14.5.
    return bands.back().met;
}

double ExerciseCalculator::speedKmh(double km, double minutes)
{
    return km / (minutes / 60);
}

std::optional<double> ExerciseCalculator::metFromPace(const QString& type, std::optional<double> km,
                                                      std::optional<double> minutes)
{
    // Checked before the speed is worked out, which keeps a zero duration out of the division.
    if (!isPositive(km) || !isPositive(minutes))
        return std::nullopt;
    return metFromSpeed(type, speedKmh(*km, *minutes));
}

double ExerciseCalculator::metFor(const QString& type, Intensity intensity, std::optional<double> km,
                                  std::optional<double> minutes)
{
    // Running 5 km in 30 minutes is 10 km/h, which falls in the 11.3 band and gives 11.0 at any
    // intensity.
    if (const std::optional<double> pace = metFromPace(type, km, minutes))
        return *pace;
    return typeFor(type).met(intensity);
}

double ExerciseCalculator::kcal(double met, double weightKg, double minutes)
{
    // A MET of 11.0 at 70 kg for 30 minutes makes 385 kcal.
    return met * weightKg * minutes / 60;
}
