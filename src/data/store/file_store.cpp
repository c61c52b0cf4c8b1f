/*
 * Reads, checks and replaces JSON documents in one folder. A read passes from the raw bytes
 * through the check of the top value to a parsed tree, with the backup as second choice. Saves of
 * documents meet in writeEncoded, which fills temporary files first and then, document by
 * document, keeps the old file and renames the new one into place. Writes, renames and folder
 * syncs go through the FileOps given at opening, while reads and deletions use Qt directly.
 */
#include "data/store/file_store.h"

#include "data/store/private_files.h"
#include "data/store/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

std::optional<FileStore> FileStore::openAt(const QString& folder, QString* error, std::shared_ptr<FileOps> ops)
{
    // Callers may pass no error pointer, so each refusal goes through this check.
    auto fail = [error](const QString& message) -> std::optional<FileStore> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    if (folder.trimmed().isEmpty() || QDir::isRelativePath(folder))
        return fail(
            QCoreApplication::translate("FileStore", "The data folder must be an absolute path: \"%1\"").arg(folder));
    // Cleaning drops doubled and trailing separators ("/a//b/" becomes "/a/b"), so the paths built
    // from dir_ have a single form.
    const QString clean = QDir::cleanPath(folder);
    if (!QDir().mkpath(clean))
        return fail(QCoreApplication::translate("FileStore", "Cannot create the data folder %1").arg(clean));
    // Before anything is read or written in it; a folder that keeps its mode (a file system
    // without Posix modes) still serves.
    makeFolderPrivate(clean);
    return FileStore(clean, std::move(ops));
}

std::optional<FileStore> FileStore::open(QString* error)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without this check an empty base would turn into "/data", an absolute path that openAt would
    // accept on Unix.
    if (base.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("FileStore", "No application-data folder is available");
        return std::nullopt;
    }
    return openAt(base + QStringLiteral("/data"), error);
}

QString FileStore::file(const QString& document) const
{
    return dir_ + QLatin1Char('/') + document + QStringLiteral(".json");
}

QString FileStore::backupFile(const QString& document) const
{
    return file(document) + QStringLiteral(".bak");
}

QString FileStore::lockFile() const
{
    return dir_ + QStringLiteral("/tandelo.lock");
}

FileStore::Text FileStore::readText(const QString& path)
{
    Text text;
    QFile f(path);
    // A missing file gives neither bytes nor a problem; that is how callers tell it from one that
    // cannot be read.
    if (!f.exists())
        return text;
    if (!f.open(QIODevice::ReadOnly)) {
        text.problem = f.errorString();
        return text;
    }
    text.bytes = readWholeFile(f, &text.problem);
    return text;
}

FileStore::Loaded FileStore::checkDocument(QByteArray bytes)
{
    Loaded loaded;
    // A blank file is treated like a missing one: no document and no problem.
    if (QByteArrayView(bytes).trimmed().isEmpty()) // a view: no copy of a large text
        return loaded;
    json::ParseError error;
    std::optional<json::Document> document =
        json::Document::parse(std::move(bytes), json::Document::defaultMaxDepth, &error);
    // The root is looked at only after a successful parse. A text such as [1, 2] is valid JSON but
    // is still refused here.
    if (!document)
        loaded.problem = error.message();
    else if (!document->root().isObject())
        loaded.problem = QStringLiteral("not a JSON object");
    else
        loaded.document = std::move(document);
    return loaded;
}

FileStore::Loaded FileStore::readDocument(const QString& path)
{
    Text text = readText(path);
    if (!text.bytes)
        return {std::nullopt, text.problem};
    return checkDocument(std::move(*text.bytes));
}

std::optional<Json> FileStore::readObject(const QString& path)
{
    // Checked first: a tree is built only from a text of sound depth.
    const Loaded loaded = readDocument(path);
    if (!loaded.document)
        return std::nullopt;
    // The view owns no text, so loaded has to live until the parse below is done.
    const std::string_view text = loaded.document->root().raw();
    return Json::parse(text.begin(), text.end());
}

std::optional<Json> FileStore::read(const QString& document) const
{
    // Whatever keeps the main file from giving an object, be it missing, blank or broken, leads to
    // the backup; the reason is not passed on.
    if (auto main = readObject(file(document)))
        return main;
    return readObject(backupFile(document));
}

QByteArray FileStore::encode(const Json& object)
{
    const std::string text = object.dump();
    return QByteArray(text.data(), qsizetype(text.size()));
}

