#include "core/json_input.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace json {
namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Once a text is checked, values are found by these scans, which trust its structure.
const char* skipSpace(const char* p)
{
    while (isSpace(*p))
        ++p;
    return p;
}

const char* skipString(const char* p)
{
    ++p;
    for (;;) {
        // The next quote ends the string unless an odd run of backslashes escapes it.
        const char* quote = static_cast<const char*>(std::memchr(p, '"', std::size_t(-1) >> 1));
        const char* back = quote;
        while (back > p && back[-1] == '\\')
            --back;
        if ((quote - back) % 2 == 0)
            return quote + 1;
        p = quote + 1;
    }
}

// Past the value at `p`. `ends` (when known) is the notes of the container the value is
// in; it is left at the notes of the value's own members: null when none were noted.
const char* skipValue(const char* p, const ContainerEnds*& ends, std::size_t& nextEnd)
{
    const ContainerEnds* within = ends;
    ends = nullptr;
    if (*p == '"')
        return skipString(p);
    if (*p == '{' || *p == '[') {
        if (within) {
            if (const ContainerEnds::Span* span = within->find(p, nextEnd)) {
                ends = span->holdsNotes ? within : nullptr;
                return span->end;
            }
        }
        int depth = 0;
        do {
            const char c = *p;
            if (c == '"') {
                p = skipString(p);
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
    while (*p != ',' && *p != ']' && *p != '}' && !isSpace(*p))
        ++p;
    return p;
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

std::uint32_t hex4(const char* p)
{
    return std::uint32_t(hexValue(p[0]) << 12 | hexValue(p[1]) << 8 | hexValue(p[2]) << 4 | hexValue(p[3]));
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

double readDouble(std::string_view raw)
{
    double value = 0;
    const auto result = std::from_chars(raw.data(), raw.data() + raw.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return numberOutOfRange(raw);
    return value;
}

// The top levels hold what a reader steps over: the lists under the keys and their records.
constexpr std::size_t notedDepth = 3;
// Small containers are cheaper to walk than to look up, and not noting them keeps the
// notes to a fraction of the text whatever its shape.
constexpr std::ptrdiff_t notedSize = 64;

} // namespace

// The strict pass over a whole text.
class Checker {
public:
    Checker(const char* begin, const char* end, int maxDepth, ContainerEnds& ends)
        : m_start(begin), m_p(begin), m_end(end), m_maxDepth(maxDepth), m_ends(ends.m_spans)
    {
        // The most notes a text can hold: reserved, not touched, so the notes never move.
        m_ends.reserve(std::size_t((end - begin) / notedSize) + 1);
    }

    // Whether the text holds one sound value (then `root`), else the reason in `error`.
    bool run(ParseError& error, Value& root);

private:
    bool fail(ParseError::Kind kind)
    {
        m_error.kind = kind;
        m_error.byte = qsizetype(m_p - m_start) + 1;
        return false;
    }
    void space()
    {
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
    }
    bool at(char c) const { return m_p < m_end && *m_p == c; }
    bool string();
    bool escape();
    bool multiByte();
    bool number();
    bool literal(std::string_view word);
    bool scalar();
    void opened(std::size_t depth);
    void closed(std::size_t depth);

    const char* m_start;
    const char* m_p;
    const char* m_end;
    int m_maxDepth;
    ParseError m_error;
    std::vector<ContainerEnds::Span>& m_ends;
    std::vector<std::size_t> m_openNoted; // the notes of the containers open at the noted depths
};

// At `m_p`, the bracket that opens a container at `depth` (the top level is 1).
void Checker::opened(std::size_t depth)
{
    if (depth > notedDepth)
        return;
    m_openNoted.push_back(m_ends.size());
    m_ends.push_back({m_p, nullptr, depth < notedDepth});
}

// At `m_p`, just past the bracket that closes the innermost container, at `depth`. A small
// container has noted nothing inside it, so its own note is the last one.
void Checker::closed(std::size_t depth)
{
    if (depth > notedDepth)
        return;
    const std::size_t note = m_openNoted.back();
    m_openNoted.pop_back();
    if (m_p - m_ends[note].begin < notedSize)
        m_ends.pop_back();
    else
        m_ends[note].end = m_p;
}

bool Checker::literal(std::string_view word)
{
    for (char c : word) {
        if (!at(c))
            return fail(ParseError::Kind::syntax);
        ++m_p;
    }
    return true;
}

bool Checker::escape()
{
    ++m_p; // the backslash
    if (m_p >= m_end)
        return fail(ParseError::Kind::syntax);
    switch (*m_p) {
    case '"':
    case '\\':
    case '/':
    case 'b':
    case 'f':
    case 'n':
    case 'r':
    case 't':
        ++m_p;
        return true;
    case 'u':
        break;
    default:
        return fail(ParseError::Kind::syntax);
    }
    auto codeUnit = [this](std::uint32_t& code) {
        ++m_p; // the 'u'
        if (m_end - m_p < 4)
            return false;
        for (int i = 0; i < 4; ++i) {
            if (hexValue(m_p[i]) < 0)
                return false;
        }
        code = hex4(m_p);
        m_p += 4;
        return true;
    };
    std::uint32_t code = 0;
    if (!codeUnit(code))
        return fail(ParseError::Kind::syntax);
    if (code >= 0xDC00 && code <= 0xDFFF) // a low half alone
        return fail(ParseError::Kind::syntax);
    if (code >= 0xD800 && code <= 0xDBFF) {
        std::uint32_t low = 0;
        if (!(m_end - m_p >= 2 && m_p[0] == '\\' && m_p[1] == 'u'))
            return fail(ParseError::Kind::syntax);
        ++m_p;
        if (!codeUnit(low) || low < 0xDC00 || low > 0xDFFF)
            return fail(ParseError::Kind::syntax);
    }
    return true;
}

bool Checker::multiByte()
{
    const auto b = [this](qsizetype i) { return m_p + i < m_end ? std::uint8_t(m_p[i]) : std::uint8_t(0); };
    const auto cont = [](std::uint8_t c, std::uint8_t low = 0x80, std::uint8_t high = 0xBF) {
        return c >= low && c <= high;
    };
    const std::uint8_t c = b(0);
    int length = 0;
    if (c >= 0xC2 && c <= 0xDF)
        length = cont(b(1)) ? 2 : 0;
    else if (c == 0xE0)
        length = cont(b(1), 0xA0) && cont(b(2)) ? 3 : 0;
    else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
        length = cont(b(1)) && cont(b(2)) ? 3 : 0;
    else if (c == 0xED)
        length = cont(b(1), 0x80, 0x9F) && cont(b(2)) ? 3 : 0;
    else if (c == 0xF0)
        length = cont(b(1), 0x90) && cont(b(2)) && cont(b(3)) ? 4 : 0;
    else if (c >= 0xF1 && c <= 0xF3)
        length = cont(b(1)) && cont(b(2)) && cont(b(3)) ? 4 : 0;
    else if (c == 0xF4)
        length = cont(b(1), 0x80, 0x8F) && cont(b(2)) && cont(b(3)) ? 4 : 0;
    if (length == 0)
        return fail(ParseError::Kind::syntax);
    m_p += length;
    return true;
}

bool Checker::string()
{
    ++m_p; // the opening quote
    while (m_p < m_end) {
        const auto c = std::uint8_t(*m_p);
        if (c == '"') {
            ++m_p;
            return true;
        }
        if (c == '\\') {
            if (!escape())
                return false;
        } else if (c < 0x20) {
            return fail(ParseError::Kind::syntax);
        } else if (c < 0x80) {
            ++m_p;
        } else if (!multiByte()) {
            return false;
        }
    }
    return fail(ParseError::Kind::syntax);
}

bool Checker::number()
{
    const char* begin = m_p;
    if (at('-'))
        ++m_p;
    int magnitude = -1; // the power of ten of the leading digit, roughly
    if (at('0')) {
        ++m_p;
    } else if (m_p < m_end && isDigit(*m_p)) {
        while (m_p < m_end && isDigit(*m_p)) {
            ++m_p;
            ++magnitude;
        }
    } else {
        return fail(ParseError::Kind::syntax);
    }
    if (at('.')) {
        ++m_p;
        if (!(m_p < m_end && isDigit(*m_p)))
            return fail(ParseError::Kind::syntax);
        while (m_p < m_end && isDigit(*m_p))
            ++m_p;
    }
    if (at('e') || at('E')) {
        ++m_p;
        bool negative = false;
        if (at('+') || at('-'))
            negative = *m_p++ == '-';
        if (!(m_p < m_end && isDigit(*m_p)))
            return fail(ParseError::Kind::syntax);
        int exponent = 0;
        while (m_p < m_end && isDigit(*m_p)) {
            exponent = std::min(exponent * 10 + (*m_p - '0'), 100000);
            ++m_p;
        }
        magnitude += negative ? -exponent : exponent;
    }
    // A number past the largest double cannot be read at all (a whole number too long for
    // 64 bits reads as a double too).
    if (magnitude >= 307) {
        if (!std::isfinite(readDouble(std::string_view(begin, std::size_t(m_p - begin))))) {
            m_p = begin;
            return fail(ParseError::Kind::numberTooLarge);
        }
    }
    return true;
}

bool Checker::scalar()
{
    switch (*m_p) {
    case '"':
        return string();
    case 't':
        return literal("true");
    case 'f':
        return literal("false");
    case 'n':
        return literal("null");
    default:
        if (*m_p == '-' || isDigit(*m_p))
            return number();
        return fail(ParseError::Kind::syntax);
    }
}

bool Checker::run(ParseError& error, Value& root)
{
    std::string open; // '{' or '[' for each container entered and not yet closed
    const char* tooDeepAt = nullptr;
    space();
    const char* rootBegin = m_p;
    bool ok = true;
    enum class Next { value, key, close } next = Next::value;
    while (ok) {
        if (next == Next::value) {
            if (m_p >= m_end) {
                ok = fail(ParseError::Kind::syntax);
                break;
            }
            if (*m_p == '{' || *m_p == '[') {
                // Too deep is remembered, and the rest still checked: a text that is not
                // JSON at all is refused as such, whatever its depth.
                if (int(open.size()) >= m_maxDepth && !tooDeepAt)
                    tooDeepAt = m_p;
                const char closing = *m_p == '{' ? '}' : ']';
                open += *m_p;
                opened(open.size());
                ++m_p;
                space();
                if (at(closing)) {
                    ++m_p;
                    closed(open.size());
                    open.pop_back();
                    next = Next::close;
                } else {
                    next = closing == '}' ? Next::key : Next::value;
                }
                continue;
            }
            ok = scalar();
            next = Next::close;
        } else if (next == Next::key) {
            if (!at('"')) {
                ok = fail(ParseError::Kind::syntax);
                break;
            }
            ok = string();
            space();
            if (ok && !at(':'))
                ok = fail(ParseError::Kind::syntax);
            ++m_p;
            space();
            next = Next::value;
        } else {
            if (open.empty())
                break; // the root value ends with its last token, before any white space
            space();
            const bool inObject = open.back() == '{';
            if (at(',')) {
                ++m_p;
                space();
                next = inObject ? Next::key : Next::value;
            } else if (at(inObject ? '}' : ']')) {
                ++m_p;
                closed(open.size());
                open.pop_back();
            } else {
                ok = fail(ParseError::Kind::syntax);
            }
        }
    }
    if (ok) {
        root = Value(rootBegin, m_p);
        space();
        if (m_p != m_end)
            ok = fail(ParseError::Kind::syntax);
    }
    if (ok && tooDeepAt) {
        m_p = tooDeepAt;
        ok = fail(ParseError::Kind::tooDeep);
    }
    error = m_error;
    return ok;
}

const ContainerEnds::Span* ContainerEnds::find(const char* begin, std::size_t& next) const
{
    auto at = next < m_spans.size() && m_spans[next].begin == begin
                  ? m_spans.begin() + std::ptrdiff_t(next)
                  : std::lower_bound(m_spans.begin(), m_spans.end(), begin,
                                     [](const Span& span, const char* p) { return span.begin < p; });
    if (at == m_spans.end() || at->begin != begin)
        return nullptr;
    next = std::size_t(at - m_spans.begin()) + 1;
    return &*at;
}

bool Value::isInteger() const
{
    if (!isNumber())
        return false;
    for (char c : raw()) {
        if (c == '.' || c == 'e' || c == 'E')
            return false;
    }
    if (*m_begin == '-') {
        std::int64_t v = 0;
        return std::from_chars(m_begin, m_end, v).ec == std::errc();
    }
    std::uint64_t u = 0;
    return std::from_chars(m_begin, m_end, u).ec == std::errc();
}

bool Value::isUnsigned() const
{
    return *m_begin != '-' && isInteger();
}

double Value::number() const
{
    // A whole number is read as one and then widened, as a tree keeps it: "-0" is 0.
    const std::string_view text = raw();
    if (text.find_first_of(".eE") == std::string_view::npos) {
        if (*m_begin == '-') {
            std::int64_t i = 0;
            if (std::from_chars(m_begin, m_end, i).ec == std::errc())
                return double(i);
        } else {
            std::uint64_t u = 0;
            if (std::from_chars(m_begin, m_end, u).ec == std::errc())
                return double(u);
        }
    }
    return readDouble(text);
}

std::int64_t Value::integer() const
{
    std::int64_t v = 0;
    if (std::from_chars(m_begin, m_end, v).ec != std::errc())
        return std::int64_t(number());
    return v;
}

std::uint64_t Value::unsignedInteger() const
{
    std::uint64_t v = 0;
    if (std::from_chars(m_begin, m_end, v).ec != std::errc())
        return std::uint64_t(number());
    return v;
}

QString Value::text() const
{
    const char* begin = m_begin + 1;
    const char* end = m_end - 1;
    if (!std::memchr(begin, '\\', std::size_t(end - begin)))
        return QString::fromUtf8(begin, qsizetype(end - begin));
    const std::string decoded = unescape(begin, end);
    return QString::fromUtf8(decoded.data(), qsizetype(decoded.size()));
}

std::string Value::textUtf8() const
{
    return unescape(m_begin + 1, m_end - 1);
}

Object::Object(const Value& object)
{
    const ContainerEnds* ends = object.containerEnds();
    std::size_t nextEnd = 0;
    const char* p = skipSpace(object.raw().data() + 1);
    while (*p == '"') {
        const char* keyEnd = skipString(p);
        const std::string_view key(p + 1, std::size_t(keyEnd - p - 2));
        const bool escaped = key.find('\\') != std::string_view::npos;
        p = skipSpace(skipSpace(keyEnd) + 1); // past the colon
        const ContainerEnds* inner = ends;
        const char* valueEnd = skipValue(p, inner, nextEnd);
        m_members.append({key, escaped, Value(p, valueEnd, inner)});
        p = skipSpace(valueEnd);
        if (*p != ',')
            break;
        p = skipSpace(p + 1);
    }
}

const Value* Object::find(std::string_view key) const
{
    for (qsizetype i = m_members.size() - 1; i >= 0; --i) {
        const Member& m = m_members[i];
        if (m.escaped ? unescape(m.key.data(), m.key.data() + m.key.size()) == key : m.key == key)
            return &m.value;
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

Array::Array(const Value& array) : m_ends(array.containerEnds())
{
    const char* p = skipSpace(array.raw().data() + 1);
    m_first = *p == ']' ? nullptr : p;
}

Array::iterator::iterator(const char* at, const ContainerEnds* ends) : m_at(at), m_ends(ends)
{
    if (!at)
        return;
    const ContainerEnds* inner = ends;
    const char* end = skipValue(at, inner, m_nextEnd);
    m_value = Value(at, end, inner);
}

Array::iterator& Array::iterator::operator++()
{
    const char* p = skipSpace(m_value.raw().data() + m_value.raw().size());
    if (*p == ',') {
        m_at = skipSpace(p + 1);
        const ContainerEnds* inner = m_ends;
        const char* end = skipValue(m_at, inner, m_nextEnd);
        m_value = Value(m_at, end, inner);
    } else {
        m_at = nullptr;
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
    if (!Checker(begin, end, maxDepth, *ends).run(found, root)) {
        if (error)
            *error = found;
        return std::nullopt;
    }
    return Document(std::move(bytes), root, std::move(ends));
}

} // namespace json
