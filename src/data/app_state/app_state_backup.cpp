// Backup, restore and data deletion.
#include "data/app_state/app_state.h"
#include "data/app_state/document_names.h"

#include "data/app_state/diary_day_index.h"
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

// Every document of the backup read with the record readers into `read`, with the text to
// write for it: a broken record refuses the whole backup before anything is written. The
// readers are those that load the documents, so a backup of any state the program holds
// restores. Depth is looked at before the records are read: copying or writing a tree
// recurses as deep as it nests. The diary is read from the very text written for it, which
// the state then keeps for its saves, as after a load.
template <typename B>
StoreResult readBackup(const B& backup, AppState::ReadBackup& read)
{
    for (const QString& name : StateDocuments::names) {
        const auto* document = documentIn(backup, name);
        std::optional<QString> problem;
        if (document && Backup::tooDeep(*document))
            problem = AppState::tr("it is nested too deeply");
        if (!problem) {
            try {
                QByteArray text = document ? compact(*document) : QByteArrayLiteral("{}");
                if (name == DocumentName::diary) {
                    const std::optional<json::Document> diary = json::Document::parse(text);
                    if (!diary)
                        throw std::runtime_error("its text cannot be read back");
                    DiaryRead entries = StateDocuments::readDiary(*diary);
                    entries.asEncoded = DiaryText::holdsItsEncodings(entries.text, entries.entries, entries.placed);
                    read.restored.entries = entries.entries;
                    read.diary = std::move(entries);
                } else if (document) {
                    StateDocuments::read(name, *document, read.restored);
                } else {
                    StateDocuments::read(name, Json::object(), read.restored);
                }
                read.documents.append({name, std::move(text)});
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
        : head_(FileStore::encode(Backup::head(state.now()))), records_(StateDocuments::copyWithoutDiary(state)),
          diary_(std::move(diary))
    {
    }

    QByteArray compose()
    {
        // Each document's compact text first (the diary's is the kept one, shared), then one
        // pass that indents them in turn into the file's text.
        QList<QByteArray> texts;
        qsizetype total = head_.size();
        for (const QString& name : StateDocuments::names) {
            texts.append(name == DocumentName::diary ? diary_->compose()
                                                     : FileStore::encode(StateDocuments::write(name, records_)));
            total += texts.last().size() + name.size() + 4;
        }
        records_ = StateData(); // the copies go with the thread that made the text
        Backup::Indented text(total);
        const auto add = [&text](const QByteArray& part) {
            text.add(std::string_view(part.constData(), std::size_t(part.size())));
        };
        add(head_.chopped(1)); // without its closing brace: the documents follow
        for (qsizetype i = 0; i < texts.size(); ++i) {
            add(",\"" + StateDocuments::names[i].toUtf8() + "\":");
            add(texts[i]);
        }
        add("}");
        return text.take();
    }

    DiaryText::Draft& diary() const { return *diary_; }

private:
    QByteArray head_;
    StateData records_;
    std::shared_ptr<DiaryText::Draft> diary_;
};

QByteArray AppState::exportText() const
{
    BackupDraft backup(*this, diaryText_->draft(entries));
    QByteArray text = backup.compose();
    diaryText_->adopt(backup.diary());
    return text;
}

void AppState::exportTextInBackground(std::function<void(BackupText)> done)
{
    whenLoadCompleted([this, done = std::move(done)]() mutable {
        auto backup = std::make_shared<BackupDraft>(*this, diaryText_->draft(entries));
        auto finished = std::make_shared<BackupText>();
        runOffTheLoop(
            [backup, finished] {
                try {
                    finished->bytes = backup->compose();
                } catch (const std::exception& e) {
                    finished->error = QString::fromUtf8(e.what());
                }
            },
            [this, backup, finished, done = std::move(done)] {
                diaryText_->adopt(backup->diary());
                done(std::move(*finished));
            });
    });
}

void AppState::runOffTheLoop(std::function<void()> work, std::function<void()> then)
{
    writer_->run([this, work = std::move(work), then = std::move(then)]() mutable {
        work();
        QMetaObject::invokeMethod(this, std::move(then), Qt::QueuedConnection);
    });
}

void AppState::readOffTheLoop(const QStringList& names, std::function<void(const StateData&)> work,
                              std::function<void(const QString& error)> then)
{
    whenLoadCompleted([this, names, work = std::move(work), then = std::move(then)]() mutable {
        auto copy = std::make_shared<StateData>();
        std::shared_ptr<DiaryText::Draft> diary;
        for (const QString& name : names) {
            if (name == DocumentName::diary) {
                diary = diaryText_->draft(entries);
            } else {
                StateData one = StateDocuments::copyOf(name, *this);
                StateDocuments::take(name, one, *copy);
            }
        }
        auto error = std::make_shared<QString>();
        runOffTheLoop(
            [copy, diary, error, work = std::move(work)] {
                try {
                    if (diary) {
                        const std::optional<json::Document> text = json::Document::parse(diary->compose());
                        if (!text)
                            throw std::runtime_error("the diary's text cannot be read back");
                        copy->entries = StateDocuments::readDiary(*text).entries;
                    }
                    work(*copy);
                } catch (const std::exception& e) {
                    *error = QString::fromUtf8(e.what());
                }
                *copy = StateData(); // the copies go here, not on the event loop
            },
            [this, diary, error, then = std::move(then)] {
                if (diary && error->isEmpty())
                    diaryText_->adopt(*diary);
                then(*error);
            });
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
    ReadBackup read;
    if (StoreResult result = readBackup(backup, read); !result.ok)
        return result;
    return replaceAllWith(std::move(read));
}

StoreResult AppState::importAll(const json::Document& backup)
{
    ReadBackup read;
    if (StoreResult result = readBackupIn(backup, read); !result.ok)
        return result;
    return replaceAllWith(std::move(read));
}

StoreResult AppState::readBackupIn(const json::Document& backup, ReadBackup& read)
{
    if (!backup.root().isObject())
        return StoreResult::failure(AppState::tr("Not a backup file"));
    return readBackup(json::Object(backup.root()), read);
}

StoreResult AppState::writeRestored(const FileStore& store, const ReadBackup& read, QStringList& replaced)
{
    const StoreResult written = store.writeEncoded(read.documents, &replaced);
    // The note says the file is this program's own writing: not so for a diary written otherwise.
    if (written.ok && read.diary && read.diary->asEncoded)
        DiaryDayIndex::noteBeside(store, std::int64_t(read.diary->placed.size()), dayBlocksOf(*read.diary));
    return written;
}

StoreResult AppState::replaceAllWith(ReadBackup read)
{
    completeLoad(); // the rest is read before its file is replaced, and goes back on a failure
    waitForSaves(); // a save still being written settles first: a failed one is unsaved too
    const QStringList unsaved = dirty_;
    // A save still waiting must not land over the restored documents.
    discardPendingSaves();
    QStringList replaced;
    const StoreResult written = writeRestored(store_, read, replaced);
    return takeRestored(std::move(read), written, replaced, unsaved, PutBack::beforeReturning);
}

void AppState::importAllInBackground(json::Document backup, std::function<void(StoreResult)> done)
{
    // Saves wait until the restore is in: one written meanwhile would land over the restored
    // documents, or stand beside them half old.
    saveTimer_.stop();
    ++restoring_;
    // The rest of the diary is read before its file is replaced, and goes back on a failure.
    whenLoadCompleted([this, backup = std::move(backup), done = std::move(done)]() mutable {
        auto restore = std::make_shared<Restore>();
        runOffTheLoop(
            [store = store_, backup = std::move(backup), restore] {
                restore->read = readBackupIn(backup, restore->backup);
                if (restore->read.ok)
                    restore->written = writeRestored(store, restore->backup, restore->replaced);
            },
            [this, restore, done = std::move(done)] {
                --restoring_;
                takeSaveOutcomes(); // of the saves before it: a failed one is unsaved too
                if (!restore->read.ok) {
                    if (!dirty_.isEmpty())
                        saveTimer_.start();
                    done(restore->read);
                    return;
                }
                const QStringList unsaved = std::exchange(dirty_, {});
                if (restore->written.ok)
                    failedUnsaved_.clear();
                done(takeRestored(std::move(restore->backup), restore->written, restore->replaced, unsaved,
                                  PutBack::inTheBackground));
            });
    });
}

StoreResult AppState::takeRestored(ReadBackup read, const StoreResult& written, const QStringList& replaced,
                                   const QStringList& unsaved, PutBack putBack)
{
    if (written.ok) {
        // The records read from the backup are what the written files hold: taken as they
        // are rather than read back from the disk.
        recoveries_.clear();
        install(std::move(read.restored), {}, std::move(read.diary));
        if (onRemindersChanged)
            onRemindersChanged();
        return {};
    }
    // Every document is as it was unless a refused rename stopped the restore part-way: put
    // back those it replaced, and write the unsaved changes as they were. The fields still
    // hold the previous data (only a successful restore reloads them), so they give what goes
    // back, saved as any change is; whatever cannot be written waits for the next save.
    for (const QString& name : StateDocuments::names) {
        if (replaced.contains(name) || unsaved.contains(name))
            markDirty(name);
    }
    if (putBack == PutBack::beforeReturning)
        flush();
    else
        saveInBackground();
    if (!dirty_.isEmpty())
        saveTimer_.start();
    return StoreResult::failure(AppState::tr("Restore failed for %1: %2").arg(written.document, written.error),
                                written.document);
}

StoreResult AppState::deleteAllData()
{
    dropPendingLoad(); // nothing of it stays
    // A save still waiting would bring deleted data back.
    discardPendingSaves();
    const StoreResult deleted = store_.deleteAll();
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
    markDirty(DocumentName::logs);
    markDirty(DocumentName::profile);
    markChanged(DocumentName::diary);
}
