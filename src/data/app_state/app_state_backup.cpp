// Backup, restore and data deletion.
#include "data/app_state/app_state.h"

#include "data/app_state/diary_text.h"
#include "data/app_state/save_worker.h"
#include "data/app_state/state_documents.h"
#include "data/services/backup.h"
#include "data/store/file_store.h"

#include <QDebug>

namespace {

// The backup's document `name` when it is an object; a missing or other value restores as
// an empty document.
const Json* documentIn(const Json& backup, const QString& name)
{
    const Json* value = json::find(backup, json::toUtf8(name).c_str());
    return value && value->is_object() ? value : nullptr;
}
const json::Value* documentIn(const json::Object& backup, const QString& name)
{
    const json::Value* value = json::find(backup, json::toUtf8(name).c_str());
    return value && value->isObject() ? value : nullptr;
}

// A document's text as the store writes it.
QByteArray compact(const Json& document)
{
    return FileStore::encode(document);
}
QByteArray compact(const json::Value& document)
{
    return Backup::compactText(document);
}

// Every document of the backup read with the record readers into `scratch`, with the
// text to write for it: a broken record refuses the whole backup before anything is written.
// The readers are those that load the documents, so a backup of any state the program
// holds restores. Depth is looked at before the records are read: copying or writing a
// tree recurses as deep as it nests.
template <typename B>
StoreResult readBackup(const B& backup, QList<std::pair<QString, QByteArray>>& documents, StateData& scratch)
{
    for (const QString& name : StateDocuments::names) {
        const auto* document = documentIn(backup, name);
        std::optional<QString> problem;
        if (document && Backup::tooDeep(*document))
            problem = AppState::tr("it is nested too deeply");
        if (!problem) {
            try {
                if (document)
                    StateDocuments::read(name, *document, scratch);
                else
                    StateDocuments::read(name, Json::object(), scratch);
                documents.append({name, document ? compact(*document) : QByteArrayLiteral("{}")});
            } catch (const std::exception& e) {
                problem = QString::fromUtf8(e.what());
            }
        }
        if (problem)
            return StoreResult::failure(AppState::tr("The backup's %1 data cannot be read: %2").arg(name, *problem));
    }
    return {};
}

template <typename V>
bool isVersionAtMost(const V& version, std::uint64_t highest)
{
    if (json::isUnsigned(version))
        return json::asUint64(version) <= highest;
    return json::isInteger(version); // a negative whole number
}

template <typename B>
std::optional<QString> validate(const B& backup)
{
    const auto* format = json::find(backup, "format");
    if (!format || !json::isText(*format) || json::asText(*format) != QLatin1String(Backup::format))
        return AppState::tr("This file is not a Tandelo backup.");
    const auto* version = json::find(backup, "version");
    if (!version || !isVersionAtMost(*version, Backup::version))
        return AppState::tr("This backup was made by a newer version of Tandelo.");
    const auto* profile = json::find(backup, "profile");
    if (!profile || !json::isObject(*profile))
        return AppState::tr("The backup is missing profile data.");
    return std::nullopt;
}

} // namespace

Json AppState::exportAll() const
{
    Json backup = Backup::head(now());
    for (const QString& name : StateDocuments::names)
        backup[json::toUtf8(name)] = documentJson(name);
    return backup;
}

// The backup's text as the state was when it was taken: the head, the documents' records
// copied and the diary's draft, composed into the file's text on any one thread.
class AppState::BackupDraft {
public:
    BackupDraft(const AppState& state, std::shared_ptr<DiaryText::Draft> diary)
        : m_head(FileStore::encode(Backup::head(state.now()))), m_records(StateDocuments::copyWithoutDiary(state)),
          m_diary(std::move(diary))
    {
    }

    QByteArray compose()
    {
        QByteArray compact = std::move(m_head);
        compact.chop(1); // the closing brace: the documents follow
        for (const QString& name : StateDocuments::names) {
            compact += ",\"" + name.toUtf8() + "\":";
            if (name == QLatin1String("diary"))
                compact += m_diary->compose();
            else
                compact += FileStore::encode(StateDocuments::write(name, m_records));
        }
        compact += '}';
        m_records = StateData(); // the copies go with the thread that made the text
        return Backup::indented(compact);
    }

