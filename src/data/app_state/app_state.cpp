#include "data/app_state/app_state.h"

#include "core/units.h"
#include "data/app_state/state_documents.h"

#include <QDebug>
#include <QFile>

AppState::AppState(std::shared_ptr<const Catalog> catalog, FileStore store, QObject* parent)
    : QObject(parent), m_catalog(std::move(catalog)), m_store(std::move(store))
{
    clock = [] { return QDateTime::currentDateTime(); };
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(saveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &AppState::flush);
}

AppState::~AppState()
{
    dispose();
}

QDateTime AppState::now() const
{
    return clock();
}

QString AppState::today() const
{
    return Day::key(now());
}

void AppState::loadDocument(const QString& name, StateData& into)
{
    const QString main = m_store.file(name);
    const QString backup = m_store.backupFile(name);
    bool mainDamaged = false;
    for (const QString& path : {main, backup}) {
        const bool exists = QFile::exists(path);
        const FileStore::Loaded loaded = FileStore::readDocument(path);
        if (!loaded.problem.isEmpty())
            qDebug().noquote() << QStringLiteral("Cannot read %1: %2").arg(path, loaded.problem);
        if (loaded.document) {
            try {
                StateDocuments::read(name, loaded.document->root(), into);
                std::optional<QString> aside;
                if (mainDamaged) // never let the next save copy the damaged file over this good copy
                    aside = m_store.setAside(main, now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
                if (path == backup) {
                    qDebug().noquote() << QStringLiteral(
                                              "The %1 document could not be read from %2; the earlier copy %3 "
                                              "was used%4")
                                              .arg(name, main, backup,
                                                   aside
                                                       ? QStringLiteral("; the damaged file was set aside as ") + *aside
                                                       : QString());
                    m_recoveries.append({name, backup, aside});
                    markDirty(name); // the next save gives the document its own file again
                }
                return;
            } catch (const std::exception& e) {
                qDebug().noquote() << QStringLiteral("Cannot read %1: %2").arg(path, QString::fromUtf8(e.what()));
            }
        }
        if (path == main && exists)
            mainDamaged = true;
    }
    if (mainDamaged) {
        const auto aside = m_store.setAside(main, now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
        qDebug().noquote() << QStringLiteral("The %1 document could not be read and starts empty%2")
                                  .arg(name,
                                       aside ? QStringLiteral("; the damaged file was kept as ") + *aside : QString());
        m_recoveries.append({name, std::nullopt, aside});
    }
    StateDocuments::clear(name, into);
}

void AppState::load()
{
    m_recoveries.clear();
    StateData fresh;
    for (const QString& name : StateDocuments::names)
        loadDocument(name, fresh);
    StateDocuments::addDefaultReminders(fresh);
    StateDocuments::sortLogs(fresh);
    static_cast<StateData&>(*this) = std::move(fresh);
    entriesByDay.clear();
    nutrientsByDay.clear();
    allRecipes.reset();
    m_loaded = true;
    Q_EMIT changed();
}

void AppState::reload()
{
    discardPendingSaves();
    static_cast<StateData&>(*this) = StateData();
    entriesByDay.clear();
    nutrientsByDay.clear();
    allRecipes.reset();
    load();
    if (onRemindersChanged)
        onRemindersChanged();
}

void AppState::dispose()
{
    m_saveTimer.stop();
}

void AppState::discardPendingSaves()
{
    m_saveTimer.stop();
    m_dirty.clear();
}

void AppState::markDirty(const QString& document)
{
    if (!m_dirty.contains(document))
        m_dirty.append(document);
}

void AppState::markChanged(const QString& document, const std::optional<QString>& day)
{
    if (document == QLatin1String("diary")) {
        if (day) {
            entriesByDay.remove(*day);
            nutrientsByDay.remove(*day);
        } else {
            entriesByDay.clear();
            nutrientsByDay.clear();
        }
    }
    if (document == QLatin1String("library") || document == QLatin1String("profile"))
        allRecipes.reset();
    markDirty(document);
    m_saveTimer.start(); // restarts a running timer
    Q_EMIT changed();
}

void AppState::flush()
{
    m_saveTimer.stop();
    const QStringList names = std::exchange(m_dirty, {});
    bool allSaved = true;
    // Saves are synchronous on the event loop, so two writes of one document never overlap.
    for (const QString& name : names) {
        StoreResult result;
        try {
            result = m_store.write(name, documentJson(name));
        } catch (const std::exception& e) {
            result = StoreResult::failure(QString::fromUtf8(e.what()));
        }
        if (!result.ok) {
            markDirty(name);
            qDebug().noquote() << QStringLiteral("Save failed for %1: %2").arg(name, result.error);
            allSaved = false;
            Q_EMIT saveFailed(name, result.error);
        }
    }
    if (allSaved && !names.isEmpty())
        Q_EMIT saveSucceeded();
}

Json AppState::documentJson(const QString& name) const
{
    return StateDocuments::write(name, *this);
}

void AppState::sortLogs()
{
    StateDocuments::sortLogs(*this);
}
