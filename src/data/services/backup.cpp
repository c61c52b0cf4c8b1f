#include "data/services/backup.h"

#include "data/services/export_service.h"

#include <QByteArrayView>
#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
        throw std::runtime_error(QCoreApplication::translate("Backup", tooLargeMessage).toStdString());
    if (!QByteArrayView(bytes).isValidUtf8()) // malformed UTF-8 is refused before the JSON is read
        throw std::runtime_error(QCoreApplication::translate("Backup", "The file is not UTF-8 text").toStdString());
    // Depth is refused while reading, in one pass that builds no tree.
    json::ParseError error;
    std::optional<json::Document> checked = json::Document::parse(bytes, maxDepth, &error);
    if (!checked) {
        switch (error.kind) {
        case json::ParseError::Kind::syntax:
            throw std::runtime_error(QCoreApplication::translate(
                                         "Backup", "The file is not valid JSON: it is damaged or cut short at byte %1.")
                                         .arg(error.byte)
                                         .toStdString());
        case json::ParseError::Kind::numberTooLarge:
            throw std::runtime_error(
                QCoreApplication::translate("Backup", "The file holds a number too large to read.").toStdString());
        case json::ParseError::Kind::tooDeep:
            if (!bytes.trimmed().startsWith('{') && !bytes.startsWith("\xEF\xBB\xBF{"))
                throw FormatError();
            throw std::runtime_error(
                QCoreApplication::translate("Backup", "The file is nested too deeply to be a Tandelo backup.")
                    .toStdString());
        }
    }
    if (!checked->root().isObject())
        throw FormatError();
    return std::move(*checked);
}

namespace {

// The scans below run over checked text only, so a token is known to be complete.
bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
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

} // namespace

bool tooDeep(const Json& value)
{
    std::vector<std::pair<const Json*, int>> pending{{&value, 1}}; // with its depth
    while (!pending.empty()) {
        const auto [v, depth] = pending.back();
        pending.pop_back();
        if (!v->is_structured())
            continue;
        if (depth > maxDepth)
            return true;
        for (const Json& inner : *v)
            pending.push_back({&inner, depth + 1});
    }
    return false;
}

bool tooDeep(const json::Value& value)
{
    const std::string_view raw = value.raw();
    const char* p = raw.data();
    const char* const end = p + raw.size();
    int depth = 0;
    while (p < end) {
        const char c = *p;
        if (c == '"') {
            p = pastText(p);
            continue;
        }
        if (c == '{' || c == '[') {
            if (++depth > maxDepth)
                return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
        ++p;
    }
    return false;
}

QByteArray indented(const QByteArray& compact)
{
    Indented text(compact.size());
    text.add(std::string_view(compact.constData(), std::size_t(compact.size())));
    return text.take();
}

Indented::Indented(qsizetype expected)
{
    // Entries of a few members a level down grow by about a third; pages not written to are
    // never touched, so a generous size costs nothing.
    const qsizetype size = expected + expected / 2 + 64;
    out_.reserve(size); // as it is: resizing an empty text would round it up to a power of two
    out_.resize(size);
}

void Indented::ensure(qsizetype more)
{
    if (used_ + more > out_.size())
        out_.resize(std::max(out_.size() * 2, used_ + more));
}

void Indented::add(std::string_view compact)
{
    // The compact text has no white space outside texts, so each structural byte gives the
    // same line breaks and spaces as dump(1): a member or element per line, one space per
    // level, ": " after a key, and an empty object or list kept on its line.
    const char* p = compact.data();
    const char* const end = p + compact.size();
    qsizetype depth = depth_; // locals: the writes through `out` could change any member
    char* out = out_.data() + used_;
    char* limit = out_.data() + out_.size();
    const auto room = [&](qsizetype more) {
        if (limit - out >= more)
            return;
        used_ = out - out_.constData();
        ensure(more);
        out = out_.data() + used_;
        limit = out_.data() + out_.size();
    };
    // Most tokens are a few bytes long: copied byte by byte rather than through a call.
    const auto copy = [&](const char* from, qsizetype size) {
        room(size);
        if (size > 32) {
            std::memcpy(out, from, std::size_t(size));
            out += size;
        } else {
            for (const char* stop = from + size; from < stop;)
                *out++ = *from++;
        }
    };
    const auto newLine = [&] { // with room for it made
        *out++ = '\n';
        for (qsizetype i = 0; i < depth; ++i)
            *out++ = ' ';
    };
    if (opened_ && p < end) {
        opened_ = false;
        room(depth + 2);
        if (*p == '}' || *p == ']') {
            *out++ = *p++;
        } else {
            ++depth;
            newLine();
        }
    }
    while (p < end) {
        const char c = *p;
        if (c == '"') {
            const char* text = p;
            p = pastText(p);
            copy(text, p - text);
            continue;
        }
        if (!isStructural(c)) { // a number or a literal
            const char* token = p;
            while (p < end && !isStructural(*p))
                ++p;
            copy(token, p - token);
            continue;
        }
        room(depth + 4); // the byte, a line break and its spaces, and a closing byte
        ++p;
        switch (c) {
        case '{':
        case '[':
            *out++ = c;
            if (p == end) {
                opened_ = true;
            } else if (*p == '}' || *p == ']') {
                *out++ = *p++;
            } else {
                ++depth;
                newLine();
            }
            break;
        case '}':
        case ']':
            --depth;
            newLine();
            *out++ = c;
            break;
        case ',':
            *out++ = c;
            newLine();
            break;
        default: // ':'
            *out++ = ':';
            *out++ = ' ';
        }
    }
    depth_ = depth;
    used_ = out - out_.constData();
}

QByteArray Indented::take()
{
    out_.resize(used_);
    return std::exchange(out_, {});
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