    DiaryText::Draft& diary() const { return *m_diary; }

private:
    QByteArray m_head;
    StateData m_records;
    std::shared_ptr<DiaryText::Draft> m_diary;
};

QByteArray AppState::exportText() const
{
    BackupDraft backup(*this, m_diaryText->draft(entries));
    QByteArray text = backup.compose();
    m_diaryText->adopt(backup.diary());
    return text;
}

void AppState::exportTextInBackground(std::function<void(BackupText)> done)
{
    completeLoad();
    auto backup = std::make_shared<BackupDraft>(*this, m_diaryText->draft(entries));
    auto finished = std::make_shared<BackupText>();
    m_writer->run([this, backup, finished, done = std::move(done)]() mutable {
        try {
            finished->bytes = backup->compose();
        } catch (const std::exception& e) {
            finished->error = QString::fromUtf8(e.what());
        }
        QMetaObject::invokeMethod(
            this,
            [this, backup, finished, done = std::move(done)] {
                m_diaryText->adopt(backup->diary());
                done(std::move(*finished));
            },
            Qt::QueuedConnection);
    });
}

std::optional<QString> AppState::validateBackup(const Json& backup)
{
    if (!backup.is_object())
        return AppState::tr("This file is not a Tandelo backup.");
    return validate(backup);
}

std::optional<QString> AppState::validateBackup(const json::Document& backup)
{
    if (!backup.root().isObject())
        return AppState::tr("This file is not a Tandelo backup.");
    return validate(json::Object(backup.root()));
}

StoreResult AppState::importAll(const Json& backup)
{
    if (!backup.is_object())
        return StoreResult::failure(AppState::tr("Not a backup file"));
    QList<std::pair<QString, QByteArray>> documents;
    StateData restored;
    if (StoreResult read = readBackup(backup, documents, restored); !read.ok)
        return read;
    return replaceAllWith(documents, std::move(restored));
}

StoreResult AppState::importAll(const json::Document& backup)
{
    if (!backup.root().isObject())
        return StoreResult::failure(AppState::tr("Not a backup file"));
    QList<std::pair<QString, QByteArray>> documents;
    StateData restored;
    if (StoreResult read = readBackup(json::Object(backup.root()), documents, restored); !read.ok)
        return read;
    return replaceAllWith(documents, std::move(restored));
}

StoreResult AppState::replaceAllWith(const QList<std::pair<QString, QByteArray>>& documents, StateData restored)
{
    waitForSaves(); // a save still being written settles first: a failed one is unsaved too
    const QStringList unsaved = m_dirty;
    // A save still waiting must not land over the restored documents.
    discardPendingSaves();

    QStringList replaced;
    const StoreResult written = m_store.writeEncoded(documents, &replaced);
    if (written.ok) {
        // The records read from the backup are what the written files hold: taken as they
        // are rather than read back from the disk.
        m_recoveries.clear();
        install(std::move(restored));
        if (onRemindersChanged)
            onRemindersChanged();
        return {};
    }
    completeLoad(); // what goes back is the whole diary
    // Every document is as it was unless a refused rename stopped the restore part-way: put
    // back those it replaced, and write the unsaved changes as they were. The fields still
    // hold the previous data (only a successful restore reloads them), so they give what goes
    // back, and whatever cannot be written now waits for the next save.
    for (qsizetype j = 0; j < StateDocuments::names.size(); ++j) {
        const QString& name = StateDocuments::names[j];
        if (!replaced.contains(name) && !unsaved.contains(name))
            continue;
        const StoreResult back = m_store.write(name, documentJson(name));
        if (!back.ok) {
            markDirty(name);
            qDebug().noquote() << QStringLiteral("Save failed for %1: %2").arg(name, back.error);
        }
    }
    if (!m_dirty.isEmpty())
        m_saveTimer.start();
    return StoreResult::failure(AppState::tr("Restore failed for %1: %2").arg(written.document, written.error),
                                written.document);
}

StoreResult AppState::deleteAllData()
{
    dropPendingLoad(); // nothing of it stays
    // A save still waiting would bring deleted data back.
    discardPendingSaves();
    const StoreResult deleted = m_store.deleteAll();
    reload();
    return deleted;
}

void AppState::clearHistory()
{
    completeLoad(); // a damaged diary is set aside first, never to be copied over its good copy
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
