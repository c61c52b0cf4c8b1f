#pragma once
// Stored names of enumerations. Every enumeration of the file format specialises
// EnumInfo with its type name and its value names in declaration order; values are
// stored by bare name ("erythritolOnly") and shown in text form ("SugarAlcoholPolicy.erythritolOnly").

#include <QString>

#include <array>
#include <optional>
#include <string_view>

template <typename E>
struct EnumInfo; // specialise: static constexpr std::string_view typeName; static constexpr std::array names;

template <typename E>
constexpr std::size_t enumCount()
{
    return EnumInfo<E>::names.size();
}

template <typename E>
QString enumName(E value)
{
    const auto& n = EnumInfo<E>::names[static_cast<std::size_t>(value)];
    return QString::fromLatin1(n.data(), qsizetype(n.size()));
}

template <typename E>
QString enumText(E value)
{
    const auto& t = EnumInfo<E>::typeName;
    return QString::fromLatin1(t.data(), qsizetype(t.size())) + QLatin1Char('.') + enumName(value);
}

// The value whose name equals `name` exactly (case included), if any.
template <typename E>
std::optional<E> enumFromName(QStringView name)
{
    const auto& names = EnumInfo<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == QLatin1String(names[i].data(), qsizetype(names[i].size())))
            return static_cast<E>(i);
    }
    return std::nullopt;
}

template <typename E>
E enumParse(const std::optional<QString>& name, E fallback)
{
    if (!name)
        return fallback;
    return enumFromName<E>(*name).value_or(fallback);
}

// All values in declaration order.
template <typename E>
constexpr auto enumValues()
{
    std::array<E, EnumInfo<E>::names.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<E>(i);
    return values;
}
