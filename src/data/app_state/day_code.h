#pragma once
// A diary entry's day as one number, so that the entries of a day are told apart without
// comparing their texts, and a note can say which days a run of entries reaches: a date
// written as a day key, "2025-03-04", is 20250304, so that later days are larger; any other
// text is a hash of it, above every day key.

#include <QStringView>

#include <cstdint>

std::uint32_t dayCode(QStringView date);

// Whether a code is a day key's (and so compares as the key's text does).
inline bool isDayKeyCode(std::uint32_t code)
{
    return code < 0x80000000u;
}
