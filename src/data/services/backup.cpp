#include "data/services/backup.h"

#include "data/services/export_service.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <optional>
#include <string>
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
        throw std::runtime_error(QCoreApplication::translate("Backup", tooLargeMessage).toStdString());
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(bytes); // decoded to find malformed UTF-8 before the JSON is read
    Q_UNUSED(decoded);
    if (utf8.hasError())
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