StoreResult FileStore::write(const QString& document, const Json& object) const
{
    QByteArray bytes;
    // Encoding comes before any file is touched, so a failure here leaves the folder as it was.
    try {
        bytes = encode(object);
    } catch (const Json::exception& e) { // a text that is no UTF-8
        return StoreResult::failure(QString::fromUtf8(e.what()), document);
    }
    return writeEncoded({{document, bytes}});
}

QList<StoreResult> FileStore::writeEach(const QList<std::pair<QString, QByteArray>>& documents) const
{
    QList<StoreResult> results;
    // Each document goes in as a group of its own: if the second of three fails, the results read
    // ok, failed, ok.
    for (const auto& document : documents)
        results.append(writeEncoded({document}, nullptr, FolderSync::byCaller));
    ops_->syncFolder(dir_);
    return results;
}

StoreResult FileStore::writeEncoded(const QList<std::pair<QString, QByteArray>>& documents, QStringList* replaced,
                                    FolderSync sync) const
{
    // The temporary file lies beside its target, so the rename stays within one folder.
    const auto temporary = [this](const QString& document) { return file(document) + QStringLiteral(".tmp"); };
    // From `first` on, the temporary files not yet renamed: none may stay behind to fill the disk.
    const auto removeTemporaries = [&](qsizetype first) {
        // Removing a file that was never written merely returns false, so the loop need not know
        // how far the writing got.
        for (qsizetype i = first; i < documents.size(); ++i)
            QFile::remove(temporary(documents[i].first));
    };
    QString error;
    for (const auto& document : documents) {
        if (!ops_->writeDurably(temporary(document.first), document.second, &error)) {
            removeTemporaries(0);
            return StoreResult::failure(error, document.first);
        }
    }
    // From here on documents change one at a time. If the second of three cannot be renamed, the
    // first stays new, the other two keep their old files, and both remaining temporary files are
    // removed.
    for (qsizetype i = 0; i < documents.size(); ++i) {
        const QString& document = documents[i].first;
        const QString target = file(document);
        // The copy has to precede the rename, after which the target already holds the new text. A
        // first save has nothing to keep.
        if (QFileInfo::exists(target)) {
            QString ignored; // a missing ".bak" costs only the older copy, never the save
            ops_->copyReplacing(target, backupFile(document), &ignored);
        }
        if (!ops_->renameReplacing(temporary(document), target, &error)) {
            removeTemporaries(i);
            // Synced whatever the caller asked for, because the renames made before the failure
            // stand.
            ops_->syncFolder(dir_);
            return StoreResult::failure(error, document);
        }
        // What an earlier copy cut short by a kill may have left; the save above needs none of it.
        QFile::remove(backupFile(document) + QStringLiteral(".tmp"));
        if (replaced)
            replaced->append(document);
    }
    if (sync == FolderSync::atEnd)
        ops_->syncFolder(dir_);
    return {};
}

StoreResult FileStore::writeBeside(const QString& document, const QString& suffix, const QByteArray& bytes) const
{
    const QString target = file(document) + suffix;
    const QString temporary = target + QStringLiteral(".tmp");
    QString error;
    // The rename is tried only after a complete write, so a failed write leaves the previous file
    // in place.
    if (!ops_->writeDurably(temporary, bytes, &error) || !ops_->renameReplacing(temporary, target, &error)) {
        QFile::remove(temporary);
        return StoreResult::failure(error, document);
    }
    return {};
}

StoreResult FileStore::deleteAll() const
{
    QDir dir(dir_);
    if (!dir.exists())
        return {};
    // Subfolders are not listed and so stay; hidden and system files have to be asked for by name.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    const QString lock = QFileInfo(lockFile()).fileName();
    for (const QFileInfo& entry : entries) {
        // Matching by prefix also spares files whose names continue the lock's name.
        if (entry.fileName().startsWith(lock))
            continue;
        // Stops at the first refusal. Files before it are already gone, and another call takes up
        // the rest.
        if (!QFile::remove(entry.absoluteFilePath()))
            return StoreResult::failure(
                QCoreApplication::translate("FileStore", "Cannot delete %1").arg(entry.fileName()));
    }
    ops_->syncFolder(dir_);
    return {};
}

std::optional<QString> FileStore::setAside(const QString& path, const QString& stamp) const
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    // The rename replaces an existing file, so a stamp used twice for the same path would
    // overwrite the file set aside earlier.
    const QString aside = path + QStringLiteral(".corrupt-") + stamp;
    QString error;
    if (!ops_->renameReplacing(path, aside, &error))
        return std::nullopt;
    ops_->syncFolder(dir_);
    return aside;
}
