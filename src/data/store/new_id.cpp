/*
 * Joins a clock reading and a random draw into an identifier, each coming from the replaceable
 * source if one is set, else from the default.
 */
#include "data/store/new_id.h"

#include <QDateTime>

#include <chrono>
#include <random>

namespace {

std::function<quint32()>& randomSource()
{
    static std::function<quint32()> source;
    return source;
}

std::function<qint64()>& clockSource()
{
    static std::function<qint64()> source;
    return source;
}

quint32 defaultRandom()
{
    // Seeded once, on the first draw; later calls continue the sequence.
    static std::mt19937 rng{std::random_device{}()};
    return quint32(rng());
}

qint64 defaultMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

QString makeId(qint64 micros, quint32 random)
{
    // Seven digits hold every quint32, as 36^7 exceeds 2^32; a draw of 36 becomes "0000010".
    return QString::number(micros, 36) + QStringLiteral("%1").arg(random, 7, 36, QLatin1Char('0'));
}

QString newId()
{
    const qint64 micros = clockSource() ? clockSource()() : defaultMicros();
    const quint32 random = randomSource() ? randomSource()() : defaultRandom();
    return makeId(micros, random);
}

void setIdSources(std::function<quint32()> random, std::function<qint64()> microsNow)
{
    randomSource() = std::move(random);
    clockSource() = std::move(microsNow);
}
