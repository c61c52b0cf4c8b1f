#include "data/services/backup.h"

#include "data/services/export_service.h"

#include <QStringDecoder>

#include <cmath>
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

Json decode(const QByteArray& bytes)
{
    if (bytes.size() > maxBytes)
        throw std::runtime_error(tooLargeMessage);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(bytes); // decoded to find malformed UTF-8 before the JSON is read
    Q_UNUSED(decoded);
    if (utf8.hasError())
        throw std::runtime_error("The file is not UTF-8 text");
    // Checked in one pass before any tree is built, so that depth is refused while reading.
    json::ParseError error;
    const std::optional<json::Document> checked = json::Document::parse(bytes, maxDepth, &error);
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
    const std::string_view text = checked->root().raw();
    return Json::parse(text.begin(), text.end());
}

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
            if (!found.outOfRangeNumber && !(std::abs(v.get<double>()) <= maxMagnitude))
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

} // namespace Backup
