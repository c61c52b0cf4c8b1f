#include "core/json_shared_texts.h"

namespace json {
namespace {

thread_local SharedTexts* sharedTextsInForce = nullptr;

bool isSharedKey(std::string_view shared, const char* key)
{
    std::size_t i = 0;
    for (; i < shared.size(); ++i) {
        if (key[i] != shared[i]) // also at the end of a shorter key
            return false;
    }
    return key[i] == '\0';
}

} // namespace

SharedTexts::SharedTexts(std::span<const std::string_view> keys)
    : m_keys(keys), m_last(qsizetype(keys.size())), m_outer(sharedTextsInForce)
{
    sharedTextsInForce = this;
}

SharedTexts::~SharedTexts()
{
    sharedTextsInForce = m_outer;
}

QString SharedTexts::read(const Value& value, const char* key)
{
    if (SharedTexts* shared = sharedTextsInForce) {
        for (std::size_t i = 0; i < shared->m_keys.size(); ++i) {
            if (isSharedKey(shared->m_keys[i], key))
                return shared->text(shared->m_last[qsizetype(i)], value);
        }
    }
    return value.text();
}

QString SharedTexts::text(Last& last, const Value& value)
{
    const std::string_view raw = value.raw();
    if (raw == last.raw)
        return last.text;
    const QByteArrayView bytes(raw.data(), qsizetype(raw.size()));
    auto known = m_texts.constFind(bytes);
    if (known == m_texts.cend())
        known = m_texts.insert(bytes, value.text());
    last = {raw, *known};
    return last.text;
}

} // namespace json
