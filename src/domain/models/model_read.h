#pragma once
// The record readers' short names, as every stored record's fromJson uses them.
// They are the shared JSON readers (core/json_read.h) under the names the model code uses.

#include "core/enum_names.h"
#include "core/json_read.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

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

// An enumeration by exact name, the fallback otherwise; never fails. In a text read in
// place a name written without escapes is compared as it stands, with no text decoded for
// it: long lists hold an enumeration or two in every record.
template <typename E, typename O>
E _enum(const O& object, const char* key, E fallback)
{
    if constexpr (std::is_same_v<O, json::Object>) {
        const json::Value* value = json::find(object, key);
        if (!value || !value->isText())
            return fallback;
        const std::string_view raw = value->raw();
        const std::string_view name = raw.substr(1, raw.size() - 2); // between the quotes
        if (name.find('\\') == std::string_view::npos) {
            const auto& names = EnumInfo<E>::names;
            const auto found = std::find(names.begin(), names.end(), name);
            return found == names.end() ? fallback : static_cast<E>(found - names.begin());
        }
    }
    return json::enumOr(object, key, fallback);
}

// An optional enumeration: absent for null or a missing key; any other value is read by
// name, with the fallback for anything that names no value (a stored value never fails).
template <typename E, typename O>
std::optional<E> _optEnum(const O& object, const char* key, E fallback)
{
    if (!json::find(object, key))
        return std::nullopt;
    return _enum(object, key, fallback);
}

} // namespace model
