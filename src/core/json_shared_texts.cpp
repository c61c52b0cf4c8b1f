#include "core/json_shared_texts.h"

#include "core/json_scan.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace json {
namespace {

thread_local SharedTexts* sharedTextsInForce = nullptr;

// A quick hash of a text's bytes, eight at a time: the table compares the bytes anyway.
std::uint64_t sharedTextHash(std::string_view raw)
{
    constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15u;
    std::uint64_t h = raw.size() * multiplier;
    std::size_t i = 0;
    for (; i + 8 <= raw.size(); i += 8)
        h = (std::rotl(h, 23) ^ scan::word(raw.data() + i)) * multiplier;
    if (i < raw.size()) {
        std::uint64_t tail = 0;
        std::memcpy(&tail, raw.data() + i, raw.size() - i);
        h = (std::rotl(h, 23) ^ tail) * multiplier;
    }
    return h ^ (h >> 29);
}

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
    : keys_(keys), last_(qsizetype(keys.size())), outer_(sharedTextsInForce)
{
    sharedTextsInForce = this;
}

SharedTexts::~SharedTexts()
{
    sharedTextsInForce = outer_;
}

QString SharedTexts::read(const Value& value, const char* key)
{
    if (SharedTexts* shared = sharedTextsInForce) {
        if (const int i = shared->keyIndex(key); i >= 0)
            return shared->text(shared->last_[i], value);
    }
    return value.text();
}

int SharedTexts::keyIndex(const char* key)
{
    // Readers name their keys with literals, so the same few addresses come back for every
    // record: the answer for an address is remembered. Should other bytes come to stand
    // there, the worst is a text shared or not shared by mistake, never another text.
    KeyGuess& guess = keyGuesses_[(std::uintptr_t(key) >> 2) % std::size(keyGuesses_)];
    if (guess.key != key) {
        guess = {key, -1};
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            if (isSharedKey(keys_[i], key)) {
                guess.index = int(i);
                break;
            }
        }
    }
    return guess.index;
}

QString SharedTexts::text(Last& last, const Value& value)
{
    const std::string_view raw = value.raw();
    if (raw == last.raw)
        return last.text;
    last = {raw, known(value)};
    return last.text;
}

const QString& SharedTexts::known(const Value& value)
{
    const std::string_view raw = value.raw();    // never empty: the quotes at least
    if ((knownCount_ + 1) * 2 > known_.size()) { // at most half full
        std::vector<Known> grown(std::max<std::size_t>(64, known_.size() * 2));
        for (Known& k : known_) {
            if (k.raw.empty())
                continue;
            std::size_t slot = k.hash & (grown.size() - 1);
            while (!grown[slot].raw.empty())
                slot = (slot + 1) & (grown.size() - 1);
            grown[slot] = std::move(k);
        }
        known_ = std::move(grown);
    }
    const std::uint64_t hash = sharedTextHash(raw);
    std::size_t slot = hash & (known_.size() - 1);
    for (;; slot = (slot + 1) & (known_.size() - 1)) {
        Known& k = known_[slot];
        if (k.raw.empty()) {
            k = {raw, hash, value.text()};
            ++knownCount_;
            return k.text;
        }
        if (k.hash == hash && k.raw == raw)
            return k.text;
    }
}

} // namespace json
