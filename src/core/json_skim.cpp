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
    Skimmer(const char* begin, const char* end) : p_(begin), end_(end) {}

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
            const char* recordBegin = p_;
            std::string_view member;
            const bool read = members([&](std::string_view key, bool escaped) {
                if (escaped)
                    return false;
                const char* valueBegin = p_;
                if (!value())
                    return false;
                if (key == memberKey)
                    member = std::string_view(valueBegin, std::size_t(p_ - valueBegin));
                return true;
            });
            if (!read)
                return std::nullopt;
            if (pick(member))
                out.picked.push_back({out.count, std::string_view(recordBegin, std::size_t(p_ - recordBegin))});
            ++out.count;
            space();
            if (at(']')) {
                ++p_;
                return out;
            }
            if (!at(','))
                return std::nullopt;
            ++p_;
            if (upToTheEnd && p_ == end_)
                return out;
            space();
        }
    }

    bool atTheEnd() const { return p_ == end_; }

    // Whether what is left is a closing brace and white space.
    bool closesTheText()
    {
        space();
        if (!at('}'))
            return false;
        ++p_;
        space();
        return p_ == end_;
    }

private:
    bool at(char c) const { return p_ < end_ && *p_ == c; }

    void space()
    {
        while (p_ < end_ && scan::isSpace(*p_))
            ++p_;
    }

    // At a quote: past the string. `escaped` is set when it holds a backslash.
    bool string(bool& escaped)
    {
        ++p_;
        for (;;) {
            if constexpr (scan::wordsWork) {
                for (; end_ - p_ >= 8; p_ += 8) {
                    const std::uint64_t w = word(p_);
                    if (const std::uint64_t found = scan::bytesEqual(w, '"') | scan::bytesEqual(w, '\\')) {
                        p_ += firstFlagged(found);
                        break;
                    }
                }
            }
            while (p_ < end_ && *p_ != '"' && *p_ != '\\')
                ++p_;
            if (p_ == end_)
                return false;
            if (*p_ == '"') {
                ++p_;
                return true;
            }
            escaped = true;
            if (end_ - p_ < 2)
                return false;
            p_ += 2; // the backslash and the byte it escapes
        }
    }

    // At '{' or '[': past the container, its brackets counted whatever their kind.
    bool container()
    {
        std::size_t depth = 0;
        for (;;) {
            if constexpr (scan::wordsWork) {
                for (; end_ - p_ >= 8; p_ += 8) {
                    const std::uint64_t w = word(p_);
                    // With the 0x20 bit set, '[' reads as '{' and ']' as '}', and no other byte does.
                    const std::uint64_t folded = w | (ones * 0x20);
                    if (const std::uint64_t found =
                            scan::bytesEqual(w, '"') | scan::bytesEqual(folded, '{') | scan::bytesEqual(folded, '}')) {
                        p_ += firstFlagged(found);
                        break;
                    }
                }
            }
            while (p_ < end_ && !isBracketOrQuote(*p_))
                ++p_;
            if (p_ == end_)
                return false;
            switch (*p_) {
            case '"': {
                bool escaped = false;
                if (!string(escaped))
                    return false;
                break;
            }
            case '{':
            case '[':
                ++depth;
                ++p_;
                break;
            default: // a closing one: the first byte opened, so depth is at least 1
                ++p_;
                if (--depth == 0)
                    return true;
            }
        }
    }

    bool value()
    {
        if (p_ == end_)
            return false;
        if (*p_ == '"') {
            bool escaped = false;
            return string(escaped);
        }
        if (*p_ == '{' || *p_ == '[')
            return container();
        const char* from = p_; // a number or a literal
        while (p_ < end_ && !scan::is(*p_, scan::scalarEnd))
            ++p_;
        return p_ > from;
    }

    // At '{': hands each member's key to `member`, which steps over its value; past the
    // closing brace.
    template <typename Member>
    bool members(Member&& member)
    {
        ++p_;
        space();
        if (at('}')) {
            ++p_;
            return true;
        }
        for (;;) {
            if (!at('"'))
                return false;
            const char* keyBegin = p_ + 1;
            bool escaped = false;
            if (!string(escaped))
                return false;
            const std::string_view key(keyBegin, std::size_t(p_ - 1 - keyBegin));
            space();
            if (!at(':'))
                return false;
            ++p_;
            space();
            if (!member(key, escaped))
                return false;
            space();
            if (at('}')) {
                ++p_;
                return true;
            }
            if (!at(','))
                return false;
            ++p_;
            space();
        }
    }

    std::optional<SkimmedList> list(std::string_view memberKey, const std::function<bool(std::string_view)>& pick)
    {
        if (!at('['))
            return std::nullopt;
        ++p_;
        space();
        if (at(']')) {
            ++p_;
            return SkimmedList();
        }
        return records(memberKey, pick, false);
    }

    const char* p_;
    const char* end_;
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
