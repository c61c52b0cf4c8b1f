#pragma once
// The record readers' short names, as every stored record's fromJson uses them.
// They are the shared JSON readers (core/json_read.h) under the names the model code uses.

#include "core/json_read.h"

namespace model {

// An optional number as a double: absent for null or a missing key; any other type fails.
template <typename O>
std::optional<double> _d(const O& object, const char* key)
{
    return json::optionalNumber(object, key);
}

// A list of texts: empty for null or a missing key; anything but a list of texts fails.
template <typename O>
QStringList _sl(const O& object, const char* key)
{
    return json::textList(object, key);
}

// An enumeration by exact name, the fallback otherwise; never fails.
template <typename E, typename O>
E _enum(const O& object, const char* key, E fallback)
{
    return json::enumOr(object, key, fallback);
}

// An optional enumeration: absent for null or a missing key; any other value is read by
// name, with the fallback for anything that names no value (a stored value never fails).
template <typename E, typename O>
std::optional<E> _optEnum(const O& object, const char* key, E fallback)
{
    if (!json::find(object, key))
        return std::nullopt;
    return json::enumOr(object, key, fallback);
}

} // namespace model
