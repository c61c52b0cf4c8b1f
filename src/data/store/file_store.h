#pragma once
// The JSON document store: one file per document in the data folder, replaced
// atomically (write "<doc>.json.tmp", keep the old file as "<doc>.json.bak",
// rename the temporary file over "<doc>.json"), read with a fallback to ".bak".

#include "core/json_read.h"
#include "data/store/file_ops.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct StoreResult {
    bool ok = true;
    QString error;
    QString document; // the document that failed, when several were written together
    static StoreResult failure(QString message, QString document = {})
    {
        return {false, std::move(message), std::move(document)};
    }
};

class FileStore {
public:
    // A store over `folder`, created with its parents when missing. Refuses an empty
    // or relative path, so that deleting all data can never empty some other folder.
    static std::optional<FileStore> openAt(const QString& folder, QString* error = nullptr,
                                           std::shared_ptr<FileOps> ops = FileOps::system());
    // The folder "data" in the per-user application-data folder.
    static std::optional<FileStore> open(QString* error = nullptr);

    const QString& dir() const { return dir_; }
    QString file(const QString& document) const;       // <dir>/<doc>.json
    QString backupFile(const QString& document) const; // <dir>/<doc>.json.bak
    // The lock by which one copy of the program at a time owns the folder; deleting all data
    // leaves it (and the lock's own companion file) to the copy that holds it.
    QString lockFile() const; // <dir>/tandelo.lock

    // The document file or else its ".bak" copy: the first that holds a JSON object.
    std::optional<Json> read(const QString& document) const;
    // One file alone: its JSON object, or nothing when it is missing, blank, unreadable or no object.
    static std::optional<Json> readObject(const QString& path);
    // One file alone, checked and read in place: a text whose top value is an object, or
    // nothing when the file is missing or blank, or the reason when it cannot be read.
    struct Loaded {
        std::optional<json::Document> document;
        QString problem; // set when the file exists but holds no readable object
    };
    static Loaded readDocument(const QString& path);
    // readDocument in its two halves: the file's bytes (none when it is missing, else the
    // reason when it cannot be read), and the check of bytes read.
    struct Text {
        std::optional<QByteArray> bytes;
        QString problem;
    };
    static Text readText(const QString& path);
    static Loaded checkDocument(QByteArray bytes);

    // Replaces the document; on failure the previous document file is untouched.
    StoreResult write(const QString& document, const Json& object) const;
    // Replaces each document on its own, as write does, its compact text already made, so
    // that one failing leaves the others written; the folder is synced once for all. The
    // results follow the documents.
    QList<StoreResult> writeEach(const QList<std::pair<QString, QByteArray>>& documents) const;
    // The compact text of a document, as written; throws Json::exception for a text that is no UTF-8.
    static QByteArray encode(const Json& object);
    // Replaces several documents together, their texts already encoded: every temporary
    // file is written and synced before the first document is replaced, so a failure while
    // writing them (a full disk) leaves every document as it was. A failure removes every
    // temporary file and names its document; `replaced` gets the documents already replaced
    // by then, which only a refused rename leaves. The folder is synced at the end unless
    // the caller does it for several writes.
    enum class FolderSync { atEnd, byCaller };
    StoreResult writeEncoded(const QList<std::pair<QString, QByteArray>>& documents, QStringList* replaced = nullptr,
                             FolderSync sync = FolderSync::atEnd) const;
    // Replaces "<doc>.json<suffix>", a file of what the store derives from a document (kept
    // beside it, no ".bak"), through a temporary file renamed over it.
    StoreResult writeBeside(const QString& document, const QString& suffix, const QByteArray& bytes) const;
    // Deletes every file directly in the data folder (documents and their companions) but the lock.
    StoreResult deleteAll() const;
    // Moves an unreadable file aside ("<file>.corrupt-<stamp>") so that no later save
    // copies it over a good ".bak"; gives the new path.
    std::optional<QString> setAside(const QString& path, const QString& stamp) const;

private:
    FileStore(QString dir, std::shared_ptr<FileOps> ops) : dir_(std::move(dir)), ops_(std::move(ops)) {}
    QString dir_;
    std::shared_ptr<FileOps> ops_;
};
