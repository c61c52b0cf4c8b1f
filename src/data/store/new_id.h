#pragma once
// Record identifiers: the time in microseconds in base 36, then a random number
// below 2^32 in base 36 padded to seven characters. Compared as opaque texts.

#include <QString>

#include <functional>

QString newId();
// The identifier for a given time and random draw.
QString makeId(qint64 microsSinceEpoch, quint32 random);
// Tests replace the random source (and the clock) to make identifiers predictable;
// an empty function restores the default.
void setIdSources(std::function<quint32()> random, std::function<qint64()> microsNow = {});
