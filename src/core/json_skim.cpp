#include "core/json_skim.h"

#include "core/json_scan.h"

#include <cstdint>

namespace json {

namespace {

using scan::firstFlagged;
using scan::ones;
using scan::word;

bool isBracketOrQuote(char c)
{
    return c == '"' || c == '{' || c == '}' || c == '[' || c == ']';
}

// Walks the text from one byte to the next, never past its end; every step says whether
// the text still has the shape looked for.
class Skimmer {
public:
    Skimmer(const char* begin, const char* end) : m_p(begin), m_end(end) {}

    std::optional<SkimmedList> topList(std::string_view listKey, std::string_view memberKey,
                                       const std::function<bool(std::string_view)>& pick)
    {
        space();
        if (!at('{'))
            return std::nullopt;
        std::optional<SkimmedList> found;
        const bool whole = members([&](std::string_view key, bool escaped) {
            if (escaped)
                return false;
            if (key != listKey)
                return value();
            found = list(memberKey, pick); // a later one replaces it, as for a reader
            return found.has_value();
        });
        if (!whole)
            return std::nullopt;
        return found;
    }

    // At the opening brace of a record of a list: the records up to the list's closing
    // bracket, or, `upToTheEnd`, up to the end of the text where it follows a comma.
    std::optional<SkimmedList> records(std::string_view memberKey, const std::function<bool(std::string_view)>& pick,
                                       bool upToTheEnd)
    {
        SkimmedList out;
        for (;;) {
            if (!at('{'))
                return std::nullopt;
            const char* recordBegin = m_p;
            std::string_view member;
            const bool read = members([&](std::string_view key, bool escaped) {
                if (escaped)
                    return false;
                const char* valueBegin = m_p;
                if (!value())
                    return false;
                if (key == memberKey)
                    member = std::string_view(valueBegin, std::size_t(m_p - valueBegin));
                return true;
            });
            if (!read)
                return std::nullopt;
            if (pick(member))
                out.picked.push_back({out.count, std::string_view(recordBegin, std::size_t(m_p - recordBegin))});
            ++out.count;
            space();
            if (at(']')) {
                ++m_p;
                return out;
            }
            if (!at(','))
                return std::nullopt;
            ++m_p;
            if (upToTheEnd && m_p == m_end)
                return out;
            space();
        }
    }

    bool atTheEnd() const { return m_p == m_end; }

    // Whether what is left is a closing brace and white space.
    bool closesTheText()
    {
        space();
        if (!at('}'))
            return false;
        ++m_p;
        space();
        return m_p == m_end;
    }

private:
    bool at(char c) const { return m_p < m_end && *m_p == c; }

    void space()
    {
        while (m_p < m_end && scan::isSpace(*m_p))
            ++m_p;
    }

    // At a quote: past the string. `escaped` is set when it holds a backslash.
    bool string(bool& escaped)
    {
        ++m_p;
        for (;;) {
            if constexpr (scan::wordsWork) {
                for (; m_end - m_p >= 8; m_p += 8) {
                    const std::uint64_t w = word(m_p);
                    if (const std::uint64_t found = scan::bytesEqual(w, '"') | scan::bytesEqual(w, '\\')) {
                        m_p += firstFlagged(found);
                        break;
                    }
                }
            }
            while (m_p < m_end && *m_p != '"' && *m_p != '\\')
                ++m_p;
            if (m_p == m_end)
                return false;
            if (*m_p == '"') {
                ++m_p;
                return true;
            }
            escaped = true;
            if (m_end - m_p < 2)
                return false;
            m_p += 2; // the backslash and the byte it escapes
        }
    }

    // At '{' or '[': past the container, its brackets counted whatever their kind.
    bool container()
    {
        std::size_t depth = 0;
        for (;;) {
            if constexpr (scan::wordsWork) {
                for (; m_end - m_p >= 8; m_p += 8) {
                    const std::uint64_t w = word(m_p);
                    // With the 0x20 bit set, '[' reads as '{' and ']' as '}', and no other byte does.
                    const std::uint64_t folded = w | (ones * 0x20);
                    if (const std::uint64_t found =
                            scan::bytesEqual(w, '"') | scan::bytesEqual(folded, '{') | scan::bytesEqual(folded, '}')) {
                        m_p += firstFlagged(found);
                        break;
                    }
                }
            }
            while (m_p < m_end && !isBracketOrQuote(*m_p))
                ++m_p;
            if (m_p == m_end)
                return false;
            switch (*m_p) {
            case '"': {
                bool escaped = false;
                if (!string(escaped))
                    return false;
                break;
            }
            case '{':
            case '[':
                ++depth;
                ++m_p;
                break;
            default: // a closing one: the first byte opened, so depth is at least 1
                ++m_p;
                if (--depth == 0)
                    return true;
            }
        }
    }

    bool value()
    {
        if (m_p == m_end)
            return false;
        if (*m_p == '"') {
            bool escaped = false;
            return string(escaped);
        }
        if (*m_p == '{' || *m_p == '[')
            return container();
        const char* from = m_p; // a number or a literal
        while (m_p < m_end && !scan::is(*m_p, scan::scalarEnd))
            ++m_p;
        return m_p > from;
    }

    // At '{': hands each member's key to `member`, which steps over its value; past the
    // closing brace.
    template <typename Member>
    bool members(Member&& member)
    {
        ++m_p;
        space();
        if (at('}')) {
            ++m_p;
            return true;
        }
        for (;;) {
            if (!at('"'))
                return false;
            const char* keyBegin = m_p + 1;
            bool escaped = false;
            if (!string(escaped))
                return false;
            const std::string_view key(keyBegin, std::size_t(m_p - 1 - keyBegin));
            space();
            if (!at(':'))
                return false;
            ++m_p;
            space();
            if (!member(key, escaped))
                return false;
            space();
            if (at('}')) {
                ++m_p;
                return true;
            }
            if (!at(','))
                return false;
            ++m_p;
            space();
        }
    }

    std::optional<SkimmedList> list(std::string_view memberKey, const std::function<bool(std::string_view)>& pick)
    {
        if (!at('['))
            return std::nullopt;
        ++m_p;
        space();
        if (at(']')) {
            ++m_p;
            return SkimmedList();
        }
        return records(memberKey, pick, false);
    }

    const char* m_p;
    const char* m_end;
};

} // namespace

std::optional<SkimmedList> skimRecords(std::string_view text, std::string_view memberKey,
                                       const std::function<bool(std::string_view member)>& pick, Stretch stretch)
{
    Skimmer skimmer(text.data(), text.data() + text.size());
    const bool cut = stretch == Stretch::cutAfterAComma;
    std::optional<SkimmedList> found = skimmer.records(memberKey, pick, cut);
    // A cut stretch ends with its last record's comma; at the list's end, the list closes
    // the top object: only its brace and white space follow.
    if (found && !(cut ? skimmer.atTheEnd() : skimmer.closesTheText()))
        return std::nullopt;
    return found;
}

std::optional<SkimmedList> skimList(std::string_view text, std::string_view listKey, std::string_view memberKey,
                                    const std::function<bool(std::string_view member)>& pick)
{
    if (text.starts_with("\xEF\xBB\xBF")) // as the check skips it
        text.remove_prefix(3);
    return Skimmer(text.data(), text.data() + text.size()).topList(listKey, memberKey, pick);
}

} // namespace json
