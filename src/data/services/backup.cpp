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
    const QString text = utf8(bytes);
    if (utf8.hasError())
        throw std::runtime_error("The file is not UTF-8 text");
    Json value;
    try {
        value = Json::parse(text.toStdString());
    } catch (const Json::parse_error& e) {
        throw std::runtime_error("The file is not valid JSON: it is damaged or cut short at byte " +
                                 std::to_string(e.byte) + ".");
    } catch (const Json::out_of_range&) {
        throw std::runtime_error("The file holds a number too large to read.");
    }
    if (!value.is_object())
        throw FormatError();
    if (inspect(value).tooDeep)
        throw std::runtime_error("The file is nested too deeply to be a Tandelo backup.");
    return value;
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
