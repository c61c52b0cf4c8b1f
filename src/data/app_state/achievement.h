#pragma once
// The achievements: computed afresh from the records on every read, never stored.

#include "core/units.h"
#include "domain/models/enums.h"

#include <QList>
#include <QString>

struct Achievement {
    QString title;
    QString description;
    bool earned = false;
    double progress = 0; // 0 to 1: the measure, read to a millionth as the earned test reads it, over its goal

    bool operator==(const Achievement&) const = default;
};

// What the achievements are measured by; the state counts these from its records.
struct AchievementCounts {
    int loggedDays = 0;   // distinct days with diary entries
    int proteinDays = 0;  // logged days reaching 90 % of the protein target
    int netCarbDays = 0;  // logged days within the net-carb target
    int exerciseDays = 0; // distinct days with exercise
    int walks = 0;        // exercise entries of the type "Walking"
    int hydratedDays = 0; // days whose water reached the water goal
    double movedKg = 0;   // weight moved in the goal's direction since the start
    double goalProgress = 0;
};

namespace Achievements {

// The seven fixed rows, then, unless the goal is maintain, the three weight milestones
// in the profile's units and the two goal rows.
QList<Achievement> rows(const AchievementCounts& counts, Goal goal, UnitSystem units);

} // namespace Achievements
