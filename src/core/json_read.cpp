#include "core/json_read.h"

#include "core/units.h"

#include <cmath>
#include <limits>

JsonReadError::JsonReadError(const QString& key, const QString& problem)
    : std::runtime_error(json::toUtf8(QStringLiteral("\"%1\": %2").arg(key, problem))), m_key(key)
{
}

namespace json {
namespace {

[[noreturn]] void fail(const char* key, const char* problem)
{
    throw JsonReadError(QString::fromUtf8(key), QString::fromUtf8(problem));
}

} // namespace

QString toQString(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string toUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

Json text(const QString& value)
{
    return Json(toUtf8(value));
}

Json number(double value)
{
    return Json(std::isfinite(value) ? value : 0.0);
}

const Json& requireObject(const Json& value, const char* what)
{
    if (!value.is_object())
        fail(what, "expected an object");
    return value;
}

const Json& requireArray(const Json& value, const char* what)
{
    if (!value.is_array())
        fail(what, "expected a list");
    return value;
}

const Json* find(const Json& object, const char* key)
{
    if (!object.is_object())
        return nullptr;
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

static const Json& required(const Json& object, const char* key)
{
    const Json* v = find(object, key);
    if (!v)
        fail(key, "required value is missing");
    return *v;
}

double requiredNumber(const Json& object, const char* key)
{
    const Json& v = required(object, key);
    if (!v.is_number())
        fail(key, "expected a number");
    return v.get<double>();
}

std::optional<double> optionalNumber(const Json& object, const char* key)
{
    const Json* v = find(object, key);
    if (!v)
        return std::nullopt;
    if (!v->is_number())
        fail(key, "expected a number");
    return v->get<double>();
}

double numberOr(const Json& object, const char* key, double fallback)
{
    return optionalNumber(object, key).value_or(fallback);
}

int toInt(const Json& v, const char* key)
{
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            return u > std::uint64_t(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(u);
        }
        const auto i = v.get<std::int64_t>();
        if (i > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
        if (i < std::numeric_limits<int>::min())
            return std::numeric_limits<int>::min();
        return int(i);
    }
    if (!v.is_number())
        fail(key, "expected a number");
    const double d = std::trunc(v.get<double>());
    if (d >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (d <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(d);
}

int requiredInt(const Json& object, const char* key)
{
    return toInt(required(object, key), key);
}

std::optional<int> optionalInt(const Json& object, const char* key)
{
    const Json* v = find(object, key);
    if (!v)
        return std::nullopt;
    return toInt(*v, key);
}

int intOr(const Json& object, const char* key, int fallback)
{
    return optionalInt(object, key).value_or(fallback);
}

QString requiredText(const Json& object, const char* key)
{
    const Json& v = required(object, key);
    if (!v.is_string())
        fail(key, "expected a text");
    return toQString(v.get_ref<const std::string&>());
}

std::optional<QString> optionalText(const Json& object, const char* key)
{
    const Json* v = find(object, key);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        fail(key, "expected a text");
    return toQString(v->get_ref<const std::string&>());
}

QString textOr(const Json& object, const char* key, const QString& fallback)
{
    return optionalText(object, key).value_or(fallback);
}

bool requiredBool(const Json& object, const char* key)
{
    const Json& v = required(object, key);
    if (!v.is_boolean())
        fail(key, "expected true or false");
    return v.get<bool>();
}

bool boolOr(const Json& object, const char* key, bool fallback)
{
    const Json* v = find(object, key);
    if (!v)
        return fallback;
    if (!v->is_boolean())
        fail(key, "expected true or false");
    return v->get<bool>();
}

QStringList textList(const Json& object, const char* key)
{
    QStringList out;
    const Json* v = find(object, key);
    if (!v)
        return out;
    if (!v->is_array())
        fail(key, "expected a list of texts");
    out.reserve(qsizetype(v->size()));
    for (const Json& item : *v) {
        if (!item.is_string())
            fail(key, "expected a list of texts");
        out.append(toQString(item.get_ref<const std::string&>()));
    }
    return out;
}

QStringList textSet(const Json& object, const char* key)
{
    QStringList out;
    for (const QString& t : textList(object, key)) {
        if (!out.contains(t))
            out.append(t);
    }
    return out;
}

Json textArray(const QStringList& values)
{
    Json out = Json::array();
    for (const QString& v : values)
        out.push_back(text(v));
    return out;
}

const Json& requiredObject(const Json& object, const char* key)
{
    const Json& v = required(object, key);
    if (!v.is_object())
        fail(key, "expected an object");
    return v;
}

const Json& requiredArray(const Json& object, const char* key)
{
    const Json& v = required(object, key);
    if (!v.is_array())
        fail(key, "expected a list");
    return v;
}

const Json* optionalArray(const Json& object, const char* key)
{
    const Json* v = find(object, key);
    if (v && !v->is_array())
        fail(key, "expected a list");
    return v;
}

QString requiredDayKey(const Json& object, const char* key)
{
    QString value = requiredText(object, key);
    if (!Day::isValidKey(value))
        fail(key, "expected a day key (YYYY-MM-DD)");
    return value;
}

Json parse(const QByteArray& bytes, const char* what)
{
    Json doc = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (doc.is_discarded())
        fail(what, "not valid JSON");
    return doc;
}

} // namespace json
