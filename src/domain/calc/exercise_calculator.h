#pragma once
// MET values of the built-in exercise types: from the pace where a type has speed bands and
// a distance and duration are known, else from the type's table row by intensity.

#include "domain/models/enums.h"

#include <QList>
#include <QString>

#include <optional>

struct ExerciseType {
    QString name; // stored as the type of an exercise entry
    double metLight = 0;
    double metModerate = 0;
    double metVigorous = 0;
    bool distanceBased = false; // a distance can be entered for it

    double met(Intensity intensity) const;
};

class ExerciseCalculator {
public:
    // The seventeen built-in types in list order; the last row is "Other".
    static const QList<ExerciseType>& types();

    // The row named exactly `name` (case-sensitive, untrimmed), else "Other": a user's own
    // type takes Other's values and is not distance-based.
    static const ExerciseType& typeFor(const QString& name);

    // The MET of the band holding `kmh` (a speed on a band's upper limit belongs to it; above
    // every limit, the last band). Absent for a type without bands or a speed not above 0.
    static std::optional<double> metFromSpeed(const QString& type, double kmh);

    // km ÷ (minutes ÷ 60), written in that order on purpose: a speed on a band edge must come
    // out identically wherever it is computed.
    static double speedKmh(double km, double minutes);

    // The pace MET when km and minutes are both above 0 and the type has bands; else absent.
    // The exercise form uses it to tell whether an estimate is "based on your pace".
    static std::optional<double> metFromPace(const QString& type, std::optional<double> km,
                                             std::optional<double> minutes);

    // The MET for an entry: the pace MET when there is one (intensity ignored), else the
    // type's MET at `intensity`.
    static double metFor(const QString& type, Intensity intensity, std::optional<double> km,
                         std::optional<double> minutes);

    // Energy of an exercise: MET × body weight in kg × minutes ÷ 60.
    static double kcal(double met, double weightKg, double minutes);
};
