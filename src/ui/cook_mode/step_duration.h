#pragma once
// Time spans named in a recipe step ("Simmer for 20 minutes", "Bake 25-30 mins", "Roast for
// 1½ hours") read as durations, and the two ways cook mode writes a duration. Pure functions.
//
// A range counts its upper end; a quarter fraction right after the digits adds a quarter of
// the unit in whole seconds. A number too large for a duration is no time span.

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

using StepSeconds = std::chrono::seconds;

// The first time span of the text, or none.
std::optional<StepSeconds> stepDuration(const QString& text);
// Every time span of the text in order of first appearance, equal lengths once.
QList<StepSeconds> stepDurations(const QString& text);

// "04:59" under an hour, "1:02:05" from one; a negative span reads as zero.
QString clockText(StepSeconds span);
// "45 sec" under a minute, else "1 hr 30 min", "2 hr", "1 min"; leftover seconds dropped.
QString shortDurationText(StepSeconds span);
