#include "core/json_input.h"

#include "core/json_checker.h"
#include "core/json_scan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace json {
namespace {

using scan::hex4;
using scan::isSpace;

// Once a text is checked, values are found by these scans, which trust its structure.
const char* skipSpace(const char* p)
{
    while (isSpace(*p))
        ++p;
    return p;
}

// In a checked text a backslash escapes exactly the one byte after it (the 'u' of a
// \uXXXX too, whose digits are plain): the first quote not so escaped ends the string.
// `limit` is the end of the container the string is in, or of the text.
const char* skipString(const char* p, const char* limit)
{
    for (++p;;) {
        if constexpr (scan::wordsWork) {
            for (; limit - p >= 8; p += 8) {
                const std::uint64_t w = scan::word(p);
                if (const std::uint64_t special = scan::bytesEqual(w, '"') | scan::bytesEqual(w, '\\')) {
                    p += scan::firstFlagged(special);
                    break;
                }
            }
        }
        if (*p == '"')
            return p + 1;
        p += *p == '\\' ? 2 : 1;
    }
}

// Past the value at `p`. `ends` (when known) is the notes of the container the value is
// in; it is left at the notes of the value's own members (null when none were noted),
// which start at `innerNotes`.
const char* skipValue(const char* p, const char* limit, const ContainerEnds*& ends, std::size_t& nextEnd,
                      std::size_t& innerNotes)
{
    const ContainerEnds* within = ends;
    ends = nullptr;
    innerNotes = 0;
    if (*p == '"')
        return skipString(p, limit);
    if (*p == '{' || *p == '[') {
        if (within) {
            if (const ContainerEnds::Span* span = within->find(p, nextEnd)) {
                if (span->holdsNotes) {
                    ends = within;
                    innerNotes = within->innerOf(span);
                }
                return within->endOf(span);
            }
        }
        int depth = 0;
        do {
            const char c = *p;
            if (c == '"') {
                p = skipString(p, limit);
                continue;
            }
            if (c == '{' || c == '[')
                ++depth;
            else if (c == '}' || c == ']')
                --depth;
            ++p;
        } while (depth > 0);
        return p;
    }
    // A scalar inside a container: a delimiter always follows it.
    while (!scan::is(*p, scan::scalarEnd))
        ++p;
    return p;
}

// The small hash (0 to 63) of an object's key that Object keeps per member: the hash of
// its bytes, stepped one byte at a time, finished with its length.
std::uint32_t keyHashStep(std::uint32_t h, char c)
{
    return h * 31 + std::uint8_t(c);
}

std::uint8_t keyHashEnd(std::uint32_t h, std::size_t length)
{
    return std::uint8_t(((h ^ std::uint32_t(length)) * 0x9E3779B1u) >> 26);
}

std::uint8_t keyHash(std::string_view key)
{
    std::uint32_t h = 0;
    for (const char c : key)
        h = keyHashStep(h, c);
    return keyHashEnd(h, key.size());
}

void appendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// The text between the quotes of a checked string, escapes resolved.
std::string unescape(const char* begin, const char* end)
{
    std::string out;
    out.reserve(std::size_t(end - begin));
    for (const char* p = begin; p < end; ++p) {
        if (*p != '\\') {
            out += *p;
            continue;
        }
        ++p;
        switch (*p) {
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
            std::uint32_t code = hex4(p + 1);
            p += 4;
            if (code >= 0xD800 && code <= 0xDBFF) { // the checker made sure a low half follows
                code = 0x10000 + ((code - 0xD800) << 10) + (hex4(p + 3) - 0xDC00);
                p += 6;
            }
            appendUtf8(out, code);
            break;
        }
        default: // '"', '\\' and '/' stand for themselves
            out += *p;
        }
    }
    return out;
}

} // namespace

