#pragma once
// The one set of JSON readers every stored record uses, and the few writing helpers
// that keep the file format sound (no NaN or infinity ever reaches a document).
//
// Reading rules: a required key that is missing, null or of the wrong type fails;
// an optional key that is missing or null takes its default; any JSON number serves
// for a number; an integer field read from a real number is truncated toward zero
// (and clamped to the integer range); a key of the wrong type fails even when
// optional; enumerations fall back by name and never fail. Every failure is a
// JsonReadError that names the key.
//
// The readers serve two sources alike: a JSON tree (Json), and a checked text read in
// place (json::Object and json::Value from core/json_input.h), which stored documents
// are read from without building a tree.

#include "core/enum_names.h"
#include "core/json_input.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

using Json = nlohmann::ordered_json;

class JsonReadError : public std::runtime_error {
public:
    JsonReadError(const QString& key, const QString& problem);
    const QString& key() const { return key_; }

private:
    QString key_;
};

namespace json {

QString toQString(const std::string& utf8);
std::string toUtf8(const QString& text);
// A JSON string value from text.
Json text(const QString& value);
// A JSON number that is never NaN or infinite (those would become null and make the
// next read of a required number fail); a non-finite value is written as 0.
Json number(double value);
Json textArray(const QStringList& values);

[[noreturn]] void fail(const char* key, const char* problem);

// What the rules below need of a value, for both sources.
inline bool isNumber(const Json& v)
{
    return v.is_number();
}
inline bool isInteger(const Json& v)
{
    return v.is_number_integer();
}
inline bool isUnsigned(const Json& v)
{
    return v.is_number_unsigned();
}
inline bool isText(const Json& v)
{
    return v.is_string();
}
inline bool isBool(const Json& v)
{
    return v.is_boolean();
}
inline bool isObject(const Json& v)
{
    return v.is_object();
}
inline bool isArray(const Json& v)
{
    return v.is_array();
}
inline double asNumber(const Json& v)
{
    return v.get<double>();
}
inline std::int64_t asInt64(const Json& v)
{
    return v.get<std::int64_t>();
}
inline std::uint64_t asUint64(const Json& v)
{
    return v.get<std::uint64_t>();
}
inline QString asText(const Json& v)
{
    return toQString(v.get_ref<const std::string&>());
}
inline bool asBool(const Json& v)
{
    return v.get<bool>();
}
inline const Json& asObject(const Json& v)
{
    return v;
}
inline const Json& asArray(const Json& v)
{
    return v;
}

inline bool isNumber(const Value& v)
{
    return v.isNumber();
}
inline bool isInteger(const Value& v)
{
    return v.isInteger();
}
inline bool isUnsigned(const Value& v)
{
    return v.isUnsigned();
}
inline bool isText(const Value& v)
{
    return v.isText();
}
inline bool isBool(const Value& v)
{
    return v.isBool();
}
inline bool isObject(const Value& v)
{
    return v.isObject();
}
inline bool isArray(const Value& v)
{
    return v.isArray();
}
inline double asNumber(const Value& v)
{
    return v.number();
}
inline std::int64_t asInt64(const Value& v)
{
    return v.integer();
}
inline std::uint64_t asUint64(const Value& v)
{
    return v.unsignedInteger();
}
inline QString asText(const Value& v)
{
    return v.text();
}
inline bool asBool(const Value& v)
{
    return v.boolean();
}
inline Object asObject(const Value& v)
{
    return Object(v);
}
inline Array asArray(const Value& v)
{
    return Array(v);
}

// The text of a text value read under `key`; in place, shared with its repeats while a
// json::SharedTexts for the key is in force (core/json_shared_texts.h).
inline QString textOf(const Json& v, const char*)
{
    return asText(v);
}
QString textOf(const Value& v, const char* key);

// A present, non-null value, or nothing.
const Json* find(const Json& object, const char* key);
const Value* find(const Object& object, const char* key);

// The object itself, or a failure naming `what` when the value is not an object.
const Json& requireObject(const Json& value, const char* what);
Object requireObject(const Value& value, const char* what);
inline const Object& requireObject(const Object& object, const char*)
{
    return object;
}
const Json& requireArray(const Json& value, const char* what);
Array requireArray(const Value& value, const char* what);

// Calls f(key, value) for each member of an object, in written order.
template <typename F>
void forEachMember(const Json& object, F&& f)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        f(toQString(it.key()), it.value());
}
template <typename F>
void forEachMember(const Object& object, F&& f)
{
    object.forEachMember(f);
}

template <typename O>
const auto& required(const O& object, const char* key)
{
    const auto* v = find(object, key);
    if (!v)
        fail(key, "required value is missing");
    return *v;
}

