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

#include "core/enum_names.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

using Json = nlohmann::ordered_json;

class JsonReadError : public std::runtime_error {
public:
    JsonReadError(const QString& key, const QString& problem);
    const QString& key() const { return m_key; }

private:
    QString m_key;
};

namespace json {

QString toQString(const std::string& utf8);
std::string toUtf8(const QString& text);
// A JSON string value from text.
Json text(const QString& value);
// A JSON number that is never NaN or infinite (those would become null and make the
// next read of a required number fail); a non-finite value is written as 0.
Json number(double value);

// The object itself, or a failure naming `what` when the value is not an object.
const Json& requireObject(const Json& value, const char* what);
const Json& requireArray(const Json& value, const char* what);

// A present, non-null value, or nothing.
const Json* find(const Json& object, const char* key);

double requiredNumber(const Json& object, const char* key);
std::optional<double> optionalNumber(const Json& object, const char* key);
double numberOr(const Json& object, const char* key, double fallback);

// Integers truncate toward zero and clamp to the int range.
int requiredInt(const Json& object, const char* key);
std::optional<int> optionalInt(const Json& object, const char* key);
int intOr(const Json& object, const char* key, int fallback);
int toInt(const Json& number, const char* key);

QString requiredText(const Json& object, const char* key);
std::optional<QString> optionalText(const Json& object, const char* key);
QString textOr(const Json& object, const char* key, const QString& fallback);

bool requiredBool(const Json& object, const char* key);
bool boolOr(const Json& object, const char* key, bool fallback);

// A list of texts; missing or null gives the empty list.
QStringList textList(const Json& object, const char* key);
// The same, read into an insertion-ordered set: a repeated text stands once.
QStringList textSet(const Json& object, const char* key);
Json textArray(const QStringList& values);

const Json& requiredObject(const Json& object, const char* key);
const Json& requiredArray(const Json& object, const char* key);
// An array, or nothing when missing or null; any other type fails.
const Json* optionalArray(const Json& object, const char* key);

// A required day key ("2024-03-05") naming a real calendar day.
QString requiredDayKey(const Json& object, const char* key);

// An enumeration by exact name; missing, null, unknown names and values that are
// not texts all give the fallback.
template <typename E>
E enumOr(const Json& object, const char* key, E fallback)
{
    const Json* v = find(object, key);
    if (!v || !v->is_string())
        return fallback;
    return enumFromName<E>(toQString(v->get_ref<const std::string&>())).value_or(fallback);
}

// Parsing a whole document text; failures become JsonReadError naming `what`.
Json parse(const QByteArray& bytes, const char* what);

} // namespace json
