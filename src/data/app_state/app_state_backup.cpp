// Backup, restore and data deletion.
#include "data/app_state/app_state.h"

#include "data/app_state/state_documents.h"
#include "data/services/backup.h"

#include <QDebug>

namespace {

// The backup's document `name`: its object, or an empty document when it is missing or no object.
Json backupDocument(const Json& backup, const QString& name)
{
    const Json* value = json::find(backup, name.toUtf8().constData());
    return value && value->is_object() ? *value : Json::object();
}

// Why the backup's document `name` cannot be taken as it is, or nothing. Looked at before
// the document is copied: copying a deeply nested value recurses as deep as it nests.
std::optional<QString> unsoundDocument(const Json& backup, const QString& name)
{
    const Json* value = json::find(backup, name.toUtf8().constData());
    if (!value || !value->is_object())
        return std::nullopt;
    const Backup::Soundness found = Backup::inspect(*value);
    if (found.tooDeep)
        return QStringLiteral("it is nested too deeply");
    if (found.outOfRangeNumber)
        return QStringLiteral("the number under \"%1\" is out of range").arg(json::toQString(*found.outOfRangeNumber));
    return std::nullopt;
}

bool isVersionAtMost(const Json& version, std::uint64_t highest)
{
    if (version.is_number_unsigned())
        return version.get<std::uint64_t>() <= highest;
    return version.is_number_integer(); // a negative whole number
}

} // namespace

Json AppState::exportAll() const
{
    Json backup = Json::object();
    backup["format"] = Backup::format;
    backup["version"] = Backup::version;
    backup["exportedAt"] = json::text(Backup::exportedAt(now()));
    for (const QString& name : StateDocuments::names)
        backup[json::toUtf8(name)] = documentJson(name);
    return backup;
}

std::optional<QString> AppState::validateBackup(const Json& backup)
{
    if (!backup.is_object())
        return QStringLiteral("This file is not a Tandelo backup.");
    const Json* format = json::find(backup, "format");
    if (!format || !format->is_string() || format->get_ref<const std::string&>() != Backup::format)
        return QStringLiteral("This file is not a Tandelo backup.");
    const Json* version = json::find(backup, "version");
    if (!version || !isVersionAtMost(*version, Backup::version))
        return QStringLiteral("This backup was made by a newer version of Tandelo.");
    const Json* profile = json::find(backup, "profile");
    if (!profile || !profile->is_object())
        return QStringLiteral("The backup is missing profile data.");
    return std::nullopt;
}

StoreResult AppState::importAll(const Json& backup)
{
    if (!backup.is_object())
        return StoreResult::failure(QStringLiteral("Not a backup file"));
    // Every document is read with the record readers before anything is written, so a
    // broken record refuses the whole backup and the current files stay as they are.
    QList<std::pair<QString, Json>> documents;
    {
        StateData scratch;
        for (const QString& name : StateDocuments::names) {
            if (const std::optional<QString> problem = unsoundDocument(backup, name))
                return StoreResult::failure(
                    QStringLiteral("The backup's %1 data cannot be read: %2").arg(name, *problem));
            Json document = backupDocument(backup, name);
            try {
                StateDocuments::read(name, document, scratch);
            } catch (const std::exception& e) {
                return StoreResult::failure(
                    QStringLiteral("The backup's %1 data cannot be read: %2").arg(name, QString::fromUtf8(e.what())));
            }
            documents.append({name, std::move(document)});
        }
    }

    // What the user has now, unsaved changes included: it goes back if the restore fails.
    QList<Json> previous;
    for (const QString& name : StateDocuments::names)
        previous.append(documentJson(name));
    waitForSaves(); // a save still being written settles first: a failed one is unsaved too
    const QStringList unsaved = m_dirty;
    // A save still waiting must not land over the restored documents.
    discardPendingSaves();

    QStringList replaced;
    const StoreResult written = m_store.writeAll(documents, &replaced);
    if (written.ok) {
        reload();
        return {};
    }
    // Every document is as it was unless a refused rename stopped the restore part-way: put
    // back those it replaced, and write the unsaved changes as they were. The fields still
    // hold the previous data, so whatever cannot be written now waits for the next save.
    for (qsizetype j = 0; j < StateDocuments::names.size(); ++j) {
        const QString& name = StateDocuments::names[j];
        if (!replaced.contains(name) && !unsaved.contains(name))
            continue;
        const StoreResult back = m_store.write(name, previous[j]);
        if (!back.ok) {
            markDirty(name);
            qDebug().noquote() << QStringLiteral("Save failed for %1: %2").arg(name, back.error);
        }
    }
    if (!m_dirty.isEmpty())
        m_saveTimer.start();
    return StoreResult::failure(QStringLiteral("Restore failed for %1: %2").arg(written.document, written.error),
                                written.document);
}

StoreResult AppState::deleteAllData()
{
    // A save still waiting would bring deleted data back.
    discardPendingSaves();
    const StoreResult deleted = m_store.deleteAll();
    reload();
    return deleted;
}

void AppState::clearHistory()
{
    entries.clear();
    exercise.clear();
    water.clear();
    steps.clear();
    notes.clear();
    if (!weights.isEmpty()) // sorted by day: the last is the latest
        weights = {weights.last()};
    recentFoods.clear();
    recentRecipes.clear();
    recentExercises.clear();
    markDirty(QStringLiteral("logs"));
    markDirty(QStringLiteral("profile"));
    markChanged(QStringLiteral("diary"));
}
