/*
 * Gives record readers one set of checked accessors over two forms of JSON, the Json tree and the
 * in-place views of a checked text. A value of the wrong type ends in fail, which throws
 * JsonReadError with the key concerned. The optional lookups go through find, where a null member
 * counts as absent, so only a present value of another type throws.
 */
#include "core/json_read.h"

#include "core/json_shared_texts.h"
#include "core/units.h"

// Both places are filled in one call, so a "%2" inside the key stays as it is. Key "tags" gives
// the message "tags": expected a list.
JsonReadError::JsonReadError(const QString& key, const QString& problem)
    : std::runtime_error(json::toUtf8(QStringLiteral("\"%1\": %2").arg(key, problem))), key_(key)
{
}

namespace json {

void fail(const char* key, const char* problem)
{
    throw JsonReadError(QString::fromUtf8(key), QString::fromUtf8(problem));
}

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
    // JSON cannot write infinity or NaN, so these become 0.
    return Json(std::isfinite(value) ? value : 0.0);
}

Json textArray(const QStringList& values)
{
    Json out = Json::array();
    for (const QString& v : values)
        out.push_back(text(v));
    return out;
}

QString textOf(const Value& v, const char* key)
{
    return SharedTexts::read(v, key);
}

const Json& requireObject(const Json& value, const char* what)
{
    if (!value.is_object())
        fail(what, "expected an object");
    return value;
}

Object requireObject(const Value& value, const char* what)
{
    if (!value.isObject())
        fail(what, "expected an object");
    // Lists all members anew on each call, so keep the result for several look-ups.
    return Object(value);
}

const Json& requireArray(const Json& value, const char* what)
{
    if (!value.is_array())
        fail(what, "expected a list");
    return value;
}

Array requireArray(const Value& value, const char* what)
{
    if (!value.isArray())
        fail(what, "expected a list");
    return Array(value);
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

const Value* find(const Object& object, const char* key)
{
    const Value* v = object.find(key);
    return v && !v->isNull() ? v : nullptr;
}

const Json* optionalArray(const Json& object, const char* key)
{
    const Json* v = find(object, key);
    if (v && !v->is_array())
        fail(key, "expected a list");
    return v;
}

// An absent or null key gives nullopt, but [] gives an Array of size 0.
std::optional<Array> optionalArray(const Object& object, const char* key)
{
    const Value* v = find(object, key);
    if (!v)
        return std::nullopt;
    if (!v->isArray())
        fail(key, "expected a list");
    return Array(*v);
}

bool isDayKey(const QString& text)
{
    return Day::isValidKey(text);
}

Json parse(const QByteArray& bytes, const char* what)
{
    // With exceptions off, a syntax error comes back as a discarded value.
    Json doc = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (doc.is_discarded())
        fail(what, "not valid JSON");
    return doc;
}

} // namespace json