// Integers truncate toward zero and clamp to the int range.
template <typename V>
int toInt(const V& v, const char* key)
{
    if (isInteger(v)) {
        if (isUnsigned(v)) {
            const std::uint64_t u = asUint64(v);
            return u > std::uint64_t(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(u);
        }
        const std::int64_t i = asInt64(v);
        if (i > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
        if (i < std::numeric_limits<int>::min())
            return std::numeric_limits<int>::min();
        return int(i);
    }
    if (!isNumber(v))
        fail(key, "expected a number");
    const double d = std::trunc(asNumber(v));
    if (d >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (d <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(d);
}

template <typename O>
double requiredNumber(const O& object, const char* key)
{
    const auto& v = required(object, key);
    if (!isNumber(v))
        fail(key, "expected a number");
    return asNumber(v);
}

template <typename O>
std::optional<double> optionalNumber(const O& object, const char* key)
{
    const auto* v = find(object, key);
    if (!v)
        return std::nullopt;
    if (!isNumber(*v))
        fail(key, "expected a number");
    return asNumber(*v);
}

template <typename O>
double numberOr(const O& object, const char* key, double fallback)
{
    return optionalNumber(object, key).value_or(fallback);
}

template <typename O>
int requiredInt(const O& object, const char* key)
{
    return toInt(required(object, key), key);
}

template <typename O>
std::optional<int> optionalInt(const O& object, const char* key)
{
    const auto* v = find(object, key);
    if (!v)
        return std::nullopt;
    return toInt(*v, key);
}

template <typename O>
int intOr(const O& object, const char* key, int fallback)
{
    return optionalInt(object, key).value_or(fallback);
}

template <typename O>
QString requiredText(const O& object, const char* key)
{
    const auto& v = required(object, key);
    if (!isText(v))
        fail(key, "expected a text");
    return textOf(v, key);
}

template <typename O>
std::optional<QString> optionalText(const O& object, const char* key)
{
    const auto* v = find(object, key);
    if (!v)
        return std::nullopt;
    if (!isText(*v))
        fail(key, "expected a text");
    return textOf(*v, key);
}

template <typename O>
QString textOr(const O& object, const char* key, const QString& fallback)
{
    return optionalText(object, key).value_or(fallback);
}

template <typename O>
bool requiredBool(const O& object, const char* key)
{
    const auto& v = required(object, key);
    if (!isBool(v))
        fail(key, "expected true or false");
    return asBool(v);
}

template <typename O>
bool boolOr(const O& object, const char* key, bool fallback)
{
    const auto* v = find(object, key);
    if (!v)
        return fallback;
    if (!isBool(*v))
        fail(key, "expected true or false");
    return asBool(*v);
}

// A list of texts; missing or null gives the empty list.
template <typename O>
QStringList textList(const O& object, const char* key)
{
    QStringList out;
    const auto* v = find(object, key);
    if (!v)
        return out;
    if (!isArray(*v))
        fail(key, "expected a list of texts");
    for (const auto& item : asArray(*v)) {
        if (!isText(item))
            fail(key, "expected a list of texts");
        out.append(asText(item));
    }
    return out;
}

// The same, read into an insertion-ordered set: a repeated text stands once.
template <typename O>
QStringList textSet(const O& object, const char* key)
{
    QStringList out;
    for (const QString& t : textList(object, key)) {
        if (!out.contains(t))
            out.append(t);
    }
    return out;
}

template <typename O>
decltype(auto) requiredObject(const O& object, const char* key)
{
    const auto& v = required(object, key);
    if (!isObject(v))
        fail(key, "expected an object");
    return asObject(v);
}

template <typename O>
decltype(auto) requiredArray(const O& object, const char* key)
{
    const auto& v = required(object, key);
    if (!isArray(v))
        fail(key, "expected a list");
    return asArray(v);
}

// An array, or nothing when missing or null; any other type fails.
const Json* optionalArray(const Json& object, const char* key);
std::optional<Array> optionalArray(const Object& object, const char* key);

// A required day key ("2024-03-05") naming a real calendar day.
bool isDayKey(const QString& text);
template <typename O>
QString requiredDayKey(const O& object, const char* key)
{
    QString value = requiredText(object, key);
    if (!isDayKey(value))
        fail(key, "expected a day key (YYYY-MM-DD)");
    return value;
}

// An enumeration by exact name; missing, null, unknown names and values that are
// not texts all give the fallback.
template <typename E, typename O>
E enumOr(const O& object, const char* key, E fallback)
{
    const auto* v = find(object, key);
    if (!v || !isText(*v))
        return fallback;
    return enumFromName<E>(asText(*v)).value_or(fallback);
}

// Parsing a whole document text; failures become JsonReadError naming `what`.
Json parse(const QByteArray& bytes, const char* what);

} // namespace json
