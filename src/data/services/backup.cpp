#include "data/services/backup.h"

#include "data/services/export_service.h"

#include <QStringDecoder>

#include <cmath>
#include <string_view>
#include <vector>

namespace Backup {

QString exportedAt(const QDateTime& time)
{
    // QDateTime holds milliseconds only, so the optional microsecond digits never apply.
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QString fileName(const QDateTime& time)
{
    return QStringLiteral("Tandelo-backup-") + ExportService::stamp(time) + QStringLiteral(".json");
}

QByteArray encode(const Json& backup)
{
    const std::string text = backup.dump(1);
    return QByteArray(text.data(), qsizetype(text.size()));
}

Json head(const QDateTime& time)
{
    Json backup = Json::object();
    backup["format"] = format;
    backup["version"] = version;
    backup["exportedAt"] = json::text(exportedAt(time));
    return backup;
}

json::Document decode(const QByteArray& bytes)
{
    if (bytes.size() > maxBytes)
        throw std::runtime_error(tooLargeMessage);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(bytes); // decoded to find malformed UTF-8 before the JSON is read
    Q_UNUSED(decoded);
    if (utf8.hasError())
        throw std::runtime_error("The file is not UTF-8 text");
    // Depth is refused while reading, in one pass that builds no tree.
    json::ParseError error;
    std::optional<json::Document> checked = json::Document::parse(bytes, maxDepth, &error);
    if (!checked) {
        switch (error.kind) {
        case json::ParseError::Kind::syntax:
            throw std::runtime_error("The file is not valid JSON: it is damaged or cut short at byte " +
                                     std::to_string(error.byte) + ".");
        case json::ParseError::Kind::numberTooLarge:
            throw std::runtime_error("The file holds a number too large to read.");
        case json::ParseError::Kind::tooDeep:
            if (!bytes.trimmed().startsWith('{') && !bytes.startsWith("\xEF\xBB\xBF{"))
                throw FormatError();
            throw std::runtime_error("The file is nested too deeply to be a Tandelo backup.");
        }
    }
    if (!checked->root().isObject())
        throw FormatError();
    return std::move(*checked);
}

namespace {

bool outOfRange(double number)
{
    return !(std::abs(number) <= maxMagnitude);
}

// The scans below run over checked text only, so a token is known to be complete.
bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool isNumberByte(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// A byte that starts or ends a text, a value or a member in compact text.
bool isStructural(char c)
{
    return c == '"' || c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':';
}

// Past the closing quote of the text whose opening quote is at `p`.
const char* pastText(const char* p)
{
    for (++p; *p != '"'; ++p) {
        if (*p == '\\')
            ++p;
    }
    return p + 1;
}

// Whether a number's text can stand for a magnitude past maxMagnitude: an exponent, or 16
// digits and more before any fraction. Only those are converted.
bool mayBeOutOfRange(const char* begin, const char* end)
{
    int digits = 0;
    bool fraction = false;
    for (const char* p = begin; p < end; ++p) {
        if (*p == 'e' || *p == 'E')
            return true;
        fraction = fraction || *p == '.';
        digits += !fraction && *p >= '0' && *p <= '9';
    }
    return digits >= 16;
}

} // namespace

Soundness inspect(const Json& value)
{
    struct Pending {
        const Json* value;
        int depth;
        const std::string* key; // the nearest key above, none at the top
    };
    Soundness found;
    std::vector<Pending> pending{{&value, 1, nullptr}};
    while (!pending.empty()) {
        const Pending item = pending.back();
        pending.pop_back();
        const Json& v = *item.value;
        if (v.is_number()) {
            if (!found.outOfRangeNumber && outOfRange(v.get<double>()))
                found.outOfRangeNumber = item.key ? *item.key : std::string();
        } else if (v.is_structured()) {
            if (item.depth > maxDepth) {
                found.tooDeep = true; // nothing below it is looked at
                continue;
            }
            if (v.is_object()) {
                for (auto it = v.begin(); it != v.end(); ++it)
                    pending.push_back({&it.value(), item.depth + 1, &it.key()});
            } else {
                for (const Json& element : v)
                    pending.push_back({&element, item.depth + 1, item.key});
            }
        }
    }
    return found;
}

Soundness inspect(const json::Value& value)
{
    // Each open object and list, with the nearest key above what is read in it: for an
    // object the member being read, for a list the key that holds the list.
    struct Open {
        bool object;
        std::string_view key; // quoted, as written
    };
    Soundness found;
    std::vector<Open> open;
    const auto nearestKey = [&open] { return open.empty() ? std::string_view() : open.back().key; };
    const std::string_view raw = value.raw();
    const char* p = raw.data();
    const char* const end = p + raw.size();
    while (p < end) {
        const char c = *p;
        if (c == '{' || c == '[') {
            open.push_back({c == '{', c == '{' ? std::string_view() : nearestKey()});
            if (int(open.size()) > maxDepth) {
                found.tooDeep = true;
                return found;
            }
            ++p;
        } else if (c == '}' || c == ']') {
            open.pop_back();
            ++p;
        } else if (c == '"') {
            const char* text = p;
            p = pastText(p);
            const char* next = p;
            while (next < end && isSpace(*next))
                ++next;
            if (next < end && *next == ':' && !open.empty() && open.back().object)
                open.back().key = std::string_view(text, std::size_t(p - text));
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const char* number = p;
            while (p < end && isNumberByte(*p))
                ++p;
            if (!found.outOfRangeNumber && mayBeOutOfRange(number, p) && outOfRange(json::Value(number, p).number())) {
                const std::string_view key = nearestKey();
                found.outOfRangeNumber =
                    key.empty() ? std::string() : json::Value(key.data(), key.data() + key.size()).textUtf8();
            }
        } else {
            ++p;
        }
    }
    return found;
}

QByteArray indented(const QByteArray& compact)
{
    // The compact text has no white space outside texts, so each structural byte gives the
    // same line breaks and spaces as dump(1): a member or element per line, one space per
    // level, ": " after a key, and an empty object or list kept on its line.
    const char* p = compact.constData();
    const char* const end = p + compact.size();
    QByteArray out;
    out.reserve(compact.size() + compact.size() / 2);
    QByteArray spaces;
    qsizetype depth = 0;
    const auto newLine = [&] {
        if (spaces.size() < depth + 1)
            spaces = '\n' + QByteArray(2 * depth + 16, ' ');
        out.append(spaces.constData(), depth + 1);
    };
    while (p < end) {
        switch (*p) {
        case '"': {
            const char* text = p;
            p = pastText(p);
            out.append(text, p - text);
            break;
        }
        case '{':
        case '[':
            if (p + 1 < end && (p[1] == '}' || p[1] == ']')) {
                out.append(p, 2);
                p += 2;
                break;
            }
            out.append(*p++);
            ++depth;
            newLine();
            break;
        case '}':
        case ']':
            --depth;
            newLine();
            out.append(*p++);
            break;
        case ',':
            out.append(*p++);
            newLine();
            break;
        case ':':
            out.append(": ", 2);
            ++p;
            break;
        default: { // a number or a literal
            const char* token = p;
            while (p < end && !isStructural(*p))
                ++p;
            out.append(token, p - token);
        }
        }
    }
    return out;
}

QByteArray compactText(const json::Value& value)
{
    const std::string_view raw = value.raw();
    const char* p = raw.data();
    const char* const end = p + raw.size();
    QByteArray out;
    out.reserve(qsizetype(raw.size()));
    while (p < end) {
        // A run of bytes kept as they are: up to the next white space outside a text.
        const char* run = p;
        while (p < end && !isSpace(*p))
            p = *p == '"' ? pastText(p) : p + 1;
        out.append(run, qsizetype(p - run));
        while (p < end && isSpace(*p))
            ++p;
    }
    return out;
}

} // namespace Backup