namespace scan {
namespace {

// A number as strtod reads it in the C locale, for the values from_chars reports out of range.
double numberOutOfRange(std::string_view raw)
{
    std::string text(raw);
    const char point = *std::localeconv()->decimal_point;
    if (point != '.') {
        for (char& c : text) {
            if (c == '.')
                c = point;
        }
    }
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

double readDouble(std::string_view raw)
{
    double value = 0;
    const auto result = std::from_chars(raw.data(), raw.data() + raw.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return numberOutOfRange(raw);
    return value;
}

} // namespace scan

const ContainerEnds::Span* ContainerEnds::find(const char* at, std::size_t& next) const
{
    if (next >= spans_.size())
        return nullptr;
    const auto begin = std::uint32_t(at - text_);
    if (spans_[next].begin > begin)
        return nullptr;
    auto found = spans_[next].begin == begin
                     ? spans_.begin() + std::ptrdiff_t(next)
                     : std::lower_bound(spans_.begin() + std::ptrdiff_t(next), spans_.end(), begin,
                                        [](const Span& span, std::uint32_t b) { return span.begin < b; });
    if (found == spans_.end() || found->begin != begin)
        return nullptr;
    next = found->pastInner;
    return &*found;
}

bool Value::isInteger() const
{
    if (!isNumber())
        return false;
    for (char c : raw()) {
        if (c == '.' || c == 'e' || c == 'E')
            return false;
    }
    if (*begin_ == '-') {
        std::int64_t v = 0;
        return std::from_chars(begin_, end_, v).ec == std::errc();
    }
    std::uint64_t u = 0;
    return std::from_chars(begin_, end_, u).ec == std::errc();
}

bool Value::isUnsigned() const
{
    return *begin_ != '-' && isInteger();
}

double Value::number() const
{
    // A whole number is read as one and then widened, as a tree keeps it: "-0" is 0.
    const char* p = begin_;
    while (p < end_ && *p != '.' && *p != 'e' && *p != 'E')
        ++p;
    if (p == end_) {
        if (*begin_ == '-') {
            std::int64_t i = 0;
            if (std::from_chars(begin_, end_, i).ec == std::errc())
                return double(i);
        } else {
            std::uint64_t u = 0;
            if (std::from_chars(begin_, end_, u).ec == std::errc())
                return double(u);
        }
    }
    return scan::readDouble(raw());
}

std::int64_t Value::integer() const
{
    std::int64_t v = 0;
    if (std::from_chars(begin_, end_, v).ec != std::errc())
        return std::int64_t(number());
    return v;
}

std::uint64_t Value::unsignedInteger() const
{
    std::uint64_t v = 0;
    if (std::from_chars(begin_, end_, v).ec != std::errc())
        return std::uint64_t(number());
    return v;
}

QString Value::text() const
{
    const char* begin = begin_ + 1;
    const char* end = end_ - 1;
    if (!std::memchr(begin, '\\', std::size_t(end - begin)))
        return QString::fromUtf8(begin, qsizetype(end - begin));
    const std::string decoded = unescape(begin, end);
    return QString::fromUtf8(decoded.data(), qsizetype(decoded.size()));
}

std::string Value::textUtf8() const
{
    return unescape(begin_ + 1, end_ - 1);
}

namespace {

// Walks the members of a checked object in their written order: keyByte(c) for each byte of
// a key as it is stepped over (not those of its escapes), then member(key as written,
// whether it has escapes, value).
template <typename KeyByte, typename Member>
void walkMembers(const Value& object, KeyByte&& keyByte, Member&& member)
{
    const ContainerEnds* ends = object.containerEnds();
    std::size_t nextEnd = object.innerNotes();
    const char* limit = object.raw().data() + object.raw().size();
    const char* p = skipSpace(object.raw().data() + 1);
    while (*p == '"') {
        const char* key = p + 1;
        bool escaped = false;
        for (p = key; *p != '"'; ++p) {
            if (*p == '\\') {
                escaped = true;
                ++p;
            } else {
                keyByte(*p);
            }
        }
        const std::string_view name(key, std::size_t(p - key));
        p = skipSpace(skipSpace(p + 1) + 1); // past the colon
        const ContainerEnds* inner = ends;
        std::size_t innerNotes = 0;
        const char* valueEnd = skipValue(p, limit, inner, nextEnd, innerNotes);
        member(name, escaped, Value(p, valueEnd, inner, innerNotes));
        p = skipSpace(valueEnd);
        if (*p != ',')
            break;
        p = skipSpace(p + 1);
    }
}

} // namespace

Object::Object(const Value& object)
{
    std::uint32_t h = 0; // the key's hash, stepped as it is walked over
    walkMembers(
        object, [&h](char c) { h = keyHashStep(h, c); },
        [&](std::string_view name, bool escaped, const Value& value) {
            const std::uint8_t hash =
                escaped ? keyHash(unescape(name.data(), name.data() + name.size())) : keyHashEnd(h, name.size());
            h = 0;
            const std::uint64_t bit = std::uint64_t(1) << hash;
            const bool hashSeen = hashes_ & bit;
            if (hashSeen)
                members_[lastOfHash_[hash]].hashRepeats = true;
            members_.append({name, value, hashSeen ? lastOfHash_[hash] : -1, escaped});
            lastOfHash_[hash] = std::int32_t(members_.size() - 1);
            hashes_ |= bit;
        });
}

std::optional<Value> memberOf(const Value& object, std::string_view key)
{
    std::optional<Value> found;
    walkMembers(
        object, [](char) {},
        [&](std::string_view name, bool escaped, const Value& value) {
            if (escaped ? unescape(name.data(), name.data() + name.size()) == key : name == key)
                found = value; // the last one counts, as in an Object
        });
    return found;
}

const Value* Object::find(std::string_view key) const
{
    return find(key, keyHash(key));
}

const Value* Object::find(const char* key) const
{
    // The member after the last one found, when its key is the one asked for and no later
    // member can repeat it. A key read unescaped holds no zero byte (the check refuses
    // control characters in texts), so the key asked for ends where the member's does.
    if (nextTry_ < members_.size()) {
        const Member& next = members_[nextTry_];
        if (!next.escaped && !next.hashRepeats) {
            std::size_t i = 0;
            while (i < next.key.size() && key[i] == next.key[i])
                ++i;
            if (i == next.key.size() && key[i] == '\0') {
                ++nextTry_;
                return &next.value;
            }
        }
    }
    // Measured and hashed in one pass.
    std::uint32_t h = 0;
    const char* end = key;
    for (; *end; ++end)
        h = keyHashStep(h, *end);
    const std::size_t length = std::size_t(end - key);
    return find(std::string_view(key, length), keyHashEnd(h, length));
}

const Value* Object::find(std::string_view key, std::uint8_t hash) const
{
    if (!(hashes_ >> hash & 1))
        return nullptr;
    // From the last member of that hash back: a repeated key is found at its last occurrence.
    for (std::int32_t i = lastOfHash_[hash]; i >= 0; i = members_[i].earlier) {
        const Member& m = members_[i];
        if (m.escaped ? unescape(m.key.data(), m.key.data() + m.key.size()) == key
                      : m.key.size() == key.size() && std::equal(key.begin(), key.end(), m.key.begin())) {
            nextTry_ = i + 1;
            return &m.value;
        }
    }
    return nullptr;
}

QString Object::keyText(const Member& m)
{
    if (!m.escaped)
        return QString::fromUtf8(m.key.data(), qsizetype(m.key.size()));
    const std::string decoded = unescape(m.key.data(), m.key.data() + m.key.size());
    return QString::fromUtf8(decoded.data(), qsizetype(decoded.size()));
}

Array::Array(const Value& array)
    : limit_(array.raw().data() + array.raw().size()), ends_(array.containerEnds()), innerNotes_(array.innerNotes())
{
    const char* p = skipSpace(array.raw().data() + 1);
    first_ = *p == ']' ? nullptr : p;
}

Array::iterator::iterator(const char* at, const char* limit, const ContainerEnds* ends, std::size_t innerNotes)
    : at_(at), limit_(limit), ends_(ends), nextEnd_(innerNotes)
{
    if (at)
        step();
}

void Array::iterator::step()
{
    const ContainerEnds* inner = ends_;
    std::size_t innerNotes = 0;
    const char* end = skipValue(at_, limit_, inner, nextEnd_, innerNotes);
    value_ = Value(at_, end, inner, innerNotes);
}

Array::iterator& Array::iterator::operator++()
{
    const char* p = skipSpace(value_.raw().data() + value_.raw().size());
    if (*p == ',') {
        at_ = skipSpace(p + 1);
        step();
    } else {
        at_ = nullptr;
    }
    return *this;
}

qsizetype Array::size() const
{
    qsizetype n = 0;
    for (iterator it = begin(); it != end(); ++it)
        ++n;
    return n;
}

QString ParseError::message() const
{
    switch (kind) {
    case Kind::tooDeep:
        return QStringLiteral("nested too deeply");
    case Kind::numberTooLarge:
        return QStringLiteral("holds a number too large to read (at byte %1)").arg(byte);
    case Kind::syntax:
        break;
    }
    return QStringLiteral("not valid JSON (at byte %1)").arg(byte);
}

std::optional<Document> Document::parse(QByteArray bytes, int maxDepth, ParseError* error)
{
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        begin += 3;
    ParseError found;
    Value root;
    auto ends = std::make_shared<ContainerEnds>();
    if (!checkText(begin, end, maxDepth, *ends, root, found)) {
        if (error)
            *error = found;
        return std::nullopt;
    }
    return Document(std::move(bytes), root, std::move(ends));
}

} // namespace json
