#include "data/app_state/state_loader.h"

#include "data/app_state/state_documents.h"

#include <QFile>

namespace {

// Reads one document: its file, else its ".bak"; a damaged file is set aside once the
// document is read from its copy or starts empty.
StateLoader::Result readDocument(const FileStore& store, const QString& name, const QString& stamp,
                                 std::mutex& settingAside)
{
    StateLoader::Result result;
    const auto setAside = [&](const QString& path) {
        const std::lock_guard<std::mutex> lock(settingAside);
        return store.setAside(path, stamp);
    };
    const QString main = store.file(name);
    const QString backup = store.backupFile(name);
    bool mainDamaged = false;
    for (const QString& path : {main, backup}) {
        const bool exists = QFile::exists(path);
        const FileStore::Loaded loaded = FileStore::readDocument(path);
        if (!loaded.problem.isEmpty())
            result.log.append(QStringLiteral("Cannot read %1: %2").arg(path, loaded.problem));
        if (loaded.document) {
            try {
                StateDocuments::read(name, loaded.document->root(), result.data);
                std::optional<QString> aside;
                if (mainDamaged) // never let the next save copy the damaged file over this good copy
                    aside = setAside(main);
                if (path == backup) {
                    result.log.append(
                        QStringLiteral("The %1 document could not be read from %2; the earlier copy %3 was used%4")
                            .arg(name, main, backup,
                                 aside ? QStringLiteral("; the damaged file was set aside as ") + *aside : QString()));
                    result.recoveries.append({name, backup, aside});
                    result.toSaveAgain.append(name);
                }
                return result;
            } catch (const std::exception& e) {
                result.log.append(QStringLiteral("Cannot read %1: %2").arg(path, QString::fromUtf8(e.what())));
            }
        }
        if (path == main && exists)
            mainDamaged = true;
    }
    if (mainDamaged) {
        const auto aside = setAside(main);
        result.log.append(
            QStringLiteral("The %1 document could not be read and starts empty%2")
                .arg(name, aside ? QStringLiteral("; the damaged file was kept as ") + *aside : QString()));
        result.recoveries.append({name, std::nullopt, aside});
    }
    StateDocuments::clear(name, result.data);
    return result;
}

} // namespace

StateLoader::StateLoader(const FileStore& store, const QString& stamp)
{
    for (const QString& name : StateDocuments::names) {
        // Each thread gets its own copies of the store and the names.
        m_documents.push_back(std::async(std::launch::async, [this, store, name, stamp] {
            return readDocument(store, name, stamp, m_settingAside);
        }));
    }
}

StateLoader::~StateLoader()
{
    for (std::future<Result>& document : m_documents) {
        if (document.valid())
            document.wait();
    }
}

StateLoader::Result StateLoader::take()
{
    Result all;
    for (std::size_t i = 0; i < m_documents.size(); ++i) {
        const QString& name = StateDocuments::names[qsizetype(i)];
        Result one = m_documents[i].get();
        StateDocuments::take(name, one.data, all.data);
        all.recoveries.append(one.recoveries);
        all.toSaveAgain.append(one.toSaveAgain);
        all.log.append(one.log);
    }
    m_documents.clear();
    return all;
}

QString StateLoader::stampFor(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}
